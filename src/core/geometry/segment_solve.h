// Solving one cubic Bezier segment for the parameter at which one coordinate
// takes a value, then reading the other coordinates there.
//
// The root rules are part of the program's behaviour: three real roots keep
// the last one tested that lies strictly inside 0..1; a cubic with one real
// root keeps it wherever it lies (the point is then on the continuation of
// the segment); a double root keeps none; quadratic and linear equations keep
// the last root strictly inside 0..1. Without a kept root t is 0 (the start
// of the segment). Whatever the route, the parameter returned is the true
// root: a leading coefficient lost in rounding noise lowers the degree, and
// the chosen root is polished against the curve itself.
#pragma once

#include "core/geometry/bezier.h"
#include "core/geometry/points.h"

namespace kv {

// One coordinate of one segment prepared for solving at many values: the
// hydrostatics pass cuts each segment about a thousand times, so the work
// that depends on the control values alone is done once here. paramAt(v) is
// BezierParamAtX(c0, c1, c2, c3, v) to the last bit: the free functions below
// solve through this class themselves.
class BezierParamSolver {
 public:
  BezierParamSolver() = default;
  BezierParamSolver(double c0, double c1, double c2, double c3);

  double paramAt(double v) const { return solve(v, false); }
  // The height-crossing rule of SegmentPointAtY.
  double heightCrossingParamAt(double v) const { return solve(v, true); }

 private:
  enum class Route : unsigned char { None, Cubic, Quadratic, Linear };
  double solve(double v, bool heightCrossing) const;
  double solveCubic(double v) const;
  double polishRoot(double v, double t) const;
  double polishNear(double v, double t) const;
  double bracketedNewton(double v, double lo, double flo, double hi, double fhi, double t, double ft,
                         double slopeAtT, double stepAtT) const;
  double value(double t) const;
  double slope(double t) const;

  BezierCoordinate curve_;
  double c3_ = 0.0;
  double a3_ = 0.0, a2_ = 0.0, a1_ = 0.0;  // power-basis coefficients after the noise test
  Route route_ = Route::None;
  // Cubic route: the parts of the discriminant and of the trigonometric and
  // Cardano forms that do not depend on the value.
  double dA_ = 0.0, dB_ = 0.0, dC_ = 0.0, dD_ = 0.0, dE_ = 0.0;
  double b2_ = 0.0, rPart_ = 0.0, q_ = 0.0, q3_ = 0.0, rootQ3_ = 0.0, m_ = 0.0, shift_ = 0.0;
  // How far a root's estimated cosine may stray from the true one.
  double estimateMargin_ = 0.0;
  // Quadratic route.
  double a1Squared_ = 0.0, fourA2_ = 0.0, twoA2_ = 0.0;
};

// A segment prepared for points at many x: pointAt(v) is
// SegmentPointAtX(p0, p1, p2, p3, v) to the last bit.
class SegmentXSolver {
 public:
  SegmentXSolver() = default;
  SegmentXSolver(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3);
  Point3D pointAt(double v) const;

 private:
  BezierCoordinate y_;
  BezierCoordinate z_;
  BezierParamSolver x_;
};

// The parameter t at which the cubic with control values c0..c3 equals v.
double BezierParamAtX(double c0, double c1, double c2, double c3, double v);

// Point of the segment p0..p3 whose x is v: x = v itself, y and z of the curve.
Point3D SegmentPointAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v);
// The same with the target's x as the value (the wizard passes a point).
Point3D SegmentPointAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        const Point3D& target);
double SegmentYAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v);
double SegmentZAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v);

// Point of the segment whose y is v: x and z of the curve, y = v itself. This
// one has no quadratic case of its own: a zero cubic coefficient is replaced
// by 1e-07 so the cubic route chooses the root. A y linear in t is solved as
// the linear case of the other members.
Point3D SegmentPointAtY(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v);

// Point of the segment whose z is v: x and y of the curve, z = v itself.
Point3D SegmentPointAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v);
double SegmentXAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v);
double SegmentYAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v);

}  // namespace kv
