// The volume distribution graph: one bar per sample of the last pass, the
// slice's wet volume, with dotted marks at the centres of buoyancy and
// flotation when their boxes are ticked.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"

namespace kv {

// Clears the picture and draws the graph of the last pass in the graph's
// window (bow at the left, heights upwards from the bottom edge).
void PaintVolumeDistribution(PictureSurface& picture, const HydroState& s);

}  // namespace kv
