// What the Preferences window shows and what its OK stores, without the
// window: texts in, settings and messages out.
#pragma once

#include <string>
#include <vector>

#include "core/app/preferences.h"
#include "core/numbers/typed_values.h"

namespace kv {

inline constexpr const char* kStationsRangeMessage = "Number of Stations must be within 10 to 101";
inline constexpr const char* kBlueprintRangeMessage = "Number of Stations must be within 1000 to 2000";

// The five text boxes of the window. The two station counts show one less
// than stored, held within the ranges OK takes (10..101, 1000..2000).
struct PreferencesTexts {
  std::string numberOfSections;        // txtNumberofSections: stationCount - 1
  std::string numberOfSectionsPrints;  // txtNumberofSectionsPrints: blueprintStationCount - 1
  std::string stitchLength;            // txtStitchLength: display length
  std::string stitchMarkLength;        // txtStitchMarkLength: display length
  std::string numButtocks;             // txtNumbuttocks
  friend bool operator==(const PreferencesTexts&, const PreferencesTexts&) = default;
};

// The texts the window fills in when it becomes active.
PreferencesTexts preferencesTexts(const Preferences& p, double lengthUnitFactor);

// The ranges of the boxes without a message of their own, in inches: the
// stitch spacing and mark length are sizes, the buttock lines a count that
// may be none, up to what the buttock pass takes.
inline constexpr ValueRange kStitchRange{0.0, 10000.0, true};
inline constexpr ValueRange kButtockRange{0.0, kMaxButtockCount};

struct PreferencesOkResult {
  Preferences prefs;                  // what OK stores (unit code and gap as given)
  std::vector<std::string> messages;  // shown one after the other, each with OK
  bool refused = false;               // a box was refused: nothing is stored
};

// OK: reads the texts and stores them into a copy of `current`. Every box
// must hold one number (readTypedNumber), and the stitch and buttock boxes
// a value in their range; otherwise OK is refused with one message
// ("Please type a number" or the range) and nothing is stored. Out-of-range
// station counts are replaced by the nearest stored limit after a message;
// the buttock count is rounded down and the stitch spacing rounded to whole
// inches.
PreferencesOkResult preferencesOk(const PreferencesTexts& texts, const Preferences& current,
                                  double lengthUnitFactor);

}  // namespace kv
