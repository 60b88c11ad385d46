/*
 * Tests the kv number helpers: rounding with ties to even or upward, clamped conversion to int and
 * int16, two text-to-double readers, display, signed and round-trip formatting, and narrowing to
 * single precision. Most tests run a table of cases through one helper and stream the input, so a
 * failing row names itself. The round-trip test ties formatRoundTrip to leadingNumber: written
 * text must read back as the same double.
 */
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace kv {
namespace {

// Ties go to the even neighbour for either sign. The largest double below 0.5 must give 0, though
// adding 0.5 to it yields exactly 1.0 in double arithmetic.
TEST(Numbers, RoundHalfEven) {
  struct Case {
    double in;
    double out;
  } cases[] = {{4.5, 4}, {5.5, 6}, {-2.5, -2}, {-3.5, -4}, {0.49999999999999994, 0}, {2.6, 3}, {-2.6, -3}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(roundHalfEven(0.125, 2), 0.12);
  EXPECT_EQ(roundHalfEven(1.2345, 3), 1.234);  // 1234.5 is not exact: 1234.4999... -> 1234
  // Out-of-range values clamp to the int limit and NaN maps to 0.
  EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(toInt(std::nan("")), 0);
  // toInt16 rounds first, then range-checks: 32767.5 ties to 32768 and is refused, 32766.5 ties to
  // 32766, and -32768.4 rounds to -32768, still in range.
  EXPECT_FALSE(toInt16(32767.5).has_value());  // rounds to 32768
  EXPECT_EQ(*toInt16(32766.5), 32766);
  EXPECT_EQ(*toInt16(-32768.4), -32768);
}

// Ties go toward plus infinity, so -0.5 gives 0 and -2.5 gives -2, while -2.6 still gives -3.
TEST(Numbers, RoundHalfUp) {
  struct Case {
    double in;
    double out;
  } cases[] = {{4.5, 5},  {5.5, 6},    {-2.5, -2}, {-2.6, -3}, {0.49999999999999994, 0},
               {0.32, 0}, {15.52, 16}, {0.5, 1},   {-0.5, 0},  {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfUp(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isnan(roundHalfUp(std::nan(""))));
}

// Blanks inside the number are skipped, D marks an exponent, a bare e is dropped, and reading
// stops at a second point, a comma or a carriage return. No digits gives 0, and overflow gives the
// largest double.
TEST(Numbers, LeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12.5", 12.5}, {"  12.5in", 12.5}, {"1 2 3", 123},  {"-.25", -0.25}, {"abc", 0},
      {"", 0},        {"1e3", 1000},      {"1E-07", 1e-7}, {"2D2", 200},    {"3e", 3},
      {"+4", 4},      {".", 0},           {"1.2.3", 1.2},  {"7,5", 7},      {"1e999", 1.7976931348623157e308},
      {"2\r5", 2}};
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
}

// What a user types into a box: one number and nothing else, "." the
// decimal point, blanks and tabs only around it.
TEST(Numbers, TypedNumberIsTheWholeText) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12.5", 12.5},
      {" \t12.5 ", 12.5},
      {"-.25", -0.25},
      {"+4", 4.0},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"1E-07", 1e-7},
      {"2e+2", 200.0},
      {"1e999", 1.7976931348623157e308},
      {"-1e999", -1.7976931348623157e308},
      {"90,5", {}},
      {"5,5", {}},
      {"0,5", {}},
      {"12.5in", {}},
      {"12 lbs", {}},
      {"1 2", {}},
      {"1.2.3", {}},
      {"2D2", {}},
      {"3e", {}},
      {"e3", {}},
      {".", {}},
      {"", {}},
      {"  ", {}},
      {"-", {}},
      {"+-4", {}},
      {"abc", {}},
      {"NaN", {}},
      {"-inf", {}},
      {"Infinity", {}},
      {"0x10", {}},
      {"1_000", {}},
      {"- 4", {}},
  };
  // Unlike leadingNumber, leftover text yields no value, as do NaN, infinities and hex; overflow
  // still saturates.
  for (const auto& c : cases) EXPECT_EQ(readTypedNumber(c.text), c.value) << c.text;
}

TEST(Numbers, ParseNumberNeedsWholeText) {
  EXPECT_EQ(parseNumber(" 0.25 ").value(), 0.25);
  EXPECT_EQ(parseNumber(".25").value(), 0.25);
  EXPECT_FALSE(parseNumber("0.25x").has_value());
  EXPECT_FALSE(parseNumber("").has_value());
  EXPECT_FALSE(parseNumber("x").has_value());
  // A carriage return is no blank: a line holding one apart from its end
  // is no number.
  EXPECT_FALSE(parseNumber("2\r5").has_value());
  EXPECT_FALSE(parseNumber("25\r").has_value());
}

// The output has no exponent and no trailing zeros. 33 * 2.54 is not exactly 83.82 in binary, yet
// it shows as 83.82, and 1/3 shows 15 digits.
TEST(Numbers, ShownText) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{33 * 2.54, "83.82"},
               {0.25, "0.25"},
               {-3.12, "-3.12"},
               {7, "7"},
               {12.5, "12.5"},
               {0, "0"},
               {1e-7, "0.0000001"},
               {1e16, "10000000000000000"},
               {1.0 / 3, "0.333333333333333"}};
  for (const auto& c : cases) EXPECT_EQ(formatShownNumber(c.v), c.text) << c.v;
}

// A blank stands where a plus sign would go, and the double form drops the zero before the point.
TEST(Numbers, SignedText) {
  EXPECT_EQ(formatSignedNumber(3), " 3");
  EXPECT_EQ(formatSignedNumber(0.0078125), " .0078125");
  EXPECT_EQ(formatSignedNumber(-0.5), "-.5");
  EXPECT_EQ(formatSignedInt(3), " 3");
  EXPECT_EQ(formatSignedInt(-2), "-2");
}

TEST(Numbers, RoundTripText) {
  for (double v : {0.1, 1.0 / 3, 83.82000000000001, -1e-300, 123456789.123456789, 5e-324}) {
    EXPECT_EQ(leadingNumber(formatRoundTrip(v)), v) << formatRoundTrip(v);
  }
}

// 2^24 + 1 lies halfway between the floats 2^24 and 2^24 + 2, so it goes to the even 2^24.
TEST(Numbers, SinglePrecision) {
  EXPECT_EQ(toSingle(0.1), static_cast<double>(0.1f));
  EXPECT_NE(toSingle(0.1), 0.1);
  EXPECT_EQ(toSingle(0.5), 0.5);
  EXPECT_EQ(toSingle(16777217.0), 16777216.0);  // 2^24 + 1: halfway, to even
  EXPECT_EQ(toSingle(-3.0000001), -3.0);
}

}  // namespace
}  // namespace kv
