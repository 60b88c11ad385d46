// The seven display-unit pairs: both systems, the unit codes of the
// preferences file, the factor each kind of text box converts by, and the
// conversion of a box's text there and back.
#include "core/numbers/display_units.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(DisplayUnits, TheTwoSystems) {
  const DisplayUnits in = inchUnits();
  EXPECT_FALSE(in.isMetric());
  EXPECT_EQ(in.unitSuffix, "\"");
  EXPECT_EQ(in.weightUnitSuffix, " lbs");
  EXPECT_EQ(in.arealWeightUnitSuffix, " lbs/ft^2");
  const DisplayUnits m = metricUnits();
  EXPECT_TRUE(m.isMetric());
  // Code 2 is the metric system, and code 1 below is the inch system.
  EXPECT_EQ(m.unitCode(), 2);
  const struct {
    double factor;
    std::string suffix;
    double want;
    const char* wantSuffix;
  } pairs[] = {
      {m.lengthUnitFactor, m.unitSuffix, 2.54, " cm"},
      {m.weightUnitFactor, m.weightUnitSuffix, 0.45359237, " kg"},
      {m.areaUnitFactor, m.areaUnitSuffix, 6.4516, " cm^2"},
      {m.volumeUnitFactor, m.volumeUnitSuffix, 0.0283168466, " m^3"},
      {m.capacityUnitFactor, m.capacityUnitSuffix, 3.78541178, " L"},
      {m.surfaceAreaUnitFactor, m.surfaceAreaUnitSuffix, 0.09290304, " m^2"},
      {m.arealWeightUnitFactor, m.arealWeightUnitSuffix, 4.88242764, " kg/m^2"},
  };
  for (const auto& p : pairs) {
    // Exact equality: each factor must be this very literal, with no rounding.
    EXPECT_EQ(p.factor, p.want);
    EXPECT_EQ(p.suffix, p.wantSuffix);
  }
}

TEST(DisplayUnits, UnitCodesAndFactors) {
  EXPECT_EQ(unitsForCode(1), inchUnits());
  EXPECT_EQ(inchUnits().unitCode(), 1);
  // Every code but 1 gives metric units: 0, negative numbers and 3 too.
  for (int code : {2, 0, -1, 3}) EXPECT_EQ(unitsForCode(code), metricUnits()) << code;
  const DisplayUnits m = metricUnits();
  const struct {
    UnitKind kind;
    double want;
  } kinds[] = {
      {UnitKind::Length, 2.54},
      {UnitKind::Weight, 0.45359237},
      {UnitKind::ArealWeight, 4.88242764},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(factorOf(m, k.kind), k.want);
    // In inch units the factor of every kind checked is 1.
    EXPECT_EQ(factorOf(inchUnits(), k.kind), 1.0);
  }
}

TEST(DisplayUnits, SwitchingThereAndBackKeepsTheText) {
  const DisplayUnits m = metricUnits();
  for (const char* s : {"190", "36", "0.25", "204", "13.7"}) {
    // With true the value is multiplied by the factor and with false it is divided, so converting
    // one way and back must give the same text.
    const std::string there = convertUnitText(s, m.weightUnitFactor, true, false);
    EXPECT_EQ(convertUnitText(there, m.weightUnitFactor, false, false), s);
  }
  // The last argument false is strict: any text that is not one plain number, like letters, an
  // inner space or a decimal comma, is returned unchanged.
  EXPECT_EQ(convertUnitText("abc", 2.54, true, false), "abc");  // strict: left alone
  EXPECT_EQ(convertUnitText("1 2", 2.54, true, false), "1 2");
  EXPECT_EQ(convertUnitText("90,5", 2.54, true, false), "90,5");
  // Lenient mode reads the leading number, and 0 when there is none.
  EXPECT_EQ(convertUnitText("abc", 2.54, true, true), "0");  // lenient: leading number
  // "10cm" reads as 10, and dividing by 2.54 gives 3.937007874015748..., written out as
  // 3.93700787401575.
  EXPECT_EQ(convertUnitText("10cm", 2.54, false, true), "3.93700787401575");
}

}  // namespace
}  // namespace kv
