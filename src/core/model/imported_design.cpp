#include "core/model/imported_design.h"

#include <cmath>

#include "core/geometry/vectors.h"

namespace kv {
namespace {

// The factor of the handles at the sections: the decimal 0.033333, as the
// imported designs were always built with (not 1/30, not 1/3).
constexpr double kSectionHandleFactor = 0.033333;
// The deck segments' handles are a little shorter than a third.
constexpr double kDeckSegmentHandleDivisor = 3.01;

Point3D knotPoint(const Point2D& control, double z) {
  Point3D p;
  p.x = control.x;
  p.y = control.y;
  p.z = z;
  return p;
}

Point3D knotOf(const Point3D& p) {
  Point3D q;
  q.x = p.x;
  q.y = p.y;
  q.z = p.z;
  return q;
}

Point3D along(const Point3D& k, const Point3D& t, double d) {
  Point3D q;
  q.x = k.x + t.x * d;
  q.y = k.y + t.y * d;
  q.z = k.z + t.z * d;
  return q;
}

// The mirror of r in the plane midway between p and q; p equal to q has no
// such plane, and the handle then stays on its knot p.
Point3D mirrorHandle(const Point3D& p, const Point3D& q, const Point3D& r) {
  if (p.x == q.x && p.y == q.y && p.z == q.z) return knotOf(p);
  return MirrorAcrossMidplane(p, q, r);
}

}  // namespace

void BuildYakStations(ImportedDesign& yak) {
  const int n = yak.yakSectionCount();
  const std::size_t size = static_cast<std::size_t>(3 * (n < 0 ? 0 : n) + 5);
  yak.yakStations.assign(size, YakSection{});
  // A block without sections has nothing to carry along the hull: its
  // stations stay zero, and every imported section there reads as zero.
  if (n < 1) return;

  auto at = [&](int e, int k) -> Point3D& {
    return yak.yakStations[static_cast<std::size_t>(e)].points[static_cast<std::size_t>(2 + k)];
  };
  auto section = [&](int i) -> const YakSection& { return yak.yakSections[static_cast<std::size_t>(i)]; };
  const double hullStart = yak.yakHull[1].x;
  const double hullEnd = yak.yakHull[13].x;

  for (int k = 1; k <= 4; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    // Knots: the hull's start, every section in file order, the hull's end.
    at(0, k) = knotPoint(section(1).controls[kk], hullStart);
    for (int i = 1; i <= n; ++i) {
      at(3 * i, k) = knotPoint(section(i).controls[kk], (hullEnd - hullStart) * (section(i).stationX / 100));
    }
    at(3 * n + 3, k) = knotPoint(section(n).controls[kk], hullEnd);

    // Handles at the sections, along the direction from the previous knot to
    // the next one.
    for (int j = 1; j <= n; ++j) {
      const Point3D P = at(3 * j - 3, k);
      const Point3D K = at(3 * j, k);
      const Point3D N = at(3 * j + 3, k);
      const double dPrev = kSectionHandleFactor * Distance3D(K, P);
      const double dNext = kSectionHandleFactor * Distance3D(N, K);
      const double span = Distance3D(N, P);
      Point3D T;
      // Coinciding neighbours give no direction: the handles stay on the knot.
      if (span != 0.0) {
        T.x = (N.x - P.x) / span;
        T.y = (N.y - P.y) / span;
        T.z = (N.z - P.z) / span;
      }
      at(3 * j - 1, k) = along(K, T, -dPrev);
      at(3 * j + 1, k) = along(K, T, dNext);
    }

    // End handles: mirrored across the middle of the end segments.
    at(1, k) = mirrorHandle(at(3, k), at(0, k), at(2, k));
    at(3 * n + 2, k) = mirrorHandle(at(3 * n, k), at(3 * n + 3, k), at(3 * n + 1, k));

    // The end segments keep the end sections' shape all along.
    const Point2D& first = section(1).controls[kk];
    const Point2D& last = section(n).controls[kk];
    for (int e : {1, 2}) {
      at(e, k).x = first.x;
      at(e, k).y = first.y;
    }
    for (int e : {3 * n + 1, 3 * n + 2}) {
      at(e, k).x = last.x;
      at(e, k).y = last.y;
    }
  }
}

void ComputeYakDeckHandles(ImportedDesign& yak) {
  auto segmentHandle = [](const YakDeckSegment& s) {
    return std::sqrt((s.start.x - s.end.x) * (s.start.x - s.end.x) +
                     (s.start.y - s.end.y) * (s.start.y - s.end.y)) /
           kDeckSegmentHandleDivisor;
  };
  yak.yakDeckStartHandle = DistanceInPlane(yak.yakDeckStart[3], yak.yakDeckStart[4], "XY");
  yak.yakDeckEndHandle = DistanceInPlane(yak.yakDeckEnd[1], yak.yakDeckEnd[2], "XY");
  yak.yakDeckSegmentHandleA = segmentHandle(yak.yakDeckSegmentA);
  if (yak.yakDeckSegmentCount >= 2) yak.yakDeckSegmentHandleB = segmentHandle(yak.yakDeckSegmentB);
  if (yak.yakDeckSegmentCount >= 3) yak.yakDeckSegmentHandleC = segmentHandle(yak.yakDeckSegmentC);
}

}  // namespace kv
