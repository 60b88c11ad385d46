/*
 * Drives puzzle joints through two dialogs. The placement dialog sets the selected panel and joint
 * and the joint's preview points from the slider positions. Each design change is made on a copy
 * and taken only if TakeIfSound accepts it, and only while the panel layout is closed. The joint
 * editor works only while the layout is open. Opening it prepares each joint and rebuilds the
 * plates; a press takes a snapshot, a move changes the joint in place, and a release checks the
 * snapshot with KeepIfSound, rebuilding the plates when the shape changed or was refused.
 */
#include "core/app/puzzle_joint_commands.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/app/design_guard.h"
#include "core/app/panel_layout_commands.h"
#include "core/numbers/numbers.h"
#include "core/panels/develop_panels.h"
#include "core/panels/joint_outlines.h"
#include "core/panels/plates.h"

namespace kv {
namespace {

// Joints are numbered from 1: index 0, or any index past jointCount, gives null.
PuzzleJoint* jointOf(Workspace& ws, int j) {
  if (j < 1 || j > ws.design.jointCount()) return nullptr;
  return &ws.design.puzzleJoints[static_cast<std::size_t>(j)];
}

// Without a port the message is dropped.
void tell(Workspace& ws, const std::string& text) {
  if (ws.port()) ws.port()->showMessage(text, false);
}

// The joint being placed: the selected panel's points at the two positions.
void updatePlacement(Workspace& ws, int top, int bottom) {
  std::tie(ws.view.jointTopPoint, ws.view.jointBottomPoint) =
      JointPointsAt(ws.design, ws.view.selectedPanel, top, bottom);
}

// Why the selected panel cannot take a joint at these slider positions.
std::optional<std::string> placementProblem(const Workspace& ws, int top, int bottom) {
  return CheckJointPlacement(ws.design, ws.hydroSettings(), ws.view.selectedPanel, top, bottom);
}

// Both sliders start at the centre value of the panel's range.
JointSliders centredOn(const Workspace& ws, int panel) {
  JointSliders s;
  s.range = JointSliderRangeOf(ws.design, panel);
  s.top = s.bottom = CentredSliderValue(s.range);
  return s;
}

int withinRange(const JointSliderRange& r, double position) {
  return std::clamp(toInt(position), std::min(r.min, r.max), std::max(r.min, r.max));
}

// A joint as the editor first sees it: one never shaped becomes a straight
// cut between its flat edge points, one placed anew is carried whole onto
// them. A joint the development did not find on its panel stays as it is.
void prepareForEditing(PuzzleJoint& joint, const PanelDevelopment& dev) {
  // A joint whose panel, segments or edge indices fall outside the development is left unchanged.
  if (joint.panel < 1 || joint.panel > dev.panelCount() || joint.segmentCount() < 1) return;
  const DevelopedPanel& p = dev.developedPanels[static_cast<std::size_t>(joint.panel)];
  if (joint.edge1Index < 1 || joint.edge1Index > p.edge1Count()) return;
  if (joint.edge2Index < 1 || joint.edge2Index > p.edge2Count()) return;
  const Point3D& e1 = p.edge1[static_cast<std::size_t>(joint.edge1Index)];
  const Point3D& e2 = p.edge2[static_cast<std::size_t>(joint.edge2Index)];
  JointSegment& first = joint.segments[1];
  // The first segment becomes a straight cubic: with e1 (0,0) and e2 (3,6), p1 is (0.99,1.98) and
  // p2 is (1.98,3.96). z is set to 0.
  if (joint.active != 0) {
    joint.active = 0;
    first.p0 = Point3D{e1.x, e1.y, 0.0};
    first.p3 = Point3D{e2.x, e2.y, 0.0};
    first.p1 = Point3D{first.p0.x + 0.33 * (first.p3.x - first.p0.x),
                       first.p0.y + 0.33 * (first.p3.y - first.p0.y), 0.0};
    first.p2 = Point3D{first.p0.x + 0.66 * (first.p3.x - first.p0.x),
                       first.p0.y + 0.66 * (first.p3.y - first.p0.y), 0.0};
  }
  // SeatJointEnds runs only once for each recomputation, because the flag is cleared right after.
  if (joint.pointsRecomputed != 0) {
    SeatJointEnds(joint, e1, e2);
    joint.pointsRecomputed = 0;
  }
}

}  // namespace

// ---- the placement dialog ------------------------------------------------------

JointSliders ActivateJointPlacement(Workspace& ws) {
  // The first panel is selected, or 0 when the design has none.
  ws.view.selectedPanel = ws.design.panelCount() >= 1 ? 1 : 0;
  ws.view.selectedJoint = 0;
  const JointSliders s = centredOn(ws, ws.view.selectedPanel);
  updatePlacement(ws, s.top, s.bottom);
  ws.notify(Change::Selection);
  return s;
}

JointSliders SelectJointPanel(Workspace& ws, int panel) {
  if (!ws.design.validPanel(panel)) panel = 0;
  ws.view.selectedPanel = panel;
  ws.view.selectedJoint = 0;
  const JointSliders s = centredOn(ws, panel);
  updatePlacement(ws, s.top, s.bottom);
  ws.notify(Change::Selection);
  return s;
}

std::optional<JointSliders> SelectPlacedJoint(Workspace& ws, int j) {
  const PuzzleJoint* joint = jointOf(ws, j);
  if (!joint) return std::nullopt;
  ws.view.selectedJoint = j;
  ws.view.selectedPanel = ws.design.validPanel(joint->panel) ? joint->panel : 0;
  JointSliders s;
  s.range = JointSliderRangeOf(ws.design, ws.view.selectedPanel);
  // A joint left outside its panel's range by a change of the hull shows at
  // the nearest end of the range.
  s.top = withinRange(s.range, joint->topPosition);
  s.bottom = withinRange(s.range, joint->bottomPosition);
  updatePlacement(ws, s.top, s.bottom);
  ws.notify(Change::Selection);
  return s;
}

std::optional<JointSliders> MoveJointSliders(Workspace& ws, int top, int bottom) {
  const PuzzleJoint* joint = jointOf(ws, ws.view.selectedJoint);
  // The sliders only ever write a joint of the panel they range over, and
  // not while the layout shows plates cut at the joint's old place.
  if (joint && joint->panel == ws.view.selectedPanel && JointPlacementEditable(ws)) {
    // A refused place leaves the design unchanged; reselecting the joint returns slider values
    // read from its stored positions.
    if (auto problem = placementProblem(ws, top, bottom)) {
      tell(ws, *problem);
      // The joint stays; the sliders go back to it.
      std::optional<JointSliders> back = SelectPlacedJoint(ws, ws.view.selectedJoint);
      return back;
    }
    updatePlacement(ws, top, bottom);
    // The move is made on a copy; if TakeIfSound refuses it, the sliders go back to the stored
    // joint.
    Design moved = ws.design;
    MovePuzzleJoint(moved, ws.view.selectedJoint, top, bottom);
    if (!TakeIfSound(ws, std::move(moved), "This joint place")) {
      std::optional<JointSliders> back = SelectPlacedJoint(ws, ws.view.selectedJoint);
      return back;
    }
    ws.notify(Change::Design | Change::Selection);
    return std::nullopt;
  }
  // With no joint of this panel selected, or while editing is barred, only the preview points
  // follow the sliders.
  updatePlacement(ws, top, bottom);
  ws.notify(Change::Selection);
  return std::nullopt;
}

bool JointPlacementEditable(const Workspace& ws) { return ws.designLoaded() && !ws.panelLayout.open; }

int AddJointAtSliders(Workspace& ws, int top, int bottom) {
  if (!JointPlacementEditable(ws) || !ws.design.validPanel(ws.view.selectedPanel)) return 0;
  updatePlacement(ws, top, bottom);
  if (auto problem = placementProblem(ws, top, bottom)) {
    tell(ws, *problem);
    return 0;
  }
  Design added = ws.design;
  // The new joint is selected only after the design is accepted; 0 means nothing was added.
  const int joint = AddPuzzleJoint(added, ws.view.selectedPanel, top, bottom);
  if (!TakeIfSound(ws, std::move(added), "A new joint")) return 0;
  ws.view.selectedJoint = joint;
  ws.notify(Change::Design | Change::Selection);
  return ws.view.selectedJoint;
}

void RemoveSelectedJoint(Workspace& ws) {
  Design removed = ws.design;
  // The conditions short-circuit: removal runs only when editing is allowed, and TakeIfSound only
  // when removal succeeded. Any failure still announces the selection.
  if (JointPlacementEditable(ws) && RemovePuzzleJoint(removed, ws.view.selectedJoint) &&
      TakeIfSound(ws, std::move(removed), "Removing this joint")) {
    ws.view.selectedJoint = 0;
    ws.notify(Change::Design | Change::Selection);
    return;
  }
  ws.notify(Change::Selection);
}

bool CloseJointPlacement(Workspace& ws) {
  // The dialog stays open while joints overlap, and the selection is kept.
  if (!JointsDoNotOverlap(ws.design)) {
    tell(ws, kJointsOverlapMessage);
    return false;
  }
  ws.view.selectedPanel = 0;
  ws.view.selectedJoint = 0;
  ws.notify(Change::Selection);
  return true;
}

// ---- the joint editor ----------------------------------------------------------

bool OpenJointEditor(Workspace& ws, JointEditor& ed) {
  if (!ws.panelLayout.open) return false;
  if (ws.design.jointCount() < 1) {
    tell(ws, kNoJointsMessage);
    return false;
  }
  ed = JointEditor{};
  // The editor always starts at joint 1 and its panel. Joints are prepared in place before the
  // plates are rebuilt from them.
  ws.view.selectedJoint = 1;
  ws.view.selectedPanel = ws.design.puzzleJoints[1].panel;
  for (int j = 1; j <= ws.design.jointCount(); ++j)
    prepareForEditing(ws.design.puzzleJoints[static_cast<std::size_t>(j)], ws.panelLayout.dev);
  RebuildJointPlates(ws);
  return true;
}

void CloseJointEditor(Workspace& ws, JointEditor& ed) {
  ed.edit = JointEditState{};
  ws.view.selectedPanel = 0;
  ws.view.selectedJoint = 0;
  ws.notify(Change::Selection);
}

void SelectEditorPanel(Workspace& ws, int panel) {
  ws.view.selectedPanel = ws.design.validPanel(panel) ? panel : 0;
  ws.view.selectedJoint = 0;
  ws.notify(Change::Selection);
}

bool SelectEditorJoint(Workspace& ws, int j) {
  const PuzzleJoint* joint = jointOf(ws, j);
  if (!joint) return false;
  ws.view.selectedJoint = j;
  ws.view.selectedPanel = joint->panel;
  ws.notify(Change::Selection);
  return true;
}

void RedrawJointEditor(const Workspace& ws, JointEditor& ed, PictureSurface& surface) {
  // The frame is kept because a press needs it: it must be shown, and it supplies the view width.
  ed.frame = redrawJointEditor(surface, ws.design, ws.panelLayout.dev, ws.view.selectedJoint, ed.view,
                               EffectiveJointGapExponent(ws.prefs.jointGapExponent), ws.passInputs.curveStep);
}

bool JointEditorPress(Workspace& ws, JointEditor& ed, const MouseEvent& e) {
  PuzzleJoint* joint = jointOf(ws, ws.view.selectedJoint);
  if (!joint || !ed.frame.shown) return false;
  ed.edit.viewWidth = ed.frame.viewWidth;
  ws.editStart.reset();
  // The snapshot is taken before the press, so a shape change it makes can be checked.
  CommitSnapshot before = TakeCommitSnapshot(ws);
  const JointPressResult r = PressJoint(*joint, ed.edit, e.x, e.y);
  if (r.refusal) tell(ws, *r.refusal);
  if (r.shapeChanged) {
    ws.design.designModified = true;
    // A refused shape cancels the drag and rebuilds the plates; true asks for a redraw.
    if (!KeepIfSound(ws, std::move(before), "This joint shape")) {
      ed.edit.dragTarget = 0;
      RebuildJointPlates(ws);
      return true;
    }
  }
  // Kept for the release, should the drag leave the design unusable.
  if (ed.edit.dragTarget != 0) ws.editStart = r.shapeChanged ? TakeCommitSnapshot(ws) : std::move(before);
  if (!r.shapeChanged) return false;
  RebuildJointPlates(ws);
  return true;
}

bool JointEditorMove(Workspace& ws, JointEditor& ed, const MouseEvent& e) {
  PuzzleJoint* joint = jointOf(ws, ws.view.selectedJoint);
  if (!joint || !DragJoint(*joint, ed.edit, e.x, e.y)) return false;
  // Drag steps are not checked; the release checks the whole drag against the snapshot.
  ws.design.designModified = true;
  return true;
}

bool JointEditorRelease(Workspace& ws, JointEditor& ed) {
  PuzzleJoint* joint = jointOf(ws, ws.view.selectedJoint);
  if (!joint) {
    // With no joint selected, any drag is cancelled.
    ed.edit.dragTarget = 0;
    return false;
  }
  const JointReleaseResult r = ReleaseJoint(*joint, ed.edit);
  if (r.refusal) tell(ws, *r.refusal);
  bool refused = false;
  // editStart is set only by a press that left a drag target.
  if (ws.editStart) {
    std::optional<CommitSnapshot> start = std::move(ws.editStart);
    ws.editStart.reset();
    refused = !KeepIfSound(ws, std::move(*start), "This joint shape");
  }
  if (r.shapeChanged || refused) RebuildJointPlates(ws);
  // True when a redraw or message is due: a changed or refused shape, or a refusal from
  // ReleaseJoint.
  return r.shapeChanged || refused || r.refusal.has_value();
}

void RebuildJointPlates(Workspace& ws) {
  if (!ws.panelLayout.open) return;
  // Plates are rebuilt only while the layout is open; both the problem message and the reset
  // message are shown.
  const PlateBuild b = updatePlateMeshes(ws.design, ws.panelLayout.dev, ws.prefs.jointGapExponent);
  if (b.problem) tell(ws, *b.problem);
  if (b.layoutReset) tell(ws, kPlateLayoutResetMessage);
  ws.notify(Change::Design);
}

}  // namespace kv
