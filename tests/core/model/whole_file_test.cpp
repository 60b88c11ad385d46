// Reading only regular files, and replacing a file so that a failure leaves
// the old one and nothing beside it.
#include "core/model/whole_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "model_test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> Entries(const fs::path& folder) {
  // Only the folder's own entries are listed, without "." and "..", and sorting makes the result
  // independent of the order the system returns them in; the tests use it to show no temporary
  // file is left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReadRegularFile, OnlyARegularFileIsRead) {
  test::ScratchDir dir;
  test::writeBytes(dir.file("design.KVL"), "1.4.1\r\n");
  // The link's target is relative, so it resolves against the link's own folder, to design.KVL
  // beside it.
  fs::create_symlink("design.KVL", dir.file("link.KVL"));
  ASSERT_EQ(::mkfifo(dir.file("pipe.KVL").c_str(), 0600), 0);
  fs::create_directory(dir.file("folder.KVL"));

  // The limit of 100 is above the 7 bytes of "1.4.1\r\n", so the whole file comes back.
  EXPECT_EQ(ReadRegularFile(dir.file("design.KVL"), 100).bytes, "1.4.1\r\n");
  EXPECT_EQ(ReadRegularFile(dir.file("link.KVL"), 100).bytes, "1.4.1\r\n");
  // A pipe without a writer would block a plain open for ever.
  const struct {
    std::string path;
    const char* problem;
  } refused[] = {{dir.file("pipe.KVL"), "not a regular file"},
                 {dir.file("folder.KVL"), "not a regular file"},
                 {"/dev/null", "not a regular file"},
                 {dir.file("missing.KVL"), "cannot open the file"},
                 {dir.file("design.KVL"), "file too large"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.path);
    // Only the "file too large" case gets a limit of 6, one byte under the file's 7; the others
    // get 100, so their refusal can come only from the kind of path or its absence.
    const WholeFileRead read = ReadRegularFile(r.path, r.problem == std::string("file too large") ? 6 : 100);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.problem, r.problem);
    // A refused read never hands back part of the file.
    EXPECT_TRUE(read.bytes.empty());
  }
}

TEST(ReplaceFileContents, ReplacesAndLeavesNothingBeside) {
  test::ScratchDir dir;
  const std::string target = dir.file("design.KVL");
  test::writeBytes(target, "old");
  // A mode other than the default is set first, so the check below shows that the replaced file
  // keeps the old file's permissions.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFileContents(target, "new"));
  EXPECT_EQ(test::readBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  // Only the target is left in the folder: the replacement's temporary file is gone.
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"design.KVL"});
  // A new file is made, with a relative name too.
  const fs::path before = fs::current_path();
  // The working folder belongs to the whole test program, so it is set back straight after the
  // call.
  fs::current_path(dir.path());
  EXPECT_TRUE(ReplaceFileContents("fresh.KVL", "x"));
  fs::current_path(before);
  EXPECT_EQ(test::readBytes(dir.file("fresh.KVL")), "x");
}

TEST(ReplaceFileContents, ANameOfTheLongestLengthCanBeSaved) {
  // 255 bytes is the longest name a folder takes: the temporary name must not
  // grow from it.
  test::ScratchDir dir;
  for (std::size_t length : {243u, 250u, 255u}) {
    // Each name is length - 4 'k's plus ".KVL", exactly length bytes; the last is 255.
    const std::string name = std::string(length - 4, 'k') + ".KVL";
    ASSERT_TRUE(ReplaceFileContents(dir.file(name), "design")) << length;
    EXPECT_EQ(test::readBytes(dir.file(name)), "design");
  }
  // Three names of different lengths make three files, and nothing else is left beside them.
  EXPECT_EQ(Entries(dir.path()).size(), 3u);
}

TEST(ReplaceFileContents, ALinkIsFollowedAndStays) {
  test::ScratchDir dir;
  fs::create_directory(dir.file("real"));
  test::writeBytes(dir.file("real/design.KVL"), "old");
  fs::create_symlink("real/design.KVL", dir.file("relative.KVL"));
  // chain.KVL points by absolute path to relative.KVL, which points by a relative path to the real
  // file; loop.KVL points to itself.
  fs::create_symlink(dir.file("relative.KVL"), dir.file("chain.KVL"));
  fs::create_symlink(dir.file("real/new.KVL"), dir.file("dangling.KVL"));
  fs::create_symlink("loop.KVL", dir.file("loop.KVL"));

  ASSERT_TRUE(ReplaceFileContents(dir.file("chain.KVL"), "through two links"));
  EXPECT_EQ(test::readBytes(dir.file("real/design.KVL")), "through two links");
  // Both links are still links after the write, so the new contents went to the final target and
  // did not take the link's place.
  EXPECT_TRUE(fs::is_symlink(dir.file("chain.KVL")));
  EXPECT_TRUE(fs::is_symlink(dir.file("relative.KVL")));
  // A link to a file that is not there yet makes that file.
  ASSERT_TRUE(ReplaceFileContents(dir.file("dangling.KVL"), "made"));
  EXPECT_EQ(test::readBytes(dir.file("real/new.KVL")), "made");
  EXPECT_TRUE(fs::is_symlink(dir.file("dangling.KVL")));
  // A link to itself never resolves to a file, so the replacement fails.
  EXPECT_FALSE(ReplaceFileContents(dir.file("loop.KVL"), "never"));
  // The temporary file went into the folder of the file replaced, and away.
  EXPECT_EQ(Entries(dir.file("real")), (std::vector<std::string>{"design.KVL", "new.KVL"}));
}

TEST(ReplaceFileContents, WhatIsNoRegularFileIsNotReplaced) {
  test::ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe.KVL").c_str(), 0600), 0);
  fs::create_directory(dir.file("folder.KVL"));
  for (const std::string& target : {dir.file("pipe.KVL"), dir.file("folder.KVL"), std::string("/dev/null"),
                                    dir.file("missing/design.KVL"), std::string()}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(ReplaceFileContents(target, "design"));
  }
  // The pipe is still a pipe, and nothing new sits beside the pipe and the folder.
  EXPECT_TRUE(fs::is_fifo(dir.file("pipe.KVL")));
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"folder.KVL", "pipe.KVL"}));
}

TEST(ReplaceFileContents, AWriteBeyondTheFileSizeLimitFailsAndKeepsTheOldFile) {
  // Without the signal ignored, the write would end this test program.
  test::ScratchDir dir;
  const std::string target = dir.file("design.KVL");
  test::writeBytes(target, "old design");
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  // Only the soft limit is lowered, to 4096 bytes; the hard limit stays as it was so the old limit
  // can be put back.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileWriteResult written = ReplaceFileContents(target, std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(written.error, EFBIG);
  // The 100000-byte write fails with EFBIG, and the old contents and the folder are left as they
  // were.
  EXPECT_EQ(test::readBytes(target), "old design");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"design.KVL"});
}

TEST(WriteFailure, EveryCauseIsToldInTheUsersWords) {
  const struct {
    int error;
    const char* words;
  } cases[] = {
      {ENOSPC, "There is no space left on the disk."},
      {EDQUOT, "There is no space left on the disk."},
      {EACCES, "There is no permission to write there."},
      {EPERM, "There is no permission to write there."},
      {EROFS, "The disk can only be read, not written."},
      {ENOENT, "The folder does not exist."},
      {ENOTDIR, "A part of the path is a file, not a folder."},
      {kWriteNotAFile, "That name belongs to a folder or to something else that is not a file."},
      {ENAMETOOLONG, "The name or the path is too long."},
      {EFBIG, "The file would be larger than the system allows."},
      {ENOMEM, "There is not enough memory."},
      {kWriteNoName, "No file name was given."},
  };
  // Besides the errno values, kWriteNotAFile and kWriteNoName are the library's own codes, each
  // with its own words.
  for (const auto& c : cases) EXPECT_EQ(WriteFailureCause(c.error), c.words) << c.error;
  // A cause without words of its own is the system's.
  EXPECT_EQ(WriteFailureCause(EXDEV).rfind("The system reports: ", 0), 0u);
}

TEST(WriteFailure, AFailedReplacementSaysWhyAndLeavesNothing) {
  test::ScratchDir dir;
  test::writeBytes(dir.file("plain"), "x");
  fs::create_directory(dir.file("folder.KVL"));
  // As root no permission stops a write: the causes come from the path.
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {dir.file("plain") + "/design.KVL", ENOTDIR},
      {dir.file("missing/design.KVL"), ENOENT},
      {dir.file("folder.KVL"), kWriteNotAFile},
      {"/proc/korvanel.KVL", 0},  // whatever /proc says, never success
      {"", kWriteNoName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    FileReplacement file(c.path);
    file.write("never");
    // commit reports failure by converting to false; the code in error tells which cause it was.
    const FileWriteResult r = file.commit();
    EXPECT_FALSE(r);
    // /proc gives no fixed error code, so for it only the failure is checked.
    if (c.error != 0) {
      EXPECT_EQ(r.error, c.error);
    }
    // The one-call replacement must fail with the same code as the piece-by-piece one for the same
    // path.
    EXPECT_EQ(ReplaceFileContents(c.path, "never").error, r.error);
  }
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"folder.KVL", "plain"}));
}

TEST(WriteFailure, TheMessageShortensALongPathInTheMiddle) {
  const std::string shortPath = "/boats/kayak.KVL";
  EXPECT_EQ(WriteFailedMessage("Failed to save to the file: ", shortPath, ENOSPC),
            "Failed to save to the file: '/boats/kayak.KVL'. There is no space left on the disk.");
  // A path of 5,000 characters, with a character of two bytes at each cut.
  std::string longPath = "/start";
  while (longPath.size() < 5000) longPath += "/\xC3\xA9tage";
  longPath += "/kayak.KVL";
  const std::string shown = ShortenedPath(longPath);
  // The shortened path is at most 160 bytes, keeps its start and its file name, and marks the cut
  // with "...".
  EXPECT_LE(shown.size(), 160u);
  EXPECT_EQ(shown.rfind("/start/", 0), 0u);
  EXPECT_EQ(shown.substr(shown.size() - 10), "/kayak.KVL");
  EXPECT_NE(shown.find("..."), std::string::npos);
  // Wherever a lead byte 0xC3 appears, its 0xA9 follows it, so no cut splits a character.
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {  // every two-byte character whole
    if (static_cast<unsigned char>(shown[i]) == 0xC3) {
      EXPECT_EQ(static_cast<unsigned char>(shown[i + 1]), 0xA9);
    }
  }
  // A byte of 0xA9 right after "..." would be a continuation byte left without its lead byte.
  EXPECT_NE(static_cast<unsigned char>(shown[shown.find("...") + 3]), 0xA9);
  const std::string message = WriteFailedMessage("Failed to save to the file: ", longPath, EACCES);
  // The message holds the shortened path, so it stays short even for a 5000-byte path.
  EXPECT_LT(message.size(), 250u);
  EXPECT_EQ(message, "Failed to save to the file: '" + shown + "'. There is no permission to write there.");
}

TEST(FileReplacement, AFileWrittenInPiecesReplacesTheOldOneOnlyWhenCommitted) {
  test::ScratchDir dir;
  const std::string target = dir.file("model.dxf");
  test::writeBytes(target, "old");
  std::string whole;
  {
    FileReplacement file(target);
    // 20000 pieces are written through the sink, and each piece must report success.
    for (int i = 0; i < 20000; ++i) {
      const std::string piece = "line " + std::to_string(i) + "\r\n";
      ASSERT_TRUE(file.sink()(piece));
      whole += piece;
    }
    // Dropped without a commit: the old file stays, nothing beside it.
  }
  EXPECT_EQ(test::readBytes(target), "old");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"model.dxf"});
  FileReplacement file(target);
  file.write(whole.substr(0, 100));
  // 1 << 17 is 131072 bytes, sent between two smaller pieces.
  file.write(std::string(1 << 17, 'x'));  // a piece larger than the buffer
  file.write(whole.substr(100));
  ASSERT_TRUE(file.commit());
  // The pieces land in the order they were written, the large one included.
  EXPECT_EQ(test::readBytes(target), whole.substr(0, 100) + std::string(1 << 17, 'x') + whole.substr(100));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"model.dxf"});
}

}  // namespace
}  // namespace kv
