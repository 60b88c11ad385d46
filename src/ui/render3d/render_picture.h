// The 3D view's drawing surface: draws the frame the core lists
// (BuildFrame) with OpenGL, with the left-handed look-at and perspective
// transforms, depth test less-or-equal, no culling, no lighting, vertex
// colours as the packed colours show. A window of its own, so frames go
// straight to the screen instead of through the widgets' compositing.
#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <memory>

class QOpenGLShaderProgram;
class QOpenGLBuffer;

namespace kv {

class frmRender;

class RenderPicture : public QOpenGLWindow, protected QOpenGLFunctions {
  Q_OBJECT
 public:
  explicit RenderPicture(frmRender& view);
  ~RenderPicture() override;

  // Frames drawn since the window opened.
  long long framesDrawn() const { return frames_; }
  // Whether each frame asks for the next (tests and the benchmark draw one
  // at a time).
  void setContinuous(bool on) { continuous_ = on; }

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void release();

  frmRender& view_;
  std::unique_ptr<QOpenGLShaderProgram> program_;
  std::unique_ptr<QOpenGLBuffer> buffer_;
  bool ready_ = false;
  bool continuous_ = true;
  long long frames_ = 0;
};

}  // namespace kv
