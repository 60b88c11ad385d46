// Reading and replacing whole files, the program's own files included. This
// is the one place where the core asks the operating system directly: the
// standard library can neither open a file without waiting on a pipe nor
// say that written bytes are on the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

struct WholeFileRead {
  bool ok = false;
  std::string bytes;
  std::string problem;  // what was wrong, for tests and logs; never shown
};

// Reads the regular file at `path` (symbolic links followed) whole. A folder,
// a pipe, a device or a socket is refused without being read or waited on,
// and so is a file of more than `maxBytes`.
WholeFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at `path` by `bytes` so that a failure or a power cut
// leaves either the old file or the new one, never a part of either:
//  * the bytes go to a new file with a short name of its own in the same
//    folder, which is flushed to the disk and then renamed over `path`; the
//    folder is flushed after the rename;
//  * a symbolic link is followed: the file it points to is replaced, and the
//    link stays;
//  * a path that names something other than a regular file (a folder, a
//    pipe, a device) is not replaced;
//  * a write beyond a file-size limit fails (the limit's signal is ignored)
//    instead of ending the program;
//  * on any failure the new file is removed and the old one stays as it was.
// The replaced file keeps its permissions. false on any failure.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kv
