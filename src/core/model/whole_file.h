// Reading and replacing whole files, the program's own files included. This
// is the one place where the core asks the operating system directly: the
// standard library can neither open a file without waiting on a pipe nor
// say that written bytes are on the disk.
#pragma once

#include <cstddef>
#include <functional>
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

// What became of a write: 0, or why it failed: a system error number
// (ENOSPC, EACCES, ...) or one of the program's own causes below.
struct FileWriteResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Causes of a failed write that the system does not number.
inline constexpr int kWriteNoName = -1;      // an empty path
inline constexpr int kWriteNotAFile = -2;    // the name belongs to a folder, pipe or device
inline constexpr int kWriteNotANumber = -3;  // the data holds a value that is no number
inline constexpr int kWriteBadName = -4;     // a name that cannot be a file's
inline constexpr int kWriteNotMade = -5;     // nothing to write was made (the caller says why)

// Why a write failed, in the user's words, as a sentence: "There is no space
// left on the disk.", "There is no permission to write there.", ...
std::string WriteFailureCause(int error);

// A path as a message shows it: whole when it is short, else its start and
// its end with "..." between them, cut between whole characters.
std::string ShortenedPath(const std::string& path, std::size_t maxLength = 160);

// The one form of every message about a file that could not be written:
// `lead`, the file in quotes (a long path shortened in the middle), then why.
// "Failed to save to the file: " and /a/b.KVL with ENOSPC give
// "Failed to save to the file: '/a/b.KVL'. There is no space left on the disk."
std::string WriteFailedMessage(const std::string& lead, const std::string& path, int error);

// Where the streamed writers put their text as they go; false once a write
// failed (the writer may then stop).
using TextSink = std::function<bool(std::string_view)>;

// A file written piece by piece in place of the file at `path`, so that a
// failure or a power cut leaves either the old file or the new one, never a
// part of either:
//  * the bytes go to a new file with a short name of its own in the same
//    folder, which commit() flushes to the disk and renames over `path`; the
//    folder is flushed after the rename;
//  * a symbolic link is followed: the file it points to is replaced, and the
//    link stays;
//  * a path that names something other than a regular file (a folder, a
//    pipe, a device) is not replaced;
//  * a write beyond a file-size limit fails (the limit's signal is ignored)
//    instead of ending the program;
//  * on any failure, and when it is dropped without commit(), the new file
//    is removed and the old one stays as it was.
// The replaced file keeps its permissions. Memory holds one small buffer,
// whatever the size of the file.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Adds bytes at the end; false once anything failed.
  bool write(std::string_view bytes);
  // A sink that writes here.
  TextSink sink();
  // Writes what is left, flushes and renames; the outcome of the whole file.
  FileWriteResult commit();
  // The first failure so far, 0 while all went well.
  int error() const { return error_; }

 private:
  bool flushBuffer();
  void fail(int error);

  std::string target_;
  std::string folder_;
  std::string temporary_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
  bool exists_ = false;
  unsigned mode_ = 0;
};

// The whole of `bytes` in place of the file at `path`, as FileReplacement
// writes it.
FileWriteResult ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kv
