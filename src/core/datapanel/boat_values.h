// The values a boat can have: the bounds a typed value must keep so that no
// design the program writes holds a number it cannot read back (1e308, not
// a number, infinity) or a size that makes no sense (a negative cockpit
// length). All in the model's units: inches, pounds, pounds per square foot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Any length, position, coordinate or level, of either sign: about 250 m,
// far beyond any boat built of plywood panels.
inline constexpr double kMaxBoatInches = 10000.0;
// Any weight, of either sign.
inline constexpr double kMaxBoatPounds = 100000.0;
// The panel material's weight per square foot, of either sign.
inline constexpr double kMaxArealWeight = 1000.0;
// The hull length Set Length accepts, both ends included.
inline constexpr double kMinHullLength = 12.0;
inline constexpr double kMaxHullLength = 360.0;

struct ValueRange {
  double min = -kMaxBoatInches;
  double max = kMaxBoatInches;
  bool contains(double v) const { return v >= min && v <= max; }
};

inline constexpr ValueRange kLengthRange{-kMaxBoatInches, kMaxBoatInches};
inline constexpr ValueRange kSizeRange{0.0, kMaxBoatInches};  // a cockpit's length or width
inline constexpr ValueRange kWeightRange{-kMaxBoatPounds, kMaxBoatPounds};
inline constexpr ValueRange kArealWeightRange{-kMaxArealWeight, kMaxArealWeight};

inline constexpr const char* kNotANumberMessage = "Please type a number";

// A typed text read as the number it begins with ("." as the decimal point
// in every locale) and divided by the display factor into model units.
// nullopt when the text begins with no number.
std::optional<double> typedModelValue(std::string_view text, double displayFactor);

// "The value must lie between " and the range's ends in display units.
std::string outOfRangeMessage(const ValueRange& range, double displayFactor, const std::string& suffix);

}  // namespace kv
