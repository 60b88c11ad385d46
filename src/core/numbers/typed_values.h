// A number typed into a box of a window, read and checked the one way every
// box does it: the text must be one number (readTypedNumber), and the value,
// divided by the box's display factor into the model's units, must lie in
// the box's range. Otherwise the box's value does not change and the user is
// told why.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

inline constexpr const char* kNotANumberMessage = "Please type a number";

// The values a box takes, in the model's units (inches, pounds). A size, a
// count or a weight of something that must be there leaves zero out
// (`minExcluded`). A box whose small values are refused by the command
// itself, with a message of its own, has no lower end (kNoLowerEnd).
inline constexpr double kNoLowerEnd = -std::numeric_limits<double>::infinity();
struct ValueRange {
  double min = 0.0;
  double max = 0.0;
  bool minExcluded = false;
  bool contains(double v) const { return (minExcluded ? v > min : v >= min) && v <= max; }
};

// A typed length, position or level, of either sign: about 250 m, far beyond
// any boat built of plywood panels, and well inside what a design file may
// hold (design_bounds.h), so whatever is typed reads back.
inline constexpr double kMaxTypedInches = 10000.0;
// A position, a level or a distance along the hull, of either sign.
inline constexpr ValueRange kLengthRange{-kMaxTypedInches, kMaxTypedInches};

// Why a value is refused, with the range's ends in display units:
// "The value must lie between 0" and 10000"", or, when zero is left out,
// "The value must be greater than 0" and not greater than 10000"", or,
// without a lower end, "The value must not be greater than 10000"".
std::string outOfRangeMessage(const ValueRange& range, double displayFactor, const std::string& suffix);

// A box's text read: the value in the model's units, or the message that
// says why the text is refused (kNotANumberMessage or outOfRangeMessage).
struct TypedValue {
  std::optional<double> value;
  std::string message;
};
TypedValue readTypedValue(std::string_view text, double displayFactor, const ValueRange& range,
                          const std::string& suffix);

}  // namespace kv
