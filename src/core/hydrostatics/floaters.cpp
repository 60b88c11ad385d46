// Floaters: vertices held on a chine they do not define.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

// The positions of a segment's four control points; ControlsOf is false,
// leaving them unset, when an id names nothing.
struct Controls {
  const Point3D* p[4] = {nullptr, nullptr, nullptr, nullptr};
};
bool ControlsOf(const Design& d, int id, Controls& c) {
  if (!d.validSegment(id) || !d.validControls(d.chineSegments[static_cast<std::size_t>(id)])) return false;
  const ChineSegment& seg = d.chineSegments[static_cast<std::size_t>(id)];
  const int ids[4] = {seg.startVertex, seg.startHandle, seg.endHandle, seg.endVertex};
  for (int k = 0; k < 4; ++k) c.p[k] = &d.vertices[static_cast<std::size_t>(ids[k])].pos;
  return true;
}

// Whether the profile segment's point at t is the vertex's place: its
// height unless an imported curve gives that, and its half-breadth unless
// the chine's plan list gives that.
bool ProfileLies(const Design& d, const Chine& chine, int segment, double t, const Vertex& v) {
  Controls c;
  if (!ControlsOf(d, segment, c)) return false;
  const Point3D p = BezierPoint(*c.p[0], *c.p[1], *c.p[2], *c.p[3], t);
  const bool ownHeight = !d.takesImportedHeight(v.excluded);
  const bool ownBreadth = chine.hasPlanList != 1;
  return (!ownBreadth || std::fabs(p.z - v.pos.z) <= kLiesOn) &&
         (!ownHeight || std::fabs(p.y - v.pos.y) <= kLiesOn);
}

// Whether the plan segment's half-breadth at t is the vertex's.
bool PlanLies(const Design& d, int segment, double t, const Vertex& v) {
  Controls c;
  if (!ControlsOf(d, segment, c)) return false;
  return std::fabs(BezierValue(c.p[0]->z, c.p[1]->z, c.p[2]->z, c.p[3]->z, t) - v.pos.z) <= kLiesOn;
}

// The parameters strictly inside 0..1 at which the cubic with control values
// x0..x3 turns back, in order: between them it runs one way only.
int TurningParams(double x0, double x1, double x2, double x3, double (&turns)[2]) {
  // The derivative over 3: a t^2 + b t + c.
  const double d0 = x1 - x0, d1 = x2 - x1, d2 = x3 - x2;
  const double a = d0 - 2.0 * d1 + d2, b = 2.0 * (d1 - d0), c = d0;
  int n = 0;
  const auto keep = [&](double r) {
    if (r > 0.0 && r < 1.0) turns[n++] = r;
  };
  if (a == 0.0) {
    if (b != 0.0) keep(-c / b);
  } else if (const double disc = b * b - 4.0 * a * c; disc > 0.0) {
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    keep(q / a);
    if (q != 0.0) keep(c / q);
  }
  if (n == 2 && turns[1] < turns[0]) std::swap(turns[0], turns[1]);
  return n;
}

// The parameter in lo..hi at which the curve's x reaches the value, where
// `gap` (x minus the value) changes sign across lo..hi, or is 0 at an end;
// nullopt when it does neither.
template <typename Gap>
std::optional<double> RootBetween(const Gap& gap, double lo, double hi) {
  double glo = gap(lo);
  const double ghi = gap(hi);
  if (!std::isfinite(glo) || !std::isfinite(ghi)) return std::nullopt;
  if (glo == 0.0) return lo;
  if (ghi == 0.0) return hi;
  if ((glo < 0.0) == (ghi < 0.0)) return std::nullopt;
  for (int step = 0; step < 80; ++step) {
    const double mid = (lo + hi) / 2;
    const double gm = gap(mid);
    if (gm == 0.0) return mid;
    if ((gm < 0.0) == (glo < 0.0)) {
      lo = mid;
      glo = gm;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// A chine that turns back on itself lies at the vertex's x more than once,
// and the place found by x alone need not be the one the vertex lies on.
// Every parameter of the list's segments at which x is the vertex's is
// tried, in chain order, the curve cut where its x turns back so that no
// pair of them is missed however close they lie; the first at which `lies`
// holds is the place. False, changing nothing, when there is none.
template <typename Lies>
bool FindPlaceItLiesOn(const Design& d, const std::vector<std::int16_t>& list, double x, const Lies& lies,
                       std::int16_t& segment, double& t) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    Controls c;
    if (!ControlsOf(d, list[i], c)) continue;
    const double x0 = c.p[0]->x, x1 = c.p[1]->x, x2 = c.p[2]->x, x3 = c.p[3]->x;
    const auto gap = [&](double u) { return BezierValue(x0, x1, x2, x3, u) - x; };
    double turns[2] = {0.0, 0.0};
    const int n = TurningParams(x0, x1, x2, x3, turns);
    double cuts[4] = {0.0, 1.0, 1.0, 1.0};
    for (int k = 0; k < n; ++k) cuts[k + 1] = turns[k];
    for (int k = 0; k <= n; ++k) {
      const std::optional<double> root = RootBetween(gap, cuts[k], cuts[k + 1]);
      if (root && lies(list[i], *root)) {
        segment = list[i];
        t = *root;
        return true;
      }
    }
  }
  return false;
}

// The floater's place from its vertex's x, as the chine queries give it;
// where the vertex lies on its chine at another place of the same x (a
// chine that turns back), that place, so that a floater on its chine keeps
// the point it is on.
void TakePlace(Design& d, Floater& f) {
  if (!d.validChine(f.chine) || !d.validVertex(f.vertex)) {
    f.place = ChinePlace{};
    return;
  }
  const Chine& chine = d.chines[f.chine];
  const Vertex& v = d.vertices[f.vertex];
  ChinePlace place = ChinePlaceAtStation(d, chine, v.pos.x);
  // A profile whose height and half-breadth both come from elsewhere tells
  // nothing of where the vertex lies on it.
  const bool profileTells = !d.takesImportedHeight(v.excluded) || chine.hasPlanList != 1;
  if (profileTells && !ProfileLies(d, chine, place.segment, place.t, v)) {
    const auto lies = [&](int s, double t) { return ProfileLies(d, chine, s, t, v); };
    FindPlaceItLiesOn(d, chine.segments, v.pos.x, lies, place.segment, place.t);
  }
  if (chine.hasPlanList == 1 && !PlanLies(d, place.planSegment, place.planT, v)) {
    const auto lies = [&](int s, double t) { return PlanLies(d, s, t, v); };
    FindPlaceItLiesOn(d, chine.planSegments, v.pos.x, lies, place.planSegment, place.planT);
  }
  f.place = place;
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
  // is one the next pass leaves alone.
  const int count = d.floaterCount();
  const auto placeAll = [&] {
    bool moved = false;
    for (int i = 1; i <= count; ++i) moved = PlaceFloater(d, i) || moved;
    return moved;
  };
  // First each floater slides with its chine, at the place it holds.
  for (int pass = 0; pass < kMostPasses && placeAll(); ++pass) {
  }
  // A design file keeps no place: opening takes each one again from the
  // floater's x and puts the floater there. Where that place is not the
  // one held (the floater slid past where its chine turns back or ends,
  // a plan list's half-breadth was taken at the floater's old x, or the
  // place of an x where the chine runs square to the stations comes out
  // a hair apart), the floater goes where opening would put it, so that
  // the design saved now opens as it is.
  for (int pass = 0; pass < kMostPasses; ++pass) {
    FloaterSegmentIDs(d);
    if (!placeAll()) break;
  }
}

}  // namespace kv
