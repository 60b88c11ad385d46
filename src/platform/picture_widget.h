// The widget that shows a picture surface, and the key codes of its key events.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

#include "core/draw/input_events.h"
#include "platform/image_surface.h"

namespace kv::platform {

// The key code of a Qt key (0 when it has none): KeyEvent's keyCode.
int windowsKeyCode(int qtKey);

// A widget showing an ImageSurface. The surface follows the widget's size;
// mouse and key events go to the callbacks as the core's MouseEvent and
// KeyEvent, size events as the new size.
class PictureWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PictureWidget(QWidget* parent = nullptr);
  ~PictureWidget() override;
  ImageSurface& surface() { return surface_; }
  const ImageSurface& surface() const { return surface_; }

  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void(const MouseEvent&)> onDoubleClick;
  std::function<void(const KeyEvent&)> onKeyDown;
  std::function<void(const KeyEvent&)> onKeyUp;
  // The picture lost the keyboard focus.
  std::function<void()> onFocusOut;
  // After the surface took a new size (its content is cleared). A resize
  // to the size it has keeps the content and calls nothing.
  std::function<void(int width, int height)> onResize;

  QSize sizeHint() const override { return QSize(200, 150); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  MouseEvent mouseEvent(const QMouseEvent* event, int button) const;
  ImageSurface surface_;
};

}  // namespace kv::platform
