/*
 * Checks the vector helpers: distances in named planes and on screen, cross and dot products,
 * length, normalising, clamped arc-cosines and angles, rotation about an axis, section area and
 * mirroring. Results built from Tagged inputs are checked with ExpectNoTags, which shows that each
 * operation making a new point leaves its tags at 0. Random cases use fixed seeds, so every run
 * sees the same vectors.
 */
#include "core/geometry/vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "support/points.h"

namespace kv {
namespace {

using test::P;

// Sets every tag to a non-zero value, so a result that copied tags from an input would fail
// ExpectNoTags.
Point3D Tagged(double x, double y, double z) {
  Point3D p = P(x, y, z);
  p.tag1 = -1;
  p.tag2 = 2;
  p.tag3 = 3;
  p.tag4 = 4;
  p.tag5 = 5;
  p.tag6 = 6;
  return p;
}

void ExpectNoTags(const Point3D& p) {
  EXPECT_EQ(p.tag1, 0);
  EXPECT_EQ(p.tag2, 0);
  EXPECT_EQ(p.tag3, 0);
  EXPECT_EQ(p.tag4, 0);
  EXPECT_EQ(p.tag5, 0);
  EXPECT_EQ(p.tag6, 0);
}

// Distance2D uses x and y only (a 3-4-5 triangle). Plane names match only in upper case as
// written, and any other name gives 0. ZY takes y and z, 4 and 12.
TEST(Distances, PlanesAreNamedExactly) {
  const Point3D a = P(0, 0, 0);
  const Point3D b = P(3, 4, 12);
  EXPECT_EQ(Distance2D(a, b), 5.0);
  EXPECT_EQ(Distance3D(a, b), 13.0);
  EXPECT_EQ(DistanceInPlane(a, b, "XY"), 5.0);
  EXPECT_DOUBLE_EQ(DistanceInPlane(a, b, "XZ"), std::sqrt(9.0 + 144.0));
  EXPECT_EQ(DistanceInPlane(a, b, "ZY"), std::sqrt(16.0 + 144.0));
  EXPECT_EQ(DistanceInPlane(a, b, "xy"), 0.0);
  EXPECT_EQ(DistanceInPlane(a, b, "normal"), 0.0);
}

TEST(Distances, ScreenDistanceScalesByModelScale) {
  // The vertex scales to (100, 20, 10). In XZ the screen point (100, 10) matches x and z exactly.
  // In XY it lies 10 below y 20, and in ZY the screen point (10, 20) matches z and y. With
  // "normal" the distance is taken against the unscaled x and y: 100 - 0.5 and 10 - 0.1.
  const double modelScale = 200;
  const Point3D v = P(0.5, 0.1, 0.05);
  EXPECT_NEAR(ScreenDistanceToVertex(modelScale, 100, 10, v, "XZ"), 0.0, 1e-12);
  EXPECT_NEAR(ScreenDistanceToVertex(modelScale, 100, 10, v, "XY"), 10.0, 1e-12);
  EXPECT_DOUBLE_EQ(ScreenDistanceToVertex(modelScale, Point2D{100, 10, 0}, v, "normal"),
                   std::hypot(99.5, 9.9));
  EXPECT_NEAR(ScreenDistanceToVertex(modelScale, 10, 20, v, "ZY"), 0.0, 1e-12);
  EXPECT_EQ(ScreenDistanceToVertex(modelScale, 100, 10, v, "Normal"), 0.0);
}

TEST(Products, CrossAndSegmentCross) {
  // (0,0,1) x (2,3,0) = (0*0 - 1*3, 1*2 - 0*0, 0) = (-3, 2, 0).
  const Point3D c = CrossProduct(Tagged(0, 0, 1), Tagged(2, 3, 0));
  EXPECT_EQ(c, P(-3, 2, 0));
  ExpectNoTags(c);
  // The segments point along x and along y, so their cross product is +z; where they sit plays no
  // part.
  const Point3D s = SegmentCross(Segment3D{P(1, 1, 1), P(2, 1, 1)}, Segment3D{P(5, 5, 5), P(5, 6, 5)});
  EXPECT_EQ(s, P(0, 0, 1));
  EXPECT_EQ(DotProduct(P(1, 2, 3), P(4, -5, 6)), 12.0);
  EXPECT_EQ(VectorLength(P(2, 3, 6)), 7.0);
}

TEST(Products, NormalizeKeepsZeroVector) {
  // A zero vector has no direction and comes back as zero rather than NaN.
  EXPECT_EQ(Normalize(P(0, 0, 0)), P(0, 0, 0));
  const Point3D n = Normalize(Tagged(3, 0, 4));
  EXPECT_EQ(n, P(0.6, 0, 0.8));
  ExpectNoTags(n);
}

TEST(Angles, ArcCosTable) {
  struct Case {
    double x;
    double expected;
  };
  // Inputs pushed just past +/-1 by rounding clamp to the ends. Inputs further out (1.0000001,
  // -1.5) and NaN give 0. The pi here is the shortened constant 3.14159265358979, not
  // std::numbers::pi.
  const Case cases[] = {
      {1.0, 0.0},
      {-1.0, 3.14159265358979},
      {0.0, 1.5707963267948966},
      {0.5, 1.0471975511965976},
      {1.0000001, 0.0},
      {-1.5, 0.0},
      // A cosine pushed past the end by rounding counts as the end.
      {std::nextafter(1.0, 2.0), 0.0},
      {std::nextafter(-1.0, -2.0), 3.14159265358979},
      {std::nan(""), 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ArcCos(c.x), c.expected) << c.x;
  }
}

TEST(Angles, AngleBetweenOppositeVectorsIsPi) {
  // Against a zero vector the angle is 0.
  EXPECT_EQ(AngleBetween(P(1, 0, 0), P(0, 0, 0)), 0.0);
  EXPECT_EQ(AngleBetween(P(1, 0, 0), P(-1, 0, 0)), 3.14159265358979);
  EXPECT_DOUBLE_EQ(AngleBetween(P(1, 0, 0), P(0, 2, 0)), std::numbers::pi / 2);
  // A pair whose cosine rounds to -1.0000000000000002: still pi, not 0.
  const Point3D a = P(9.9436961646053099, 8.6511472273633103, -7.4375110445538795);
  const Point3D b = P(-3 * a.x, -3 * a.y, -3 * a.z);
  // The cosine must really fall below -1, so that the case below reaches the clamp.
  ASSERT_LT(DotProduct(a, b) / (VectorLength(a) * VectorLength(b)), -1.0);
  EXPECT_EQ(AngleBetween(a, b), 3.14159265358979);
  // Over random pairs, opposite vectors always come out near pi.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-10.0, 10.0);
  for (int i = 0; i < 200; ++i) {
    const Point3D v = P(u(rng), u(rng), u(rng));
    const double k = std::fabs(u(rng)) + 0.1;
    EXPECT_NEAR(AngleBetween(v, P(-k * v.x, -k * v.y, -k * v.z)), std::numbers::pi, 1e-7);
    EXPECT_NEAR(AngleBetween(v, P(k * v.x, k * v.y, k * v.z)), 0.0, 1e-7);
  }
}

TEST(Angles, VectorAngle2DByQuadrant) {
  struct Case {
    double x, y, expected;
  };
  // The zero vector reads as a full turn, 6.2831853. The axes use the shorter pi 3.14159265, so
  // (0, 1) gives half of it, 1.570796325.
  const Case cases[] = {
      {0, 0, 6.2831853},
      {1, 0, 0},
      {-1, 0, 3.14159265},
      {0, 1, 1.570796325},
      {0, -1, 1.5 * 3.14159265},
      {1, 1, 0.7853981633974483},
      {-1, 1, 2.356194486602552},
      {-1, -1, 0.7853981633974483 + 3.14159265},
      {1, -1, 6.2831853 - 0.7853981633974483},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VectorAngle2D(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST(Rotation, QuarterTurnAboutZIsClockwise) {
  // A positive quarter turn about +z takes +x to -y, which is clockwise seen from +z.
  const Point3D r = RotateAboutAxis(Tagged(1, 0, 0), P(0, 0, 1), std::numbers::pi / 2);
  EXPECT_NEAR(r.x, 0.0, 1e-15);
  EXPECT_EQ(r.y, -1.0);
  EXPECT_EQ(r.z, 0.0);
  ExpectNoTags(r);
}

TEST(Rotation, KeepsLengthsAndAxisPoints) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(-5.0, 5.0);
  for (int i = 0; i < 200; ++i) {
    const Point3D axis = Normalize(P(u(rng), u(rng), u(rng)));
    const Point3D p = P(u(rng), u(rng), u(rng));
    const double angle = u(rng);
    const Point3D r = RotateAboutAxis(p, axis, angle);
    EXPECT_NEAR(VectorLength(r), VectorLength(p), 1e-12);
    // The component along the axis does not change.
    EXPECT_NEAR(DotProduct(r, axis), DotProduct(p, axis), 1e-12);
    const Point3D onAxis = P(2 * axis.x, 2 * axis.y, 2 * axis.z);
    EXPECT_NEAR(Distance3D(RotateAboutAxis(onAxis, axis, angle), onAxis), 0.0, 1e-12);
  }
}

TEST(Area, SquareEitherWayAndShortLists) {
  // Element 0 is never read; points are (x, y, z) with the square in y-z.
  std::vector<Point3D> sq = {P(9, 9, 9), P(0, 0, 0), P(0, 1, 0), P(0, 1, 1), P(0, 0, 1)};
  EXPECT_EQ(SectionArea(4, sq), 1.0);
  std::vector<Point3D> back = {P(9, 9, 9), P(0, 0, 1), P(0, 1, 1), P(0, 1, 0), P(0, 0, 0)};
  // The same square traced the other way also gives 1, so the sign of the winding is dropped.
  EXPECT_EQ(SectionArea(4, back), 1.0);
  EXPECT_EQ(SectionArea(1, sq), 0.0);
  EXPECT_EQ(SectionArea(0, sq), 0.0);
  // A count past the list's end reads only what the list holds.
  EXPECT_EQ(SectionArea(40, sq), 1.0);
  // Triangle with x ignored.
  std::vector<Point3D> tri = {P(0, 0, 0), P(5, 0, 0), P(-3, 4, 0), P(7, 0, 3)};
  // In (y, z) the triangle is (0,0), (4,0), (0,3): half of 4 x 3 = 6. Element 0 is skipped again.
  EXPECT_EQ(SectionArea(3, tri), 6.0);
}

TEST(Mirror, SwapsEndsAndKeepsMidplane) {
  // The midplane of (0,0,0)-(10,0,0) is x = 5, so x 2 maps to 8 while y and z stay.
  EXPECT_EQ(MirrorAcrossMidplane(P(0, 0, 0), P(10, 0, 0), Tagged(2, 3, 1)), P(8, 3, 1));
  ExpectNoTags(MirrorAcrossMidplane(P(0, 0, 0), P(10, 0, 0), Tagged(2, 3, 1)));
  EXPECT_EQ(MirrorAcrossMidplane(P(0, 0, 0), P(10, 0, 0), P(0, 0, 0)), P(10, 0, 0));
  EXPECT_EQ(MirrorAcrossMidplane(P(0, 0, 0), P(10, 0, 0), P(5, 7, -2)), P(5, 7, -2));
  // Exchanging p and q gives the same plane.
  EXPECT_EQ(MirrorAcrossMidplane(P(10, 0, 0), P(0, 0, 0), P(2, 3, 1)), P(8, 3, 1));
  // Equal points: no plane, r comes back.
  const Point3D same = MirrorAcrossMidplane(P(1, 1, 1), P(1, 1, 1), Tagged(2, 3, 4));
  EXPECT_EQ(same, P(2, 3, 4));
}

}  // namespace
}  // namespace kv
