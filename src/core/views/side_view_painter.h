// The side view's repaint: the hull in profile over sky and water, with the
// ruler, the midship mark, the shaded panels, panel numbers and joint marks,
// the waterline, the bulkheads and the current station, the editing overlay
// and the handles while the side view is edited, then the compartments,
// seats, the centre lines and the buttock lines.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/view_state.h"

namespace kv {

// Repaints the side view picture completely and stores what the side view's
// mouse handling picks by (window, marker size, bulkhead handle heights,
// waterline handle). Writes the chine colours, the hull extents and
// maxTracedBeam (hydro), and the fit extents unless a drag is in progress.
// It never fails: a fault (an id outside its list, a window that cannot be
// formed) ends the repaint silently, leaving what was drawn so far.
void drawRIGHTVIEWscreen(PictureSurface& picture, Design& design, HydroState& hydro,
                         const HydroSettings& settings, ViewState& view);

}  // namespace kv
