// The 3D view's mesh store and the one build that fills it, InitKayakVerts:
// the panel strips with their colours, the wire-frame ribbons, the water
// plane and the per-panel explode offsets. A frame and the DXF face export
// only read the store; nothing in it evaluates a chine.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/hull_model.h"
#include "core/render3d/lit_vertex.h"

namespace kv {

// What the view's controls feed into a build.
struct MeshOptions {
  double explodeDistance = 0.005;  // (explode slider + 5) / 1000
  double lineThickness = 0.0012;   // ribbon half-width, hull lengths
  bool stress = false;             // "Stress Analysis"
  int thicknessEntry = 4;          // 0..11
  // The wire-frame ribbons, the largest part of the store: a mesh built
  // only for its faces (the DXF model) goes without them.
  bool ribbons = true;
};

struct MeshStore {
  int panelCount = 0;    // P
  int stationCount = 0;  // N

  // Rows 0..2P of stripColumns vertices each (columns 0..2N+2): row p is
  // panel p, row P + p its mirror image; row 0 is never written.
  int stripColumns = 0;
  std::vector<LitVertex> panelStripVerts;
  // Per panel 0..P the highest column of its strip: 2N + 2.
  std::vector<int> panelStripVertCounts;
  // Per panel 0..P; after a build the reduced offsets the ribbons carry
  // (explodeDistance - 0.005 along the panel's direction).
  std::vector<Point3D> panelExplodeOffsets;

  // Rows 0..4P of ribbonVertCount + 1 vertices each; columns 1..18N hold the
  // ribbon of the row as 6N triangles, three vertices each.
  int ribbonVertCount = 0;
  std::vector<LitVertex> lineRibbonVerts;

  std::array<LitVertex, 6> waterPlaneVerts{};
  std::array<double, 14> minBendRadii{};

  // Panel 0..P by station 0..N: the normals of the two triangles of the
  // panel's quad between stations s and s + 1 (zero outside the panel and
  // whenever "Stress Analysis" is off).
  std::vector<Point3D> panelFaceNormalsA;
  std::vector<Point3D> panelFaceNormalsB;

  std::span<const LitVertex> strip(int row) const;
  std::span<const LitVertex> ribbon(int row) const;
  const Point3D& normalA(int panel, int station) const;
  const Point3D& normalB(int panel, int station) const;
};

// Why a build could not run. Every check is made before anything is
// written, so a failed build leaves the store it was given untouched.
enum class MeshFault {
  None,
  NoPanels,
  // Fewer than panelCount + 1 chines, or a panel that does not lie between
  // chines p and p + 1, or a station without a point for every chine.
  PanelChines,
  // A panel whose end vertices are not vertices of the design.
  PanelEnds,
  // More stations than a ribbon row of 18 N vertices can number (N above
  // 1820): the one fault that fewer stations mend.
  StationLimit,
  // No station interval at all.
  NoStations,
};

struct MeshBuildResult {
  MeshFault fault = MeshFault::None;
  int panel = 0;         // the panel the fault was found at, when there is one
  std::string detail;    // a panel off its chines: what is wrong, in words
  int stationCount = 0;  // too many stations: the station intervals the build was given
  bool ok() const { return fault == MeshFault::None; }
};

// What a build was for: the 3D view, or the model export, which opens no
// view and so must not speak of one.
enum class MeshUse { View, ModelExport };

// The message a failed build shows.
std::string meshFaultMessage(const MeshBuildResult& r, MeshUse use = MeshUse::View);

inline constexpr int kMaxMeshStations = 1820;

// Panel p lies between chines p and p + 1 (in either order), and there are
// at least panelCount + 1 chines: the panel strips join the points of chines
// p and p + 1 at every station. 0 when every panel does; otherwise the first
// panel that does not (or panelCount + 1 when there are too few chines). The
// same check as the panel development's, with the chines in either order.
int firstPanelOffChineChain(const Design& d);

// Builds the whole store from the design and its current stations
// (elements 0..N, each with a point for every chine). On a fault the store
// is left as it was.
MeshBuildResult InitKayakVerts(const Design& d, const std::vector<Station>& stations,
                               const MeshOptions& options, MeshStore& store);

}  // namespace kv
