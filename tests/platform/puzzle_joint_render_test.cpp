// A puzzle joint reshaped in the editor, rendered offscreen and compared with
// exact golden images: the editor's picture, and the plate of the layout
// cut along the joint with its gap.
#include <gtest/gtest.h>

#include <string>

#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/puzzle_joint_commands.h"
#include "core/geometry/bezier.h"
#include "core/layout/draw_panels.h"
#include "platform/image_surface.h"
#include "support/golden.h"

namespace kv {
namespace {

using platform::ImageSurface;

MouseEvent at(double x, double y) {
  MouseEvent e;
  e.button = 1;
  e.x = x;
  e.y = y;
  return e;
}

// The 8-panel kayak with one joint across panel 6, split in the middle and
// its new vertex dragged 0.6 inch along the panel: a joint with a tongue.
struct ReshapedJoint {
  Workspace ws;
  JointEditor ed;
  ImageSurface editor{569, 441};

  ReshapedJoint() {
    EXPECT_TRUE(OpenDesign(ws, std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
    SelectJointPanel(ws, 6);
    EXPECT_EQ(AddJointAtSliders(ws, 80, 80), 1);
    EXPECT_TRUE(CloseJointPlacement(ws));
    EXPECT_TRUE(OpenPanelLayout(ws, false, 1000, 560));
    EXPECT_TRUE(OpenJointEditor(ws, ed));
    editor.setTwipsPerPixel(15.0, 15.0);
    RedrawJointEditor(ws, ed, editor);
    const JointSegment g = ws.design.puzzleJoints[1].segments[1];
    const Point3D mid = BezierPoint(g.p0, g.p1, g.p2, g.p3, 0.5);
    ToggleAddVertexMode(ed.edit);
    JointEditorPress(ws, ed, at(mid.x, mid.y));
    JointEditorRelease(ws, ed);
    ToggleAddVertexMode(ed.edit);
    RedrawJointEditor(ws, ed, editor);
    JointEditorPress(ws, ed, at(mid.x, mid.y));
    JointEditorMove(ws, ed, at(mid.x + 0.6, mid.y));
    JointEditorRelease(ws, ed);
    RedrawJointEditor(ws, ed, editor);
  }
};

TEST(PuzzleJointRender, TheEditorShowsTheReshapedJoint) {
  ReshapedJoint r;
  ASSERT_EQ(r.ws.design.puzzleJoints[1].segmentCount(), 2);
  test::ExpectGolden(r.editor.image(), "joint_editor_kayak");
}

TEST(PuzzleJointRender, ThePlateIsCutAlongTheJointWithItsGap) {
  ReshapedJoint r;
  PanelLayout& l = r.ws.panelLayout;
  const Design& d = r.ws.design;
  int plate = 0;
  for (int k = 1; k <= d.plateCount(); ++k)
    if (d.plates[static_cast<std::size_t>(k)].endJoint == 1) plate = k;
  ASSERT_NE(plate, 0);
  l.boxes.fill(false);
  l.setBox(LayoutBox::DeckPlates, true);
  l.setBox(LayoutBox::HullPlates, true);
  // A window of 24 by 14 inches around the middle of the plate's joint end.
  const PlateOutline& o = l.dev.plateOutlines[static_cast<std::size_t>(plate)];
  const Point3D& m = o.endJointOutline[static_cast<std::size_t>(o.endJointCount / 2)];
  const Point2D at = d.plates[static_cast<std::size_t>(plate)].layoutPos;
  const int cx = static_cast<int>(at.x + m.x);
  const int cy = static_cast<int>(at.y + m.y);
  l.view = LayoutView{cx + 12, cy + 7, cx - 12, cy - 7};
  ImageSurface picture(960, 560);
  picture.setTwipsPerPixel(15.0, 15.0);
  drawpanels(picture, l, d, r.ws.hydro, PanelLayoutDrawInputs(r.ws));
  test::ExpectGolden(picture.image(), "layout_kayak_joint_plate");
}

TEST(PuzzleJointRender, ThePanelShowsTheJointAsTheTwoEdgesOfItsGap) {
  ReshapedJoint r;
  PanelLayout& l = r.ws.panelLayout;
  const Design& d = r.ws.design;
  l.boxes.fill(false);
  l.setBox(LayoutBox::Deck, true);
  l.setBox(LayoutBox::Hull, true);
  // Four inches by two about the tip of the tongue: the 1/128 inch gap
  // shows as two lines.
  const Point3D& tip = d.puzzleJoints[1].segments[2].p0;
  const int cx = static_cast<int>(l.places.panelX[6] + tip.x);
  const int cy = static_cast<int>(l.places.panelY[6] + tip.y);
  l.view = LayoutView{cx + 2, cy + 1, cx - 2, cy - 1};
  ImageSurface picture(960, 480);
  picture.setTwipsPerPixel(15.0, 15.0);
  drawpanels(picture, l, d, r.ws.hydro, PanelLayoutDrawInputs(r.ws));
  test::ExpectGolden(picture.image(), "layout_kayak_joint_gap");
}

}  // namespace
}  // namespace kv
