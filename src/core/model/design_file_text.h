// How the design-file writers put a value on its line: one value a line,
// every line ended by CRLF.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "core/numbers/numbers.h"

namespace kv {

inline void AppendDesignLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

inline void AppendDesignInteger(std::string& out, long long v) { AppendDesignLine(out, std::to_string(v)); }

// The shortest text that reads back to the same double. A value that is not
// finite (a failed computation) cannot be read back; 0 keeps the file
// readable.
inline void AppendDesignNumber(std::string& out, double v) {
  AppendDesignLine(out, std::isfinite(v) ? formatRoundTrip(v) : std::string("0"));
}

}  // namespace kv
