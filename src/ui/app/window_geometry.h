// Window rectangles in twips, the unit the layout works in: outer edges
// (frame included), as the windows have always been placed.
#pragma once

#include <QStringList>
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

namespace kv {

// The captions of `root`'s labels and buttons placed by hand (not by a
// layout), each widened to its text at the desktop's font where its placed
// width would cut the text off. Windows call it once their controls are
// built, and again where a caption changes.
void FitCaptions(QWidget* root);

// Fits the captions of every window from now on, for as long as `owner`
// lives: each window as it is shown, and a window's captions again when one
// of them changes its text.
void FitCaptionsOfEveryWindow(QObject* owner);

// The labels and buttons of `root` narrower than their text, by object name
// (or caption, for one without a name).
QStringList CutCaptions(const QWidget* root);

}  // namespace kv
