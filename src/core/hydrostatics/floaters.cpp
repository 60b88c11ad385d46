// Floaters: vertices held on a chine they do not define.
#include <cmath>

#include "core/geometry/bezier.h"
#include "core/hydrostatics/placement.h"
#include "core/model/chine_queries.h"
#include "core/model/design_bounds.h"
#include "core/model/imported_curve_seam.h"

namespace kv {

namespace {

// Hull lengths: far below anything a drawing or a plan shows.
constexpr double kOnItsChine = 1e-12;

void TakePlace(Design& d, Floater& f) {
  if (!d.validChine(f.chine) || !d.validVertex(f.vertex)) {
    f.place = ChinePlace{};
    return;
  }
  f.place = ChinePlaceAtStation(d, d.chines[f.chine], d.vertices[f.vertex].pos.x);
}

// The vertex's handles stay within the bounds when they move by (dx, dy, dz).
bool ChildrenMayMove(const Design& d, const Vertex& v, double dx, double dy, double dz) {
  for (int k = 1; k <= v.childCount(); ++k) {
    const int c = v.children[k];
    if (!d.validVertex(c)) continue;
    const Point3D& p = d.vertices[c].pos;
    if (!WithinHullLengths(p.x + dx) || !WithinHullLengths(p.y + dy) || !WithinHullLengths(p.z + dz))
      return false;
  }
  return true;
}

}  // namespace

std::int16_t IsFloater(const Design& d, int vertexId) {
  std::int16_t found = -1;
  for (int i = 1; i <= d.floaterCount(); ++i) {
    if (d.floaters[i].vertex == vertexId) found = static_cast<std::int16_t>(i);
  }
  return found;
}

void FloaterSegmentIDs(Design& d) {
  const int count = d.floaterCount();
  for (int i = 1; i <= count; ++i) TakePlace(d, d.floaters[i]);
}

void FloaterSegmentID(Design& d, int vertexId) {
  const int f = IsFloater(d, vertexId);
  if (f == -1) return;
  TakePlace(d, d.floaters[f]);
}

void PositionFloaters(Design& d) {
  const int count = d.floaterCount();
  for (int i = 1; i <= count; ++i) {
    const Floater& f = d.floaters[i];
    // A floater whose x lay outside its chine when its place was taken has
    // no segment; it stays where it is rather than jumping to some curve.
    if (!d.validVertex(f.vertex) || !d.validChine(f.chine) || !d.validSegment(f.place.segment)) continue;
    const ChineSegment& seg = d.chineSegments[f.place.segment];
    if (!d.validControls(seg)) continue;
    const Point3D& p0 = d.vertices[seg.startVertex].pos;
    const Point3D& p1 = d.vertices[seg.startHandle].pos;
    const Point3D& p2 = d.vertices[seg.endHandle].pos;
    const Point3D& p3 = d.vertices[seg.endVertex].pos;
    Point3D next = BezierPoint(p0, p1, p2, p3, f.place.t);
    if (d.chines[f.chine].hasPlanList == 1 && d.validSegment(f.place.planSegment)) {
      const ChineSegment& plan = d.chineSegments[f.place.planSegment];
      if (d.validControls(plan)) {
        next.z =
            BezierValue(d.vertices[plan.startVertex].pos.z, d.vertices[plan.startHandle].pos.z,
                        d.vertices[plan.endHandle].pos.z, d.vertices[plan.endVertex].pos.z, f.place.planT);
      }
    }
    Vertex& v = d.vertices[f.vertex];
    const double y = v.excluded != 0 && ImportedCurveInstalled()
                         ? YakCurveValueAt(d, next.x, next.z, v.excluded, v.excludedData)
                         : next.y;
    // The handles keep their offsets from the height the vertex really
    // takes: on an imported curve that is the curve's, not the control
    // points' (their difference would sink the handles at every pass).
    const double dx = next.x - v.pos.x;
    const double dy = y - v.pos.y;
    const double dz = next.z - v.pos.z;
    // A floater that lies on its chine does not move: its place taken
    // again from its own x gives the same point but for the last digits of
    // rounding, and those would change the saved file at every open.
    if (std::fabs(dx) <= kOnItsChine && std::fabs(dy) <= kOnItsChine && std::fabs(dz) <= kOnItsChine)
      continue;
    // A place beyond any hull (a chine that runs off, handles carried along
    // past the bounds) is not taken: the floater and its handles stay.
    if (!WithinHullLengths(next.x) || !WithinHullLengths(y) || !WithinHullLengths(next.z) ||
        !ChildrenMayMove(d, v, dx, dy, dz))
      continue;
    // Only the coordinates change: the selection mark rides on the tags.
    v.pos.x = next.x;
    v.pos.y = y;
    v.pos.z = next.z;
    const int children = d.vertices[f.vertex].childCount();
    for (int k = 1; k <= children; ++k) {
      const int c = d.vertices[f.vertex].children[k];
      if (!d.validVertex(c)) continue;
      Point3D& cp = d.vertices[c].pos;
      cp.x += dx;
      cp.y += dy;
      cp.z += dz;
    }
  }
}

}  // namespace kv
