/*
 * Draws the 3D view with OpenGL in a window of its own, reading everything from the owning
 * frmRender: mesh, design, display options, camera and zoom. initializeGL links a two-attribute
 * shader program and creates one vertex buffer. If either of these fails, or a later frame runs
 * out of memory, the view is told through graphicsFailed on a later turn of the event loop.
 * paintGL flattens each frame's draws into a single buffer, draws them by offset, and then asks
 * for another frame while continuous. Mouse events go straight to the camera.
 */
#include "ui/render3d/render_picture.h"

#include <QMouseEvent>
#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "core/render3d/camera.h"
#include "core/render3d/frame_scene.h"
#include "ui/render3d/frm_render.h"

namespace kv {

namespace {

// What the device gets per vertex: the position and the colour as it shows.
struct DeviceVertex {
  float x, y, z;
  std::uint8_t r, g, b, a;
};
// This is the stride passed to glVertexAttribPointer: three floats (12 bytes), then the four
// colour bytes at offset 12, with no padding.
static_assert(sizeof(DeviceVertex) == 16);

constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec4 colour;
uniform mat4 clip;
varying vec4 shade;
void main() {
  gl_Position = clip * vec4(position, 1.0);
  shade = colour;
}
)";

// The colour's alpha is dropped; paintGL disables blending.
constexpr const char* kFragmentShader = R"(
varying vec4 shade;
void main() {
  gl_FragColor = vec4(shade.rgb, 1.0);
}
)";

constexpr const char* kGraphicsFailure = "Could not initialize 3D View. OpenGL could not draw the view.";

}  // namespace

RenderPicture::RenderPicture(frmRender& view) : view_(view) {
  setObjectName("Picture1");
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  // A depth buffer is requested because paintGL enables the depth test.
  format.setDepthBufferSize(16);
  setFormat(format);
  setCursor(Qt::CrossCursor);
}

RenderPicture::~RenderPicture() { release(); }

void RenderPicture::release() {
  // There is nothing to free when initializeGL never ran. Otherwise the context is made current,
  // because the buffer belongs to it.
  if (!program_ && !buffer_) return;
  makeCurrent();
  if (buffer_) buffer_->destroy();
  buffer_.reset();
  program_.reset();
  doneCurrent();
}

void RenderPicture::initializeGL() {
  initializeOpenGLFunctions();
  program_ = std::make_unique<QOpenGLShaderProgram>();
  program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
  program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
  // The locations are bound before linking so that they match attribute indices 0 and 1 in
  // paintGL.
  program_->bindAttributeLocation("position", 0);
  program_->bindAttributeLocation("colour", 1);
  buffer_ = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
  ready_ = program_->link() && buffer_->create();
  if (!ready_) {
    // Deferred by a zero timer so the view closes outside initializeGL. The timer is tied to the
    // view, so it is dropped if the view is destroyed first.
    QTimer::singleShot(0, &view_, [v = &view_] { v->graphicsFailed(kGraphicsFailure); });
    return;
  }
  buffer_->setUsagePattern(QOpenGLBuffer::StreamDraw);
}

void RenderPicture::paintGL() {
  if (!ready_) return;
  OrbitCamera& camera = view_.camera();
  // The camera moves on once per frame, before the eye position is read.
  camera.advance();
  const Matrix4 look = lookAtLH(camera.eye(view_.zoom()), camera.target(), Vec3f{0.0f, 1.0f, 0.0f});
  const std::array<float, 16> clip = glClipMatrix(look, viewProjection());

  const ScreenRgb clear = screenRgb(kFrameClearColour);
  glClearColor(clear.red / 255.0f, clear.green / 255.0f, clear.blue / 255.0f, 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);

  const std::vector<FrameDraw> draws = BuildFrame(view_.mesh(), view_.design(), view_.frameOptions());
  std::vector<DeviceVertex> vertices;
  for (const FrameDraw& d : draws) {
    for (const LitVertex& v : d.vertices) {
      const ScreenRgb c = screenRgb(v.diffuse);
      vertices.push_back(DeviceVertex{v.x, v.y, v.z, c.red, c.green, c.blue, 255});
    }
  }
  if (!vertices.empty()) {
    program_->bind();
    buffer_->bind();
    // The whole vertex list is reallocated every frame, which matches the stream usage set at
    // initialisation.
    buffer_->allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(DeviceVertex)));
    glUniformMatrix4fv(program_->uniformLocation("clip"), 1, GL_FALSE, clip.data());
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DeviceVertex), nullptr);
    // GL_TRUE normalises the colour bytes to the range 0..1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DeviceVertex),
                          reinterpret_cast<const void*>(offsetof(DeviceVertex, r)));
    // Draws sit back to back in the buffer: for draws of 4 and 6 vertices, the first is drawn from
    // 0 with count 4 and the second from 4 with count 6.
    GLint first = 0;
    for (const FrameDraw& d : draws) {
      const auto count = static_cast<GLsizei>(d.vertices.size());
      glDrawArrays(d.kind == FrameDraw::Kind::Strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, first, count);
      first += count;
    }
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    buffer_->release();
    program_->release();
  }
  // Only running out of memory ends the view; setting ready_ to false keeps later paints from
  // drawing.
  if (glGetError() == GL_OUT_OF_MEMORY) {
    ready_ = false;
    QTimer::singleShot(0, &view_, [v = &view_] { v->graphicsFailed(kGraphicsFailure); });
    return;
  }
  ++frames_;
  // Requests the next paint, so frames follow the display's updates while continuous.
  if (continuous_) update();
}

void RenderPicture::mousePressEvent(QMouseEvent* e) {
  view_.camera().mouseDown(e->position().x(), e->position().y());
}

void RenderPicture::mouseMoveEvent(QMouseEvent* e) {
  view_.camera().mouseMove(e->position().x(), e->position().y());
}

void RenderPicture::mouseReleaseEvent(QMouseEvent*) { view_.camera().mouseUp(); }

}  // namespace kv
