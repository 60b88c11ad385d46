/*
 * Measures and samples cubic Bezier curves by brute force. Lengths are chord sums over 0.001
 * parameter steps. The point at a length, the equal-arc spacing and the nearest parameter are
 * found by scanning 0.01 steps and stopping where the error stops shrinking. The spacing functions
 * write into caller-owned spans through bounds-checked helpers, so a short list simply receives
 * fewer values.
 */
#include "core/geometry/bezier.h"

#include <cmath>
#include <cstddef>

#include "core/geometry/vectors.h"

namespace kv {

namespace {

constexpr double kLengthStep = 0.001;
constexpr double kSearchStep = 0.01;

// The spacing functions write only the elements that the caller's lists hold.
void putParam(std::span<double> params, int i, double value) {
  // An index outside the span is ignored instead of written, so a shorter or empty list just
  // receives fewer values.
  if (i >= 0 && static_cast<std::size_t>(i) < params.size()) params[static_cast<std::size_t>(i)] = value;
}

void putPoint(std::span<Point3D> points, int i, const Point3D& value) {
  if (i >= 0 && static_cast<std::size_t>(i) < points.size()) points[static_cast<std::size_t>(i)] = value;
}

// Reading past the list yields 0, so with an empty params span every arc in SpacePointsOnBezier is
// measured from t = 0.
double getParam(std::span<const double> params, int i) {
  if (i >= 0 && static_cast<std::size_t>(i) < params.size()) return params[static_cast<std::size_t>(i)];
  return 0.0;
}

}  // namespace

double BezierValue(double d0, double d1, double d2, double d3, double t) {
  return BezierCoordinate(d0, d1, d2, d3).at(t);
}

Point3D BezierPoint(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t) {
  Point3D r;
  r.x = BezierValue(p0.x, p1.x, p2.x, p3.x, t);
  r.y = BezierValue(p0.y, p1.y, p2.y, p3.y, t);
  r.z = BezierValue(p0.z, p1.z, p2.z, p3.z, t);
  return r;
}

double BezierLength(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t0,
                    double t1) {
  // An end that is not a number, or infinite, has no length to walk to.
  if (!std::isfinite(t0) || !std::isfinite(t1)) return 0.0;
  Point3D prev = BezierPoint(p0, p1, p2, p3, t0);
  double sum = 0.0;
  // The first chord ends one step after t0. When t1 is below t0 + 0.001 the loop never runs and
  // the length is 0, as for t0 = t1 = 0.
  double t = t0 + kLengthStep;
  while (t <= t1) {
    const Point3D cur = BezierPoint(p0, p1, p2, p3, t);
    sum = sum + Distance3D(prev, cur);
    prev = cur;
    const double next = t + kLengthStep;
    if (next == t) break;  // a parameter so large that the step no longer moves it
    t = next;
  }
  return sum;
}

Point3D BezierPointAtLength(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                            double length) {
  const double total = BezierLength(p0, p1, p2, p3, 0.0, 1.0);
  double t = 1.0;
  // A length at or beyond the measured total returns p3. A NaN length or total fails the test and
  // goes to the search instead.
  if (!(total <= length)) {
    // The error at the previous sample is the error computed one step
    // earlier: the same sum of the same chords, so it is kept, not remeasured.
    double errPrev = std::fabs(length - BezierLength(p0, p1, p2, p3, 0.0, 0.0));
    t = kSearchStep;
    while (t <= 1.0) {
      const double errCur = std::fabs(length - BezierLength(p0, p1, p2, p3, 0.0, t));
      // The scan stops at the first sample whose error is not smaller, so t ends one step past the
      // nearest sample. For a length of 2.5, if t = 0.24 measures 2.49 (error 0.01) and t = 0.25
      // measures 2.6 (error 0.1), the result is the point at 0.25.
      if (errCur >= errPrev) break;
      errPrev = errCur;
      t = t + kSearchStep;
    }
  }
  return BezierPoint(p0, p1, p2, p3, t);
}

void SpacePointsOnBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, int n,
                         std::span<double> params, std::span<Point3D> points, int mode) {
  if (n < 1) return;
  if (mode != 1) {
    for (int i = 0; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      putParam(params, i, t);
      putPoint(points, i, BezierPoint(p0, p1, p2, p3, t));
    }
    return;
  }
  // Mode 1 aims every gap at the same arc length: a curve measuring 8 with n = 4 gives a target of
  // 2 per gap.
  const double target = BezierLength(p0, p1, p2, p3, 0.0, 1.0) / n;
  putParam(params, 0, 0.0);
  putPoint(points, 0, p0);
  double best = 100.0;
  double candidate = 0.0;
  int i = 1;
  for (double t = 0.0; t <= 1.0; t = t + kSearchStep) {
    const double err = std::fabs(BezierLength(p0, p1, p2, p3, getParam(params, i - 1), t) - target);
    if (err < best) {
      best = err;
      candidate = t;
    } else {
      putParam(params, i, candidate);
      putPoint(points, i, BezierPoint(p0, p1, p2, p3, candidate));
      best = 100.0;
      if (i == n) break;
      i = i + 1;
    }
  }
  // Points the scan did not reach collapse onto p3 at t = 1.
  while (i < n) {
    putParam(params, i, 1.0);
    putPoint(points, i, p3);
    i = i + 1;
  }
}

void SpacePointsOnBezierSplit(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d,
                              const Point3D& e, const Point3D& f, const Point3D& g, int n,
                              std::span<double> params, std::span<Point3D> points, int mode) {
  if (n < 1) return;
  const double len1 = BezierLength(a, b, c, d, 0.0, 1.0);
  const double len2 = BezierLength(d, e, f, g, 0.0, 1.0);
  const double total = len1 + len2;
  // A chain without measurable length has no spacing: every point stays at
  // its start and the last one at its end.
  const bool measurable = total > 0.0 && std::isfinite(total);
  int k = 0;
  if (measurable) {
    // k is the number of the n gaps that go to curve 1: its share of the total length, rounded
    // down and clamped to 0..n. Lengths 3 and 7 with n = 10 give k = 3.
    const double share = std::floor(len1 / total * n);
    k = share < 0.0 ? 0 : (share > n ? n : static_cast<int>(share));
  }
  if (mode != 1) {
    // Curve 1 gets at least one gap, so the divisor k is nonzero. With k = n no point reaches
    // curve 2, so m = 0 is never used as a divisor.
    if (k < 1) k = 1;
    const int m = n - k;
    for (int i = 0; i <= n; ++i) {
      if (i <= k) {
        putParam(params, i, static_cast<double>(i) / n);
        putPoint(points, i, BezierPoint(a, b, c, d, static_cast<double>(i) / k));
      } else {
        // The stored param is (i - k) / n while the point is evaluated at (i - k) / m, so the two
        // differ on curve 2.
        putParam(params, i, static_cast<double>(i - k) / n);
        putPoint(points, i, BezierPoint(d, e, f, g, static_cast<double>(i - k) / m));
      }
    }
    return;
  }
  putParam(params, 0, 0.0);
  putPoint(points, 0, a);
  if (!measurable) {
    for (int i = 1; i < n; ++i) putPoint(points, i, a);
    putPoint(points, n, g);
    return;
  }
  const double step = total / n;
  // rest is the part of curve 1 beyond its last spaced point, and curve 2 points are placed at
  // their chain distance minus len1. Lengths 3.5 and 6.5 with n = 10 give step 1, k = 3 and rest
  // 0.5, so point 4 lies 0.5 along curve 2.
  const double rest = len1 - k * step;
  for (int i = 1; i <= n; ++i) {
    if (i <= k) {
      putPoint(points, i, BezierPointAtLength(a, b, c, d, i * step));
    } else {
      putPoint(points, i, BezierPointAtLength(d, e, f, g, (i - k) * step - rest));
    }
  }
  // Point n is always g, whatever the length search gave for it.
  putPoint(points, n, g);
}

double NearestPointOnBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                            const Point3D& p) {
  double best = 10000.0;
  double bestT = 0.0;
  for (double t = 0.0; t <= 1.0; t = t + kSearchStep) {
    const double dist = Distance3D(BezierPoint(p0, p1, p2, p3, t), p);
    if (dist < best) {
      best = dist;
      bestT = t;
    }
  }
  return bestT;
}

}  // namespace kv
