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

  const double v = leadingNumber(texts.numberOfSections);
  if (v < 10.0) {
    r.messages.emplace_back(kStationsRangeMessage);
    r.prefs.stationCount = 11;
  } else if (v > 101.0) {
    r.messages.emplace_back(kStationsRangeMessage);
    r.prefs.stationCount = 102;
  } else {
    r.prefs.stationCount = saturate16(v + 1.0);
  }

  const double w = leadingNumber(texts.numberOfSectionsPrints);
  if (w < 1000.0) {
    r.messages.emplace_back(kBlueprintRangeMessage);
    r.prefs.blueprintStationCount = 1001;
  } else if (w > 2000.0) {
    r.messages.emplace_back(kBlueprintRangeMessage);
    r.prefs.blueprintStationCount = 2001;
  } else {
    r.prefs.blueprintStationCount = saturate16(w + 1.0);
  }

  // Rounded down, then made positive: -2.5 gives 3, 2.7 gives 2.
  r.prefs.buttockCount = saturate16(std::fabs(std::floor(leadingNumber(texts.numButtocks))));

  const double factor = lengthUnitFactor != 0.0 ? lengthUnitFactor : 1.0;
  r.prefs.stitchSpacing = saturate16(std::fabs(leadingNumber(texts.stitchLength) / factor));
  const double mark = std::fabs(leadingNumber(texts.stitchMarkLength) / factor);
  r.prefs.stitchMarkLength = std::isfinite(mark) ? mark : current.stitchMarkLength;
  return r;
}

}  // namespace kv
