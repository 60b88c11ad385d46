/*
 * Checks the text file that stores the five view windows' layout, and how that layout becomes
 * screen rectangles and back. `formatLayout` and `parseLayout` convert between a `WindowLayout`
 * and its lines. `loadLayout` and `saveLayout` put those lines on disk and fall back to
 * `defaultLayout()` when a file is unusable. `layoutArea` and `placeWindows` turn each slot's
 * fractions into twips rectangles. `recordLayout` reads window states from those rectangles back
 * into fractions and reorders the window stack, and `swapViewSlots` exchanges two windows' slots.
 */
#include "core/app/window_layout.h"

#include <gtest/gtest.h>

#include "core/model/whole_file.h"
#include "temp_folder.h"

namespace kv {
namespace {

const char* kDefaultFile =
    "False\n"
    "True\n0\n0\n1\n0.25\n"
    "True\n0\n0.25\n1\n0.25\n"
    "True\n0\n0.5\n1\n0.25\n"
    "True\n0\n0.75\n0.6666666666666666\n0.25\n"
    "True\n0.6666666666666666\n0.75\n0.3333333333333333\n0.25\n"
    "1\n2\n3\n4\n5\n";

// A trailing newline yields no empty last element, so kDefaultFile splits into exactly 31 lines.
// Text after the last newline is dropped.
std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n') {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// The files number the windows themselves; the program's view ids convert
// both ways, and a view without a window of its own has no number.
TEST(WindowLayout, WindowIdsOfTheViews) {
  const struct {
    ViewId view;
    int id;
  } windows[] = {{ViewId::Side, 1},
                 {ViewId::Top, 2},
                 {ViewId::Bottom, 3},
                 {ViewId::Stations, 4},
                 {ViewId::VolumeGraph, 5}};
  for (const auto& w : windows) {
    EXPECT_EQ(layoutWindowId(w.view), w.id);
    EXPECT_EQ(viewOfLayoutWindow(w.id), w.view) << w.id;
  }
  EXPECT_EQ(layoutWindowId(ViewId::None), 0);
  EXPECT_EQ(layoutWindowId(ViewId::SectionEditor), 0);
  for (int outside : {-1, 0, 6, 32767}) EXPECT_EQ(viewOfLayoutWindow(outside), ViewId::None) << outside;
}

TEST(WindowLayout, DefaultLayoutFileText) {
  // Writing the defaults must give this exact text, repeating decimals included, and parsing that
  // text must give the defaults back.
  EXPECT_EQ(formatLayout(defaultLayout()), kDefaultFile);
  const auto back = parseLayout(splitLines(kDefaultFile));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, defaultLayout());
  EXPECT_EQ(back->layoutSlots[4].width, 2.0 / 3.0);
  EXPECT_EQ(back->layoutSlots[5].width, 1.0 / 3.0);
}

// Index 2 is slot 1's left and indices 26 to 30 are stack positions 1 to 5, so these edits land on
// one flag, one fraction and three stack entries.
TEST(WindowLayout, ReaderAcceptsBlanksShortFractionsAndRoundsTheStack) {
  auto lines = splitLines(kDefaultFile);
  lines[0] = "  true ";
  lines[2] = " .25";
  lines[26] = "2.5";  // to the even 2
  lines[27] = "3.5";  // to the even 4
  lines[30] = "-7";   // kept; skipped when stacking
  const auto l = parseLayout(lines);
  ASSERT_TRUE(l);
  EXPECT_TRUE(l->showDataPanel);
  EXPECT_EQ(l->layoutSlots[1].left, 0.25);
  EXPECT_EQ(l->windowStack[1], 2);
  EXPECT_EQ(l->windowStack[2], 4);
  EXPECT_EQ(l->windowStack[5], -7);
  // The raise order reads the stack [2, 4, 3, 4, -7] from last to first. It skips -7 and keeps the
  // repeated 4.
  EXPECT_EQ(raiseOrder(*l), (std::vector<int>{4, 3, 4, 2}));
}

TEST(WindowLayout, BadLayoutTextsDoNotParse) {
  const auto good = splitLines(kDefaultFile);
  struct Case {
    const char* name;
    int line;  // 0-based line to replace, -1: drop the last line
    const char* text;
  };
  // Each case breaks one rule of the reader: a line too few, a fraction that is not a number, a
  // misspelt flag, an empty fraction, a stack entry that does not fit 16 bits, letters in the
  // stack and a comma as the decimal mark.
  const Case cases[] = {
      {"30 lines", -1, ""},
      {"letters for a fraction", 3, "abc"},
      {"flag misspelt", 0, "Ture"},
      {"empty fraction", 4, ""},
      {"stack beyond 16 bits", 27, "40000"},
      {"stack letters", 29, "x"},
      {"fraction with comma", 2, "0,5"},
  };
  for (const auto& c : cases) {
    auto lines = good;
    if (c.line < 0) {
      lines.pop_back();
    } else {
      lines[static_cast<std::size_t>(c.line)] = c.text;
    }
    EXPECT_FALSE(parseLayout(lines)) << c.name;
  }
}

// Only the exact name "default" means the default file. When that file is missing, the default
// text is written to it.
TEST(WindowLayout, LoadDefaultCreatesTheMissingFile) {
  test::TempFolder dir;
  const std::string def = dir.file("defaultLayout.txt");
  const LayoutLoad r = loadLayout("default", def);
  EXPECT_EQ(r.path, def);
  EXPECT_TRUE(r.usedDefaults);
  EXPECT_TRUE(r.wroteDefaultFile);
  EXPECT_EQ(dir.read("defaultLayout.txt"), kDefaultFile);
  // "Default" is a file name like any other: letter case counts.
  EXPECT_EQ(loadLayout("Default", def).path, "Default");
}

TEST(WindowLayout, BadDefaultFileIsRewrittenBadUserFileIsNot) {
  test::TempFolder dir;
  const std::string def = dir.file("defaultLayout.txt");
  WindowLayout mine = defaultLayout();
  mine.showDataPanel = true;
  mine.layoutSlots[2].visible = false;
  ASSERT_TRUE(saveLayout(def, mine));

  // A truncated user file: defaults in memory, both files untouched.
  const std::string truncated = std::string(kDefaultFile).substr(0, 40);
  // The non-ASCII name and upper-case extension check that an ordinary user path with unusual
  // characters is read like any other file.
  dir.write("mine ü.TXT", truncated);
  const LayoutLoad user = loadLayout(dir.file("mine ü.TXT"), def);
  EXPECT_TRUE(user.usedDefaults);
  EXPECT_FALSE(user.wroteDefaultFile);
  EXPECT_EQ(user.layout, defaultLayout());
  EXPECT_EQ(dir.read("mine ü.TXT"), truncated);
  // The saved default file, with the data panel on and slot 2 hidden, must still load unchanged
  // after the bad user file.
  EXPECT_EQ(loadLayout("default", def).layout, mine);

  // A folder, a device or an endless stream is no layout file.
  for (const std::string& odd : {dir.path(), std::string("/dev/zero"), std::string("/dev/null")}) {
    EXPECT_TRUE(loadLayout(odd, def).usedDefaults) << odd;
  }

  // A missing user file: the same.
  EXPECT_FALSE(loadLayout(dir.file("gone.TXT"), def).wroteDefaultFile);
  EXPECT_EQ(loadLayout("default", def).layout, mine);

  // A garbage default file is replaced.
  dir.write("defaultLayout.txt", std::string("\0\0garbage\n", 10));
  const LayoutLoad bad = loadLayout("default", def);
  EXPECT_TRUE(bad.wroteDefaultFile);
  EXPECT_EQ(dir.read("defaultLayout.txt"), kDefaultFile);
}

TEST(WindowLayout, SaveAndLoadRoundTripOddFractions) {
  test::TempFolder dir;
  WindowLayout l = defaultLayout();
  l.layoutSlots[3] = {false, -0.125, 1.5, 0.1 + 0.2, 1e-9};
  l.windowStack = {0, 5, 5, 5, 5, 5};
  ASSERT_TRUE(saveLayout(dir.file("odd.txt"), l));
  const LayoutLoad r = loadLayout(dir.file("odd.txt"), dir.file("defaultLayout.txt"));
  EXPECT_FALSE(r.usedDefaults);
  EXPECT_EQ(r.layout, l);
  EXPECT_EQ(raiseOrder(r.layout), (std::vector<int>{5, 5, 5, 5, 5}));
  // A path whose folder does not exist makes the save report failure.
  EXPECT_FALSE(saveLayout(dir.file("no/such/folder.txt"), l));
}

// A 1600 x 900 pixel screen at 15 twips a pixel, the strip 690 twips high.
constexpr double kScreenW = 24000.0;
constexpr double kScreenH = 13500.0;

// The height is 13500 - 690 = 12810. Each quarter slot is then 3202.5 high, and slot 4 starts at
// 0.75 × 12810 = 9607.5 below the strip. Its width is 2/3 × 24000 = 16000.
TEST(WindowLayout, PlaceTheDefaultLayout) {
  const LayoutArea area = layoutArea(kScreenW, kScreenH, 690.0, false, 3975.0);
  EXPECT_EQ(area.left, 0.0);
  EXPECT_EQ(area.height, 12810.0);
  const auto p = placeWindows(defaultLayout(), area);
  EXPECT_EQ(p[1].rect, (WindowRect{0.0, 690.0, 24000.0, 3202.5}));
  EXPECT_EQ(p[2].rect, (WindowRect{0.0, 690.0 + 3202.5, 24000.0, 3202.5}));
  EXPECT_EQ(p[4].rect, (WindowRect{0.0, 690.0 + 9607.5, 16000.0, 3202.5}));
  EXPECT_EQ(p[5].rect, (WindowRect{16000.0, 690.0 + 9607.5, 8000.0, 3202.5}));
  EXPECT_EQ(raiseOrder(defaultLayout()), (std::vector<int>{5, 4, 3, 2, 1}));
}

// Docking takes 3975 twips from the left, leaving 24000 - 3975 = 20025 for the windows.
TEST(WindowLayout, DockedDataPanelShiftsTheArea) {
  WindowLayout l = defaultLayout();
  l.showDataPanel = true;
  const LayoutArea area = layoutArea(kScreenW, kScreenH, 690.0, l.showDataPanel, 3975.0);
  EXPECT_EQ(area.left, 3975.0);
  EXPECT_EQ(area.width, 20025.0);
  const auto p = placeWindows(l, area);
  EXPECT_EQ(p[1].rect.left, 3975.0);
  EXPECT_EQ(p[1].rect.width, 20025.0);
}

TEST(WindowLayout, NegativeLeftAndHeightBecomeZero) {
  WindowLayout l = defaultLayout();
  l.layoutSlots[1] = {true, -0.5, -0.5, 0.5, -0.25};
  l.layoutSlots[2].visible = false;
  const auto p = placeWindows(l, layoutArea(kScreenW, kScreenH, 690.0, false, 0.0));
  EXPECT_EQ(p[1].rect.left, 0.0);
  EXPECT_EQ(p[1].rect.height, 0.0);
  EXPECT_LT(p[1].rect.top, 0.0);  // only the left edge and the height are corrected
  EXPECT_FALSE(p[2].visible);
}

// Index 0 stays default-constructed; windows are numbered 1 to 5.
std::array<WindowState, 6> statesOf(const WindowLayout& l, const LayoutArea& a) {
  std::array<WindowState, 6> s{};
  const auto p = placeWindows(l, a);
  for (int w = 1; w <= 5; ++w) s[w] = {p[w].visible, p[w].rect};
  return s;
}

// Window 4 leaves its place in the stack and goes to the front, and windows 1 to 3 move back one
// place. Only the order changes: the fractions keep their defaults.
TEST(WindowLayout, RecordMovesTheWindowToTheFront) {
  const LayoutArea a = layoutArea(kScreenW, kScreenH, 690.0, false, 0.0);
  WindowLayout l = defaultLayout();
  recordLayout(l, 4, statesOf(l, a), a, false);
  EXPECT_EQ(l.windowStack, (std::array<std::int16_t, 6>{0, 4, 1, 2, 3, 5}));
  EXPECT_EQ(l.layoutSlots[4].width, 2.0 / 3.0);
  EXPECT_EQ(l.layoutSlots[2].top, 0.25);

  WindowLayout odd = defaultLayout();
  odd.windowStack = {0, 1, 1, 2, 3, 4};  // 5 not in the stack: only position 1 changes
  recordLayout(odd, 5, statesOf(odd, a), a, false);
  EXPECT_EQ(odd.windowStack, (std::array<std::int16_t, 6>{0, 5, 1, 2, 3, 4}));
}

TEST(WindowLayout, RecordKeepsHiddenFractionsAndNeverClearsTheDataPanel) {
  const LayoutArea a = layoutArea(kScreenW, kScreenH, 690.0, true, 3975.0);
  WindowLayout l = defaultLayout();
  l.showDataPanel = true;
  auto states = statesOf(l, a);
  states[3].visible = false;
  states[3].rect = {1, 2, 3, 4};
  // This rectangle is meant to record as fractions 0.5, 0.0, 0.25 and 0.5: left (13987.5 - 3975) /
  // 20025 = 0.5, top (690 - 690) / 12810 = 0 and height 6405 / 12810 = 0.5.
  states[1].rect = {3975.0 + 20025.0 / 2, 690.0, 20025.0 / 4, 12810.0 / 2};
  recordLayout(l, 1, states, a, false);
  EXPECT_TRUE(l.showDataPanel);
  EXPECT_FALSE(l.layoutSlots[3].visible);
  EXPECT_EQ(l.layoutSlots[3].top, 0.5);
  EXPECT_EQ(l.layoutSlots[1], (LayoutSlot{true, 0.5, 0.0, 0.25, 0.5}));

  WindowLayout plain = defaultLayout();
  // The last argument set to true turns on the data panel even though the layout had it off.
  recordLayout(plain, 2, statesOf(plain, a), a, true);
  EXPECT_TRUE(plain.showDataPanel);
}

TEST(WindowLayout, RecordWithAnEmptyAreaKeepsTheFractions) {
  WindowLayout l = defaultLayout();
  // A screen as high as the strip leaves an area of zero height. Recording must then keep the old
  // fractions rather than divide by zero.
  const LayoutArea empty = layoutArea(690.0, 690.0, 690.0, false, 0.0);
  recordLayout(l, 2, statesOf(l, empty), empty, false);
  EXPECT_EQ(l.layoutSlots, defaultLayout().layoutSlots);
}

TEST(WindowLayout, SwapSideAndTop) {
  // Choosing "Top View" in the side view's menu with the default layout.
  WindowLayout l = defaultLayout();
  // Slots 1 and 2 trade places, and so do the stack's first two entries.
  swapViewSlots(l, 1, 2);
  EXPECT_EQ(l.layoutSlots[2], (LayoutSlot{true, 0.0, 0.0, 1.0, 0.25}));
  EXPECT_EQ(l.layoutSlots[1], (LayoutSlot{true, 0.0, 0.25, 1.0, 0.25}));
  EXPECT_EQ(l.windowStack, (std::array<std::int16_t, 6>{0, 2, 1, 3, 4, 5}));
  // Then RecordLayout(2) keeps 2 in front.
  const LayoutArea a = layoutArea(kScreenW, kScreenH, 690.0, false, 0.0);
  recordLayout(l, 2, statesOf(l, a), a, false);
  EXPECT_EQ(l.windowStack, (std::array<std::int16_t, 6>{0, 2, 1, 3, 4, 5}));

  WindowLayout hidden = defaultLayout();
  hidden.layoutSlots[3].visible = false;
  // Visibility travels with the slot, so the hidden slot 3 becomes window 1's slot.
  swapViewSlots(hidden, 1, 3);
  EXPECT_FALSE(hidden.layoutSlots[1].visible);
  EXPECT_TRUE(hidden.layoutSlots[3].visible);

  WindowLayout same = defaultLayout();
  // Ids outside 1 to 5 change nothing.
  swapViewSlots(same, 0, 9);
  EXPECT_EQ(same, defaultLayout());
}

}  // namespace
}  // namespace kv
