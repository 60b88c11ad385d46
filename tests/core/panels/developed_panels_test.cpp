// Developed panels and joint lists: the two flat edges read off the unfolded
// strip, the joints in their order along edge 1 with their edge indices, and
// the check that every joint cuts its panel cleanly before plates are made.
#include "core/panels/developed_panels.h"

#include <gtest/gtest.h>

#include "core/hydrostatics/test_hulls.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

// One panel whose unfolded strip has 3 stations (8 points): upper points at
// y = 0, lower at y = 4, x = 10 per station; point 8 the second end.
struct OnePanel {
  Design d = testhulls::Kayak8();
  PanelDevelopment dev;

  OnePanel() {
    d.panels.resize(2);
    d.panelJointCounts.assign(2, 0);
    d.panelJointLists.assign(2, std::string{});
    d.puzzleJoints.assign(6, PuzzleJoint{});
    for (auto& j : d.puzzleJoints) j.panel = 1;
    dev.panelStripCounts = {0, 8};
    dev.panelStrip = {{}, std::vector<Point3D>(9)};
    for (int k = 1; k <= 7; ++k) strip(k) = P(10.0 * ((k + 1) / 2), k % 2 == 1 ? 0.0 : 4.0, 0.001 * k);
    strip(8) = P(40, 0);
  }
  Point3D& strip(int k) { return dev.panelStrip[1][static_cast<std::size_t>(k)]; }
};

TEST(DevelopedPanels, EdgeOneTakesTheOddPointsAndTheEndEdgeTwoTheEven) {
  OnePanel o;
  o.strip(3).tag1 = -1;
  o.strip(4).tag2 = -1;
  o.strip(5).tag5 = 9;
  BuildDevelopedPanels(o.d, o.dev);
  const DevelopedPanel& p = o.dev.developedPanels[1];
  ASSERT_EQ(p.edge1Count(), 5);  // stationCount + 2
  ASSERT_EQ(p.edge2Count(), 4);  // stationCount + 1
  const int edge1[] = {1, 3, 5, 7, 8};
  const int edge2[] = {1, 2, 4, 6};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(P(p.edge1[i + 1].x, p.edge1[i + 1].y, p.edge1[i + 1].z),
              P(o.strip(edge1[i]).x, o.strip(edge1[i]).y, o.strip(edge1[i]).z));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.edge2[i + 1].x, o.strip(edge2[i]).x);
  EXPECT_EQ(p.edge1[2].tag1, -1);  // stitch and vertex marks come along, tag 5 does not
  EXPECT_EQ(p.edge2[3].tag2, -1);
  EXPECT_EQ(p.edge1[3].tag5, 0);
  EXPECT_EQ(p.boxMin, (Point2D{10, 0, 0}));
  EXPECT_EQ(p.boxMax, (Point2D{40, 4, 0}));
  EXPECT_EQ(o.d.panelJointCounts[1], 0);
  EXPECT_EQ(o.d.panelJointLists[1], "");
}

TEST(DevelopedPanels, JointsAreListedInTheirOrderAlongEdgeOne) {
  OnePanel o;
  o.strip(3).tag4 = 5;  // joint 5 nearer the first end than joint 2
  o.strip(4).tag4 = 5;
  o.strip(5).tag4 = 2;
  o.strip(6).tag4 = 2;
  const JointEdgeHits hits = BuildDevelopedPanels(o.d, o.dev);
  EXPECT_EQ(o.d.panelJointLists[1], " 5 2");
  EXPECT_EQ(o.d.panelJointCounts[1], 2);
  EXPECT_EQ(o.d.puzzleJoints[5].edge1Index, 2);
  EXPECT_EQ(o.d.puzzleJoints[5].edge2Index, 3);
  EXPECT_EQ(o.d.puzzleJoints[2].edge1Index, 3);
  EXPECT_EQ(o.d.puzzleJoints[2].edge2Index, 4);
  EXPECT_EQ(o.dev.developedPanels[1].edge1[2].tag4, 5);
  EXPECT_EQ(hits.edge1, (std::vector<int>{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(hits.edge2, (std::vector<int>{0, 0, 1, 0, 0, 1}));
  // Joints 1, 3 and 4 of the design lie on no point of the panel.
  EXPECT_EQ(CheckJointsOnPanels(o.d, hits).value_or(""),
            "Joint 1 does not cross panel 1 once from edge to edge; the plates cannot be cut.");
  EXPECT_EQ(ParsePanelJointList(o.d.panelJointLists[1]), (std::vector<int>{5, 2}));
}

TEST(DevelopedPanels, AJointOnTheStripsEndsIsMetOnBothEdges) {
  OnePanel o;
  o.strip(1).tag4 = 3;  // the first point starts both edges
  o.strip(8).tag4 = 4;  // the last point ends edge 1
  o.strip(7).tag4 = 4;  // ... and the odd point before it: listed twice
  o.d.puzzleJoints[3].edge2Index = 9;
  const JointEdgeHits hits = BuildDevelopedPanels(o.d, o.dev);
  EXPECT_EQ(o.d.panelJointLists[1], " 3 4 4");
  EXPECT_EQ(o.d.panelJointCounts[1], 3);
  EXPECT_EQ(o.d.puzzleJoints[3].edge1Index, 1);
  EXPECT_EQ(o.d.puzzleJoints[3].edge2Index, 1);
  EXPECT_EQ(o.d.puzzleJoints[4].edge1Index, 5);  // the later place
  EXPECT_EQ(hits.edge1[4], 2);
  EXPECT_EQ(hits.edge2[4], 0);
}

TEST(DevelopedPanels, JointsMustCrossTheirPanelOnceAndInOrder) {
  const struct {
    const char* what;
    int top1, bottom1, top2, bottom2;  // strip points of joints 1 and 2 (0 none)
    const char* message;
  } cases[] = {
      {"in order", 3, 4, 5, 6, nullptr},
      {"joint 1 lost to joint 2 on a shared point", 3, 4, 3, 6,
       "Joint 1 does not cross panel 1 once from edge to edge; the plates cannot be cut."},
      {"joint 1 on edge 1 only", 3, 0, 5, 6,
       "Joint 1 does not cross panel 1 once from edge to edge; the plates cannot be cut."},
      {"crossing", 3, 6, 5, 4, "Joint 2 crosses or touches joint 1 on panel 1; the plates cannot be cut."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OnePanel o;
    o.d.puzzleJoints.resize(3);
    const int marks[][2] = {{c.top1, 1}, {c.bottom1, 1}, {c.top2, 2}, {c.bottom2, 2}};
    for (const auto& m : marks) {
      if (m[0] != 0) o.strip(m[0]).tag4 = static_cast<std::int16_t>(m[1]);
    }
    const JointEdgeHits hits = BuildDevelopedPanels(o.d, o.dev);
    const auto problem = CheckJointsOnPanels(o.d, hits);
    if (c.message == nullptr) {
      EXPECT_FALSE(problem);
    } else {
      EXPECT_EQ(problem.value_or(""), c.message);
    }
  }
}

TEST(DevelopedPanels, JointListsSplitAtSingleBlanks) {
  EXPECT_EQ(ParsePanelJointList(""), std::vector<int>{});
  EXPECT_EQ(ParsePanelJointList(" 7"), std::vector<int>{7});
  EXPECT_EQ(ParsePanelJointList(" 12 3 40"), (std::vector<int>{12, 3, 40}));
  EXPECT_EQ(ParsePanelJointList(" 2.5 3.5"), (std::vector<int>{2, 4}));  // halves to even
}

}  // namespace
}  // namespace kv
