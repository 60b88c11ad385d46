// The repaints of the top and bottom views. One painter draws both: the two
// views differ only in the main-view state they read and in a few choices,
// which PlanViewTraits holds as data.
//
// A repaint rebuilds the whole picture: the frame fitted to the hull with
// the view's zoom and pan, background and scale ticks, the panels,
// bulkheads, the current station, the waterplane outline, the editing
// overlay of the active view and the centre and half-angle lines. It never
// reports a failure: a step that cannot go on (a picture of no size, a hull
// with no beam, an id outside its list, a window beyond the 16-bit range)
// ends the repaint where it stands, keeping what was drawn so far. What it
// worked out comes back in a PlanViewResult for StorePlanViewResult.
#pragma once

#include <optional>
#include <vector>

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/plan_view_frame.h"
#include "core/views/view_fit.h"
#include "core/views/view_state.h"

namespace kv {

// Everything a plan-view repaint reads besides its picture; it changes none
// of it.
struct PlanViewContext {
  const Design& design;
  const HydroState& hydro;
  const HydroSettings& settings;
  const ViewState& view;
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
enum class PlanRepaintStatus {
  Minimized,    // the window is minimised: nothing worked out
  NoDesign,     // nothing drawn, nothing worked out
  FrameFailed,  // ended in the frame step; the picture is untouched
  Failed,       // ended in a later step; what was drawn stays
  Done,
};

// What a plan-view repaint worked out besides its picture. Each part is set
// only when the repaint got that far.
struct PlanViewResult {
  ViewId view = ViewId::None;  // the view painted: Top or Bottom
  PlanRepaintStatus status = PlanRepaintStatus::Minimized;
  std::optional<ViewFit> fit;  // a design is loaded: the hull was measured
  // The frame step ran. It works corner by corner from the view's window:
  // when it fails, the corners computed before the failure are new and the
  // others as they were; the marker size is new only when every corner was
  // computed.
  std::optional<FittedWindow> frame;
  // Beam over all (inches) of the chine samples the panels were traced
  // from; -1 when no panel was traced.
  double tracedBeam = -1.0;
};

// The one painter of both plan views.
PlanViewResult DrawPlanView(PlanSide side, PictureSurface& picture, const PlanViewContext& ctx);

// The repaints of the top and the bottom view.
PlanViewResult drawTOPVIEWSCREEN(PictureSurface& picture, const PlanViewContext& ctx);
PlanViewResult drawBOTTOMVIEWSCREEN(PictureSurface& picture, const PlanViewContext& ctx);

// Keeps what a plan-view repaint worked out: the fit, and the painted view's
// window and marker size.
void StorePlanViewResult(ViewState& view, const PlanViewResult& result);

// Steps of the repaint, each callable on its own. False when the step ended
// early on a fault. The frame step measures the hull and works out the
// frame into `result`, then sets the picture's scale; the others draw in
// the frame they are given.
bool DrawPlanFrame(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                   PlanViewResult& result);
bool DrawPlanBulkheadsAndStations(const PlanViewTraits& traits, PictureSurface& picture,
                                  const PlanViewContext& ctx, const FittedWindow& frame);
bool DrawPlanEditingOverlay(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                            const FittedWindow& frame);
void DrawPlanCentreLines(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                         const FittedWindow& frame);

}  // namespace kv
