// The point values: owned by the geometry library, stored by the hull model.
#pragma once

#include <cstdint>

namespace kv {

// x along the hull (bow to stern), y up, z across; six 16-bit tags carry marks
// along with the point (a vertex's tag1 is its selection mark).
struct Point3D {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  std::int16_t tag1 = 0;
  std::int16_t tag2 = 0;
  std::int16_t tag3 = 0;
  std::int16_t tag4 = 0;
  std::int16_t tag5 = 0;
  std::int16_t tag6 = 0;

  friend bool operator==(const Point3D&, const Point3D&) = default;
};

struct Point2D {
  double x = 0.0;
  double y = 0.0;
  std::int16_t picked = 0;

  friend bool operator==(const Point2D&, const Point2D&) = default;
};

}  // namespace kv
