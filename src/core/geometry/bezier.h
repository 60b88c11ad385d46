// Cubic Bezier curves given by four control points: evaluation, chord-sum
// lengths, the point at a length, equal spacing along one curve or a chain of
// two, and the sampled nearest parameter.
//
// Sampling loops start at their first value and add the step (0.001 for
// lengths, 0.01 for searches) to a double while the value is at most the end;
// the rounding of those sums decides the last sample, and the results depend
// on it. Nothing here allocates: the caller provides the point lists.
#pragma once

#include <span>

#include "core/geometry/points.h"

namespace kv {

// One coordinate of a cubic Bezier with the differences of its control
// values taken once, for the passes that read it at a thousand parameters.
// at(t) is de Casteljau's construction (no clamping: t outside 0..1
// extrapolates the same polynomial).
struct BezierCoordinate {
  BezierCoordinate() = default;
  BezierCoordinate(double c0, double c1, double c2, double c3)
      : c0(c0), c1(c1), c2(c2), d0(c1 - c0), d1(c2 - c1), d2(c3 - c2) {}
  double at(double t) const {
    const double q01 = c0 + d0 * t;
    const double q12 = c1 + d1 * t;
    const double q23 = c2 + d2 * t;
    const double r0 = q01 + (q12 - q01) * t;
    const double r1 = q12 + (q23 - q12) * t;
    return r0 + (r1 - r0) * t;
  }

  double c0 = 0.0, c1 = 0.0, c2 = 0.0;
  double d0 = 0.0, d1 = 0.0, d2 = 0.0;
};

// One coordinate of a cubic Bezier at t: BezierCoordinate(d0, d1, d2, d3).at(t).
double BezierValue(double d0, double d1, double d2, double d3, double t);

// The point at t, all tags 0.
Point3D BezierPoint(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t);

// Length from t0 towards t1 as the sum of chords at t0, t0 + 0.001, ... while
// not beyond t1; the piece after the last sample is not counted.
double BezierLength(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t0,
                    double t1);

// The point about `length` along the curve from p0: one 0.01 step past the
// sample nearest to that length; the end point for a length at least the
// curve's measured length.
Point3D BezierPointAtLength(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                            double length);

// Fills params[0..n] and points[0..n] with points at equal arc length along
// the curve (mode 1), or at equal parameter steps i / n (any other mode).
// With mode 1 element n is written only when the search places it before the
// samples run out; callers store p3 there themselves. Elements beyond the
// lists are never written; n below 1 writes nothing.
void SpacePointsOnBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, int n,
                         std::span<double> params, std::span<Point3D> points, int mode = 1);

// The same along the chain of curve 1 (a, b, c, d) and curve 2 (d, e, f, g).
// Mode 1 writes points[0..n] and params[0] only. A chain whose measured
// length is 0 puts points 0..n-1 at a and point n at g.
void SpacePointsOnBezierSplit(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d,
                              const Point3D& e, const Point3D& f, const Point3D& g, int n,
                              std::span<double> params, std::span<Point3D> points, int mode = 1);

// The sampled parameter (0, 0.01, ..., 0.99) whose curve point is nearest to
// p; the first of equally near samples wins; 0 when none is nearer than 10000.
double NearestPointOnBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                            const Point3D& p);

}  // namespace kv
