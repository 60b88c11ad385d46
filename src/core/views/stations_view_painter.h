// The stations window's repaint: every station's half section seen along the
// hull (FrontView), shaded from the middle of the hull to its ends, with the
// chines traced from station to station and the buttock lines on top; and
// the outline of the section at the current station (SectionEdit). Both
// pictures get the sky and water background and the rulers.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/view_state.h"

namespace kv {

// Repaints both pictures (already laid out by the window, see
// ComputeStationsLayout) and stores their window in stationsViewWindow and
// sectionEditorWindow. Writes the hull extents, and the fit extents unless a
// drag is in progress. Without a design nothing changes; without a picture,
// vertices or a window of some height nothing is drawn.
void drawSECTIONscreens(PictureSurface& frontView, PictureSurface& sectionEdit, const Design& design,
                        HydroState& hydro, const HydroSettings& settings, ViewState& view);

}  // namespace kv
