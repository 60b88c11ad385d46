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
// A missing or bad file (fewer than seven lines, a line that is no number, a
// whole number beyond 16 bits) is replaced by one with the defaults. A value
// the program cannot work with is held to its nearest limit when it is read;
// the other values, the unit system above all, are kept as the file has them.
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

// The limits a value read from the file is held to: what the program works
// with. A count of stations below one divides the hull by nothing. More
// stations than the 102 an opened design may have, or high-quality stations
// beyond the 2001 the Preferences window stores, each cost a full cut of the
// hull (a damaged prf could ask 32767). Buttock lines are drawn at evenly
// spaced half-breadths; a hundred is far more than a drawing can show, and
// each line costs a full cut of the hull as well. A stitch mark is a short
// step into the panel from its edge: a negative one would mark the stitch
// holes outside the plywood, a huge one throws them off any drawing.
// Everything else (a station count of 5, 999 high-quality stations, a gap
// exponent other than 5, 6 or 7, which cuts 1/128 inch) works as it stands.
inline constexpr int kMinStationCount = 1;
inline constexpr int kMaxStationCount = 102;
inline constexpr int kMinBlueprintStationCount = 1;
inline constexpr int kMaxBlueprintStationCount = 2001;
inline constexpr int kMaxButtockCount = 100;
inline constexpr double kMaxStitchMarkLength = 10000.0;

// The preferences with each value the program cannot work with held to its
// nearest limit.
Preferences heldPreferences(Preferences p);
// True when nothing would be held.
bool preferencesInRange(const Preferences& p);

// Reads the seven values from the lines of a preferences file, each line by
// itself, and holds them (heldPreferences); lines after the seventh are
// ignored. nullopt for fewer than seven lines, a line that is not a number or
// a whole number outside the 16-bit range.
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
