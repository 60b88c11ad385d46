// The screen, the cursor, the browser, and pictures from files.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/draw/picture_surface.h"

namespace kv::platform {

// Twips per pixel of the primary screen (15 at 96 dpi).
double twipsPerPixelX();
double twipsPerPixelY();
// Size of the primary screen's available area, in pixels.
int screenWidthPixels();
int screenHeightPixels();

// Cursor position in screen pixels.
IntPoint cursorPixels();

// Opens a web address in the user's browser (never a fixed program path).
bool openInBrowser(const std::string& url);

}  // namespace kv::platform
