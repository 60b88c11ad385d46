#include "core/layout/panel_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

TEST(LayoutView, BaseWidthAndZoomFollowTheHullLength) {
  struct Case {
    double length;
    double base;
  };
  for (const Case c : {Case{48, 73}, Case{48.5, 196}, Case{120, 196}, Case{120.5, 145.5}, Case{10, 35}}) {
    EXPECT_EQ(LayoutBaseWidth(c.length), c.base) << c.length;
  }
  struct Zoom {
    double base;
    int slider;
    int width;
  };
  // 145.5 rounds to 146 (half to even), -20 x 8.5 + 35 would be -135: kept at one inch.
  for (const Zoom z : {Zoom{196, -20, 26}, Zoom{196, 0, 196}, Zoom{196, 50, 621}, Zoom{145.5, 0, 146},
                       Zoom{146.5, 0, 146}, Zoom{35, -20, 1}, Zoom{145.5, -20, 1}}) {
    const LayoutView v = LayoutViewForZoom(z.base, z.slider, 800, 400);
    EXPECT_EQ(v.width, z.width) << z.base << " " << z.slider;
    EXPECT_GE(v.height, 1);
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(v.top, 0);
  }
  EXPECT_EQ(LayoutViewForZoom(196, 0, 800, 450).height, 110);  // 110.25
  EXPECT_EQ(LayoutViewForZoom(196, 0, 400, 250).height, 122);  // 122.5 to even
}

TEST(LayoutPrintArea, DefaultAndSnap) {
  PanelLayout l;
  l.view.width = 196;
  ResetPrintArea(l);
  EXPECT_EQ(l.printAreaA.x, 6);
  EXPECT_EQ(l.printAreaA.y, 54);
  EXPECT_EQ(l.printAreaB.x, 186);
  EXPECT_EQ(l.printAreaB.y, 6);

  struct Case {
    double x, y, sx, sy;
  };
  for (const Case c :
       {Case{8.9, 15.1, 6, 18}, Case{9, 3, 12, 0}, Case{-3, 21, 0, 24}, Case{-9, -2.9, -12, 0}}) {
    const Point2D p = SnapToSheetGrid(c.x, c.y, 6, 6);
    EXPECT_EQ(p.x, c.sx) << c.x;
    EXPECT_EQ(p.y, c.sy) << c.y;
  }
}

// A design with two panels (one deck, one hull), one plate on each and two
// bulkheads, everything shown.
struct Scene {
  Design d;
  PanelLayout l;
  Scene() {
    d.panels.resize(3);
    d.panels[1].isHull = 0;
    d.panels[2].isHull = 1;
    d.plates.resize(3);
    d.mirroredPlates.resize(3);
    for (int i = 1; i <= 2; ++i) {
      d.plates[i].panel = static_cast<std::int16_t>(i);
      d.plates[i].layoutPos = {15, 10.0 * i, 0};
      d.mirroredPlates[i].panel = static_cast<std::int16_t>(i);
      d.mirroredPlates[i].layoutPos = {25, 10.0 * i, 0};
    }
    d.bulkheads.resize(2);
    d.bulkheadPrintPlacement = {Point2D{}, Point2D{40, 40, 0}};
    SizePanelPlaces(l.places, 2);  // (5, 4) and (5, 9)
    l.view.width = 196;
    ResetPrintArea(l);
    l.boxes.fill(true);
  }
  LayoutItem pick(double x, double y) const { return PickLayoutItem(l, d, 1, x, y); }
};

TEST(LayoutPicking, OrderTolerancesAndWhatIsDrawn) {
  using K = LayoutItemKind;
  Scene s;
  EXPECT_EQ(s.l.places.panelX[2], 5.0f);
  EXPECT_EQ(s.l.places.panelY[2], 9.0f);

  // Side view at (25, 60) takes exactly 1 inch; the profile, also at
  // (25, 60), is tested first and wins within reach.
  EXPECT_EQ(s.pick(25.5, 60).kind, K::Profile);
  s.l.setBox(LayoutBox::CenterLineProfile, false);
  EXPECT_EQ(s.pick(26, 60).kind, K::SideView);
  s.l.setBox(LayoutBox::SideView, false);
  EXPECT_EQ(s.pick(25, 51).kind, K::TopView);  // exactly 1 inch from (25, 50)
  EXPECT_EQ(s.pick(16, 10).kind, K::None);     // exactly 1 inch from plate 1: no
  EXPECT_EQ(s.pick(15.5, 10), (LayoutItem{K::Plate, 1}));
  EXPECT_EQ(s.pick(25, 20.5), (LayoutItem{K::MirroredPlate, 2}));
  EXPECT_EQ(s.pick(5, 9.2), (LayoutItem{K::Panel, 2}));
  EXPECT_EQ(s.pick(6, 54), (LayoutItem{K::PrintAreaA, 0}));

  // What is not drawn is not picked: hull panel 2 without "Hull Panels",
  // the hull plate without "Hull Plates", an absent transom.
  s.l.setBox(LayoutBox::Hull, false);
  EXPECT_EQ(s.pick(5, 9.2).kind, K::None);
  s.l.setBox(LayoutBox::HullPlates, false);
  EXPECT_EQ(s.pick(15, 20).kind, K::None);
  s.d.sternTransom.layoutPos = {70, 70, 0};
  EXPECT_EQ(s.pick(70, 70).kind, K::None);
  s.d.sternTransomPresent = 1;
  EXPECT_EQ(s.pick(70, 70).kind, K::SternTransom);

  // A bulkhead wins over the profile and the print-area corners, not over
  // the waterline.
  s.l.setBox(LayoutBox::CenterLineProfile, true);
  s.l.places.profile = {40, 40, 0};
  EXPECT_EQ(s.pick(40, 40), (LayoutItem{K::Bulkhead, 1}));
  s.l.places.profile = {0, 100, 0};
  s.l.places.waterline = {40, 40.5, 0};
  EXPECT_EQ(s.pick(40, 40).kind, K::Waterline);
}

TEST(LayoutDragging, MovesSnapsRoundsAndMarksPlates) {
  using K = LayoutItemKind;
  Scene s;
  s.l.picked = {K::PrintAreaA, 0};
  EXPECT_FALSE(DragLayoutItem(s.l, s.d, 1, 8.9, 15.1).designChanged);
  EXPECT_EQ(s.l.printAreaA.x, 6);
  EXPECT_EQ(s.l.printAreaA.y, 18);

  s.l.picked = {K::Bulkhead, 1};
  DragLayoutItem(s.l, s.d, 1, 12.5, 7.5);
  EXPECT_EQ(s.d.bulkheadPrintPlacement[1].x, 12);
  EXPECT_EQ(s.d.bulkheadPrintPlacement[1].y, 8);

  s.l.picked = {K::Plate, 1};
  const LayoutDrag drag = DragLayoutItem(s.l, s.d, 1, 14.4, 10.2);
  EXPECT_TRUE(drag.moved && drag.designChanged);
  EXPECT_EQ(s.d.plates[1].layoutPos.x, 14.4);

  s.l.picked = {};
  EXPECT_FALSE(DragLayoutItem(s.l, s.d, 1, 1, 1).moved);
  s.l.picked = {K::Plate, 7};  // an index past the list moves nothing
  EXPECT_FALSE(DragLayoutItem(s.l, s.d, 1, 1, 1).moved);
}

// A plate whose edge 1 runs from (0, 0) to (10, 0) with an edge 2 above it.
PlateOutline straightPlate() {
  PlateOutline o;
  o.edge1PieceCount = 2;
  o.edge1Piece = {Point3D{0, 0, 0}, Point3D{10, 0, 0}, Point3D{}};
  o.edge2PieceCount = 2;
  o.edge2Piece = {Point3D{0, 2, 0}, Point3D{10, 2, 0}, Point3D{}};
  return o;
}

TEST(LayoutTurning, PlateTurnsTowardTheMouse) {
  struct Case {
    double mx, my;
    double angle;
  };
  // Angles grow clockwise on the screen (towards -y of the layout).
  for (const Case c : {Case{30, 20, 0}, Case{10, 20, 3.14159265}, Case{20, 30, 4.712388975},
                       Case{20, 10, 1.570796325}, Case{20, 20, 6.2831853}}) {
    Plate plate;
    plate.layoutPos = {20, 20, 0};
    PlateOutline o = straightPlate();
    RotatePlateToMouse(plate, o, Point2D{c.mx, c.my, 0});
    EXPECT_DOUBLE_EQ(plate.rotation, c.angle) << c.mx << "," << c.my;
    EXPECT_EQ(plate.layoutPos.x, 20);
    EXPECT_EQ(o.edge1Piece[0].x, 0);
    const double ex = o.edge1Piece[1].x;
    const double ey = o.edge1Piece[1].y;
    EXPECT_NEAR(ex, 10 * std::cos(c.angle), 1e-6);
    EXPECT_NEAR(ey, -10 * std::sin(c.angle), 1e-6);
  }
  // Turns do not add up: the same mouse twice gives the same outline.
  Plate plate;
  plate.layoutPos = {0, 0, 0};
  PlateOutline o = straightPlate();
  RotatePlateToMouse(plate, o, Point2D{3, -4, 0});
  const Point3D once = o.edge2Piece[1];
  RotatePlateToMouse(plate, o, Point2D{3, -4, 0});
  EXPECT_NEAR(o.edge2Piece[1].x, once.x, 1e-7);
  EXPECT_NEAR(o.edge2Piece[1].y, once.y, 1e-7);
}

TEST(LayoutDragging, PlateTurnsWithAnyButtonButTheLeftAlone) {
  using K = LayoutItemKind;
  for (int buttons : {2, 4, 3}) {
    Scene s;
    s.l.dev.plateOutlines = {PlateOutline{}, straightPlate(), straightPlate()};
    s.l.picked = {K::Plate, 1};
    const LayoutDrag drag = DragLayoutItem(s.l, s.d, buttons, 15, 0);  // straight below
    EXPECT_TRUE(drag.designChanged);
    EXPECT_EQ(s.d.plates[1].layoutPos.y, 10);
    EXPECT_DOUBLE_EQ(s.d.plates[1].rotation, 1.570796325);
  }
}

TEST(LayoutPlaces, PanelPlacesKeepWhatTheyHad) {
  LayoutPlaces p;
  SizePanelPlaces(p, 2);
  p.panelX[1] = 50.0f;
  SizePanelPlaces(p, 4);
  EXPECT_EQ(p.panelX[1], 50.0f);
  EXPECT_EQ(p.panelY[4], 19.0f);
  SizePanelPlaces(p, 1);
  EXPECT_EQ(p.panelX.size(), 2u);
}

}  // namespace
}  // namespace kv
