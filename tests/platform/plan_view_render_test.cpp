// The top and bottom views rendered offscreen: colours at known places, and
// exact golden images (support/golden.h).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "../core/views/plan_view_test_design.h"
#include "core/views/plan_view_painter.h"
#include "platform/image_surface.h"
#include "support/golden.h"

namespace kv {
namespace {

using platform::ImageSurface;
using test::ExpectGolden;

// A 400 x 150 picture on a 1600-pixel screen: the kayak's window is -5..205
// by 39..-39 inches, so world (x, z) is pixel ((x + 5) * 400 / 210,
// (39 - z) * 150 / 78).
class PlanViewRender : public ::testing::Test {
 protected:
  PlanViewRender()
      : design(plan_test::MakeKayak()),
        hydro(plan_test::MakeHydro(design)),
        view(plan_test::MakeViewState()),
        ctx{design, hydro, settings, view},
        picture(400, 150) {
    picture.setTwipsPerPixel(15.0, 15.0);
  }

  // A repaint whose result the view state keeps, as the shell keeps it.
  PlanRepaintStatus Paint(PlanSide side, ImageSurface& surface) {
    const PlanViewResult r = DrawPlanView(side, surface, ctx);
    StorePlanViewResult(view, r);
    return r.status;
  }

  static int Px(double x) { return static_cast<int>((x + 5.0) * 400.0 / 210.0); }
  static int Py(double z) { return static_cast<int>((39.0 - z) * 150.0 / 78.0); }
  Rgb At(double x, double z) const { return picture.pixel(Px(x), Py(z)); }

  // Everything optional switched on, for the golden images.
  void Decorate() {
    plan_test::Decorate(design, hydro, settings, view);
    settings.currentStation = 13;
    PuzzleJoint joint;
    joint.panel = 5;
    joint.topPoint.x = 60.0;
    joint.topPoint.z = 11.0;
    joint.bottomPoint.x = 64.0;
    joint.bottomPoint.z = 9.0;
    design.puzzleJoints.push_back(joint);
    view.selectedJoint = 1;
    design.vertices[design.chineSegments[design.chines[5].planSegments[1]].endVertex].pos.tag1 = -1;
  }

  Design design;
  HydroState hydro;
  HydroSettings settings;
  ViewState view;
  PlanViewContext ctx;
  ImageSurface picture;
};

TEST_F(PlanViewRender, ShadesAtKnownPlaces) {
  ASSERT_EQ(Paint(PlanSide::Top, picture), PlanRepaintStatus::Done);
  EXPECT_EQ(view.main(ViewId::Top).window, (ViewWindow{-5, 205, 39, -39}));
  // Deck panel 1 (between the ridge and chine 2) lies over everything, on
  // both halves; the background around the hull.
  EXPECT_EQ(At(100, 3.5), rgb(0, 230, 230));
  EXPECT_EQ(At(100, -3.5), rgb(0, 230, 230));
  EXPECT_EQ(At(199, 33), rgb(150, 150, 255));
  EXPECT_EQ(At(100, -33), rgb(150, 150, 255));

  // The bottom view paints the keel panel (8) last.
  ImageSurface bottom(400, 150);
  ASSERT_EQ(Paint(PlanSide::Bottom, bottom), PlanRepaintStatus::Done);
  EXPECT_EQ(bottom.pixel(Px(100), Py(2)), rgb(0, 35, 35));
  EXPECT_EQ(bottom.pixel(Px(100), Py(-2)), rgb(0, 35, 35));
}

TEST_F(PlanViewRender, SelectedPanelWireframeAndLines) {
  view.selectedPanel = 1;
  settings.currentStation = 10;  // x = 100 inches
  ASSERT_EQ(Paint(PlanSide::Top, picture), PlanRepaintStatus::Done);
  EXPECT_EQ(At(80, 3.5), rgb(175, 100, 75));
  EXPECT_EQ(At(80, -3.5), rgb(175, 100, 75));
  EXPECT_EQ(picture.pixel(Px(100), Py(30)), rgb(200, 0, 0));

  view.drawSolid = false;
  ASSERT_EQ(Paint(PlanSide::Top, picture), PlanRepaintStatus::Done);
  EXPECT_EQ(At(80, 3.5), rgb(150, 150, 255));
  EXPECT_EQ(At(80, -3.5), rgb(150, 150, 255));
}

TEST_F(PlanViewRender, DottedLcbAndOverlayMarkers) {
  settings.lcbVisible = true;
  hydro.lcbPosition.x = 150.0;
  view.activeView = ViewId::Top;
  const int chine2Mid = design.chineSegments[design.chines[2].planSegments[1]].endVertex;
  design.vertices[chine2Mid].pos.tag1 = -1;
  ASSERT_EQ(Paint(PlanSide::Top, picture), PlanRepaintStatus::Done);
  int red = 0, gaps = 0;
  for (int y = Py(35); y <= Py(25); ++y) {
    const Rgb c = picture.pixel(Px(150), y);
    if (c == rgb(225, 0, 0)) ++red;
    if (c == rgb(150, 150, 255)) ++gaps;
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(gaps, 0);
  // The selected middle point of chine 2: a red square around a circle
  // filled with the chine's colour.
  const double m = view.main(ViewId::Top).markerSize;
  EXPECT_EQ(At(100, 7.0), rgb(200, 150, 200));
  int boxPixels = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (picture.pixel(Px(100 - 2 * m) + dx, Py(7.0) + dy) == rgb(255, 12, 12)) ++boxPixels;
    }
  }
  EXPECT_GT(boxPixels, 0);
}

TEST_F(PlanViewRender, GoldenTopView) {
  Decorate();
  design.bowTransomPresent = 1;
  design.bowTransom.vertices = {design.chineSegments[design.chines[4].planSegments[1]].startHandle,
                                design.chineSegments[design.chines[3].planSegments[1]].startHandle, 1};
  design.flotationSwitch = 1;
  design.sternCompartmentOn = 1;
  Seat& c = design.sternFlotationCompartment;
  c.outline = {Point2D{170, 0}, Point2D{170, 6}, Point2D{175, 5}};
  c.outlineCount = 2;
  view.activeView = ViewId::Top;
  ImageSurface top(640, 200);
  ASSERT_EQ(Paint(PlanSide::Top, top), PlanRepaintStatus::Done);
  ExpectGolden(top.image(), "plan_top_kayak");
}

TEST_F(PlanViewRender, GoldenBottomView) {
  Decorate();
  view.activeView = ViewId::Bottom;
  ImageSurface bottom(640, 200);
  ASSERT_EQ(Paint(PlanSide::Bottom, bottom), PlanRepaintStatus::Done);
  ExpectGolden(bottom.image(), "plan_bottom_kayak");
}

TEST_F(PlanViewRender, GoldenZoomedPannedWireframe) {
  view.drawSolid = false;
  view.main(ViewId::Bottom).zoom.y = -0.5;
  view.main(ViewId::Bottom).zoomCentre = {100.0, 0.0};
  view.main(ViewId::Bottom).pan = {20.0, 3.0};
  settings.lengthUnitFactor = 2.54;
  ImageSurface bottom(480, 240);
  ASSERT_EQ(Paint(PlanSide::Bottom, bottom), PlanRepaintStatus::Done);
  ExpectGolden(bottom.image(), "plan_bottom_zoomed_wireframe");
}

TEST_F(PlanViewRender, FaultLeavesWhatWasDrawn) {
  ASSERT_EQ(Paint(PlanSide::Top, picture), PlanRepaintStatus::Done);
  design.chines[3].planSegments = {0};
  ASSERT_EQ(Paint(PlanSide::Top, picture), PlanRepaintStatus::Failed);
  // The hull panels were drawn again; the deck panels 3..1 were not, so the
  // keel-side hull panels show where deck panel 1 was.
  EXPECT_NE(At(100, 3.5), rgb(0, 230, 230));
  EXPECT_NE(At(100, 3.5), rgb(150, 150, 255));
  // The mapping went back, so the next repaint draws normally.
  design.chines[3].planSegments = design.chines[3].segments;
  ASSERT_EQ(Paint(PlanSide::Top, picture), PlanRepaintStatus::Done);
  EXPECT_EQ(At(100, 3.5), rgb(0, 230, 230));
}

}  // namespace
}  // namespace kv
