// Helpers of the painters that draw paths in logical units through the
// device-context mapping.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/draw/view_mapping.h"

namespace kv {

// A coordinate already multiplied to 1/20 inch, rounded half to even to a
// logical unit. The conversion of earlier versions failed beyond the 32-bit range;
// false there (and for a value that is not finite), which ends the painter.
bool LogicalTwentieths(double inchesTimes20, int& out);

// Lays `world` (logical units) over the whole picture, anisotropic, and
// returns the mapping it replaced.
ViewMapping ApplyWorldMapping(PictureSurface& picture, const Rectangle& world);

}  // namespace kv
