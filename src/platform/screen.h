// The screen, the cursor, the browser, and pictures from files.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/draw/picture_surface.h"

class QWidget;

namespace kv::platform {

// Twips per pixel of the primary screen (15 at 96 dpi).
double twipsPerPixelX();
double twipsPerPixelY();
// Size of the primary screen's available area, in pixels.
int screenWidthPixels();
int screenHeightPixels();

// Size of the primary screen's available area, in twips.
double screenWidthTwips();
double screenHeightTwips();

// Cursor position in screen pixels.
IntPoint cursorPixels();

// The cursor point in the units of the view windows' pan and zoom drags:
// 2 * pixel / twips per pixel on each axis, rounded half to even. At 15 twips
// per pixel (150, 75) gives (20, 10).
IntPoint scaleCursorPoint(IntPoint pixels, double twipsPerPixelX, double twipsPerPixelY);

// Reads the cursor and returns it in those units; the drags copy it into their
// start and current points.
IntPoint ReadCursorPos();

// The busy (hourglass) cursor over every window of the program, or the usual
// one again. Calls need not pair up: a second "busy" changes nothing, and so
// does an "idle" when it is not busy.
void setBusyCursor(bool busy);

// Waits, a second at most, until the window system has put a window just
// shown on the screen, then paints it: a window shown before a long piece
// of work that lets no event run would stay blank otherwise. Only the
// window system's events run meanwhile, never the user's input.
void waitUntilOnScreen(QWidget* window);

// Opens a web address in the user's browser (never a fixed program path).
bool openInBrowser(const std::string& url);

}  // namespace kv::platform
