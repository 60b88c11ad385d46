// The 3D view's camera: the orbit the mouse turns, the eye and target the
// zoom slider sets, and the two transforms (a left-handed look-at and a
// left-handed perspective) that place the scene on the picture.
#pragma once

#include <array>

namespace kv {

// Row-vector matrices, as the transforms have always been written: a point
// (x, y, z, 1) times the matrix.
using Matrix4 = std::array<std::array<float, 4>, 4>;

struct Vec3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

Matrix4 lookAtLH(const Vec3f& eye, const Vec3f& target, const Vec3f& up);
Matrix4 perspectiveFovLH(float fieldOfView, float aspect, float nearPlane, float farPlane);
Matrix4 multiply(const Matrix4& a, const Matrix4& b);

// view x projection as an OpenGL clip transform, column-major: the depth
// range 0..1 of the left-handed projection becomes OpenGL's -1..1.
std::array<float, 16> glClipMatrix(const Matrix4& view, const Matrix4& projection);

// The line-thickness step of a zoom value (62..400): 2 at 62, 21 at 400.
int lineThicknessStep(int zoom);

// The orbit: the angles the mouse turns, the drag in progress.
struct OrbitCamera {
  double yaw = 1.1 * 3.14159265;
  double pitch = 3.14159265 / 8;
  bool dragging = false;
  double mouseX = 0.0, mouseY = 0.0;
  double lastX = 0.0, lastY = 0.0;

  void mouseDown(double x, double y);
  void mouseMove(double x, double y);
  void mouseUp() { dragging = false; }
  // Once per frame: the last move's displacement turns the camera, 200
  // pixels to the radian; the pitch stops short of straight up or down.
  void advance();

  // The eye at zoom (slider value / 100 hull lengths from the middle of
  // the hull) and the target on the hull's axis.
  Vec3f eye(int zoom) const;
  Vec3f target() const;
};

// The fixed projection of the view: 30 degrees, square, 0.1 to 75.
Matrix4 viewProjection();

}  // namespace kv
