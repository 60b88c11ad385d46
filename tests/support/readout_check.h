// The check that no read-out shows a value that is not a number: the texts
// "NaN" and "Infinity" (or "inf", "nan" in any case) never reach the user.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/hydrostatics/hydro_state.h"
#include "core/hydrostatics/readouts.h"

namespace kv::test {

// The read-outs a pass has written, as (name, text).
inline std::vector<std::pair<std::string, std::string>> WrittenReadOuts(const ReadOuts& r) {
  std::vector<std::pair<std::string, std::string>> written;
  for (const ReadOutField& f : readOutFields()) {
    if (const ReadOuts::Text& text = r.*f.text) written.emplace_back(f.name, *text);
  }
  return written;
}

// The read-outs, as "name = text", whose text holds "nan" or "inf" in
// any case; empty when every read-out is a number.
inline std::vector<std::string> NonNumberReadOuts(const HydroState& s) {
  std::vector<std::string> bad;
  for (const auto& [control, text] : WrittenReadOuts(s.readOuts)) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
      bad.push_back(control + " = " + text);
  }
  return bad;
}

}  // namespace kv::test
