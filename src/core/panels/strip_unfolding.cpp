#include "core/panels/strip_unfolding.h"

#include <cmath>
#include <vector>

#include "core/geometry/vectors.h"

namespace kv {
namespace {

// A rigid motion p -> m p + t.
struct Motion {
  double m[3][3];
  double t[3];
};

Point3D minus(const Point3D& a, const Point3D& b) { return Point3D{a.x - b.x, a.y - b.y, a.z - b.z}; }

// The normal of facet m (points m - 2, m - 1, m), oriented as the unrolling
// measures it; along a regular strip every facet's normal points to the
// same side.
Point3D facetNormal(std::span<const Point3D> s, int m) {
  const std::size_t k = static_cast<std::size_t>(m);
  if (m % 2 == 1) return SegmentCross({s[k], s[k - 2]}, {s[k], s[k - 1]});
  return SegmentCross({s[k], s[k - 1]}, {s[k], s[k - 2]});
}

// The angle between two directions, 0..pi; 0 when either is zero. Equal to
// AngleBetween in exact arithmetic, but taken from the sine and the cosine
// together: an arc cosine of a dot product a rounding below 1 gives some
// 1e-8 radians for parallel facets, which over a panel's length would lift
// it out of its plane by thousandths of an inch.
double angleBetween(const Point3D& a, const Point3D& b) {
  return std::atan2(VectorLength(CrossProduct(a, b)), DotProduct(a, b));
}

// Turns p about the pivot, keeping its stitch, vertex and joint marks.
Point3D turnAbout(const AxisRotation& r, const Point3D& p, const Point3D& pivot) {
  Point3D q = r.applyAbout(p, pivot);
  q.tag1 = p.tag1;
  q.tag2 = p.tag2;
  q.tag4 = p.tag4;
  return q;
}

// The turn r about the pivot as a motion: p -> r p + (pivot - r pivot).
Motion motionOf(const AxisRotation& r, const Point3D& pivot) {
  Motion a;
  const Point3D rp = r.apply(pivot);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) a.m[i][j] = r.m[i][j];
  }
  a.t[0] = pivot.x - rp.x;
  a.t[1] = pivot.y - rp.y;
  a.t[2] = pivot.z - rp.z;
  return a;
}

// after then before: p -> after(before(p)).
Motion compose(const Motion& after, const Motion& before) {
  Motion c;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      c.m[i][j] =
          after.m[i][0] * before.m[0][j] + after.m[i][1] * before.m[1][j] + after.m[i][2] * before.m[2][j];
    }
    c.t[i] =
        after.m[i][0] * before.t[0] + after.m[i][1] * before.t[1] + after.m[i][2] * before.t[2] + after.t[i];
  }
  return c;
}

void moveBy(const Motion& a, Point3D& p) {
  const double x = p.x;
  const double y = p.y;
  const double z = p.z;
  p.x = a.m[0][0] * x + a.m[0][1] * y + a.m[0][2] * z + a.t[0];
  p.y = a.m[1][0] * x + a.m[1][1] * y + a.m[1][2] * z + a.t[1];
  p.z = a.m[2][0] * x + a.m[2][1] * y + a.m[2][2] * z + a.t[2];
}

// A facet whose smallest corner sine is this small (or whose corners
// coincide) has no trustworthy normal: rounding turns it at will.
constexpr double kDegenerateFacetSine = 1e-6;

// Facet m has a normal that the rounding of its corners cannot tip.
bool soundFacet(std::span<const Point3D> s, int m) {
  const std::size_t k = static_cast<std::size_t>(m);
  const double a = Distance3D(s[k - 2], s[k]);
  const double b = Distance3D(s[k - 1], s[k]);
  const double c = Distance3D(s[k - 2], s[k - 1]);
  const double area2 = VectorLength(facetNormal(s, m));
  // area2 = a b sin(C) = a c sin(B) = b c sin(A): every corner's sine.
  return area2 > kDegenerateFacetSine * a * b && area2 > kDegenerateFacetSine * a * c &&
         area2 > kDegenerateFacetSine * b * c;
}

// The axis of step m: the edge that facets m - 1 and m share, pointing the
// way f x g points (in exact arithmetic f x g lies along that edge; near a
// half turn, computed, it points anywhere).
Point3D hingeAxis(std::span<const Point3D> s, int m, const Point3D& f, const Point3D& g) {
  const std::size_t k = static_cast<std::size_t>(m);
  const Point3D normalsAxis = CrossProduct(f, g);
  Point3D edge = Normalize(minus(s[k - 1], s[k - 2]));
  if (edge.x == 0.0 && edge.y == 0.0 && edge.z == 0.0) return Normalize(normalsAxis);
  if (DotProduct(edge, normalsAxis) < 0.0) edge = Point3D{-edge.x, -edge.y, -edge.z};
  return edge;
}

// Step m turns points 1..m - 3 about the edge that facet m shares with the
// facet before it, so that they lie in facet m's plane. Every step measures
// points that no earlier step has moved, so the steps can be worked out on
// the strip as built and composed from the last one back: point k ends
// where steps k + 3..count, in that order, take it.
//
// A degenerate facet (a station that repeats the one before it, exactly or
// but for rounding, as where a vertex lies at an even station's x) has no
// fold of its own; the next sound facet folds against the last sound one
// before it, about their common edge. Left to fold against a zero normal,
// the fold across the repeated station would be lost and the panel would
// not come out flat.
void unrollFacets(std::span<Point3D> s, int count) {
  if (count < 4) return;
  const std::vector<Point3D> built(s.begin(), s.begin() + count + 1);
  std::vector<Point3D> normals(static_cast<std::size_t>(count) + 1);
  std::vector<int> foldsAgainst(static_cast<std::size_t>(count) + 1, 0);
  int lastSound = 0;
  for (int m = 3; m <= count; ++m) {
    if (!soundFacet(built, m)) continue;
    normals[static_cast<std::size_t>(m)] = Normalize(facetNormal(built, m));
    foldsAgainst[static_cast<std::size_t>(m)] = lastSound;
    lastSound = m;
  }

  Motion steps{};
  bool moved = false;
  for (int m = count; m >= 4; --m) {
    const int before = foldsAgainst[static_cast<std::size_t>(m)];
    if (before != 0) {
      const Point3D& f = normals[static_cast<std::size_t>(m)];
      const Point3D& g = normals[static_cast<std::size_t>(before)];
      const double angle = angleBetween(f, g);
      if (angle != 0.0) {
        const Point3D& pivot = built[static_cast<std::size_t>(m % 2 == 1 ? m - 1 : m - 2)];
        const Motion step = motionOf(AxisRotation(hingeAxis(built, m, f, g), angle), pivot);
        steps = moved ? compose(steps, step) : step;
        moved = true;
      }
    }
    if (moved) moveBy(steps, s[static_cast<std::size_t>(m) - 3]);
  }
}

// The first sound facet: the one the plane of the developed panel is taken
// from. 0 when there is none.
int firstSoundFacet(std::span<const Point3D> s, int count) {
  for (int m = 3; m <= count; ++m) {
    if (soundFacet(s, m)) return m;
  }
  return 0;
}

void turnAll(std::span<Point3D> s, int count, const AxisRotation& r, const Point3D& pivot) {
  for (int k = 1; k <= count; ++k) {
    Point3D& p = s[static_cast<std::size_t>(k)];
    p = turnAbout(r, p, pivot);
  }
}

// The plane of the first sound facet onto z = 0, its normal (taken against
// the unrolling's orientation) turned to +z.
void layPlaneFlat(std::span<Point3D> s, int count) {
  const int m = firstSoundFacet(s, count);
  if (m == 0) return;
  const Point3D up{0.0, 0.0, 1.0};
  const Point3D n = facetNormal(s, m);
  const Point3D g = Normalize(Point3D{-n.x, -n.y, -n.z});
  Point3D axis = Normalize(CrossProduct(up, g));
  const double angle = angleBetween(up, g);
  if (angle == 0.0) return;
  // A normal pointing exactly down has no axis to turn about; a half turn
  // about an axis in the plane turns the panel over, where a turn about
  // nothing would only mirror it through the pivot.
  if (axis.x == 0.0 && axis.y == 0.0 && axis.z == 0.0) axis = Point3D{1.0, 0.0, 0.0};
  const Point3D pivot = s[static_cast<std::size_t>(m)];
  turnAll(s, count, AxisRotation(axis, angle), pivot);
}

// The chord from the first to the last point onto +x, turning about z. The
// chord's own z is rounding noise by now; left in, a chord along -x would
// make that noise the axis of a half turn that tips the panel out of its
// plane.
void turnChordToX(std::span<Point3D> s, int count) {
  const Point3D& first = s[1];
  const Point3D& last = s[static_cast<std::size_t>(count)];
  const Point3D d = Normalize(Point3D{last.x - first.x, last.y - first.y, 0.0});
  const Point3D alongX{1.0, 0.0, 0.0};
  const double angle = angleBetween(alongX, d);
  if (angle == 0.0) return;
  Point3D axis = Normalize(CrossProduct(alongX, d));
  if (axis.z == 0.0) axis = Point3D{0.0, 0.0, 1.0};  // along -x: a half turn about z
  const Point3D pivot = first;
  turnAll(s, count, AxisRotation(axis, angle), pivot);
}

}  // namespace

void UnfoldPanelStrip(std::span<Point3D> strip, int count) {
  if (count < 1 || static_cast<std::size_t>(count) >= strip.size()) return;
  unrollFacets(strip, count);
  layPlaneFlat(strip, count);
  turnChordToX(strip, count);
  const Point3D origin = strip[1];
  for (int k = count; k >= 1; --k) {
    Point3D& p = strip[static_cast<std::size_t>(k)];
    p.x = p.x - origin.x;
    p.y = p.y - origin.y;
    p.z = p.z - origin.z;
    p.tag3 = 0;
    p.tag5 = 0;
    p.tag6 = 0;
  }
}

}  // namespace kv
