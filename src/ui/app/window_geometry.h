// Window rectangles in twips, the unit the layout works in: outer edges
// (frame included), as the windows have always been placed.
#pragma once

#include <QWidget>

#include "core/app/window_layout.h"

namespace kv {

// Twips to whole pixels, half to even, kept within what a window can be.
int twipsToPixels(double twips, double twipsPerPixel);

// The outer rectangle of a top-level window in twips.
WindowRect outerRectTwips(const QWidget* w);

// Places a top-level window so that its outer rectangle is `r` (twips). A
// negative size becomes 0.
void setOuterRectTwips(QWidget* w, const WindowRect& r);

}  // namespace kv
