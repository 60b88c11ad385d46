// Controls placed by hand at the sizes the windows were drawn with show
// their whole text at the desktop's font and lie inside their windows: the
// width a control's text needs, the fitting of a window to its controls,
// and the check the window tests make of it.
#pragma once

#include <QStringList>

class QObject;
class QWidget;

namespace kv {

// The width `control` needs to show its whole text at its font: its
// caption's (label, check box, radio button, button, drop-down list, frame
// title) or, for a box that holds a number, the number's with its unit. 0
// for a control with no text to keep whole: a picture, a wrapped label, a
// box holding a path or nothing, which scrolls its text.
int NeededWidth(const QWidget* control);

// Makes `control` as wide as its text needs, never narrower than `width`.
void WidenToText(QWidget* control, int width);

// Fits the controls placed by hand in `window`: each is widened to the
// width its text needs, the controls its text would run under move to the
// right, and the frames and the window (a window of fixed size) grow to
// hold them all with the margin they were drawn with.
void FitControls(QWidget* window);

// Fits every window from now on, for as long as `owner` lives: each window
// as it is shown, and again when a caption placed by hand changes its text.
void FitControlsOfEveryWindow(QObject* owner);

// The shown controls of `window` that do not show their whole text (too
// narrow, or under another control) or that lie partly outside the frame
// or window holding them, each as "name: why".
QStringList CutControls(const QWidget* window);

}  // namespace kv
