/*
 * Turns the mesh store and the design into the ordered draws of one 3D frame, chosen by the view's
 * check boxes. BuildFrame appends, in this order: the panel strips copied from the store and
 * pulled back by kBaseExplode along each panel's explode direction, the chine ribbons with their
 * ends clamped to the panels' end vertices, then bulkheads, transoms, flotation compartments and
 * seats built straight from the design, and last the water plane. Nothing is kept between frames.
 * The store must come from a build of the same design, since both index panels and rows the same
 * way.
 */
#include "core/render3d/frame_scene.h"

#include <cmath>
#include <cstddef>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

// Gives the same per-panel angle, pi/(P+1) times p, that the store uses to place its strips, so
// the pull-back follows the direction in which the store pushed the panel out.
constexpr double kPi = 3.14159265;
// The smallest explode distance: the strips are stored that much further out
// than the ribbons, and are drawn where the ribbons are.
constexpr double kBaseExplode = 5.0 / 1000.0;

bool panelShown(const Panel& panel, const FrameOptions& o) {
  // A panel whose isHull is neither 0 nor 1 shows under neither box.
  return (panel.isHull == 1 && o.hull) || (panel.isHull == 0 && o.deck);
}

// The panel's end vertex, 0 when the design names none.
int panelEnd(const Design& d, int end, int p) {
  const auto& ends = d.panelEndVertices[static_cast<std::size_t>(end)];
  if (static_cast<std::size_t>(p) >= ends.size()) return 0;
  const int id = ends[static_cast<std::size_t>(p)];
  return d.validVertex(id) ? id : 0;
}

void addStrip(std::vector<FrameDraw>& draws, std::vector<LitVertex> v) {
  // Fewer than three vertices make no triangle, so such a strip is dropped rather than drawn.
  if (v.size() < 3) return;
  draws.push_back(FrameDraw{FrameDraw::Kind::Strip, std::move(v)});
}

LitVertex atPosition(LitVertex v, double x, double y, double z) {
  v.x = static_cast<float>(x);
  v.y = static_cast<float>(y);
  v.z = static_cast<float>(z);
  return v;
}

LitVertex coloured(const Point3D& q, double side, std::uint32_t colour) {
  return makeLitVertex(q.x, q.y, side * q.z, colour, colour);
}

void addPanels(std::vector<FrameDraw>& draws, const MeshStore& mesh, const Design& d, const FrameOptions& o) {
  const int P = mesh.panelCount;
  for (int p = 1; p <= P && p <= d.panelCount(); ++p) {
    if (!panelShown(d.panels[static_cast<std::size_t>(p)], o)) continue;
    // Example: with 3 panels, panel 2 has theta = pi/2, so its strips move by about 0.005 in z and
    // hardly at all in y.
    const double theta = kPi / (P + 1) * p;
    const std::size_t n = static_cast<std::size_t>(mesh.panelStripVertCounts[static_cast<std::size_t>(p)]);
    for (int side = 0; side < 2; ++side) {
      const auto row = mesh.strip(side == 0 ? p : P + p);
      // A short or empty row, which strip() returns for a row it lacks, skips that side.
      if (row.size() < n + 1) continue;
      // Columns 0 to n hold the first end vertex, the station pairs and the second end vertex.
      std::vector<LitVertex> v(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n + 1));
      // The mirrored row stores z negated, so its pull-back in z has the opposite sign.
      const double dz = side == 0 ? -kBaseExplode * std::sin(theta) : kBaseExplode * std::sin(theta);
      for (LitVertex& a : v) {
        a.y = static_cast<float>(a.y - kBaseExplode * std::cos(theta));
        a.z = static_cast<float>(a.z + dz);
      }
      addStrip(draws, std::move(v));
    }
  }
}

void addRibbons(std::vector<FrameDraw>& draws, const MeshStore& mesh, const Design& d,
                const FrameOptions& o) {
  const int P = mesh.panelCount;
  for (int p = 1; p <= P && p <= d.panelCount(); ++p) {
    if (!panelShown(d.panels[static_cast<std::size_t>(p)], o)) continue;
    const int end1 = panelEnd(d, 1, p);
    const int end2 = panelEnd(d, 2, p);
    if (end1 == 0 || end2 == 0) continue;
    const Point3D& e1 = d.vertices[static_cast<std::size_t>(end1)].pos;
    const Point3D& e2 = d.vertices[static_cast<std::size_t>(end2)].pos;
    const float x1 = static_cast<float>(e1.x);
    const float x2 = static_cast<float>(e2.x);
    const Point3D& off = mesh.panelExplodeOffsets[static_cast<std::size_t>(p)];
    for (int r = 4 * p - 3; r <= 4 * p; ++r) {
      // Rows 4p-1 and 4p hold the mirrored copies of the two chines, so clamped end points are
      // negated in z there.
      const double sigma = r >= 4 * p - 1 ? -1.0 : 1.0;
      const auto row = mesh.ribbon(r);
      // Column 0 is never filled, so a row needs at least four entries to give three usable
      // vertices.
      if (row.size() < 4) continue;
      FrameDraw draw{FrameDraw::Kind::Triangles, {}};
      draw.vertices.reserve(row.size() - 1);
      // Each ribbon ends in a point at its panel's end vertices.
      for (std::size_t k = 1; k < row.size(); ++k) {
        const LitVertex& v = row[k];
        // A vertex ahead of the first end vertex's x, or past the second's, moves onto that end
        // vertex plus the store's explode offset, which after a ribbon build is the ribbon offset.
        if (x1 > v.x) {
          draw.vertices.push_back(atPosition(v, e1.x, e1.y + off.y, sigma * (e1.z + off.z)));
        } else if (x2 < v.x) {
          draw.vertices.push_back(atPosition(v, e2.x, e2.y + off.y, sigma * (e2.z + off.z)));
        } else {
          draw.vertices.push_back(v);
        }
      }
      draws.push_back(std::move(draw));
    }
  }
}

void addTransom(std::vector<FrameDraw>& draws, const Design& d, const Transom& t) {
  std::vector<LitVertex> v;
  for (const std::int16_t id : t.vertices) {
    // A single vertex id outside the design drops the whole transom.
    if (!d.validVertex(id)) return;
    const Point3D& q = d.vertices[static_cast<std::size_t>(id)].pos;
    // The colour follows the vertex's x: at x = 0.5 the red and green arguments are both 100, with
    // blue 35.
    const std::uint32_t c = packColour(toInt(std::fabs(200 * q.x)), toInt(std::fabs(200 - 200 * q.x)), 35);
    // Each vertex adds its stored point and then its mirror, so the strip zigzags across the
    // centreline.
    v.push_back(coloured(q, 1, c));
    v.push_back(coloured(q, -1, c));
  }
  addStrip(draws, std::move(v));
}

// A seat's or compartment's top: its outline at its height, mirror first.
void addSeatTop(std::vector<FrameDraw>& draws, const Seat& s, double scale, std::uint32_t colour) {
  const int m = s.outlineCount;
  // The outline is 1-based, so m points need m+1 entries; fewer than two points draw nothing.
  if (m < 2 || s.outline.size() < static_cast<std::size_t>(m) + 1) return;
  std::vector<LitVertex> v;
  for (int j = 1; j <= m; ++j) {
    const Point2D& q = s.outline[static_cast<std::size_t>(j)];
    // Design units divided by scale give hull lengths; the outline's second coordinate becomes
    // breadth z and the seat height becomes y.
    v.push_back(makeLitVertex(q.x / scale, s.height / scale, -q.y / scale, colour, colour));
    v.push_back(makeLitVertex(q.x / scale, s.height / scale, q.y / scale, colour, colour));
  }
  addStrip(draws, std::move(v));
}

// Its wall: the hull section at its place, mirror first.
void addSeatWall(std::vector<FrameDraw>& draws, const Seat& s, int chineCount, double scale,
                 std::uint32_t colour) {
  // Section points 1..chineCount are read and index 0 is unused, so the section needs chineCount+1
  // entries.
  if (s.section.points.size() < static_cast<std::size_t>(chineCount) + 1) return;
  std::vector<LitVertex> v;
  for (int i = 1; i <= chineCount; ++i) {
    const Point3D& q = s.section.points[static_cast<std::size_t>(i)];
    v.push_back(makeLitVertex(q.x / scale, q.y / scale, -q.z / scale, colour, colour));
    v.push_back(makeLitVertex(q.x / scale, q.y / scale, q.z / scale, colour, colour));
  }
  addStrip(draws, std::move(v));
}

void addFittings(std::vector<FrameDraw>& draws, const Design& d) {
  const int P = d.panelCount();
  if (P >= 1) {
    // Integer division: with 3 panels the step is 66 and the side pairs get blue 235 - 198 = 37;
    // with 4 panels they get 35.
    const int step = 200 / P;
    for (int b = 1; b <= d.bulkheadCount(); ++b) {
      const auto& q = d.bulkheads[static_cast<std::size_t>(b)].points;
      // Points 1..P are drawn in pairs and point P+1 once, unmirrored; a bulkhead with fewer
      // points is skipped.
      if (q.size() < static_cast<std::size_t>(P) + 2) continue;
      std::vector<LitVertex> v;
      auto colour = [](const Point3D& a, int blue) {
        return packColour(toInt(200 * a.x), toInt(200 - 200 * a.x), blue);
      };
      for (int i = 1; i <= P; ++i) {
        const Point3D& a = q[static_cast<std::size_t>(i)];
        v.push_back(coloured(a, 1, colour(a, 235 - P * step)));
        v.push_back(coloured(a, -1, colour(a, 235 - P * step)));
      }
      // The strip ends on this single point, with blue 235.
      const Point3D& last = q[static_cast<std::size_t>(P) + 1];
      v.push_back(coloured(last, 1, colour(last, 235)));
      addStrip(draws, std::move(v));
    }
  }
  if (d.bowTransomPresent == 1) addTransom(draws, d, d.bowTransom);
  if (d.sternTransomPresent == 1) addTransom(draws, d, d.sternTransom);
  const double scale = d.modelScale;
  // Compartments and seats divide by the scale, so a zero scale leaves them out.
  if (!(scale != 0.0)) return;
  const int C = d.chineCount();
  if (d.bowCompartmentOn == 1) {
    addSeatTop(draws, d.bowFlotationCompartment, scale, packColour(20, 0, 235));
    addSeatWall(draws, d.bowFlotationCompartment, C, scale, packColour(20, 50, 235));
  }
  if (d.sternCompartmentOn == 1) {
    addSeatTop(draws, d.sternFlotationCompartment, scale, packColour(20, 235, 235));
    addSeatWall(draws, d.sternFlotationCompartment, C, scale, packColour(20, 185, 235));
  }
  const int seats = d.seatCount();
  // Every seat top comes before any seat wall. Seat s gets green 235 s / seats; with 5 seats that
  // is 47, 94, 141, 188 and 235.
  for (int s = 1; s <= seats; ++s) {
    addSeatTop(draws, d.seats[static_cast<std::size_t>(s)], scale,
               packColour(20, toInt(235.0 / seats * s), 235));
  }
  for (int s = 1; s <= seats; ++s) {
    addSeatWall(draws, d.seats[static_cast<std::size_t>(s)], C, scale,
                packColour(toInt(235.0 / seats * s), 20, 235));
  }
}

}  // namespace

std::vector<FrameDraw> BuildFrame(const MeshStore& mesh, const Design& d, const FrameOptions& o) {
  std::vector<FrameDraw> draws;
  if (o.solidPanels) addPanels(draws, mesh, d, o);
  if (o.wireFrame) addRibbons(draws, mesh, d, o);
  if (o.bulkheads) addFittings(draws, d);
  if (o.water) {
    // The store's six water vertices are copied as two triangles.
    draws.push_back(
        FrameDraw{FrameDraw::Kind::Triangles, {mesh.waterPlaneVerts.begin(), mesh.waterPlaneVerts.end()}});
  }
  return draws;
}

}  // namespace kv
