/*
 * Keeps the screen layout of the five view windows (side, top, bottom, stations, volume graph) as
 * fractions of the free screen area, plus a front-to-back window stack and a data-panel flag.
 * parseLayout and formatLayout read and write it as a text file of one value per line; loadLayout
 * falls back to defaultLayout when a file is missing or malformed. placeWindows turns fractions
 * into window rectangles, and recordLayout does the reverse from the live windows while moving the
 * active one to the front of the stack. Slot and stack arrays are used from index 1; index 0 is
 * unused.
 */
#include "core/app/window_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/model/text_file.h"
#include "core/numbers/numbers.h"

namespace kv {

// Window ids 1 to 5 index layoutSlots and appear in windowStack; 0 means the view has no layout
// window, and viewOfLayoutWindow undoes this mapping.
int layoutWindowId(ViewId view) {
  switch (view) {
    case ViewId::Side:
      return 1;
    case ViewId::Top:
      return 2;
    case ViewId::Bottom:
      return 3;
    case ViewId::Stations:
      return 4;
    case ViewId::VolumeGraph:
      return 5;
    default:
      return 0;
  }
}

ViewId viewOfLayoutWindow(int id) {
  switch (id) {
    case 1:
      return ViewId::Side;
    case 2:
      return ViewId::Top;
    case 3:
      return ViewId::Bottom;
    case 4:
      return ViewId::Stations;
    case 5:
      return ViewId::VolumeGraph;
    default:
      return ViewId::None;
  }
}

// Three full-width strips each take a quarter of the height; the last quarter is split two thirds
// for stations and one third for the volume graph. Stack position 0 is a placeholder.
WindowLayout defaultLayout() {
  WindowLayout l;
  l.showDataPanel = false;
  l.layoutSlots[1] = {true, 0.0, 0.0, 1.0, 0.25};
  l.layoutSlots[2] = {true, 0.0, 0.25, 1.0, 0.25};
  l.layoutSlots[3] = {true, 0.0, 0.5, 1.0, 0.25};
  l.layoutSlots[4] = {true, 0.0, 0.75, 2.0 / 3.0, 0.25};
  l.layoutSlots[5] = {true, 2.0 / 3.0, 0.75, 1.0 / 3.0, 0.25};
  l.windowStack = {0, 1, 2, 3, 4, 5};
  return l;
}

namespace {

std::string trimmed(const std::string& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// Case and surrounding spaces are ignored, so " TRUE " reads as true.
std::optional<bool> readFlag(const std::string& line) {
  std::string t = trimmed(line);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  if (t == "true") return true;
  if (t == "false") return false;
  // A number converts to a flag as well: 0 is false, anything else true.
  if (const auto v = parseNumber(t)) return *v != 0.0;
  return std::nullopt;
}

// NaN or infinite values are refused, so a fraction can never poison the window placement.
std::optional<double> readFraction(const std::string& line) {
  const auto v = parseNumber(line);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return *v;
}

const char* flagText(bool b) { return b ? "True" : "False"; }

}  // namespace

std::optional<WindowLayout> parseLayout(const std::vector<std::string>& lines) {
  if (lines.size() < static_cast<std::size_t>(kLayoutFileLines)) return std::nullopt;
  WindowLayout l;
  const auto data = readFlag(lines[0]);
  if (!data) return std::nullopt;
  l.showDataPanel = *data;
  for (int w = 1; w <= kLayoutWindowCount; ++w) {
    const std::size_t base = 1 + static_cast<std::size_t>(w - 1) * 5;
    const auto visible = readFlag(lines[base]);
    const auto left = readFraction(lines[base + 1]);
    const auto top = readFraction(lines[base + 2]);
    const auto width = readFraction(lines[base + 3]);
    const auto height = readFraction(lines[base + 4]);
    if (!visible || !left || !top || !width || !height) return std::nullopt;
    l.layoutSlots[w] = {*visible, *left, *top, *width, *height};
  }
  for (int p = 1; p <= kLayoutWindowCount; ++p) {
    const auto v = parseNumber(lines[25 + static_cast<std::size_t>(p)]);
    if (!v) return std::nullopt;
    // A stack entry that does not fit in 16 bits rejects the file.
    const auto id = toInt16(*v);
    if (!id) return std::nullopt;
    l.windowStack[p] = *id;
  }
  return l;
}

// Lines come out in the same order parseLayout reads them.
std::string formatLayout(const WindowLayout& layout) {
  std::string s = std::string(flagText(layout.showDataPanel)) + "\n";
  for (int w = 1; w <= kLayoutWindowCount; ++w) {
    const LayoutSlot& slot = layout.layoutSlots[w];
    s += std::string(flagText(slot.visible)) + "\n";
    for (const double v : {slot.left, slot.top, slot.width, slot.height}) s += formatRoundTrip(v) + "\n";
  }
  for (int p = 1; p <= kLayoutWindowCount; ++p) s += formatShownNumber(layout.windowStack[p]) + "\n";
  return s;
}

// The area is what is left of the screen below the main window and right of the data panel when
// that panel is shown.
LayoutArea layoutArea(double screenWidth, double screenHeight, double mainWindowHeight, bool showDataPanel,
                      double dataPanelWidth) {
  LayoutArea a;
  a.left = showDataPanel ? dataPanelWidth : 0.0;
  a.width = screenWidth - a.left;
  a.top = mainWindowHeight;
  a.height = screenHeight - mainWindowHeight;
  return a;
}

// Example: area left 3000, width 12000, slot left 0.25 gives a left edge of 6000 twips. Hidden
// windows keep a default rectangle.
std::array<WindowPlacement, kLayoutWindowCount + 1> placeWindows(const WindowLayout& layout,
                                                                 const LayoutArea& area) {
  std::array<WindowPlacement, kLayoutWindowCount + 1> out{};
  for (int w = 1; w <= kLayoutWindowCount; ++w) {
    const LayoutSlot& slot = layout.layoutSlots[w];
    out[w].visible = slot.visible;
    if (!slot.visible) continue;
    // The window's edges are single-precision twips.
    WindowRect r;
    r.left = static_cast<float>(area.left + area.width * slot.left);
    r.width = static_cast<float>(area.width * slot.width);
    r.top = static_cast<float>(area.top + area.height * slot.top);
    r.height = static_cast<float>(area.height * slot.height);
    if (r.left < 0.0) r.left = 0.0;
    if (r.height < 0.0) r.height = 0.0;
    out[w].rect = r;
  }
  return out;
}

// Walks the stack from its last position to its first, so the window at position 1 is raised last.
// Out-of-range ids are skipped.
std::vector<int> raiseOrder(const WindowLayout& layout) {
  std::vector<int> ids;
  for (int p = kLayoutWindowCount; p >= 1; --p) {
    const int id = layout.windowStack[p];
    if (id >= 1 && id <= kLayoutWindowCount) ids.push_back(id);
  }
  return ids;
}

namespace {

// 0 when the window is not in the stack.
int lastPosition(const WindowLayout& layout, int window) {
  int p = 0;
  for (int i = 1; i <= kLayoutWindowCount; ++i) {
    if (layout.windowStack[i] == window) p = i;
  }
  return p;
}

}  // namespace

// Stack [3,1,2,4,5] with window 2 becomes [2,3,1,4,5]. The fractions are placeWindows run
// backwards.
void recordLayout(WindowLayout& layout, int window,
                  const std::array<WindowState, kLayoutWindowCount + 1>& windows, const LayoutArea& area,
                  bool dataPanelVisible) {
  const int p = lastPosition(layout, window);
  for (int i = p; i >= 2; --i) layout.windowStack[i] = layout.windowStack[i - 1];
  layout.windowStack[1] = static_cast<std::int16_t>(window);

  // The flag is only ever turned on here, never off.
  if (dataPanelVisible) layout.showDataPanel = true;

  // An empty area has no fractions to give: keep the stored ones.
  const bool usable = area.width > 0.0 && area.height > 0.0;
  for (int w = 1; w <= kLayoutWindowCount; ++w) {
    LayoutSlot& slot = layout.layoutSlots[w];
    if (!windows[w].visible) {
      slot.visible = false;
      continue;
    }
    slot.visible = true;
    if (!usable) continue;
    const WindowRect& r = windows[w].rect;
    slot.left = (r.left - area.left) / area.width;
    slot.width = r.width / area.width;
    slot.top = (r.top - area.top) / area.height;
    slot.height = r.height / area.height;
  }
}

// The stack entries are swapped as well, so each window keeps its depth together with its new
// slot.
void swapViewSlots(WindowLayout& layout, int a, int b) {
  if (a < 1 || a > kLayoutWindowCount || b < 1 || b > kLayoutWindowCount) return;
  std::swap(layout.layoutSlots[a], layout.layoutSlots[b]);
  const int pa = lastPosition(layout, a);
  const int pb = lastPosition(layout, b);
  if (pa > 0) layout.windowStack[pa] = static_cast<std::int16_t>(b);
  if (pb > 0) layout.windowStack[pb] = static_cast<std::int16_t>(a);
}

// The name kDefaultLayoutName stands for the default layout file's path.
LayoutLoad loadLayout(const std::string& path, const std::string& defaultLayoutPath) {
  LayoutLoad r;
  r.path = path == kDefaultLayoutName ? defaultLayoutPath : path;
  if (const auto lines = readLeadingLines(r.path, kLayoutFileLines)) {
    if (const auto l = parseLayout(*lines)) {
      r.layout = *l;
      return r;
    }
  }
  r.layout = defaultLayout();
  r.usedDefaults = true;
  // Only a missing or unreadable default layout file is rewritten: a user's
  // bad file must not reset the layout the user keeps as default.
  if (r.path == defaultLayoutPath)
    r.wroteDefaultFile = static_cast<bool>(saveLayout(defaultLayoutPath, r.layout));
  return r;
}

FileWriteResult saveLayout(const std::string& path, const WindowLayout& layout) {
  return writeTextFile(path, formatLayout(layout));
}

}  // namespace kv
