/*
 * Builds the 3D view's row-vector transforms and the OpenGL clip matrix made from them, and runs
 * the mouse orbit: mouseDown starts a drag, mouseMove records the newest displacement, advance
 * applies it once per frame, and eye and target turn the yaw and pitch into positions for
 * lookAtLH.
 */
#include "core/render3d/camera.h"

#include <cmath>

namespace kv {

namespace {

constexpr double kPi = 3.14159265;
constexpr double kPitchLimit = 1.570796325;

Vec3f sub(const Vec3f& a, const Vec3f& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3f cross(const Vec3f& a, const Vec3f& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float dot(const Vec3f& a, const Vec3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3f normalised(const Vec3f& v) {
  const float len = std::sqrt(dot(v, v));
  if (len == 0.0f) return v;
  return {v.x / len, v.y / len, v.z / len};
}

}  // namespace

Matrix4 lookAtLH(const Vec3f& eye, const Vec3f& target, const Vec3f& up) {
  // Left-handed basis: z runs from the eye to the target, x = up × z and y = z × x, so up need not
  // be perpendicular to the line of sight; the last row moves the eye to the origin.
  const Vec3f z = normalised(sub(target, eye));
  const Vec3f x = normalised(cross(up, z));
  const Vec3f y = cross(z, x);
  return Matrix4{{{x.x, y.x, z.x, 0.0f},
                  {x.y, y.y, z.y, 0.0f},
                  {x.z, y.z, z.z, 0.0f},
                  {-dot(x, eye), -dot(y, eye), -dot(z, eye), 1.0f}}};
}

Matrix4 perspectiveFovLH(float fieldOfView, float aspect, float nearPlane, float farPlane) {
  const float yScale = 1.0f / std::tan(fieldOfView / 2);
  const float xScale = yScale / aspect;
  // q sends view depth near to 0 and far to 1 after the divide by w = z: with 0.1 and 75, z = 75
  // gives 75 q - 0.1 q = 75, and 75 / 75 = 1.
  const float q = farPlane / (farPlane - nearPlane);
  return Matrix4{{{xScale, 0.0f, 0.0f, 0.0f},
                  {0.0f, yScale, 0.0f, 0.0f},
                  {0.0f, 0.0f, q, 1.0f},
                  {0.0f, 0.0f, -nearPlane * q, 0.0f}}};
}

Matrix4 multiply(const Matrix4& a, const Matrix4& b) {
  Matrix4 r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a[i][k] * b[k][j];
      r[i][j] = s;
    }
  return r;
}

std::array<float, 16> glClipMatrix(const Matrix4& view, const Matrix4& projection) {
  const Matrix4 c = multiply(view, projection);
  // clip = p * C for a row vector p; OpenGL takes column vectors, so the
  // transform is C transposed, which stored column-major is C row by row.
  // Depth: z' = 2 z - w.
  std::array<float, 16> g{};
  for (int r = 0; r < 4; ++r) {
    g[static_cast<std::size_t>(r * 4 + 0)] = c[r][0];
    g[static_cast<std::size_t>(r * 4 + 1)] = c[r][1];
    // A point on the near plane has z = 0 and w = 0.1, so z' = -0.1, which is -1 after the divide;
    // on the far plane z = w gives +1.
    g[static_cast<std::size_t>(r * 4 + 2)] = 2 * c[r][2] - c[r][3];
    g[static_cast<std::size_t>(r * 4 + 3)] = c[r][3];
  }
  return g;
}

// Zoom 231: (400 - 231) / 338 = 0.5, 19 - 9.5 = 9.5, floored to 9, plus 2 gives 11.
int lineThicknessStep(int zoom) { return static_cast<int>(std::floor(19 - (400 - zoom) / 338.0 * 19)) + 2; }

void OrbitCamera::mouseDown(double x, double y) {
  dragging = true;
  lastX = mouseX = x;
  lastY = mouseY = y;
}

void OrbitCamera::mouseMove(double x, double y) {
  if (!dragging) return;
  // Only the newest move's displacement survives: two moves between frames keep x2 - x1 and drop
  // x1 - x0.
  lastX = mouseX;
  lastY = mouseY;
  mouseX = x;
  mouseY = y;
}

void OrbitCamera::advance() {
  if (!dragging) return;
  yaw = yaw - (mouseX - lastX) / 200;
  pitch = pitch + (mouseY - lastY) / 200;
  if (pitch > kPitchLimit) pitch = kPitchLimit;
  if (pitch < -kPitchLimit) pitch = -kPitchLimit;
  lastX = mouseX;
  lastY = mouseY;
}

Vec3f OrbitCamera::eye(int zoom) const {
  const double d = zoom / 100.0;
  // The horizontal radius uses 0.99 pitch, so at the pitch limit cos(0.99 × 1.5708) is still about
  // 0.016 and the eye keeps a small horizontal offset from x = 0.5.
  return {static_cast<float>(d * std::cos(0.99 * pitch) * std::cos(yaw) + 0.5),
          static_cast<float>(d * std::sin(pitch)),
          static_cast<float>(d * std::cos(0.99 * pitch) * std::sin(yaw))};
}

Vec3f OrbitCamera::target() const {
  return {static_cast<float>(std::cos(yaw) * std::cos(pitch) / 4 + 0.5), 0.0f, 0.0f};
}

Matrix4 viewProjection() { return perspectiveFovLH(static_cast<float>(kPi / 6), 1.0f, 0.1f, 75.0f); }

}  // namespace kv
