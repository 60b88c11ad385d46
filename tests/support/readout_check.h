// The check that no read-out shows a value that is not a number: the texts
// "NaN" and "Infinity" (or "inf", "nan" in any case) never reach the user.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/hydrostatics/hydro_state.h"

namespace kv::test {

// The read-outs, as "control = text", whose text holds "nan" or "inf" in
// any case; empty when every read-out is a number.
inline std::vector<std::string> NonNumberReadOuts(const HydroState& s) {
  std::vector<std::string> bad;
  for (const auto& [control, text] : s.readOuts) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
      bad.push_back(control + " = " + text);
  }
  return bad;
}

}  // namespace kv::test
