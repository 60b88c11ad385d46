// The layers of the side view's repaint, each drawing in the world
// coordinates the frame set. A layer returns false on a fault; the repaint
// then ends there, silently, leaving what was drawn so far. What a layer
// works out for the mouse handling (the traced beam, the handles) goes into
// the repaint's result.
#pragma once

#include <vector>

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/side_view_painter.h"
#include "core/views/view_colours.h"
#include "core/views/view_state.h"

namespace kv {

struct SideViewLayerContext {
  PictureSurface& picture;
  const Design& design;
  const HydroState& hydro;
  const HydroSettings& settings;
  const ViewState& view;
  const ViewWindow& window;  // the window this repaint formed
  double markerSize;         // inches
  SideViewResult& result;
  std::vector<IntPoint>& scratch;  // reused by the chine tracers
};

// Panels, panel numbers and joint marks.
bool PaintPanelsSideView(SideViewLayerContext& c);
// Waterline, bulkheads with their handles, current station.
bool PaintSideWaterlineBulkheadsStation(SideViewLayerContext& c);
// Bezier legs, handle and vertex markers, selection boxes.
bool PaintSideEditingOverlay(SideViewLayerContext& c);
// Transom handles and the waterline handle (the side view is being edited).
bool PaintSideHandles(SideViewLayerContext& c);
// Compartments, seats, LCB and LCF lines, buttock lines.
bool PaintSideCompartmentsCentresButtocks(SideViewLayerContext& c);

}  // namespace kv
