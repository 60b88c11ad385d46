/*
 * Turns scaled inch coordinates into checked integer logical units and lays a world rectangle over
 * a whole picture.
 */
#include "core/views/view_paths.h"

#include <cmath>

#include "core/numbers/numbers.h"

namespace kv {

bool LogicalTwentieths(double inchesTimes20, int& out) {
  if (!std::isfinite(inchesTimes20)) return false;
  const double r = roundHalfEven(inchesTimes20);
  // Beyond the range of int the cast would be undefined, so such values fail instead.
  if (r > 2147483647.0 || r < -2147483648.0) return false;
  out = static_cast<int>(r);
  return true;
}

ViewMapping ApplyWorldMapping(PictureSurface& picture, const Rectangle& world) {
  const Rectangle device{0, 0, picture.pixelWidth(), picture.pixelHeight()};
  return ApplyViewMapping(picture, MakeViewMapping(device, world, false));
}

}  // namespace kv
