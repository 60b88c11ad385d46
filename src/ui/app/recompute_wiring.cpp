// The recompute chain and the repaints: the hooks of the application state
// run the section and hydrostatics passes on the one design and paint the
// view windows' pictures; the Bulkheads and Drag Curves commands.
//
// The windows only call the core here: painting reads what the passes left
// and never computes hydrostatics itself.
#include <QCoreApplication>

#include "core/hydrostatics/bulkheads.h"
#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/sections.h"
#include "core/hydrostatics/volume_graph.h"
#include "core/views/plan_view_painter.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_painter.h"
#include "platform/screen.h"
#include "ui/app/application.h"

namespace kv {

namespace {

// Runs a pass with the settings built from the shell's state and takes back
// what it changed in them.
template <class Pass>
void withSettings(AppState& app, Pass pass) {
  HydroSettings settings = app.hydroSettings();
  pass(settings);
  app.takeBack(settings);
}

}  // namespace

void Shell::wireRecomputeChain() {
  RecomputeHooks& h = app_.hooks;
  Design& d = app_.design;
  HydroState& hydro = app_.hydro;

  h.GetCalculations = [this, &d, &hydro] {
    withSettings(app_, [&](HydroSettings& s) { kv::GetCalculations(d, hydro, s); });
    // The pass draws the volume graph; without a design the graph stays.
    if (app_.designLoaded()) paintVolumeGraph();
  };
  h.makesections = [this, &d, &hydro] {
    withSettings(app_, [&](HydroSettings& s) { kv::makesections(d, hydro, s, app_.view.dragActive); });
  };
  h.makesectionsWITHVERTICES = [this, &d, &hydro] {
    withSettings(app_, [&](HydroSettings& s) { kv::makesectionsWITHVERTICES(d, hydro, s); });
  };
  h.PositionFloaters = [&d] { kv::PositionFloaters(d); };
  h.FloaterSegmentIDs = [&d] { kv::FloaterSegmentIDs(d); };
  h.PositionCockpits = [&d, &hydro] { kv::PositionCockpits(d, hydro); };
  h.RepositionTransomVertices = [&d] { kv::RepositionTransomVertices(d); };

  app_.view.screenWidthPixels = platform::screenWidthPixels();
  h.drawRIGHTVIEWscreen = [this, &d, &hydro] {
    app_.view.main(ViewId::Side).minimized = right_->isMinimized();
    const HydroSettings s = app_.hydroSettings();
    StoreSideViewResult(app_.view, d,
                        kv::drawRIGHTVIEWscreen(right_->picture()->surface(), d, hydro, s, app_.view));
    right_->picture()->update();
  };
  h.drawTOPVIEWSCREEN = [this] { paintPlanView(*top_, PlanSide::Top); };
  h.drawBOTTOMVIEWSCREEN = [this] { paintPlanView(*bottom_, PlanSide::Bottom); };
  h.drawSECTIONscreens = [this, &d, &hydro] {
    const HydroSettings s = app_.hydroSettings();
    StoreStationsViewResult(
        app_.view, kv::drawSECTIONscreens(stations_->FrontView()->surface(),
                                          stations_->SectionEdit()->surface(), d, hydro, s, app_.view));
    stations_->FrontView()->update();
    stations_->SectionEdit()->update();
  };

  // A frame's repaint runs its painter.
  right_->repaint = [this] { runHook(app_.hooks.drawRIGHTVIEWscreen); };
  top_->repaint = [this] { runHook(app_.hooks.drawTOPVIEWSCREEN); };
  bottom_->repaint = [this] { runHook(app_.hooks.drawBOTTOMVIEWSCREEN); };
  stations_->repaint = [this] { runHook(app_.hooks.drawSECTIONscreens); };
  volDist_->repaint = [this] { paintVolumeGraph(); };
}

// drawTOPVIEWSCREEN and drawBOTTOMVIEWSCREEN: one painter for both plan views.
void Shell::paintPlanView(MainViewFrame& frame, PlanSide side) {
  app_.view.main(PlanTraits(side).view).minimized = frame.isMinimized();
  const HydroSettings s = app_.hydroSettings();
  const PlanViewContext ctx{app_.design, app_.hydro, s, app_.view};
  StorePlanViewResult(app_.view, DrawPlanView(side, frame.picture()->surface(), ctx));
  frame.picture()->update();
}

void Shell::paintVolumeGraph() {
  PaintVolumeDistribution(volDist_->VolDistView()->surface(), app_.hydro);
  volDist_->VolDistView()->update();
}

void Shell::redrawThreeViews() {
  runHook(app_.hooks.drawTOPVIEWSCREEN);
  runHook(app_.hooks.drawRIGHTVIEWscreen);
  runHook(app_.hooks.drawBOTTOMVIEWSCREEN);
}

void Shell::addBulkhead() {
  if (!app_.designLoaded()) return;
  // The core adds the bulkhead, rebuilds the stations and marks the design
  // modified.
  withSettings(app_, [this](HydroSettings& s) { AddBulkhead(app_.design, app_.hydro, s); });
  redrawThreeViews();
}

void Shell::removeBulkhead() {
  if (!app_.designLoaded()) return;
  withSettings(app_, [this](HydroSettings& s) { RemoveBulkhead(app_.design, app_.hydro, s); });
  redrawThreeViews();
}

void Shell::showDragCurves() {
  if (!app_.designLoaded()) return;
  runHook(app_.hooks.GetCalculations);
  // An open chart comes to the front as it is; a closed one loads afresh
  // with the current values.
  if (friction_ && friction_->isVisible()) {
    friction_->raise();
    friction_->activateWindow();
    return;
  }
  friction_ = std::make_unique<frmFriction>();
  // Shown first: the picture takes its size then, and a size clears it.
  friction_->show();
  friction_->load(app_.designLoaded(), app_.hydro.waterlineLength, app_.hydro.wettedSurface,
                  app_.hydro.hullSpeed);
}

}  // namespace kv
