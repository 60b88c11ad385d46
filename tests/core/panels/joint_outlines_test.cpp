// Joints on the flat panels: a joint's chain pinned to the developed edges,
// the sampling of its outlines (steps, counts, the ramped half gap and the
// side it is pushed to), and the mirrored twin.
#include "core/panels/joint_outlines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/bezier.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

JointSegment straightSegment(Point3D from, Point3D to) {
  JointSegment s;
  s.p0 = from;
  s.p3 = to;
  s.p1 = P(from.x + (to.x - from.x) / 3, from.y + (to.y - from.y) / 3, from.z + (to.z - from.z) / 3);
  s.p2 =
      P(from.x + 2 * (to.x - from.x) / 3, from.y + 2 * (to.y - from.y) / 3, from.z + 2 * (to.z - from.z) / 3);
  return s;
}

// A joint up the line x = 10 from y = 0, its segments the given lengths,
// cutting plate 1 of panel 1 at both of its ends (so both outlines are made
// on the one plate); the plate's reference point is (3, 1).
struct JointBench {
  Design d;
  PanelDevelopment dev;

  explicit JointBench(const std::vector<double>& lengths, int active = -1) {
    d.panels.resize(2);
    PuzzleJoint j;
    j.panel = 1;
    j.active = static_cast<std::int16_t>(active);
    double y = 0;
    for (double length : lengths) {
      j.segments.push_back(straightSegment(P(10, y), P(10, y + length)));
      y += length;
    }
    d.puzzleJoints = {PuzzleJoint{}, j};
    dev.developedPanels.resize(2);
    dev.developedPanels[1].edge1 = {P(0), P(3, 1)};
    Plate plate;
    plate.panel = 1;
    plate.startJoint = 1;
    plate.endJoint = 1;
    plate.edge1First = 1;
    d.plates = {Plate{}, plate};
    dev.plateOutlines.resize(2);
    dev.mirroredPlateOutlines.resize(2);
  }
  PuzzleJoint& joint() { return d.puzzleJoints[1]; }
  const PlateOutline& outline() const { return dev.plateOutlines[1]; }
  const PlateOutline& mirrored() const { return dev.mirroredPlateOutlines[1]; }
  void build(int gap = 7) {
    BuildJointOutline(d, dev, 1, JointEnd::Start, gap);
    BuildJointOutline(d, dev, 1, JointEnd::End, gap);
  }
};

TEST(JointOutlines, StepsFromALength) {
  const struct {
    double length;
    int steps;
  } cases[] = {{0.03, 3}, {0.015, 2}, {0.025, 2}, {1.0, 100}, {0.005, 1}, {0.0, 1}};
  for (const auto& c : cases) EXPECT_EQ(JointSegmentSteps(c.length), c.steps) << c.length;
}

// The run of t is added up step by step; where its nominal last value falls
// decides whether it is sampled.
TEST(JointOutlines, SampleCountsFollowTheRunsOfT) {
  const struct {
    std::vector<double> lengths;
    int start;
    int end;
  } cases[] = {
      {{0.03}, 4, 2},           // n = 3: t = 1, 2/3, 1/3, ~1e-16 | 1/3, 2/3
      {{1.0}, 100, 98},         // n = 100
      {{0.01}, 2, 0},           // n = 1: t = 1, 0 | none
      {{0.003}, 2, 0},          // too short for a step: one step all the same
      {{1.0, 0.03}, 103, 101},  // the last segment K, the first another one: 4 + 99 | 99 + 2
      {{0.03, 1.0}, 103, 101},  // 100 + 3 | 3 + 98
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lengths));
    JointBench b(c.lengths);
    EXPECT_EQ(CountJointOutlineSamples(b.joint(), JointEnd::Start), c.start);
    EXPECT_EQ(CountJointOutlineSamples(b.joint(), JointEnd::End), c.end);
    b.build();
    EXPECT_EQ(b.outline().startJointCount, c.start);
    EXPECT_EQ(b.outline().endJointCount, c.end);
    EXPECT_EQ(b.mirrored().startJointCount, c.start);
    ASSERT_EQ(b.outline().startJointOutline.size(), static_cast<std::size_t>(c.start) + 1);
    EXPECT_EQ(b.outline().startJointOutline.back(), Point3D{});  // the element after the samples
    EXPECT_EQ(b.outline().endJointOutline.back(), Point3D{});
  }
}

TEST(JointOutlines, AnUnshapedJointIsMeasuredAlongItsChord) {
  for (const int active : {-1, 0}) {
    JointBench b({2.0}, active);
    JointSegment& s = b.joint().segments[1];
    s.p1 = P(11, 0.5);  // a bulge a shaped joint keeps
    CountJointOutlineSamples(b.joint(), JointEnd::Start);
    const double expected =
        active != 0 ? BezierLength(s.p0, s.p0, s.p3, s.p3, 0, 1) : BezierLength(s.p0, s.p1, s.p2, s.p3, 0, 1);
    EXPECT_EQ(s.arcLength, expected) << active;
  }
}

// A straight joint up +y across the panel: the start-joint outline (of the
// plate after the joint) bulges to +x, the end-joint outline (of the plate
// before it) to -x, each by the half gap at the middle, both closing on the
// chain at the panel's edges.
TEST(JointOutlines, TheHalfGapPushesEachOutlineIntoItsOwnPlate) {
  const struct {
    int exponent;
    double halfGap;
  } cases[] = {{5, 0.015625},   {6, 0.0078125},  {7, 0.00390625},
               {4, 0.00390625}, {8, 0.00390625}, {0, 0.00390625}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exponent);
    JointBench b({3.0});
    b.build(c.exponent);
    const PlateOutline& o = b.outline();
    // The chain's x in plate coordinates is 10 - 3 = 7.
    double most = 0, least = 0;
    for (int i = 0; i < o.startJointCount; ++i) most = std::max(most, o.startJointOutline[i].x - 7);
    for (int i = 0; i < o.endJointCount; ++i) least = std::min(least, o.endJointOutline[i].x - 7);
    EXPECT_NEAR(most, c.halfGap, 1e-9);
    EXPECT_NEAR(least, -c.halfGap, 1e-9);
    for (int i = 0; i < o.startJointCount; ++i) ASSERT_GE(o.startJointOutline[i].x - 7, -1e-15);
    // The start-joint outline begins at the chain's end on edge 2, unpushed.
    EXPECT_EQ(o.startJointOutline[0], P(7, 2));
    EXPECT_NEAR(o.startJointOutline[o.startJointCount - 1].x, 7, 1e-12);
    EXPECT_NEAR(o.endJointOutline[0].x - 7, 0, 2e-4 * c.halfGap);  // t = 1/300: the ramp's foot
    // Mirrored: y negated, the box grown with its own points.
    for (int i = 0; i < o.startJointCount; ++i) {
      ASSERT_EQ(b.mirrored().startJointOutline[i], P(o.startJointOutline[i].x, -o.startJointOutline[i].y));
    }
    EXPECT_EQ(b.mirrored().boxMax.y, -o.boxMin.y);
    EXPECT_EQ(b.outline().boxMax.y, 2.0);
    EXPECT_NEAR(b.outline().boxMin.x, 7 - c.halfGap, 1e-9);
  }
}

TEST(JointOutlines, RampsRiseOnTheFirstSegmentAndFallOnTheLast) {
  JointBench b({1.5, 1.5});  // n = 150 each: t = 0.5 is sampled
  b.build();
  const double half = 0.00390625;
  const PlateOutline& o = b.outline();
  // End-joint outline: segment 1 first, from t = 1/150; start-joint
  // outline: segment 2 first, from t = 1.
  EXPECT_NEAR(7 - o.endJointOutline[74].x, half / 2, 1e-12);    // t = 0.5 on the first: rising
  EXPECT_NEAR(o.startJointOutline[75].x - 7, half / 2, 1e-12);  // t = 0.5 on the last: falling
  double full = 0;
  for (int i = 0; i < o.endJointCount; ++i) full = std::max(full, 7 - o.endJointOutline[i].x);
  EXPECT_NEAR(full, half, 1e-3 * half);  // where the segments meet
  // The last sample made closes on edge 2.
  EXPECT_LT(b.dev.jointGapHalfWidth, 1e-3 * half);
}

TEST(JointOutlines, AJointTooLongOrNotANumberCannotBeSampled) {
  JointBench longOne({2000.0});
  EXPECT_FALSE(CountJointOutlineSamples(longOne.joint(), JointEnd::Start));
  JointBench shaped({1.0}, 0);
  shaped.joint().segments[1].p1.x = std::nan("");
  EXPECT_FALSE(CountJointOutlineSamples(shaped.joint(), JointEnd::End));
}

// The chain is pinned to the developed edge points of its joint; a joint
// never shaped becomes a straight cut between them.
TEST(JointOutlines, AnchoringPinsTheChainsEnds) {
  DevelopedPanel panel;
  panel.edge1 = {P(0), P(1, 1, 0.5), P(20, 1, 0.25)};
  panel.edge2 = {P(0), P(1, 9), P(24, 9, 0.5)};
  const Point3D e1 = P(20, 1);
  const Point3D e2 = P(24, 9);

  PuzzleJoint added;
  added.active = -1;
  added.edge1Index = 2;
  added.edge2Index = 2;
  added.segments.assign(2, JointSegment{});
  AnchorJoint(added, panel);
  const JointSegment& s = added.segments[1];
  EXPECT_EQ(s.p0, e1);
  EXPECT_EQ(s.p3, e2);
  EXPECT_EQ(s.p1, P(20 + 4 * 0.33, 1 + 8 * 0.33));
  EXPECT_EQ(s.p2, P(24 + (20 - 24) * 0.33, 9 + (1 - 9) * 0.33));

  // Three segments, shaped or not: the ends always move; only an unshaped
  // joint has its end handles laid towards its end segments' other ends.
  for (const int active : {-1, 0}) {
    SCOPED_TRACE(active);
    PuzzleJoint j;
    j.active = static_cast<std::int16_t>(active);
    j.edge1Index = 2;
    j.edge2Index = 2;
    j.segments = {JointSegment{}, straightSegment(P(19, 0, 3), P(21, 3)), straightSegment(P(21, 3), P(22, 6)),
                  straightSegment(P(22, 6), P(23, 10, 2))};
    j.segments[2].p1.tag3 = -1;
    j.segments[3].arcLength = 1.25;
    const PuzzleJoint before = j;
    AnchorJoint(j, panel);
    EXPECT_EQ(j.segments[1].p0, e1);
    EXPECT_EQ(j.segments[3].p3, e2);
    if (active != 0) {
      EXPECT_EQ(j.segments[1].p1, P(20 + (21 - 20) * 0.33, 1 + (3 - 1) * 0.33));
      EXPECT_EQ(j.segments[3].p2, P(24 + (22 - 24) * 0.33, 9 + (6 - 9) * 0.33));
    } else {
      EXPECT_EQ(j.segments[1].p1, before.segments[1].p1);
      EXPECT_EQ(j.segments[3].p2, before.segments[3].p2);
    }
    EXPECT_EQ(j.segments[1].p3, before.segments[1].p3);
    EXPECT_EQ(j.segments[2], before.segments[2]);
    EXPECT_EQ(j.segments[3].p0, before.segments[3].p0);
    EXPECT_EQ(j.segments[3].arcLength, 1.25);
  }
}

}  // namespace
}  // namespace kv
