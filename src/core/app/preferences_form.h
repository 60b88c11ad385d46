// What the Preferences window shows and what its OK stores, without the
// window: texts in, settings and messages out.
#pragma once

#include <string>
#include <vector>

#include "core/app/preferences.h"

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

struct PreferencesOkResult {
  Preferences prefs;                  // what OK stores (unit code and gap as given)
  std::vector<std::string> messages;  // shown one after the other, each with OK
};

// OK: reads the texts and stores them into a copy of `current`. Out-of-range
// station counts are replaced by the nearest stored limit after a message;
// the other values are made positive and rounded. A text that holds no number
// reads by its leading number (0 when there is none), as typed values always
// have.
PreferencesOkResult preferencesOk(const PreferencesTexts& texts, const Preferences& current,
                                  double lengthUnitFactor);

}  // namespace kv
