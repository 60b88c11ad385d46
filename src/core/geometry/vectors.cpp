/*
 * Measures and combines Point3D values: distances in space and in named planes, dot and cross
 * products, normalising, angles, axis turns, the area of a section polygon and a mirror image
 * across a midplane. Each function is pure and builds its result through makePoint. AxisRotation
 * computes a turn matrix once, and RotateAboutAxis builds one on every call, so both give the same
 * bits.
 */
#include "core/geometry/vectors.h"

#include <cmath>

namespace kv {

namespace {

// Starts from a default Point3D and sets only x, y and z, so every other member keeps its default
// value.
Point3D makePoint(double x, double y, double z) {
  Point3D p;
  p.x = x;
  p.y = y;
  p.z = z;
  return p;
}

// How far past 1 a cosine may be pushed by the rounding of a dot product
// over two lengths before it counts as a real value outside -1..1.
constexpr double kCosineSlack = 1e-12;

}  // namespace

double Distance3D(const Point3D& a, const Point3D& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double Distance2D(double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  return std::sqrt(dx * dx + dy * dy);
}

double DistanceInPlane(const Point3D& a, const Point3D& b, std::string_view plane) {
  double d1 = 0.0;
  double d2 = 0.0;
  if (plane == "XY") {
    d1 = b.x - a.x;
    d2 = b.y - a.y;
  } else if (plane == "XZ") {
    d1 = b.x - a.x;
    d2 = b.z - a.z;
  } else if (plane == "ZY") {
    d1 = b.y - a.y;
    d2 = b.z - a.z;
  } else {
    return 0.0;
  }
  return std::sqrt(d1 * d1 + d2 * d2);
}

// Example in "XY" with scale 2: position (1.5, 0.5) maps to (3, 1), so a mouse at u = 3, v = 1 is
// at distance 0.
double ScreenDistanceToVertex(double modelScale, double u, double v, const Point3D& position,
                              std::string_view plane) {
  const double s = modelScale;
  double du = 0.0;
  double dv = 0.0;
  if (plane == "XY") {
    du = s * position.x - u;
    dv = s * position.y - v;
  } else if (plane == "XZ") {
    du = s * position.x - u;
    dv = s * position.z - v;
  } else if (plane == "ZY") {
    du = s * position.z - u;
    dv = s * position.y - v;
  } else if (plane == "normal") {
    du = position.x - u;
    dv = position.y - v;
  } else {
    return 0.0;
  }
  return std::sqrt(du * du + dv * dv);
}

double ScreenDistanceToVertex(double modelScale, const Point2D& viewPoint, const Point3D& position,
                              std::string_view plane) {
  return ScreenDistanceToVertex(modelScale, viewPoint.x, viewPoint.y, position, plane);
}

double DotProduct(const Point3D& a, const Point3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double VectorLength(const Point3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Point3D CrossProduct(const Point3D& a, const Point3D& b) {
  return makePoint(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

Point3D SegmentCross(const Segment3D& s1, const Segment3D& s2) {
  const Point3D d1 = makePoint(s1.end.x - s1.start.x, s1.end.y - s1.start.y, s1.end.z - s1.start.z);
  const Point3D d2 = makePoint(s2.end.x - s2.start.x, s2.end.y - s2.start.y, s2.end.z - s2.start.z);
  return CrossProduct(d1, d2);
}

Point3D Normalize(const Point3D& v) {
  const double len = VectorLength(v);
  if (len == 0.0) return Point3D{};
  return makePoint(v.x / len, v.y / len, v.z / len);
}

double ArcCos(double x) {
  // Rounding can push the cosine of two parallel or opposite vectors a few
  // units of the last place past 1; such a value is 1, not an error.
  if (x > 1.0 && x <= 1.0 + kCosineSlack) x = 1.0;
  if (x < -1.0 && x >= -1.0 - kCosineSlack) x = -1.0;
  // The ends are handled before the atan form, whose sqrt(1 - x*x) is 0 there and would divide by
  // zero.
  if (x == 1.0) return 0.0;
  if (x == -1.0) return 3.14159265358979;
  if (!(x > -1.0 && x < 1.0)) return 0.0;  // outside the domain, or NaN
  // atan(-x / sqrt(1 - x*x)) + pi/2 equals acos(x) inside -1..1; for x = 0.5 the quotient is
  // -0.577, its atan is -pi/6, and the result is pi/3.
  const double r = std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0);
  return std::isfinite(r) ? r : 0.0;
}

double AngleBetween(const Point3D& a, const Point3D& b) {
  const double lengths = VectorLength(a) * VectorLength(b);
  if (lengths == 0.0) return 0.0;
  return ArcCos(DotProduct(a, b) / lengths);
}

// Takes the first-quadrant angle of |y|/|x| and places it by the signs: x = -1, y = -1 gives pi/4
// + P, about 3.927.
double VectorAngle2D(double x, double y) {
  constexpr double P = 3.14159265;
  if (x == 0.0) {
    if (y > 0.0) return P / 2.0;
    if (y < 0.0) return 1.5 * P;
    return 6.2831853;
  }
  if (y == 0.0) return x > 0.0 ? 0.0 : P;
  const double atn = std::atan(std::fabs(y) / std::fabs(x));
  if (x > 0.0) return y > 0.0 ? atn : 6.2831853 - atn;
  return y > 0.0 ? P - atn : atn + P;
}

// The axis must be a unit vector. For axis (0, 0, 1) and angle pi/2, k = 0 and s = 1, so m[1][0] =
// -1 and (1, 0, 0) turns to (0, -1, 0): clockwise seen from +z.
AxisRotation::AxisRotation(const Point3D& axis, double angle) {
  const double k = std::cos(angle);
  const double s = std::sin(angle);
  const double a = axis.x;
  const double b = axis.y;
  const double e = axis.z;
  m[0][0] = a * a + (1.0 - a * a) * k;
  m[0][1] = a * b * (1.0 - k) + e * s;
  m[0][2] = a * e * (1.0 - k) - b * s;
  m[1][0] = a * b * (1.0 - k) - e * s;
  m[1][1] = b * b + (1.0 - b * b) * k;
  m[1][2] = b * e * (1.0 - k) + a * s;
  m[2][0] = a * e * (1.0 - k) + b * s;
  m[2][1] = b * e * (1.0 - k) - a * s;
  m[2][2] = e * e + (1.0 - e * e) * k;
}

Point3D AxisRotation::apply(const Point3D& p) const {
  return makePoint(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
                   m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                   m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z);
}

Point3D AxisRotation::applyAbout(const Point3D& p, const Point3D& pivot) const {
  const Point3D q = apply(makePoint(p.x - pivot.x, p.y - pivot.y, p.z - pivot.z));
  return makePoint(q.x + pivot.x, q.y + pivot.y, q.z + pivot.z);
}

Point3D RotateAboutAxis(const Point3D& p, const Point3D& axis, double angle) {
  return AxisRotation(axis, angle).apply(p);
}

// Shoelace sum over the edges i to i+1 for i = 1..n-1, plus the closing edge n to 1. For the
// square (0,0), (1,0), (1,1), (0,1) in (y, z) the terms are 0, -1, -1 and 0; fabs(-2)/2 = 1.
double SectionArea(int count, std::span<const Point3D> points) {
  const int available = static_cast<int>(points.size()) - 1;
  const int n = count < available ? count : available;
  if (n < 1) return 0.0;
  double sum = 0.0;
  for (int i = 1; i <= n - 1; ++i) {
    sum = sum + (points[i + 1].y * points[i].z - points[i].y * points[i + 1].z);
  }
  sum = sum + (points[1].y * points[n].z - points[n].y * points[1].z);
  return std::fabs(sum) / 2.0;
}

Point3D MirrorAcrossMidplane(const Point3D& p, const Point3D& q, const Point3D& r) {
  const Point3D d = makePoint(q.x - p.x, q.y - p.y, q.z - p.z);
  const double len = VectorLength(d);
  const double len2 = len * len;
  // Also catches a squared length that overflowed or is NaN.
  if (len2 == 0.0 || !std::isfinite(len2)) return makePoint(r.x, r.y, r.z);
  const Point3D rp = makePoint(r.x - p.x, r.y - p.y, r.z - p.z);
  // s places the foot of r on the line p to q, and r is moved by (1 - 2s)d. With p = (0,0,0), q =
  // (2,0,0) and r = (0.5,3,0): s = 0.25, so r moves by 1 in x to (1.5,3,0).
  const double s = DotProduct(rp, d) / len2;
  const Point3D f1 = makePoint(p.x + s * d.x, p.y + s * d.y, p.z + s * d.z);
  const Point3D f2 = makePoint(p.x + (1.0 - s) * d.x, p.y + (1.0 - s) * d.y, p.z + (1.0 - s) * d.z);
  return makePoint(r.x - f1.x + f2.x, r.y - f1.y + f2.y, r.z - f1.z + f2.z);
}

}  // namespace kv
