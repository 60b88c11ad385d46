// The puzzle-joint windows' sequences: the placement dialog (Edit > "Puzzle
// Joints": add, move and remove joints on a panel, and the overlap rule at
// every way out) and the joint editor opened from the panel layout (its
// opening, its selection and the mouse shaping the joint). The windows keep
// only their controls; the state the views draw (the selected panel and
// joint, the joint being placed) is the workspace's view state, and every
// change of a joint's shape has the layout's plates rebuilt.
#pragma once

#include <optional>

#include "core/app/workspace.h"
#include "core/draw/input_events.h"
#include "core/layout/joint_editor.h"
#include "core/panels/joint_placement.h"
#include "core/panels/joint_shape.h"

namespace kv {

// ---- the placement dialog ------------------------------------------------------

// The two position sliders: their common range and their values, whole
// inches along the boat.
struct JointSliders {
  JointSliderRange range;
  int top = 0;
  int bottom = 0;
};

// The dialog is shown or comes back to the front: panel 1 selected, no
// joint, the sliders centred on panel 1's range and the joint being placed
// drawn there. A design without panels selects nothing.
JointSliders ActivateJointPlacement(Workspace& ws);

// A panel's node: that panel, no joint, the sliders centred on it.
JointSliders SelectJointPanel(Workspace& ws, int panel);

// A joint's node: that joint and its panel, the sliders on its positions
// (rounded to whole inches, within the panel's range). nullopt, changing
// nothing, when there is no such joint.
std::optional<JointSliders> SelectPlacedJoint(Workspace& ws, int joint);

// A slider moved by the user: the joint being placed follows, and the
// selected joint with it (not while the panel layout is open). A move that
// would take the selected joint off a chine of its panel, or to where it
// would not cross the panel once from edge to edge, is refused with a
// message: the joint stays and the sliders returned are to show it again.
std::optional<JointSliders> MoveJointSliders(Workspace& ws, int top, int bottom);

// "Add Joint", "Remove Joint" and the sliders are refused while the panel
// layout is open: its plates are cut at the joints as they were.
bool JointPlacementEditable(const Workspace& ws);

// "Add Joint": a joint across the selected panel at the sliders, selected.
// Returns its id, 0 when nothing was added; a joint that would not lie on
// both chines of the panel, or would not cross it once from edge to edge,
// is refused with a message.
int AddJointAtSliders(Workspace& ws, int top, int bottom);

// "Remove Joint": the selected joint goes and no joint stays selected (the
// sliders hold the removed joint's positions, which belong to no other).
void RemoveSelectedJoint(Workspace& ws);

// Every way out of the dialog ("Close" and the close box): refused with the
// overlap message while two joints of one panel overlap or touch; otherwise
// the selections are dropped and the views drawn without them.
bool CloseJointPlacement(Workspace& ws);

// ---- the joint editor ----------------------------------------------------------

struct JointEditor {
  JointEditState edit;
  JointEditorView view;
  // The frame of the last redraw: the pick radii and the mouse follow it.
  JointEditorFrame frame;
};

// Opening the editor from the layout: false (telling kNoJointsMessage) when
// the design has no joints or the layout is not open. Otherwise the editor
// shows joint 1; every joint never shaped is laid straight between its flat
// edge points and every joint placed anew gets its ends back on them, and
// the plates are rebuilt from these shapes.
bool OpenJointEditor(Workspace& ws, JointEditor& ed);

// Closing: the selections and the modes are dropped.
void CloseJointEditor(Workspace& ws, JointEditor& ed);

// The editor's tree: a panel's node selects the panel and no joint (the
// picture then shows nothing); a joint's node selects the joint and its
// panel.
void SelectEditorPanel(Workspace& ws, int panel);
bool SelectEditorJoint(Workspace& ws, int joint);

// Redraws the editor's picture from the selection, zoom and scroll bars and
// keeps its frame.
void RedrawJointEditor(const Workspace& ws, JointEditor& ed, PictureSurface& surface);

// The mouse on the editor's picture, in flat-panel inches. Each returns true
// when the picture must be redrawn. A split or merge, and a drag at its
// release, rebuild the layout's plates; a split or drag that would leave a
// segment too short to cut is refused with a message.
bool JointEditorPress(Workspace& ws, JointEditor& ed, const MouseEvent& e);
bool JointEditorMove(Workspace& ws, JointEditor& ed, const MouseEvent& e);
bool JointEditorRelease(Workspace& ws, JointEditor& ed);

// Rebuilds the plates of the open layout from the joints' current shapes
// and announces the change (the layout window redraws). A failure is told
// and leaves the plates as they were.
void RebuildJointPlates(Workspace& ws);

}  // namespace kv
