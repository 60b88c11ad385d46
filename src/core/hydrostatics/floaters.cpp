// Floaters: vertices held on a chine they do not define.
#include <cmath>

#include "core/geometry/bezier.h"
#include "core/hydrostatics/placement.h"
#include "core/model/chine_queries.h"
#include "core/model/design_bounds.h"

namespace kv {

namespace {

// Hull lengths: far below anything a drawing or a plan shows.
constexpr double kOnItsChine = 1e-12;
// Hull lengths: a vertex this near a point of its chine lies on it.
constexpr double kLiesOn = 1e-9;
// A floater whose handles carry all of its place along with it (or more:
// a handle listed twice) has no landing: it moves as any other.
constexpr double kMostShared = 1.0 - 1e-6;
// Floaters that shape each other's chines settle within these passes.
constexpr int kMostPasses = 16;

// Whether the profile segment's point at t is the vertex's place: its
// half-breadth, and its height unless an imported curve gives that.
bool LiesAt(const Design& d, const ChineSegment& seg, double t, const Vertex& v) {
  if (!d.validControls(seg)) return false;
  const Point3D p = BezierPoint(d.vertices[seg.startVertex].pos, d.vertices[seg.startHandle].pos,
                                d.vertices[seg.endHandle].pos, d.vertices[seg.endVertex].pos, t);
  const bool ownHeight = !d.takesImportedHeight(v.excluded);
  return std::fabs(p.z - v.pos.z) <= kLiesOn && (!ownHeight || std::fabs(p.y - v.pos.y) <= kLiesOn);
}

// A chine that turns back on itself lies at the vertex's x more than once,
// and the place found by x alone need not be the one the vertex lies on: a
// vertex that lies on its chine keeps the place it lies on, so that opening
// a saved design leaves its floaters where they were. False, changing
// nothing, when the vertex lies at no other place (or the chine has a plan
// list, whose half-breadths come from other segments).
bool KeepThePlaceItLiesOn(const Design& d, const Chine& chine, const Vertex& v, ChinePlace& place) {
  if (chine.hasPlanList == 1) return false;
  constexpr int kSteps = 64;
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const int id = chine.segments[i];
    if (!d.validSegment(id) || !d.validControls(d.chineSegments[static_cast<std::size_t>(id)])) continue;
    const ChineSegment& seg = d.chineSegments[static_cast<std::size_t>(id)];
    const double x0 = d.vertices[seg.startVertex].pos.x, x1 = d.vertices[seg.startHandle].pos.x;
    const double x2 = d.vertices[seg.endHandle].pos.x, x3 = d.vertices[seg.endVertex].pos.x;
    const auto gap = [&](double t) { return BezierValue(x0, x1, x2, x3, t) - v.pos.x; };
    double a = 0.0, ga = gap(a);
    for (int k = 1; k <= kSteps; ++k) {
      const double b = static_cast<double>(k) / kSteps;
      const double gb = gap(b);
      if (ga == 0.0 || (ga < 0.0) != (gb < 0.0)) {
        double lo = a, hi = b, glo = ga;
        for (int n = 0; n < 80 && glo != 0.0; ++n) {
          const double mid = (lo + hi) / 2;
          const double gm = gap(mid);
          if ((gm < 0.0) == (glo < 0.0)) {
            lo = mid;
            glo = gm;
          } else {
            hi = mid;
          }
        }
        if (LiesAt(d, seg, lo, v)) {
          place.segment = static_cast<std::int16_t>(id);
          place.t = lo;
          return true;
        }
      }
      a = b;
      ga = gb;
    }
  }
  return false;
}

void TakePlace(Design& d, Floater& f) {
  if (!d.validChine(f.chine) || !d.validVertex(f.vertex)) {
    f.place = ChinePlace{};
    return;
  }
  const Chine& chine = d.chines[f.chine];
  const Vertex& v = d.vertices[f.vertex];
  f.place = ChinePlaceAtStation(d, chine, v.pos.x);
  const bool found = d.validSegment(f.place.segment);
  if (found && LiesAt(d, d.chineSegments[f.place.segment], f.place.t, v)) return;
  ChinePlace onIt = f.place;
  if (found && KeepThePlaceItLiesOn(d, chine, v, onIt)) f.place = onIt;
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

namespace {

// How much of a move of the floater reaches its own place on the chine:
// the Bezier weights at t of the segment's control points that move with
// it (the floater itself and its handles), each counted as often as it is
// moved. 0 for a floater whose chine does not depend on it.
double SharedWeight(const ChineSegment& seg, double t, const Vertex& v, int vertexId) {
  const double s = 1.0 - t;
  const int controls[4] = {seg.startVertex, seg.startHandle, seg.endHandle, seg.endVertex};
  const double weights[4] = {s * s * s, 3.0 * s * s * t, 3.0 * s * t * t, t * t * t};
  double shared = 0.0;
  for (int k = 0; k < 4; ++k) {
    int moves = controls[k] == vertexId ? 1 : 0;
    for (int c = 1; c <= v.childCount(); ++c) moves += v.children[c] == controls[k] ? 1 : 0;
    shared += moves * weights[k];
  }
  return shared;
}

// Puts floater i on its chine; true when it moved.
bool PlaceFloater(Design& d, int i) {
  const Floater& f = d.floaters[i];
  // A floater whose x lay outside its chine when its place was taken has
  // no segment; it stays where it is rather than jumping to some curve.
  if (!d.validVertex(f.vertex) || !d.validChine(f.chine) || !d.validSegment(f.place.segment)) return false;
  const ChineSegment& seg = d.chineSegments[f.place.segment];
  if (!d.validControls(seg)) return false;
  const Point3D& p0 = d.vertices[seg.startVertex].pos;
  const Point3D& p1 = d.vertices[seg.startHandle].pos;
  const Point3D& p2 = d.vertices[seg.endHandle].pos;
  const Point3D& p3 = d.vertices[seg.endVertex].pos;
  Point3D next = BezierPoint(p0, p1, p2, p3, f.place.t);
  Vertex& v = d.vertices[f.vertex];
  const ChineSegment* plan = nullptr;
  if (d.chines[f.chine].hasPlanList == 1 && d.validSegment(f.place.planSegment) &&
      d.validControls(d.chineSegments[f.place.planSegment])) {
    plan = &d.chineSegments[f.place.planSegment];
    next.z = BezierValue(d.vertices[plan->startVertex].pos.z, d.vertices[plan->startHandle].pos.z,
                         d.vertices[plan->endHandle].pos.z, d.vertices[plan->endVertex].pos.z, f.place.planT);
  }
  const bool imported = d.takesImportedHeight(v.excluded);
  const double y = imported ? d.importedCurveAt(next.x, next.z, v.excluded, v.excludedData) : next.y;
  // The handles keep their offsets from the height the vertex really
  // takes: on an imported curve that is the curve's, not the control
  // points' (their difference would sink the handles at every pass).
  double dx = next.x - v.pos.x;
  double dy = y - v.pos.y;
  double dz = next.z - v.pos.z;
  // A floater that lies on its chine does not move: its place taken
  // again from its own x gives the same point but for the last digits of
  // rounding, and those would change the saved file at every open.
  if (std::fabs(dx) <= kOnItsChine && std::fabs(dy) <= kOnItsChine && std::fabs(dz) <= kOnItsChine)
    return false;
  // A floater whose own handles shape its chine moves its place as it
  // moves: the part `shared` of its move comes back, so it moves by
  // gap / (1 - shared) and lands on the chine it reshapes, rather than
  // creeping towards it a little more at every pass (and every open).
  const double sharedXY = SharedWeight(seg, f.place.t, v, f.vertex);
  const double sharedZ = plan ? SharedWeight(*plan, f.place.planT, v, f.vertex) : sharedXY;
  const bool sharesXY = sharedXY > 0.0 && sharedXY < kMostShared;
  const bool sharesZ = sharedZ > 0.0 && sharedZ < kMostShared;
  if (sharesXY) {
    dx /= 1.0 - sharedXY;
    if (!imported) dy /= 1.0 - sharedXY;
  }
  if (sharesZ) dz /= 1.0 - sharedZ;
  const double x = sharesXY ? v.pos.x + dx : next.x;
  const double ny = sharesXY && !imported ? v.pos.y + dy : y;
  const double z = sharesZ ? v.pos.z + dz : next.z;
  // A place beyond any hull (a chine that runs off, handles carried along
  // past the bounds) is not taken: the floater and its handles stay.
  if (!WithinHullLengths(x) || !WithinHullLengths(ny) || !WithinHullLengths(z) ||
      !ChildrenMayMove(d, v, dx, dy, dz))
    return false;
  // Only the coordinates change: the selection mark rides on the tags.
  v.pos.x = x;
  v.pos.y = ny;
  v.pos.z = z;
  const int children = d.vertices[f.vertex].childCount();
  for (int k = 1; k <= children; ++k) {
    const int c = d.vertices[f.vertex].children[k];
    if (!d.validVertex(c)) continue;
    Point3D& cp = d.vertices[c].pos;
    cp.x += dx;
    cp.y += dy;
    cp.z += dz;
  }
  return true;
}

}  // namespace

void PositionFloaters(Design& d) {
  // One floater's handles can shape another floater's chine: the floaters
  // are placed again until none moves, so that the design the pass leaves
  // is one the next pass (and the next open) leaves alone.
  const int count = d.floaterCount();
  for (int pass = 0; pass < kMostPasses; ++pass) {
    bool moved = false;
    for (int i = 1; i <= count; ++i) moved = PlaceFloater(d, i) || moved;
    if (!moved) break;
  }
}

}  // namespace kv
