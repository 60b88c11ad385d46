#include "core/app/preferences_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers/display_units.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

std::int16_t saturate16(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int16_t>(std::clamp(toInt(v), -32768, 32767));
}

// A station count as the window shows and takes it: the number of
// intervals less one, lo to hi.
struct IntervalRange {
  double lo;
  double hi;
  const char* message;
};
constexpr IntervalRange kStationsRange{10.0, 101.0, kStationsRangeMessage};
constexpr IntervalRange kBlueprintRange{1000.0, 2000.0, kBlueprintRangeMessage};

// A typed count is kept one higher. Outside the range the message is shown
// and the nearer end taken.
std::int16_t intervalCount(double typed, const IntervalRange& range, std::vector<std::string>& messages) {
  if (typed < range.lo || typed > range.hi) {
    messages.emplace_back(range.message);
    return saturate16((typed < range.lo ? range.lo : range.hi) + 1.0);
  }
  return saturate16(typed + 1.0);
}

// The text a stored count shows: one less, held within the range the OK
// takes, so that OK without a change stores what OK after the message would
// have (the default 1000 prints shows 1000 and stays 1001) and says nothing.
std::string intervalText(int count, const IntervalRange& range) {
  return formatShownNumber(std::clamp(static_cast<double>(count) - 1.0, range.lo, range.hi));
}

}  // namespace

PreferencesTexts preferencesTexts(const Preferences& p, double lengthUnitFactor) {
  PreferencesTexts t;
  t.numberOfSections = intervalText(p.stationCount, kStationsRange);
  t.numberOfSectionsPrints = intervalText(p.blueprintStationCount, kBlueprintRange);
  t.stitchLength = formatShownNumber(p.stitchSpacing * lengthUnitFactor);
  t.stitchMarkLength = formatShownNumber(p.stitchMarkLength * lengthUnitFactor);
  t.numButtocks = formatShownNumber(p.buttockCount);
  return t;
}

PreferencesOkResult preferencesOk(const PreferencesTexts& texts, const Preferences& current,
                                  double lengthUnitFactor) {
  PreferencesOkResult r;
  r.prefs = current;
  const double factor = lengthUnitFactor > 0.0 ? lengthUnitFactor : 1.0;
  const std::string suffix = unitsForLengthFactor(factor).unitSuffix;
  // The station counts have their own range rule below.
  constexpr ValueRange kAny{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  const TypedValue read[] = {readTypedValue(texts.numberOfSections, 1.0, kAny, ""),
                             readTypedValue(texts.numberOfSectionsPrints, 1.0, kAny, ""),
                             readTypedValue(texts.numButtocks, 1.0, kButtockRange, ""),
                             readTypedValue(texts.stitchLength, factor, kStitchRange, suffix),
                             readTypedValue(texts.stitchMarkLength, factor, kStitchRange, suffix)};
  for (const TypedValue& v : read) {
    if (!v.value) {
      r.messages = {v.message};
      r.refused = true;
      return r;
    }
  }
  r.prefs.stationCount = intervalCount(*read[0].value, kStationsRange, r.messages);
  r.prefs.blueprintStationCount = intervalCount(*read[1].value, kBlueprintRange, r.messages);
  r.prefs.buttockCount = static_cast<std::int16_t>(std::floor(*read[2].value));
  r.prefs.stitchSpacing = saturate16(*read[3].value);
  r.prefs.stitchMarkLength = *read[4].value;
  return r;
}

}  // namespace kv
