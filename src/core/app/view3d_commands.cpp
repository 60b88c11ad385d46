#include "core/app/view3d_commands.h"

#include <new>

#include "core/hydrostatics/sections.h"
#include "core/hydrostatics/vertex_stations.h"
#include "core/render3d/dxf_3d.h"

namespace kv {

namespace {

constexpr int kWireFrameStationCount = 300;

// A copy of the design with the stations an export needs, so that the
// workspace's own stations stay as the view and the other windows use them.
struct ExportStations {
  Design design;
  HydroState hydro;
};

ExportStations vertexStations(const Workspace& ws, int evenCount) {
  ExportStations e{ws.design, {}};
  e.design.stationCount = evenCount;
  HydroSettings settings = ws.hydroSettings();
  kv::makesectionsWITHVERTICES(e.design, e.hydro, settings);
  return e;
}

}  // namespace

std::optional<View3DOpening> Open3DView(Workspace& ws) {
  if (!ws.designLoaded()) return std::nullopt;
  ws.normalStationCount = ws.stationCount();
  try {
    ws.makesectionsWITHVERTICES();
  } catch (const std::bad_alloc&) {
    // The stations at every vertex of a very large design: the evenly
    // spaced ones come back and the view does not open.
    ws.design.stationCount = ws.normalStationCount;
    ws.makesections();
    ws.notify(Change::Sections);
    if (ws.port()) ws.port()->showMessage(kOutOfMemoryMessage, true);
    return std::nullopt;
  }
  ws.notify(Change::Sections);
  return View3DOpening{ws.prefs.stationCount};
}

void Set3DStressStations(Workspace& ws, bool stress) {
  if (!ws.designLoaded()) return;
  if (stress) {
    ws.design.stationCount = ws.hydro.uniformStationCount;
    ws.makesections();
  } else {
    ws.makesectionsWITHVERTICES();
  }
  ws.notify(Change::Sections);
}

void Close3DView(Workspace& ws, const View3DOpening& opening) {
  const bool userChose = ws.prefs.stationCount != opening.preferencesStationCount;
  ws.design.stationCount = userChose ? ws.prefs.stationCount : ws.normalStationCount;
  ws.makesections();
  ws.notify(Change::Sections);
}

ExportResult Export3DModel(const Workspace& ws, const MeshOptions& view, const std::string& path) {
  const int even = ws.hydro.uniformStationCount > 0 ? ws.hydro.uniformStationCount : ws.stationCount();
  return WriteExportFile(
      path,
      [&](const TextSink& sink) -> std::string {
        const ExportStations e = vertexStations(ws, even);
        MeshOptions options = view;
        options.stress = false;
        options.ribbons = false;  // the file holds faces only
        MeshStore mesh;
        if (const MeshBuildResult r = InitKayakVerts(e.design, e.hydro.stations, options, mesh); !r.ok())
          return meshFaultMessage(r, MeshUse::ModelExport);
        WriteDxfModel(mesh, e.design, sink);
        return "";
      },
      "Done!");
}

ExportResult Export3DWireFrame(const Workspace& ws, const std::string& path) {
  if (!ws.designLoaded()) return {false, {}};
  return WriteExportFile(
      path,
      [&](const TextSink& sink) -> std::string {
        // Only the stations' places: the points are cut chine by chine as
        // they are written.
        std::vector<double> xs;
        for (const StationEntry& e : VertexStationList(ws.design, kWireFrameStationCount)) xs.push_back(e.x);
        WriteDxfWireFrameAt(ws.design, xs, sink);
        return "";
      },
      "Done!");
}

}  // namespace kv
