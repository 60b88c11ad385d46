// Strip unfolding: the developed strip is flat, keeps every facet's sides,
// starts at the origin, ends on +x and turns counterclockwise; closed-form
// surfaces develop to the shapes a hand calculation gives; and the unfolding
// agrees with the one-turn-per-point walk to rounding.
#include "core/panels/strip_unfolding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "panel_test_designs.h"
#include "reference_unfolding.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;
using testpanels::lastIndex;
using testpanels::outlineArea2;
using testpanels::zigzag;

constexpr double kPi = 3.14159265358979323846;

// Distances and heights are compared to this fraction of the strip's size
// (its largest distance from point 1): rounding over thousands of composed
// turns stays far below it.
constexpr double kRelativeTolerance = 1e-9;

double sizeOf(const std::vector<Point3D>& s) {
  double size = 0.0;
  for (std::size_t k = 1; k < s.size(); ++k) size = std::max(size, Distance3D(s[1], s[k]));
  return size;
}

std::vector<Point3D> unfolded(std::vector<Point3D> s) {
  UnfoldPanelStrip(s, lastIndex(s));
  return s;
}

// What every developed strip must be, against the strip as built.
void expectDeveloped(const std::vector<Point3D>& built, const std::vector<Point3D>& flat) {
  const int n = lastIndex(built);
  const double tol = kRelativeTolerance * sizeOf(built);
  double worstZ = 0.0;
  double worstSide = 0.0;
  for (int k = 1; k <= n; ++k) worstZ = std::max(worstZ, std::fabs(flat[k].z));
  for (int k = 2; k <= n; ++k) {
    for (int back = 1; back <= std::min(2, k - 1); ++back) {
      worstSide = std::max(
          worstSide, std::fabs(Distance3D(built[k], built[k - back]) - Distance3D(flat[k], flat[k - back])));
    }
  }
  EXPECT_LE(worstZ, tol) << "not flat";
  EXPECT_LE(worstSide, tol) << "a facet changed its sides";
  EXPECT_EQ(flat[1].x, 0.0);
  EXPECT_EQ(flat[1].y, 0.0);
  EXPECT_EQ(flat[1].z, 0.0);
  EXPECT_GT(flat[n].x, 0.0);
  EXPECT_NEAR(flat[n].y, 0.0, tol);
  EXPECT_GT(outlineArea2(flat, n), 0.0) << "clockwise";
  // Edge 2 on the +y side of edge 1: every facet turns the same way as the
  // outline (a zigzag alternates its corners' order).
  for (int m = 3; m <= n; ++m) {
    const Point3D& a = flat[m - 2];
    const Point3D& b = flat[m - 1];
    const Point3D& c = flat[m];
    const double turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const double ab = Distance3D(a, b), ac = Distance3D(a, c), bc = Distance3D(b, c);
    if (std::fabs(turn) <= 1e-6 * std::max({ab * ac, ab * bc, ac * bc})) continue;  // a sliver has no side
    EXPECT_GT(m % 2 == 1 ? -turn : turn, 0.0) << "facet " << m << " flipped";
  }
}

// A panel-like surface: x along 120 inches, the upper chine (v = 0) and the
// lower chine (v = 1) each a smooth curve, the section between them bent.
std::vector<Point3D> curvedStrip(std::mt19937& rng, int stations) {
  std::uniform_real_distribution<double> r(-1.0, 1.0);
  const double a = 6 + 2 * r(rng), b = 3 * r(rng), c = 8 + 3 * r(rng), e = 2 * r(rng), f = 4 * r(rng);
  auto at = [&](int k, double v) {
    const double u = static_cast<double>(k) / (stations - 1);
    const double s = std::sin(kPi * u);
    return P(120 * u + e * v * u, 14 * (1 - v) + a * s * v + b * u * u,
             c * s * (1 - 0.6 * v) + f * v * u * (1 - u));
  };
  return zigzag(
      stations, [&](int k) { return at(k, 0.0); }, [&](int k) { return at(k, 1.0); });
}

TEST(StripUnfolding, CurvedStripsDevelopFlatAndAgreeWithTheTurnByTurnWalk) {
  std::mt19937 rng(17);
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    const std::vector<Point3D> built = curvedStrip(rng, 5 + 9 * trial);
    const std::vector<Point3D> flat = unfolded(built);
    expectDeveloped(built, flat);
    std::vector<Point3D> walked = built;
    test::ReferenceUnfold(walked, lastIndex(walked));
    double worst = 0.0;
    for (int k = 1; k <= lastIndex(built); ++k) worst = std::max(worst, Distance3D(flat[k], walked[k]));
    EXPECT_LE(worst, kRelativeTolerance * sizeOf(built));
  }
}

// A cone of half-angle alpha about its apex; points on a ruling at slant
// distance rho. Facets between two rulings lie in one plane through the
// apex, so the developed strip is a sector of the polygonal cone: radii
// kept, each ruling turned from the last by 2 asin(sin alpha sin(dphi / 2)).
TEST(StripUnfolding, ConeSegmentDevelopsToACircularSector) {
  const double alpha = kPi / 6, inner = 50, outer = 80, dphi = 0.05;
  const int stations = 25;
  auto onCone = [&](int k, double rho) {
    const double phi = k * dphi;
    return P(rho * std::sin(alpha) * std::cos(phi) + 7, rho * std::sin(alpha) * std::sin(phi) - 3,
             rho * std::cos(alpha));
  };
  const std::vector<Point3D> built = zigzag(
      stations, [&](int k) { return onCone(k, inner); }, [&](int k) { return onCone(k, outer); });
  const std::vector<Point3D> flat = unfolded(built);
  expectDeveloped(built, flat);

  // The developed apex, from the first ruling.
  const Point3D& u0 = flat[1];
  const Point3D& l0 = flat[2];
  const double back = inner / (outer - inner);
  const Point3D apex = P(u0.x - (l0.x - u0.x) * back, u0.y - (l0.y - u0.y) * back);
  for (int k = 0; k < stations; ++k) {
    EXPECT_NEAR(Distance3D(flat[2 * k + 1], apex), inner, 1e-9);
    EXPECT_NEAR(Distance3D(flat[2 * k + 2], apex), outer, 1e-9);
  }
  const Point3D first = P(u0.x - apex.x, u0.y - apex.y);
  const Point3D last = P(flat[2 * stations - 1].x - apex.x, flat[2 * stations - 1].y - apex.y);
  const double sector = (stations - 1) * 2 * std::asin(std::sin(alpha) * std::sin(dphi / 2));
  EXPECT_NEAR(AngleBetween(first, last), sector, 1e-12);
}

// A band around a cylinder, its chines two circles: the facets between two
// generators are flat, so the band develops to a rectangle as long as the
// polygon's girth and as wide as the band.
TEST(StripUnfolding, CylinderBandDevelopsToARectangleOfTheGirth) {
  const double radius = 30, width = 12, dphi = 0.04;
  const int stations = 51;
  auto at = [&](int k, double x) { return P(x, radius * std::cos(k * dphi), radius * std::sin(k * dphi)); };
  const std::vector<Point3D> built = zigzag(
      stations, [&](int k) { return at(k, 0); }, [&](int k) { return at(k, width); });
  const std::vector<Point3D> flat = unfolded(built);
  expectDeveloped(built, flat);
  const double step = 2 * radius * std::sin(dphi / 2);
  const Point3D along = P(flat[2 * stations - 1].x - flat[1].x, flat[2 * stations - 1].y - flat[1].y);
  EXPECT_NEAR(VectorLength(along), (stations - 1) * step, 1e-9);
  for (int k = 0; k < stations; ++k) {
    const Point3D& u = flat[2 * k + 1];
    const Point3D& l = flat[2 * k + 2];
    EXPECT_NEAR(Distance3D(u, flat[1]), k * step, 1e-9);  // the upper chine is straight
    const Point3D across = P(l.x - u.x, l.y - u.y);
    EXPECT_NEAR(VectorLength(across), width, 1e-9);
    EXPECT_NEAR(DotProduct(across, along), 0.0, 1e-9);  // square to it
  }
}

TEST(StripUnfolding, ATiltedPlanarStripKeepsEveryDistance) {
  // Two wavy chines in the plane through (5, -2, 9) spanned by e1 and e2.
  const Point3D e1 = Normalize(P(3, 1, -2));
  const Point3D e2 = Normalize(CrossProduct(Normalize(P(1, 2, 3)), e1));
  auto inPlane = [&](double s, double t) {
    return P(5 + s * e1.x + t * e2.x, -2 + s * e1.y + t * e2.y, 9 + s * e1.z + t * e2.z);
  };
  const std::vector<Point3D> built = zigzag(
      30, [&](int k) { return inPlane(4.0 * k, 2 * std::sin(0.3 * k)); },
      [&](int k) { return inPlane(4.0 * k + 1, 10 + std::cos(0.2 * k)); });
  const std::vector<Point3D> flat = unfolded(built);
  expectDeveloped(built, flat);
  for (int i = 1; i <= lastIndex(built); ++i) {
    for (int j = i + 1; j <= lastIndex(built); ++j) {
      ASSERT_NEAR(Distance3D(built[i], built[j]), Distance3D(flat[i], flat[j]), 1e-10) << i << " " << j;
    }
  }
}

// A strip of two flat parts that meet along the rungs of station 3, folded
// there: both parts keep their shapes and end on opposite sides of the rung.
TEST(StripUnfolding, AFoldedStripOpensIntoOnePlane) {
  for (const double fold : {0.2, kPi / 2, 3.0}) {
    SCOPED_TRACE(fold);
    auto at = [&](int k, double v) {
      if (k <= 3) return P(10.0 * k, 5 * v, 0);
      const double d = 10.0 * (k - 3);
      return P(30 + d * std::cos(fold), 5 * v, d * std::sin(fold));
    };
    const std::vector<Point3D> built = zigzag(
        7, [&](int k) { return at(k, 0); }, [&](int k) { return at(k, 1); });
    const std::vector<Point3D> flat = unfolded(built);
    expectDeveloped(built, flat);
    for (int i = 1; i <= 8; ++i) {
      for (int j = i + 1; j <= 8; ++j)
        EXPECT_NEAR(Distance3D(built[i], built[j]), Distance3D(flat[i], flat[j]), 1e-9);
    }
    EXPECT_NEAR(Distance3D(flat[1], flat[13]), 60, 1e-9);  // opened out straight
  }
}

TEST(StripUnfolding, MarksStayOnTheirPointsAndTheRestOfTheTagsClear) {
  std::mt19937 rng(3);
  std::vector<Point3D> built = curvedStrip(rng, 20);
  for (int k = 1; k <= lastIndex(built); ++k) {
    built[k].tag1 = static_cast<std::int16_t>(k % 3 == 0 ? -1 : 0);
    built[k].tag2 = static_cast<std::int16_t>(k % 5 == 0 ? -1 : 0);
    built[k].tag3 = 7;
    built[k].tag4 = static_cast<std::int16_t>(k == 9 || k == 10 ? 4 : 0);
    built[k].tag5 = 8;
    built[k].tag6 = 9;
  }
  built[0].tag5 = 11;  // point 0 is not the unfolding's
  const std::vector<Point3D> flat = unfolded(built);
  EXPECT_EQ(flat[0], built[0]);
  for (int k = 1; k <= lastIndex(built); ++k) {
    EXPECT_EQ(flat[k].tag1, built[k].tag1);
    EXPECT_EQ(flat[k].tag2, built[k].tag2);
    EXPECT_EQ(flat[k].tag4, built[k].tag4);
    EXPECT_EQ(flat[k].tag3, 0);
    EXPECT_EQ(flat[k].tag5, 0);
    EXPECT_EQ(flat[k].tag6, 0);
  }
}

TEST(StripUnfolding, ShortAndCollapsedStrips) {
  // No facet to unroll: only the chord is laid on +x from the origin.
  std::vector<Point3D> two = {P(0), P(1, 2, 3), P(4, 6, 3)};
  UnfoldPanelStrip(two, 2);
  EXPECT_EQ(two[1], P(0, 0, 0));
  EXPECT_NEAR(two[2].x, 5, 1e-12);
  EXPECT_NEAR(two[2].y, 0, 1e-12);
  // One facet: laid flat, its sides kept.
  const std::vector<Point3D> one = {P(0), P(1, 1, 1), P(2, 5, 1), P(7, 2, 4)};
  expectDeveloped(one, unfolded(one));
  // Chines that meet everywhere: every point ends at the origin.
  const std::vector<Point3D> same(9, P(3, 4, 5));
  const std::vector<Point3D> flat = unfolded(same);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(flat[k], P(0, 0, 0));
  // The strip's tail repeats the second end vertex: all of it lands on one
  // point of +x.
  std::mt19937 rng(5);
  std::vector<Point3D> tailed = curvedStrip(rng, 12);
  const Point3D end = tailed.back();
  for (int k = 0; k < 9; ++k) tailed.push_back(end);
  const std::vector<Point3D> developed = unfolded(tailed);
  for (int k = 24; k <= lastIndex(tailed); ++k) {
    EXPECT_EQ(developed[k], developed.back());
  }
  EXPECT_GT(developed.back().x, 0.0);
}

// Strips the turn-by-turn walk gets wrong.
TEST(StripUnfolding, DegenerateAndExactlyVerticalStripsStillDevelopCleanly) {
  std::mt19937 rng(11);
  const std::vector<Point3D> curved = curvedStrip(rng, 30);

  // The first facet has no plane (its lower point on the line of the upper
  // two): the panel is laid flat by the first facet that has one.
  std::vector<Point3D> collinearStart = curved;
  collinearStart[2] =
      P((curved[1].x + curved[3].x) / 2, (curved[1].y + curved[3].y) / 2, (curved[1].z + curved[3].z) / 2);
  expectDeveloped(collinearStart, unfolded(collinearStart));

  // A station repeated exactly, and one repeated but for a rounding in x:
  // the fold across it is still made.
  for (const double nudge : {0.0, 1e-14}) {
    SCOPED_TRACE(nudge);
    std::vector<Point3D> repeated(curved.begin(), curved.begin() + 21);
    repeated.push_back(P(curved[19].x + nudge, curved[19].y, curved[19].z));
    repeated.push_back(P(curved[20].x + nudge, curved[20].y, curved[20].z));
    repeated.insert(repeated.end(), curved.begin() + 21, curved.end());
    expectDeveloped(repeated, unfolded(repeated));
  }

  // A flat panel in a plane of constant z, its normal straight up or straight
  // down: both come out with edge 2 on the +y side.
  for (const double lower : {-6.0, 6.0}) {
    SCOPED_TRACE(lower);
    const std::vector<Point3D> vertical = zigzag(
        15, [&](int k) { return P(8.0 * k, 0.01 * k * k, 4); }, [&](int k) { return P(8.0 * k, lower, 4); });
    expectDeveloped(vertical, unfolded(vertical));
  }
}

}  // namespace
}  // namespace kv
