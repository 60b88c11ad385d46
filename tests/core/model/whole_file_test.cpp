// Reading only regular files, and replacing a file so that a failure leaves
// the old one and nothing beside it.
#include "core/model/whole_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model_test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReadRegularFile, OnlyARegularFileIsRead) {
  test::ScratchDir dir;
  test::writeBytes(dir.file("design.KVL"), "1.4.1\r\n");
  fs::create_symlink("design.KVL", dir.file("link.KVL"));
  ASSERT_EQ(::mkfifo(dir.file("pipe.KVL").c_str(), 0600), 0);
  fs::create_directory(dir.file("folder.KVL"));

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
    const WholeFileRead read = ReadRegularFile(r.path, r.problem == std::string("file too large") ? 6 : 100);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.problem, r.problem);
    EXPECT_TRUE(read.bytes.empty());
  }
}

TEST(ReplaceFileContents, ReplacesAndLeavesNothingBeside) {
  test::ScratchDir dir;
  const std::string target = dir.file("design.KVL");
  test::writeBytes(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFileContents(target, "new"));
  EXPECT_EQ(test::readBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"design.KVL"});
  // A new file is made, with a relative name too.
  const fs::path before = fs::current_path();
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
    const std::string name = std::string(length - 4, 'k') + ".KVL";
    ASSERT_TRUE(ReplaceFileContents(dir.file(name), "design")) << length;
    EXPECT_EQ(test::readBytes(dir.file(name)), "design");
  }
  EXPECT_EQ(Entries(dir.path()).size(), 3u);
}

TEST(ReplaceFileContents, ALinkIsFollowedAndStays) {
  test::ScratchDir dir;
  fs::create_directory(dir.file("real"));
  test::writeBytes(dir.file("real/design.KVL"), "old");
  fs::create_symlink("real/design.KVL", dir.file("relative.KVL"));
  fs::create_symlink(dir.file("relative.KVL"), dir.file("chain.KVL"));
  fs::create_symlink(dir.file("real/new.KVL"), dir.file("dangling.KVL"));
  fs::create_symlink("loop.KVL", dir.file("loop.KVL"));

  ASSERT_TRUE(ReplaceFileContents(dir.file("chain.KVL"), "through two links"));
  EXPECT_EQ(test::readBytes(dir.file("real/design.KVL")), "through two links");
  EXPECT_TRUE(fs::is_symlink(dir.file("chain.KVL")));
  EXPECT_TRUE(fs::is_symlink(dir.file("relative.KVL")));
  // A link to a file that is not there yet makes that file.
  ASSERT_TRUE(ReplaceFileContents(dir.file("dangling.KVL"), "made"));
  EXPECT_EQ(test::readBytes(dir.file("real/new.KVL")), "made");
  EXPECT_TRUE(fs::is_symlink(dir.file("dangling.KVL")));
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
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = ReplaceFileContents(target, std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_FALSE(written);
  EXPECT_EQ(test::readBytes(target), "old design");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"design.KVL"});
}

}  // namespace
}  // namespace kv
