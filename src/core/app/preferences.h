// The preferences file "prf": seven lines, one value each.
//
//   1 station intervals of the hull           (stationCount)
//   2 station intervals for high-quality panels (blueprintStationCount)
//   3 stitch spacing, whole inches            (stitchSpacing)
//   4 stitch mark length, inches              (stitchMarkLength)
//   5 buttock lines                           (buttockCount)
//   6 unit system: 1 inches, any other value metric
//   7 puzzle-joint gap exponent k, gap 1/2^k inch (jointGapExponent)
//
// A missing or bad file is replaced by one with the defaults; a value that the
// Preferences window could never have stored makes the file bad as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct FileWriteResult;  // core/model/whole_file.h

struct Preferences {
  std::int16_t stationCount = 100;
  std::int16_t blueprintStationCount = 1000;
  std::int16_t stitchSpacing = 4;
  double stitchMarkLength = 0.25;
  std::int16_t buttockCount = 3;
  std::int16_t unitCode = 1;  // 1 inches, any other value metric
  std::int16_t jointGapExponent = 7;

  friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The stored ranges: what the Preferences window's OK can store, plus the
// defaults that start-up writes (1000 high-quality intervals).
inline constexpr int kMinStationCount = 11;
inline constexpr int kMaxStationCount = 102;
inline constexpr int kMinBlueprintStationCount = 1000;
inline constexpr int kMaxBlueprintStationCount = 2001;
inline constexpr int kMinJointGapExponent = 5;
inline constexpr int kMaxJointGapExponent = 7;
// Buttock lines are drawn at evenly spaced half-breadths; a hundred is far
// more than a drawing can show, and each line costs a full cut of the hull,
// so a larger count (a damaged prf, a slip of the keyboard) is not taken.
inline constexpr int kMaxButtockCount = 100;

bool preferencesInRange(const Preferences& p);

// Reads the seven values from the lines of a preferences file; lines after the
// seventh are ignored. nullopt for fewer than seven lines, a line that is not
// a number, a whole number outside the 16-bit range, or a value out of range.
std::optional<Preferences> parsePreferences(const std::vector<std::string>& lines);

// The seven lines of the file, each ended by a line feed.
std::string formatPreferences(const Preferences& p);

struct PreferencesLoad {
  Preferences prefs;
  bool usedDefaults = false;   // the file was missing or bad
  bool wroteDefaults = false;  // ... and a file with the defaults was written
};

// Reads the preferences file at `path`; when it is missing or bad, writes the
// defaults there (replacing it) and returns them.
PreferencesLoad loadPreferences(const std::string& path);

// Writes the preferences file; says why when it cannot be written.
FileWriteResult savePreferences(const std::string& path, const Preferences& p);

}  // namespace kv
