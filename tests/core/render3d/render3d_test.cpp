// The 3D view's core: the mesh store, its colours, the frame list, the
// camera and the two DXF texts, tested without any graphics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/hydrostatics/sections.h"
#include "core/hydrostatics/test_hulls.h"
#include "core/model/chine_queries.h"
#include "core/render3d/bend_colours.h"
#include "core/render3d/camera.h"
#include "core/render3d/dxf_3d.h"
#include "core/render3d/frame_scene.h"
#include "core/render3d/mesh_store.h"

namespace kv {
namespace {

// Pairs a design with the hydrostatic state built from it, so every test can read the stations
// that makesections produced for exactly that design.
struct Built {
  Design d;
  HydroState s;
};

// Takes the design by value and sets stationCount before makesections runs, so the sections are
// cut at the requested count; the settings are left at their defaults.
Built withStations(Design d, int stationCount) {
  Built b{std::move(d), {}};
  b.d.stationCount = stationCount;
  HydroSettings u;
  makesections(b.d, b.s, u);
  return b;
}

// ---- colours --------------------------------------------------------------------

TEST(BendColours, RadiiAndAllowedAngles) {
  // Thickness entries 0, 4 and 11 give minimum radii of 2, 16 and 54; the band test below relies
  // on entry 11 giving 54.
  EXPECT_EQ(minBendRadius(0), 2.0);
  EXPECT_EQ(minBendRadius(4), 16.0);
  EXPECT_EQ(minBendRadius(11), 54.0);
  EXPECT_EQ(thicknessEntryText(4), ".155\" (3.937 mm)");
  EXPECT_EQ(thicknessEntryText(0), ".035\"  (.889 mm)");
  struct Case {
    double chord, radius, angle;
  };
  // The last three expected angles equal atan(chord / radius): atan(4 / 16) = 0.244978663, atan(4
  // / 54) = 0.073939038, atan(4 / 4) = pi / 4. At radius 2 the chord of 4 spans the whole diameter
  // and the expected angle is pi.
  const Case cases[] = {
      {4, 2.0, 3.14159265}, {4, 16, 0.244978663}, {4, 54, 0.073939038}, {4, 4, 0.785398163}};
  for (const Case& c : cases) EXPECT_NEAR(allowedBendAngle(c.chord, c.radius), c.angle, 5e-10) << c.radius;
}

TEST(BendColours, StressScale) {
  struct Case {
    double bend, allowed;
    std::uint32_t colour;
  };
  // Only the ratio bend / allowed picks the colour: 0.25 / 0.75 = 1/3 gives (0, 255, 127), which
  // lies between the 0.25 and 0.5 entries of the unit scale. Any ratio of 1 or more gives
  // packColour(0, 0, 255).
  const Case cases[] = {
      {0.0, 1.0, packColour(254, 127, 0)},
      {0.25, 1.0, packColour(176, 244, 0)},
      {0.5, 1.0, packColour(0, 255, 217)},
      {0.8, 1.0, packColour(0, 230, 254)},
      {1.0, 1.0, packColour(0, 0, 255)},
      {3.0, 1.0, packColour(0, 0, 255)},
      {0.25, 0.75, packColour(0, 255, 127)},
      // An empty or inverted scale divides nothing: everything is at the limit.
      {0.0, 0.0, packColour(0, 0, 255)},
      {0.1, -1.0, packColour(0, 0, 255)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stressColour(c.bend, c.allowed, 0.0), c.colour) << c.bend << " " << c.allowed;
}

TEST(BendColours, PlainColoursIncludingLongStationLists) {
  // The steps match 200 / n with integer division: 200 / 7 = 28.57 gives 28, and 200 / 3 gives 66.
  EXPECT_EQ(panelColourStep(4), 50);
  EXPECT_EQ(panelColourStep(7), 28);
  EXPECT_EQ(panelColourStep(3), 66);
  const PlainColours a = plainColours(1, 100, 1, 50);
  // The mirrored diffuse colour differs from the plain one only by one less in the middle
  // component.
  EXPECT_EQ(a.diffuse, packColour(4, 197, 185));
  EXPECT_EQ(a.diffuseMirrored, packColour(4, 196, 185));
  EXPECT_EQ(a.specular, packColour(4, 185, 185));
  // Station 99 of 100 and station 199 of 200 both give 1 in the middle component, so the scale
  // follows the station's fraction of the list, even past the 16-bit limit.
  const PlainColours b = plainColours(99, 100, 1, 50);
  EXPECT_EQ(b.diffuse, packColour(200, 1, 185));
  EXPECT_EQ(b.diffuseMirrored, packColour(200, 0, 185));
  // 164 stations and more: (s + 1) * 200 no longer fits 16 bits.
  const PlainColours c = plainColours(199, 200, 4, 50);
  EXPECT_EQ(c.diffuse, packColour(200, 1, 35));
}

TEST(BendColours, PackingShowsFirstComponentAsBlue) {
  // Components are clamped to 0..255 (300 becomes 255, -4 becomes 0). The first goes to the low
  // byte and the third to bits 16 to 23, which screenRgb reads as red, so the first component
  // shows as blue.
  EXPECT_EQ(packColour(20, 0, 235), 0x00EB0014u);
  EXPECT_EQ(packColour(300, -4, 1), 255u + 65536u);
  EXPECT_EQ(screenRgb(0x00AABBCCu), (ScreenRgb{0xAA, 0xBB, 0xCC}));
}

// ---- mesh -------------------------------------------------------------------------

TEST(MeshStore, ExplodeOffsetsStripsAndRibbonsOfTheKayak) {
  const Built k = withStations(testhulls::Kayak8(), 100);
  MeshStore m;
  MeshOptions o;
  ASSERT_TRUE(InitKayakVerts(k.d, k.s.stations, o, m).ok());
  EXPECT_EQ(m.panelCount, 8);
  // With 100 stations each strip has 203 columns and 202 vertices per panel. The 1800 ribbon
  // vertices are 18 per station.
  EXPECT_EQ(m.stripColumns, 203);
  EXPECT_EQ(m.panelStripVertCounts[1], 202);
  EXPECT_EQ(m.ribbonVertCount, 1800);
  // With the explode slider at 0 the ribbons carry no offset.
  for (int p = 1; p <= 8; ++p) {
    EXPECT_EQ(m.panelExplodeOffsets[static_cast<std::size_t>(p)].y, 0.0);
    EXPECT_EQ(m.panelExplodeOffsets[static_cast<std::size_t>(p)].z, 0.0);
  }
  // Strips 9 to 16 mirror strips 1 to 8: the same x and y with z negated.
  for (int p = 1; p <= 8; ++p) {
    const auto a = m.strip(p);
    const auto b = m.strip(8 + p);
    for (std::size_t c = 0; c < a.size(); ++c) {
      EXPECT_EQ(a[c].x, b[c].x);
      EXPECT_EQ(a[c].y, b[c].y);
      EXPECT_EQ(a[c].z, -b[c].z);
    }
    // The end columns hold the panel's end vertices, colour 0.
    const Point3D& e1 =
        k.d.vertices[static_cast<std::size_t>(k.d.panelEndVertices[1][static_cast<std::size_t>(p)])].pos;
    EXPECT_EQ(a[0].x, static_cast<float>(e1.x));
    EXPECT_EQ(a[0].diffuse, 0u);
    // Ribbons 4p - 3 and 4p - 1 are a mirrored pair. Column 0 is left out of the comparison.
    const auto r1 = m.ribbon(4 * p - 3);
    const auto r3 = m.ribbon(4 * p - 1);
    for (std::size_t c = 1; c < r1.size(); ++c) EXPECT_EQ(r1[c].z, -r3[c].z);
  }
  // Column 1 of a ribbon is the apex at station 0 of the panel's first chine.
  const Point3D& q = k.s.stations[0].points[static_cast<std::size_t>(k.d.panels[1].chine1)];
  // With no explode offset, the ribbon's y is the chine point's y raised by the line thickness
  // alone.
  EXPECT_EQ(m.ribbon(1)[1].y, static_cast<float>(q.y + 0.0 + o.lineThickness));
  for (const Point3D& n : m.panelFaceNormalsA) EXPECT_EQ(n, Point3D{});
}

// The kayak's chines start one after another along the stem. Each ribbon
// runs from its chine's start, with no vertex ahead of it (where the
// sections carry the chine on, level, to the bow).
TEST(MeshStore, RibbonsStartWhereTheirChinesStart) {
  const Built k = withStations(testhulls::Kayak8(), 100);
  MeshStore m;
  ASSERT_TRUE(InitKayakVerts(k.d, k.s.stations, MeshOptions{}, m).ok());
  for (int p = 1; p <= 8; ++p) {
    for (int r = 0; r < 4; ++r) {
      const Panel& panel = k.d.panels[static_cast<std::size_t>(p)];
      const int chine = r % 2 == 0 ? panel.chine1 : panel.chine2;
      const float start = static_cast<float>(ChineProfileStartOf(k.d, chine).x);
      const auto row = m.ribbon(4 * p - 3 + r);
      // 2.0f is only a starting bound. The minimum over columns 1 onward must equal the chine's
      // profile start exactly.
      float first = 2.0f;
      for (std::size_t c = 1; c < row.size(); ++c) first = std::min(first, row[c].x);
      EXPECT_EQ(first, start) << "panel " << p << " row " << r;
    }
  }
}

TEST(MeshStore, ExplodeDirections) {
  Built k = withStations(testhulls::Kayak8(), 40);
  // Four panels between the first five chines.
  k.d.panels.resize(5);
  for (auto& ends : k.d.panelEndVertices) ends.resize(5);
  MeshStore m;
  MeshOptions o;
  o.explodeDistance = 0.015;
  ASSERT_TRUE(InitKayakVerts(k.d, k.s.stations, o, m).ok());
  // Each expected pair, doubled, is 0.01 at 36 degrees times p: panel 1 gets (0.01 cos 36°, 0.01
  // sin 36°) = (0.00809, 0.00588). The four panels fan evenly over a half turn in y and z.
  const double expected[5][2] = {{0, 0},
                                 {0.004045085, 0.002938926},
                                 {0.001545085, 0.004755283},
                                 {-0.001545085, 0.004755283},
                                 {-0.004045085, 0.002938926}};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_NEAR(m.panelExplodeOffsets[static_cast<std::size_t>(p)].y, expected[p][0] * 2, 1e-9);
    EXPECT_NEAR(m.panelExplodeOffsets[static_cast<std::size_t>(p)].z, expected[p][1] * 2, 1e-9);
  }
}

TEST(MeshStore, BuildFaultsLeaveTheStoreAndNameTheCause) {
  const Built k = withStations(testhulls::Kayak8(), 20);
  MeshStore m;
  ASSERT_TRUE(InitKayakVerts(k.d, k.s.stations, MeshOptions{}, m).ok());
  const MeshStore before = m;
  // Every fault must leave the strip vertices of the earlier good build untouched.
  auto expectFault = [&](Design d, std::vector<Station> st, MeshFault f) {
    EXPECT_EQ(InitKayakVerts(d, st, MeshOptions{}, m).fault, f);
    EXPECT_EQ(m.panelStripVerts, before.panelStripVerts);
  };
  Design noPanels = k.d;
  noPanels.panels.resize(1);
  expectFault(noPanels, k.s.stations, MeshFault::NoPanels);
  Design swapped = k.d;
  swapped.panels[3].chine2 = 7;
  expectFault(swapped, k.s.stations, MeshFault::PanelChines);
  EXPECT_EQ(firstPanelOffChineChain(swapped), 3);
  Design fewChines = k.d;
  // Eight slots hold seven chines because slot 0 is unused, which is why the message counts 7.
  fewChines.chines.resize(8);
  EXPECT_EQ(firstPanelOffChineChain(fewChines), 9);
  EXPECT_EQ(meshFaultMessage(InitKayakVerts(fewChines, k.s.stations, MeshOptions{}, m)),
            "Could not initialize 3D View. This design has 8 panels but only 7 chines.");
  Design badEnd = k.d;
  badEnd.panelEndVertices[2][2] = 999;
  expectFault(badEnd, k.s.stations, MeshFault::PanelEnds);
  std::vector<Station> shortPoints = k.s.stations;
  shortPoints[5].points.resize(3);
  expectFault(k.d, shortPoints, MeshFault::PanelChines);
  // 1822 stations hit the station limit, while 400 still build (see ManyStationsBuild). An empty
  // list is a fault of its own.
  expectFault(k.d, std::vector<Station>(1822, k.s.stations[0]), MeshFault::StationLimit);
  expectFault(k.d, {}, MeshFault::NoStations);
  EXPECT_EQ(meshFaultMessage(InitKayakVerts(swapped, k.s.stations, MeshOptions{}, m)),
            "Could not initialize 3D View. Panel 3 does not lie between chines 3 and 4.");
  // The message can be made from a bare fault value, with no design behind it.
  EXPECT_EQ(meshFaultMessage({MeshFault::StationLimit, 0, {}}),
            "Could not initialize 3D View. Try reducing the number of stations.");
}

TEST(MeshStore, ManyStationsBuild) {
  const Built k = withStations(testhulls::Kayak8(), 400);
  MeshStore m;
  EXPECT_TRUE(InitKayakVerts(k.d, k.s.stations, MeshOptions{}, m).ok());
}

// A single panel bent round a cylinder of radius R inches (axis across the
// boat), between two chines at different z: the stress colour at the middle
// of the panel tells how close R is to the plywood's minimum radius.
Design cylinderPanel(double radiusInches) {
  const double L = 200.0;
  testhulls::HullBuilder b(L);
  // The radius is scaled by the hull length, like every coordinate the builder takes. asin needs
  // half / r <= 1; the smallest case, r = 54 / 200 = 0.27, keeps this.
  const double r = radiusInches / L;
  const double half = 0.2;  // the panel runs from x = 0.3 to 0.7
  const double a0 = std::asin(half / r);
  const int segments = 8;
  for (double z : {0.06, 0.0}) {
    std::vector<std::int16_t> segs;
    int first = 0, prev = 0;
    for (int i = 0; i <= segments; ++i) {
      const double a = -a0 + 2 * a0 * i / segments;
      // The arc's centre is at (0.5, 0.2 + r), so its lowest point is at x = 0.5, y = 0.2, the
      // panel's middle.
      const int v = b.vertex({0.5 + r * std::sin(a), 0.2 + r - r * std::cos(a), z});
      if (i == 0) {
        first = v;
      } else {
        const double pa = -a0 + 2 * a0 * (i - 1) / segments;
        // Each segment is a cubic whose handles are 4/3 tan(delta / 4) r long, set along the
        // circle's tangents at the segment's two ends, so it follows the arc closely.
        const double k = 4.0 / 3.0 * std::tan((a - pa) / 4) * r;
        const Point3D s = b.d.vertices[static_cast<std::size_t>(prev)].pos;
        const Point3D e = b.d.vertices[static_cast<std::size_t>(v)].pos;
        segs.push_back(
            static_cast<std::int16_t>(b.segment(prev, {s.x + k * std::cos(pa), s.y + k * std::sin(pa), z},
                                                {e.x - k * std::cos(a), e.y - k * std::sin(a), z}, v)));
      }
      prev = v;
    }
    b.addChine(segs, first, prev);
  }
  b.panelsBetweenAllChines();
  return b.d;
}

TEST(MeshStore, BendStressOnACylinderFallsInTheExpectedBand) {
  struct Case {
    double radiusOverMinimum;
    int band;  // 0..2 the scale's thirds, 3 at or past the limit
  };
  const Case cases[] = {{1.0, 3}, {2.0, 1}, {4.0, 0}};
  for (const Case& c : cases) {
    const Built k = withStations(cylinderPanel(54.0 * c.radiusOverMinimum), 100);
    MeshStore m;
    MeshOptions o;
    o.stress = true;
    // Entry 11 gives the 54-inch minimum, so radii of 1, 2 and 4 times the minimum are 54, 108 and
    // 216 inches.
    o.thicknessEntry = 11;  // 54 in
    ASSERT_TRUE(InitKayakVerts(k.d, k.s.stations, o, m).ok());
    // The station nearest the middle of the panel, x = 0.5.
    const auto row = m.strip(1);
    const LitVertex* mid = nullptr;
    // The end columns hold the panel's end vertices with colour 0, so they are skipped. If several
    // columns lie within 0.004 of x = 0.5, the last one is used.
    for (std::size_t i = 1; i + 1 < row.size(); ++i)
      if (std::fabs(row[i].x - 0.5f) < 0.004f) mid = &row[i];
    ASSERT_NE(mid, nullptr);
    const std::uint32_t colour = mid->diffuse;
    const std::uint32_t r = colour & 0xFFu, b = (colour >> 16) & 0xFFu;
    // The band is read from packed bytes: pure (0, 0, 255) is at the limit, a zero third component
    // is the first third, and a zero first component with the middle above the third is the second
    // third.
    int band = 3;
    if (colour == packColour(0, 0, 255))
      band = 3;
    else if (b == 0)
      band = 0;
    else if (r == 0 && ((colour >> 8) & 0xFF) > b)
      band = 1;
    else
      band = 2;
    EXPECT_EQ(band, c.band) << c.radiusOverMinimum << " colour " << std::hex << colour;
  }
}

// ---- frame ------------------------------------------------------------------------

TEST(FrameScene, CheckBoxesChooseTheDrawsAndBulkheadColours) {
  Built k = withStations(testhulls::Kayak8(), 30);
  MeshStore m;
  ASSERT_TRUE(InitKayakVerts(k.d, k.s.stations, MeshOptions{}, m).ok());
  FrameOptions none{false, false, false, false, false, false};
  // With every box cleared nothing is drawn. Water alone gives one draw.
  EXPECT_TRUE(BuildFrame(m, k.d, none).empty());
  FrameOptions water = none;
  water.water = true;
  ASSERT_EQ(BuildFrame(m, k.d, water).size(), 1u);
  FrameOptions all;
  // 8 panels, two strips each, and four ribbons of 18N - 0 vertices each.
  const auto draws = BuildFrame(m, k.d, all);
  // 16 strip draws (8 panels, two each) come first, then 32 ribbon draws; draw 16 is the first
  // ribbon, 18 x 30 vertices long. With the deck off, 6 panels are drawn: 12 strips and 24
  // ribbons.
  ASSERT_EQ(draws.size(), 16u + 32u);
  EXPECT_EQ(draws[16].vertices.size(), 18u * 30u);
  FrameOptions hullOnly = all;
  hullOnly.deck = false;
  EXPECT_EQ(BuildFrame(m, k.d, hullOnly).size(), 12u + 24u);

  // A bulkhead at x = 0.25 of a 4-panel hull: (50, 150, 35), the last (50, 150, 235).
  Design four = k.d;
  four.panels.resize(5);
  Station bh;
  bh.x = 0.25;
  for (int i = 0; i <= 9; ++i) {
    Point3D p;
    p.x = 0.25;
    p.y = 0.01 * i;
    p.z = 0.02;
    bh.points.push_back(p);
  }
  four.bulkheads.push_back(bh);
  FrameOptions fittings = none;
  fittings.bulkheads = true;
  // The mesh was built from the 8-panel design, but the bulkhead colours follow the design passed
  // to BuildFrame. Its ten points give nine vertices.
  const auto f = BuildFrame(m, four, fittings);
  ASSERT_EQ(f.size(), 1u);
  ASSERT_EQ(f[0].vertices.size(), 9u);
  EXPECT_EQ(f[0].vertices[0].diffuse, packColour(50, 150, 35));
  EXPECT_EQ(f[0].vertices[8].diffuse, packColour(50, 150, 235));
}

// ---- camera ----------------------------------------------------------------------

TEST(Camera, ZoomStepsPitchLimitAndDrag) {
  EXPECT_EQ(lineThicknessStep(62), 2);
  EXPECT_EQ(lineThicknessStep(400), 21);
  EXPECT_EQ(lineThicknessStep(240), 12);
  OrbitCamera c;
  const double yaw = c.yaw;
  // Moving without a button, or pressing without moving, leaves yaw alone. A 20-pixel drag in x
  // lowers yaw by 0.1, while the 4905-pixel drag in y stops pitch at 1.570796325.
  c.mouseMove(10, 10);
  c.advance();
  EXPECT_EQ(c.yaw, yaw);
  c.mouseDown(100, 100);
  c.advance();
  EXPECT_EQ(c.yaw, yaw);
  c.mouseMove(120, 5000);
  c.advance();
  EXPECT_DOUBLE_EQ(c.yaw, yaw - 0.1);
  EXPECT_EQ(c.pitch, 1.570796325);
  c.pitch = 0;
  c.yaw = 0;
  // At pitch 0 and yaw 0 the eye sits 62 / 100 along +x from x = 0.5.
  const Vec3f e = c.eye(62);
  EXPECT_NEAR(e.x, 0.5 + 0.62, 1e-6);
  EXPECT_NEAR(e.y, 0.0, 1e-6);
}

TEST(Camera, ClipMatrixMapsNearAndFarToOpenGLDepth) {
  const Matrix4 v = lookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  const auto g = glClipMatrix(v, viewProjection());
  // g is read column by column: entries 2, 6, 10 and 14 give clip z, and 3, 7, 11 and 15 give w
  // for a point on the view axis. Their ratio is the OpenGL depth, -1 at the near plane 0.1 and +1
  // at the far plane 75.
  auto depth = [&](float z) {
    const float zc = g[2] * 0 + g[6] * 0 + g[10] * z + g[14];
    const float w = g[3] * 0 + g[7] * 0 + g[11] * z + g[15];
    return zc / w;
  };
  EXPECT_NEAR(depth(0.1f), -1.0f, 1e-5);
  EXPECT_NEAR(depth(75.0f), 1.0f, 1e-5);
}

// ---- DXF ------------------------------------------------------------------------------

TEST(Dxf3D, ModelFacesAndWireFramePolylines) {
  Built k = withStations(testhulls::Kayak8(), 20);
  MeshStore m;
  ASSERT_TRUE(InitKayakVerts(k.d, k.s.stations, MeshOptions{}, m).ok());
  const std::string text = dxfModelText(m, k.d);
  int faces = 0;
  for (std::size_t at = 0; (at = text.find("3DFACE\r\n", at)) != std::string::npos; ++at) ++faces;
  // 8 panels, each drawn with its mirror, each with 2 x 20 + 2 - 1 = 41 pairs of faces: 656 in
  // all.
  EXPECT_EQ(faces, 8 * 2 * (2 * 20 + 2 - 1));
  EXPECT_EQ(faces, dxfModelFaceCount(m, k.d));
  // rfind at position 0 tests that the text starts with the comment group and the first SECTION.
  EXPECT_EQ(text.rfind("999\r\nKorvanel - 3D DXF\r\n0\r\nSECTION\r\n", 0), 0u);
  // Group 62 is the DXF colour number; at least one entity uses colour 16.
  EXPECT_NE(text.find("62\r\n 16 \r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 16), "ENDSEC\r\n0\r\nEOF\r\n");

  const std::string wire = dxfWireFrameText(k.d, k.s.stations);
  int lines = 0;
  for (std::size_t at = 0; (at = wire.find("POLYLINE\r\n", at)) != std::string::npos; ++at) ++lines;
  // The wire frame holds 18 polylines, twice nine.
  EXPECT_EQ(lines, 2 * 9);
}

}  // namespace
}  // namespace kv
