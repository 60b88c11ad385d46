/*
 * Moves a dragged vertex to a target position under per-axis rules and keeps what hangs on it in
 * step. SnapshotVertex or SnapshotBulkhead runs when a drag starts, and MoveVertex then reads the
 * offsets it recorded, so each child of a curve point keeps its starting offset from that point.
 * MoveVertex sends a handle (kind not 0) down the handle path, a floater with a valid chine down
 * the chine path, and any other vertex down the plain point path. A smooth handle's opposite
 * handle is then realigned through the parent, in 3D or in a plane. RepositionJointPoints
 * recomputes every puzzle joint's points.
 */
#include "core/editing/vertex_move.h"

#include <string_view>

#include "core/geometry/vectors.h"
#include "core/hydrostatics/placement.h"
#include "core/model/chine_queries.h"
#include "core/model/joint_points.h"

namespace kv {

namespace {

// Axis 0 is x, 1 is y and any other value z; the reference form lets callers write through the
// chosen coordinate.
double& coordinate(Point3D& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
double coordinate(const Point3D& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

std::uint8_t lockOf(const Vertex& v, int axis) { return axis == 0 ? v.lockX : axis == 1 ? v.lockY : v.lockZ; }

// Only the coordinates: the selection mark and the other tags stay.
void placeAt(Point3D& p, const Point3D& at) {
  p.x = at.x;
  p.y = at.y;
  p.z = at.z;
}

// Each child k of the curve point on the chosen axes: the point's position
// minus the child's offset taken before the move.
void carryChildren(Design& d, int pointId, const MoveSnapshot& snap, const std::array<bool, 3>& axes) {
  const Vertex& point = d.vertices[static_cast<std::size_t>(pointId)];
  const int n = point.childCount();
  for (int k = 1; k <= n; ++k) {
    const int c = point.children[static_cast<std::size_t>(k)];
    // Skips invalid ids, a child that is the point itself, and any slot the snapshot has no offset
    // for, so a snapshot taken with fewer children carries only the first ones.
    if (!d.validVertex(c) || c == pointId || static_cast<std::size_t>(k) >= snap.dragChildOffsets.size())
      continue;
    Point3D& cp = d.vertices[static_cast<std::size_t>(c)].pos;
    const Point3D& offset = snap.dragChildOffsets[static_cast<std::size_t>(k)];
    const Point3D& pp = d.vertices[static_cast<std::size_t>(pointId)].pos;
    for (int a = 0; a < 3; ++a) {
      // Keeps the starting offset: a point at x 10 with a child at 12 stored offset -2, so moving
      // the point to 15 puts the child at 17.
      if (axes[static_cast<std::size_t>(a)]) coordinate(cp, a) = coordinate(pp, a) - coordinate(offset, a);
    }
  }
}

void moveHandle(Design& d, int id, const VertexMoveRules& rules) {
  Vertex& v = d.vertices[static_cast<std::size_t>(id)];
  // The distance to keep is taken before the handle moves.
  std::optional<double> distance = rules.oppositeHandleDistance;
  // With no distance given, the current parent-to-opposite distance is kept, measured here before
  // the handle moves.
  if (!distance && d.validVertex(v.parent) && d.validVertex(v.oppositeHandle)) {
    distance = Distance3D(d.vertices[static_cast<std::size_t>(v.parent)].pos,
                          d.vertices[static_cast<std::size_t>(v.oppositeHandle)].pos);
  }
  for (int a = 0; a < 3; ++a) {
    if (rules.axes[static_cast<std::size_t>(a)] && (!rules.locksHold || lockOf(v, a) == 0))
      coordinate(v.pos, a) = coordinate(rules.target, a);
  }
  // Only a handle whose smoothHandle is 1 drags its opposite handle along; any other value leaves
  // that handle where it is.
  if (v.smoothHandle != 1) return;
  if (rules.oppositeHandlePlane) {
    // The in-plane realignment needs a number, so a missing distance becomes 0 there.
    RealignOppositeHandleInPlane(d, id, distance.value_or(0.0), rules.oppositeHandlePlane);
  } else {
    RealignOppositeHandle(d, id, distance);
  }
}

void movePoint(Design& d, int id, const VertexMoveRules& rules, const MoveSnapshot& snap) {
  Vertex& v = d.vertices[static_cast<std::size_t>(id)];
  std::array<bool, 3> follow{};
  for (int a = 0; a < 3; ++a) {
    const auto i = static_cast<std::size_t>(a);
    if (!rules.axes[i] || (rules.locksHold && lockOf(v, a) != 0)) continue;
    double value = coordinate(rules.target, a);
    // Only z is clamped: with keepPointOffCentreLine, a target below 0 puts the point on the
    // centre line.
    if (a == 2 && rules.keepPointOffCentreLine && value < 0) value = 0.0;
    coordinate(v.pos, a) = value;
    // The parent's locks decide for its children, never their own.
    follow[i] = lockOf(v, a) == 0;
  }
  // An axis that moved only because locksHold was off leaves the children behind on that axis.
  carryChildren(d, id, snap, follow);
}

void moveFloater(Design& d, int id, int chine, const VertexMoveRules& rules, const MoveSnapshot& snap) {
  Vertex& v = d.vertices[static_cast<std::size_t>(id)];
  // A floater keeps to its chine whatever its lock bytes say.
  if (rules.floaterRule == FloaterRule::NearestToTarget) {
    // Only the chosen axes take the target; the rest keep the floater's current position before
    // the nearest chine point is sought.
    Point3D target = v.pos;
    for (int a = 0; a < 3; ++a) {
      if (rules.axes[static_cast<std::size_t>(a)]) coordinate(target, a) = coordinate(rules.target, a);
    }
    placeAt(v.pos, NearestChinePointAtStation(d, chine, target));
    FloaterSegmentID(d, id);
    carryChildren(d, id, snap, {true, true, true});
    return;
  }
  // Otherwise only x is free. Without axis 0 chosen, the floater stays at its x, and y and z are
  // taken from the chine there.
  const double x = rules.axes[0] ? rules.target.x : v.pos.x;
  const Point3D on = ChinePointAtStation(d, chine, x);
  v.pos.x = x;
  v.pos.y = on.y;
  v.pos.z = on.z;
  FloaterSegmentID(d, id);
  // Children follow the floater's x and z only where its own lock is 0, and never follow its y.
  carryChildren(d, id, snap, {v.lockX == 0, false, v.lockZ == 0});
}

}  // namespace

void SnapshotVertex(const Design& d, int vertexId, MoveSnapshot& snap, bool withOppositeDistance) {
  if (!d.validVertex(vertexId)) return;
  const Vertex& v = d.vertices[static_cast<std::size_t>(vertexId)];
  // A handle snapshot holds just the handle at slot 1; its child offsets are left as they were.
  if (v.kind != 0) {
    snap.dragStartVertices.assign(2, Vertex{});
    snap.dragStartVertices[1] = v;
    if (withOppositeDistance) {
      snap.childParentDistance = d.validVertex(v.parent) && d.validVertex(v.oppositeHandle)
                                     ? Distance3D(d.vertices[static_cast<std::size_t>(v.parent)].pos,
                                                  d.vertices[static_cast<std::size_t>(v.oppositeHandle)].pos)
                                     : 0.0;
    }
    return;
  }
  const int n = v.childCount();
  // Slot 0 of both arrays is unused. Slot 1 holds the point, slot k+1 holds its child k, and
  // offset k belongs to child k. An invalid child keeps a default vertex and a zero offset.
  snap.dragStartVertices.assign(static_cast<std::size_t>(n) + 2, Vertex{});
  snap.dragChildOffsets.assign(static_cast<std::size_t>(n) + 1, Point3D{});
  snap.dragStartVertices[1] = v;
  for (int k = 1; k <= n; ++k) {
    const int c = v.children[static_cast<std::size_t>(k)];
    if (!d.validVertex(c)) continue;
    const Vertex& child = d.vertices[static_cast<std::size_t>(c)];
    snap.dragStartVertices[static_cast<std::size_t>(k) + 1] = child;
    Point3D& o = snap.dragChildOffsets[static_cast<std::size_t>(k)];
    // The offset is point minus child, and carryChildren subtracts it from the point's new
    // position.
    o.x = v.pos.x - child.pos.x;
    o.y = v.pos.y - child.pos.y;
    o.z = v.pos.z - child.pos.z;
  }
}

void SnapshotBulkhead(const Design& d, int bulkhead, MoveSnapshot& snap) {
  // Only bulkheads 1 up to the last handle index are taken; any other leaves the snapshot
  // untouched.
  if (bulkhead < 1 || bulkhead >= static_cast<int>(d.bulkheadHandles.size())) return;
  const Point2D& h = d.bulkheadHandles[static_cast<std::size_t>(bulkhead)];
  snap.dragStartVertices.assign(2, Vertex{});
  snap.dragStartVertices[1].pos.x = h.x;
  snap.dragStartVertices[1].pos.y = h.y;
  // The handle's picked flag is kept in tag1 of the stored position.
  snap.dragStartVertices[1].pos.tag1 = h.picked;
}

void MoveVertex(Design& d, int vertexId, const VertexMoveRules& rules, const MoveSnapshot& snap) {
  if (!d.validVertex(vertexId)) return;
  if (d.vertices[static_cast<std::size_t>(vertexId)].kind != 0) {
    moveHandle(d, vertexId, rules);
    return;
  }
  // IsFloater gives the floater's index, or -1 for a vertex that is not a floater.
  const int f = IsFloater(d, vertexId);
  const int chine = f == -1 ? 0 : d.floaters[static_cast<std::size_t>(f)].chine;
  // A floater whose host chine names nothing moves like any curve point.
  if (f != -1 && d.validChine(chine)) {
    moveFloater(d, vertexId, chine, rules, snap);
  } else {
    movePoint(d, vertexId, rules, snap);
  }
}

void RealignOppositeHandle(Design& d, int handleId, std::optional<double> distance) {
  if (!d.validVertex(handleId)) return;
  const Vertex& h = d.vertices[static_cast<std::size_t>(handleId)];
  if (h.kind == 0 || !d.validVertex(h.parent) || !d.validVertex(h.oppositeHandle)) return;
  const Point3D p = d.vertices[static_cast<std::size_t>(h.parent)].pos;
  const Point3D hp = h.pos;
  Point3D& o = d.vertices[static_cast<std::size_t>(h.oppositeHandle)].pos;
  const double d1 = Distance3D(p, hp);
  // A handle sitting on its parent, or a NaN distance, gives no direction, so the opposite handle
  // stays.
  if (!(d1 > 0.0)) return;
  // With no distance given, the opposite handle keeps its current distance from the parent.
  const double d2 = distance ? *distance : Distance3D(p, o);
  // Places the opposite handle through the parent, away from the handle, at distance d2: with the
  // parent at 0, the handle at x 2 and d2 = 3, it goes to x -3.
  o.x = p.x + (p.x - hp.x) * d2 / d1;
  o.y = p.y + (p.y - hp.y) * d2 / d1;
  o.z = p.z + (p.z - hp.z) * d2 / d1;
}

void RealignOppositeHandleInPlane(Design& d, int handleId, double distance, const char* plane) {
  if (!d.validVertex(handleId) || !plane) return;
  const Vertex& h = d.vertices[static_cast<std::size_t>(handleId)];
  if (h.kind == 0 || !d.validVertex(h.parent) || !d.validVertex(h.oppositeHandle)) return;
  const Point3D p = d.vertices[static_cast<std::size_t>(h.parent)].pos;
  const Point3D hp = h.pos;
  Point3D& o = d.vertices[static_cast<std::size_t>(h.oppositeHandle)].pos;
  const double d1 = DistanceInPlane(p, hp, plane);
  if (!(d1 > 0.0)) return;
  // The plane "XY" moves x and y; any other name moves x and z, and the third coordinate keeps its
  // value.
  const int second = std::string_view(plane) == "XY" ? 1 : 2;
  for (const int a : {0, second})
    coordinate(o, a) = coordinate(p, a) + distance * (coordinate(p, a) - coordinate(hp, a)) / d1;
}

void RepositionJointPoints(Design& d) {
  // Joint slot 0 is skipped, and joints whose panel is not valid keep their points.
  for (std::size_t j = 1; j < d.puzzleJoints.size(); ++j) {
    PuzzleJoint& joint = d.puzzleJoints[j];
    if (!d.validPanel(joint.panel)) continue;
    RecomputeJointPoints(d, joint);
    joint.pointsRecomputed = -1;
  }
}

}  // namespace kv
