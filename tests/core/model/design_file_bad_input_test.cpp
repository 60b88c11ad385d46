// Hostile and broken design files: every one is refused with a failed read,
// never a crash, a hang or a huge allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "model_test_util.h"

// The replacement below pairs malloc with free on purpose; GCC cannot see
// that through the inlined library code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// The largest single allocation made while tracking is on: a count the file
// cannot hold must be refused before any list is sized for it.
namespace {
std::atomic<bool> gTrackAllocations{false};
std::atomic<std::size_t> gLargestAllocation{0};
}  // namespace

void* operator new(std::size_t size) {
  if (gTrackAllocations.load(std::memory_order_relaxed)) {
    std::size_t seen = gLargestAllocation.load();
    while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size)) {
    }
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kv {
namespace {

using test::fixturePath;

std::vector<std::string> fixtureLines(const char* name) {
  return test::splitLines(test::readBytes(fixturePath(name)));
}

// Line numbers (from 0) of items in v1_4_1.KVL, checked against their text.
struct Mutation {
  const char* what;
  std::size_t line;
  const char* original;
  std::string replacement;
};

TEST(DesignFileBadInput, TableOfBrokenLines) {
  const std::vector<std::string> base = fixtureLines("v1_4_1.KVL");
  ASSERT_EQ(base.size(), 411u);
  ASSERT_TRUE(ReadDesignText(test::joinCrlf(base)).ok);
  const Mutation cases[] = {
      {"unknown version", 0, "1.4.1", "1.6"},
      {"version with a later digit", 0, "1.4.1", "1.4.2"},
      {"blank version", 0, "1.4.1", ""},
      {"hull length zero", 1, "204", "0"},
      {"hull length negative", 1, "204", "-5"},
      {"hull length hex", 1, "204", "0x10"},
      {"vertex count negative", 2, "23", "-1"},
      {"vertex count beyond 16 bits", 2, "23", "2000000000"},
      {"vertex count larger than the file", 2, "23", "32767"},
      {"vertex x not a number", 3, "0", "abc"},
      {"vertex x two points", 3, "0", "1.2.3"},
      {"vertex x empty", 3, "0", ""},
      {"vertex x number and text", 3, "0", "12abc"},
      {"vertex x NUL", 3, "0", std::string("2\0", 2)},
      {"vertex x of a megabyte", 3, "0", std::string(1 << 20, 'x')},
      {"lock beyond a byte", 6, "1", "256"},
      {"lock negative", 6, "1", "-1"},
      {"kind not a number", 9, "0", "one"},
      {"child count negative", 10, "1", "-1"},
      {"child count larger than the file", 10, "1", "30000"},
      {"child id 0", 11, "2", "0"},
      {"child id beyond", 11, "2", "24"},
      {"parent id 0", 19, "1", "0"},
      {"parent id beyond", 19, "1", "24"},
      {"segment count negative", 201, "3", "-3"},
      {"segment vertex 0", 202, "1", "0"},
      {"segment handle beyond", 203, "2", "24"},
      {"chine count negative", 217, "3", "-1"},
      {"chine segment id 0", 219, "1", "0"},
      {"chine segment id beyond", 219, "1", "4"},
      {"plan segment id beyond", 225, "2", "9"},
      {"panel count negative", 229, "3", "-1"},
      {"panel chine 0", 230, "1", "0"},
      {"panel chine beyond", 231, "2", "4"},
      {"panel end vertex 0", 236, "1", "0"},
      {"panel end vertex beyond", 237, "14", "24"},
      {"station count 0", 245, "50", "0"},
      {"stitch spacing beyond 16 bits", 251, "6", "40000"},
      {"four cockpits", 253, "1", "4"},
      {"cockpit count negative", 253, "1", "-1"},
      {"rim count negative", 254, "9", "-2"},
      {"rim vertex beyond", 255, "8", "24"},
      {"bulkhead count negative", 268, "2", "-1"},
      {"floater vertex 0", 272, "18", "0"},
      {"floater chine beyond", 273, "3", "4"},
      {"sheer chine 0", 276, "1", "0"},
      {"sheer chine beyond", 276, "1", "4"},
      {"bow end vertex beyond", 277, "1", "24"},
      {"transom vertex count negative", 288, "2", "-1"},
      {"transom vertex 0", 289, "19", "0"},
      {"seat count negative", 295, "1", "-1"},
      {"joint count negative", 300, "1", "-1"},
      {"joint count larger than the file", 300, "1", "30000"},
      {"joint panel 0", 322, "1", "0"},
      {"joint panel beyond", 322, "1", "4"},
      {"joint segment count negative", 332, "1", "-1"},
      {"joint segment count larger than the file", 332, "1", "20000"},
      {"plate count negative", 362, "2", "-1"},
      {"plate count larger than the file", 362, "2", "30000"},
      {"plate panel 0", 368, "1", "0"},
      {"plate joint 0", 373, "-1", "0"},
      {"plate joint beyond", 374, "1", "2"},
  };
  for (const Mutation& m : cases) {
    SCOPED_TRACE(m.what);
    ASSERT_LT(m.line, base.size());
    ASSERT_EQ(base[m.line], m.original);
    std::vector<std::string> lines = base;
    lines[m.line] = m.replacement;
    const std::string bytes = test::joinCrlf(lines);
    gLargestAllocation = 0;
    gTrackAllocations = true;
    const DesignReadResult r = ReadDesignText(bytes);
    gTrackAllocations = false;
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.problem.empty());
    // Nothing near a list of thousands of records was allocated (the
    // megabyte line itself is the file, not the reader's).
    EXPECT_LT(gLargestAllocation.load(), 64u * 1024u);
  }
}

TEST(DesignFileBadInput, AMegabyteOfDigitsOrTextStaysReadable) {
  std::vector<std::string> lines = fixtureLines("v1_4_1.KVL");
  lines[3] = std::string(1 << 20, '7');    // too large for a double: the largest one
  lines[302] = std::string(1 << 20, 'j');  // a panel's joint list is text
  const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.design.vertices[1].pos.x, std::numeric_limits<double>::max());
  EXPECT_EQ(r.design.panelJointLists[1].size(), 1u << 20);
  EXPECT_TRUE(ReadDesignText(WriteDesignText(r.design)).design == r.design);
}

TEST(DesignFileBadInput, EveryTruncationIsRefused) {
  for (const char* name : test::kFixtures) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = fixtureLines(name);
    ASSERT_TRUE(ReadDesignText(test::joinCrlf(lines)).ok);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(k));
      const DesignReadResult r = ReadDesignText(test::joinCrlf(head));
      ASSERT_FALSE(r.ok) << "accepted the first " << k << " lines";
    }
  }
}

TEST(DesignFileBadInput, EmptyAndVersionOnly) {
  EXPECT_FALSE(ReadDesignText("").ok);
  EXPECT_FALSE(ReadDesignText("\r\n").ok);
  for (const char* v : {"1.0.0", "1.0.1", "1.2.0", "1.2.1", "1.3", "1.3.1", "1.4", "1.4.1", "1.5"}) {
    EXPECT_FALSE(ReadDesignText(std::string(v) + "\r\n").ok) << v;
    EXPECT_FALSE(ReadDesignText(v).ok) << v;
  }
}

TEST(DesignFileBadInput, ImportedBlockOutOfRange) {
  const std::vector<std::string> base = fixtureLines("v1_5.KVL");
  const std::size_t flag =
      static_cast<std::size_t>(std::find(base.begin(), base.end(), "Imported kayak") - base.begin()) - 4;
  const Mutation cases[] = {
      {"integer count negative", flag + 1, "2", "-1"},
      {"integer count larger than the file", flag + 1, "2", "30000"},
      {"section count negative", flag + 2, "2", "-3"},
      {"section count larger than the file", flag + 2, "2", "3000"},
      {"header integer beyond 16 bits", flag + 7, "12.6", "99999"},
      {"length beyond 16 bits", flag + 9, "197", "32767.5"},
      {"header real not a number", flag + 27, "0.5", "half"},
  };
  for (const Mutation& m : cases) {
    SCOPED_TRACE(m.what);
    ASSERT_EQ(base[m.line], m.original);
    std::vector<std::string> lines = base;
    lines[m.line] = m.replacement;
    EXPECT_FALSE(ReadDesignText(test::joinCrlf(lines)).ok);
  }
  // Line 8 reads a leading number: text gives 0 and is not an error.
  std::vector<std::string> lines = base;
  lines[flag + 7] = "about 12";
  const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.design.imported->yakHeaderInteger, 0);
}

TEST(DesignFileBadInput, BinaryGarbage) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(static_cast<std::size_t>(rng() % 4096), '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    if (round % 2) bytes = "1.4.1\r\n" + bytes;
    EXPECT_FALSE(ReadDesignText(bytes).ok);
  }
  // Digits-only garbage after a good head is still refused somewhere.
  std::vector<std::string> lines = fixtureLines("v1_4_1.KVL");
  lines.resize(100);
  for (int i = 0; i < 50; ++i) lines.push_back(std::to_string(rng() % 100));
  EXPECT_FALSE(ReadDesignText(test::joinCrlf(lines)).ok);
}

TEST(DesignFileBadInput, MissingFile) {
  test::ScratchDir dir;
  const DesignReadResult r = ReadDesignFile(dir.file("none.KVL"));
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(ReadDesignFile(dir.path().string()).ok);  // a folder
}

}  // namespace
}  // namespace kv
