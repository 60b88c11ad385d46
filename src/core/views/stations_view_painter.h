// The stations window's repaint: every station's half section seen along the
// hull (FrontView), shaded from the middle of the hull to its ends, with the
// chines traced from station to station and the buttock lines on top; and
// the outline of the section at the current station (SectionEdit). Both
// pictures get the sky and water background and the rulers.
#pragma once

#include <optional>

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/view_fit.h"
#include "core/views/view_state.h"

namespace kv {

// What a repaint of the stations window worked out besides its pictures.
// Each part is set only when the repaint got that far.
struct StationsViewResult {
  std::optional<ViewFit> fit;        // a design is loaded: the hull was measured
  std::optional<ViewWindow> window;  // the window of both pictures was formed
};

// Repaints both pictures (already laid out by the window, see
// ComputeStationsLayout). It reads the design, the derived data and the view
// state and changes none of them. Without a design nothing is worked out;
// without a picture, vertices or a window of some height nothing is drawn.
StationsViewResult drawSECTIONscreens(PictureSurface& frontView, PictureSurface& sectionEdit,
                                      const Design& design, const HydroState& hydro,
                                      const HydroSettings& settings, const ViewState& view);

// Keeps what a repaint worked out: the fit, and the window in both
// stationsViewWindow and sectionEditorWindow.
void StoreStationsViewResult(ViewState& view, const StationsViewResult& result);

}  // namespace kv
