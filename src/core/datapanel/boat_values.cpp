#include "core/datapanel/boat_values.h"

#include <algorithm>

#include "core/numbers/numbers.h"

namespace kv {

std::optional<double> typedModelValue(std::string_view text, double displayFactor) {
  const std::optional<double> typed = leadingNumberIfAny(text);
  if (!typed || displayFactor == 0.0) return std::nullopt;
  return *typed / displayFactor;
}

std::string outOfRangeMessage(const ValueRange& range, double displayFactor, const std::string& suffix) {
  return "The value must lie between " + formatShownNumber(range.min * displayFactor) + suffix + " and " +
         formatShownNumber(range.max * displayFactor) + suffix;
}

ValueRange coordinateRange(double modelScale) {
  const double limit = std::min(kMaxTypedInches, kMaxHullLengths * modelScale);
  return ValueRange{-limit, limit};
}

}  // namespace kv
