// The side view's repaint: the hull in profile over sky and water, with the
// ruler, the midship mark, the shaded panels, panel numbers and joint marks,
// the waterline, the bulkheads and the current station, the editing overlay
// and the handles while the side view is edited, then the compartments,
// seats, the centre lines and the buttock lines.
#pragma once

#include <optional>

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/view_fit.h"
#include "core/views/view_state.h"

namespace kv {

// What a side-view repaint worked out besides its picture. Each part is set
// only when the repaint got that far.
struct SideViewResult {
  bool drawn = false;                 // the repaint ran to its end without a fault
  std::optional<ViewFit> fit;         // a design is loaded: the hull was measured
  std::optional<FittedWindow> frame;  // the window was formed (and the picture drawn on)
  // Beam over all (inches) of the chine samples the panels were traced
  // from; -1 when no panel was traced. The read-outs take theirs from the
  // hydrostatics pass (SampleTracedBeam), which samples the same way.
  double tracedBeam = -1.0;
  // Bulkhead handles 1..bulkheadHandlesPlaced were drawn at this height
  // (inches); the mouse handling picks them there.
  int bulkheadHandlesPlaced = 0;
  double bulkheadHandleY = 0.0;
  // Where the waterline handle was drawn (inches), while the side view is
  // edited.
  std::optional<ViewXY> waterlineHandle;
};

// Repaints the side view picture completely. It reads the design, the
// derived data and the view state and changes none of them: what the mouse
// handling picks by comes back in the result, for StoreSideViewResult. It
// never fails: a fault (an id outside its list, a window that cannot be
// formed) ends the repaint silently, leaving what was drawn so far.
SideViewResult drawRIGHTVIEWscreen(PictureSurface& picture, const Design& design, const HydroState& hydro,
                                   const HydroSettings& settings, const ViewState& view);

// Keeps what a side-view repaint worked out: the fit, the side view's window
// and marker size, the waterline handle, and the heights of the bulkhead
// handles, which the design keeps with their positions along the hull.
void StoreSideViewResult(ViewState& view, Design& design, const SideViewResult& result);

}  // namespace kv
