// The unfolding exactly as the strip has always been unrolled: at step m
// every earlier point is turned, one rotation each, so a strip of N points
// costs about N x N / 2 turns. The tests measure the fast unfolding against
// it on strips small enough to afford it.
#pragma once

#include <span>

#include "core/geometry/vectors.h"

namespace kv::test {

inline Point3D referenceTurn(const Point3D& p, const Point3D& axis, double angle, const Point3D& pivot) {
  Point3D d;
  d.x = p.x - pivot.x;
  d.y = p.y - pivot.y;
  d.z = p.z - pivot.z;
  Point3D q = RotateAboutAxis(d, axis, angle);
  q.x = q.x + pivot.x;
  q.y = q.y + pivot.y;
  q.z = q.z + pivot.z;
  q.tag1 = p.tag1;
  q.tag2 = p.tag2;
  q.tag4 = p.tag4;
  return q;
}

// Steps 1 to 4 of the unrolling with no change of the program's own: facet
// 3's plane onto z = 0, the chord (z included) onto +x.
inline void ReferenceUnfold(std::span<Point3D> s, int n) {
  auto at = [&](int k) -> Point3D& { return s[static_cast<std::size_t>(k)]; };
  for (int m = 4; m <= n; ++m) {
    Point3D f;
    Point3D g;
    Point3D pivot;
    if (m % 2 == 1) {
      f = Normalize(SegmentCross({at(m), at(m - 2)}, {at(m), at(m - 1)}));
      g = Normalize(SegmentCross({at(m - 1), at(m - 2)}, {at(m - 1), at(m - 3)}));
      pivot = at(m - 1);
    } else {
      f = Normalize(SegmentCross({at(m), at(m - 1)}, {at(m), at(m - 2)}));
      g = Normalize(SegmentCross({at(m - 1), at(m - 3)}, {at(m - 1), at(m - 2)}));
      pivot = at(m - 2);
    }
    const Point3D axis = Normalize(CrossProduct(f, g));
    const double angle = AngleBetween(f, g);
    for (int k = m - 3; k >= 1; --k) at(k) = referenceTurn(at(k), axis, angle, pivot);
  }
  if (n >= 3) {
    Point3D f;
    f.z = 1.0;
    const Point3D g = Normalize(SegmentCross({at(3), at(2)}, {at(3), at(1)}));
    const Point3D axis = Normalize(CrossProduct(f, g));
    const double angle = AngleBetween(f, g);
    const Point3D pivot = at(3);
    for (int k = 1; k <= n; ++k) at(k) = referenceTurn(at(k), axis, angle, pivot);
  }
  {
    Point3D chord;
    chord.x = at(n).x - at(1).x;
    chord.y = at(n).y - at(1).y;
    chord.z = at(n).z - at(1).z;
    const Point3D d = Normalize(chord);
    Point3D f;
    f.x = 1.0;
    const Point3D axis = Normalize(CrossProduct(f, d));
    const double angle = AngleBetween(f, d);
    const Point3D pivot = at(1);
    for (int k = 1; k <= n; ++k) at(k) = referenceTurn(at(k), axis, angle, pivot);
  }
  const Point3D origin = at(1);
  for (int k = n; k >= 1; --k) {
    at(k).x -= origin.x;
    at(k).y -= origin.y;
    at(k).z -= origin.z;
  }
}

}  // namespace kv::test
