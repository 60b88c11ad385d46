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

#include "core/model/hull_model.h"

namespace kv {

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
