#include "core/app/preferences.h"

#include <cmath>

#include "core/model/text_file.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

std::optional<std::int16_t> wholeLine(const std::string& line) {
  const auto v = parseNumber(line);
  if (!v) return std::nullopt;
  return toInt16(*v);
}

}  // namespace

bool preferencesInRange(const Preferences& p) {
  return p.stationCount >= kMinStationCount && p.stationCount <= kMaxStationCount &&
         p.blueprintStationCount >= kMinBlueprintStationCount &&
         p.blueprintStationCount <= kMaxBlueprintStationCount && p.stitchSpacing >= 0 &&
         std::isfinite(p.stitchMarkLength) && p.stitchMarkLength >= 0.0 && p.buttockCount >= 0 &&
         p.buttockCount <= kMaxButtockCount && p.jointGapExponent >= kMinJointGapExponent &&
         p.jointGapExponent <= kMaxJointGapExponent;
}

std::optional<Preferences> parsePreferences(const std::vector<std::string>& lines) {
  if (lines.size() < 7) return std::nullopt;
  Preferences p;
  const auto stations = wholeLine(lines[0]);
  const auto blueprint = wholeLine(lines[1]);
  const auto stitch = wholeLine(lines[2]);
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
  if (!preferencesInRange(p)) return std::nullopt;
  return p;
}

std::string formatPreferences(const Preferences& p) {
  std::string s;
  for (const double v : {double(p.stationCount), double(p.blueprintStationCount), double(p.stitchSpacing)}) {
    s += formatShownNumber(v) + "\n";
  }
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
  result.wroteDefaults = static_cast<bool>(savePreferences(path, result.prefs));
  return result;
}

FileWriteResult savePreferences(const std::string& path, const Preferences& p) {
  return writeTextFile(path, formatPreferences(p));
}

}  // namespace kv
