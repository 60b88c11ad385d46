// The water line search on a box barge, whose displacement at a level is
// known by hand: 100 in long and 20 in wide, it displaces 2000 w cubic
// inches at a level of w inches, 74.074 lb per inch.
#include "core/datapanel/waterline_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/test_hulls.h"

namespace kv {
namespace {

constexpr double kPoundsPerInch = 2000 * 0.000578703704 * 64;

struct Barge {
  Design d = testhulls::BoxBarge(100, 20, 20, 5);
  HydroState s;
  HydroSettings settings;
  std::vector<double> levels;  // every level the search tried

  explicit Barge(double cargo) {
    d.cargoWeight = cargo;  // no paddlers, no wood: the target is the cargo
    GetCalculations(d, s, settings);
  }
  WaterlineSearch search() {
    return FindWaterLevel(d, s, [this] {
      levels.push_back(d.waterLevel);
      GetCalculations(d, s, settings);
    });
  }
};

TEST(WaterlineSearch, FindsTheBargesLevelForItsLoad) {
  Barge b(200);
  ASSERT_NEAR(b.s.displacement, 5 * kPoundsPerInch, 1e-6);
  const WaterlineSearch r = b.search();
  EXPECT_TRUE(r.balanced);
  EXPECT_LE(r.steps, kWaterlineSearchSteps);
  EXPECT_NEAR(b.d.waterLevel, 200 / kPoundsPerInch, 1e-4);
  EXPECT_EQ(std::round(b.s.displacement * 100), 20000);
}

TEST(WaterlineSearch, StepsAnInchPerHundredPoundsThenTurnsBackTenTimesSmaller) {
  Barge b(5 * kPoundsPerInch - 250);  // 250 lb too deep
  b.search();
  ASSERT_GE(b.levels.size(), 4u);
  EXPECT_NEAR(b.levels[0], 5 - 2.5, 1e-9);
  // 2.5 in down still displaces 185 lb: on down. At 0 in nothing is
  // displaced, past the target: back up by a tenth of the step.
  EXPECT_NEAR(b.levels[1], 0, 1e-9);
  EXPECT_NEAR(b.levels[2], 0.25, 1e-9);
  EXPECT_NEAR(b.levels[3], 0.5, 1e-9);
}

TEST(WaterlineSearch, ABalancedHullTakesNoStep) {
  Barge b(5 * kPoundsPerInch);
  b.d.cargoWeight = b.s.displacement;
  GetCalculations(b.d, b.s, b.settings);
  const WaterlineSearch r = b.search();
  EXPECT_TRUE(r.balanced);
  EXPECT_EQ(r.steps, 0);
  EXPECT_EQ(b.d.waterLevel, 5);
}

TEST(WaterlineSearch, AnUnreachableTargetKeepsTheClosestLevel) {
  // 5000 lb sink a barge that can carry 1481 lb: every level above its
  // sides displaces the same, and the first of them came closest.
  Barge b(5000);
  const WaterlineSearch r = b.search();
  EXPECT_FALSE(r.balanced);
  EXPECT_EQ(r.steps, kWaterlineSearchSteps);
  EXPECT_DOUBLE_EQ(b.d.waterLevel, b.levels[0]);
  EXPECT_NEAR(b.s.displacement, 20 * kPoundsPerInch, 1e-6);  // recomputed at the level kept

  // Too light for the hull to float at all: the level that first lost all
  // displacement is as close as any.
  Barge light(-100);
  const WaterlineSearch r2 = light.search();
  EXPECT_FALSE(r2.balanced);
  EXPECT_EQ(light.s.displacement, 0);
}

TEST(WaterlineSearch, ANonNumberTakesNoStep) {
  Barge b(200);
  b.s.displacement = std::nan("");
  const WaterlineSearch r = b.search();
  EXPECT_EQ(r.steps, 0);
  EXPECT_EQ(b.d.waterLevel, 5);
}

}  // namespace
}  // namespace kv
