#include "core/model/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

namespace kv {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes it now; false when the close reports an error (a late write error).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

WholeFileRead Refused(const char* problem) {
  WholeFileRead r;
  r.problem = problem;
  return r;
}

// A write past the process's file-size limit raises SIGXFSZ, whose default
// ends the program with the temporary file left behind. Ignored, the write
// fails with EFBIG and the save reports it like any other failure.
void IgnoreFileSizeSignal() {
  static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  (void)ignored;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that `path` finally names: symbolic links are followed (at most
// 40, as the system itself does) to the file they point to, which need not
// exist yet. false for a loop of links or a link that cannot be read.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string link(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 256, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return false;
    link.resize(static_cast<std::size_t>(n));
    target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
  }
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A new file in `folder` with a short name of its own, created exclusively
// so that nothing else is ever overwritten by it. The name does not grow with
// the target's: a target name of the longest length a folder allows can
// still be saved.
int CreateTemporary(const std::string& folder, std::string& name) {
  std::random_device rd;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char leaf[32];
    std::snprintf(leaf, sizeof leaf, ".kv%08x.tmp", static_cast<unsigned>(rd()));
    name = folder + "/" + leaf;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// After a rename the folder holds the new name only in memory until it is
// flushed too. A folder that cannot be flushed (some file systems refuse)
// still has the file; nothing more can be done about it.
void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

WholeFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  // Looked at before it is opened, so that no device is ever opened; then
  // opened without waiting and looked at again, in case it changed between.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Refused("cannot open the file");
  if (!S_ISREG(st.st_mode)) return Refused("not a regular file");
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return Refused("cannot open the file");
  if (::fstat(fd.get(), &st) != 0) return Refused("cannot read the file");
  if (!S_ISREG(st.st_mode)) return Refused("not a regular file");
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
    return Refused("file too large");

  WholeFileRead r;
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Refused("cannot read the file");
    }
    if (n == 0) break;
    // The file may grow while it is read; the limit holds all the same.
    if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return Refused("file too large");
    r.bytes.append(chunk, static_cast<std::size_t>(n));
  }
  r.ok = true;
  return r;
}

std::string WriteFailureCause(int error) {
  switch (error) {
    case 0:
      return "";
    case kWriteNoName:
      return "No file name was given.";
    case kWriteNotAFile:
    case EISDIR:
      return "That name belongs to a folder or to something else that is not a file.";
    case kWriteNotANumber:
      return "A value to be written is not a number.";
    case kWriteBadName:
      return "The name cannot be used for a file.";
    case kWriteNotMade:
      return "";
    case ENOSPC:
    case EDQUOT:
      return "There is no space left on the disk.";
    case EACCES:
    case EPERM:
      return "There is no permission to write there.";
    case EROFS:
      return "The disk can only be read, not written.";
    case ENOENT:
      return "The folder does not exist.";
    case ENOTDIR:
      return "A part of the path is a file, not a folder.";
    case ENAMETOOLONG:
      return "The name or the path is too long.";
    case EFBIG:
      return "The file would be larger than the system allows.";
    case ELOOP:
      return "The path runs in a loop of links.";
    case EBUSY:
    case ETXTBSY:
      return "The file is in use.";
    case EIO:
      return "The disk reported an error while it was written.";
    case ENOMEM:
      return "There is not enough memory.";
    case EMFILE:
    case ENFILE:
      return "Too many files are open.";
    default:
      break;
  }
  return "The system reports: " + std::string(std::strerror(error)) + ".";
}

std::string ShortenedPath(const std::string& path, std::size_t maxLength) {
  if (path.size() <= maxLength || maxLength < 8) return path;
  // A cut never falls inside a character of several bytes.
  auto continuation = [&](std::size_t i) { return i < path.size() && (path[i] & 0xC0) == 0x80; };
  const std::size_t keep = maxLength - 3;
  std::size_t head = keep / 2;
  while (head > 0 && continuation(head)) --head;
  std::size_t tail = path.size() - (keep - keep / 2);
  while (tail < path.size() && continuation(tail)) ++tail;
  return path.substr(0, head) + "..." + path.substr(tail);
}

std::string WriteFailedMessage(const std::string& lead, const std::string& path, int error) {
  const std::string cause = WriteFailureCause(error);
  return lead + "'" + ShortenedPath(path) + "'" + (cause.empty() ? "" : ". " + cause);
}

namespace {
constexpr std::size_t kWriteBuffer = 1 << 16;
}  // namespace

FileReplacement::FileReplacement(const std::string& path) {
  if (path.empty()) {
    fail(kWriteNoName);
    return;
  }
  IgnoreFileSizeSignal();
  if (!FollowLinks(path, target_)) {
    fail(ELOOP);
    return;
  }
  struct stat old {};
  exists_ = ::stat(target_.c_str(), &old) == 0;
  if (exists_ && !S_ISREG(old.st_mode)) {
    fail(kWriteNotAFile);
    return;
  }
  if (!exists_ && errno != ENOENT) {
    fail(errno);
    return;
  }
  mode_ = exists_ ? static_cast<unsigned>(old.st_mode & 07777) : 0;
  folder_ = FolderOf(target_);
  fd_ = CreateTemporary(folder_, temporary_);
  if (fd_ < 0) {
    fail(errno != 0 ? errno : EIO);
    temporary_.clear();
    return;
  }
  buffer_.reserve(kWriteBuffer);
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void FileReplacement::fail(int error) {
  if (error_ == 0) error_ = error;
}

bool FileReplacement::flushBuffer() {
  if (error_ != 0) return false;
  if (!WriteAll(fd_, buffer_)) {
    fail(errno != 0 ? errno : EIO);
    return false;
  }
  buffer_.clear();
  return true;
}

bool FileReplacement::write(std::string_view bytes) {
  if (error_ != 0) return false;
  if (buffer_.size() + bytes.size() > kWriteBuffer) {
    if (!flushBuffer()) return false;
    if (bytes.size() >= kWriteBuffer) {
      if (!WriteAll(fd_, bytes)) {
        fail(errno != 0 ? errno : EIO);
        return false;
      }
      return true;
    }
  }
  buffer_.append(bytes);
  return true;
}

TextSink FileReplacement::sink() {
  return [this](std::string_view bytes) { return write(bytes); };
}

FileWriteResult FileReplacement::commit() {
  if (error_ == 0) flushBuffer();
  // Keep the permissions of the file being replaced; a file system that has
  // none to set still gets the file.
  if (error_ == 0 && exists_) (void)::fchmod(fd_, mode_);
  if (error_ == 0 && ::fsync(fd_) != 0) fail(errno);
  if (fd_ >= 0) {
    const int fd = fd_;
    fd_ = -1;
    // A late write error shows at the close.
    if (::close(fd) != 0) fail(errno);
  }
  if (error_ == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
  if (error_ != 0) return {error_};
  temporary_.clear();
  FlushFolder(folder_);
  return {};
}

FileWriteResult ReplaceFileContents(const std::string& path, std::string_view bytes) {
  FileReplacement file(path);
  file.write(bytes);
  return file.commit();
}

}  // namespace kv
