// The section pass: stations, extents, vertex stations, panel numbers,
// bulkheads, compartments, seats and buttock lines.
#include "core/hydrostatics/sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "test_hulls.h"

namespace kv {
namespace {

using testhulls::BoxBarge;
using testhulls::HullBuilder;
using testhulls::P;

struct SectionRun {
  explicit SectionRun(Design design) : d(std::move(design)) {}
  Design d;
  HydroState s;
  HydroSettings u;
};

TEST(Stations, EvenSpacingAndTheSternStation) {
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  r.d.stationCount = 49;
  makesections(r.d, r.s, r.u);
  ASSERT_EQ(r.s.stations.size(), 50u);
  EXPECT_EQ(r.s.stations[49].x, 0.9999999999999999);
  EXPECT_EQ(r.s.stations[49].x, (1.0 / 49) * 49);
  EXPECT_EQ(r.s.stations[7].x, (1.0 / 49) * 7);
  const Point3D stern = r.d.vertices[r.d.endVertices[2]].pos;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.s.stations[49].points[i], stern);
  // A middle station: chine points at its x.
  const Station& mid = r.s.stations[20];
  EXPECT_EQ(mid.points.size(), 4u);
  EXPECT_EQ(mid.points[1].x, mid.x);
  EXPECT_NEAR(mid.points[1].y, 0.2, 1e-12);
  EXPECT_NEAR(mid.points[1].z, 0.1, 1e-12);
  EXPECT_EQ(mid.isVertexStation, 0);
  EXPECT_EQ(mid.chinesAtVertex, "");
}

TEST(Stations, ASecondPassChangesNothing) {
  SectionRun r{testhulls::Kayak8()};
  r.d.flotationSwitch = 1;
  r.d.bowCompartmentOn = 1;
  r.d.bowFlotationCompartment.x = 30;
  r.d.bowFlotationCompartment.height = 8;
  r.u.showButtocks = true;
  makesections(r.d, r.s, r.u);
  const Design d1 = r.d;
  const HydroState s1 = r.s;
  makesections(r.d, r.s, r.u);
  EXPECT_EQ(r.d, d1);
  EXPECT_EQ(r.s.stations, s1.stations);
  EXPECT_EQ(r.s.buttockLinesA, s1.buttockLinesA);
  EXPECT_EQ(r.s.buttockLinesB, s1.buttockLinesB);
}

TEST(Stations, AChineEndingShortStillClosesOnTheSternVertex) {
  HullBuilder b(100);
  b.polyChine({{0, 0.2, 0.1}, {0.8, 0.2, 0.1}});
  b.polyChine({{0, 0, 0}, {1, 0, 0}});
  b.panelsBetweenAllChines();
  SectionRun r{b.d};
  makesections(r.d, r.s, r.u);
  const Point3D stern = r.d.vertices[r.d.endVertices[2]].pos;
  EXPECT_EQ(r.s.stations.back().points[1], stern);
  // Beyond its end the chine keeps the height and half-breadth it ends with.
  const Station& st = r.s.stations[9];
  EXPECT_EQ(st.points[1].x, st.x);
  EXPECT_EQ(st.points[1].y, 0.2);
  EXPECT_EQ(st.points[1].z, 0.1);
}

TEST(Stations, ExtentsCountHandlesAndExcludeImportedHeightsOnlyInTheEvenPass) {
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  r.d.designLoaded = true;
  // A handle beyond the hull widens the extents.
  const int sheerStart = r.d.chineSegments[1].startVertex;
  r.d.vertices[r.d.chineSegments[1].startHandle].pos.z = 0.3;
  // A curve point above everything, but taking its height from an imported
  // design.
  r.d.vertices[sheerStart].pos.y = 0.9;
  r.d.vertices[sheerStart].excluded = 1;
  makesections(r.d, r.s, r.u);
  EXPECT_EQ(r.s.hullMax.z, 0.3);
  EXPECT_EQ(r.s.hullMax.y, 0.2);
  EXPECT_EQ(r.s.hullMax.x, 1.0);
  EXPECT_EQ(r.s.hullMin.x, 0.0);
  makesectionsWITHVERTICES(r.d, r.s, r.u);
  EXPECT_EQ(r.s.hullMax.y, 0.9);
}

TEST(Stations, NoChinesNoVertices) {
  Design d;
  d.stationCount = 10;
  HydroState s;
  HydroSettings u;
  makesections(d, s, u);
  EXPECT_EQ(s.hullMin.x, 10000.0);
  EXPECT_EQ(s.hullMax.x, 0.0);
  ASSERT_EQ(s.stations.size(), 11u);
  EXPECT_EQ(s.stations[3].points.size(), 1u);
  // Without a design the vertex pass does nothing.
  makesectionsWITHVERTICES(d, s, u);
  EXPECT_EQ(d.stationCount, 10);
}

// Three chines with curve points at 0.3 (all three), 0.6 (chine 1 only) and
// the ends; joints at 40 in (both ends) and at 70 in.
Design VertexStationHull() {
  HullBuilder b(100);
  b.polyChine({{0, 0.2, 0.1}, {0.3, 0.2, 0.1}, {0.6, 0.2, 0.1}, {1, 0.2, 0.1}});
  b.polyChine({{0, 0, 0.1}, {0.3, 0, 0.1}, {1, 0, 0.1}});
  b.polyChine({{0, 0, 0}, {0.3, 0, 0}, {1, 0, 0}});
  b.panelsBetweenAllChines();
  b.d.stationCount = 4;
  for (double x : {40.0, 70.0}) {
    PuzzleJoint j;
    j.topPoint.x = x;
    j.bottomPoint.x = x;
    b.d.puzzleJoints.push_back(j);
  }
  return b.d;
}

TEST(VertexStations, CurvePointsAndJointsGetStations) {
  SectionRun r{VertexStationHull()};
  makesections(r.d, r.s, r.u);
  const Point3D label = r.d.panels[1].labelPos;
  r.d.panels[1].labelPos.x = 1234;  // the vertex pass leaves the numbers alone
  r.u.currentStation = 4;
  makesectionsWITHVERTICES(r.d, r.s, r.u);
  EXPECT_EQ(r.d.panels[1].labelPos.x, 1234);
  (void)label;
  EXPECT_EQ(r.s.uniformStationCount, 4);
  // 0, .25, .3, .4, .5, .6, .7, .75, 1: the points at 0 add none, the ones at
  // 1 coincide with the last even station, both ends of a joint share one.
  const std::vector<double> xs{0, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.75, 1};
  ASSERT_EQ(r.d.stationCount, 8);
  ASSERT_EQ(r.s.stations.size(), xs.size());
  for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_DOUBLE_EQ(r.s.stations[k].x, xs[k]) << k;
  const Station& three = r.s.stations[2];
  EXPECT_EQ(three.isVertexStation, -1);
  for (const char* chine : {" 1 ", " 2 ", " 3 "})
    EXPECT_NE(three.chinesAtVertex.find(chine), std::string::npos);
  const Station& six = r.s.stations[5];
  EXPECT_EQ(six.isVertexStation, -1);
  EXPECT_NE(six.chinesAtVertex.find(" 1 "), std::string::npos);
  EXPECT_EQ(six.chinesAtVertex.find(" 2 "), std::string::npos);
  // At 1 the even entry stays ahead of the vertex entry. The curve points at
  // x = 0 add no entry; all but the first append their chines to the newest
  // entry, which is that last even one. Its flag stays 0, so panel
  // development never reads the text.
  EXPECT_EQ(r.s.stations[8].isVertexStation, 0);
  EXPECT_NE(r.s.stations[8].chinesAtVertex.find(" 2 "), std::string::npos);
  for (std::size_t k : {0u, 1u, 3u, 4u, 6u, 7u}) {
    EXPECT_EQ(r.s.stations[k].isVertexStation, 0) << k;
    EXPECT_EQ(r.s.stations[k].chinesAtVertex, " ") << k;
  }
  EXPECT_EQ(r.s.stations[8].points[1], r.d.vertices[r.d.endVertices[2]].pos);
  // The raised count keeps the current station where it was; putting the
  // count back clamps it.
  EXPECT_EQ(r.u.currentStation, 4);
  r.u.currentStation = 8;
  RestoreStationCount(r.d, r.s, r.u, 4);
  EXPECT_EQ(r.u.currentStation, 4);
  EXPECT_EQ(r.s.stations.size(), 5u);
}

TEST(VertexStations, ASecondCallSpacesByTheRaisedCount) {
  SectionRun r{VertexStationHull()};
  r.d.designLoaded = true;
  makesectionsWITHVERTICES(r.d, r.s, r.u);
  makesectionsWITHVERTICES(r.d, r.s, r.u);
  EXPECT_EQ(r.s.uniformStationCount, 8);
  EXPECT_GT(r.d.stationCount, 8);
}

TEST(PanelNumbers, MidwayBetweenTheChinesAtTheMiddleStation) {
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  makesections(r.d, r.s, r.u);
  // Panel 1 spans the hull: station floor(0.5 x 10) = 5 at x 0.5, between
  // the sheer (20 in up, 10 in out) and the bilge (0 up, 10 out).
  EXPECT_NEAR(r.d.panels[1].labelPos.x, 50, 1e-12);
  EXPECT_NEAR(r.d.panels[1].labelPos.y, 10, 1e-12);
  EXPECT_NEAR(r.d.panels[1].labelPos.z, 10, 1e-12);
  EXPECT_NEAR(r.d.panels[2].labelPos.y, 0, 1e-12);
  EXPECT_NEAR(r.d.panels[2].labelPos.z, 5, 1e-12);
}

TEST(Bulkheads, SectionsAtTheirPositions) {
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  Station b;
  b.x = 0.37;
  r.d.bulkheads.push_back(b);
  makesections(r.d, r.s, r.u);
  ASSERT_EQ(r.d.bulkheads[1].points.size(), 4u);
  EXPECT_EQ(r.d.bulkheads[1].points[1].x, 0.37);
  EXPECT_NEAR(r.d.bulkheads[1].points[1].y, 0.2, 1e-12);
  EXPECT_NEAR(r.d.bulkheads[1].points[2].z, 0.1, 1e-12);
}

TEST(Compartments, BowCompartmentReachesTheBowProfile) {
  // A box barge with the top above the bow end vertex: the profile chine is
  // the sheer, which never comes down to 10 in, so the crossing is (0, 0, 0)
  // and the compartment runs from the bow end to its bulkhead at 20.3 in.
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  r.d.flotationSwitch = 1;
  r.d.bowCompartmentOn = 1;
  r.d.bowFlotationCompartment.x = 20.3;
  r.d.bowFlotationCompartment.height = 10;
  makesections(r.d, r.s, r.u);
  const Seat& c = r.d.bowFlotationCompartment;
  EXPECT_DOUBLE_EQ(c.length, 20.3);
  ASSERT_EQ(c.outlineCount, 41);
  ASSERT_EQ(c.outline.size(), 42u);
  EXPECT_NEAR(c.outline[0].x, 0, 1e-12);
  EXPECT_NEAR(c.outline[0].y, 10, 1e-12);
  EXPECT_NEAR(c.outline[41].x, 20.3, 1e-12);
  EXPECT_NEAR(c.outline[20].y, 10, 1e-12);
  EXPECT_NEAR(c.topHalfBreadth, 10, 1e-12);
  // The sheer point lies above the top: moved onto it; the keel never moves.
  EXPECT_NEAR(c.section.points[1].y, 10, 1e-12);
  EXPECT_NEAR(c.section.points[1].z, 10, 1e-12);
  EXPECT_NEAR(c.section.points[2].y, 0, 1e-12);
  EXPECT_NEAR(c.section.points[3].z, 0, 1e-12);
  // Not while a view drag is running: the last results stay.
  r.d.bowFlotationCompartment.x = 30;
  makesections(r.d, r.s, r.u, /*dragActive=*/true);
  EXPECT_DOUBLE_EQ(r.d.bowFlotationCompartment.length, 20.3);
}

TEST(Compartments, SternCompartmentStartsWithTwoPointsAtItsBulkhead) {
  // The sheer runs down to the stern: it reaches 10 in at x = 0.5.
  HullBuilder b(100);
  b.polyChine({{0, 0.2, 0.1}, {1, 0, 0.1}});
  b.polyChine({{0, 0, 0.1}, {1, 0, 0.1}});
  b.polyChine({{0, 0, 0}, {1, -0.1, 0}});
  b.panelsBetweenAllChines();
  SectionRun r{b.d};
  r.d.flotationSwitch = 1;
  r.d.sternCompartmentOn = 1;
  r.d.sternFlotationCompartment.x = 30;
  r.d.sternFlotationCompartment.height = 10;
  makesections(r.d, r.s, r.u);
  const Seat& c = r.d.sternFlotationCompartment;
  EXPECT_NEAR(c.length, 20, 1e-9);
  ASSERT_EQ(c.outlineCount, 41);
  EXPECT_EQ(c.outline[0].x, 30);
  EXPECT_EQ(c.outline[0].y, 0);
  EXPECT_EQ(c.outline[1].x, 30);
  EXPECT_NEAR(c.outline[1].y, 10, 1e-9);
  EXPECT_NEAR(c.outline[41].x, 30 + 40 * 20.0 / 41, 1e-9);
}

TEST(Compartments, SternCompartmentWithoutCrossingKeepsItsOutline) {
  // The box's sheer never comes down to 10 in: no crossing. The outline
  // keeps what it held instead of a length of -100 000 in.
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  r.d.flotationSwitch = 1;
  r.d.sternCompartmentOn = 1;
  r.d.sternFlotationCompartment.x = 80;
  r.d.sternFlotationCompartment.height = 10;
  makesections(r.d, r.s, r.u);
  const Seat& c = r.d.sternFlotationCompartment;
  EXPECT_EQ(c.length, 0.0);
  EXPECT_TRUE(c.outline.empty());
  EXPECT_NEAR(c.topHalfBreadth, 10, 1e-12);  // the section is still cut
}

TEST(Seats, OutlineCentredOnThePosition) {
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  r.d.flotationSwitch = 1;
  Seat seat;
  seat.x = 50;
  seat.height = 5;
  seat.length = 10;
  r.d.seats.push_back(seat);
  makesections(r.d, r.s, r.u);
  const Seat& s = r.d.seats[1];
  ASSERT_EQ(s.outlineCount, 21);
  EXPECT_EQ(s.sectionPointCount, 3);
  EXPECT_NEAR(s.outline[0].x, 45, 1e-12);
  EXPECT_NEAR(s.outline[1].x - s.outline[0].x, 10.0 / 21, 1e-12);
  EXPECT_NEAR(s.outline[21].x, 55, 1e-12);
  EXPECT_NEAR(s.outline[7].y, 10, 1e-12);
  // A negative length from a file counts by its magnitude.
  r.d.seats[1].length = -10;
  makesections(r.d, r.s, r.u);
  EXPECT_EQ(r.d.seats[1].outlineCount, 19);  // |2 x floor(-10) + 1|
  // Switched off: nothing is rebuilt.
  r.d.flotationSwitch = 0;
  r.d.seats[1].length = 4;
  makesections(r.d, r.s, r.u);
  EXPECT_EQ(r.d.seats[1].outlineCount, 19);
}

TEST(Seats, TopExactlyOnAFlatPanelHasADefinedHalfBreadth) {
  // The flat bottom lies at the seat's height: both chines of the bottom
  // panel are level with it. The outer edge of the flat panel is taken.
  SectionRun r{BoxBarge(100, 20, 20, 5)};
  r.d.flotationSwitch = 1;
  Seat seat;
  seat.x = 50;
  seat.height = 0;
  seat.length = 2;
  r.d.seats.push_back(seat);
  makesections(r.d, r.s, r.u);
  for (const Point2D& p : r.d.seats[1].outline) EXPECT_TRUE(std::isfinite(p.y));
  EXPECT_NEAR(r.d.seats[1].outline[2].y, 10, 1e-12);
  EXPECT_NEAR(r.d.seats[1].topHalfBreadth, 10, 1e-12);
}

TEST(Buttocks, HullOnlyDesignFillsOnlyTheLowerLines) {
  // Widest vertex 0.05 hull lengths, 3 buttocks: planes at 0, 0.0125, 0.025
  // and 0.0375.
  SectionRun r{testhulls::VHull(100, 10, 20, 5)};
  r.u.showButtocks = true;
  r.u.buttockCount = 3;
  makesections(r.d, r.s, r.u);
  EXPECT_EQ(r.s.hasDeckPanels, 0);
  EXPECT_EQ(r.s.buttockSampleCount, 300);
  ASSERT_EQ(r.s.buttockLinesA.size(), 301u);
  ASSERT_EQ(r.s.buttockLinesA[0].size(), 4u);
  const double zs[] = {0, 0.0125, 0.025, 0.0375};
  for (int k = 0; k <= 3; ++k) EXPECT_DOUBLE_EQ(r.s.buttockLinesB[150][k].z, zs[k]);
  // The V: the side rises 0.2 over 0.05, so the plane at z meets it at 4 z.
  EXPECT_NEAR(r.s.buttockLinesB[150][1].y, 0.05, 1e-12);
  EXPECT_NEAR(r.s.buttockLinesB[150][3].y, 0.15, 1e-12);
  for (const auto& row : r.s.buttockLinesA)
    for (const Point3D& p : row) ASSERT_EQ(p.y, 0.0);
  // The last sample lies at the accumulated 0.9999999999999961.
  EXPECT_NEAR(r.s.buttockLinesB[300][0].x, 1.0, 1e-12);
  EXPECT_LT(r.s.buttockLinesB[300][0].x, 1.0);
}

TEST(Buttocks, DeckedHullPutsTheDeckInTheUpperLine) {
  // Chine 1 along the deck's centre line at 25 in, sheer at 20 in, bilge and
  // keel at 5 in.
  HullBuilder b(100);
  b.polyChine({{0, 0.25, 0}, {1, 0.25, 0}});
  b.polyChine({{0, 0.2, 0.1}, {1, 0.2, 0.1}});
  b.polyChine({{0, 0.05, 0.1}, {1, 0.05, 0.1}});
  b.polyChine({{0, 0.05, 0}, {1, 0.05, 0}});
  b.panelsBetweenAllChines(2);
  SectionRun r{b.d};
  r.u.showButtocks = true;
  r.u.buttockCount = 3;
  makesections(r.d, r.s, r.u);
  EXPECT_EQ(r.s.hasDeckPanels, -1);
  EXPECT_NEAR(r.s.buttockLinesA[100][0].y, 0.25, 1e-12);
  EXPECT_NEAR(r.s.buttockLinesB[100][0].y, 0.05, 1e-12);
  // Buttock 2 at 0.05: the deck between 0.25 and 0.2 at the middle.
  EXPECT_NEAR(r.s.buttockLinesA[100][2].y, 0.225, 1e-12);
  EXPECT_NEAR(r.s.buttockLinesB[100][2].y, 0.05, 1e-12);
  // Hidden: the lists keep their last contents.
  r.u.showButtocks = false;
  r.s.buttockLinesA[100][2].y = 7;
  makesections(r.d, r.s, r.u);
  EXPECT_EQ(r.s.buttockLinesA[100][2].y, 7);
}

}  // namespace
}  // namespace kv
