// Panel strips: the zigzag of points every panel is sampled into, its
// clamping at the panel's ends, its stitch and vertex marks, and the joint
// marks on the points nearest to each joint's ends.
#include "core/panels/panel_strips.h"

#include <gtest/gtest.h>

#include "core/hydrostatics/sections.h"
#include "core/model/chine_queries.h"
#include "panel_test_designs.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

Point3D inches(Point3D p, double scale) { return P(p.x * scale, p.y * scale, p.z * scale); }

TEST(PanelStrips, EveryPanelHasTwoPointsAStationAndTwoMore) {
  testpanels::HullBuilder b(200);
  for (int c = 0; c < 4; ++c)
    b.polyChine({{0, 0.1 - 0.03 * c, 0.05 + 0.01 * c}, {1, 0.1 - 0.03 * c, 0.05 + 0.01 * c}});
  b.panelsBetweenAllChines();
  b.d.stationCount = 100;
  b.d.stitchSpacing = 4;  // 4 / (200 / 100): every second station
  HydroState s;
  HydroSettings u;
  makesections(b.d, s, u);
  PanelDevelopment dev;
  BuildPanelStrips(b.d, s.stations, dev);
  EXPECT_EQ(dev.panelStripCounts, (std::vector<int>{0, 202, 202, 202}));
  EXPECT_EQ(dev.longestStripPanel, 1);
  ASSERT_EQ(dev.panelStrip[2].size(), 203u);
  // Stations 0 and 100 lie on the ends; station s inside gives points
  // 2s - 1 (upper) and 2s (lower), the upper of station 1 replaced by the
  // first end vertex.
  const std::vector<Point3D>& strip = dev.panelStrip[2];
  EXPECT_EQ(strip[1].x, 0.0);
  EXPECT_EQ(strip[1].tag2, -1);
  // The stern station closes every chine on the stern vertex: the panel ends
  // with station 99, whose lower point becomes the second end vertex.
  EXPECT_EQ(strip[198].x, 200.0);
  for (int st = 1; st < 99; ++st) {
    EXPECT_EQ(strip[2 * st + 1].x, s.stations[st + 1].x * 200) << st;
    EXPECT_EQ(strip[2 * st].y, s.stations[st].points[3].y * 200) << st;
    EXPECT_EQ(strip[2 * st].tag1, st % 2 == 0 ? -1 : 0) << st;
  }
}

// One panel between chines 1 and 2 from x = 0.2 to 0.8 (hull lengths),
// sampled at stations made by hand. The chines run on beyond the panel's
// second end, so that every station holds a point of each.
struct HandStrip {
  Design d;
  std::vector<Station> stations;

  HandStrip() {
    testpanels::HullBuilder b(100);
    b.polyChine({{0.2, 0.3, 0.1}, {1.2, 0.3, 0.1}});
    b.polyChine({{0.2, 0.1, 0.1}, {1.2, 0.1, 0.1}});
    b.panelsBetweenAllChines();
    b.d.panelEndVertices[2][1] = static_cast<std::int16_t>(b.vertex({0.8, 0.3, 0.1}));
    d = b.d;
    d.stitchSpacing = 40;  // 40 / (100 / 5): every second station
    for (const double x : {0.0, 0.2, 0.5, 0.6, 0.8, 1.0}) {
      Station st;
      st.x = x;
      st.points = {P(0), P(x, 0.3, 0.1), P(x, x == 0.6 ? 0.3 : 0.1, 0.1)};  // the chines meet at 0.6
      stations.push_back(st);
    }
  }
};

TEST(PanelStrips, StationsOutsideThePanelClampToItsEnds) {
  HandStrip h;
  h.stations[2].isVertexStation = -1;
  h.stations[2].chinesAtVertex = "   1 ";
  PanelDevelopment dev;
  BuildPanelStrips(h.d, h.stations, dev);
  ASSERT_EQ(dev.panelStripCounts[1], 12);
  const std::vector<Point3D>& s = dev.panelStrip[1];
  const Point3D e1 = inches(h.d.vertices[h.d.panelEndVertices[1][1]].pos, 100);
  const Point3D e2 = inches(h.d.vertices[h.d.panelEndVertices[2][1]].pos, 100);
  auto at = [](const Point3D& p) { return P(p.x, p.y, p.z); };
  // Stations 0 and 0.2 write the first end without advancing; the pair at
  // 0.5 fills 1 and 2 (its upper point then becomes the first end again);
  // the meeting chines at 0.6 write nothing; 0.8 and 1.0 write the second
  // end once each; the tail from the last written point is the second end.
  EXPECT_EQ(at(s[1]), e1);
  EXPECT_EQ(at(s[2]), P(50, 10, 10));
  EXPECT_EQ(at(s[3]), e2);
  EXPECT_EQ(s[3].tag2, 0);
  for (int k = 4; k <= 12; ++k) {
    EXPECT_EQ(at(s[k]), e2) << k;
    EXPECT_EQ(s[k].tag2, -1) << k;
  }
  EXPECT_EQ(at(s[0]), e2);
  // Station 2 (x = 0.5) is a stitch station and a vertex station of chine 1:
  // the marks survive the end point put over the upper point.
  EXPECT_EQ(s[1].tag1, -1);
  EXPECT_EQ(s[1].tag2, -1);
  EXPECT_EQ(s[2].tag1, -1);
  EXPECT_EQ(s[2].tag2, 0);  // chine 2 is not at the vertex
}

// Kayak chines end one after another along the stem. Past a chine's end the
// strip takes the chine's own end point once and nothing after it, so what
// the sections hold there for the chine (its end's height and half-breadth)
// makes no difference: the strips are those of sections holding nothing
// there, the centre line, to the last bit and mark.
TEST(PanelStrips, WhatTheSectionsHoldPastAChinesEndChangesNoStrip) {
  Design d = testhulls::Kayak(9, 3, 204, 5, 0.05);
  for (const bool withVertices : {false, true}) {
    SCOPED_TRACE(withVertices ? "stations at the vertices" : "even stations");
    d.stationCount = 50;
    HydroState s;
    HydroSettings u;
    withVertices ? makesectionsWITHVERTICES(d, s, u) : makesections(d, s, u);
    std::vector<Station> centreLine = s.stations;
    int past = 0;
    for (std::size_t k = 0; k + 1 < centreLine.size(); ++k) {
      for (int c = 1; c <= d.chineCount(); ++c) {
        if (!ChineEndedAtStation(centreLine[k], ChineProfileEndOf(d, c))) continue;
        centreLine[k].points[static_cast<std::size_t>(c)] = P(centreLine[k].x, 0, 0);
        ++past;
      }
    }
    ASSERT_GT(past, 0);
    PanelDevelopment dev;
    PanelDevelopment want;
    BuildPanelStrips(d, s.stations, dev);
    BuildPanelStrips(d, centreLine, want);
    for (int p = 1; p <= d.panelCount(); ++p) {
      const std::vector<Point3D>& got = dev.panelStrip[static_cast<std::size_t>(p)];
      const std::vector<Point3D>& expected = want.panelStrip[static_cast<std::size_t>(p)];
      ASSERT_EQ(got.size(), expected.size());
      for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_TRUE(got[k] == expected[k]) << "panel " << p << " point " << k;
      }
    }
  }
}

TEST(PanelStrips, AChineNumberIsFoundAsAWholeWord) {
  const struct {
    const char* text;
    bool upper;
    bool lower;
  } cases[] = {{"   1 ", true, false},
               {"   2 ", false, true},
               {"   11 ", false, false},
               {"   12    21 ", false, false},
               {"   1    2 ", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    HandStrip h;
    h.stations[2].isVertexStation = -1;
    h.stations[2].chinesAtVertex = c.text;
    PanelDevelopment dev;
    BuildPanelStrips(h.d, h.stations, dev);
    EXPECT_EQ(dev.panelStrip[1][1].tag2, -1);  // the first end point in any case
    EXPECT_EQ(dev.panelStrip[1][2].tag2, c.lower ? -1 : 0);
    // The upper point's mark is visible on a panel whose first end comes
    // later: move the end back so that the pair is not overwritten.
    h.d.vertices[h.d.panelEndVertices[1][1]].pos.x = 0.1;
    h.stations[1].x = 0.15;
    for (auto& p : h.stations[1].points) p.x = 0.15;
    BuildPanelStrips(h.d, h.stations, dev);
    EXPECT_EQ(dev.panelStrip[1][3].tag2, c.upper ? -1 : 0);
  }
}

TEST(PanelStrips, JointsMarkTheNearestPointsTheLaterOnATie) {
  Design d = testhulls::Kayak8();
  PanelDevelopment dev;
  dev.panelStripCounts = {0, 6, 6};
  dev.panelStrip = {{}, std::vector<Point3D>(7), std::vector<Point3D>(7)};
  for (int k = 1; k <= 6; ++k) dev.panelStrip[2][k] = P(10.0 * ((k + 1) / 2), k % 2 == 1 ? 0.0 : 5.0);
  // Joint 1 between points 3 and 4; joint 2's top halfway between points 3
  // and 5 (the later wins); joint 3 on joint 1's bottom point (it stays 3's).
  auto joint = [](Point3D top, Point3D bottom) {
    PuzzleJoint j;
    j.panel = 2;
    j.topPoint = top;
    j.bottomPoint = bottom;
    return j;
  };
  d.puzzleJoints = {PuzzleJoint{}, joint(P(20, 0), P(20, 5)), joint(P(25, 0), P(30, 5.2)),
                    joint(P(0, -3), P(20, 5))};
  MarkJointPoints(d, dev);
  const std::vector<Point3D>& s = dev.panelStrip[2];
  EXPECT_EQ(s[3].tag4, 1);
  EXPECT_EQ(s[5].tag4, 2);
  EXPECT_EQ(s[6].tag4, 2);
  EXPECT_EQ(s[1].tag4, 3);
  EXPECT_EQ(s[4].tag4, 3);
  EXPECT_EQ(s[2].tag4, 0);
}

}  // namespace
}  // namespace kv
