/*
 * Edits the shape of a puzzle joint's Bezier chain with the mouse. PressJoint picks a handle or an
 * inner vertex, and may merge two segments or split one; it encodes the pick in e.dragTarget as
 * 4·segment plus 0 for the vertex, 1 for p1 or 2 for p2. DragJoint then moves the picked point and
 * keeps neighbouring segments joined and their handles in line. ReleaseJoint rejects the whole
 * drag when any segment has become too short to cut. The snapshot e.atPress, taken at the end of
 * each press, is what a refused release restores.
 */
#include "core/panels/joint_shape.h"

#include <vector>

#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

constexpr double kCutStep = 0.01;  // inches of segment per plate sample

JointSegment& seg(PuzzleJoint& j, int s) { return j.segments[static_cast<std::size_t>(s)]; }

double planeDistance(double x, double y, const Point3D& p) { return Distance2D(x, y, p.x, p.y); }

// a + t (b - a) in x, y and z, tags 0.
Point3D lerp(const Point3D& a, const Point3D& b, double t) {
  return Point3D{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

void measure(JointSegment& s) { s.arcLength = BezierLength(s.p0, s.p1, s.p2, s.p3, 0.0, 1.0); }

void moveTo(Point3D& p, double x, double y) {
  p.x = x;
  p.y = y;
}

// The handle opposite a dragged one: on the line from the dragged handle
// through the vertex, beyond the vertex, at the length it had at the press.
// A handle lying on its vertex has no direction to give; the opposite one
// stays where it is.
void alignOpposite(Point3D& opposite, const Point3D& vertex, const Point3D& dragged, double length) {
  const double handleLength = Distance3D(vertex, dragged);
  if (handleLength == 0.0) return;
  opposite.x = vertex.x + (vertex.x - dragged.x) / handleLength * length;
  opposite.y = vertex.y + (vertex.y - dragged.y) / handleLength * length;
}

}  // namespace

// Rounded to the nearest step count, the length must give at least one step: 0.006 inch gives 0.6,
// which rounds to 1 (cuttable), while 0.004 inch gives 0.4, which rounds to 0.
bool JointSegmentCuttable(const JointSegment& s) {
  return toInt(BezierLength(s.p0, s.p1, s.p2, s.p3, 0.0, 1.0) / kCutStep) >= 1;
}

// Pick distances scale with the view: a width of 160 gives a handle radius of 1, a vertex radius
// of 2 and a split reach of 1.6.
double JointHandlePickRadius(double viewWidth) { return viewWidth / 160.0; }
double JointVertexPickRadius(double viewWidth) { return viewWidth / 80.0; }
double JointSplitReach(double viewWidth) { return viewWidth / 100.0; }

void ToggleAddVertexMode(JointEditState& e) {
  // Add and remove modes never stay on together; turning one on turns the other off.
  e.addVertexMode = !e.addVertexMode;
  if (e.addVertexMode) e.removeVertexMode = false;
}

void ToggleRemoveVertexMode(JointEditState& e) {
  e.removeVertexMode = !e.removeVertexMode;
  if (e.removeVertexMode) e.addVertexMode = false;
}

// De Casteljau split at t: the two halves together trace the old curve. The second half is
// inserted after s, so every later segment's index goes up by one.
void SplitJointSegment(PuzzleJoint& joint, int s, double t) {
  const JointSegment old = seg(joint, s);
  const Point3D q0 = lerp(old.p0, old.p1, t);
  const Point3D q1 = lerp(old.p1, old.p2, t);
  const Point3D q2 = lerp(old.p2, old.p3, t);
  const Point3D r0 = lerp(q0, q1, t);
  const Point3D r1 = lerp(q1, q2, t);
  const Point3D split = lerp(r0, r1, t);
  JointSegment first{old.p0, q0, r0, split, 0.0};
  JointSegment second{split, r1, q2, old.p3, 0.0};
  measure(first);
  measure(second);
  joint.segments[static_cast<std::size_t>(s)] = first;
  joint.segments.insert(joint.segments.begin() + s + 1, second);
}

// Segment s-1 keeps its p0 and p1 and takes s's p2 and p3, so the shared vertex and the two
// handles beside it are dropped. Later segments shift down one index.
void MergeJointSegments(PuzzleJoint& joint, int s) {
  JointSegment& a = seg(joint, s - 1);
  const JointSegment& b = seg(joint, s);
  a.p2 = b.p2;
  a.p3 = b.p3;
  joint.segments.erase(joint.segments.begin() + s);
}

JointPressResult PressJoint(PuzzleJoint& joint, JointEditState& e, double x, double y) {
  JointPressResult result;
  // A press while a pick is still held changes nothing.
  if (e.dragTarget != 0) return result;
  const double handleReach = JointHandlePickRadius(e.viewWidth);
  const double vertexReach = JointVertexPickRadius(e.viewWidth);
  std::vector<double> nearestT(static_cast<std::size_t>(joint.segmentCount()) + 1, 0.0);
  const Point3D mouse{x, y, 0.0};
  // The segment count is read at every step: a merge lowers it.
  for (int s = 1; s <= joint.segmentCount(); ++s) {
    const JointSegment& g = seg(joint, s);
    if (planeDistance(x, y, g.p1) < handleReach) {
      // A later match in the loop overwrites an earlier pick. The opposite handle's length is
      // taken now, so dragging keeps it fixed.
      e.dragTarget = 4 * s + 1;
      if (s > 1) e.oppositeHandleLength = Distance3D(g.p0, seg(joint, s - 1).p2);
    } else if (planeDistance(x, y, g.p2) < handleReach) {
      e.dragTarget = 4 * s + 2;
      if (s < joint.segmentCount())
        e.oppositeHandleLength = Distance3D(seg(joint, s + 1).p0, seg(joint, s + 1).p1);
    } else if (s > 1 && planeDistance(x, y, g.p0) < vertexReach) {
      if (e.removeVertexMode) {
        // A pick of the handle that the merge takes away is dropped.
        if (e.dragTarget == 4 * (s - 1) + 2) e.dragTarget = 0;
        MergeJointSegments(joint, s);
        result.shapeChanged = true;
      } else if (e.dragTarget == 0) {
        // The vertex is taken only if no handle is picked; dragAnchor holds its position for the
        // offsets applied while dragging.
        e.dragTarget = 4 * s;
        e.dragAnchor = g.p0;
      }
    } else if (e.addVertexMode) {
      nearestT[static_cast<std::size_t>(s)] = NearestPointOnBezier(g.p0, g.p1, g.p2, g.p3, mouse);
    }
  }

  if (e.addVertexMode) {
    int best = 0;
    // Segments where a handle or vertex was hit keep t = 0, so they are measured at their start
    // point.
    double bestDistance = 1000.0;
    double t = 0.0;
    for (int s = 1; s <= joint.segmentCount(); ++s) {
      const JointSegment& g = seg(joint, s);
      const double ts = nearestT[static_cast<std::size_t>(s)];
      const double d = Distance3D(BezierPoint(g.p0, g.p1, g.p2, g.p3, ts), mouse);
      if (d < bestDistance) {
        best = s;
        bestDistance = d;
        t = ts;
      }
    }
    if (best != 0 && JointSplitReach(e.viewWidth) > bestDistance) {
      // The split is tried on a copy, so a refusal leaves the joint as it was.
      PuzzleJoint trial = joint;
      SplitJointSegment(trial, best, t);
      if (!JointSegmentCuttable(seg(trial, best)) || !JointSegmentCuttable(seg(trial, best + 1))) {
        result.refusal = kJointSplitTooShortMessage;
      } else {
        // For example, with best = 2, a pick of 13 (segment 3, p1) becomes 17, and a pick of 10
        // (segment 2, p2) becomes 14, since that p2 now ends the second half, segment 3.
        joint = std::move(trial);
        result.shapeChanged = true;
        // A point picked beyond the split keeps naming the same point.
        if (e.dragTarget / 4 > best || e.dragTarget == 4 * best + 2) e.dragTarget += 4;
      }
    }
  }
  // Taken after this press's own merge or split, so a refused release undoes only the drag.
  e.atPress = joint;
  return result;
}

bool DragJoint(PuzzleJoint& joint, JointEditState& e, double x, double y) {
  const int i = e.dragTarget / 4;
  const int n = joint.segmentCount();
  if (e.dragTarget == 0 || i < 1 || i > n) return false;
  switch (e.dragTarget % 4) {
    case 0: {
      // The first segment's p0 is the joint's end on the panel edge and is never dragged.
      if (i < 2) return false;
      JointSegment& g = seg(joint, i);
      JointSegment& before = seg(joint, i - 1);
      // The vertex is both p0 of segment i and p3 of segment i-1, so both move to keep the chain
      // joined.
      moveTo(g.p0, x, y);
      moveTo(before.p3, x, y);
      // Both handles keep their offsets from the vertex.
      const double dx = x - e.dragAnchor.x;
      const double dy = y - e.dragAnchor.y;
      moveTo(g.p1, g.p1.x + dx, g.p1.y + dy);
      moveTo(before.p2, before.p2.x + dx, before.p2.y + dy);
      // Moving the anchor makes each drag event apply only its own increment: from an anchor at
      // (1, 1), the mouse at (1.5, 1) moves both handles 0.5 in x, and the anchor becomes (1.5,
      // 1).
      moveTo(e.dragAnchor, x, y);
      measure(before);
      measure(g);
      return true;
    }
    case 1: {
      JointSegment& g = seg(joint, i);
      moveTo(g.p1, x, y);
      if (i > 1) {
        // Keeps the two handles at this vertex on one line through it, at the length measured at
        // the press.
        alignOpposite(seg(joint, i - 1).p2, g.p0, g.p1, e.oppositeHandleLength);
        measure(seg(joint, i - 1));
      }
      measure(g);
      return true;
    }
    case 2: {
      JointSegment& g = seg(joint, i);
      moveTo(g.p2, x, y);
      if (i < n) {
        JointSegment& next = seg(joint, i + 1);
        alignOpposite(next.p1, next.p0, g.p2, e.oppositeHandleLength);
        measure(next);
      }
      measure(g);
      return true;
    }
    default:
      return false;
  }
}

JointReleaseResult ReleaseJoint(PuzzleJoint& joint, JointEditState& e) {
  JointReleaseResult result;
  // Only a release that ends a drag is checked; a single segment too short to cut brings back the
  // whole joint as it stood after the press.
  if (e.dragTarget != 0) {
    result.shapeChanged = true;
    for (int s = 1; s <= joint.segmentCount(); ++s) {
      if (!JointSegmentCuttable(seg(joint, s))) {
        joint = e.atPress;
        result.shapeChanged = false;
        result.refusal = kJointDragTooShortMessage;
        break;
      }
    }
  }
  // The pick is cleared on every release, refused or not.
  e.dragTarget = 0;
  return result;
}

}  // namespace kv
