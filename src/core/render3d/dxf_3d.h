// The two 3D DXF drawings of the hull (release 10, "AC1006", inches, the
// boat's length along DXF x, its breadth along y, its height along z): the
// faces of the panels, transoms and bulkheads, and the chine wire frame.
// Each comes as the whole file text or written to a sink as it goes.
#pragma once

#include <string>
#include <vector>

#include "core/model/hull_model.h"
#include "core/model/whole_file.h"
#include "core/render3d/mesh_store.h"

namespace kv {

// Every panel strip triangle of the mesh as a "3DFACE" (the stored side,
// then its mirror image), then four-cornered faces across the bow and stern
// transoms and every bulkhead. The panels stand off the hull by the view's
// explode distance less 0.005, as the view draws them.
std::string dxfModelText(const MeshStore& mesh, const Design& d);
// The same written to `sink` as it goes; false when the sink refused.
bool WriteDxfModel(const MeshStore& mesh, const Design& d, const TextSink& sink);

// Every chine, last first, as two 3D polylines through its points at the
// given stations: its mirror image, then the chine itself, each from the
// last station to station 0.
std::string dxfWireFrameText(const Design& d, const std::vector<Station>& stations);
// The same for stations at `stationXs` (hull lengths, in order), written to
// `sink` as it goes: each chine's points are cut at every x when it is
// written, so memory holds one chine's points however many stations and
// chines there are. The last station closes every chine at the stern
// vertex, as the section pass does. false when the sink refused.
bool WriteDxfWireFrameAt(const Design& d, const std::vector<double>& stationXs, const TextSink& sink);

// The number of faces dxfModelText writes for this mesh and design.
int dxfModelFaceCount(const MeshStore& mesh, const Design& d);

}  // namespace kv
