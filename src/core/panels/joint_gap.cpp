/*
 * Builds the drawn cutting gap of one joint segment. JointTaperMode picks a ramp from the
 * segment's place in its chain, JointHalfGap turns the gap exponent into inches, and JointTaper
 * scales that half gap along the curve. JointGapOutlineOf samples the Bezier and pushes each
 * sample to both sides to make the two outlines.
 */
#include "core/panels/joint_gap.h"

#include <cmath>

#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"

namespace kv {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717959;

// The unit normal (e.y, -e.x) / |e| of a direction in the plane, as the cross
// product with the z axis gives it; zero for a zero direction.
Point3D planeNormal(double ex, double ey) {
  return Normalize(CrossProduct(Point3D{ex, ey, 0.0}, Point3D{0.0, 0.0, 1.0}));
}

}  // namespace

int JointTaperMode(int i, int n) {
  if (n == 1) return 3;
  if (i == 1) return 1;
  if (i == n) return 2;
  return 0;
}

// For k = 7 this is 1/128 / 2 = 0.00390625 inch.
double JointHalfGap(int k) { return 1.0 / std::pow(2.0, k) / 2.0; }

double JointTaper(int taperMode, double t) {
  switch (taperMode) {
    case 1:
      // The ramps, with t from 0 to 1: mode 1 rises from 0 to 1, mode 2 falls from 1 to 0, and
      // mode 3 goes 0, 1, 0, peaking at t = 0.5.
      return (1.0 - std::cos(kPi * t)) / 2.0;
    case 2:
      return (1.0 + std::cos(kPi * t)) / 2.0;
    case 3:
      return (1.0 + std::cos(kTwoPi * t - kPi)) / 2.0;
    default:
      return 1.0;
  }
}

JointGapOutline JointGapOutlineOf(const JointSegment& g, int taperMode, int gapExponent, double step,
                                  double end) {
  JointGapOutline out;
  const double half = JointHalfGap(gapExponent);
  out.lastHalfGap = half;
  // The first and only segments start on a panel edge, where the gap is closed.
  const double h0 = taperMode == 1 || taperMode == 3 ? 0.0 : half;
  const Point3D n0 = planeNormal(g.p1.x - g.p0.x, g.p1.y - g.p0.y);
  out.a[0] = Point2D{g.p0.x + h0 * n0.x, g.p0.y + h0 * n0.y, 0};
  out.b[0] = Point2D{g.p0.x - h0 * n0.x, g.p0.y - h0 * n0.y, 0};
  out.count = 1;
  double prevX = g.p0.x;
  double prevY = g.p0.y;
  // With step 0.01, the end of 1.01 lets the running sum reach about 1.0 despite its rounding
  // drift. The kPoints cap (start point plus 100 samples) keeps the arrays from overflowing.
  for (double t = step; t <= end && out.count < JointGapOutline::kPoints; t += step) {
    const double x = BezierValue(g.p0.x, g.p1.x, g.p2.x, g.p3.x, t);
    const double y = BezierValue(g.p0.y, g.p1.y, g.p2.y, g.p3.y, t);
    const double h = half * JointTaper(taperMode, t);
    out.lastHalfGap = h;
    // The normal comes from the chord back to the previous sample, so the offset follows the
    // curve's direction.
    const Point3D n = planeNormal(x - prevX, y - prevY);
    out.a[static_cast<std::size_t>(out.count)] = Point2D{x + h * n.x, y + h * n.y, 0};
    out.b[static_cast<std::size_t>(out.count)] = Point2D{x - h * n.x, y - h * n.y, 0};
    ++out.count;
    prevX = x;
    prevY = y;
  }
  return out;
}

}  // namespace kv
