// What the layout drawing puts where: the stitch holes of panels, plates
// and mirrored plates, the gates of the blocks, and the print area.
#include "core/layout/draw_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/model/design_file_reader.h"
#include "core/model/model_test_util.h"
#include "support/recording_surface.h"

namespace kv {
namespace {

using test::RecordingSurface;

// One deck panel at (10, 20) and its plate and mirrored plate at (10, 20),
// each with one edge whose point 2 (panel) or 1 (plate) is a stitch point
// one inch along +x from the point before it.
struct Scene {
  Design d;
  PanelLayout l;
  HydroState hydro;
  Scene() {
    d.panels.resize(2);
    d.plates.resize(2);
    d.mirroredPlates.resize(2);
    for (auto* list : {&d.plates, &d.mirroredPlates}) {
      (*list)[1].panel = 1;
      (*list)[1].layoutPos = {10, 20, 0};
    }
    hydro.lastDeckPanel = 1;
    SizePanelPlaces(l.places, 1);
    l.places.panelX[1] = 10.0f;
    l.places.panelY[1] = 20.0f;
    DevelopedPanel panel;
    Point3D stitch{1, 0, 0};
    stitch.tag1 = -1;
    panel.edge1 = {Point3D{}, Point3D{0, 0, 0}, stitch, Point3D{2, 0, 0}};
    panel.edge2 = {Point3D{}, Point3D{0, 0, 0}, stitch, Point3D{2, 0, 0}};
    l.dev.developedPanels = {DevelopedPanel{}, panel};
    PlateOutline o;
    o.edge1PieceCount = 3;
    o.edge1Piece = {Point3D{0, 0, 0}, stitch, Point3D{2, 0, 0}};
    l.dev.plateOutlines = {PlateOutline{}, o};
    l.dev.mirroredPlateOutlines = {PlateOutline{}, o};
    l.view = {196, 110, 0, 0};
    l.printAreaA = {6, 54, 0};
    l.printAreaB = {186, 6, 0};
  }
  std::vector<std::pair<double, double>> draw() {
    RecordingSurface s(800, 450);
    drawpanels(s, l, d, hydro, LayoutDrawInputs{});
    return s.circles;
  }
};

bool has(const std::vector<std::pair<double, double>>& circles, double x, double y) {
  for (const auto& [cx, cy] : circles)
    if (std::abs(cx - x) < 1e-6 && std::abs(cy - y) < 1e-6) return true;
  return false;
}

TEST(DrawPanels, StitchHolesLieOnTheirSides) {
  struct Case {
    LayoutBox box;
    double y;  // the hole on edge 1
  };
  // Panel edge 1 puts its hole at +y, a plate's edge 1 too, a mirrored
  // plate's edge 1 at -y; edge 2 of a panel at -y.
  for (const Case c : {Case{LayoutBox::Deck, 20.25}, Case{LayoutBox::DeckPlates, 20.25},
                       Case{LayoutBox::MirrorDeckPlates, 19.75}}) {
    Scene s;
    s.l.setBox(c.box, true);
    const auto circles = s.draw();
    EXPECT_TRUE(has(circles, 11, c.y)) << static_cast<int>(c.box);
    EXPECT_TRUE(has(circles, 10, 20)) << "the handle";
    if (c.box == LayoutBox::Deck) {
      EXPECT_TRUE(has(circles, 11, 19.75));
    }
  }
}

TEST(DrawPanels, OnlyThePrintAreaWhenEverythingIsOff) {
  Scene s;
  const auto circles = s.draw();
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(has(circles, 6, 54));
  EXPECT_TRUE(has(circles, 186, 6));
  // A hull plate's box does not show a deck plate.
  s.l.setBox(LayoutBox::HullPlates, true);
  s.l.setBox(LayoutBox::MirrorHullPlates, true);
  EXPECT_EQ(s.draw().size(), 2u);
}

TEST(DrawPanels, BrokenIndicesStopAtTheListBounds) {
  Scene s;
  s.l.boxes.fill(true);
  s.d.sheerChine = 40;                   // past the chines
  s.d.bulkheads.resize(2);               // a bulkhead without section points
  s.d.bulkheadPrintPlacement.resize(1);  // and without a place
  PuzzleJoint joint;
  joint.panel = 9;  // no such panel
  joint.segments.resize(2);
  s.d.puzzleJoints.push_back(joint);
  s.d.bowTransomPresent = 1;  // with an empty outline
  EXPECT_GE(s.draw().size(), 2u);
}

// On an imported hull every bulkhead also shows the imported section there,
// both halves, with the bulkhead's place as its origin.
TEST(DrawPanels, ImportedSectionOverABulkhead) {
  const DesignReadResult r = ReadDesignFile(test::fixturePath("imported_kayak.KVL"));
  ASSERT_TRUE(r.ok) << r.problem;
  Scene s;
  s.l.setBox(LayoutBox::Bulkheads, true);
  s.d.modelScale = 204;
  s.d.bulkheads.resize(2);
  s.d.bulkheads[1].x = 0.5;
  s.d.bulkheadPrintPlacement = {Point2D{}, Point2D{50, 40, 0}};
  auto draw = [&s] {
    RecordingSurface surface(800, 450);
    drawpanels(surface, s.l, s.d, s.hydro, LayoutDrawInputs{});
    return surface.lines;
  };
  const auto plain = draw();
  s.d.imported = r.design.imported;
  const auto lines = draw();
  // What the imported section adds, beyond what the plain drawing has.
  double lo = 1e9, hi = -1e9;
  std::size_t added = 0;
  for (const auto& l : lines) {
    const bool before = std::any_of(plain.begin(), plain.end(), [&l](const auto& p) {
      return p.x1 == l.x1 && p.y1 == l.y1 && p.x2 == l.x2 && p.y2 == l.y2;
    });
    if (before) continue;
    ++added;
    lo = std::min({lo, l.x1, l.x2});
    hi = std::max({hi, l.x1, l.x2});
  }
  EXPECT_EQ(lines.size(), plain.size() + added);
  EXPECT_GT(added, 8u);
  // Amidships the imported sheer lies 276.25 mm out on both sides.
  EXPECT_NEAR(hi, 50 + 276.25 / 25.4, 1e-4);
  EXPECT_NEAR(lo, 50 - 276.25 / 25.4, 1e-4);
}

}  // namespace
}  // namespace kv
