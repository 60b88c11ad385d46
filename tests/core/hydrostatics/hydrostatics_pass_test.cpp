// The hydrostatics pass against hulls whose numbers are known by hand.
//
// Sampling error of the pass: it cuts 1000 sections at x = 0, 0.001, ...,
// 0.999 hull lengths and counts each as a slice dx = 0.001 long (a left
// Riemann sum). A hull with constant sections is integrated exactly over its
// length; a section that varies linearly (the wedge) comes out low by about
// dx / 2 of the integral's relative weight, 0.1 % here. The waterline ends are
// sample positions: the forward end is never the sample at x = 0 (the next one
// takes its place) and the last sample lies at 0.999, so a hull wet from end
// to end shows a waterline 2 dx L short, 0.2 in on a 100 in hull. Centres lie
// on a sample: within dx L (0.1 in at 100 in) plus that start offset.
#include "core/hydrostatics/hydrostatics_pass.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/sections.h"
#include "core/hydrostatics/volume_graph.h"
#include "support/readout_check.h"
#include "test_hulls.h"

namespace kv {
namespace {

using testhulls::BoxBarge;
using testhulls::VHull;
using testhulls::Wedge;

struct PassRun {
  explicit PassRun(Design design) : d(std::move(design)) {}
  Design d;
  HydroState s;
  HydroSettings u;
  void run() { GetCalculations(d, s, u); }
};

TEST(HydrostaticsPass, BoxBargeWithVerticalSidesFloats) {
  // 100 in long, 20 in beam, 20 in deep, water at 5 in. Hand values: volume
  // 100 x 20 x 5 = 10000 cu in; waterplane 100 x 20 = 2000 sq in; wetted
  // surface 2000 (bottom) + 2 x 100 x 5 (sides) = 3000 sq in; total volume
  // 40000 cu in; total surface 2000 + 2 x 100 x 20 = 6000 sq in.
  PassRun r{BoxBarge(100, 20, 20, 5)};
  r.run();
  const HydroState& s = r.s;
  EXPECT_NEAR(s.wetVolume, 10000, 1e-6);
  EXPECT_NEAR(s.waterplaneArea, 2000, 1e-6);
  EXPECT_NEAR(s.wettedSurface, 3000, 1e-6);
  EXPECT_NEAR(s.totalVolume, 40000, 1e-6);
  EXPECT_NEAR(s.totalSurfaceArea, 6000, 1e-6);
  EXPECT_NEAR(s.waterlineBeam, 20, 1e-9);
  EXPECT_NEAR(s.draft, 5, 1e-9);
  EXPECT_NEAR(s.hullHeight, 20, 1e-9);
  EXPECT_NEAR(s.maxSectionArea, 100, 1e-9);
  // The waterline ends are the second and the last sample.
  EXPECT_NEAR(s.waterlineStartX, 0.1, 1e-9);
  EXPECT_NEAR(s.waterlineEndX, 99.9, 1e-9);
  EXPECT_NEAR(s.waterlineLength, 99.8, 1e-9);
  EXPECT_NEAR(s.midshipPosition, 50, 1e-9);
  EXPECT_NEAR(s.lcbPosition.x, 50, 0.2);
  EXPECT_NEAR(s.waterlineStartX + s.lcfOffset, 50, 0.2);
  EXPECT_NEAR(s.displacement, 10000 * 0.000578703704 * 64, 1e-6);
  // Coefficients of a box: 1, within the waterline's 0.2 % shortfall.
  EXPECT_NEAR(s.midshipCoefficient, 1.0, 1e-12);
  EXPECT_NEAR(s.blockCoefficient, 1.0, 0.003);
  EXPECT_NEAR(s.prismaticCoefficient, 1.0, 0.003);
  EXPECT_NEAR(s.waterplaneCoefficient, 1.0, 0.003);
  EXPECT_NEAR(s.hullSpeed, std::sqrt(99.8 / 12) * 1.34, 1e-12);
  // The centre found one sample past the middle, measured from the second
  // sample: a hair over half the waterline.
  EXPECT_NEAR(s.lcbFraction, 0.5, 0.002);
}

TEST(HydrostaticsPass, VHull) {
  // Triangle section: beam 20 at 20 in height, water at 10 in: waterline
  // beam 10, half-section 0.5 x 5 x 10 = 25 sq in -> section 50 sq in,
  // volume 5000 cu in, wetted girth 2 x sqrt(10^2 + 5^2), waterplane 1000.
  PassRun r{VHull(100, 20, 20, 10)};
  r.run();
  EXPECT_NEAR(r.s.wetVolume, 5000, 1e-6);
  EXPECT_NEAR(r.s.waterlineBeam, 10, 1e-9);
  EXPECT_NEAR(r.s.maxSectionArea, 50, 1e-9);
  EXPECT_NEAR(r.s.waterplaneArea, 1000, 1e-6);
  EXPECT_NEAR(r.s.wettedSurface, 100 * 2 * std::sqrt(125.0), 1e-6);
  EXPECT_NEAR(r.s.midshipCoefficient, 0.5, 1e-12);
  EXPECT_NEAR(r.s.draft, 10, 1e-9);
}

TEST(HydrostaticsPass, WedgeCentresHalveVolumeAndWaterplane) {
  // Beam 0 at the bow growing to 20 in at the stern, vertical sides, water at
  // 5 in: volume 1/2 x 100 x 20 x 5 = 5000 cu in, waterplane 1000 sq in. The
  // left sum of the linearly growing section is low by 0.1 %.
  PassRun r{Wedge(100, 20, 20, 5)};
  r.run();
  EXPECT_NEAR(r.s.wetVolume, 5000, 5000 * 0.0011);
  EXPECT_NEAR(r.s.waterplaneArea, 1000, 1000 * 0.0011);
  // The centres are where the running sums reach half the totals: the
  // volume and the waterplane up to x grow as x^2, so both lie at
  // L / sqrt(2) = 70.71 in (not at the centroid 2L/3).
  EXPECT_NEAR(r.s.lcbPosition.x, 100 / std::sqrt(2.0), 0.25);
  EXPECT_NEAR(r.s.waterlineStartX + r.s.lcfOffset, 100 / std::sqrt(2.0), 0.25);
  EXPECT_EQ(r.s.readOuts.lcbForm.value(), "Swede Form");
  // Wetted surface: the pass integrates the wet girth along the length, so
  // the sides count as 5 in x 100 in each (their slope in plan is not
  // counted): 1000 + 2 x 500.
  EXPECT_NEAR(r.s.wettedSurface, 2000, 2000 * 0.0011);
}

TEST(HydrostaticsPass, WithoutDesignOnlyTheOutlineIsMade) {
  PassRun r{BoxBarge(100, 20, 20, 5)};
  r.d.designLoaded = false;
  r.s.readOuts.waterlineLength = "keep";
  r.run();
  EXPECT_EQ(r.s.waterplaneSamples, 1000);
  EXPECT_EQ(r.s.waterplaneTop.size(), 1001u);
  EXPECT_EQ(r.s.waterplaneBottom.size(), 1001u);
  EXPECT_EQ(r.s.readOuts.waterlineLength.value(), "keep");
  EXPECT_EQ(test::WrittenReadOuts(r.s.readOuts).size(), 1u);
  EXPECT_EQ(r.s.wetVolume, 0.0);
}

TEST(HydrostaticsPass, HullOutOfTheWaterGivesZerosNotNaN) {
  PassRun r{BoxBarge(100, 20, 20, -3)};
  r.u.startMeasuredFrom = "0";
  r.run();
  const HydroState& s = r.s;
  EXPECT_EQ(s.wetVolume, 0.0);
  EXPECT_EQ(s.waterlineLength, 0.0);
  EXPECT_EQ(s.waterlineStartX, 0.0);
  EXPECT_EQ(s.lcbPosition.x, 0.0);
  EXPECT_EQ(s.blockCoefficient, 0.0);
  EXPECT_EQ(s.lcbFraction, 0.0);
  EXPECT_EQ(s.entryHalfAngle, 0.0);
  EXPECT_NEAR(s.draft, -3, 1e-12);
  EXPECT_EQ(s.readOuts.lcbForm.value(), "Fish Form");
  for (const auto& [name, text] : test::WrittenReadOuts(s.readOuts)) {
    EXPECT_EQ(text.find("NaN"), std::string::npos) << name;
    EXPECT_EQ(text.find("Inf"), std::string::npos) << name;
  }
}

TEST(HydrostaticsPass, WaterAtTheBottomGivesNoDivisionByZero) {
  // The water exactly at the flat bottom: a draft of 0.
  PassRun r{BoxBarge(100, 20, 20, 0)};
  r.run();
  EXPECT_EQ(r.s.draft, 0.0);
  EXPECT_TRUE(std::isfinite(r.s.blockCoefficient));
  EXPECT_TRUE(std::isfinite(r.s.midshipCoefficient));
  EXPECT_TRUE(std::isfinite(r.s.prismaticCoefficient));
}

TEST(HydrostaticsPass, WaterOverTheTopCountsWholeSections) {
  // The water over the sheer: every section is wet as a whole, nothing
  // crosses, so no waterplane, no ends, no beam.
  PassRun r{BoxBarge(100, 20, 20, 30)};
  r.run();
  EXPECT_NEAR(r.s.wetVolume, 40000, 1e-6);
  EXPECT_NEAR(r.s.wettedSurface, 6000, 1e-6);
  EXPECT_EQ(r.s.waterplaneArea, 0.0);
  EXPECT_EQ(r.s.waterlineBeam, 0.0);
  EXPECT_EQ(r.s.waterlineLength, 0.0);
}

TEST(HydrostaticsPass, WaterplaneOutlineGoesToTheHullList) {
  PassRun r{BoxBarge(100, 20, 20, 5)};
  r.run();
  for (int i = 0; i <= 999; ++i) {
    ASSERT_NEAR(r.s.waterplaneBottom[i], 10, 1e-9) << i;
    ASSERT_EQ(r.s.waterplaneTop[i], 0.0) << i;
  }
  EXPECT_EQ(r.s.waterplaneBottom[1000], 0.0);
  // The same water meeting a panel above the sheer goes to the top list.
  r.d.sheerChine = 2;
  r.run();
  EXPECT_NEAR(r.s.waterplaneTop[500], 10, 1e-9);
  EXPECT_EQ(r.s.waterplaneBottom[500], 0.0);
}

TEST(HydrostaticsPass, VolumeGraphWindowAndBars) {
  // A hull of 204.5 in: window x2 = 204 (halves to even), y2 = 51.
  PassRun r{BoxBarge(204.5, 20, 20, 5)};
  r.run();
  EXPECT_EQ(r.s.volumeViewWindow, (ViewWindow{0, 204, -2, 51}));
  ASSERT_EQ(r.s.volumeBars.size(), 1000u);
  // Each bar is its slice's wet volume: section 100 sq in x 0.2045 in.
  EXPECT_NEAR(r.s.volumeBars[500].height, 100 * 0.2045, 1e-3);
  EXPECT_FALSE(r.s.volumeLcbMark);
  r.u.lcbVisible = true;
  r.u.lcfVisible = true;
  r.run();
  EXPECT_TRUE(r.s.volumeLcbMark);
  EXPECT_FLOAT_EQ(r.s.volumeLcbX, static_cast<float>(r.s.lcbPosition.x));
  EXPECT_TRUE(r.s.volumeLcfMark);
}

TEST(HydrostaticsPass, TargetDisplacementCountsPaddlersByCockpits) {
  struct Case {
    int cockpits;
    double expected;  // paddlers 150 and 100, cargo 20, no panel weight
  };
  for (const Case& c : {Case{0, 270}, Case{1, 170}, Case{2, 270}, Case{3, 270}}) {
    PassRun r{BoxBarge(100, 20, 20, 5)};
    r.d.paddlerWeights = {0, 150, 100};
    r.d.cargoWeight = 20;
    r.d.cockpitCount = c.cockpits;
    r.run();
    EXPECT_DOUBLE_EQ(r.s.targetDisplacement, c.expected) << c.cockpits;
  }
}

TEST(HydrostaticsPass, BoatWeightFromPanelArea) {
  PassRun r{BoxBarge(100, 20, 20, 5)};
  r.d.woodWeightPerSqFt = 0.5;
  r.run();
  EXPECT_NEAR(r.s.boatWeight, 6000 * 0.00694444444 * 0.5, 1e-9);
}

TEST(HydrostaticsPass, DeckedKayakFloatsOnItsHullPanels) {
  PassRun r{testhulls::Kayak8(204, 5)};
  r.run();
  EXPECT_GT(r.s.wetVolume, 0);
  EXPECT_GT(r.s.waterlineLength, 150);
  EXPECT_LT(r.s.waterlineLength, 204);
  EXPECT_EQ(r.s.lastDeckPanel, 2);
  // Clear of the raked ends (where the lower chines have not begun yet) the
  // water meets hull panels only.
  for (int i = 100; i <= 900; ++i) ASSERT_EQ(r.s.waterplaneTop[i], 0.0) << i;
  EXPECT_GT(r.s.waterplaneBottom[500], 0.0);
  EXPECT_GT(r.s.blockCoefficient, 0.0);
  EXPECT_LT(r.s.blockCoefficient, 1.0);
  EXPECT_LT(r.s.prismaticCoefficient, 1.0);
  EXPECT_LT(r.s.waterplaneCoefficient, 1.0);
  for (const auto& [name, text] : test::WrittenReadOuts(r.s.readOuts))
    EXPECT_EQ(text.find("NaN"), std::string::npos) << name;
}

// A kayak whose chines all run from the bow end to the stern end: no sample
// lies beyond a chine's end, and its figures stay what they have always
// been, to the last bit.
TEST(HydrostaticsPass, AKayakWhoseChinesAllReachBothEndsKeepsItsFiguresBitForBit) {
  PassRun r{testhulls::Kayak(9, 3, 204, 5, 0.0)};
  r.run();
  const HydroState& s = r.s;
  const struct {
    const char* name;
    double value;
    double expected;
  } cases[] = {
      {"wetVolume", s.wetVolume, 0x1.01bf8c87a4535p+12},
      {"totalVolume", s.totalVolume, 0x1.f7e04d02725f4p+14},
      {"totalSurfaceArea", s.totalSurfaceArea, 0x1.b244b734af223p+12},
      {"wettedSurface", s.wettedSurface, 0x1.e94c120faa9fap+10},
      {"waterplaneArea", s.waterplaneArea, 0x1.8efef3d9cf47cp+10},
      {"maxSectionArea", s.maxSectionArea, 0x1.c42be8ab6517ap+5},
      {"waterlineStartX", s.waterlineStartX, 0x1.c26e978d4fdf9p+3},
      {"waterlineEndX", s.waterlineEndX, 0x1.6bef9db22d0eap+7},
      {"waterlineBeam", s.waterlineBeam, 0x1.07dea4cf1f67bp+4},
      {"hullHeight", s.hullHeight, 0x1.35dbd536b3dfap+4},
      {"draft", s.draft, 0x1.4p+2},
      {"lcbPosition", s.lcbPosition.x, 0x1.8c9374bc6a7f5p+6},
      {"lcfOffset", s.lcfOffset, 0x1.5445a1cac0836p+6},
      {"blockCoefficient", s.blockCoefficient, 0x1.310850f3345c8p-2},
      {"prismaticCoefficient", s.prismaticCoefficient, 0x1.bd0341a0940c5p-2},
      {"waterplaneCoefficient", s.waterplaneCoefficient, 0x1.271ec1748c682p-1},
      {"hullSpeed", s.hullSpeed, 0x1.40c8087bcde0bp+2},
      {"entryHalfWidth", s.entryHalfWidth, 0x1.0e245015dfa69p+2},
      {"exitHalfWidth", s.exitHalfWidth, 0x1.23dd209fa4c44p+2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c.value), std::bit_cast<std::uint64_t>(c.expected))
        << c.name << ": " << std::hexfloat << c.value << " against " << c.expected;
  }
}

TEST(HydrostaticsPass, RunningTwiceGivesTheSameResults) {
  PassRun r{testhulls::Kayak8()};
  r.u.autoPositionCockpits = true;
  r.run();
  const HydroState first = r.s;
  const Design firstDesign = r.d;
  r.run();
  EXPECT_EQ(r.s.readOuts, first.readOuts);
  EXPECT_EQ(r.s.wetVolume, first.wetVolume);
  EXPECT_EQ(r.d, firstDesign);
}

TEST(HalfAngles, NineInchesAtThirtySixReads14036) {
  // A wedge whose waterline half-breadth 36 in aft of its forward end is
  // 9 in: half-breadth grows 0.25 in per inch.
  PassRun r{Wedge(100, 50, 20, 5)};
  r.run();
  // The waterline starts at 0.1 in, so the station lies at 36.1 in.
  EXPECT_NEAR(r.s.entryHalfWidth, 36.1 * 0.25, 1e-9);
  r.s.waterlineStartX = 0.0;
  gethalfwidths(r.d, r.s);
  EXPECT_NEAR(r.s.entryHalfWidth, 9, 1e-9);
  gethalfangles(r.s);
  EXPECT_EQ(r.s.readOuts.entryHalfAngle.value(), "14.036");
}

TEST(HalfAngles, NoWaterAndZeroDistance) {
  PassRun r{BoxBarge(100, 20, 20, 5)};
  struct Case {
    double level;
    const char* distance;
    double expectedAngle;
  };
  // Water above the top chine, below the bottom, a distance of 0 and one
  // that is no number at all: angle 0, no division by zero.
  for (const Case& c : {Case{30, "36", 0}, Case{-1, "36", 0}, Case{5, "0", 0}, Case{5, "abc", 0}}) {
    r.d.waterLevel = c.level;
    r.u.startMeasuredFrom = c.distance;
    r.run();
    EXPECT_EQ(r.s.entryHalfAngle, c.expectedAngle) << c.level << " " << c.distance;
    EXPECT_EQ(r.s.readOuts.entryHalfAngle.value(), "0");
  }
  // A box: half-width 10 at 36 in gives atan(10 / 36) over the slightly
  // short full turn.
  r.d.waterLevel = 5;
  r.u.startMeasuredFrom = "36";
  r.run();
  EXPECT_NEAR(r.s.entryHalfAngle, std::atan(10.0 / 36) / 6.283185 * 360, 1e-12);
}

}  // namespace
}  // namespace kv
