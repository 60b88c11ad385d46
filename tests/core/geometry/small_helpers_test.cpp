/*
 * Checks the section-circle fit and its profile height, the covered-deck index text and the
 * fraction formatter against hand-worked values. Points enter the circle code as (y, z) pairs
 * built by YZ, and the circle that CircleThrough3Points returns is then fed to
 * CircleProfileHeight. Fraction cases go through both the number and the text forms of
 * FormatFraction.
 */
#include "core/geometry/small_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kv {
namespace {

// Only y and z are meant to count; x gets a non-zero value so that a result that read it would
// show up.
Point3D YZ(double y, double z) {
  Point3D p;
  p.y = y;
  p.z = z;
  p.x = 123;  // ignored
  return p;
}

TEST(CrownCircle, ThroughThreePoints) {
  // Each point lies 3 from (y 2, z 0): (2, 3) and (2, -3) straight across in z, and (5, 0) along
  // y.
  SectionCircle c = CircleThrough3Points(YZ(2, 3), YZ(5, 0), YZ(2, -3));
  EXPECT_EQ(c.centreZ, 0.0);
  EXPECT_EQ(c.centreY, 2.0);
  EXPECT_EQ(c.radius, 3.0);
  c = CircleThrough3Points(YZ(0, 4), YZ(4, 0), YZ(0, -4));
  // The braces fill centreZ, centreY and radius, in that order.
  EXPECT_EQ(c, (SectionCircle{0, 0, 4}));
  // A general triple lies on its circle.
  c = CircleThrough3Points(YZ(1, 2), YZ(3, -1), YZ(-2, 0.5));
  for (const Point3D& p : {YZ(1, 2), YZ(3, -1), YZ(-2, 0.5)}) {
    EXPECT_NEAR(std::hypot(p.y - c.centreY, p.z - c.centreZ), c.radius, 1e-12);
  }
}

TEST(CrownCircle, FlatDeckHasNoCrown) {
  // Three points at one height lie on a line, so the fit gives radius 0 with the centre at that
  // height instead of dividing by zero.
  const SectionCircle c = CircleThrough3Points(YZ(2, 3), YZ(2, 0), YZ(2, -3));
  EXPECT_EQ(c, (SectionCircle{0, 2, 0}));
  for (double z : {0.0, 1.0, 3.0}) {
    const double h = CircleProfileHeight(c, z);
    EXPECT_FALSE(std::isnan(h));
    EXPECT_EQ(c.centreY + h, 2.0);  // the deck's own height across it
  }
}

TEST(CrownCircle, ProfileHeight) {
  const SectionCircle c{0, 2, 3};
  EXPECT_EQ(CircleProfileHeight(c, 0), 3.0);
  // sqrt(3^2 - 1.5^2) = sqrt(6.75).
  EXPECT_EQ(CircleProfileHeight(c, 1.5), 2.598076211353316);
  EXPECT_EQ(CircleProfileHeight(c, 3), 0.0);
  // Beyond the circle the crown stays at its widest point.
  EXPECT_EQ(CircleProfileHeight(c, 3.5), 0.0);
  EXPECT_FALSE(std::isnan(CircleProfileHeight(c, -4)));
}

TEST(CoveredDeck, IndexLists) {
  struct Case {
    int n, m;
    const char* text;
  };
  const Case cases[] = {
      {2, 1, "3,8,9,6,7,"},
      {2, 2, "3,7,8,9,6,"},
      {3, 1, "3,8,12,13,11,6,7,"},
      {3, 2, "3,7,12,13,10,11,6,"},
      {3, 3, "3,7,11,12,13,10,6,"},
      {4, 2, "3,7,12,16,17,15,10,11,6,"},
      {1, 1, "3,4,5,"},
      {0, 1, ""},
  };
  // Each index ends in a comma, and a count of 0 gives an empty string.
  for (const Case& c : cases) EXPECT_EQ(CoveredDeckIndexList(c.n, c.m), c.text) << c.n << "," << c.m;
}

TEST(Fractions, SixteenthsTable) {
  struct Case {
    double value;
    bool dash;
    const char* text;
  };
  // Values round to the nearest sixteenth. For example, 12.03 x 16 = 192.48 rounds to 192 and
  // reads 12, while 12.04 x 16 = 192.64 rounds to 193 and reads 12 1/16. Also, 12.97 rounds up to
  // a whole 13. Two spaces separate the whole part and the fraction unless a dash is asked for.
  const Case cases[] = {
      {12.375, false, "12  3/8"},
      {0.5, false, "0  1/2"},
      {3.75, false, "3  3/4"},
      {7, false, "7"},
      {12.02, false, "12"},
      {12.03, false, "12"},
      {12.04, false, "12  1/16"},
      {12.97, false, "13"},
      {12.99, false, "13"},
      {12.375, true, "12-3/8"},
      {0, false, "0"},
      {1.5, false, "1  1/2"},
      // Negative values: the magnitude with a sign in front.
      {-0.5, false, "-0  1/2"},
      {-2.5, false, "-2  1/2"},
      {-12.375, true, "-12-3/8"},
      {-12.99, false, "-13"},
      {-7, false, "-7"},
      {-0.01, false, "0"},
      {std::numeric_limits<double>::quiet_NaN(), false, ""},
      {std::numeric_limits<double>::infinity(), false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFraction(c.value, 16, c.dash), c.text) << c.value;
}

TEST(Fractions, TextValuesAndOtherDenominators) {
  EXPECT_EQ(FormatFraction(std::string_view("12.375"), 16, false), "12  3/8");
  EXPECT_EQ(FormatFraction(std::string_view(" 3.75 "), 16, false), "3  3/4");
  EXPECT_EQ(FormatFraction(std::string_view("abc"), 16, false), "");
  EXPECT_EQ(FormatFraction(std::string_view(""), 16, false), "");
  EXPECT_EQ(FormatFraction(2.25, 8, false), "2  1/4");
  // A denominator of 0 or below drops the fraction and leaves only the whole part.
  EXPECT_EQ(FormatFraction(2.25, 0, false), "2");
  EXPECT_EQ(FormatFraction(2.25, -16, false), "2");
  // A half sixteenth rounds up: 1/32 becomes 1/16.
  EXPECT_EQ(FormatFraction(5.03125, 16, false), "5  1/16");
}

}  // namespace
}  // namespace kv
