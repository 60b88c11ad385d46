// The repaints of the top and bottom views. One painter draws both: the two
// views differ only in the state they work on and in a few choices, which
// PlanViewTraits holds as data.
//
// A repaint rebuilds the whole picture: chine colours, the frame fitted to
// the hull with the view's zoom and pan, background and scale ticks, the
// panels, bulkheads, the current station, the waterplane outline, the
// editing overlay of the active view and the centre and half-angle lines.
// It never reports a failure: a step that cannot go on (a picture of no
// size, a hull with no beam, an id outside its list, a window beyond the
// 16-bit range) ends the repaint where it stands, keeping what was drawn and
// stored so far.
#pragma once

#include <vector>

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/plan_view_frame.h"
#include "core/views/view_state.h"

namespace kv {

// Everything a plan-view repaint reads and writes besides its picture. Of
// the design it writes only the chine colours; of the derived data the hull
// extents; of the view state the view's window, its marker size and the
// fitting box.
struct PlanViewContext {
  Design& design;
  HydroState& hydro;
  const HydroSettings& settings;
  ViewState& view;
};

// What tells the two plan views apart.
struct PlanViewTraits {
  PlanSide side;
  ViewId view;       // its overlay shows while it is active; its tracers take its plane
  int facingIsHull;  // Panel.isHull of the panels that face the viewer
  std::vector<double> HydroState::*waterplane;  // the waterplane outline it shows
  bool drawsHalfAngles;                         // the entry and exit half-angle triangles
};
const PlanViewTraits& PlanTraits(PlanSide side);

// How far a repaint got; the shell ignores it, tests read it.
enum class PlanRepaintResult {
  Minimized,    // the window is minimised: nothing changed
  NoDesign,     // chine colours set, nothing drawn
  FrameFailed,  // ended in the frame step; the picture is untouched
  Failed,       // ended in a later step; what was drawn stays
  Done,
};

// The one painter of both plan views.
PlanRepaintResult DrawPlanView(PlanSide side, PictureSurface& picture, PlanViewContext& ctx);

// The repaints of the top and the bottom view.
PlanRepaintResult drawTOPVIEWSCREEN(PictureSurface& picture, PlanViewContext& ctx);
PlanRepaintResult drawBOTTOMVIEWSCREEN(PictureSurface& picture, PlanViewContext& ctx);

// Sets the display colour of every chine.
void SetPlanChineColours(Design& design);

// Steps of the repaint, each callable on its own on a picture whose frame is
// set. False when the step ended early on a fault.
bool DrawPlanFrame(const PlanViewTraits& traits, PictureSurface& picture, PlanViewContext& ctx);
bool DrawPlanBulkheadsAndStations(const PlanViewTraits& traits, PictureSurface& picture,
                                  const PlanViewContext& ctx);
bool DrawPlanEditingOverlay(const PlanViewTraits& traits, PictureSurface& picture,
                            const PlanViewContext& ctx);
void DrawPlanCentreLines(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx);

}  // namespace kv
