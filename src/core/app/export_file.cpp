/*
 * Builds the message for an export that could not be written, and writes an export's file through
 * a FileReplacement. The replacement is committed only when the writer reports no fault of its
 * own.
 */
#include "core/app/export_file.h"

#include <new>

namespace kv {

std::string ExportWriteFailedMessage(const std::string& path, int error) {
  return WriteFailedMessage("The file could not be written: ", path, error);
}

ExportResult WriteExportFile(const std::string& path,
                             const std::function<std::string(const TextSink&)>& write,
                             const std::string& done) {
  if (path.empty()) return {false, "No file name was given."};
  try {
    FileReplacement file(path);
    // A folder that cannot be written is told before any work is done.
    if (file.error() != 0) return {false, ExportWriteFailedMessage(path, file.error())};
    const std::string fault = write(file.sink());
    // A writer fault is reported as its own only while the file has no error; otherwise commit
    // reports the write error with its cause.
    if (!fault.empty() && file.error() == 0) return {false, fault};
    if (const FileWriteResult r = file.commit(); !r) return {false, ExportWriteFailedMessage(path, r.error)};
    return {true, done};
  } catch (const std::bad_alloc&) {
    // A failed allocation anywhere in the write ends up here and is reported as a message.
    return {false, kOutOfMemoryMessage};
  }
}

}  // namespace kv
