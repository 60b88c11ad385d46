/*
 * Reads the first lines of a small text file under limits on line count and line length, and
 * writes a text file through ReplaceFileContents.
 */
#include "core/model/text_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/model/whole_file.h"

namespace kv {

std::optional<std::vector<std::string>> readLeadingLines(const std::string& path, std::size_t maxLines,
                                                         std::size_t maxLineLength) {
  std::error_code ec;
  const std::filesystem::path p(path);
  // Only a plain file: a folder, a pipe or a device is no file of ours.
  if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  bool first = true;
  char c = 0;
  bool pending = false;  // characters read since the last line end
  // Reading stops once maxLines lines are held, so the rest of the file is never read.
  while (lines.size() < maxLines && in.get(c)) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
      pending = false;
      first = false;
      continue;
    }
    line.push_back(c);
    pending = true;
    // The mark is dropped only while the first line so far is exactly those three bytes.
    if (first && line == "\xEF\xBB\xBF") {
      line.clear();
      pending = false;
    }
    // One byte of slack, so a line of maxLineLength bytes plus its CR survives until the CR is
    // stripped; with a limit of 4, "abcd\r" is kept as "abcd".
    if (line.size() > maxLineLength + 1) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  // A last line without a line end is kept, and a file ending in LF adds no empty line.
  if (pending && lines.size() < maxLines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  // Needed because a line of maxLineLength + 1 bytes with no CR passes the check inside the loop.
  for (const auto& l : lines) {
    if (l.size() > maxLineLength) return std::nullopt;
  }
  return lines;
}

FileWriteResult writeTextFile(const std::string& path, const std::string& text) {
  return ReplaceFileContents(path, text);
}

}  // namespace kv
