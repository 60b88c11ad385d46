// Small text files of the program (preferences, window layouts): read line by
// line with hard limits, written whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/model/whole_file.h"

namespace kv {

// Reads at most `maxLines` lines of the file at `path` (UTF-8 path). Lines end
// with LF or CRLF; a UTF-8 byte order mark before the first line is dropped.
// nullopt when the file cannot be opened or a line is longer than
// `maxLineLength` (no file of ours has such a line). A file with fewer lines
// gives what it has.
std::optional<std::vector<std::string>> readLeadingLines(const std::string& path, std::size_t maxLines,
                                                         std::size_t maxLineLength = 1024);

// Writes `text` to `path`, replacing the file the way a design is saved
// (ReplaceFileContents): a failed write never leaves half a file or a
// temporary one behind. Says why when it cannot.
FileWriteResult writeTextFile(const std::string& path, const std::string& text);

}  // namespace kv
