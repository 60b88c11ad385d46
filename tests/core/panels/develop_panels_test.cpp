// Panel development as a whole: a kayak developed panel by panel with the
// progress told once per panel, the refusals that leave a design untouched,
// the flat transoms and the bulkheads' places, and the plates kept through
// saving, reopening and developing again.
#include <gtest/gtest.h>

#include <cmath>

#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/panels/flat_transoms.h"
#include "core/panels/panel_strips.h"
#include "core/panels/plates.h"
#include "panel_test_designs.h"
#include "reference_unfolding.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

std::string fixture(const std::string& name) { return std::string(KORVANEL_FIXTURES) + "/" + name; }

Design openFixture(const std::string& name) {
  DesignReadResult r = ReadDesignFile(fixture(name));
  EXPECT_TRUE(r.ok) << r.problem;
  r.design.designLoaded = true;
  return r.design;
}

double signedArea(const DevelopedPanel& p) {
  std::vector<Point3D> ring(p.edge1.begin() + 1, p.edge1.end());
  for (int k = p.edge2Count(); k >= 1; --k) ring.push_back(p.edge2[k]);
  double a = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point3D& u = ring[i];
    const Point3D& v = ring[(i + 1) % ring.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

void expectFlatAndCounterclockwise(const DevelopedPanel& p, double length) {
  double worstZ = 0;
  for (const auto* edge : {&p.edge1, &p.edge2}) {
    for (std::size_t k = 1; k < edge->size(); ++k) worstZ = std::max(worstZ, std::fabs((*edge)[k].z));
  }
  EXPECT_LE(worstZ, 1e-9 * length);
  EXPECT_EQ(p.edge1[1].x, 0.0);
  EXPECT_EQ(p.edge1[1].y, 0.0);
  EXPECT_EQ(p.edge1[1].z, 0.0);
  EXPECT_GT(p.edge1.back().x, 0.0);
  EXPECT_NEAR(p.edge1.back().y, 0.0, 1e-9 * length);
  EXPECT_GT(signedArea(p), 0.0);
}

TEST(DevelopPanels, TheKayakDevelopsFlatWithTheBarMovingOncePerPanel) {
  Design d = openFixture("kayak8.KVL");
  const testpanels::Development r = testpanels::Develop(d);
  ASSERT_TRUE(r.outcome.developed) << r.outcome.message;
  EXPECT_EQ(r.progress, (std::vector<int>{12, 25, 37, 50, 62, 75, 87, 100}));
  EXPECT_EQ(d.platesStale, 0);
  EXPECT_EQ(d.plateCount(), 8);
  EXPECT_EQ(d.stationCount, 50);  // the caller's count, put back

  PanelDevelopment built;
  BuildPanelStrips(d, r.hydro.stations, built);
  for (int p = 1; p <= 8; ++p) {
    SCOPED_TRACE(p);
    expectFlatAndCounterclockwise(r.dev.developedPanels[p], d.modelScale);
    // Every facet keeps its sides, and the strip lies where the turn-by-turn
    // walk puts it, to rounding.
    const std::vector<Point3D>& flat = r.dev.panelStrip[p];
    std::vector<Point3D> walked = built.panelStrip[p];
    const int n = r.dev.panelStripCounts[p];
    test::ReferenceUnfold(walked, n);
    double side = 0, apart = 0;
    for (int k = 3; k <= n; ++k) {
      const auto& s = built.panelStrip[p];
      side = std::max(side, std::fabs(Distance3D(s[k], s[k - 2]) - Distance3D(flat[k], flat[k - 2])));
      side = std::max(side, std::fabs(Distance3D(s[k], s[k - 1]) - Distance3D(flat[k], flat[k - 1])));
      apart = std::max(apart, Distance3D(flat[k], walked[k]));
    }
    EXPECT_LE(side, 1e-11);
    EXPECT_LE(apart, 1e-7);
  }
}

// A side straight in plan at the bow has its first facet exactly vertical:
// it must come out flat and the same way round as every other panel, also
// where curve points fall on even stations and stations repeat.
TEST(DevelopPanels, AVerticalSideStraightInPlanAtItsStartDevelopsFlat) {
  for (const double side : {1.0, -1.0}) {
    for (const int stations : {37, 40}) {
      SCOPED_TRACE(testing::Message() << side << " " << stations);
      Design d = testpanels::VerticalSideHull(side, stations);
      const testpanels::Development r = testpanels::Develop(d);
      ASSERT_TRUE(r.outcome.developed) << r.outcome.message;
      for (int p = 1; p <= 2; ++p) expectFlatAndCounterclockwise(r.dev.developedPanels[p], 200);
      // The side is 10 inches high all along: a station's upper point (strip
      // point 2k - 1, edge 1 point k) lies 10 inches from its lower point
      // (strip point 2k, edge 2 point k + 1).
      const DevelopedPanel& sidePanel = r.dev.developedPanels[1];
      for (int k = 2; k < 30; ++k)
        EXPECT_NEAR(Distance3D(sidePanel.edge1[k], sidePanel.edge2[k + 1]), 10, 1e-9);
    }
  }
}

TEST(DevelopPanels, ARefusalNamesTheFaultAndChangesNothing) {
  const struct {
    const char* what;
    void (*spoil)(Design&);
    const char* message;
  } cases[] = {
      {"joints that cross",
       [](Design& d) {
         testpanels::AddJoint(d, 4, 70, 90);
         testpanels::AddJoint(d, 4, 80, 75);
       },
       "Joint 2 crosses or touches joint 1 on panel 4; the plates cannot be cut."},
      {"a joint without segments",
       [](Design& d) {
         testpanels::AddJoint(d, 4, 70, 70);
         d.puzzleJoints[1].segments.resize(1);
       },
       "Joint 1 has no shape; the plates cannot be cut."},
      {"a panel's end vertex missing", [](Design& d) { d.panelEndVertices[2][3] = 900; },
       "Panel 3 has no end vertex; the panels cannot be developed."},
      {"a bow transom vertex missing",
       [](Design& d) {
         d.bowTransomPresent = 1;
         d.bowTransom.vertices = {1, 0};
       },
       "The bow transom names a vertex the design does not have."},
      {"a panel off its chines", [](Design& d) { d.panels[6].chine2 = 8; },
       "Panel 6 does not lie between chines 6 and 7; the panels cannot be developed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = testhulls::Kayak8();
    c.spoil(d);
    const testpanels::Development r = testpanels::Develop(d);
    EXPECT_FALSE(r.outcome.developed);
    EXPECT_EQ(r.outcome.message, c.message);
    EXPECT_TRUE(d == r.handedOver);
  }
  // The first files' third panel runs between chines 1 and 3.
  Design old = openFixture("v1_4_1.KVL");
  const testpanels::Development r = testpanels::Develop(old);
  EXPECT_EQ(r.outcome.message, "This design has 3 panels but only 3 chines; its panels cannot be developed.");
  EXPECT_TRUE(old == r.handedOver);
}

// A transom is flat: a vertex's half-breadth is its x, its distance in side
// view from the rake handle its y, below the handle (or level with it)
// negative.
TEST(DevelopPanels, TransomsAreLaidFlatAndPlacedBesideEachOther) {
  Design d;
  d.modelScale = 200;
  for (const Point3D& p :
       {P(0, 0.1, 0.05), P(0.01, 0, 0.03), P(0, -0.05, 0), P(1, 0.12, 0.04), P(1, 0.02, 0)}) {
    Vertex v;
    v.pos = p;
    d.vertices.push_back(v);
  }
  d.bowTransom.vertices = {1, 2, 3};
  d.bowTransom.flatOutline.assign(4, Point2D{9, 9, 0});
  d.sternTransom.vertices = {4, 5};
  d.sternTransom.handle = P(1, 0.02, 0);
  d.sternTransom.flatOutline.assign(3, Point2D{});
  d.endVertices[1] = 1;
  d.bulkheads.resize(3);
  d.bulkheadPrintPlacement.assign(3, Point2D{25, 88, 0});

  d.bowTransomPresent = 1;
  DevelopTransoms(d);
  EXPECT_EQ(d.bowTransom.flatOutline[0], (Point2D{0.05, 0.1, 0}));
  EXPECT_EQ(d.bowTransom.flatOutline[1], (Point2D{0.03, -0.01, 0}));
  EXPECT_EQ(d.bowTransom.flatOutline[2], (Point2D{0, -0.05, 0}));
  EXPECT_EQ(d.bowTransom.flatOutline[3], (Point2D{9, 9, 0}));  // past the vertex list: kept
  EXPECT_EQ(d.bowTransom.layoutPos.x, 40);
  EXPECT_EQ(d.bowTransom.layoutPos.y, 40);
  PlaceBulkheads(d, 27.5);
  EXPECT_EQ(d.bulkheadPrintPlacement[2], (Point2D{27.5, 40 + 200 * 0.1, 0}));

  d.bowTransomPresent = 0;
  d.sternTransomPresent = 1;
  DevelopTransoms(d);
  EXPECT_EQ(d.sternTransom.layoutPos.x, 2 * 0.04 * 200 + 30);
  EXPECT_EQ(d.sternTransom.layoutPos.y, 0.1 * 200 + 10 - 0.0 * 200);

  d.bowTransomPresent = 1;
  DevelopTransoms(d);
  EXPECT_EQ(d.sternTransom.layoutPos.x, 2 * 0.04 * 200 + 30 + 2 * 0.05 * 200);
  PlaceBulkheads(d, 27.5);
  EXPECT_EQ(d.bulkheadPrintPlacement[1].y, 40 + 20);  // the higher transom: the bow's
  d.sternTransom.layoutPos.y = 40;
  d.bowTransom.layoutPos.y = 40;
  PlaceBulkheads(d, 27.5);
  EXPECT_EQ(d.bulkheadPrintPlacement[1].y, 40 + 20);

  // No transom: the bulkheads stand at the height of the bow end vertex;
  // no bulkheads: nothing is placed.
  d.bowTransomPresent = 0;
  d.sternTransomPresent = 0;
  PlaceBulkheads(d, 27.5);
  EXPECT_EQ(d.bulkheadPrintPlacement[1], (Point2D{27.5, 20, 0}));
  d.bulkheads.resize(1);
  d.bulkheadPrintPlacement[1] = Point2D{25, 88, 0};
  PlaceBulkheads(d, 3);
  EXPECT_EQ(d.bulkheadPrintPlacement[1], (Point2D{25, 88, 0}));
}

// The kayak with two joints on panel 4.
Design jointedKayak() {
  Design d = testhulls::Kayak8();
  testpanels::AddJoint(d, 4, 70, 72);
  testpanels::AddJoint(d, 4, 130, 126);
  return d;
}

TEST(DevelopPanels, PlatesAreMadeOnceThenKeptUntilAJointIsAdded) {
  Design d = jointedKayak();
  ASSERT_TRUE(testpanels::Develop(d).outcome.developed);
  EXPECT_EQ(d.platesStale, 0);
  d.plates[4].layoutPos = Point2D{70, 5, 0};
  d.platesStale = 3;  // anything but -1 updates, and stays
  testpanels::Development again = testpanels::Develop(d);
  ASSERT_TRUE(again.outcome.developed);
  EXPECT_FALSE(again.outcome.plateLayoutReset);
  EXPECT_EQ(d.platesStale, 3);
  EXPECT_EQ(d.plates[4].layoutPos, (Point2D{70, 5, 0}));

  testpanels::AddJoint(d, 6, 100, 100);
  ASSERT_TRUE(testpanels::Develop(d).outcome.developed);
  EXPECT_EQ(d.platesStale, 0);
  ASSERT_EQ(d.plateCount(), 11);
  EXPECT_EQ(d.plates[4].layoutPos, (Point2D{15, 40, 0}));

  Design none;
  none.designLoaded = true;
  const testpanels::Development empty = testpanels::Develop(none);
  ASSERT_TRUE(empty.outcome.developed) << empty.outcome.message;
  EXPECT_EQ(none.plateCount(), 0);
}

// Saved with its plates, reopened and developed again, a design shows its
// plates where the user left them, turned as they were; a plate never
// turned lies as it lay before.
TEST(DevelopPanels, PlatesSurviveSavingAndReopening) {
  Design d = jointedKayak();
  testpanels::Development first = testpanels::Develop(d);
  ASSERT_TRUE(first.outcome.developed);
  d.plates[2].layoutPos = Point2D{40, 12, 0};
  RotatePlateByAngle(d.plates[2], first.dev.plateOutlines[2], 1.2);
  d.mirroredPlates[5].layoutPos = Point2D{66, 7.5, 0};
  RotatePlateByAngle(d.mirroredPlates[5], first.dev.mirroredPlateOutlines[5], 2.5);

  DesignReadResult reopened = ReadDesignText(WriteDesignText(d));
  ASSERT_TRUE(reopened.ok) << reopened.problem;
  Design& back = reopened.design;
  back.designLoaded = true;
  EXPECT_EQ(back.platesStale, 0);
  EXPECT_EQ(back.plates, d.plates);
  EXPECT_EQ(back.mirroredPlates, d.mirroredPlates);
  EXPECT_EQ(back.puzzleJoints[2].segments, d.puzzleJoints[2].segments);

  const testpanels::Development second = testpanels::Develop(back);
  ASSERT_TRUE(second.outcome.developed) << second.outcome.message;
  EXPECT_FALSE(second.outcome.plateLayoutReset);
  EXPECT_EQ(back.plates, d.plates);
  EXPECT_EQ(back.mirroredPlates[5].rotation, 2.5);
  for (int i = 1; i <= d.plateCount(); ++i) {
    SCOPED_TRACE(i);
    for (const bool mirrored : {false, true}) {
      const PlateOutline& was = (mirrored ? first.dev.mirroredPlateOutlines : first.dev.plateOutlines)[i];
      const PlateOutline& is = (mirrored ? second.dev.mirroredPlateOutlines : second.dev.plateOutlines)[i];
      ASSERT_EQ(is.edge1PieceCount, was.edge1PieceCount);
      ASSERT_EQ(is.startJointCount, was.startJointCount);
      // Turning twice (to 0 at creation, then to the user's angle) or once
      // differs by the few 1e-9 radians of the quadrant angles' constants.
      for (int k = 0; k < was.edge1PieceCount; ++k) {
        ASSERT_NEAR(Distance3D(is.edge1Piece[k], was.edge1Piece[k]), 0.0, 1e-5);
      }
      for (int k = 0; k < was.startJointCount; ++k) {
        ASSERT_NEAR(Distance3D(is.startJointOutline[k], was.startJointOutline[k]), 0.0, 1e-5);
      }
    }
  }

  // Plates stored for other joints than the design has are laid out anew,
  // and the user is told.
  Design spoiled = d;
  spoiled.plates[5].endJoint = 1;
  DesignReadResult odd = ReadDesignText(WriteDesignText(spoiled));
  ASSERT_TRUE(odd.ok);
  odd.design.designLoaded = true;
  const testpanels::Development reset = testpanels::Develop(odd.design);
  ASSERT_TRUE(reset.outcome.developed);
  EXPECT_TRUE(reset.outcome.plateLayoutReset);
  EXPECT_EQ(odd.design.plates[2].layoutPos, (Point2D{15, 20, 0}));
  EXPECT_EQ(odd.design.plates[2].rotation, 0.0);
  EXPECT_NE(std::string(kPlateLayoutResetMessage), "");
}

TEST(DevelopPanels, TheLayoutsRoadRebuildsTheStationsForTheQualityAsked) {
  for (const bool high : {false, true}) {
    SCOPED_TRACE(high);
    Design d = testhulls::Kayak8();
    d.bulkheads.resize(2);
    d.bulkheads[1].x = 0.5;
    d.bulkheadPrintPlacement.resize(2);
    HydroState s;
    HydroSettings u;
    PanelDevelopment dev;
    const PanelDevelopmentOutcome out = DevelopPanelsForLayout(d, s, u, high, 1001, {}, dev);
    ASSERT_TRUE(out.developed) << out.message;
    EXPECT_GE(d.stationCount, high ? 1001 : 101);
    EXPECT_LT(d.stationCount, high ? 1001 + 40 : 101 + 40);  // plus a station at each curve point
    EXPECT_EQ(static_cast<int>(s.stations.size()), d.stationCount + 1);
    EXPECT_EQ(dev.panelStripCounts[8], 2 * d.stationCount + 2);
    EXPECT_GT(s.maxTracedBeam, 0.0);
    EXPECT_EQ(d.bulkheadPrintPlacement[1].x, s.maxTracedBeam);
  }
  Design none;
  HydroState s;
  HydroSettings u;
  PanelDevelopment dev;
  EXPECT_FALSE(DevelopPanelsForLayout(none, s, u, true, 1001, {}, dev).developed);
}

// Kayak chines end one after another along the stern, each a little short of
// the one above, so at high quality some stations lie past the lower chine's
// end, where the section has no point for it. The developed panels must
// still be the quick preview's outlines, only finer: no edge point outside
// the preview's box, and no long step along an edge.
TEST(DevelopPanels, HighQualityOutlinesHaveNoSpikeWhereAChineEndsEarly) {
  Design quickDesign = openFixture("kayak8.KVL");
  HydroState quickHydro;
  HydroSettings quickSettings;
  PanelDevelopment quick;
  ASSERT_TRUE(DevelopPanelsForLayout(quickDesign, quickHydro, quickSettings, false, 0, {}, quick).developed);
  for (const int stations : {1000, 2001}) {
    SCOPED_TRACE(stations);
    Design d = openFixture("kayak8.KVL");
    HydroState s;
    HydroSettings u;
    PanelDevelopment dev;
    ASSERT_TRUE(DevelopPanelsForLayout(d, s, u, true, stations, {}, dev).developed);
    for (int p = 1; p <= d.panelCount(); ++p) {
      SCOPED_TRACE(p);
      const DevelopedPanel& preview = quick.developedPanels[static_cast<std::size_t>(p)];
      const DevelopedPanel& fine = dev.developedPanels[static_cast<std::size_t>(p)];
      constexpr double kMargin = 0.25;  // inches
      EXPECT_LE(fine.boxMax.y, preview.boxMax.y + kMargin);
      EXPECT_GE(fine.boxMin.y, preview.boxMin.y - kMargin);
      EXPECT_LE(fine.boxMax.x, preview.boxMax.x + kMargin);
      EXPECT_GE(fine.boxMin.x, preview.boxMin.x - kMargin);
      for (const auto* edge : {&fine.edge1, &fine.edge2}) {
        double longest = 0;
        for (std::size_t k = 2; k < edge->size(); ++k) {
          const Point3D& a = (*edge)[k - 1];
          const Point3D& b = (*edge)[k];
          EXPECT_LE(b.y, preview.boxMax.y + kMargin) << "point " << k;
          EXPECT_GE(b.y, preview.boxMin.y - kMargin) << "point " << k;
          longest = std::max(longest, Distance3D(a, b));
        }
        EXPECT_LE(longest, 3.0);  // stations lie a fifth of an inch apart
      }
    }
  }
}

}  // namespace
}  // namespace kv
