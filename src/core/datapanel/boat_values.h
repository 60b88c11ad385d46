// The values a boat can have: the bounds a typed value must keep so that no
// design the program writes holds a number it cannot read back (1e308, not
// a number, infinity) or a size that makes no sense (a negative cockpit
// length). All in the model's units: inches, pounds, pounds per square foot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/design_bounds.h"

namespace kv {

// A typed length, position or level, of either sign: about 250 m, far beyond
// any boat built of plywood panels, and well inside what a design file may
// hold (design_bounds.h), so whatever is typed reads back.
inline constexpr double kMaxTypedInches = 10000.0;
static_assert(kMaxTypedInches <= kMaxBoatInches);
// Any weight, of either sign.
inline constexpr double kMaxBoatPounds = kMaxWeight;
// The hull length Set Length accepts, both ends included.
inline constexpr double kMinSetHullLength = 12.0;
inline constexpr double kMaxSetHullLength = 360.0;
static_assert(kMinSetHullLength >= kMinHullLength && kMaxSetHullLength <= kMaxHullLength);

struct ValueRange {
  double min = -kMaxTypedInches;
  double max = kMaxTypedInches;
  bool contains(double v) const { return v >= min && v <= max; }
};

inline constexpr ValueRange kLengthRange{-kMaxTypedInches, kMaxTypedInches};
inline constexpr ValueRange kSizeRange{0.0, kMaxTypedInches};  // a cockpit's length or width
inline constexpr ValueRange kWeightRange{-kMaxBoatPounds, kMaxBoatPounds};
inline constexpr ValueRange kArealWeightRange{-kMaxArealWeight, kMaxArealWeight};

inline constexpr const char* kNotANumberMessage = "Please type a number";

// A typed text read as the number it begins with ("." as the decimal point
// in every locale) and divided by the display factor into model units.
// nullopt when the text begins with no number.
std::optional<double> typedModelValue(std::string_view text, double displayFactor);

// A vertex coordinate in inches on a hull of `modelScale` inches: the typed
// range, narrowed to the hull lengths a design file may hold.
ValueRange coordinateRange(double modelScale);

// "The value must lie between " and the range's ends in display units.
std::string outOfRangeMessage(const ValueRange& range, double displayFactor, const std::string& suffix);

}  // namespace kv
