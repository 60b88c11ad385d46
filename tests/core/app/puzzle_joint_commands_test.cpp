// The puzzle-joint windows' sequences on the 8-panel kayak: placing joints
// with the overlap rule at the way out, the editor's opening, a reshaped
// joint cutting the layout's plates, and the shapes kept by the design file.
#include "core/app/puzzle_joint_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/app/data_panel_commands.h"
#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/recording_port.h"
#include "core/geometry/bezier.h"
#include "core/model/design_file_reader.h"
#include "core/model/joint_points.h"
#include "core/model/model_test_util.h"
#include "support/recording_surface.h"

namespace kv {
namespace {

class PuzzleJointCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("kayak8.KVL");
    std::filesystem::copy_file(test::fixturePath("kayak8.KVL"), path);
    ASSERT_TRUE(OpenDesign(ws(), path));
    ASSERT_EQ(ws().design.jointCount(), 0);
    rec.calls.clear();
  }
  Workspace& ws() { return rec.ws; }
  const PuzzleJoint& joint(int j) { return ws().design.puzzleJoints[static_cast<std::size_t>(j)]; }

  test::ScratchDir dir;
  std::string path;
  test::Recorder rec;
};

TEST_F(PuzzleJointCommands, PlacingJointsAndTheOverlapRuleAtTheWayOut) {
  const JointSliders s = ActivateJointPlacement(ws());
  EXPECT_EQ(ws().view.selectedPanel, 1);
  EXPECT_EQ(ws().view.selectedJoint, 0);
  EXPECT_EQ(s.range, JointSliderRangeOf(ws().design, 1));
  EXPECT_EQ(s.top, CentredSliderValue(s.range));
  EXPECT_DOUBLE_EQ(ws().view.jointTopPoint.x, s.top);

  const JointSliders p3 = SelectJointPanel(ws(), 3);
  const int c = p3.top;
  EXPECT_EQ(AddJointAtSliders(ws(), c, c), 1);
  EXPECT_EQ(AddJointAtSliders(ws(), c + 20, c + 24), 2);
  EXPECT_EQ(ws().view.selectedJoint, 2);
  EXPECT_EQ(joint(2).panel, 3);
  EXPECT_TRUE(CloseJointPlacement(ws()));
  EXPECT_EQ(ws().view.selectedPanel, 0);

  // A third joint touching the first at the top edge: the dialog stays.
  SelectJointPanel(ws(), 3);
  AddJointAtSliders(ws(), c, c + 3);
  rec.messages.clear();
  EXPECT_FALSE(CloseJointPlacement(ws()));
  EXPECT_EQ(rec.messages, std::vector<std::string>{kJointsOverlapMessage});
  EXPECT_EQ(ws().view.selectedJoint, 3);

  // Moved clear by its slider, it is written with the points of its panel.
  MoveJointSliders(ws(), c + 40, c + 41);
  EXPECT_EQ(joint(3).topPosition, c + 40);
  EXPECT_EQ(joint(3).pointsRecomputed, -1);
  EXPECT_TRUE(CloseJointPlacement(ws()));
}

TEST_F(PuzzleJointCommands, AfterRemoveNoJointIsSelectedAndTheSlidersWriteNothing) {
  SelectJointPanel(ws(), 2);
  AddJointAtSliders(ws(), 40, 40);
  SelectJointPanel(ws(), 5);
  AddJointAtSliders(ws(), 50, 50);
  AddJointAtSliders(ws(), 80, 80);
  ASSERT_TRUE(SelectPlacedJoint(ws(), 3).has_value());
  RemoveSelectedJoint(ws());
  EXPECT_EQ(ws().design.jointCount(), 2);
  EXPECT_EQ(ws().view.selectedJoint, 0);
  const PuzzleJoint first = joint(1);
  MoveJointSliders(ws(), 70, 71);
  EXPECT_EQ(joint(1), first);
  // Nothing selected: "Remove Joint" removes nothing.
  RemoveSelectedJoint(ws());
  EXPECT_EQ(ws().design.jointCount(), 2);
}

TEST_F(PuzzleJointCommands, ClickingAJointPutsTheSlidersOnItsRoundedPositions) {
  SelectJointPanel(ws(), 4);
  AddJointAtSliders(ws(), 40, 40);
  ws().design.puzzleJoints[1].topPosition = 37.5;
  ws().design.puzzleJoints[1].bottomPosition = 38.5;
  SelectJointPanel(ws(), 1);
  const auto s = SelectPlacedJoint(ws(), 1);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->top, 38);
  EXPECT_EQ(s->bottom, 38);
  EXPECT_EQ(ws().view.selectedPanel, 4);
  EXPECT_FALSE(SelectPlacedJoint(ws(), 2).has_value());
}

TEST_F(PuzzleJointCommands, AddRemoveAndSlidersWaitWhileTheLayoutIsOpen) {
  SelectJointPanel(ws(), 1);
  AddJointAtSliders(ws(), 60, 60);
  ASSERT_TRUE(OpenPanelLayout(ws(), false, 800, 450));
  EXPECT_FALSE(JointPlacementEditable(ws()));
  EXPECT_EQ(AddJointAtSliders(ws(), 90, 90), 0);
  SelectPlacedJoint(ws(), 1);
  RemoveSelectedJoint(ws());
  EXPECT_EQ(ws().design.jointCount(), 1);
  // Nor do the sliders move it under the plates laid out.
  const PuzzleJoint before = joint(1);
  MoveJointSliders(ws(), 90, 90);
  EXPECT_EQ(joint(1), before);
}

TEST_F(PuzzleJointCommands, TheSlidersReachOnlyWhereBothChinesOfThePanelExist) {
  // Chine 9 ends at 201.96" while panel 8 runs on to the stern.
  const JointSliders s = SelectJointPanel(ws(), 8);
  EXPECT_EQ(s.range.max, 201);
  EXPECT_TRUE(JointPointsProblem(ws().design, 8, 201, 201) == std::nullopt);
  // Placed past the end of chine 9 all the same, the joint is refused.
  rec.messages.clear();
  EXPECT_EQ(AddJointAtSliders(ws(), 202, 202), 0);
  EXPECT_EQ(ws().design.jointCount(), 0);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].find("chine 9"), std::string::npos) << rec.messages[0];
}

// A joint at 201/201 on panel 8 stands while chine 9 reaches 201.96".
// Typing X = 195 for chine 9's end vertex (v59) would leave the joint's
// bottom past the chine's end, where the layout used to cut plates 8 and 9
// stern to bow: the step is refused and names the joint. So is an Undo that
// would take the chine back from under a joint placed after it.
TEST_F(PuzzleJointCommands, AHullStepThatWouldStrandAJointIsRefusedNamingIt) {
  SelectJointPanel(ws(), 8);
  ASSERT_EQ(AddJointAtSliders(ws(), 201, 201), 1);
  ASSERT_TRUE(CloseJointPlacement(ws()));
  ws().selectedVertex = 59;
  const Design placed = ws().design;
  rec.messages.clear();
  SetSelectedCoordinate(ws(), 0, "195");
  EXPECT_EQ(ws().design.vertices[59].pos, placed.vertices[59].pos);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(
      rec.messages[0],
      "This coordinate would leave joint 1 of panel 8 off its chines: its bottom lies beyond the end of "
      "chine 9. Move the joint or remove it in Edit > Puzzle Joints first. [!]");

  // Chine 9 lengthened, a second joint placed where it now reaches, and the
  // lengthening undone: the undo would strand that joint.
  SetSelectedCoordinate(ws(), 0, "205");
  ASSERT_GT(ws().design.vertices[59].pos.x * 204, 204.9);
  SelectJointPanel(ws(), 8);
  ASSERT_EQ(AddJointAtSliders(ws(), 202, 202), 2);
  ASSERT_TRUE(CloseJointPlacement(ws()));
  rec.messages.clear();
  ws().undoStep();
  EXPECT_GT(ws().design.vertices[59].pos.x * 204, 204.9);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].find("This undo would leave joint 2 of panel 8 off its chines"),
            std::string::npos)
      << rec.messages[0];

  // Without the second joint the undo goes through, and the layout cuts
  // plates 8 and 9 at the first joint.
  SelectPlacedJoint(ws(), 2);
  RemoveSelectedJoint(ws());
  ASSERT_TRUE(CloseJointPlacement(ws()));
  ws().undoStep();
  EXPECT_DOUBLE_EQ(ws().design.vertices[59].pos.x, placed.vertices[59].pos.x);
  rec.messages.clear();
  ASSERT_TRUE(OpenPanelLayout(ws(), false, 800, 450));
  EXPECT_EQ(rec.messages, std::vector<std::string>{});
  const auto& outlines = ws().panelLayout.dev.plateOutlines;
  EXPECT_GT(outlines[8].boxMax.x - outlines[8].boxMin.x, 195.0);
  EXPECT_LT(outlines[9].boxMax.x - outlines[9].boxMin.x, 10.0);
  ClosePanelLayout(ws());
}

// Set Length carries the joints with the hull, their places floored to whole
// inches, which can leave a joint at a panel's first inch ahead of a chine's
// start. Whatever the length, a joint stays on its chines or the step is
// refused naming it, the hull as it was.
TEST_F(PuzzleJointCommands, NoSetLengthLeavesAJointOffItsChines) {
  for (const int panel : {2, 5, 8}) {
    const JointSliders s = SelectJointPanel(ws(), panel);
    ASSERT_GT(AddJointAtSliders(ws(), s.range.min, s.range.min), 0) << panel;
  }
  ASSERT_TRUE(CloseJointPlacement(ws()));
  int refused = 0;
  for (int length = 40; length <= 360; length += 7) {
    const Design before = ws().design;
    rec.messages.clear();
    SetButtonClick(ws(), ParamOp::HullLength, std::to_string(length));
    SCOPED_TRACE(length);
    EXPECT_EQ(FindJointOffChines(ws().design), std::nullopt);
    if (rec.messages.empty()) continue;
    ++refused;
    EXPECT_NE(rec.messages[0].find("This length would leave joint"), std::string::npos) << rec.messages[0];
    EXPECT_EQ(ws().design.modelScale, before.modelScale);
  }
  EXPECT_GT(refused, 0);
}

// A file may hold a joint the hull has left behind: it opens and saves as
// it is, but the layout names the joint and how to mend it instead of
// cutting plates from it; moved back onto the panel, it is cut again.
TEST_F(PuzzleJointCommands, AStrandedJointInAFileOpensButCutsNoPlates) {
  SelectJointPanel(ws(), 8);
  ASSERT_EQ(AddJointAtSliders(ws(), 201, 201), 1);
  ASSERT_TRUE(CloseJointPlacement(ws()));
  ws().design.vertices[59].pos.x = 195.0 / 204;
  ASSERT_TRUE(SaveDesign(ws()));
  ASSERT_TRUE(OpenDesign(ws(), path));
  EXPECT_EQ(ws().design.jointCount(), 1);
  ASSERT_TRUE(SaveDesign(ws()));

  rec.messages.clear();
  EXPECT_FALSE(OpenPanelLayout(ws(), false, 800, 450));
  EXPECT_FALSE(ws().panelLayout.open);
  EXPECT_EQ(rec.messages, std::vector<std::string>{
                              "Joint 1 of panel 8 lies off its chines: its bottom lies beyond the end of "
                              "chine 9. Move it onto the panel or remove it in Edit > Puzzle Joints; the "
                              "plates cannot be cut. [!]"});

  // Steps that leave the joint where it was are not held to it.
  ws().selectedVertex = 1;
  rec.messages.clear();
  SetSelectedCoordinate(ws(), 1, "0.5");
  EXPECT_EQ(rec.messages, std::vector<std::string>{});

  ASSERT_TRUE(SelectPlacedJoint(ws(), 1).has_value());
  EXPECT_FALSE(MoveJointSliders(ws(), 190, 190).has_value());
  ASSERT_TRUE(CloseJointPlacement(ws()));
  rec.messages.clear();
  EXPECT_TRUE(OpenPanelLayout(ws(), false, 800, 450));
  EXPECT_EQ(rec.messages, std::vector<std::string>{});
  ClosePanelLayout(ws());
}

// Panel 3 of a wizard boat with a transom narrows to nothing aft: a joint
// there would not cross it once from edge to edge, so the dialog refuses it
// at once, and takes a joint only where the layout can cut it.
TEST(JointPlacementCheck, AJointThatWouldNotCrossItsPanelOnceIsRefusedWhenPlaced) {
  test::Recorder rec;
  Workspace& ws = rec.ws;
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("wizard_kayak_cockpit_transom.kvl")));
  SelectJointPanel(ws, 3);
  rec.messages.clear();
  EXPECT_EQ(AddJointAtSliders(ws, 120, 118), 0);
  EXPECT_EQ(ws.design.jointCount(), 0);
  EXPECT_EQ(rec.messages.size(), 1u);

  ASSERT_EQ(AddJointAtSliders(ws, 60, 60), 1);
  const PuzzleJoint placed = ws.design.puzzleJoints[1];
  rec.messages.clear();
  const std::optional<JointSliders> back = MoveJointSliders(ws, 120, 118);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->top, 60);
  EXPECT_EQ(back->bottom, 60);
  EXPECT_EQ(ws.design.puzzleJoints[1], placed);
  EXPECT_EQ(rec.messages.size(), 1u);
  EXPECT_FALSE(MoveJointSliders(ws, 70, 71).has_value());
  EXPECT_EQ(ws.design.puzzleJoints[1].topPosition, 70);

  // What the dialog takes, the layout cuts.
  ASSERT_TRUE(CloseJointPlacement(ws));
  rec.messages.clear();
  EXPECT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  EXPECT_EQ(rec.messages, std::vector<std::string>{});
  ClosePanelLayout(ws);
}

// Panel 2 of the wizard kayak starts at 121.93": the sliders begin at the
// first whole inch on it, a joint ahead of it is refused, and so is one
// that would leave the plate before it without area; what the dialog takes,
// the layout cuts into plates that all have area.
TEST(JointPlacementCheck, TheFirstSliderPlaceOnAWizardPanelCutsNoEmptyPlate) {
  test::Recorder rec;
  Workspace& ws = rec.ws;
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("wizard_kayak_cockpit_transom.kvl")));
  const JointSliders s = SelectJointPanel(ws, 2);
  EXPECT_EQ(s.range.min, 122);
  // There the panel is still too narrow to be cut across once.
  rec.messages.clear();
  EXPECT_EQ(AddJointAtSliders(ws, 122, 122), 0);
  EXPECT_EQ(rec.messages.size(), 1u);
  rec.messages.clear();
  EXPECT_EQ(AddJointAtSliders(ws, 121, 121), 0);
  EXPECT_EQ(rec.messages,
            std::vector<std::string>{"The joint would not lie on panel 2: its top lies ahead of "
                                     "the panel's start. Place it where both chines of the panel "
                                     "reach."});
  EXPECT_EQ(ws.design.jointCount(), 0);

  // Panel 5 starts where its chines meet at the bow: a joint at 0 would cut
  // a plate of one point there.
  SelectJointPanel(ws, 5);
  rec.messages.clear();
  EXPECT_EQ(AddJointAtSliders(ws, 0, 0), 0);
  EXPECT_EQ(rec.messages,
            std::vector<std::string>{"The joint would leave a plate of panel 5 without area there; "
                                     "the plates could not be cut. Move it further onto the panel."});
  ASSERT_EQ(AddJointAtSliders(ws, 40, 40), 1);
  ASSERT_TRUE(CloseJointPlacement(ws));
  rec.messages.clear();
  ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  EXPECT_EQ(rec.messages, std::vector<std::string>{});
  for (const auto* outlines :
       {&ws.panelLayout.dev.plateOutlines, &ws.panelLayout.dev.mirroredPlateOutlines}) {
    for (int k = 1; k <= ws.design.plateCount(); ++k) {
      const PlateOutline& o = (*outlines)[static_cast<std::size_t>(k)];
      EXPECT_GT((o.boxMax.x - o.boxMin.x) * (o.boxMax.y - o.boxMin.y), 1.0) << "plate " << k;
    }
  }
  ClosePanelLayout(ws);

  // Nor does a design that already holds such a joint get its plates cut.
  AddPuzzleJoint(ws.design, 5, 0, 0);
  rec.messages.clear();
  EXPECT_FALSE(OpenPanelLayout(ws, false, 800, 450));
  EXPECT_EQ(rec.messages, std::vector<std::string>{
                              "Joint 2 leaves a plate of panel 5 without area. Move the joint further onto "
                              "the panel, or remove it, in Edit > Puzzle Joints; the plates cannot be cut. "
                              "[!]"});
}

// The layout opened with one joint on panel 1, and the editor on it.
class JointEditing : public PuzzleJointCommands {
 protected:
  void SetUp() override {
    PuzzleJointCommands::SetUp();
    SelectJointPanel(ws(), 1);
    AddJointAtSliders(ws(), 60, 62);
    CloseJointPlacement(ws());
    ASSERT_TRUE(OpenPanelLayout(ws(), false, 800, 450));
    ASSERT_TRUE(OpenJointEditor(ws(), ed));
    RedrawJointEditor(ws(), ed, surface);
    ws().design.designModified = false;
    rec.calls.clear();
  }
  // The editor picture's mouse at a flat-panel point.
  MouseEvent at(const Point3D& p) {
    MouseEvent e;
    e.button = 1;
    e.x = p.x;
    e.y = p.y;
    return e;
  }
  // The joint split at parameter t of its one segment, then that point of
  // the second segment dragged dy across the panel.
  void splitAndDrag(double t, Point3D JointSegment::*point, double dy) {
    const JointSegment g = joint(1).segments[1];
    ToggleAddVertexMode(ed.edit);
    JointEditorPress(ws(), ed, at(BezierPoint(g.p0, g.p1, g.p2, g.p3, t)));
    JointEditorRelease(ws(), ed);
    ToggleAddVertexMode(ed.edit);
    Point3D p = joint(1).segments[2].*point;
    JointEditorPress(ws(), ed, at(p));
    p.y += dy;
    JointEditorMove(ws(), ed, at(p));
    JointEditorRelease(ws(), ed);
  }
  JointEditor ed;
  test::RecordingSurface surface{853, 661};
};

TEST_F(JointEditing, OpeningLaysANewJointStraightBetweenItsEdgePoints) {
  const PuzzleJoint& j = joint(1);
  EXPECT_EQ(j.active, 0);
  ASSERT_EQ(j.segmentCount(), 1);
  const JointSegment& g = j.segments[1];
  const DevelopedPanel& p = ws().panelLayout.dev.developedPanels[1];
  EXPECT_EQ(g.p0.x, p.edge1[static_cast<std::size_t>(j.edge1Index)].x);
  EXPECT_EQ(g.p3.y, p.edge2[static_cast<std::size_t>(j.edge2Index)].y);
  EXPECT_DOUBLE_EQ(g.p1.x, g.p0.x + 0.33 * (g.p3.x - g.p0.x));
  EXPECT_DOUBLE_EQ(g.p2.y, g.p0.y + 0.66 * (g.p3.y - g.p0.y));
  EXPECT_EQ(ws().view.selectedJoint, 1);
  EXPECT_EQ(ws().view.selectedPanel, 1);
  EXPECT_TRUE(ed.frame.shown);
  EXPECT_EQ(ws().design.plateCount(), ws().design.panelCount() + 1);
}

TEST_F(JointEditing, SplitAndDragCutThePlatesAnewAndMarkTheDesign) {
  const JointSegment g = joint(1).segments[1];
  const Point3D mid = BezierPoint(g.p0, g.p1, g.p2, g.p3, 0.5);
  ToggleAddVertexMode(ed.edit);
  EXPECT_TRUE(JointEditorPress(ws(), ed, at(mid)));
  JointEditorRelease(ws(), ed);
  EXPECT_EQ(joint(1).segmentCount(), 2);
  EXPECT_TRUE(ws().design.designModified);
  EXPECT_EQ(rec.calls, std::vector<std::string>{"[Design]"});
  ToggleAddVertexMode(ed.edit);

  // The new vertex dragged an inch across the panel: the plates that meet
  // at the joint follow at the release.
  const std::vector<Point3D> before = ws().panelLayout.dev.plateOutlines[1].endJointOutline;
  const Point3D vertex = joint(1).segments[2].p0;
  EXPECT_FALSE(JointEditorPress(ws(), ed, at(vertex)));
  EXPECT_EQ(ed.edit.dragTarget, 8);
  Point3D to = vertex;
  to.x += 1.0;
  EXPECT_TRUE(JointEditorMove(ws(), ed, at(to)));
  EXPECT_EQ(rec.calls.size(), 1u);  // nothing rebuilt while the mouse moves
  EXPECT_TRUE(JointEditorRelease(ws(), ed));
  EXPECT_EQ(joint(1).segments[1].p3.x, to.x);
  EXPECT_NE(ws().panelLayout.dev.plateOutlines[1].endJointOutline, before);
  EXPECT_EQ(rec.calls.size(), 2u);
}

// A vertex dragged beyond any boat would make a file no one could open: the
// release takes the whole drag back and says why; the plates stay as cut.
TEST_F(JointEditing, ADragThatWouldLeaveAnUnusableDesignIsTakenBackAtTheRelease) {
  const JointSegment g = joint(1).segments[1];
  ToggleAddVertexMode(ed.edit);
  JointEditorPress(ws(), ed, at(BezierPoint(g.p0, g.p1, g.p2, g.p3, 0.5)));
  JointEditorRelease(ws(), ed);
  ToggleAddVertexMode(ed.edit);
  const PuzzleJoint split = joint(1);
  const std::vector<Point3D> plates = ws().panelLayout.dev.plateOutlines[1].endJointOutline;
  rec.messages.clear();

  Point3D to = split.segments[2].p0;
  JointEditorPress(ws(), ed, at(to));
  to.x += 1e6;
  JointEditorMove(ws(), ed, at(to));
  EXPECT_TRUE(JointEditorRelease(ws(), ed));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].rfind("This joint shape would leave the design unusable: ", 0), 0u)
      << rec.messages[0];
  EXPECT_EQ(joint(1).segments[2].p0.x, split.segments[2].p0.x);
  EXPECT_EQ(joint(1).segments[1].p3.x, split.segments[1].p3.x);
  EXPECT_EQ(ws().panelLayout.dev.plateOutlines[1].endJointOutline, plates);
  EXPECT_EQ(ed.edit.dragTarget, 0);
}

// Where a point lies against the joint's chord, as the complex ratio
// (q - start) / (end - start): unchanged when the shape moves with its ends.
std::pair<double, double> alongChord(const PuzzleJoint& j, const Point3D& q) {
  const Point3D& a = j.segments[1].p0;
  const Point3D& b = j.segments[static_cast<std::size_t>(j.segmentCount())].p3;
  const double ux = b.x - a.x, uy = b.y - a.y, n = ux * ux + uy * uy;
  const double dx = q.x - a.x, dy = q.y - a.y;
  return {(dx * ux + dy * uy) / n, (dy * ux - dx * uy) / n};
}

// A shaped joint moved along the panel by the placement sliders is cut at
// its new place with its shape, not stretched back to where it was.
TEST_F(JointEditing, ASlidersMoveTakesTheShapeAlong) {
  splitAndDrag(0.5, &JointSegment::p0, 1.0);
  ASSERT_EQ(joint(1).segmentCount(), 2);
  const PuzzleJoint shaped = joint(1);
  CloseJointEditor(ws(), ed);
  ClosePanelLayout(ws());

  ActivateJointPlacement(ws());
  const auto s = SelectPlacedJoint(ws(), 1);
  ASSERT_TRUE(s.has_value());
  const int to = std::min(s->range.max - 5, 100);
  MoveJointSliders(ws(), to, to + 2);
  ASSERT_TRUE(CloseJointPlacement(ws()));
  ASSERT_TRUE(OpenPanelLayout(ws(), false, 800, 450));

  const PuzzleJoint& moved = joint(1);
  EXPECT_GT(moved.segments[1].p0.x - shaped.segments[1].p0.x, 20.0);
  for (int k = 1; k <= 2; ++k) {
    const JointSegment& a = moved.segments[static_cast<std::size_t>(k)];
    const JointSegment& b = shaped.segments[static_cast<std::size_t>(k)];
    for (const auto& [p, q] : {std::pair{a.p1, b.p1}, std::pair{a.p2, b.p2}, std::pair{a.p3, b.p3}}) {
      const auto [t, u] = alongChord(moved, p);
      const auto [t0, u0] = alongChord(shaped, q);
      EXPECT_NEAR(t, t0, 1e-9);
      EXPECT_NEAR(u, u0, 1e-9);
    }
  }
}

TEST_F(JointEditing, APanelNodeShowsNothingAndTheMouseDoesNothing) {
  SelectEditorPanel(ws(), 2);
  EXPECT_EQ(ws().view.selectedJoint, 0);
  RedrawJointEditor(ws(), ed, surface);
  EXPECT_FALSE(ed.frame.shown);
  const PuzzleJoint before = joint(1);
  EXPECT_FALSE(JointEditorPress(ws(), ed, at(before.segments[1].p1)));
  EXPECT_FALSE(JointEditorMove(ws(), ed, at(before.segments[1].p0)));
  EXPECT_EQ(joint(1), before);
  EXPECT_TRUE(SelectEditorJoint(ws(), 1));
  EXPECT_EQ(ws().view.selectedPanel, 1);
  CloseJointEditor(ws(), ed);
  EXPECT_EQ(ws().view.selectedJoint, 0);
  EXPECT_EQ(ws().view.selectedPanel, 0);
}

TEST_F(JointEditing, EditedShapesAreSavedAndReadBack) {
  splitAndDrag(0.3, &JointSegment::p1, 0.75);
  const PuzzleJoint edited = joint(1);
  ASSERT_EQ(edited.segmentCount(), 2);
  ClosePanelLayout(ws());

  ASSERT_TRUE(SaveDesign(ws()));
  const DesignReadResult back = ReadDesignFile(path);
  ASSERT_TRUE(back.ok);
  ASSERT_EQ(back.design.jointCount(), 1);
  const PuzzleJoint& j = back.design.puzzleJoints[1];
  ASSERT_EQ(j.segmentCount(), 2);
  for (int s = 1; s <= 2; ++s) {
    const JointSegment& a = j.segments[static_cast<std::size_t>(s)];
    const JointSegment& b = edited.segments[static_cast<std::size_t>(s)];
    EXPECT_EQ(a.p0, b.p0);
    EXPECT_EQ(a.p1, b.p1);
    EXPECT_EQ(a.p2, b.p2);
    EXPECT_EQ(a.p3, b.p3);
  }
  EXPECT_EQ(j.active, 0);
}

}  // namespace
}  // namespace kv
