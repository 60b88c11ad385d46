/*
 * Measures the hull and picks the fitted box for a repaint, then copies the fits and windows a
 * repaint worked out back into the view state.
 */
#include "core/views/view_fit.h"

#include "core/hydrostatics/sections.h"

namespace kv {

ViewFit MeasureViewFit(const Design& design, const ViewState& view) {
  ViewFit f;
  ComputeHullExtents(design, true, f.hullMin, f.hullMax);
  f.fitMin = view.dragActive ? view.fitMin : f.hullMin;
  f.fitMax = view.dragActive ? view.fitMax : f.hullMax;
  return f;
}

// Only the fitted box is kept; the measured hull extents are not stored.
void StoreViewFit(ViewState& view, const ViewFit& fit) {
  view.fitMin = fit.fitMin;
  view.fitMax = fit.fitMax;
}

void StoreFittedWindow(MainViewState& view, const FittedWindow& frame) {
  view.window = frame.window;
  view.markerSize = frame.markerSize;
}

}  // namespace kv
