/*
 * Reads a design file's bytes one line at a time. The constructor counts the lines once, `next`
 * moves `pos_` and `index_` past each line, and every conversion reads its line through `next`.
 * Any bad line calls `fail`, which throws `DesignFileError` with the line's number, so the whole
 * read stops at the first problem.
 */
#include "core/model/design_file_lines.h"

#include <algorithm>
#include <cstring>

#include "core/numbers/numbers.h"

namespace kv {

DesignLines::DesignLines(std::string_view bytes) : bytes_(bytes) {
  // A file's last line may lack its line end; an empty file has no line.
  total_ = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  // For example, "a\nb" has one LF but does not end in one, so it holds 2 lines; "a\n" holds 1.
  if (!bytes.empty() && bytes.back() != '\n') ++total_;
}

void DesignLines::fail(const std::string& why) const {
  // `next` has already counted the line it read, so `index_` is that line's 1-based number; at the
  // end of the file it names the missing line.
  throw DesignFileError{"line " + std::to_string(index_) + ": " + why};
}

std::string_view DesignLines::next(const char* what) {
  if (index_ >= total_) {
    ++index_;
    fail(std::string("file ends before ") + what);
  }
  const char* base = bytes_.data() + pos_;
  const std::size_t left = bytes_.size() - pos_;
  const void* nl = std::memchr(base, '\n', left);
  std::size_t len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - base) : left;
  // The LF is skipped only when there is one, so a last line without a line end uses up the rest
  // of the bytes.
  pos_ += nl ? len + 1 : len;
  ++index_;
  std::string_view line(base, len);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string DesignLines::versionItem() {
  // The whole first line is consumed: whatever follows the item's comma is
  // not read, and the items after the version start on the second line.
  std::string_view line = next("the version");
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string_view item = line.substr(i);
  if (!item.empty() && item.front() == '"') {
    // A quoted item runs to the closing quote, commas inside included.
    const std::size_t close = item.find('"', 1);
    // Without a closing quote, the item runs to the end of the line.
    return std::string(item.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  }
  item = item.substr(0, item.find(','));
  while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
  return std::string(item);
}

double DesignLines::toDouble(const char* what) {
  const std::string_view line = next(what);
  const auto v = parseNumber(line);
  if (!v) fail(std::string("not a number: ") + what);
  return *v;
}

std::int16_t DesignLines::toInteger(const char* what) {
  const std::string_view line = next(what);
  const auto v = parseNumber(line);
  if (!v) fail(std::string("not a number: ") + what);
  const auto i = toInt16(*v);
  if (!i) fail(std::string("outside the 16-bit range: ") + what);
  return *i;
}

// Never fails: any nonzero leading number gives -1.
std::int16_t DesignLines::toFlag(const char* what) { return leadingNumber(next(what)) != 0.0 ? -1 : 0; }

std::string DesignLines::toText(const char* what) { return std::string(next(what)); }

std::int16_t DesignLines::leadingInteger(const char* what) {
  const auto i = toInt16(leadingNumber(next(what)));
  if (!i) fail(std::string("outside the 16-bit range: ") + what);
  return *i;
}

std::uint8_t DesignLines::fieldByte(const char* what) {
  const std::string_view line = next(what);
  const auto v = parseNumber(line);
  if (!v) fail(std::string("not a number: ") + what);
  const double r = roundHalfEven(*v);
  // Rounding comes before the range check: 255.4 gives 255, but 255.5 rounds half to even to 256
  // and is refused.
  if (!(r >= 0.0 && r <= 255.0)) fail(std::string("not a byte: ") + what);
  return static_cast<std::uint8_t>(r);
}

int DesignLines::count(const char* what, std::size_t linesEach) {
  const int n = toInteger(what);
  if (n < 0) fail(std::string("negative count: ") + what);
  // For example, with 10 lines left and 4 lines each, 10 / 4 = 2, so a count of 3 is refused; a
  // `linesEach` of 0 skips the check.
  if (linesEach > 0 && static_cast<std::size_t>(n) > remaining() / linesEach) {
    fail(std::string("count larger than the file can hold: ") + what);
  }
  return n;
}

}  // namespace kv
