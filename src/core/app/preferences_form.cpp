#include "core/app/preferences_form.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

std::int16_t saturate16(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int16_t>(std::clamp(toInt(v), -32768, 32767));
}

// A station count typed as the number of intervals, lo to hi: kept one
// higher. Outside the range the message is shown and the nearer end taken.
std::int16_t intervalCount(double typed, double lo, double hi, const char* message,
                           std::vector<std::string>& messages) {
  if (typed < lo || typed > hi) {
    messages.emplace_back(message);
    return saturate16((typed < lo ? lo : hi) + 1.0);
  }
  return saturate16(typed + 1.0);
}

}  // namespace

PreferencesTexts preferencesTexts(const Preferences& p, double lengthUnitFactor) {
  PreferencesTexts t;
  t.numberOfSections = formatShownNumber(p.stationCount - 1);
  t.numberOfSectionsPrints = formatShownNumber(p.blueprintStationCount - 1);
  t.stitchLength = formatShownNumber(p.stitchSpacing * lengthUnitFactor);
  t.stitchMarkLength = formatShownNumber(p.stitchMarkLength * lengthUnitFactor);
  t.numButtocks = formatShownNumber(p.buttockCount);
  return t;
}

PreferencesOkResult preferencesOk(const PreferencesTexts& texts, const Preferences& current,
                                  double lengthUnitFactor) {
  PreferencesOkResult r;
  r.prefs = current;

  r.prefs.stationCount =
      intervalCount(leadingNumber(texts.numberOfSections), 10.0, 101.0, kStationsRangeMessage, r.messages);
  r.prefs.blueprintStationCount = intervalCount(leadingNumber(texts.numberOfSectionsPrints), 1000.0, 2000.0,
                                                kBlueprintRangeMessage, r.messages);

  // Rounded down, then made positive: -2.5 gives 3, 2.7 gives 2; and held
  // to what the buttock pass can take.
  r.prefs.buttockCount = static_cast<std::int16_t>(
      std::min<double>(kMaxButtockCount, std::fabs(std::floor(leadingNumber(texts.numButtocks)))));

  const double factor = lengthUnitFactor != 0.0 ? lengthUnitFactor : 1.0;
  r.prefs.stitchSpacing = saturate16(std::fabs(leadingNumber(texts.stitchLength) / factor));
  const double mark = std::fabs(leadingNumber(texts.stitchMarkLength) / factor);
  r.prefs.stitchMarkLength = std::isfinite(mark) ? mark : current.stitchMarkLength;
  return r;
}

}  // namespace kv
