// The panel painters of the top and bottom views: every panel as two
// figures (the modelled half and its mirror image), the transoms, in the top
// view the flotation compartments and seats, then the panel numbers and the
// puzzle-joint marks of the panels that face the viewer.
//
// The figures are paths in twentieths of an inch, drawn through a
// device-context mapping of the view window onto the picture; the marks are
// drawn afterwards in the picture's own scale (inches).
#pragma once

#include "core/views/plan_view_painter.h"

namespace kv {

// Each returns false when it ended early on a fault (an id outside its list,
// a panel whose first chine has no plan segment, a transom without
// vertices): the figures drawn so far stay and the mapping is put back.
// `tracedBeam`, when given, receives the beam over all (inches) of the
// chines traced, or -1 when none was; the data panel's beam read-out comes
// from the hydrostatics pass, not from here.
// `window` is the view window the repaint's frame step worked out.
bool PaintPanelsTopView(PictureSurface& picture, const PlanViewContext& ctx, const ViewWindow& window,
                        double* tracedBeam = nullptr);
bool PaintPanelsBottomView(PictureSurface& picture, const PlanViewContext& ctx, const ViewWindow& window,
                           double* tracedBeam = nullptr);

// The one painter behind both.
bool PaintPlanPanels(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                     const ViewWindow& window, double* tracedBeam = nullptr);

}  // namespace kv
