// Points, vectors and distances: the small measuring and combining functions
// that every part of the program uses on Point3D values.
//
// All of them are pure and allocate nothing. Every function that returns a
// Point3D sets x, y and z and returns all six tags 0; no function reads a tag.
#pragma once

#include <concepts>
#include <span>
#include <string_view>

#include "core/geometry/points.h"

namespace kv {

// A straight piece between two points (for SegmentCross).
struct Segment3D {
  Point3D start;
  Point3D end;
};

// Distance between a and b in space.
double Distance3D(const Point3D& a, const Point3D& b);

// Distance in the plane of the first two coordinates.
double Distance2D(double ax, double ay, double bx, double by);

// Any record that begins with x and y (Point2D, Point3D, ...).
template <class A, class B>
requires requires(const A& a, const B& b) {
  { a.x } -> std::convertible_to<double>;
  { a.y } -> std::convertible_to<double>;
  { b.x } -> std::convertible_to<double>;
  { b.y } -> std::convertible_to<double>;
}
double Distance2D(const A& a, const B& b) {
  return Distance2D(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                    static_cast<double>(b.y));
}

// Distance in a named coordinate plane: "XY" (x and y), "XZ" (x and z),
// "ZY" (y and z). Names are compared exactly; any other name gives 0.
double DistanceInPlane(const Point3D& a, const Point3D& b, std::string_view plane);

// Distance from a mouse position (u, v) in a view, in inches, to a point in
// hull lengths, scaled by the design's modelScale: "XY" (x, y), "XZ" (x, z),
// "ZY" (z, y); "normal" measures (x, y) against (u, v) without scaling. Any
// other name gives 0. The scale is all this needs of the design, so the
// geometry takes it as a number and stays free of the hull model.
double ScreenDistanceToVertex(double modelScale, double u, double v, const Point3D& position,
                              std::string_view plane);
double ScreenDistanceToVertex(double modelScale, const Point2D& viewPoint, const Point3D& position,
                              std::string_view plane);

double DotProduct(const Point3D& a, const Point3D& b);
double VectorLength(const Point3D& v);
Point3D CrossProduct(const Point3D& a, const Point3D& b);
// (s1.end - s1.start) x (s2.end - s2.start).
Point3D SegmentCross(const Segment3D& s1, const Segment3D& s2);

// v divided by its length; a vector of length exactly 0 gives (0, 0, 0).
Point3D Normalize(const Point3D& v);

// Arc cosine in radians: 1 gives 0, -1 gives 3.14159265358979 (the old
// decimal constant), values outside -1..1 give 0. A cosine that rounding
// pushed a hair past 1 or -1 is taken as 1 or -1.
double ArcCos(double x);

// Angle between two vectors in radians; 0 when either has length 0.
double AngleBetween(const Point3D& a, const Point3D& b);

// Direction angle of (x, y) from +x towards +y, by quadrant, in 0..6.2831853;
// the zero vector gives 6.2831853.
double VectorAngle2D(double x, double y);

// p turned about the axis through the origin (a unit vector) by angle
// radians, clockwise seen from the tip of the axis.
Point3D RotateAboutAxis(const Point3D& p, const Point3D& axis, double angle);

// The turn of RotateAboutAxis with its cosine, sine and coefficients worked
// out once, for turning many points by one angle: apply(p) gives exactly
// RotateAboutAxis(p, axis, angle), to the last bit.
struct AxisRotation {
  AxisRotation(const Point3D& axis, double angle);
  Point3D apply(const Point3D& p) const;
  // p turned about the axis through `pivot`: the turn of p - pivot, plus
  // pivot. Tags 0.
  Point3D applyAbout(const Point3D& p, const Point3D& pivot) const;

  // Row r, column c of the turn: x' = m[0][0] p.x + m[0][1] p.y + m[0][2] p.z.
  double m[3][3];
};

// Area of the closed polygon of points 1..count in the y-z plane (x is
// ignored, element 0 is not read). A count below 1 gives 0; a count beyond
// the list is cut to the points the list holds.
double SectionArea(int count, std::span<const Point3D> points);

// Mirror image of r in the plane that cuts the segment p-q square at its
// middle. With p equal to q there is no such plane: r comes back unchanged.
Point3D MirrorAcrossMidplane(const Point3D& p, const Point3D& q, const Point3D& r);

}  // namespace kv
