// The state of the view windows that the painters read: which view is
// edited, the drag in progress, the extents the views are fitted to, each
// main view's zoom, pan, window and marker size, the stations pictures'
// windows, the handles that the mouse handling picks by, and the menu and
// data-panel check marks that choose what the views show.
//
// The application object owns one ViewState and hands it to every painter
// as a constant; a painter returns what it worked out (its window, marker
// size, fit) and the caller stores that here with the painter's Store
// function. The windows change the rest through their event handlers.
// Display units, the buttock settings, the curve step and the current
// station live in HydroSettings, which the passes read as well.
#pragma once

#include <array>
#include <cstdint>

#include "core/draw/view_id.h"
#include "core/draw/view_mapping.h"
#include "core/model/hull_model.h"

namespace kv {

struct ViewXY {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const ViewXY&, const ViewXY&) = default;
};

// The mode a main view's pop-up menu sets: what a left-button drag does.
// The middle button pans whatever the mode.
enum class MouseMode { Select, Pan, Zoom };

// What one main view (side, top or bottom) keeps between repaints. The
// three views keep the same records; what differs between them is how they
// fit and draw, which their painters hold.
struct MainViewState {
  // The world rectangle in whole inches, as the last repaint fitted it.
  // Which edge each field holds is the view's own: the side view keeps its
  // right edge in x1 and its top in y1, the plan views their left edge in
  // x1 and their top in y1.
  ViewWindow window;
  ViewXY pan;         // inches: committed pan
  ViewXY panDelta;    // inches: pan of a pan drag in progress
  ViewXY zoom;        // committed zoom; only y is used
  ViewXY zoomDelta;   // zoom of a zoom drag in progress (cursor travel x 0.02)
  ViewXY zoomCentre;  // inches: where the last zoom drag began
  // Inches: a handle's marker radius; the pick radius is twice it.
  double markerSize = 0.0;
  MouseMode mouseMode = MouseMode::Select;
  bool minimized = false;  // the window is minimised: its repaint draws nothing
  friend bool operator==(const MainViewState&, const MainViewState&) = default;
};

struct ViewState {
  // ---- editing state ---------------------------------------------------------
  // The main view that took the last mouse press (the stations window's
  // buttons set None). Only the active view shows its editing overlay.
  ViewId activeView = ViewId::None;
  // A press grabbed an item and the button is still down: the views keep
  // their fitted extents so the picture does not move under the mouse.
  bool dragActive = false;
  // The extents (hull lengths) the views are fitted to: a repaint measures
  // the hull into them unless a drag is in progress.
  Point3D fitMin;
  Point3D fitMax;
  int selectedBulkhead = -1;

  // ---- the three main views ---------------------------------------------------------
  // By MainViewIndex: side, top, bottom. main() is the way in.
  std::array<MainViewState, kMainViewCount> mainViews{};
  // The state of a main view. Asking for any other view is a fault of the
  // caller: it throws std::out_of_range.
  MainViewState& main(ViewId view) { return mainViews.at(static_cast<std::size_t>(MainViewIndex(view))); }
  const MainViewState& main(ViewId view) const {
    return mainViews.at(static_cast<std::size_t>(MainViewIndex(view)));
  }

  // ---- the stations window's two pictures (whole inches) ---------------------------
  // Both keep their left edge in x1 and their bottom in y1. The volume
  // graph's window belongs to the hydrostatics pass that writes it
  // (HydroState::volumeViewWindow).
  ViewWindow stationsViewWindow;
  ViewWindow sectionEditorWindow;

  // ---- what the side view's mouse handling picks by -------------------------------
  Point3D waterlineHandle;  // inches; tag1 -1 while dragged

  // ---- the screen ------------------------------------------------------------------
  // The screen's width in pixels: markers keep one size on the screen.
  double screenWidthPixels = 1600.0;

  // ---- data panel check boxes of the plan views -------------------------------------
  // The data panel's "Visible" boxes beside the entry and exit half-angles.
  bool entryHalfAngleVisible = false;
  bool exitHalfAngleVisible = false;

  // ---- menu check marks ------------------------------------------------------------
  bool viewWaterLine = false;     // View > Water Line
  bool drawSolid = true;          // View > Draw Mode: Solid (false: Wireframe)
  bool showPanelNumbers = false;  // View > Panel Numbers

  // ---- data panel check boxes ---------------------------------------------------------
  bool midshipVisible = true;  // the midship mark's "Visible" box, ticked at start

  // ---- puzzle-joint dialogs ------------------------------------------------------------
  int selectedPanel = 0;  // 0 = none
  int selectedJoint = 0;
  Point3D jointTopPoint;  // inches
  Point3D jointBottomPoint;
};

}  // namespace kv
