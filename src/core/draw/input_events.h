// What a view picture hands on about the mouse and the keyboard, as plain
// values: picking, dragging and nudging read these, so they can be written
// and tested without a window. The platform's picture widget fills them
// from its toolkit's events.
#pragma once

namespace kv {

// The mouse buttons, as the bits of MouseEvent::button.
enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// A press, move, release or double click over a picture.
struct MouseEvent {
  int button = 0;  // MouseButton bits; for a move, the buttons held
  int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
  int px = 0;      // position in pixels
  int py = 0;
  double x = 0.0;  // position in the surface's user units
  double y = 0.0;
  // That button and no other: the one pressed or released, or for a move
  // the only one held.
  bool buttonIs(MouseButton b) const { return button == static_cast<int>(b); }
};

// A key, by the key codes the view windows have always used (37..40 the
// arrows, 46 Delete, 65..90 the letters, 112.. the function keys).
struct KeyEvent {
  int keyCode = 0;
  int shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt
  bool autoRepeat = false;
};

}  // namespace kv
