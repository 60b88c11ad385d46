// Writing an export's file: streamed through a FileReplacement, so memory
// holds a small piece of the file at a time whatever its size, and a failure
// (a full disk, a folder that cannot be written, a lack of memory) leaves any
// earlier file as it was and says why.
#pragma once

#include <functional>
#include <string>

#include "core/model/whole_file.h"

namespace kv {

// The file of an export and what became of it.
struct ExportResult {
  bool written = false;
  std::string message;  // the finishing message, or what went wrong
};

// The message when an export's file could not be written, with why.
std::string ExportWriteFailedMessage(const std::string& path, int error);

// The message when a command ran out of memory; nothing was changed.
inline constexpr const char* kOutOfMemoryMessage =
    "There is not enough memory for this: nothing was written and the design is as it was.";

// Writes the file at `path` with `write`, which sends the file's text to the
// sink it is given and returns "" or the message of a fault of its own (then
// nothing is written). On success the result carries `done`.
ExportResult WriteExportFile(const std::string& path,
                             const std::function<std::string(const TextSink&)>& write,
                             const std::string& done);

}  // namespace kv
