// Direct editing in the side, top and bottom views: what a press, a move and
// a release of the mouse and the arrow keys do to the design. The view
// windows only forward their events here; picking, the drag, the release and
// the nudges are workspace sequences that announce what they changed.
//
// The hit tests and the release's range check are pure functions over the
// design and the view state, so they are tested without a window.
#pragma once

#include "core/app/workspace.h"
#include "core/draw/input_events.h"

namespace kv {

// ---- picking ----------------------------------------------------------------------
enum class PickKind {
  None,
  BowTransom,
  SternTransom,
  Waterline,
  Bulkhead,
  BowCompartment,
  SternCompartment,
  Seat,
  Vertex
};

struct PickHit {
  PickKind kind = PickKind::None;
  int index = 0;  // the bulkhead, seat or vertex
  friend bool operator==(const PickHit&, const PickHit&) = default;
};

// The first item under the mouse point (inches) in the side view, in the
// order: rake handles, waterline handle, bulkhead handles, compartments and
// seats (with flotation), vertices not locked on both x and y. The pick
// radius is twice the view's marker size.
PickHit PickInSideView(const Design& d, const ViewState& view, double x, double y);
// The top view offers the vertices on the first chine of a deck panel, the
// bottom view those on the first chine of a hull panel, unless locked on
// both x and z.
PickHit PickInPlanView(const Design& d, const ViewState& view, ViewId which, double x, double y);

// ---- the release's limits ------------------------------------------------------------
// A released vertex that left the hull (x before the bow end vertex or past
// the stern end vertex) goes back to the snapshot, a curve point with its
// handles; a smooth handle whose opposite handle left the hull goes back
// too, and the opposite handle is realigned. True when it put anything back.
bool PutBackOutsideHull(Design& d, int vertexId, const MoveSnapshot& snap);
// A bulkhead stays between the hull's end vertices (hull lengths; the
// handle follows in inches).
void KeepBulkheadInsideHull(Design& d, int bulkhead);
// A compartment or seat back inside the hull, its x first, then its height
// between the first chine and the chine before the last.
enum class SeatKind { BowCompartment, SternCompartment, Seat };
void KeepSeatInsideHull(const Design& d, Seat& seat, SeatKind kind);

// ---- pan and zoom -----------------------------------------------------------------------
// What the picture tells about itself for a pan or zoom drag.
struct PictureMetrics {
  int widthPixels = 1;
  int heightPixels = 1;
  double twipsPerPixelX = 15.0;
  double twipsPerPixelY = 15.0;
};
// A pixel position in cursor units (2 / twips per pixel, halves to even).
int CursorUnits(int pixels, double twipsPerPixel);
// A pan step: the live pan from the start of the drag to the cursor point.
void PanStep(MainViewState& v, bool sideView, const PanZoomDrag& drag, int cursorX, int cursorY,
             const PictureMetrics& m);
// Adds the live pan and zoom to the committed ones (zoom kept within -0.9 .. 3)
// and ends the drag.
void CommitPanZoom(MainViewState& v, PanZoomDrag& drag);

// ---- the handlers -----------------------------------------------------------------------
// A press on a main view's picture (the right button's menu is the window's).
void ViewMouseDown(Workspace& ws, ViewId view, const MouseEvent& e, const PictureMetrics& m);
void ViewMouseMove(Workspace& ws, ViewId view, const MouseEvent& e, const PictureMetrics& m);
// The mouse over the stations window's pictures: only the cursor read-out,
// with or without a design, in the picture's own inches.
void StationsMouseMove(Workspace& ws, double x, double y);
// Every release ends what the press began: the pan or zoom, the held item
// with its undo entry, the limits, the recompute and the repaints.
void ViewMouseUp(Workspace& ws, ViewId view);
// The arrow keys; auto-repeated releases are not releases.
void ViewKeyDown(Workspace& ws, ViewId view, const KeyEvent& e);
void ViewKeyUp(Workspace& ws, ViewId view, const KeyEvent& e);
// The picture lost the keyboard focus: a run of arrow keys ends and is
// recorded, as if its key were released.
void ViewFocusLost(Workspace& ws, ViewId view);

}  // namespace kv
