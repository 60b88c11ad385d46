// The 3D view's sequences on the workspace: opening it (stations with extra
// stations at the vertices), the "Stress Analysis" switch between evenly
// spaced and vertex stations, closing it, and the two 3D DXF exports.
//
// How the shell and the 3D view window run them:
//   View > "3D Rendering": Open3DView; nothing without a design.
//   "Stress Analysis" clicked: Set3DStressStations, then the window rebuilds
//     its mesh from the new stations.
//   "Close": Close3DView with what Open3DView returned.
//   " DXF Model" and "DXF Wire Frame": the window asks for the file, then
//     Export3DModel or Export3DWireFrame; a cancel runs nothing.
#pragma once

#include <optional>
#include <string>

#include "core/app/export_file.h"
#include "core/app/workspace.h"
#include "core/render3d/mesh_store.h"

namespace kv {

// What the view keeps of the moment it opened.
struct View3DOpening {
  // The preferences' station count then: a different one at Close means the
  // user set a new count meanwhile, which Close keeps.
  int preferencesStationCount = 0;
};

// Saves the station count in normalStationCount and rebuilds the stations
// with extra stations at the vertices and joint ends. nullopt without a
// design (nothing happens then).
std::optional<View3DOpening> Open3DView(Workspace& ws);

// Evenly spaced stations from the uniform count when stress is on (the
// bend measure needs them), the vertex stations again when it is off.
void Set3DStressStations(Workspace& ws, bool stress);

// Puts the station count back to the one saved at opening, unless the user
// chose another in the preferences meanwhile, and rebuilds evenly spaced
// stations.
void Close3DView(Workspace& ws, const View3DOpening& opening);

// Writes the hull's faces to `path` as it goes: a mesh built for the export
// on the vertex stations of the uniform count, without stress colours, with
// the view's explode distance. The workspace's own stations and the view's
// mesh are left as they are, also when memory runs out.
ExportResult Export3DModel(const Workspace& ws, const MeshOptions& view, const std::string& path);

// Writes every chine as 3D polylines through the stations of an even count
// of 300 with the vertex stations added, as it goes. The workspace's own
// stations are left as they are, also when memory runs out.
ExportResult Export3DWireFrame(const Workspace& ws, const std::string& path);

}  // namespace kv
