// What every view's repaint works out before it draws, and hands back for
// the view state rather than writing it there: the box its window is
// fitted to, and for a main view the window with its marker size.
//
// A repaint measures the hull afresh, so the picture follows the design as
// it is at that moment (the section pass's extents may be older, and the
// pass that takes stations at the vertices measures excluded vertices
// too). During a drag it keeps the box the view state holds, so the picture
// does not move under the mouse.
#pragma once

#include "core/draw/view_mapping.h"
#include "core/model/hull_model.h"
#include "core/views/view_state.h"

namespace kv {

struct ViewFit {
  Point3D hullMin;  // the hull as measured now, hull lengths
  Point3D hullMax;
  Point3D fitMin;  // the box the window is fitted to: the hull's, or during a drag the view state's
  Point3D fitMax;
};

// Measures the hull (excluded vertices left out of the heights) and picks
// the box to fit to.
ViewFit MeasureViewFit(const Design& design, const ViewState& view);

// Keeps the box a repaint fitted to for the next repaints.
void StoreViewFit(ViewState& view, const ViewFit& fit);

// A main view's window and the marker size worked out with it.
struct FittedWindow {
  ViewWindow window;
  double markerSize = 0.0;  // inches
};

void StoreFittedWindow(MainViewState& view, const FittedWindow& frame);

}  // namespace kv
