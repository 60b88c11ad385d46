/*
 * Builds the MeshStore that the 3D view draws: panel strips for both sides, chine ribbons,
 * optional facet normals and the water plane. InitKayakVerts checks the design and stations first,
 * then fills a local store in a fixed order: preset strip positions, normals when stress colouring
 * is on, strips, ribbons (which overwrite the explode offsets the strips used) and the water
 * plane. A complete build is the only thing moved into the caller's store, so a fault leaves that
 * store as it was. The arrays are flat and row-major, indexed through at with row 0 unused, and
 * strip, ribbon, normalA and normalB read them back. meshFaultMessage words a fault for the view
 * or for the export.
 */
#include "core/render3d/mesh_store.h"

#include <cmath>
#include <cstddef>

#include "core/geometry/vectors.h"
#include "core/model/chine_queries.h"
#include "core/model/panel_chines.h"
#include "core/numbers/numbers.h"
#include "core/render3d/bend_colours.h"

namespace kv {

namespace {

constexpr double kPi = 3.14159265;
constexpr std::uint32_t kWaterDiffuse = 0x004444FFu;
constexpr std::uint32_t kWaterSpecular = 0x002020AAu;

// Row-major index: with 5 columns, row 2 column 3 is entry 13.
std::size_t at(int row, int column, int columns) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
}

// The direction a panel moves in when the view is exploded: in the
// cross-section plane, panel 1 mostly up, the last panel mostly down.
double explodeAngle(int panel, int panelCount) { return panel * (kPi / (panelCount + 1)); }

// The checks run in this order and the first failure returns, so a later fault is not reported
// while an earlier one stands.
MeshBuildResult checkInputs(const Design& d, const std::vector<Station>& stations) {
  const int P = d.panelCount();
  if (P < 1) return {MeshFault::NoPanels, 0, {}};
  // The fault carries the first panel off its chines and the wording PanelChineFault gives for it.
  if (const int off = firstPanelOffChineChain(d); off != 0)
    return {MeshFault::PanelChines, off, PanelChineFault(d, off)};
  for (int p = 1; p <= P; ++p) {
    for (int end = 1; end <= 2; ++end) {
      const auto& ends = d.panelEndVertices[static_cast<std::size_t>(end)];
      if (static_cast<std::size_t>(p) >= ends.size() || !d.validVertex(ends[static_cast<std::size_t>(p)]))
        return {MeshFault::PanelEnds, p, {}};
    }
  }
  // stations holds N+1 sections, with indices 0..N.
  const int N = static_cast<int>(stations.size()) - 1;
  if (N < 1) return {MeshFault::NoStations, 0, {}};
  if (N > kMaxMeshStations) return {MeshFault::StationLimit, 0, {}, N};
  for (const Station& st : stations) {
    // Every section needs points 0..P+1, since panel p reads chines p and p+1. The fault then
    // names panel 0, which meshFaultMessage words as a station lacking points.
    if (st.points.size() < static_cast<std::size_t>(P) + 2) return {MeshFault::PanelChines, 0, {}};
  }
  return {};
}

const Point3D& endPos(const Design& d, int end, int panel) {
  // Reads the vertex unchecked, so it is only used after checkInputs has passed.
  return d.vertices[static_cast<std::size_t>(d.panelEndVertices[static_cast<std::size_t>(end)][panel])].pos;
}

// Only y and z are compared: where a panel's two chines meet in a section, that station adds
// nothing to the panel.
bool sameSection(const Point3D& a, const Point3D& b) { return a.y == b.y && a.z == b.z; }

bool allZero(const Point3D& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; }

Point3D minus(const Point3D& a, const Point3D& b) {
  Point3D r;
  r.x = a.x - b.x;
  r.y = a.y - b.y;
  r.z = a.z - b.z;
  return r;
}

// The two facet normals of every panel's quads, only with "Stress Analysis".
void sampleNormals(const Design& d, const std::vector<Station>& stations, MeshStore& m) {
  const int P = m.panelCount;
  const int N = m.stationCount;
  const ChineStationCutter cut(d);
  const std::vector<ChineProfileEnd> ends = ChineProfileEnds(d);
  // Beyond its end a chine has no point; its end point stands for it.
  auto pointAt = [&](int chine, double x) {
    const ChineProfileEnd& end = ends[static_cast<std::size_t>(chine)];
    return end.reaches && x >= end.x ? end.point : cut.pointAt(chine, x);
  };
  for (int p = 1; p <= P; ++p) {
    const Panel& panel = d.panels[static_cast<std::size_t>(p)];
    const double e1 = endPos(d, 1, p).x;
    const double e2 = endPos(d, 2, p).x;
    for (int s = 0; s <= N; ++s) {
      const auto& pts = stations[static_cast<std::size_t>(s)].points;
      const double xs = pts[static_cast<std::size_t>(p)].x;
      // A station counts only when it lies more than one station spacing (1/N) inside both panel
      // ends and the panel has width there; every other entry keeps the zero normal.
      const bool inside =
          e1 + 1.0 / N < xs && e2 - 1.0 / N > xs &&
          !sameSection(pts[static_cast<std::size_t>(p)], pts[static_cast<std::size_t>(p) + 1]);
      if (!inside) continue;
      // The chines are cut at x = s/N and (s+1)/N hull lengths, which bounds the quad between this
      // station and the next.
      const double a = static_cast<double>(s) / N;
      const double b = static_cast<double>(s) / N + 1.0 / N;
      const Point3D c1a = pointAt(panel.chine1, a);
      const Point3D c1b = pointAt(panel.chine1, b);
      const Point3D c2a = pointAt(panel.chine2, a);
      const Point3D c2b = pointAt(panel.chine2, b);
      const std::size_t k = at(p, s, N + 1);
      // The quad's two triangles share the diagonal from chine 2 at a to chine 1 at b. A is the
      // triangle holding chine 1 at a, and B the one holding chine 2 at b.
      m.panelFaceNormalsA[k] = CrossProduct(Normalize(minus(c1b, c2a)), Normalize(minus(c1a, c2a)));
      m.panelFaceNormalsB[k] = CrossProduct(Normalize(minus(c2b, c2a)), Normalize(minus(c1b, c2a)));
    }
  }
}

// The smallest sampled bend: the bottom of the stress scale.
double bendAngleMinimum(const std::vector<Station>& stations, const MeshStore& m) {
  // Starts at a full turn, 2 pi, so any sampled bend is lower.
  double minimum = 6.2831853;
  for (int p = 1; p <= m.panelCount; ++p) {
    // Stations 1..N-2 keep both neighbours, s-1 and s+1, inside the sampled range.
    for (int s = 1; s <= m.stationCount - 2; ++s) {
      const auto& pts = stations[static_cast<std::size_t>(s)].points;
      if (sameSection(pts[static_cast<std::size_t>(p)], pts[static_cast<std::size_t>(p) + 1])) continue;
      double first = 0.0;
      double second = 0.0;
      // When both normals at s are zero, first and second stay 0, and the minimum drops to 0.
      if (!allZero(m.normalA(p, s)) || !allZero(m.normalB(p, s))) {
        first = AngleBetween(m.normalA(p, s - 1), m.normalA(p, s));
        // first is the turn to the station behind; second is the mean of that and the turn to the
        // station ahead.
        second = (AngleBetween(m.normalA(p, s + 1), m.normalA(p, s)) + first) / 2;
      }
      if (first < minimum) minimum = first;
      if (second < minimum) minimum = second;
    }
  }
  return minimum;
}

// The bend at a strip vertex: the mean turn of the facet normals to the
// neighbouring station on either side.
double bendAngleAt(const MeshStore& m, bool chineB, int p, int s) {
  auto n = [&](int station) -> const Point3D& {
    return chineB ? m.normalB(p, station) : m.normalA(p, station);
  };
  // Called only for s in 1..N-1, so s+1 stays within the N+1 station columns.
  return (AngleBetween(n(s + 1), n(s)) + AngleBetween(n(s - 1), n(s))) / 2;
}

void fillStrips(const Design& d, const std::vector<Station>& stations, const MeshOptions& o, MeshStore& m) {
  const int P = m.panelCount;
  const int N = m.stationCount;
  const int cols = m.stripColumns;
  const int colourStep = panelColourStep(P);
  double minimum = 0.0;
  if (o.stress) minimum = bendAngleMinimum(stations, m);
  // The allowed bend comes from the chord for N stations at model scale and the minimum radius for
  // the thickness entry; stressColour weighs each bend against it and against minimum.
  const double allowed = allowedBendAngle(bendChord(d.modelScale, N), minBendRadius(o.thicknessEntry));

  auto put = [&](int row, int column, const Point3D& q, const Point3D& off, double side,
                 std::uint32_t diffuse, std::uint32_t specular) {
    // The stored side places z outward by the offset; the mirror side negates both.
    m.panelStripVerts[at(row, column, cols)] =
        makeLitVertex(q.x, q.y + off.y, side > 0 ? q.z + off.z : -q.z - off.z, diffuse, specular);
  };
  // Moves a vertex without touching its colours, so the end columns keep the zero colours of the
  // preset vertices.
  auto placeOnly = [&](int row, int column, const Point3D& q, const Point3D& off, double side) {
    LitVertex& v = m.panelStripVerts[at(row, column, cols)];
    v.x = static_cast<float>(q.x);
    v.y = static_cast<float>(q.y + off.y);
    v.z = static_cast<float>(side > 0 ? q.z + off.z : -q.z - off.z);
  };

  // A chine may end short of its panel's second end; past its end the
  // sections hold its end's height and half-breadth at each station. The
  // strip takes the chine's end point at the first such station and no pairs
  // after it, as the development does, so no point off the chine becomes
  // part of a panel.
  // Ahead of a chine's start the sections carry it on past its start: the
  // strip takes its start point there.
  const std::vector<ChineProfileSpan> spans = ChineProfileSpans(d);
  for (int p = 1; p <= P; ++p) {
    const Point3D& off = m.panelExplodeOffsets[static_cast<std::size_t>(p)];
    const Point3D& e1 = endPos(d, 1, p);
    const Point3D& e2 = endPos(d, 2, p);
    // Once a station marks either chine as ended, the loop stops after writing that station.
    bool ranOut = false;
    // Column 0 is the first end vertex, so station pairs fill from column 1.
    int cursor = 1;
    for (int s = 1; s <= N - 1 && !ranOut; ++s) {
      const Station& st = stations[static_cast<std::size_t>(s)];
      const auto& pts = st.points;
      // A station where the panel has no width, or whose x lies outside the panel's end vertices,
      // adds no pair and does not advance cursor.
      if (sameSection(pts[static_cast<std::size_t>(p)], pts[static_cast<std::size_t>(p) + 1]) ||
          !(e1.x <= pts[static_cast<std::size_t>(p)].x && pts[static_cast<std::size_t>(p)].x <= e2.x))
        continue;
      const ChineProfileSpan& upper = spans[static_cast<std::size_t>(p)];
      const ChineProfileSpan& lower = spans[static_cast<std::size_t>(p) + 1];
      const Point3D q1 = StationPointOnChine(st, p, upper);
      const Point3D q2 = StationPointOnChine(st, p + 1, lower);
      ranOut = ChineEndedAtStation(st, upper.end) || ChineEndedAtStation(st, lower.end);
      // Each station adds the upper chine's point and then the lower one's, so the strip zigzags
      // between the two chines.
      for (int k = 0; k < 2; ++k) {
        const Point3D& q = k == 0 ? q1 : q2;
        if (o.stress) {
          const std::uint32_t c = stressColour(bendAngleAt(m, k == 1, p, s), allowed, minimum);
          put(p, cursor, q, off, 1, c, kStressSpecular);
          put(P + p, cursor, q, off, -1, c, kStressSpecular);
        } else {
          // Plain colours depend on station and panel, and the mirror row takes its own diffuse
          // colour.
          const PlainColours c = plainColours(s, N, p, colourStep);
          put(p, cursor, q, off, 1, c.diffuse, c.specular);
          put(P + p, cursor, q, off, -1, c.diffuseMirrored, c.specular);
        }
        ++cursor;
      }
    }
    // Columns from cursor up to last-1 keep the preset second-end position and collapse there.
    // Example: N = 10 gives columns 0..22; at most 9 stations fill columns 1..18, so 19..21 stay
    // at the second end, and column 22 is set here.
    const int last = m.panelStripVertCounts[static_cast<std::size_t>(p)];
    placeOnly(p, 0, e1, off, 1);
    placeOnly(P + p, 0, e1, off, -1);
    placeOnly(p, last, e2, off, 1);
    placeOnly(P + p, last, e2, off, -1);
  }
}

void fillRibbons(const Design& d, const std::vector<Station>& stations, const MeshOptions& o, MeshStore& m) {
  const int P = m.panelCount;
  const int n = m.stationCount;
  // Column 0 is unused, and 18N vertices per row follow it.
  const int cols = m.ribbonVertCount + 1;
  const double t = o.lineThickness;
  const std::vector<ChineProfileSpan> spans = ChineProfileSpans(d);

  enum Corner { Apex, Outer, Inner };
  for (int p = 1; p <= P; ++p) {
    const double theta = explodeAngle(p, P);
    Point3D e;
    // The ribbons stand 0.005 nearer the hull than the strips. Storing this into
    // panelExplodeOffsets replaces the strip offset after fillStrips has used it.
    e.y = std::cos(theta) * (o.explodeDistance - 0.005);
    e.z = std::sin(theta) * (o.explodeDistance - 0.005);
    m.panelExplodeOffsets[static_cast<std::size_t>(p)] = e;
    const Panel& panel = d.panels[static_cast<std::size_t>(p)];
    for (int r = 0; r < 4; ++r) {
      // Each panel has four rows: r 0 and 2 follow chine1, r 1 and 3 follow chine2, and r 0 and 1
      // lie on the stored side while sigma mirrors r 2 and 3.
      const int row = 4 * p - 3 + r;
      const int chine = (r % 2 == 0) ? panel.chine1 : panel.chine2;
      // Every station gives a point of a chine that has a profile: its start
      // point ahead of its start, its end point beyond its end.
      const ChineProfileSpan& span = spans[static_cast<std::size_t>(chine)];
      const bool hasProfile = span.start.reaches && span.end.reaches;
      const double sigma = r < 2 ? 1.0 : -1.0;
      auto corner = [&](int s, Corner k) {
        const Point3D q = StationPointOnChine(stations[static_cast<std::size_t>(s)], chine, span);
        // The three corners make a triangular tube around the chine: apex is raised t in y, while
        // outer and inner are lowered t in y and pushed +t or -t in z. With t = 0.002, outer is (y
        // - 0.002, z + 0.002).
        const double dy = k == Apex ? t : -t;
        const double dz = k == Apex ? 0.0 : (k == Outer ? t : -t);
        return makeLitVertex(q.x, q.y + e.y + dy, sigma * (q.z + e.z + dz), 0, 0);
      };
      int k = 1;
      auto interval = [&](int i, std::array<std::pair<int, Corner>, 6> six) {
        for (const auto& [station, c] : six) {
          // A chine without a profile has no point at all: its intervals
          // collapse to one point each instead.
          m.lineRibbonVerts[at(row, k++, cols)] = hasProfile ? corner(station, c) : corner(i, Apex);
        }
      };
      // Three passes of N intervals, each adding six vertices (two triangles): the apex-outer face
      // going forward, the outer-inner face going backward and the inner-apex face going forward,
      // 18N vertices in all.
      for (int i = 0; i <= n - 1; ++i)
        interval(i, {{{i, Apex}, {i, Outer}, {i + 1, Apex}, {i, Outer}, {i + 1, Outer}, {i + 1, Apex}}});
      for (int i = n - 1; i >= 0; --i)
        interval(i, {{{i + 1, Outer}, {i, Outer}, {i + 1, Inner}, {i + 1, Inner}, {i, Outer}, {i, Inner}}});
      for (int i = 0; i <= n - 1; ++i)
        interval(i, {{{i, Inner}, {i + 1, Inner}, {i, Apex}, {i, Apex}, {i + 1, Inner}, {i + 1, Apex}}});
    }
  }
}

void fillWaterPlane(const Design& d, MeshStore& m) {
  // The water level in design units divided by the model scale gives the height in hull lengths,
  // rounded to single precision.
  const double h = toSingle(d.waterLevel / d.modelScale);
  // Two triangles cover x from -0.25 to 1.25 and z from -0.3 to 0.3, reaching past the hull at
  // both ends.
  const double xs[6] = {-0.25, 1.25, -0.25, -0.25, 1.25, 1.25};
  const double zs[6] = {0.3, 0.3, -0.3, -0.3, 0.3, -0.3};
  for (int i = 0; i < 6; ++i)
    m.waterPlaneVerts[static_cast<std::size_t>(i)] =
        makeLitVertex(xs[i], h, zs[i], kWaterDiffuse, kWaterSpecular);
}

}  // namespace

std::span<const LitVertex> MeshStore::strip(int row) const {
  // Rows 0..2P exist; any other row, or a store that was never built, gives an empty span.
  if (row < 0 || row > 2 * panelCount || stripColumns <= 0) return {};
  return std::span<const LitVertex>(panelStripVerts)
      .subspan(at(row, 0, stripColumns), static_cast<std::size_t>(stripColumns));
}

std::span<const LitVertex> MeshStore::ribbon(int row) const {
  // Rows 0..4P exist, four per panel starting at 4p-3.
  if (row < 0 || row > 4 * panelCount || ribbonVertCount <= 0) return {};
  const int cols = ribbonVertCount + 1;
  return std::span<const LitVertex>(lineRibbonVerts)
      .subspan(at(row, 0, cols), static_cast<std::size_t>(cols));
}

const Point3D& MeshStore::normalA(int panel, int station) const {
  // No bounds check: panel must lie in 0..P and station in 0..N.
  return panelFaceNormalsA[at(panel, station, stationCount + 1)];
}
const Point3D& MeshStore::normalB(int panel, int station) const {
  return panelFaceNormalsB[at(panel, station, stationCount + 1)];
}

int firstPanelOffChineChain(const Design& d) { return FirstPanelOffItsChines(d, PanelChineOrder::Either); }

std::string meshFaultMessage(const MeshBuildResult& r, MeshUse use) {
  const std::string failed =
      use == MeshUse::View ? "Could not initialize 3D View. " : "Could not export the 3D model. ";
  switch (r.fault) {
    case MeshFault::None:
      return {};
    case MeshFault::NoPanels:
      return failed + "The design has no panels.";
    case MeshFault::PanelChines:
      // A PanelChines fault naming panel 0 comes from a station short of points, not from a panel.
      if (r.panel == 0) return failed + "A station has no point for every chine.";
      return failed + r.detail + ".";
    case MeshFault::PanelEnds:
      return failed + "Panel " + std::to_string(r.panel) + " has no valid end vertices.";
    case MeshFault::NoStations:
      return failed + "The design has no stations.";
    case MeshFault::StationLimit:
      if (use == MeshUse::View) return failed + "Try reducing the number of stations.";
      // The export cuts the hull at every vertex as well, so a design of many
      // chines passes the limit whatever the preferences' station count.
      return "The model has too many stations to export: " + std::to_string(r.stationCount) +
             ", where the 3D model takes at most " + std::to_string(kMaxMeshStations) + ".";
  }
  return {};
}

MeshBuildResult InitKayakVerts(const Design& d, const std::vector<Station>& stations,
                               const MeshOptions& options, MeshStore& store) {
  // A failed check returns before anything is built, so store is not touched.
  if (const MeshBuildResult check = checkInputs(d, stations); !check.ok()) return check;
  const int P = d.panelCount();
  const int N = static_cast<int>(stations.size()) - 1;

  // The build goes into this local store and is moved out only at the end.
  MeshStore m;
  m.panelCount = P;
  m.stationCount = N;
  m.panelStripVertCounts.assign(static_cast<std::size_t>(P) + 1, 0);
  m.panelExplodeOffsets.assign(static_cast<std::size_t>(P) + 1, Point3D{});
  for (int p = 1; p <= P; ++p) {
    const double theta = explodeAngle(p, P);
    Point3D& o = m.panelExplodeOffsets[static_cast<std::size_t>(p)];
    o.y = std::cos(theta) * options.explodeDistance;
    o.z = std::sin(theta) * options.explodeDistance;
    // 2N+2 is the last column index: the first end, up to N-1 station pairs and the second end fit
    // in 2N+3 columns.
    m.panelStripVertCounts[static_cast<std::size_t>(p)] = 2 * N + 2;
  }
  // Every strip has the same count, so the first panel's sizes the rows.
  m.stripColumns = 2 * N + 3;
  // Row 0 is unused, rows 1..P hold the stored side and rows P+1..2P the mirror.
  m.panelStripVerts.assign(static_cast<std::size_t>(2 * P + 1) * static_cast<std::size_t>(m.stripColumns),
                           LitVertex{});
  // Every column starts at the second end vertex, so any column fillStrips leaves unused collapses
  // there.
  for (int p = 1; p <= P; ++p) {
    const Point3D& e = endPos(d, 2, p);
    const Point3D& o = m.panelExplodeOffsets[static_cast<std::size_t>(p)];
    for (int v = 0; v < m.stripColumns; ++v) {
      LitVertex& a = m.panelStripVerts[at(p, v, m.stripColumns)];
      a.x = static_cast<float>(e.x);
      a.y = static_cast<float>(e.y + o.y);
      a.z = static_cast<float>(e.z + o.z);
      LitVertex& b = m.panelStripVerts[at(P + p, v, m.stripColumns)];
      b.x = static_cast<float>(e.x);
      b.y = static_cast<float>(e.y + o.y);
      b.z = static_cast<float>(-e.z - o.z);
    }
  }
  const std::size_t normals = static_cast<std::size_t>(P + 1) * static_cast<std::size_t>(N + 1);
  m.panelFaceNormalsA.assign(normals, Point3D{});
  m.panelFaceNormalsB.assign(normals, Point3D{});
  m.minBendRadii = kMinBendRadii;
  // Normals come before strips because stress colouring in fillStrips reads them.
  if (options.stress) sampleNormals(d, stations, m);
  fillStrips(d, stations, options, m);

  m.ribbonVertCount = 18 * N;
  if (options.ribbons) {
    // Four rows per panel plus the unused row 0, allocated only when ribbons are asked for.
    m.lineRibbonVerts.assign(
        static_cast<std::size_t>(4 * P + 1) * static_cast<std::size_t>(m.ribbonVertCount + 1), LitVertex{});
    // Ribbons come after strips, since fillRibbons overwrites the panelExplodeOffsets that the
    // strips used.
    fillRibbons(d, stations, options, m);
  }
  fillWaterPlane(d, m);
  store = std::move(m);
  return {};
}

}  // namespace kv
