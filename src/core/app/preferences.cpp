/*
 * Reads, holds and writes the seven-line preferences file. Reading parses each line by itself,
 * needs all seven, then clamps the values with heldPreferences. A file that is missing or will not
 * parse is replaced by the defaults, which are written back. Writing formats the whole values with
 * formatShownNumber and the mark length with formatRoundTrip.
 */
#include "core/app/preferences.h"

#include <algorithm>
#include <cmath>

#include "core/model/text_file.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

// A line becomes a 16-bit whole number, or nullopt when it is not a number or toInt16 turns it
// down.
std::optional<std::int16_t> wholeLine(const std::string& line) {
  const auto v = parseNumber(line);
  if (!v) return std::nullopt;
  return toInt16(*v);
}

}  // namespace

Preferences heldPreferences(Preferences p) {
  // Clamped through int, so no 16-bit wrap can occur: a station count of 500 becomes 102, and 0
  // becomes 1.
  const auto hold = [](std::int16_t& v, int lo, int hi) {
    v = static_cast<std::int16_t>(std::clamp(static_cast<int>(v), lo, hi));
  };
  hold(p.stationCount, kMinStationCount, kMaxStationCount);
  hold(p.blueprintStationCount, kMinBlueprintStationCount, kMaxBlueprintStationCount);
  hold(p.buttockCount, 0, kMaxButtockCount);
  // A mark length that is no number has no nearest limit: none.
  p.stitchMarkLength =
      std::isnan(p.stitchMarkLength) ? 0.0 : std::clamp(p.stitchMarkLength, 0.0, kMaxStitchMarkLength);
  return p;
}

// A NaN mark length is never in range, because holding turns it into 0.
bool preferencesInRange(const Preferences& p) { return heldPreferences(p) == p; }

std::optional<Preferences> parsePreferences(const std::vector<std::string>& lines) {
  // Fewer than seven lines refuses the file; any line past the seventh is ignored.
  if (lines.size() < 7) return std::nullopt;
  Preferences p;
  const auto stations = wholeLine(lines[0]);
  const auto blueprint = wholeLine(lines[1]);
  const auto stitch = wholeLine(lines[2]);
  // The mark length is the only value read as a real number and not forced to a 16-bit whole.
  const auto mark = parseNumber(lines[3]);
  const auto buttocks = wholeLine(lines[4]);
  const auto unit = wholeLine(lines[5]);
  const auto gap = wholeLine(lines[6]);
  if (!stations || !blueprint || !stitch || !mark || !buttocks || !unit || !gap) return std::nullopt;
  p.stationCount = *stations;
  p.blueprintStationCount = *blueprint;
  p.stitchSpacing = *stitch;
  p.stitchMarkLength = *mark;
  p.buttockCount = *buttocks;
  p.unitCode = *unit;
  p.jointGapExponent = *gap;
  return heldPreferences(p);
}

std::string formatPreferences(const Preferences& p) {
  std::string s;
  for (const double v : {double(p.stationCount), double(p.blueprintStationCount), double(p.stitchSpacing)}) {
    s += formatShownNumber(v) + "\n";
  }
  // Round-trip formatting lets the mark length read back unchanged; every other value is whole.
  s += formatRoundTrip(p.stitchMarkLength) + "\n";
  for (const double v : {double(p.buttockCount), double(p.unitCode), double(p.jointGapExponent)}) {
    s += formatShownNumber(v) + "\n";
  }
  return s;
}

PreferencesLoad loadPreferences(const std::string& path) {
  PreferencesLoad result;
  if (const auto lines = readLeadingLines(path, 7)) {
    if (const auto p = parsePreferences(*lines)) {
      result.prefs = *p;
      return result;
    }
  }
  result.prefs = Preferences{};
  result.usedDefaults = true;
  // wroteDefaults is true only when the write succeeded; the defaults are used either way.
  result.wroteDefaults = static_cast<bool>(savePreferences(path, result.prefs));
  return result;
}

FileWriteResult savePreferences(const std::string& path, const Preferences& p) {
  return writeTextFile(path, formatPreferences(p));
}

}  // namespace kv
