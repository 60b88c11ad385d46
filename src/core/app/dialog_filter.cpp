/*
 * Turns a dialog filter list with "|" separators into a NUL-separated list ended by two NULs, and
 * reads back a text's part before its first NUL or the n-th description and pattern pair.
 */
#include "core/app/dialog_filter.h"

namespace kv {

std::string ConvertFilter(std::string_view filter) {
  std::string s(filter);
  for (char& c : s) {
    if (c == '|' || c == ':') c = '\0';
  }
  // With the terminator, "A|*.a" becomes "A\0*.a\0\0".
  s.push_back('\0');
  s.push_back('\0');
  return s;
}

std::string TrimAtNul(std::string_view text) {
  const auto p = text.find('\0');
  return std::string(p == std::string_view::npos ? text : text.substr(0, p));
}

std::string FilterPart(std::string_view filterText, int n) {
  if (filterText.empty() || n < 1) return {};
  std::size_t start = 0;
  for (;;) {
    // The two closing NULs end the list.
    if (start >= filterText.size() || filterText[start] == '\0') return {};
    const auto first = filterText.find('\0', start);
    if (first == std::string_view::npos) return {};
    const auto second = filterText.find('\0', first + 1);
    const auto end = second == std::string_view::npos ? filterText.size() : second;
    // For "A\0*.a\0B\0*.b\0\0" and n 2, start moves to 6, first is 7 and second is 11, giving
    // "B\0*.b".
    if (n == 1) return std::string(filterText.substr(start, end - start));
    // A pair with no closing NUL is the last one, so no later n exists.
    if (second == std::string_view::npos) return {};
    start = second + 1;
    --n;
  }
}

}  // namespace kv
