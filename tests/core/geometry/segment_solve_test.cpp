#include "core/geometry/segment_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

TEST(SegmentSolve, ParameterTable) {
  struct Case {
    double c0, c1, c2, c3, v, t, tolerance;
  };
  const Case cases[] = {
      // x = 3t, the linear case: the end of the open interval keeps t = 0.
      {0, 1, 2, 3, 1.5, 0.5, 0},
      {0, 1, 2, 3, 0, 0, 0},
      {0, 1, 2, 3, 3, 0, 0},
      // Three real roots, R = 0: the true root (the old constant's error is gone).
      {0, 0, 3, 3, 1.5, 0.5, 1e-12},
      {10, 12, 18, 20, 15, 0.5, 1e-12},
      // One real root: kept also outside the segment.
      {0, 2, 2, 4, 1, 0.2019641810, 5e-11},
      {0, 2, 2, 4, 5, 1.1439548754, 5e-11},
      {0, 2, 2, 4, -1, -0.1439548754, 5e-11},
      {0, 2, 2, 4, 4, 1, 1e-15},
      {0, 2, 2, 4, 0, 0, 0},
      // A double root at an end keeps none.
      {0, 0, 3, 3, 3, 0, 0},
      {0, 0, 3, 3, 0, 0, 0},
      {0, 0.5, 3, 3, 3, 0, 0},
      // Quadratic: the root inside; none for a negative radicand.
      {0, 1, 3, 6, 2, 0.4574271078, 5e-11},
      {0, 1, 3, 6, -1, 0, 0},
      // Four equal values.
      {1, 1, 1, 1, 1, 0, 0},
      {0.1, 0.1, 0.1, 0.1, 0.1, 0, 0},
      // A straight segment with handles at decimals: its cubic coefficient is
      // rounding noise, and x = 0.075 lies a quarter of the way along.
      {0, 0.1, 0.2, 0.3, 0.075, 0.25, 1e-15},
      // ... and its end value is its end, outside the open interval.
      {0, 0.1, 0.2, 0.3, 0.3, 0, 0},
      // Roots -1.5, 0 and 0.6: the one at the start is not inside.
      {-2, -5, -5, 8, -2, 0.6, 1e-15},
  };
  for (const Case& c : cases) {
    const double t = BezierParamAtX(c.c0, c.c1, c.c2, c.c3, c.v);
    EXPECT_NEAR(t, c.t, c.tolerance) << c.c0 << " " << c.c1 << " " << c.c2 << " " << c.c3 << " at " << c.v;
  }
}

TEST(SegmentSolve, PointMembersReturnTheTargetAndNoTags) {
  Point3D p0 = P(0, 5, 7), p1 = P(1, 6, 8), p2 = P(2, 7, 9), p3 = P(3, 8, 10);
  p0.tag1 = -1;
  p3.tag5 = 4;
  Point3D r = SegmentPointAtX(p0, p1, p2, p3, 1.5);
  EXPECT_EQ(r.x, 1.5);
  EXPECT_EQ(r.y, 6.5);
  EXPECT_EQ(r.z, 8.5);
  EXPECT_EQ(r.tag1, 0);
  EXPECT_EQ(r.tag5, 0);
  // The end value is outside the open interval: the start point's y and z.
  r = SegmentPointAtX(p0, p1, p2, p3, 3);
  EXPECT_EQ(r, P(3, 5, 7));
  EXPECT_EQ(SegmentPointAtX(p0, p1, p2, p3, P(1.5, 99, 99)), P(1.5, 6.5, 8.5));
  EXPECT_EQ(SegmentYAtX(p0, p1, p2, p3, 1.5), 6.5);
  EXPECT_EQ(SegmentZAtX(p0, p1, p2, p3, 1.5), 8.5);

  // Solving z.
  const Point3D q0 = P(5, 7, 0), q1 = P(6, 8, 1), q2 = P(7, 9, 2), q3 = P(8, 10, 3);
  EXPECT_EQ(SegmentPointAtZ(q0, q1, q2, q3, 1.5), P(6.5, 8.5, 1.5));
  EXPECT_EQ(SegmentXAtZ(q0, q1, q2, q3, 1.5), 6.5);
  EXPECT_EQ(SegmentYAtZ(q0, q1, q2, q3, 1.5), 8.5);
  // One real root beyond the segment: the continuation of the curve.
  const Point3D c0 = P(0, 0, 0), c1 = P(1, 0, 2), c2 = P(2, 0, 2), c3 = P(3, 0, 4);
  EXPECT_NEAR(SegmentXAtZ(c0, c1, c2, c3, 5), 3 * 1.1439548754, 2e-10);
}

TEST(SegmentSolve, HeightCrossing) {
  // y = 3t - 3t^2 (an arch; its cubic term is exactly 0). The old solver took
  // the level cubic term as a tiny positive one; for a curve opening
  // downwards its root order then keeps the larger root.
  const Point3D a0 = P(0, 0, 0), a1 = P(1, 1, 1), a2 = P(2, 1, 2), a3 = P(3, 0, 3);
  const double upper = (3 + std::sqrt(3.0)) / 6;
  Point3D r = SegmentPointAtY(a0, a1, a2, a3, 0.5);
  EXPECT_NEAR(r.x, 3 * upper, 1e-12);
  EXPECT_EQ(r.y, 0.5);
  // Opening upwards: the smaller root.
  const Point3D b0 = P(0, 1, 0), b1 = P(1, 0, 0), b2 = P(2, 0, 0), b3 = P(3, 1, 0);
  r = SegmentPointAtY(b0, b1, b2, b3, 0.5);
  EXPECT_NEAR(r.x, 3 * (1 - upper), 1e-12);
  // A height the arch never reaches: the start point, never a far-away one.
  r = SegmentPointAtY(a0, a1, a2, a3, 2);
  EXPECT_EQ(r, P(0, 2, 0));
  // A height linear in t is solved like the other members.
  r = SegmentPointAtY(P(0, 0), P(1, 1), P(2, 2), P(3, 3), 1.5);
  EXPECT_EQ(r, P(1.5, 1.5, 0));
  // A real cubic height curve follows the common route.
  r = SegmentPointAtY(P(0, 0), P(1, 2), P(2, 2), P(3, 4), 1);
  EXPECT_NEAR(r.x, 3 * 0.2019641810, 2e-10);
}

// ---- against a reference ----------------------------------------------------

double Residual(const double c[4], double t, double v) { return BezierValue(c[0], c[1], c[2], c[3], t) - v; }

// Every root of B(t) = v within [lo, hi], by a fine scan and bisection.
std::vector<double> RootsByBisection(const double c[4], double v, double lo, double hi) {
  std::vector<double> roots;
  const int steps = 20000;
  double a = lo;
  double fa = Residual(c, a, v);
  for (int i = 1; i <= steps; ++i) {
    const double b = lo + (hi - lo) * i / steps;
    const double fb = Residual(c, b, v);
    if (fa == 0) {
      roots.push_back(a);
    } else if ((fa < 0) != (fb < 0) && fb != 0) {
      double x0 = a, x1 = b, f0 = fa;
      for (int k = 0; k < 200 && x1 - x0 > 0; ++k) {
        const double m = x0 + (x1 - x0) / 2;
        if (m == x0 || m == x1) break;
        const double fm = Residual(c, m, v);
        if ((fm < 0) == (f0 < 0)) {
          x0 = m;
          f0 = fm;
        } else {
          x1 = m;
        }
      }
      roots.push_back(x0 + (x1 - x0) / 2);
    }
    a = b;
    fa = fb;
  }
  return roots;
}

double Extent(const double c[4]) { return *std::max_element(c, c + 4) - *std::min_element(c, c + 4); }

// The curve at t gives back the value to within 1e-12 of the segment's
// extent, or within a few units of the last place of the values themselves
// when the extent is far smaller than they are.
void ExpectReproduces(const double c[4], double v, double t) {
  if (std::fabs(t) > 2) return;  // far on the continuation: values far larger
  double size = 0;
  for (int i = 0; i < 4; ++i) size = std::max(size, std::fabs(c[i]));
  EXPECT_LE(std::fabs(Residual(c, t, v)), 1e-12 * Extent(c) + 8 * DBL_EPSILON * size)
      << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " at " << v << " t " << t;
}

TEST(SegmentSolve, StraightSegmentsAtDecimalsGiveTheTrueParameter) {
  // Evenly spaced control values at decimal places: the cubic and quadratic
  // coefficients are rounding noise of either sign.
  const double starts[] = {0, 0.1, 0.37, -0.25, 1.3, 12.7, 250.3, -0.003};
  const double steps[] = {0.1, 0.01, 0.03, 0.007, 1.1, 0.3, 25.4, 1e-4};
  for (double a : starts) {
    for (double h : steps) {
      const double c[4] = {a, a + h, a + 2 * h, a + 3 * h};
      for (int k = 1; k < 40; ++k) {
        const double tTrue = k / 40.0;
        const double v = a + 3 * h * tTrue;
        const double t = BezierParamAtX(c[0], c[1], c[2], c[3], v);
        EXPECT_NEAR(t, tTrue, 1e-9) << a << " " << h << " " << k;
        ExpectReproduces(c, v, t);
      }
    }
  }
}

TEST(SegmentSolve, MonotoneAndNearlyStraightSegmentsMatchBisection) {
  std::mt19937 rng(2024);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double scales[] = {1e-2, 1.0, 300.0, 5000.0};
  const double wobbles[] = {0.0, 1e-12, 1e-9, 1e-6, 1e-3, 0.3};
  for (double scale : scales) {
    for (double wobble : wobbles) {
      for (int n = 0; n < 40; ++n) {
        const double a = (unit(rng) - 0.5) * scale;
        const double h = (0.05 + unit(rng)) * scale / 3;
        // Evenly spaced handles pushed off the line by `wobble`, staying
        // increasing so the segment has one crossing for every value.
        const double c[4] = {a, a + h * (1 + wobble * (unit(rng) - 0.5)),
                             a + h * (2 + wobble * (unit(rng) - 0.5)), a + 3 * h};
        const double v = a + 3 * h * (0.001 + 0.998 * unit(rng));
        const double t = BezierParamAtX(c[0], c[1], c[2], c[3], v);
        const std::vector<double> roots = RootsByBisection(c, v, 0.0, 1.0);
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_NEAR(t, roots[0], 1e-9);
        ExpectReproduces(c, v, t);
      }
    }
  }
}

TEST(SegmentSolve, SShapedSegmentsKeepTheRootOrder) {
  // Three real roots are tested smallest, largest, middle, and the last one
  // strictly inside the segment wins.
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> u(-1.0, 2.0);
  int threeRootCases = 0;
  for (int n = 0; n < 400; ++n) {
    const double c[4] = {0.0, u(rng), u(rng), 1.0};
    const double v = 0.05 + 0.9 * (u(rng) + 1) / 3;
    const std::vector<double> roots = RootsByBisection(c, v, -3.0, 4.0);
    const double t = BezierParamAtX(c[0], c[1], c[2], c[3], v);
    auto inside = [](double r) { return r > 1e-9 && r < 1 - 1e-9; };
    if (roots.size() == 3) {
      // Skip values within reach of a boundary or of a near-double root.
      bool clear = true;
      for (double r : roots) clear = clear && std::fabs(r) > 1e-6 && std::fabs(r - 1) > 1e-6;
      clear = clear && roots[1] - roots[0] > 1e-4 && roots[2] - roots[1] > 1e-4;
      if (!clear) continue;
      ++threeRootCases;
      double expected = 0;
      if (inside(roots[0])) expected = roots[0];
      if (inside(roots[2])) expected = roots[2];
      if (inside(roots[1])) expected = roots[1];
      EXPECT_NEAR(t, expected, 1e-9) << c[1] << " " << c[2] << " at " << v;
      if (expected != 0) ExpectReproduces(c, v, t);
    } else if (roots.size() == 1 && inside(roots[0])) {
      EXPECT_NEAR(t, roots[0], 1e-9) << c[1] << " " << c[2] << " at " << v;
      ExpectReproduces(c, v, t);
    }
  }
  EXPECT_GT(threeRootCases, 20);
}

// The solver as earlier versions wrote it (the constant 6.2831853, no
// polishing), for comparing which root wins on well-conditioned segments. A
// height crossing put 1e-07 in place of a level cubic term; with coefficients
// of a few units that stand-in is so badly conditioned that its roots are
// noise, so the comparison uses a small stand-in of the same sign that keeps
// the same order of roots: a thousandth of the quadratic term.
double OldSolver(const double c[4], double v, bool heightCrossing) {
  double a3 = c[3] - 3 * c[2] + 3 * c[1] - c[0];
  const double a2 = 3 * c[2] - 6 * c[1] + 3 * c[0];
  const double a1 = 3 * c[1] - 3 * c[0];
  const double a0 = c[0] - v;
  const double D = 18 * a3 * a2 * a1 * a0 - 4 * a2 * a2 * a2 * a0 + a2 * a2 * a1 * a1 -
                   4 * a3 * a1 * a1 * a1 - 27 * a3 * a3 * a0 * a0;
  double t = 0;
  if (heightCrossing && a3 == 0) a3 = 1e-3 * std::fabs(a2);
  if (a3 != 0) {
    const double b2 = a2 / a3, b1 = a1 / a3, b0 = a0 / a3;
    const double Q = (b2 * b2 - 3 * b1) / 9;
    const double R = (2 * b2 * b2 * b2 - 9 * b2 * b1 + 27 * b0) / 54;
    if (Q > 0 && Q * Q * Q > R * R && D > 0) {
      const double th = ArcCos(R / std::sqrt(Q * Q * Q));
      const double r[3] = {-2 * std::sqrt(Q) * std::cos(th / 3) - b2 / 3,
                           -2 * std::sqrt(Q) * std::cos((th + 6.2831853) / 3) - b2 / 3,
                           -2 * std::sqrt(Q) * std::cos((th - 6.2831853) / 3) - b2 / 3};
      for (double x : r)
        if (x > 0 && x < 1) t = x;
    } else if (D < 0) {
      const double sg = R > 0 ? 1 : (R < 0 ? -1 : 0);
      const double S = -sg * std::cbrt(std::fabs(R) + std::sqrt(std::fabs(R * R - Q * Q * Q)));
      const double T = S != 0 ? Q / S : 0;
      t = S + T - b2 / 3;
    }
  } else if (a2 != 0) {
    const double rad = a1 * a1 - 4 * a2 * a0;
    if (rad >= 0) {
      const double r1 = (-a1 + std::sqrt(rad)) / (2 * a2), r2 = (-a1 - std::sqrt(rad)) / (2 * a2);
      if (r1 > 0 && r1 < 1) t = r1;
      if (r2 > 0 && r2 < 1) t = r2;
    }
  } else if (a1 != 0) {
    const double r = -a0 / a1;
    if (r > 0 && r < 1) t = r;
  }
  return t;
}

TEST(SegmentSolve, SameRootAsTheOldSolverOnWellConditionedSegments) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> small(-8, 8);
  int compared = 0;
  for (int n = 0; n < 3000; ++n) {
    // Whole-number control values keep every coefficient exact.
    const double c[4] = {double(small(rng)), double(small(rng)), double(small(rng)), double(small(rng))};
    const double v = small(rng) + 0.5 * (small(rng) % 2);
    for (bool height : {false, true}) {
      const double old = OldSolver(c, v, height);
      // Leave out roots the old solver got only within its error of an end.
      const bool levelCubic = c[3] - 3 * c[2] + 3 * c[1] - c[0] == 0;
      const double nearEnd = height && levelCubic ? 0.01 : 1e-5;
      if (std::fabs(old) < nearEnd || std::fabs(old - 1) < nearEnd) continue;
      const Point3D p0 = P(0, c[0]), p1 = P(1, c[1]), p2 = P(2, c[2]), p3 = P(3, c[3]);
      const double t =
          height ? SegmentPointAtY(p0, p1, p2, p3, v).x / 3 : BezierParamAtX(c[0], c[1], c[2], c[3], v);
      // The old height crossing of a quadratic without real roots went to the
      // far root of its stand-in cubic; that case now keeps t = 0.
      if (height && std::fabs(old) > 100) continue;
      ++compared;
      // The stand-in moves the roots by about a thousandth.
      const double tolerance = height && levelCubic ? 0.01 : 1e-4;
      if (t != 0) ExpectReproduces(c, v, t);
      EXPECT_NEAR(t, old, tolerance) << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " at " << v
                                     << (height ? " (height)" : "");
    }
  }
  EXPECT_GT(compared, 1000);
}

// The hydrostatics pass cuts through prepared segments, the one-off queries
// through the free functions; both must give the same points to the last
// bit, and the heights must be de Casteljau's construction itself. Random
// segments of every kind: increasing, S-shaped (three roots), tangent at an
// end (a handle level with its end), straight with decimal handles and
// nearly straight; at the ends, just inside and beyond them, and between.
TEST(SegmentSolve, PreparedSegmentsGiveTheOneOffPointsBitForBit) {
  std::mt19937 rng(1313);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const auto deCasteljau = [](const double c[4], double t) {
    const double q01 = c[0] + (c[1] - c[0]) * t, q12 = c[1] + (c[2] - c[1]) * t,
                 q23 = c[2] + (c[3] - c[2]) * t;
    const double r0 = q01 + (q12 - q01) * t, r1 = q12 + (q23 - q12) * t;
    return r0 + (r1 - r0) * t;
  };
  int compared = 0;
  for (int n = 0; n < 4000; ++n) {
    const double a = (unit(rng) - 0.5) * 200.0;
    const double len = 0.01 + unit(rng) * 50.0;
    double x[4];
    switch (n % 5) {
      case 0:  // increasing
        x[0] = a, x[1] = a + len * unit(rng) * 0.6, x[2] = a + len * (0.4 + 0.6 * unit(rng)), x[3] = a + len;
        break;
      case 1:  // S-shaped: handles past the far end
        x[0] = a, x[1] = a + len * (1 + unit(rng)), x[2] = a - len * unit(rng), x[3] = a + len;
        break;
      case 2:  // tangent at one end
        x[0] = a, x[1] = n % 2 ? a : a + len * 0.5, x[2] = n % 2 ? a + len * 0.5 : a + len, x[3] = a + len;
        break;
      case 3:  // straight, handles at decimals
        x[0] = 0.1 * std::round(a), x[1] = x[0] + 0.1, x[2] = x[0] + 0.2, x[3] = x[0] + 0.3;
        break;
      default:  // nearly straight
        x[0] = a, x[1] = a + len / 3 * (1 + 1e-9 * unit(rng)), x[2] = a + len * 2 / 3, x[3] = a + len;
        break;
    }
    const double y[4] = {unit(rng), unit(rng) * 3, -unit(rng), unit(rng) * 10};
    const double z[4] = {-unit(rng) * 7, unit(rng), unit(rng) * 5, -unit(rng)};
    const Point3D p0{x[0], y[0], z[0]}, p1{x[1], y[1], z[1]}, p2{x[2], y[2], z[2]}, p3{x[3], y[3], z[3]};
    const SegmentXSolver prepared(p0, p1, p2, p3);
    const double span = x[3] - x[0];
    std::vector<double> values = {x[0],
                                  x[1],
                                  x[2],
                                  x[3],
                                  std::nextafter(x[0], x[3]),
                                  std::nextafter(x[3], x[0]),
                                  x[0] - 0.25 * span,
                                  x[3] + 0.25 * span};
    for (int k = 1; k < 40; ++k) values.push_back(x[0] + span * k / 40.0);
    for (double v : values) {
      const Point3D got = prepared.pointAt(v);
      const Point3D want = SegmentPointAtX(p0, p1, p2, p3, v);
      const double t = BezierParamAtX(x[0], x[1], x[2], x[3], v);
      ASSERT_TRUE(sameBits(got.x, want.x) && sameBits(got.y, want.y) && sameBits(got.z, want.z) &&
                  sameBits(got.y, deCasteljau(y, t)) && sameBits(got.z, deCasteljau(z, t)))
          << x[0] << " " << x[1] << " " << x[2] << " " << x[3] << " at " << v;
      ++compared;
    }
  }
  EXPECT_GT(compared, 100000);
}

}  // namespace
}  // namespace kv
