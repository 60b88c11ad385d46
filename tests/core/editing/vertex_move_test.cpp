// The vertex move rules: a curve point carries its handles, locks hold their
// axes (or not, for a typed coordinate), a smooth handle keeps its opposite
// handle in line through the parent, a floater stays on its chine; and the
// helpers beside them: the snapshot, the realignment of an opposite handle
// and the joints put back on their chines.
#include "core/editing/vertex_move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/vectors.h"
#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/test_hulls.h"
#include "core/model/chine_queries.h"

namespace kv {
namespace {

using testhulls::HullBuilder;

// A straight chine at height 0.2 and half-breadth 0.1 (vertices 1..4), a
// free curve point P with two smooth handles, and a floater F on the chine
// with one handle.
struct Fixture {
  Design d;
  int p = 0, h1 = 0, h2 = 0, f = 0, fh = 0;

  Fixture() {
    HullBuilder b(100);
    b.polyChine({{0, 0.2, 0.1}, {1, 0.2, 0.1}});
    p = b.vertex({0.5, 0.1, 0.05});
    h1 = b.vertex({0.4, 0.1, 0.05}, 1, p);
    h2 = b.vertex({0.6, 0.1, 0.05}, 1, p);
    f = b.vertex({0.5, 0.2, 0.1});
    fh = b.vertex({0.55, 0.25, 0.1}, 1, f);
    d = b.d;
    for (auto [a, o] : {std::pair{h1, h2}, std::pair{h2, h1}}) {
      d.vertices[a].oppositeHandle = static_cast<std::int16_t>(o);
      d.vertices[a].smoothHandle = 1;
    }
    Floater fl;
    fl.vertex = static_cast<std::int16_t>(f);
    fl.chine = 1;
    d.floaters.push_back(fl);
    FloaterSegmentIDs(d);
  }
  Point3D& pos(int v) { return d.vertices[v].pos; }

  // Moves v by the rules with a snapshot taken just before.
  void move(int v, VertexMoveRules rules, bool pick = false) {
    MoveSnapshot snap;
    SnapshotVertex(d, v, snap, pick);
    if (pick && !rules.oppositeHandleDistance && d.vertices[v].kind != 0)
      rules.oppositeHandleDistance = snap.childParentDistance;
    MoveVertex(d, v, rules, snap);
  }
};

VertexMoveRules typed(int axis, double value) {
  VertexMoveRules r;
  r.axes[axis] = true;
  (axis == 0 ? r.target.x : axis == 1 ? r.target.y : r.target.z) = value;
  r.locksHold = false;
  return r;
}

VertexMoveRules dragged(double x, double yOrZ, bool plan) {
  VertexMoveRules r;
  r.axes = {true, !plan, plan};
  r.target.x = x;
  (plan ? r.target.z : r.target.y) = yOrZ;
  r.keepPointOffCentreLine = plan;
  r.floaterRule = plan ? FloaterRule::AtStation : FloaterRule::NearestToTarget;
  return r;
}

TEST(VertexMove, PointCarriesItsHandlesOnTheMovedAxis) {
  Fixture t;
  t.pos(t.p).tag1 = -1;
  t.move(t.p, typed(0, 0.55));
  EXPECT_DOUBLE_EQ(t.pos(t.p).x, 0.55);
  EXPECT_DOUBLE_EQ(t.pos(t.h1).x, 0.45);
  EXPECT_DOUBLE_EQ(t.pos(t.h2).x, 0.65);
  for (int v : {t.p, t.h1, t.h2}) {
    EXPECT_EQ(t.pos(v).y, 0.1);
    EXPECT_EQ(t.pos(v).z, 0.05);
  }
  EXPECT_EQ(t.pos(t.p).tag1, -1);  // the selection mark rides along
}

TEST(VertexMove, LocksHoldADragButNotATypedCoordinate) {
  Fixture t;
  t.d.vertices[t.p].lockX = 1;
  t.move(t.p, dragged(0.7, 0.3, false));
  EXPECT_EQ(t.pos(t.p).x, 0.5);
  EXPECT_DOUBLE_EQ(t.pos(t.p).y, 0.3);
  EXPECT_EQ(t.pos(t.h1).x, 0.4);  // the parent's lock holds its children too
  EXPECT_DOUBLE_EQ(t.pos(t.h1).y, 0.3);

  // Typed: the axis moves; the children follow only where the parent's lock
  // lets them.
  t.move(t.p, typed(0, 0.6));
  EXPECT_EQ(t.pos(t.p).x, 0.6);
  EXPECT_EQ(t.pos(t.h1).x, 0.4);
}

TEST(VertexMove, PlanViewPointStopsAtTheCentreLine) {
  Fixture t;
  t.move(t.p, dragged(0.5, -0.2, true));
  EXPECT_EQ(t.pos(t.p).z, 0.0);
  EXPECT_DOUBLE_EQ(t.pos(t.h1).z, 0.0);  // offsets kept: here 0
  EXPECT_EQ(t.pos(t.p).y, 0.1);
  // A typed z crosses it.
  t.move(t.p, typed(2, -0.02));
  EXPECT_EQ(t.pos(t.p).z, -0.02);
  EXPECT_DOUBLE_EQ(t.pos(t.h2).z, -0.02);
}

TEST(VertexMove, SmoothHandleKeepsItsOppositeInLine) {
  Fixture t;
  const double before = Distance3D(t.pos(t.p), t.pos(t.h2));
  t.move(t.h1, typed(1, 0.2));  // h1 up: h2 goes down through P
  const Point3D P = t.pos(t.p), H = t.pos(t.h1), O = t.pos(t.h2);
  EXPECT_NEAR(Distance3D(P, O), before, 1e-15);
  // P lies between H and O on one line.
  EXPECT_NEAR(Distance3D(H, P) + Distance3D(P, O), Distance3D(H, O), 1e-15);
  EXPECT_LT(O.y, P.y);

  // Not smooth: the opposite handle stays.
  Fixture u;
  u.d.vertices[u.h1].smoothHandle = 0;
  const Point3D o = u.pos(u.h2);
  u.move(u.h1, typed(1, 0.2));
  EXPECT_EQ(u.pos(u.h2), o);
}

TEST(VertexMove, DraggedHandleKeepsThePressDistanceEvenWhenTheOppositeIsLocked) {
  Fixture t;
  t.d.vertices[t.h2].lockX = t.d.vertices[t.h2].lockY = t.d.vertices[t.h2].lockZ = 1;
  t.move(t.h1, dragged(0.4, 0.2, false), true);
  const Point3D P = t.pos(t.p), O = t.pos(t.h2);
  EXPECT_NEAR(Distance3D(P, O), 0.1, 1e-15);  // 0.1 from P at the press, still 0.1
  EXPECT_LT(O.y, P.y);
  EXPECT_GT(O.x, P.x);
  t.d.vertices[t.h1].lockY = 1;  // a lock on the handle holds its own axis
  t.move(t.h1, dragged(0.3, 0.4, false), true);
  EXPECT_EQ(t.pos(t.h1).x, 0.3);
  EXPECT_EQ(t.pos(t.h1).y, 0.2);
}

TEST(VertexMove, HandleOntoItsParentLeavesTheOppositeAlone) {
  Fixture t;
  const Point3D o = t.pos(t.h2);
  t.move(t.h1, typed(0, 0.5));  // now exactly on P
  EXPECT_EQ(t.pos(t.h2), o);
  EXPECT_TRUE(std::isfinite(t.pos(t.h2).x));
  RealignOppositeHandle(t.d, t.h1);
  EXPECT_EQ(t.pos(t.h2), o);
}

TEST(VertexMove, FloaterStaysOnItsChineAndCarriesItsHandle) {
  Fixture t;
  t.move(t.f, typed(0, 0.3));
  EXPECT_DOUBLE_EQ(t.pos(t.f).x, 0.3);
  EXPECT_DOUBLE_EQ(t.pos(t.f).y, 0.2);
  EXPECT_DOUBLE_EQ(t.pos(t.f).z, 0.1);
  EXPECT_DOUBLE_EQ(t.pos(t.fh).x, 0.35);  // its offset on all three axes
  EXPECT_DOUBLE_EQ(t.pos(t.fh).y, 0.25);
  // Its place on the chine follows: putting the floaters back keeps it.
  PositionFloaters(t.d);
  EXPECT_NEAR(t.pos(t.f).x, 0.3, 1e-12);

  // Side view: the nearest chine point at the mouse's x, whatever the locks.
  t.d.vertices[t.f].lockX = 1;
  t.move(t.f, dragged(0.4, 0.9, false));
  EXPECT_DOUBLE_EQ(t.pos(t.f).x, 0.4);
  EXPECT_DOUBLE_EQ(t.pos(t.f).y, 0.2);

  // Plan views: the chine's point at x; the handle keeps its height and
  // follows on x only where the floater's lock lets it.
  t.d.vertices[t.f].lockX = 0;
  t.pos(t.fh).y = 0.3;
  t.move(t.f, dragged(0.6, 0.0, true));
  EXPECT_DOUBLE_EQ(t.pos(t.f).x, 0.6);
  EXPECT_DOUBLE_EQ(t.pos(t.f).z, 0.1);
  EXPECT_DOUBLE_EQ(t.pos(t.fh).x, 0.65);
  EXPECT_EQ(t.pos(t.fh).y, 0.3);
}

TEST(VertexMove, SnapshotsHoldWhatTheMoveAndItsUndoNeed) {
  Fixture t;
  MoveSnapshot snap;
  SnapshotVertex(t.d, t.p, snap, false);
  ASSERT_EQ(snap.dragStartVertices.size(), 4u);
  EXPECT_EQ(snap.dragStartVertices[1], t.d.vertices[t.p]);
  EXPECT_EQ(snap.dragStartVertices[3], t.d.vertices[t.h2]);
  EXPECT_DOUBLE_EQ(snap.dragChildOffsets[1].x, 0.1);
  EXPECT_DOUBLE_EQ(snap.dragChildOffsets[2].x, -0.1);

  // A handle: itself; the press also measures the opposite's distance, a
  // typed coordinate leaves it and the offsets.
  SnapshotVertex(t.d, t.h1, snap, false);
  EXPECT_EQ(snap.dragStartVertices.size(), 2u);
  EXPECT_EQ(snap.dragChildOffsets.size(), 3u);
  EXPECT_EQ(snap.childParentDistance, 0.0);
  SnapshotVertex(t.d, t.h1, snap, true);
  EXPECT_NEAR(snap.childParentDistance, 0.1, 1e-15);

  t.d.bulkheadHandles.push_back(Point2D{40, 9, 0});
  SnapshotBulkhead(t.d, 1, snap);
  EXPECT_EQ(snap.dragStartVertices[1].pos.x, 40);
  EXPECT_EQ(snap.dragStartVertices[1].pos.y, 9);
  // Ids that name nothing change nothing.
  SnapshotVertex(t.d, 99, snap, true);
  SnapshotBulkhead(t.d, 7, snap);
  MoveVertex(t.d, 0, typed(0, 1), snap);
  EXPECT_EQ(snap.dragStartVertices[1].pos.x, 40);
}

TEST(VertexMove, JointsGoBackOnTheirChines) {
  testhulls::HullBuilder b(100);
  b.polyChine({{0, 0.2, 0.1}, {1, 0.2, 0.1}});
  b.polyChine({{0, 0.0, 0.05}, {1, 0.0, 0.05}});
  b.panel(1, 2, 1);
  Design d = b.d;
  PuzzleJoint j;
  j.panel = 1;
  j.topPosition = 30;
  j.bottomPosition = 40;
  d.puzzleJoints.push_back(j);
  PuzzleJoint orphan;
  orphan.panel = 5;
  orphan.topPoint.x = 7;
  d.puzzleJoints.push_back(orphan);
  RepositionJointPoints(d);
  EXPECT_DOUBLE_EQ(d.puzzleJoints[1].topPoint.x, 30);
  EXPECT_DOUBLE_EQ(d.puzzleJoints[1].topPoint.y, 20);
  EXPECT_DOUBLE_EQ(d.puzzleJoints[1].bottomPoint.z, 5);
  EXPECT_EQ(d.puzzleJoints[1].pointsRecomputed, -1);
  EXPECT_EQ(d.puzzleJoints[2].topPoint.x, 7);
  EXPECT_EQ(d.puzzleJoints[2].pointsRecomputed, 0);
}

}  // namespace
}  // namespace kv
