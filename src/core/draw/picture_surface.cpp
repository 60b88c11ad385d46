/*
 * Maps a palette index to its colour from a fixed sixteen-entry table; any index outside 0..15
 * gets the first entry instead of reading past the table.
 */
#include "core/draw/picture_surface.h"

namespace kv {

Rgb basicColour(int index) {
  static constexpr Rgb kPalette[16] = {
      rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
      rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
      rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
      rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  if (index < 0 || index > 15) return kPalette[0];
  return kPalette[index];
}

}  // namespace kv
