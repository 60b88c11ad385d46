/*
 * Tests the cubic Bezier helpers: point evaluation, sampled arc length, the point at a given
 * length, spacing points evenly along one curve or a chain of two, and the nearest sampled
 * parameter. Most cases use the straight curve x = 3t, so an expected x is three times the
 * parameter. Many expected values show that the helpers sample in steps of 0.01 in t. Spacing
 * fills the caller's parameter and point arrays up to n.
 */
#include "core/geometry/bezier.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/points.h"

namespace kv {
namespace {

using test::P;

// The straight curve x = 3t.
const Point3D A = P(0), B = P(1), C = P(2), D = P(3);

TEST(Bezier, PointByDeCasteljau) {
  EXPECT_EQ(BezierPoint(A, B, C, D, 0), A);
  // Parameters outside 0 to 1 are not clamped: t = 2 gives x = 6.
  EXPECT_EQ(BezierPoint(A, B, C, D, 2), P(6));
  // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = (0 + 0 + 3 + 1) / 8 = 0.5 and y = (0
  // + 3 + 3 + 0) / 8 = 0.75.
  EXPECT_EQ(BezierPoint(P(0, 0), P(0, 1), P(1, 1), P(1, 0), 0.5), P(0.5, 0.75));
  Point3D tagged = P(1);
  tagged.tag1 = -1;
  tagged.tag6 = 9;
  // The result is a new point, so tags on the control points are not carried over.
  const Point3D r = BezierPoint(tagged, tagged, tagged, tagged, 0);
  EXPECT_EQ(r.tag1, 0);
  EXPECT_EQ(r.tag6, 0);
}

TEST(Bezier, LengthLeavesTheLastThousandthOut) {
  // 2.997 is 3 × 0.999, and from 0 to 0.5 the length is 3 × 0.499.
  EXPECT_NEAR(BezierLength(A, B, C, D, 0, 1), 2.997, 1e-12);
  EXPECT_NEAR(BezierLength(A, B, C, D, 0, 0.5), 1.497, 1e-12);
  // An empty or reversed range measures 0.
  EXPECT_EQ(BezierLength(A, B, C, D, 0.2, 0.2), 0.0);
  EXPECT_EQ(BezierLength(A, B, C, D, 0.5, 0.2), 0.0);
  // Handles on the ends: the straight distance, less the unsampled end.
  EXPECT_NEAR(BezierLength(P(0), P(0), P(10), P(10), 0, 1), 10.0, 1e-4);
  EXPECT_EQ(BezierLength(P(1, 2, 3), P(1, 2, 3), P(1, 2, 3), P(1, 2, 3), 0, 1), 0.0);
  // Ends that are not numbers measure nothing (and never run away).
  EXPECT_EQ(BezierLength(A, B, C, D, 0, INFINITY), 0.0);
  EXPECT_EQ(BezierLength(A, B, C, D, NAN, 1), 0.0);
}

TEST(Bezier, PointAtLengthIsOneStepPast) {
  // Length 1.5 is reached at t = 0.5 and the result is the next sample, 0.51, giving 1.53; length
  // 1.0 falls between samples, and the first sample past it is t = 0.34, giving 1.02.
  EXPECT_NEAR(BezierPointAtLength(A, B, C, D, 1.5).x, 1.53, 1e-12);
  EXPECT_NEAR(BezierPointAtLength(A, B, C, D, 1.0).x, 1.02, 1e-12);
  // A length beyond the curve's 3 gives the end point.
  EXPECT_EQ(BezierPointAtLength(A, B, C, D, 5), P(3));
  const Point3D q = P(4, 5, 6);
  EXPECT_EQ(BezierPointAtLength(q, q, q, q, 2.5), q);
}

TEST(Bezier, SpacingAlongOneCurve) {
  std::array<double, 4> params{-1, -1, -1, -1};
  std::array<Point3D, 4> pts{P(-9), P(-9), P(-9), P(-9)};
  // With n = 3 the parameters 0, 0.33 and 0.66 are written; the end entry n is left untouched.
  SpacePointsOnBezier(A, B, C, D, 3, params, pts);
  EXPECT_EQ(params[0], 0.0);
  EXPECT_NEAR(params[1], 0.33, 1e-12);
  EXPECT_NEAR(params[2], 0.66, 1e-12);
  EXPECT_NEAR(pts[1].x, 0.99, 1e-12);
  EXPECT_NEAR(pts[2].x, 1.98, 1e-12);
  EXPECT_EQ(pts[3], P(-9));  // left as it was
  EXPECT_EQ(params[3], -1.0);

  std::array<double, 5> p4{};
  std::array<Point3D, 5> q4{};
  SpacePointsOnBezier(A, B, C, D, 4, p4, q4);
  // The targets are 2.997 / 4 apart, and here each lands on the quarter samples exactly.
  const double xs[] = {0, 0.75, 1.5, 2.25};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(q4[i].x, xs[i], 1e-12) << i;
}

TEST(Bezier, SpacingWithTooLongTargetStaysAtStart) {
  std::array<double, 4> params{};
  std::array<Point3D, 4> pts{};
  // On this curve, 900 long, no point moves off t = 0.
  SpacePointsOnBezier(P(0), P(300), P(600), P(900), 3, params, pts);
  EXPECT_EQ(params[0], 0.0);
  EXPECT_EQ(params[1], 0.0);
  EXPECT_EQ(params[2], 0.0);
  EXPECT_EQ(pts[1], P(0));
  EXPECT_EQ(pts[2], P(0));
}

TEST(Bezier, SpacingOnAPointAndTagsOfCopiedEnds) {
  Point3D q = P(4, 5, 6);
  q.tag1 = 7;
  std::array<double, 4> params{};
  std::array<Point3D, 4> pts{};
  // On a zero-length curve the parameters advance by 0.02 each, and only the start point is copied
  // rather than evaluated.
  SpacePointsOnBezier(q, q, q, q, 3, params, pts);
  EXPECT_EQ(params[1], 0.0);
  EXPECT_NEAR(params[2], 0.02, 1e-15);
  EXPECT_NEAR(params[3], 0.04, 1e-15);
  EXPECT_EQ(pts[0].tag1, 7);  // copied whole
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(pts[i].x, 4.0);
    EXPECT_EQ(pts[i].tag1, 0);
  }
  // Lists shorter than n + 1: nothing is written past them.
  std::array<double, 2> shortParams{};
  std::array<Point3D, 2> shortPts{};
  // n = 5 with two-entry arrays: only the entries that exist are filled.
  SpacePointsOnBezier(A, B, C, D, 5, shortParams, shortPts);
  EXPECT_EQ(shortPts[0], A);
}

TEST(Bezier, SpacingOfOtherModesIsByParameter) {
  std::array<double, 5> params{};
  std::array<Point3D, 5> pts{};
  // The last argument 0 spaces parameters evenly, giving exactly i / n.
  SpacePointsOnBezier(A, B, C, D, 4, params, pts, 0);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(params[i], i / 4.0);
    EXPECT_EQ(pts[i].x, 3 * (i / 4.0));
  }
}

TEST(Bezier, SplitSpacingOnAStraightChain) {
  std::array<double, 4> params{-1, -1, -1, -1};
  std::array<Point3D, 4> pts{};
  // The two curves share P(3), and the chain runs from x = 0 to 6.
  SpacePointsOnBezierSplit(P(0), P(1), P(2), P(3), P(4), P(5), P(6), 3, params, pts);
  EXPECT_EQ(params[0], 0.0);
  EXPECT_EQ(params[1], -1.0);  // only element 0 is written
  const double x3[] = {0, 2.04, 4.02, 6};
  for (int i = 0; i <= 3; ++i) EXPECT_NEAR(pts[i].x, x3[i], 1e-12) << i;

  std::array<double, 5> p4{};
  std::array<Point3D, 5> q4{};
  SpacePointsOnBezierSplit(P(0), P(1), P(2), P(3), P(4), P(5), P(6), 4, p4, q4);
  const double x4[] = {0, 1.53, 3, 4.53, 6};
  for (int i = 0; i <= 4; ++i) EXPECT_NEAR(q4[i].x, x4[i], 1e-12) << i;
}

TEST(Bezier, SplitSpacingSumsToTheChain) {
  // Points spaced along a curved chain: the measured pieces add up to the
  // chain's length within the sampling of the searches.
  const Point3D a = P(0, 0), b = P(1, 2), c = P(3, 3), d = P(5, 3), e = P(7, 3), f = P(9, 2), g = P(10, 0);
  constexpr int n = 8;
  std::array<double, n + 1> params{};
  std::array<Point3D, n + 1> pts{};
  SpacePointsOnBezierSplit(a, b, c, d, e, f, g, n, params, pts);
  const double total = BezierLength(a, b, c, d, 0, 1) + BezierLength(d, e, f, g, 0, 1);
  double chords = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double piece = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    EXPECT_NEAR(piece, total / n, 0.1 * total / n) << i;
    chords += piece;
  }
  EXPECT_NEAR(chords, total, 0.02 * total);
  // The last point is g itself.
  EXPECT_EQ(pts[n], g);
}

TEST(Bezier, SplitSpacingOfAZeroLengthChainIsDefined) {
  const Point3D q = P(2, 2, 2);
  std::array<double, 4> params{};
  std::array<Point3D, 4> pts{P(9), P(9), P(9), P(9)};
  // A chain with no length must still give the point itself, never NaN from dividing by zero.
  SpacePointsOnBezierSplit(q, q, q, q, q, q, q, 3, params, pts);
  for (const Point3D& p : pts) {
    EXPECT_EQ(p, q);
    EXPECT_FALSE(std::isnan(p.x));
  }
}

TEST(Bezier, NearestSampledParameter) {
  // The sampled parameters build up in steps of 0.01, so they carry rounding, as in
  // 0.5000000000000002; the last sample tested is about 0.99, and points before the start give 0.
  EXPECT_EQ(NearestPointOnBezier(A, B, C, D, P(1.5, 1)), 0.5000000000000002);
  EXPECT_EQ(NearestPointOnBezier(A, B, C, D, P(10)), 0.9900000000000007);
  EXPECT_EQ(NearestPointOnBezier(A, B, C, D, P(-5)), 0.0);
  const Point3D q = P(1, 1, 1);
  EXPECT_EQ(NearestPointOnBezier(q, q, q, q, P(0)), 0.0);
  EXPECT_EQ(NearestPointOnBezier(A, B, C, D, P(0, 20000)), 0.0);  // nothing within 10000
}

}  // namespace
}  // namespace kv
