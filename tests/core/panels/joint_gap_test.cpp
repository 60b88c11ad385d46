// The cutting gap as it is drawn: two outlines half the gap either side of
// a joint segment, ramped to nothing where the joint meets a panel edge.
#include "core/panels/joint_gap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/points.h"

namespace kv {
namespace {

using test::P;

// Along +x from (2, 1) to (12, 1), handles on the chord.
JointSegment straight() { return JointSegment{P(2, 1), P(5, 1), P(9, 1), P(12, 1), 0.0}; }

struct GapCase {
  int exponent;
  int mode;
  double startGap;  // the gap between the outlines at the start, in half gaps
  double endGap;
};

TEST(JointGapOutline, OffsetsAtEveryExponentAndTaper) {
  for (const int k : {5, 6, 7}) {
    const double g = JointHalfGap(k);
    EXPECT_DOUBLE_EQ(g, 1.0 / (1 << k) / 2.0);
    for (const GapCase& c : {GapCase{k, 0, 2, 2}, GapCase{k, 1, 0, 2}, GapCase{k, 2, 2, 0},
                             GapCase{k, 3, 0, 0}, GapCase{k, 9, 2, 2}}) {
      const JointGapOutline o = JointGapOutlineOf(straight(), c.mode, k);
      ASSERT_EQ(o.count, 101);
      // Outline a to the right of the direction of travel (y down here),
      // b to the left, each point at the ramp's share of the half gap.
      for (int i = 1; i < o.count; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const double t = i / 100.0;
        EXPECT_NEAR(1.0 - o.a[n].y, g * JointTaper(c.mode, t), 1e-12) << k << " " << c.mode << " " << i;
        EXPECT_NEAR(o.b[n].y - 1.0, g * JointTaper(c.mode, t), 1e-12);
        EXPECT_DOUBLE_EQ(o.a[n].x, o.b[n].x);
      }
      EXPECT_NEAR(o.b[0].y - o.a[0].y, c.startGap * g, 1e-12) << k << " " << c.mode;
      EXPECT_NEAR(o.b[100].y - o.a[100].y, c.endGap * g, 1e-12) << k << " " << c.mode;
      EXPECT_NEAR(o.a[100].x, 12.0, 1e-12);
    }
  }
}

TEST(JointGapOutline, TheOnlySegmentIsWidestInTheMiddle) {
  const JointGapOutline o = JointGapOutlineOf(straight(), 3, 7);
  EXPECT_NEAR(o.b[50].y - o.a[50].y, 2 * JointHalfGap(7), 1e-12);
  EXPECT_NEAR(o.lastHalfGap, 0.0, 1e-15);
}

TEST(JointGapOutline, TheOffsetFollowsTheChordToEachSample) {
  // A quarter-circle-like curve: each sample is pushed along the normal of
  // the chord from the sample before it.
  const JointSegment s{P(0, 0), P(4, 0), P(8, 4), P(8, 8), 0.0};
  const JointGapOutline o = JointGapOutlineOf(s, 0, 6);
  const double g = JointHalfGap(6);
  double px = 0, py = 0;
  for (int i = 1; i < o.count; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const double cx = (o.a[n].x + o.b[n].x) / 2, cy = (o.a[n].y + o.b[n].y) / 2;
    const double ex = cx - px, ey = cy - py, len = std::hypot(ex, ey);
    EXPECT_NEAR(o.a[n].x - cx, g * ey / len, 1e-12);
    EXPECT_NEAR(o.a[n].y - cy, -g * ex / len, 1e-12);
    px = cx;
    py = cy;
  }
}

TEST(JointGapOutline, AStartHandleOnTheStartLeavesNoOffsetThere) {
  JointSegment s = straight();
  s.p1 = s.p0;
  const JointGapOutline o = JointGapOutlineOf(s, 0, 7);
  EXPECT_EQ(o.a[0].x, 2.0);
  EXPECT_EQ(o.a[0].y, 1.0);
  EXPECT_EQ(o.b[0].y, 1.0);
}

TEST(JointTaperMode, OnlyFirstLastAndBetween) {
  EXPECT_EQ(JointTaperMode(1, 1), 3);
  EXPECT_EQ(JointTaperMode(1, 2), 1);
  EXPECT_EQ(JointTaperMode(2, 2), 2);
  EXPECT_EQ(JointTaperMode(2, 3), 0);
}

}  // namespace
}  // namespace kv
