// The puzzle-joint windows' sequences on the 8-panel kayak: placing joints
// with the overlap rule at the way out, the editor's opening, a reshaped
// joint cutting the layout's plates, and the shapes kept by the design file.
#include "core/app/puzzle_joint_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/recording_port.h"
#include "core/geometry/bezier.h"
#include "core/model/design_file_reader.h"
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

TEST_F(PuzzleJointCommands, AddAndRemoveWaitWhileTheLayoutIsOpen) {
  SelectJointPanel(ws(), 1);
  AddJointAtSliders(ws(), 60, 60);
  ASSERT_TRUE(OpenPanelLayout(ws(), false, 800, 450));
  EXPECT_FALSE(JointPlacementEditable(ws()));
  EXPECT_EQ(AddJointAtSliders(ws(), 90, 90), 0);
  SelectPlacedJoint(ws(), 1);
  RemoveSelectedJoint(ws());
  EXPECT_EQ(ws().design.jointCount(), 1);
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
    ws().design.designModified = 0;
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
  EXPECT_EQ(ws().design.designModified, -1);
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
  const JointSegment g = joint(1).segments[1];
  ToggleAddVertexMode(ed.edit);
  JointEditorPress(ws(), ed, at(BezierPoint(g.p0, g.p1, g.p2, g.p3, 0.3)));
  JointEditorRelease(ws(), ed);
  ToggleAddVertexMode(ed.edit);
  Point3D handle = joint(1).segments[2].p1;
  JointEditorPress(ws(), ed, at(handle));
  handle.y += 0.75;
  JointEditorMove(ws(), ed, at(handle));
  JointEditorRelease(ws(), ed);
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
