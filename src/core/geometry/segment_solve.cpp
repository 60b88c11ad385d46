#include "core/geometry/segment_solve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "core/geometry/bezier.h"

namespace kv {

namespace {

// The four control values of the solved coordinate and the target value.
struct Equation {
  double c0;
  double c1;
  double c2;
  double c3;
  double v;

  double residual(double t) const { return BezierValue(c0, c1, c2, c3, t) - v; }
  // dB/dt from the derivative curve, by de Casteljau as well.
  double slope(double t) const {
    const double d0 = c1 - c0;
    const double d1 = c2 - c1;
    const double d2 = c3 - c2;
    const double q0 = d0 + (d1 - d0) * t;
    const double q1 = d1 + (d2 - d1) * t;
    return 3.0 * (q0 + (q1 - q0) * t);
  }
};

bool sameSign(double a, double b) { return (a < 0.0) == (b < 0.0); }

// Newton steps kept inside a bracket [lo, hi] whose ends have residuals of
// opposite signs, falling back to halving when a step would leave it.
double bracketedNewton(const Equation& eq, double lo, double flo, double hi, double t) {
  for (int iter = 0; iter < 80; ++iter) {
    const double ft = eq.residual(t);
    if (ft == 0.0) return t;
    if (sameSign(ft, flo)) {
      lo = t;
      flo = ft;
    } else {
      hi = t;
    }
    const double d = eq.slope(t);
    double next = d != 0.0 ? t - ft / d : lo + (hi - lo) / 2.0;
    if (!(next > std::min(lo, hi) && next < std::max(lo, hi))) next = lo + (hi - lo) / 2.0;
    if (next == t || next == lo || next == hi) {
      // Nothing left between the bracket ends: the best of the three.
      const double fl = std::fabs(eq.residual(lo));
      const double fh = std::fabs(eq.residual(hi));
      const double fa = std::fabs(ft);
      if (fa <= fl && fa <= fh) return t;
      return fl <= fh ? lo : hi;
    }
    t = next;
  }
  return t;
}

// Newton from a root found in closed form onto the true root next to it.
double polishNear(const Equation& eq, double t) {
  if (!std::isfinite(t)) return t;
  const double ft = eq.residual(t);
  if (ft == 0.0) return t;
  const double scale = std::max(1.0, std::fabs(t));
  const double d = eq.slope(t);
  double h = d != 0.0 ? 4.0 * std::fabs(ft / d) : 0.0;
  if (!std::isfinite(h)) h = 0.0;
  h = std::max(h, 4.0 * DBL_EPSILON * scale);
  for (; h <= 0.05 * scale; h *= 8.0) {
    const double lo = t - h;
    const double hi = t + h;
    const double flo = eq.residual(lo);
    const double fhi = eq.residual(hi);
    if (flo == 0.0) return lo;
    if (fhi == 0.0) return hi;
    if (!sameSign(flo, fhi)) return bracketedNewton(eq, lo, flo, hi, t);
  }
  // No change of sign nearby: the curve only touches the value here. Newton
  // steps that must each bring the curve nearer to the value.
  double best = t;
  double fbest = std::fabs(ft);
  for (int i = 0; i < 8 && fbest > 0.0; ++i) {
    const double s = eq.slope(best);
    if (s == 0.0) break;
    const double next = best - eq.residual(best) / s;
    const double fnext = std::fabs(eq.residual(next));
    if (!(fnext < fbest)) break;
    best = next;
    fbest = fnext;
  }
  return best;
}

// Moves a root found in closed form onto the true root of the curve next to
// it. The closed forms lose digits on ill-conditioned cubics; this keeps the
// root that was chosen and only removes their error. A root at an end of the
// segment (the value equals an end's value) is put exactly on that end, so
// the open-interval test sees it as the end it is.
double polishRoot(const Equation& eq, double t) {
  const double r = polishNear(eq, t);
  constexpr double kEndReach = 1e-9;
  if (eq.c0 == eq.v && std::fabs(r) < kEndReach) return 0.0;
  if (eq.c3 == eq.v && std::fabs(r - 1.0) < kEndReach) return 1.0;
  return r;
}

bool strictlyInside(double r) { return r > 0.0 && r < 1.0; }

double sgn(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// A coefficient below this share of the control values' size is rounding
// noise: a straight segment with handles at 0.1, 0.2, 0.3 leaves a cubic
// coefficient of 1e-17 that would otherwise send it down the cubic route.
constexpr double kNegligible = 1e-12;

enum class Variant { Normal, HeightCrossing };

double solveParam(const Equation& eq, Variant variant) {
  const double c0 = eq.c0;
  const double c1 = eq.c1;
  const double c2 = eq.c2;
  const double c3 = eq.c3;
  double a3 = c3 - 3.0 * c2 + 3.0 * c1 - c0;
  double a2 = 3.0 * c2 - 6.0 * c1 + 3.0 * c0;
  double a1 = 3.0 * c1 - 3.0 * c0;
  const double a0 = c0 - eq.v;

  const double size = std::max({std::fabs(c0), std::fabs(c1), std::fabs(c2), std::fabs(c3)});
  const double noise = kNegligible * size;
  if (std::fabs(a3) <= noise) {
    a3 = 0.0;
    if (std::fabs(a2) <= noise) {
      a2 = 0.0;
      if (std::fabs(a1) <= noise) a1 = 0.0;
    }
  }

  double t = 0.0;
  if (a3 != 0.0) {
    const double D = 18.0 * a3 * a2 * a1 * a0 - 4.0 * a2 * a2 * a2 * a0 + a2 * a2 * a1 * a1 -
                     4.0 * a3 * a1 * a1 * a1 - 27.0 * a3 * a3 * a0 * a0;
    const double b2 = a2 / a3;
    const double b1 = a1 / a3;
    const double b0 = a0 / a3;
    const double Q = (b2 * b2 - 3.0 * b1) / 9.0;
    const double R = (2.0 * b2 * b2 * b2 - 9.0 * b2 * b1 + 27.0 * b0) / 54.0;
    const double Q3 = Q * Q * Q;
    if (Q > 0.0 && Q3 > R * R && D > 0.0) {
      // Three real roots, tested in the order smallest, largest, middle; the
      // last one strictly inside the segment wins.
      const double theta = std::acos(std::clamp(R / std::sqrt(Q3), -1.0, 1.0));
      const double m = -2.0 * std::sqrt(Q);
      const double shift = b2 / 3.0;
      constexpr double kTwoPi = 2.0 * std::numbers::pi;
      const double roots[3] = {m * std::cos(theta / 3.0) - shift,
                               m * std::cos((theta + kTwoPi) / 3.0) - shift,
                               m * std::cos((theta - kTwoPi) / 3.0) - shift};
      for (double r : roots) {
        // Only roots near the segment can pass the test; far ones stay as
        // they are.
        if (r > -0.25 && r < 1.25) r = polishRoot(eq, r);
        if (strictlyInside(r)) t = r;
      }
    } else if (D < 0.0) {
      // One real root, kept wherever it lies.
      const double S = -sgn(R) * std::cbrt(std::fabs(R) + std::sqrt(std::fabs(R * R - Q3)));
      const double T = S != 0.0 ? Q / S : 0.0;
      t = polishRoot(eq, S + T - b2 / 3.0);
    }
    // Otherwise a double root (or a triple one): none is kept.
  } else if (a2 != 0.0) {
    const double radicand = a1 * a1 - 4.0 * a2 * a0;
    if (radicand >= 0.0) {
      const double s = std::sqrt(radicand);
      const double r1 = polishRoot(eq, (-a1 + s) / (2.0 * a2));
      const double r2 = polishRoot(eq, (-a1 - s) / (2.0 * a2));
      if (variant == Variant::Normal) {
        if (strictlyInside(r1)) t = r1;
        if (strictlyInside(r2)) t = r2;
      } else if (radicand > 0.0) {
        // The height crossing solves a level cubic term as a tiny positive
        // one; its three-root route then prefers the smaller of the two
        // roots when the curve opens upwards and the larger one otherwise.
        const double lower = std::min(r1, r2);
        const double upper = std::max(r1, r2);
        const double preferred = a2 > 0.0 ? lower : upper;
        const double other = a2 > 0.0 ? upper : lower;
        if (strictlyInside(other)) t = other;
        if (strictlyInside(preferred)) t = preferred;
      }
    }
  } else if (a1 != 0.0) {
    const double r = polishRoot(eq, -a0 / a1);
    if (strictlyInside(r)) t = r;
  }
  return t;
}

Point3D pointAt(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t) {
  return BezierPoint(p0, p1, p2, p3, t);
}

}  // namespace

double BezierParamAtX(double c0, double c1, double c2, double c3, double v) {
  return solveParam(Equation{c0, c1, c2, c3, v}, Variant::Normal);
}

Point3D SegmentPointAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        double v) {
  const double t = solveParam(Equation{p0.x, p1.x, p2.x, p3.x, v}, Variant::Normal);
  Point3D r = pointAt(p0, p1, p2, p3, t);
  r.x = v;
  return r;
}

Point3D SegmentPointAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        const Point3D& target) {
  return SegmentPointAtX(p0, p1, p2, p3, target.x);
}

double SegmentYAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = solveParam(Equation{p0.x, p1.x, p2.x, p3.x, v}, Variant::Normal);
  return BezierValue(p0.y, p1.y, p2.y, p3.y, t);
}

double SegmentZAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = solveParam(Equation{p0.x, p1.x, p2.x, p3.x, v}, Variant::Normal);
  return BezierValue(p0.z, p1.z, p2.z, p3.z, t);
}

Point3D SegmentPointAtY(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        double v) {
  const double t = solveParam(Equation{p0.y, p1.y, p2.y, p3.y, v}, Variant::HeightCrossing);
  Point3D r = pointAt(p0, p1, p2, p3, t);
  r.y = v;
  return r;
}

Point3D SegmentPointAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        double v) {
  const double t = solveParam(Equation{p0.z, p1.z, p2.z, p3.z, v}, Variant::Normal);
  Point3D r = pointAt(p0, p1, p2, p3, t);
  r.z = v;
  return r;
}

double SegmentXAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = solveParam(Equation{p0.z, p1.z, p2.z, p3.z, v}, Variant::Normal);
  return BezierValue(p0.x, p1.x, p2.x, p3.x, t);
}

double SegmentYAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = solveParam(Equation{p0.z, p1.z, p2.z, p3.z, v}, Variant::Normal);
  return BezierValue(p0.y, p1.y, p2.y, p3.y, t);
}

}  // namespace kv
