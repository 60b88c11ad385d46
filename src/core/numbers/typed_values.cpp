/*
 * Turns a box's text into a value in the model's units or a refusal. readTypedValue parses the
 * text, divides it by the display factor and checks the range. outOfRangeMessage scales the
 * range's ends back into display units for the message.
 */
#include "core/numbers/typed_values.h"

#include <cmath>

#include "core/numbers/numbers.h"

namespace kv {

std::string outOfRangeMessage(const ValueRange& range, double displayFactor, const std::string& suffix) {
  const std::string low = formatShownNumber(range.min * displayFactor) + suffix;
  const std::string high = formatShownNumber(range.max * displayFactor) + suffix;
  // An end a box does not have is not named: it would read as a number of
  // some three hundred digits.
  if (std::isinf(range.min)) return "The value must not be greater than " + high;
  if (range.minExcluded) return "The value must be greater than " + low + " and not greater than " + high;
  return "The value must lie between " + low + " and " + high;
}

TypedValue readTypedValue(std::string_view text, double displayFactor, const ValueRange& range,
                          const std::string& suffix) {
  TypedValue r;
  const std::optional<double> typed = readTypedNumber(text);
  // The negated test also refuses a NaN factor; a zero, negative or infinite factor gets the same
  // message as bad text.
  if (!typed || !(displayFactor > 0.0) || !std::isfinite(displayFactor)) {
    r.message = kNotANumberMessage;
    return r;
  }
  // Typed 254 with a factor of 25.4 gives 10 in model units, and the range is checked against that
  // value.
  const double value = *typed / displayFactor;
  if (!range.contains(value)) {
    r.message = outOfRangeMessage(range, displayFactor, suffix);
    return r;
  }
  r.value = value;
  return r;
}

}  // namespace kv
