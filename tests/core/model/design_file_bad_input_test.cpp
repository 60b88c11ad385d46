// Hostile and broken design files: every one is refused with a failed read,
// never a crash, a hang or a huge allocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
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
// Turned on only around the read under test, so building the test's own input is not counted.
std::atomic<bool> gTrackAllocations{false};
// Only grows; each case resets it to 0 before its read.
std::atomic<std::size_t> gLargestAllocation{0};
}  // namespace

// A replaced global new sees every allocation, including those made inside standard containers.
void* operator new(std::size_t size) {
  if (gTrackAllocations.load(std::memory_order_relaxed)) {
    std::size_t seen = gLargestAllocation.load();
    // compare_exchange_weak reloads seen when it fails, so the loop retries until the stored
    // largest is at least size, even if another thread allocates at the same time.
    while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size)) {
    }
  }
  // A zero-size request still needs a distinct non-null pointer, which malloc(0) need not give, so
  // 1 byte is asked for.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both the plain and the sized delete give the memory back to free, matching the malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kv {
namespace {

using test::fixturePath;

// Gives the lines without their CRLF endings, so they compare with bare text such as "0".
std::vector<std::string> fixtureLines(const char* name) {
  return test::splitLines(test::readBytes(fixturePath(name)));
}

// Line numbers (from 0) of items in v1_4_1.KVL, checked against their text.
struct Mutation {
  const char* what;
  std::size_t line;
  // Checked before the line is replaced, so a change in the fixture fails the test rather than
  // mutating the wrong line.
  const char* original;
  // A std::string, so it can hold an embedded NUL or a megabyte.
  std::string replacement;
};

// The file `base` with the mutation's line replaced.
std::string Mutated(const std::vector<std::string>& base, const Mutation& m) {
  std::vector<std::string> lines = base;
  // EXPECT rather than ASSERT: a mismatch is reported and the replacement is still made.
  EXPECT_EQ(lines.at(m.line), m.original);
  lines.at(m.line) = m.replacement;
  return test::joinCrlf(lines);
}

// Each case changes one line of the fixture; every one must be refused, with a non-empty problem
// and no large allocation.
TEST(DesignFileBadInput, TableOfBrokenLines) {
  const std::vector<std::string> base = fixtureLines("v1_4_1.KVL");
  ASSERT_EQ(base.size(), 411u);
  // The unchanged fixture must read, so any refusal below comes from the mutation.
  ASSERT_TRUE(ReadDesignText(test::joinCrlf(base)).ok);
  // Besides text a parser might half-accept ("12abc", "1.2.3", hex, a NUL, a stray carriage
  // return), ids are tried at 0 and one past the last, e.g. 24 for the 23 vertices and 4 for the 3
  // chines or panels, and counts are tried beyond the lines the file has left.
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
      {"vertex x with a lone carriage return", 3, "0", "2\r5"},
      {"vertex x ending in a second carriage return", 3, "0", "2\r"},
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
      // Values no boat has: they would turn into infinities once scaled.
      {"hull length beyond the largest boat", 1, "204", "10000.5"},
      {"hull length below an inch", 1, "204", "0.5"},
      {"hull length denormal", 1, "204", "4.9e-324"},
      {"hull length 1e308", 1, "204", "1e308"},
      {"vertex x beyond ten hull lengths", 3, "0", "10.5"},
      {"vertex y 1e300", 4, "0.1", "1e300"},
      {"vertex z far below", 5, "0", "-11"},
      {"paddler weight beyond", 246, "180", "1e6"},
      {"cargo weight far negative", 248, "20", "-100001"},
      {"material weight beyond", 249, "0.5", "1001"},
      {"water level beyond ten of the longest hulls", 250, "4.25", "100000.5"},
      {"stitch mark length beyond", 252, "0.5", "1e9"},
      {"cockpit length 1e300", 265, "32", "1e300"},
      {"cockpit width beyond", 266, "16.5", "100001"},
      {"distance between cockpits far negative", 267, "30.5", "-1e7"},
      {"bulkhead beyond ten hull lengths", 269, "0.25", "11"},
      {"transom end point beyond", 282, "1", "10.5"},
      {"transom handle far off", 285, "1.05", "-1e10"},
      {"compartment position beyond", 292, "30", "1e6"},
      {"seat length 1e300", 298, "10", "1e300"},
      {"joint top position beyond", 315, "100", "1e10"},
      {"joint segment point beyond", 337, "1.5", "1e9"},
      {"joint segment length beyond", 361, "3.4", "1e9"},
      {"plate rotation beyond", 369, "0.5", "2e6"},
      {"plate position far off", 371, "10.25", "-1e7"},
  };
  for (const Mutation& m : cases) {
    SCOPED_TRACE(m.what);
    const std::string bytes = Mutated(base, m);
    // bytes is built first, so the copy of a megabyte line is made before tracking starts; against
    // the 64 KiB limit, a list sized for 30000 items at even 3 bytes each would already fail.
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
  // A million sevens after the point still read as the double nearest 7/9.
  lines[3] = "0." + std::string(1 << 20, '7');  // a megabyte of digits, a plain fraction
  lines[302] = std::string(1 << 20, 'j');       // a panel's joint list is text
  const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.design.vertices[1].pos.x, 7.0 / 9.0);
  EXPECT_EQ(r.design.panelJointLists[1].size(), 1u << 20);
  // Writing the design and reading it again gives an equal design, megabyte values included.
  EXPECT_TRUE(ReadDesignText(WriteDesignText(r.design)).design == r.design);
  // A megabyte of digits in front of the point is too large for a double:
  // read as the largest one, it is no boat's coordinate.
  lines[3] = std::string(1 << 20, '7');
  EXPECT_FALSE(ReadDesignText(test::joinCrlf(lines)).ok);
}

// The limits are inclusive: a value exactly on each bound reads.
TEST(DesignFileBadInput, TheBoundsThemselvesAreAccepted) {
  const std::vector<std::string> base = fixtureLines("v1_4_1.KVL");
  // A rotation of -1000 reads, while 2e6 in the table above is refused.
  const Mutation cases[] = {
      {"hull length of an inch", 1, "204", "1"},
      {"hull length of the largest boat", 1, "204", "10000"},
      {"vertex x at ten hull lengths", 3, "0", "10"},
      {"vertex z at minus ten hull lengths", 5, "0", "-10"},
      {"negative cargo (the data panel takes it)", 248, "20", "-5"},
      {"paddler weight at the bound", 246, "180", "100000"},
      {"water level at ten of the longest hulls", 250, "4.25", "100000"},
      {"plate rotation of many turns", 369, "0.5", "-1000"},
      {"a joint's own point, replaced by the chine point", 312, "99", "1e300"},
  };
  for (const Mutation& m : cases) {
    SCOPED_TRACE(m.what);
    const DesignReadResult r = ReadDesignText(Mutated(base, m));
    EXPECT_TRUE(r.ok) << r.problem;
  }
}

// Edits of v1_4_1.KVL: the line `line` (from 0), which must read `original`,
// becomes the lines `replacement`.
struct Edit {
  std::size_t line;
  const char* original;
  std::vector<std::string> replacement;
};

// Takes the edits by value because it sorts them; a replacement may be several lines, or none to
// delete a line.
std::string Edited(std::vector<Edit> edits) {
  std::vector<std::string> lines = fixtureLines("v1_4_1.KVL");
  // From the bottom up, so that the line numbers of the others stay right.
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.line > b.line; });
  for (const Edit& e : edits) {
    EXPECT_EQ(lines.at(e.line), e.original);
    // Erase then insert, so an edit of n lines shifts the lines below it by n - 1, which the
    // descending order keeps away from the edits still to come.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(e.line));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(e.line), e.replacement.begin(),
                 e.replacement.end());
  }
  return test::joinCrlf(lines);
}

TEST(DesignFileBadInput, AChineIsOneChainFromBowToStern) {
  // In the fixture segment 1 is (1, 2, 3, 14), segment 2 (1, 4, 5, 14), each
  // whole; chine 1 lists segment 1 (lines 218-219), chine 2 segment 2 and a
  // plan list of segment 2 (lines 221-225).
  struct Case {
    const char* what;
    std::vector<Edit> edits;
    const char* refusal;  // nullptr: accepted
  };
  // Each refusal is a word the problem must contain: "do not join" for a gap in the chain, "twice"
  // for a repeated segment.
  const Case cases[] = {
      {"segments that do not join", {{218, "1", {"2"}}, {219, "1", {"1", "2"}}}, "do not join"},
      {"a segment named twice",
       {{205, "14", {"1"}}, {218, "1", {"2"}}, {219, "1", {"1", "1"}}},  // a loop from 1 back to 1
       "twice"},
      {"a segment repeated in a plan list", {{224, "1", {"2"}}, {225, "2", {"2", "2"}}}, "twice"},
      {"a plan list that does not join", {{224, "1", {"2"}}, {225, "2", {"2", "1"}}}, "do not join"},
      {"joined end to start", {{207, "1", {"14"}}, {218, "1", {"2"}}, {219, "1", {"1", "2"}}}, nullptr},
      {"joined at the cut vertex of a segment cut at its end",
       {{206, "0", {"1", "8"}}, {207, "1", {"8"}}, {218, "1", {"2"}}, {219, "1", {"1", "2"}}},
       nullptr},
      {"joined at the cut vertex of a segment cut at its start",
       {{206, "0", {"1", "8"}}, {211, "0", {"2", "8"}}, {218, "1", {"2"}}, {219, "1", {"1", "2"}}},
       nullptr},
      {"a segment used by two chines", {{221, "1", {"1"}}, {222, "2", {"1"}}}, nullptr},
  };
  // Accepted cases only need ok; refused ones must also name the reason.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignReadResult r = ReadDesignText(Edited(c.edits));
    if (c.refusal == nullptr) {
      EXPECT_TRUE(r.ok) << r.problem;
    } else {
      EXPECT_FALSE(r.ok);
      EXPECT_NE(r.problem.find(c.refusal), std::string::npos) << r.problem;
    }
  }
}

// Any value but 0 reads as on and is held as 1, and the bow compartment's x and height still come
// from the lines after the switch.
TEST(DesignFileBadInput, ACompartmentSwitchOtherThanZeroIsOn) {
  // Line 291 is the bow compartment's switch (1, then x 30 and height 10);
  // line 294 the stern one's (0 alone).
  for (const char* on : {"1", "-1", "2"}) {
    SCOPED_TRACE(on);
    const DesignReadResult r = ReadDesignText(Edited({{291, "1", {on}}}));
    ASSERT_TRUE(r.ok) << r.problem;
    EXPECT_EQ(r.design.bowCompartmentOn, 1);
    EXPECT_EQ(r.design.bowFlotationCompartment.x, 30);
    EXPECT_EQ(r.design.bowFlotationCompartment.height, 10);
    EXPECT_EQ(r.design.sternCompartmentOn, 0);
  }
  // A switch the model holds as -1 (what a check box gives) is saved as on.
  Design d = ReadDesignText(Edited({})).design;
  // A switch of -1 comes back as 1 after WriteDesignText and ReadDesignText, and the x and height
  // written with it come back as set.
  d.sternCompartmentOn = -1;
  d.sternFlotationCompartment.x = 150;
  d.sternFlotationCompartment.height = 9;
  const DesignReadResult again = ReadDesignText(WriteDesignText(d));
  ASSERT_TRUE(again.ok) << again.problem;
  EXPECT_EQ(again.design.sternCompartmentOn, 1);
  EXPECT_EQ(again.design.sternFlotationCompartment.x, 150);
  EXPECT_EQ(again.design.sternFlotationCompartment.height, 9);
}

// Every proper prefix of every fixture, from no lines up to all but the last, must be refused, so
// no fixture has a line after which the rest may be left out.
TEST(DesignFileBadInput, EveryTruncationIsRefused) {
  for (const char* name : test::kFixtures) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = fixtureLines(name);
    ASSERT_TRUE(ReadDesignText(test::joinCrlf(lines)).ok);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(k));
      const DesignReadResult r = ReadDesignText(test::joinCrlf(head));
      // ASSERT stops at the first accepted prefix, so one fault gives one failure rather than
      // hundreds.
      ASSERT_FALSE(r.ok) << "accepted the first " << k << " lines";
    }
  }
}

// An empty text, a blank line, and each of the nine known version strings alone, with and without
// a line end, are all refused.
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
  // flag lies four lines before the "Imported kayak" line, and every case is given as an offset
  // from it, so the cases follow the block wherever it starts.
  const std::size_t flag =
      static_cast<std::size_t>(std::find(base.begin(), base.end(), "Imported kayak") - base.begin()) - 4;
  // Header integers must fit 16 bits, so 99999 and 32767.5 are refused, as are counts below 0 or
  // beyond the lines left.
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
    EXPECT_FALSE(ReadDesignText(Mutated(base, m)).ok);
  }
  // Line 8 reads a leading number: text gives 0 and is not an error.
  std::vector<std::string> lines = base;
  lines[flag + 7] = "about 12";
  const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.design.imported->yakHeaderInteger, 0);
}

// Blocks whose hull cannot be cut into sections: refused, never divided by
// zero.
TEST(DesignFileBadInput, ImportedBlockDegenerate) {
  // Same offsets from flag as in the test above.
  const std::vector<std::string> base = fixtureLines("v1_5.KVL");
  const std::size_t flag =
      static_cast<std::size_t>(std::find(base.begin(), base.end(), "Imported kayak") - base.begin()) - 4;
  using Lines = std::vector<std::string>;
  const struct {
    const char* what;
    std::function<void(Lines&)> edit;
  } cases[] = {
      {"no sections",
       [&](Lines& l) {
         // With no sections the count becomes 0 and the 18 lines from flag + 31 are removed with
         // it.
         l[flag + 2] = "0";
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(flag + 31),
                 l.begin() + static_cast<std::ptrdiff_t>(flag + 49));
       }},
      {"section beyond the hull", [&](Lines& l) { l[flag + 31] = "101"; }},
      {"section before the hull", [&](Lines& l) { l[flag + 31] = "-1"; }},
      {"sections out of order", [&](Lines& l) { l[flag + 40] = "20"; }},
      {"sections at one place", [&](Lines& l) { l[flag + 40] = "25"; }},
      {"hull of no length", [&](Lines& l) { l[flag + 171] = "100"; }},
      {"hull running backward", [&](Lines& l) { l[flag + 171] = "-4800"; }},
      {"deck start of no length", [&](Lines& l) { l[flag + 113] = "200", l[flag + 114] = "60"; }},
      {"deck end of no length", [&](Lines& l) { l[flag + 119] = "300", l[flag + 120] = "40"; }},
  };
  // Confirms the anchors of the edits before any case runs: the first section at 25, so 25 or 20
  // at flag + 40 puts a section at the same place or behind it, and 4800 and 3000 at the lines the
  // hull and deck cases change.
  ASSERT_EQ(base.at(flag + 31), "25");
  ASSERT_EQ(base.at(flag + 171), "4800");
  ASSERT_EQ(base.at(flag + 119), "3000");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lines lines = base;
    c.edit(lines);
    const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
    EXPECT_FALSE(r.ok);
  }
}

TEST(DesignFileBadInput, BinaryGarbage) {
  // A fixed seed makes the 200 rounds the same bytes on every run, so a failure repeats.
  std::mt19937 rng(12345);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(static_cast<std::size_t>(rng() % 4096), '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    // Odd rounds start with a valid version line, so the garbage reaches the reader past the
    // version check.
    if (round % 2) bytes = "1.4.1\r\n" + bytes;
    EXPECT_FALSE(ReadDesignText(bytes).ok);
  }
  // Digits-only garbage after a good head is still refused somewhere.
  std::vector<std::string> lines = fixtureLines("v1_4_1.KVL");
  // The first 100 lines of the fixture, then 50 numbers from 0 to 99: the head reads, so the
  // refusal must come from what follows.
  lines.resize(100);
  for (int i = 0; i < 50; ++i) lines.push_back(std::to_string(rng() % 100));
  EXPECT_FALSE(ReadDesignText(test::joinCrlf(lines)).ok);
}

TEST(DesignFileBadInput, MissingFile) {
  test::ScratchDir dir;
  const DesignReadResult r = ReadDesignFile(dir.file("none.KVL"));
  EXPECT_FALSE(r.ok);
  // A folder's path is refused as well as a missing file.
  EXPECT_FALSE(ReadDesignFile(dir.path().string()).ok);  // a folder
}

}  // namespace
}  // namespace kv
