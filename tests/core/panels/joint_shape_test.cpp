// Shaping a joint with the mouse: which control point a press picks, what
// a drag moves, splitting and merging segments without changing the curve,
// and the refusals that keep every segment long enough to cut.
#include "core/panels/joint_shape.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/geometry/bezier.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

// Three segments along y = 0 from x = 0 to 30, each with its handles at a
// third of the way in, and an editor 100 inches wide: handles are picked
// within 0.625, vertices within 1.25, the curve split within 1.
struct Chain {
  PuzzleJoint joint;
  JointEditState e;
  Chain() {
    for (double x : {0.0, 10.0, 20.0})
      joint.segments.push_back(JointSegment{P(x), P(x + 3), P(x + 7), P(x + 10), 0.0});
    // The pick radii scale with viewWidth: handle width / 160, vertex width / 80 and split width /
    // 100. At width 200 they are 2.5 for a vertex and 2 for a split.
    e.viewWidth = 100;
  }
  // The index s starts at 1, as segmentCount counts. Element 0 of segments is not a segment.
  JointSegment& seg(int s) { return joint.segments[static_cast<std::size_t>(s)]; }
};

// Across these tests, target is 4 × segment + 1 for its p1, + 2 for its p2 and + 4 for the vertex
// ending it. For example, the vertex at 10 ends segment 1, giving 8. A target of 0 means nothing
// is picked.
struct PickCase {
  const char* what;
  double x, y;
  int target;
};

TEST(JointPress, PicksByRadiusHandlesFirst) {
  for (const PickCase& c : {
           // The distance is what decides each row. A vertex at 1.2 is inside 1.25 but not at 1.3,
           // and a handle at 0.5 is inside 0.625 but not at 0.7. The joint's two ends are never
           // picked.
           PickCase{"interior vertex", 10, 0, 8},
           PickCase{"vertex at the edge of its radius", 10, 1.2, 8},
           PickCase{"beyond the vertex radius", 10, 1.3, 0},
           PickCase{"handle p1 of segment 2", 13, 0.5, 9},
           PickCase{"handle p2 of segment 1", 7, 0.5, 6},
           PickCase{"handle beyond its radius", 13, 0.7, 0},
           PickCase{"the joint's first point is never picked", 0, 0, 0},
           PickCase{"nor its last", 30, 0, 0},
           PickCase{"first handle", 3, 0, 5},
           PickCase{"last handle", 27, 0, 14},
       }) {
    Chain ch;
    const JointPressResult r = PressJoint(ch.joint, ch.e, c.x, c.y);
    EXPECT_EQ(ch.e.dragTarget, c.target) << c.what;
    // Picking alone only sets dragTarget; it never reports a shape change.
    EXPECT_FALSE(r.shapeChanged) << c.what;
  }
}

TEST(JointPress, AHandleWinsOverAVertexAndTheLastHandleOverEarlierOnes) {
  Chain ch;
  // p2 of segment 1 and p1 of segment 2 both within reach of the vertex.
  ch.seg(1).p2 = P(9.7);
  ch.seg(2).p1 = P(10.3);
  PressJoint(ch.joint, ch.e, 10, 0);
  EXPECT_EQ(ch.e.dragTarget, 9);
  // The picked handle's opposite (p2 of segment 1) is 0.3 from the vertex. Its length is stored so
  // that later drags keep it.
  EXPECT_NEAR(ch.e.oppositeHandleLength, 0.3, 1e-12);
}

// While a target is held, a press neither picks again nor splits in add mode.
TEST(JointPress, APressDuringADragIsIgnored) {
  Chain ch;
  ch.e.dragTarget = 8;
  ch.e.addVertexMode = true;
  const PuzzleJoint before = ch.joint;
  PressJoint(ch.joint, ch.e, 15, 0.1);
  EXPECT_EQ(ch.joint, before);
  EXPECT_EQ(ch.e.dragTarget, 8);
}

TEST(JointDrag, AVertexCarriesItsHandles) {
  Chain ch;
  PressJoint(ch.joint, ch.e, 20, 0);
  ASSERT_EQ(ch.e.dragTarget, 12);
  // The vertex moves by (1, 0.5), and its two handles, 17 and 23, move by the same offset.
  EXPECT_TRUE(DragJoint(ch.joint, ch.e, 21, 0.5));
  EXPECT_EQ(ch.seg(2).p3, P(21, 0.5));
  EXPECT_EQ(ch.seg(3).p0, P(21, 0.5));
  EXPECT_EQ(ch.seg(2).p2, P(18, 0.5));
  EXPECT_EQ(ch.seg(3).p1, P(24, 0.5));
  // Each drag moves by the offset from the last position, here (1, 1), so the handle at 24 goes to
  // 25. The arc length is recomputed to the exact value.
  EXPECT_TRUE(DragJoint(ch.joint, ch.e, 22, 1.5));
  EXPECT_EQ(ch.seg(3).p1, P(25, 1.5));
  EXPECT_NEAR(ch.seg(3).arcLength, BezierLength(ch.seg(3).p0, ch.seg(3).p1, ch.seg(3).p2, ch.seg(3).p3, 0, 1),
              0.0);
  EXPECT_TRUE(ReleaseJoint(ch.joint, ch.e).shapeChanged);
  EXPECT_EQ(ch.e.dragTarget, 0);
}

TEST(JointDrag, AHandleKeepsItsOppositeInLineAtItsLength) {
  Chain ch;
  // Shortening this handle to 1 shows that the opposite keeps its own length rather than mirroring
  // the dragged one.
  ch.seg(2).p2 = P(19);  // one inch before the vertex at 20
  PressJoint(ch.joint, ch.e, 23, 0);
  ASSERT_EQ(ch.e.dragTarget, 13);
  DragJoint(ch.joint, ch.e, 22, 0);
  EXPECT_EQ(ch.seg(2).p2, P(19));
  // The handle now points straight up from the vertex, so the opposite points down at its stored
  // length 1, giving (20, -1).
  DragJoint(ch.joint, ch.e, 20, 2);
  EXPECT_DOUBLE_EQ(ch.seg(2).p2.x, 20);
  EXPECT_DOUBLE_EQ(ch.seg(2).p2.y, -1);
  // Dragged onto its vertex: no direction, the opposite handle stays.
  DragJoint(ch.joint, ch.e, 20, 0);
  EXPECT_DOUBLE_EQ(ch.seg(2).p2.y, -1);
}

// The first handle has no opposite, because the joint's start is not a shared vertex. Only p1
// moves.
TEST(JointDrag, EndHandlesMoveAlone) {
  Chain ch;
  const PuzzleJoint before = ch.joint;
  PressJoint(ch.joint, ch.e, 3, 0);
  DragJoint(ch.joint, ch.e, 3, 4);
  EXPECT_EQ(ch.seg(1).p1, P(3, 4));
  EXPECT_EQ(ch.seg(2), before.segments[2]);
  EXPECT_EQ(ch.seg(1).p0, before.segments[1].p0);
}

TEST(JointDrag, NothingPickedNothingMoves) {
  Chain ch;
  const PuzzleJoint before = ch.joint;
  PressJoint(ch.joint, ch.e, 15, 5);
  EXPECT_FALSE(DragJoint(ch.joint, ch.e, 16, 6));
  EXPECT_FALSE(ReleaseJoint(ch.joint, ch.e).shapeChanged);
  EXPECT_EQ(ch.joint, before);
}

// A width of 0.1 makes every radius tiny, so only the exact vertex is picked. Dragging it to
// 10.002 brings p2 to 10.001, which leaves segment 2 about 0.002 long.
TEST(JointDrag, ADragThatLeavesASegmentTooShortToCutIsTakenBack) {
  Chain ch;
  ch.e.viewWidth = 0.1;  // picks within a thousandth of an inch or so
  ch.seg(2).p1 = P(10);
  ch.seg(2).p2 = P(19.999);
  const PuzzleJoint before = ch.joint;
  PressJoint(ch.joint, ch.e, 20, 0);
  ASSERT_EQ(ch.e.dragTarget, 12);
  DragJoint(ch.joint, ch.e, 10.002, 0);
  EXPECT_FALSE(JointSegmentCuttable(ch.seg(2)));
  // On refusal the release restores the joint as it was before the press, so the drag's changes
  // during the gesture are undone.
  const JointReleaseResult r = ReleaseJoint(ch.joint, ch.e);
  EXPECT_TRUE(r.refusal.has_value());
  EXPECT_FALSE(r.shapeChanged);
  EXPECT_EQ(ch.joint, before);
}

// Samples of the whole chain at a few parameters of each segment.
std::vector<Point3D> curveSamples(const PuzzleJoint& j) {
  std::vector<Point3D> out;
  for (int s = 1; s <= j.segmentCount(); ++s) {
    const JointSegment& g = j.segments[static_cast<std::size_t>(s)];
    // A step of 0.125 is exact in binary, so each segment gives nine samples, both ends included.
    for (double t = 0; t <= 1.0; t += 0.125) out.push_back(BezierPoint(g.p0, g.p1, g.p2, g.p3, t));
  }
  return out;
}

TEST(JointSplit, BothPiecesTraceTheCurveTheyReplace) {
  for (const double t : {0.01, 0.3, 0.5, 0.99}) {
    Chain ch;
    // The z of 1 makes the curve non-planar, so the check covers all three coordinates.
    ch.seg(2).p1 = P(13, 6, 1);
    ch.seg(2).p2 = P(17, -6);
    const JointSegment old = ch.seg(2);
    SplitJointSegment(ch.joint, 2, t);
    ASSERT_EQ(ch.joint.segmentCount(), 4);
    // The first piece at u must match the old curve at t·u, and the second piece at t + (1 − t)·u.
    // For example, t = 0.3 and u = 0.5 map to 0.15 and 0.65.
    for (double u = 0; u <= 1.0; u += 0.0625) {
      const JointSegment& a = ch.seg(2);
      const JointSegment& b = ch.seg(3);
      const Point3D pa = BezierPoint(a.p0, a.p1, a.p2, a.p3, u);
      const Point3D pb = BezierPoint(b.p0, b.p1, b.p2, b.p3, u);
      const Point3D qa = BezierPoint(old.p0, old.p1, old.p2, old.p3, t * u);
      const Point3D qb = BezierPoint(old.p0, old.p1, old.p2, old.p3, t + (1 - t) * u);
      for (auto [got, want] : {std::pair{pa, qa}, std::pair{pb, qb}}) {
        EXPECT_NEAR(got.x, want.x, 1e-12) << t << " " << u;
        EXPECT_NEAR(got.y, want.y, 1e-12) << t << " " << u;
        EXPECT_NEAR(got.z, want.z, 1e-12) << t << " " << u;
      }
    }
  }
}

TEST(JointSplit, AddVertexSplitsTheNearestSegmentAtTheNearestSample) {
  Chain ch;
  ch.seg(2).p1 = P(13, 6);
  ch.seg(2).p2 = P(17, -6);
  const PuzzleJoint before = ch.joint;
  const JointSegment& old = before.segments[2];
  ch.e.addVertexMode = true;
  const Point3D on = BezierPoint(old.p0, old.p1, old.p2, old.p3, 0.3);
  // The mouse is 0.05 off the curve, inside the split reach of 1. Neither it nor any control point
  // lies near enough to be picked.
  const Point3D mouse = P(on.x + 0.05, on.y);
  const JointPressResult r = PressJoint(ch.joint, ch.e, mouse.x, mouse.y);
  EXPECT_TRUE(r.shapeChanged);
  ASSERT_EQ(ch.joint.segmentCount(), 4);
  EXPECT_EQ(ch.seg(1), before.segments[1]);
  EXPECT_EQ(ch.seg(4).p0, before.segments[3].p0);
  EXPECT_EQ(ch.seg(4).p3, before.segments[3].p3);
  EXPECT_EQ(ch.seg(2).p3, ch.seg(3).p0);
  // The split point is the old curve evaluated at NearestPointOnBezier's parameter for the mouse.
  const Point3D want = BezierPoint(old.p0, old.p1, old.p2, old.p3,
                                   NearestPointOnBezier(old.p0, old.p1, old.p2, old.p3, mouse));
  EXPECT_NEAR(ch.seg(3).p0.x, want.x, 1e-12);
  EXPECT_NEAR(ch.seg(3).p0.y, want.y, 1e-12);
  // Splitting picks nothing, so a drag after this press moves nothing.
  EXPECT_EQ(ch.e.dragTarget, 0);
}

TEST(JointSplit, FarFromTheCurveNothingIsAdded) {
  Chain ch;
  ch.e.addVertexMode = true;
  const PuzzleJoint before = ch.joint;
  // The mouse is 1.1 off the line, beyond the split reach of 1, and it is far from every vertex
  // and handle.
  EXPECT_FALSE(PressJoint(ch.joint, ch.e, 15, 1.1).shapeChanged);
  EXPECT_EQ(ch.joint, before);
}

TEST(JointSplit, APieceTooShortToCutIsRefused) {
  Chain ch;
  ch.e.addVertexMode = true;
  ch.e.viewWidth = 10;  // the first point is nearest, at t = 0
  const PuzzleJoint before = ch.joint;
  // The reach at width 10 is 0.1. The nearest point of the curve is its start, and a split there
  // would leave a first piece of zero length.
  const JointPressResult r = PressJoint(ch.joint, ch.e, -0.05, 0);
  EXPECT_TRUE(r.refusal.has_value());
  EXPECT_FALSE(r.shapeChanged);
  EXPECT_EQ(ch.joint, before);
}

TEST(JointSplit, APickBeyondTheSplitKeepsNamingItsPoint) {
  Chain ch;
  ch.e.addVertexMode = true;
  ch.e.viewWidth = 200;  // vertex radius 2.5, split reach 2
  // Near the vertex at 20 (picked) and the curve of segment 2 (split).
  PressJoint(ch.joint, ch.e, 18.5, 0);
  ASSERT_EQ(ch.joint.segmentCount(), 4);
  // The split shifts the vertex at 20 to the end of segment 3, so the pick names it by its new
  // number: 4 × 3 + 4 = 16.
  EXPECT_EQ(ch.e.dragTarget, 16);
  EXPECT_EQ(ch.seg(4).p0, P(20));
}

TEST(JointMerge, TheMergedSegmentKeepsTheOuterHandlesAsTheyAre) {
  for (const double t : {0.25, 0.5, 0.71}) {
    Chain ch;
    ch.seg(2).p1 = P(12, 5);
    ch.seg(2).p2 = P(19, -3);
    SplitJointSegment(ch.joint, 2, t);
    ASSERT_EQ(ch.joint.segmentCount(), 4);
    const PuzzleJoint split = ch.joint;
    // Merging at 3 joins segment 3 with the one before it. The outer handles p1 and p2 are copied
    // unchanged, not rescaled.
    MergeJointSegments(ch.joint, 3);
    ASSERT_EQ(ch.joint.segmentCount(), 3);
    const JointSegment& merged = ch.seg(2);
    EXPECT_EQ(merged.p0, split.segments[2].p0) << t;
    EXPECT_EQ(merged.p1, split.segments[2].p1) << t;
    EXPECT_EQ(merged.p2, split.segments[3].p2) << t;
    EXPECT_EQ(merged.p3, split.segments[3].p3) << t;
    EXPECT_EQ(merged.arcLength, split.segments[2].arcLength) << t;
    EXPECT_EQ(ch.seg(3), split.segments[4]) << t;
  }
}

TEST(JointMerge, RemoveVertexMergesTheSegmentsAtTheVertex) {
  Chain ch;
  ch.e.removeVertexMode = true;
  const PuzzleJoint before = ch.joint;
  // At 0.9 the press is inside the vertex radius of 1.25, so the vertex at 10 is removed and
  // segments 1 and 2 become one.
  const JointPressResult r = PressJoint(ch.joint, ch.e, 10, 0.9);
  EXPECT_TRUE(r.shapeChanged);
  ASSERT_EQ(ch.joint.segmentCount(), 2);
  EXPECT_EQ(ch.seg(1).p0, before.segments[1].p0);
  EXPECT_EQ(ch.seg(1).p3, before.segments[2].p3);
  EXPECT_EQ(ch.seg(2), before.segments[3]);
  EXPECT_EQ(ch.e.dragTarget, 0);
  // The curve stays on the line it was.
  for (const Point3D& p : curveSamples(ch.joint)) EXPECT_NEAR(p.y, 0.0, 1e-12);
}

TEST(JointMerge, AOneSegmentJointHasNoVertexToRemove) {
  PuzzleJoint j;
  j.segments.push_back(JointSegment{P(0), P(3), P(7), P(10), 0.0});
  JointEditState e;
  e.viewWidth = 100;
  e.removeVertexMode = true;
  // A single segment's ends are the joint's ends, not interior vertices, so remove mode finds
  // nothing to merge.
  EXPECT_FALSE(PressJoint(j, e, 0, 0).shapeChanged);
  EXPECT_FALSE(PressJoint(j, e, 10, 0).shapeChanged);
  EXPECT_EQ(j.segmentCount(), 1);
  PressJoint(j, e, 3, 0);
  EXPECT_EQ(e.dragTarget, 5);  // handles still drag
}

// Turning one mode on turns the other off, and toggling a mode that is on turns it off, leaving
// both off.
TEST(JointModes, TheTwoModesAreNeverOnTogether) {
  JointEditState e;
  ToggleAddVertexMode(e);
  EXPECT_TRUE(e.addVertexMode);
  ToggleRemoveVertexMode(e);
  EXPECT_TRUE(e.removeVertexMode);
  EXPECT_FALSE(e.addVertexMode);
  ToggleRemoveVertexMode(e);
  EXPECT_FALSE(e.removeVertexMode);
  EXPECT_FALSE(e.addVertexMode);
}

}  // namespace
}  // namespace kv
