// Short ways to write points in tests.
#pragma once

#include "core/geometry/points.h"

namespace kv::test {

// The point (x, y, z), all tags 0.
inline Point3D P(double x, double y = 0, double z = 0) {
  Point3D p;
  p.x = x;
  p.y = y;
  p.z = z;
  return p;
}

}  // namespace kv::test
