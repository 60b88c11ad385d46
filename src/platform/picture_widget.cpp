/*
 * Turns Qt's widget events into the core's mouse and key events and shows the image surface's
 * picture. Each handler calls its callback only when one is set and then asks for a repaint, since
 * the callback may have drawn on the surface. Key events without a callback go on to QWidget.
 * Positions become whole pixels, then user coordinates through the surface's scale; keys become
 * key codes through windowsKeyCode, and modifiers and buttons become bit sets. paintEvent copies
 * the whole image at the widget's origin.
 */
#include "platform/picture_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kv::platform {

int windowsKeyCode(int qtKey) {
  // Letters, digits and F1 to F24 are unbroken runs in both sets of codes, so each maps by its
  // offset: Key_C gives 65 + 2 = 67.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Minus:
      return 109;
    default:
      // Keys not listed, punctuation among them, give 0.
      return 0;
  }
}

namespace {

// Shift 1, Ctrl 2, Alt 4, added together: Shift with Ctrl gives 3.
int shiftState(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

// Left 1, right 2, middle 4; a move passes every button held, a press or release only the one that
// changed.
int buttonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

}  // namespace

// The surface starts at the widget's size, at least 1 by 1, since the widget may not yet be laid
// out.
PictureWidget::PictureWidget(QWidget* parent)
    : QWidget(parent), surface_(std::max(1, width()), std::max(1, height())) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent draws the image over the widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureWidget::~PictureWidget() = default;

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A window shown for the first time delivers the size its pictures were
  // given while it was hidden: a picture drawn then at that size is kept.
  if (surface_.image().size() == size()) return;
  // Resizing clears the picture to the back colour, so onResize is told to draw again, with the
  // size the surface took after sizes below 1 count as 1.
  surface_.resize(width(), height());
  if (onResize) onResize(surface_.pixelWidth(), surface_.pixelHeight());
  update();
}

MouseEvent PictureWidget::mouseEvent(const QMouseEvent* event, int button) const {
  MouseEvent e;
  e.button = button;
  e.shift = shiftState(event->modifiers());
  const QPointF pos = event->position();
  // floor, not truncation: a position of -0.5, just left of the widget while the mouse is held,
  // gives pixel -1, not 0.
  e.px = static_cast<int>(std::floor(pos.x()));
  e.py = static_cast<int>(std::floor(pos.y()));
  e.x = surface_.fromPixelX(e.px);
  e.y = surface_.fromPixelY(e.py);
  return e;
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(mouseEvent(event, buttonCode(event->button())));
  update();
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(mouseEvent(event, buttonCode(event->buttons())));
  update();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouseUp) onMouseUp(mouseEvent(event, buttonCode(event->button())));
  update();
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a double click only, not another
  // press: the views have always seen down, up, double click, up.
  if (onDoubleClick) onDoubleClick(mouseEvent(event, buttonCode(event->button())));
  update();
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
  // Without a callback the key goes on to QWidget, which can pass it to the parent.
  if (!onKeyDown) {
    QWidget::keyPressEvent(event);
    return;
  }
  onKeyDown(KeyEvent{windowsKeyCode(event->key()), shiftState(event->modifiers()), event->isAutoRepeat()});
  update();
}

void PictureWidget::keyReleaseEvent(QKeyEvent* event) {
  if (!onKeyUp) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  onKeyUp(KeyEvent{windowsKeyCode(event->key()), shiftState(event->modifiers()), event->isAutoRepeat()});
  update();
}

void PictureWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (onFocusOut) onFocusOut();
}

}  // namespace kv::platform
