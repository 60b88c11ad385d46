// The state of the view windows that the painters read and write: which view
// is edited, the drag in progress, the extents the views are fitted to, the
// side view's zoom and pan, the six view windows, the marker sizes and
// handles that the mouse handling picks by, and the menu and data-panel
// check marks that choose what the views show.
//
// The application object owns one ViewState and hands it to every painter;
// the windows change it through their event handlers. Display units, the
// buttock settings, the curve step and the current station live in
// HydroSettings, which the passes read as well.
#pragma once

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

struct ViewState {
  // ---- editing state ---------------------------------------------------------
  // The main view that took the last mouse press (the stations window's
  // buttons set None). Only the active view shows its editing overlay.
  ViewId activeView = ViewId::None;
  // A press grabbed an item and the button is still down: the views keep
  // their fitted extents so the picture does not move under the mouse.
  bool dragActive = false;
  // The extents (hull lengths) the views are fitted to: the painters copy
  // the hull extents into them unless a drag is in progress.
  Point3D fitMin;
  Point3D fitMax;
  int selectedBulkhead = -1;

  // ---- side view zoom and pan --------------------------------------------------
  ViewXY sideZoomCentre;  // inches: where the last zoom drag began
  ViewXY sideZoomDelta;   // zoom of a zoom drag in progress (cursor travel x 0.02)
  ViewXY sideZoom;        // committed zoom; only y is used
  ViewXY sidePanDelta;    // inches: pan of a pan drag in progress
  ViewXY sidePan;         // inches: committed pan

  // ---- five of the six view windows (whole inches) --------------------------------
  // Which edge each field holds is the writing view's: the side view keeps
  // its right edge in x1 and its top in y1; the stations and section
  // pictures their left edge in x1 and their bottom in y1. The sixth, the
  // volume graph's, belongs to the hydrostatics pass that writes it
  // (HydroState::volumeViewWindow).
  ViewWindow sideViewWindow;
  ViewWindow topViewWindow;
  ViewWindow bottomViewWindow;
  ViewWindow stationsViewWindow;
  ViewWindow sectionEditorWindow;

  // ---- what the side view's mouse handling picks by -------------------------------
  double sideMarkerSize = 0.0;  // inches
  Point3D waterlineHandle;      // inches; tag1 -1 while dragged

  // ---- the screen and the windows ------------------------------------------------
  // The screen's width in pixels: markers keep one size on the screen.
  double screenWidthPixels = 1600.0;
  bool sideViewMinimized = false;

  // ---- top and bottom views: zoom, pan, markers, window state ----------------------
  // The same records as the side view's, one set for each plan view.
  ViewXY topZoomCentre;
  ViewXY topZoomDelta;
  ViewXY topZoom;
  ViewXY topPanDelta;
  ViewXY topPan;
  ViewXY bottomZoomCentre;
  ViewXY bottomZoomDelta;
  ViewXY bottomZoom;
  ViewXY bottomPanDelta;
  ViewXY bottomPan;
  // Inches: a handle's marker radius; the pick radius is twice it.
  double topMarkerSize = 0.0;
  double bottomMarkerSize = 0.0;
  bool topViewMinimized = false;
  bool bottomViewMinimized = false;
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
