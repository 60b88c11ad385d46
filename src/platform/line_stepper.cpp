#include "platform/line_stepper.h"

#include <algorithm>
#include <utility>

namespace kv::platform {

namespace {

// Products of two coordinate differences and a coordinate need more than 64
// bits when the ends lie far apart; only the plan computes them.
__extension__ typedef __int128 Wide;

Wide floorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

Wide ceilDiv(Wide a, Wide b) { return -floorDiv(-a, b); }

}  // namespace

LineSteps planLine(int x1, int y1, int x2, int y2, int width, int height) {
  LineSteps s;
  if (width <= 0 || height <= 0) return s;
  const std::int64_t dx = std::int64_t{x2} - x1, dy = std::int64_t{y2} - y1;
  s.steep = (dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx);
  // a: the walked axis, b: the other; from the smaller a to the larger.
  std::int64_t a1 = s.steep ? y1 : x1, b1 = s.steep ? x1 : y1;
  std::int64_t a2 = s.steep ? y2 : x2, b2 = s.steep ? x2 : y2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const std::int64_t aLimit = s.steep ? height : width, bLimit = s.steep ? width : height;
  const std::int64_t run = a2 - a1, rise = b2 - b1;
  if (run == 0) {
    // No length: the one pixel, when it is inside.
    if (a1 >= 0 && a1 < aLimit && b1 >= 0 && b1 < bLimit) {
      s.major = static_cast<int>(a1);
      s.minor = static_cast<int>(b1);
      s.count = 1;
    }
    return s;
  }
  // Step k (k = a - a1) takes b1 + q(k), q(k) = floor((2 rise k + run) / (2 run)).
  const Wide twoRun = Wide{2} * run, twoRise = Wide{2} * rise;
  Wide kLo = std::max<Wide>(0, -a1), kHi = std::min<Wide>(run, aLimit - 1 - a1);
  // q(k) >= t exactly when 2 rise k + run >= 2 run t; q(k) <= u exactly when
  // 2 rise k + run < 2 run (u + 1). t and u keep b inside the picture.
  const Wide low = twoRun * (-b1) - run;
  const Wide high = twoRun * (bLimit - b1) - run;
  if (rise > 0) {
    kLo = std::max(kLo, ceilDiv(low, twoRise));
    kHi = std::min(kHi, ceilDiv(high, twoRise) - 1);
  } else if (rise < 0) {
    kHi = std::min(kHi, floorDiv(low, twoRise));
    kLo = std::max(kLo, floorDiv(high, twoRise) + 1);
  } else if (b1 < 0 || b1 >= bLimit) {
    return s;
  }
  if (kLo > kHi) return s;
  const Wide n = twoRise * kLo + run;
  const Wide q = floorDiv(n, twoRun);
  s.major = static_cast<int>(a1 + kLo);
  s.minor = static_cast<int>(b1 + q);
  s.count = static_cast<int>(kHi - kLo + 1);
  s.rest = static_cast<std::int64_t>(n - q * twoRun);
  s.twiceRise = 2 * rise;
  s.twiceRun = 2 * run;
  return s;
}

}  // namespace kv::platform
