#include "core/geometry/segment_solve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "core/geometry/bezier.h"

namespace kv {

namespace {

bool sameSign(double a, double b) { return (a < 0.0) == (b < 0.0); }

bool strictlyInside(double r) { return r > 0.0 && r < 1.0; }

double sgn(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// A coefficient below this share of the control values' size is rounding
// noise: a straight segment with handles at 0.1, 0.2, 0.3 leaves a cubic
// coefficient of 1e-17 that would otherwise send it down the cubic route.
constexpr double kNegligible = 1e-12;

// A root this near an end of the segment, where the value equals that end's
// value, is that end.
constexpr double kEndReach = 1e-9;

// cos(phi), cos(phi + 2 pi / 3) and cos(phi - 2 pi / 3) to within 1e-6 for
// phi in 0 .. pi / 3: Taylor series of cos and sin to the 8th and 9th power
// (the terms left out stay below 5e-7 there) and the angle sums.
void EstimateRootCosines(double phi, double out[3]) {
  constexpr double kC2 = -1.0 / 2.0, kC4 = 1.0 / 24.0, kC6 = -1.0 / 720.0, kC8 = 1.0 / 40320.0;
  constexpr double kS3 = -1.0 / 6.0, kS5 = 1.0 / 120.0, kS7 = -1.0 / 5040.0, kS9 = 1.0 / 362880.0;
  const double x2 = phi * phi;
  const double c = 1.0 + x2 * (kC2 + x2 * (kC4 + x2 * (kC6 + x2 * kC8)));
  const double s = phi * (1.0 + x2 * (kS3 + x2 * (kS5 + x2 * (kS7 + x2 * kS9))));
  constexpr double kHalfRootThree = 0.86602540378443864676;
  out[0] = c;
  out[1] = -0.5 * c - kHalfRootThree * s;
  out[2] = -0.5 * c + kHalfRootThree * s;
}

}  // namespace

BezierParamSolver::BezierParamSolver(double c0, double c1, double c2, double c3)
    : curve_(c0, c1, c2, c3), c3_(c3) {
  double a3 = c3 - 3.0 * c2 + 3.0 * c1 - c0;
  double a2 = 3.0 * c2 - 6.0 * c1 + 3.0 * c0;
  double a1 = 3.0 * c1 - 3.0 * c0;
  const double size = std::max({std::fabs(c0), std::fabs(c1), std::fabs(c2), std::fabs(c3)});
  const double noise = kNegligible * size;
  if (std::fabs(a3) <= noise) {
    a3 = 0.0;
    if (std::fabs(a2) <= noise) {
      a2 = 0.0;
      if (std::fabs(a1) <= noise) a1 = 0.0;
    }
  }
  a3_ = a3;
  a2_ = a2;
  a1_ = a1;
  if (a3 != 0.0) {
    route_ = Route::Cubic;
    dA_ = 18.0 * a3 * a2 * a1;
    dB_ = 4.0 * a2 * a2 * a2;
    dC_ = a2 * a2 * a1 * a1;
    dD_ = 4.0 * a3 * a1 * a1 * a1;
    dE_ = 27.0 * a3 * a3;
    b2_ = a2 / a3;
    const double b1 = a1 / a3;
    rPart_ = 2.0 * b2_ * b2_ * b2_ - 9.0 * b2_ * b1;
    q_ = (b2_ * b2_ - 3.0 * b1) / 9.0;
    q3_ = q_ * q_ * q_;
    if (q_ > 0.0) {
      rootQ3_ = std::sqrt(q3_);
      m_ = -2.0 * std::sqrt(q_);
    }
    shift_ = b2_ / 3.0;
    estimateMargin_ = std::fabs(m_) * 4e-6 + (std::fabs(m_) + std::fabs(shift_)) * 1e-12;
  } else if (a2 != 0.0) {
    route_ = Route::Quadratic;
    a1Squared_ = a1 * a1;
    fourA2_ = 4.0 * a2;
    twoA2_ = 2.0 * a2;
  } else if (a1 != 0.0) {
    route_ = Route::Linear;
  }
}

double BezierParamSolver::value(double t) const { return curve_.at(t); }

// dB/dt from the derivative curve, by de Casteljau as well.
double BezierParamSolver::slope(double t) const {
  const double d0 = curve_.d0, d1 = curve_.d1, d2 = curve_.d2;
  const double q0 = d0 + (d1 - d0) * t;
  const double q1 = d1 + (d2 - d1) * t;
  return 3.0 * (q0 + (q1 - q0) * t);
}

// Newton steps kept inside a bracket [lo, hi] whose ends have residuals of
// opposite signs, falling back to halving when a step would leave it. The
// residuals of t and of both ends are carried along, never evaluated twice.
double BezierParamSolver::bracketedNewton(double v, double lo, double flo, double hi, double fhi, double t,
                                          double ft, double slopeAtT, double stepAtT) const {
  double d = slopeAtT;
  double step = stepAtT;
  for (int iter = 0; iter < 80; ++iter) {
    if (iter != 0) {
      ft = value(t) - v;
      d = slope(t);
      if (ft == 0.0) return t;
      step = d != 0.0 ? ft / d : 0.0;
    }
    if (sameSign(ft, flo)) {
      lo = t;
      flo = ft;
    } else {
      hi = t;
      fhi = ft;
    }
    double next = d != 0.0 ? t - step : lo + (hi - lo) / 2.0;
    if (!(next > std::min(lo, hi) && next < std::max(lo, hi))) next = lo + (hi - lo) / 2.0;
    if (next == t || next == lo || next == hi) {
      // Nothing left between the bracket ends: the best of the three.
      const double fl = std::fabs(flo);
      const double fh = std::fabs(fhi);
      const double fa = std::fabs(ft);
      if (fa <= fl && fa <= fh) return t;
      return fl <= fh ? lo : hi;
    }
    t = next;
  }
  return t;
}

// Newton from a root found in closed form onto the true root next to it.
double BezierParamSolver::polishNear(double v, double t) const {
  if (!std::isfinite(t)) return t;
  const double ft = value(t) - v;
  if (ft == 0.0) return t;
  const double scale = std::max(1.0, std::fabs(t));
  const double d = slope(t);
  // The Newton step ft / d sizes the first bracket and is the first step
  // inside it.
  const double step = d != 0.0 ? ft / d : 0.0;
  double h = d != 0.0 ? 4.0 * std::fabs(step) : 0.0;
  if (!std::isfinite(h)) h = 0.0;
  h = std::max(h, 4.0 * DBL_EPSILON * scale);
  for (; h <= 0.05 * scale; h *= 8.0) {
    const double lo = t - h;
    const double hi = t + h;
    const double flo = value(lo) - v;
    const double fhi = value(hi) - v;
    if (flo == 0.0) return lo;
    if (fhi == 0.0) return hi;
    if (!sameSign(flo, fhi)) return bracketedNewton(v, lo, flo, hi, fhi, t, ft, d, step);
  }
  // No change of sign nearby: the curve only touches the value here. Newton
  // steps that must each bring the curve nearer to the value.
  double best = t;
  double rbest = ft;
  for (int i = 0; i < 8 && std::fabs(rbest) > 0.0; ++i) {
    const double s = slope(best);
    if (s == 0.0) break;
    const double next = best - rbest / s;
    const double rnext = value(next) - v;
    if (!(std::fabs(rnext) < std::fabs(rbest))) break;
    best = next;
    rbest = rnext;
  }
  return best;
}

// Moves a root found in closed form onto the true root of the curve next to
// it. The closed forms lose digits on ill-conditioned cubics; this keeps the
// root that was chosen and only removes their error. A root at an end of the
// segment (the value equals an end's value) is put exactly on that end, so
// the open-interval test sees it as the end it is.
double BezierParamSolver::polishRoot(double v, double t) const {
  const double r = polishNear(v, t);
  if (curve_.c0 == v && std::fabs(r) < kEndReach) return 0.0;
  if (c3_ == v && std::fabs(r - 1.0) < kEndReach) return 1.0;
  return r;
}

double BezierParamSolver::solveCubic(double v) const {
  const double a0 = curve_.c0 - v;
  const double D = dA_ * a0 - dB_ * a0 + dC_ - dD_ - dE_ * a0 * a0;
  const double R = (rPart_ + 27.0 * (a0 / a3_)) / 54.0;
  if (q_ > 0.0 && q3_ > R * R && D > 0.0) {
    // Three real roots, tested in the order smallest, largest, middle; the
    // last one strictly inside the segment wins. A root that lies clearly
    // outside -0.25 .. 1.25 can neither be polished nor win, so its cosine
    // is only estimated: the estimate is good to 1e-6 and the margin below
    // is wider than that, so exactly the roots that the full computation
    // would consider are computed in full.
    const double theta = std::acos(std::clamp(R / rootQ3_, -1.0, 1.0));
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    double estimates[3];
    EstimateRootCosines(theta / 3.0, estimates);
    const double margin = estimateMargin_;
    double t = 0.0;
    for (int k = 0; k < 3; ++k) {
      const double estimate = m_ * estimates[k] - shift_;
      if (estimate + margin <= -0.25 || estimate - margin >= 1.25) continue;
      const double arg = k == 0 ? theta / 3.0 : (k == 1 ? (theta + kTwoPi) / 3.0 : (theta - kTwoPi) / 3.0);
      double r = m_ * std::cos(arg) - shift_;
      // Only roots near the segment can pass the test; far ones stay as
      // they are.
      if (r > -0.25 && r < 1.25) r = polishRoot(v, r);
      if (strictlyInside(r)) t = r;
    }
    return t;
  }
  if (D < 0.0) {
    // One real root, kept wherever it lies.
    const double S = -sgn(R) * std::cbrt(std::fabs(R) + std::sqrt(std::fabs(R * R - q3_)));
    const double T = S != 0.0 ? q_ / S : 0.0;
    return polishRoot(v, S + T - shift_);
  }
  // Otherwise a double root (or a triple one): none is kept.
  return 0.0;
}

double BezierParamSolver::solve(double v, bool heightCrossing) const {
  switch (route_) {
    case Route::Cubic:
      return solveCubic(v);
    case Route::Quadratic: {
      const double a0 = curve_.c0 - v;
      const double radicand = a1Squared_ - fourA2_ * a0;
      if (!(radicand >= 0.0)) return 0.0;
      const double s = std::sqrt(radicand);
      const double r1 = polishRoot(v, (-a1_ + s) / twoA2_);
      const double r2 = polishRoot(v, (-a1_ - s) / twoA2_);
      double t = 0.0;
      if (!heightCrossing) {
        if (strictlyInside(r1)) t = r1;
        if (strictlyInside(r2)) t = r2;
      } else if (radicand > 0.0) {
        // The height crossing solves a level cubic term as a tiny positive
        // one; its three-root route then prefers the smaller of the two
        // roots when the curve opens upwards and the larger one otherwise.
        const double lower = std::min(r1, r2);
        const double upper = std::max(r1, r2);
        const double preferred = a2_ > 0.0 ? lower : upper;
        const double other = a2_ > 0.0 ? upper : lower;
        if (strictlyInside(other)) t = other;
        if (strictlyInside(preferred)) t = preferred;
      }
      return t;
    }
    case Route::Linear: {
      const double r = polishRoot(v, -(curve_.c0 - v) / a1_);
      return strictlyInside(r) ? r : 0.0;
    }
    case Route::None:
      break;
  }
  return 0.0;
}

SegmentXSolver::SegmentXSolver(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3)
    : y_(p0.y, p1.y, p2.y, p3.y), z_(p0.z, p1.z, p2.z, p3.z), x_(p0.x, p1.x, p2.x, p3.x) {}

Point3D SegmentXSolver::pointAt(double v) const {
  const double t = x_.paramAt(v);
  Point3D r;
  r.x = v;
  r.y = y_.at(t);
  r.z = z_.at(t);
  return r;
}

namespace {

Point3D pointAt(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t) {
  return BezierPoint(p0, p1, p2, p3, t);
}

double paramAt(double c0, double c1, double c2, double c3, double v) {
  return BezierParamSolver(c0, c1, c2, c3).paramAt(v);
}

}  // namespace

double BezierParamAtX(double c0, double c1, double c2, double c3, double v) {
  return paramAt(c0, c1, c2, c3, v);
}

Point3D SegmentPointAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        double v) {
  const double t = paramAt(p0.x, p1.x, p2.x, p3.x, v);
  Point3D r = pointAt(p0, p1, p2, p3, t);
  r.x = v;
  return r;
}

Point3D SegmentPointAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        const Point3D& target) {
  return SegmentPointAtX(p0, p1, p2, p3, target.x);
}

double SegmentYAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = paramAt(p0.x, p1.x, p2.x, p3.x, v);
  return BezierValue(p0.y, p1.y, p2.y, p3.y, t);
}

double SegmentZAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = paramAt(p0.x, p1.x, p2.x, p3.x, v);
  return BezierValue(p0.z, p1.z, p2.z, p3.z, t);
}

Point3D SegmentPointAtY(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        double v) {
  const double t = BezierParamSolver(p0.y, p1.y, p2.y, p3.y).heightCrossingParamAt(v);
  Point3D r = pointAt(p0, p1, p2, p3, t);
  r.y = v;
  return r;
}

Point3D SegmentPointAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        double v) {
  const double t = paramAt(p0.z, p1.z, p2.z, p3.z, v);
  Point3D r = pointAt(p0, p1, p2, p3, t);
  r.z = v;
  return r;
}

double SegmentXAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = paramAt(p0.z, p1.z, p2.z, p3.z, v);
  return BezierValue(p0.x, p1.x, p2.x, p3.x, t);
}

double SegmentYAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double v) {
  const double t = paramAt(p0.z, p1.z, p2.z, p3.z, v);
  return BezierValue(p0.y, p1.y, p2.y, p3.y, t);
}

}  // namespace kv
