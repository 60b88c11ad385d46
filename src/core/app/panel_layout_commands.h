// The panel layout's sequences: Plans > "Quick Preview Panels" and "High
// Quality Panels" open it (the panels developed at the plan station count,
// the plates made or updated), the layout window's zoom, scroll bars, check
// boxes and mouse change its state, and closing it gives the design back its
// station count. The window only shows the layout and forwards its events.
#pragma once

#include <functional>

#include "core/app/workspace.h"
#include "core/draw/input_events.h"
#include "core/layout/draw_panels.h"

namespace kv {

// Opens the layout for a design of a picture of the given pixel size: the
// station count is kept to restore, the high-quality count taken when asked,
// the sections rebuilt at every vertex, the hydrostatics recomputed and the
// panels developed (told to `progress` in whole percent). The window state
// starts afresh (only "Deck Panels" ticked, zoom 0, scroll bars at rest,
// the default print area, nothing picked). false, with the station count
// restored and the reason told, when there is no design or the panels cannot
// be developed; a lack of memory is told too, and leaves the design as it
// was.
bool OpenPanelLayout(Workspace& ws, bool highQuality, int pixelWidth, int pixelHeight,
                     const std::function<void(int)>& progress = {});

// Closing the layout: the station count goes back, the current station to
// 0, the sections and hydrostatics are rebuilt and announced. A second call
// does nothing.
void ClosePanelLayout(Workspace& ws);

// The zoom slider: the view for its value; nothing is redrawn.
void SetPanelLayoutZoom(Workspace& ws, int zoom, int pixelWidth, int pixelHeight);

// The press, move and release on the layout picture (positions in layout
// inches). The press picks (the picked panel's or plate's tree row in
// `treeRow`, else 0); a move returns true when the layout must be redrawn.
// Moving or turning a plate marks the design modified (its file keeps it).
LayoutItem PanelLayoutPress(Workspace& ws, const MouseEvent& e);
bool PanelLayoutMove(Workspace& ws, const MouseEvent& e);
void PanelLayoutRelease(Workspace& ws);

// The row of the layout window's tree an item selects: panel i is row i
// (under the root), plate or mirrored plate j is row panelCount + j; 0 for
// anything else.
int PanelLayoutTreeRow(const Design& d, const LayoutItem& item);

// The drawing's inputs from the preferences, units and view marks.
LayoutDrawInputs PanelLayoutDrawInputs(const Workspace& ws);

// The layout window's warning in a quick preview, and the answer of "Edit
// Puzzle Joints" on a design without joints.
inline constexpr const char* kLowQualityWarning =
    "Low quality preview - Please use 'High Quality Panels' option when producing plans.";
inline constexpr const char* kNoJointsMessage = "Use 'Edit\\Puzzle Joints' to add joints.";

}  // namespace kv
