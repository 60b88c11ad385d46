// The window layout: where the five floating view windows stand, as fractions
// of the screen area below the menu strip (right of the data panel when it is
// docked), which are shown, and how they are stacked. Everything here works
// on numbers; the windows read and apply them.
//
// Window ids: 1 side view, 2 top view, 3 bottom view, 4 stations window,
// 5 volume distribution window. They are the files' numbers, not the
// program's: layoutWindowId and viewOfLayoutWindow convert to and from the
// ViewId that the windows carry.
//
// Layout file, 31 lines: showDataPanel; then for windows 1..5 visible, left,
// top, width, height; then the stacking order front first. Flags are "True" or
// "False", fractions decimal numbers, stack entries whole numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/draw/view_id.h"

namespace kv {

struct FileWriteResult;  // core/model/whole_file.h

inline constexpr int kLayoutWindowCount = 5;
inline constexpr int kLayoutFileLines = 31;
inline constexpr const char* kDefaultLayoutName = "default";
inline constexpr const char* kDefaultLayoutFileName = "defaultLayout.txt";

// The layout files' id of the window that shows a view; 0 for a view without
// a window of its own (None, and the section editor, which lives in the
// stations window).
int layoutWindowId(ViewId view);
// The view of a layout window id; ViewId::None for an id outside 1..5.
ViewId viewOfLayoutWindow(int id);

struct LayoutSlot {
  bool visible = true;
  double left = 0.0;  // fractions of the layout area, not limited to 0..1
  double top = 0.0;
  double width = 1.0;
  double height = 0.25;
  friend bool operator==(const LayoutSlot&, const LayoutSlot&) = default;
};

struct WindowLayout {
  bool showDataPanel = false;
  std::array<LayoutSlot, kLayoutWindowCount + 1> layoutSlots{};  // elements 1..5
  // Window ids at positions 1..5, the front-most at 1; element 0 unused.
  std::array<std::int16_t, kLayoutWindowCount + 1> windowStack{0, 1, 2, 3, 4, 5};
  friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// Three full-width bands for the side, top and bottom views, the lowest
// quarter split between the stations window (2/3) and the volume window (1/3).
WindowLayout defaultLayout();

// nullopt for fewer than 31 lines, a line that does not convert, a fraction
// that is not finite, or a stack entry outside the 16-bit range. Blanks
// around a value and ".25" are accepted; stack entries are rounded.
std::optional<WindowLayout> parseLayout(const std::vector<std::string>& lines);
std::string formatLayout(const WindowLayout& layout);

// A window's outer rectangle in twips.
struct WindowRect {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The area the fractions refer to, in twips.
struct LayoutArea {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
};

// areaLeft: the data panel's width when showDataPanel is set, else 0;
// areaTop: the main window's height.
LayoutArea layoutArea(double screenWidth, double screenHeight, double mainWindowHeight, bool showDataPanel,
                      double dataPanelWidth);

struct WindowPlacement {
  bool visible = false;
  WindowRect rect;  // meaningful when visible
};

// Where ApplyLayout puts each window (elements 1..5): the fractions turned
// into single-precision twips, then a negative left edge or height set to 0.
std::array<WindowPlacement, kLayoutWindowCount + 1> placeWindows(const WindowLayout& layout,
                                                                 const LayoutArea& area);

// The ids to bring to the front one after the other (stack positions 5 down
// to 1), skipping entries that are not 1..5: the window at position 1 ends
// in front.
std::vector<int> raiseOrder(const WindowLayout& layout);

struct WindowState {
  bool visible = false;
  WindowRect rect;
};

// RecordLayout: moves `window` to the front of the stack, sets showDataPanel
// when the data panel is visible (never clears it) and stores every visible
// window's rectangle as fractions of `area`; a hidden window keeps its
// fractions. With an empty area (zero width or height) the fractions stay.
void recordLayout(WindowLayout& layout, int window,
                  const std::array<WindowState, kLayoutWindowCount + 1>& windows, const LayoutArea& area,
                  bool dataPanelVisible);

// Exchanges the slots of windows a and b and their places in the stack.
void swapViewSlots(WindowLayout& layout, int a, int b);

struct LayoutLoad {
  WindowLayout layout;
  std::string path;           // the path read ("default" replaced)
  bool usedDefaults = false;  // the file could not be read in full
  bool wroteDefaultFile = false;
};

// LoadLayout: "default" (letter case counts) stands for `defaultLayoutPath`.
// A file that cannot be read in full gives the default layout; the default
// layout file is rewritten with it only when it was the default layout file
// that failed, never when a user's file did.
LayoutLoad loadLayout(const std::string& path, const std::string& defaultLayoutPath);

// SaveLayout: says why when the file cannot be written.
FileWriteResult saveLayout(const std::string& path, const WindowLayout& layout);

}  // namespace kv
