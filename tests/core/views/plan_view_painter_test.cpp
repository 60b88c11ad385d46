#include "core/views/plan_view_painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hydrostatics/traced_beam.h"
#include "core/views/plan_view_panels.h"
#include "plan_view_test_design.h"
#include "support/recording_surface.h"

namespace kv {
namespace {

using Call = test::SurfaceCall;
using test::RecordingSurface;

Point3D At(double x, double z) {
  Point3D p;
  p.x = x;
  p.z = z;
  return p;
}

// A 1000 x 200 pixel picture (15000 x 3000 twips) on a 1280-pixel screen
// (19200 twips): the window fitted to the kayak is -5..205 by 21..-21 inches.
class PlanViewPainter : public ::testing::Test {
 protected:
  PlanViewPainter()
      : design(plan_test::MakeKayak()),
        hydro(plan_test::MakeHydro(design)),
        view(plan_test::MakeViewState()),
        ctx{design, hydro, settings, view},
        picture(1000, 200) {
    view.screenWidthPixels = 1280.0;
  }

  // A repaint into `picture` whose result the view state keeps, as the shell
  // keeps it; `last` holds the result.
  PlanRepaintStatus Top() { return Paint(drawTOPVIEWSCREEN(picture, ctx)); }
  PlanRepaintStatus Bottom() { return Paint(drawBOTTOMVIEWSCREEN(picture, ctx)); }
  PlanRepaintStatus Paint(const PlanViewResult& r) {
    last = r;
    StorePlanViewResult(view, r);
    return r.status;
  }

  // The calls after the first one named `op`.
  std::vector<Call> After(const std::string& op) const {
    for (std::size_t i = 0; i < picture.calls.size(); ++i) {
      if (picture.calls[i].op == op) return {picture.calls.begin() + i + 1, picture.calls.end()};
    }
    return {};
  }

  Design design;
  HydroState hydro;
  HydroSettings settings;
  ViewState view;
  PlanViewContext ctx;
  RecordingSurface picture;
  PlanViewResult last;
};

TEST_F(PlanViewPainter, MinimizedChangesNothing) {
  view.main(ViewId::Top).minimized = true;
  const ViewWindow before = view.main(ViewId::Top).window;
  EXPECT_EQ(Top(), PlanRepaintStatus::Minimized);
  EXPECT_TRUE(picture.calls.empty());
  EXPECT_FALSE(last.frame);
  EXPECT_EQ(view.main(ViewId::Top).window, before);
  EXPECT_FALSE(last.fit);  // the hull was not even measured
  // The bottom view's own flag is separate.
  EXPECT_EQ(Bottom(), PlanRepaintStatus::Done);
}

TEST_F(PlanViewPainter, WithoutADesignNothingIsWorkedOut) {
  design.designLoaded = false;
  EXPECT_EQ(Bottom(), PlanRepaintStatus::NoDesign);
  EXPECT_TRUE(picture.calls.empty());
  EXPECT_FALSE(last.fit);
  EXPECT_FALSE(last.frame);
  // The chines' overlay colours are worked out where they are drawn, from
  // the chine's index alone.
  EXPECT_EQ(ChineColour(1), rgb(255, 50, 100));
  EXPECT_EQ(ChineColour(6), rgb(255, 50, 100));
  EXPECT_EQ(ChineColour(5), rgb(50, 250, 200));
}

TEST_F(PlanViewPainter, FrameFitsClearsAndTicks) {
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  EXPECT_EQ(view.main(ViewId::Top).window, (ViewWindow{-5, 205, 21, -21}));
  EXPECT_NEAR(view.main(ViewId::Top).markerSize, 0.672, 1e-12);
  EXPECT_EQ(view.fitMax.x, 1.0);
  EXPECT_EQ(view.fitMax.z, 0.06);
  EXPECT_EQ(last.fit->hullMin.x, 0.0);

  const std::vector<Call>& c = picture.calls;
  ASSERT_GE(c.size(), 5u);
  EXPECT_EQ(c[0].op, "fillStyle");
  EXPECT_EQ(c[1].op, "fillColour");
  EXPECT_EQ(c[1].colour, rgb(0, 150, 0));
  EXPECT_EQ(c[2].op, "fore");
  EXPECT_EQ(c[3].op, "scale");
  EXPECT_EQ(c[3].args, (std::vector<double>{-5, 21, 205, -21}));
  EXPECT_EQ(c[4].op, "filledBox");
  EXPECT_EQ(c[4].args, (std::vector<double>{205, 21, -5, -21}));
  EXPECT_EQ(c[4].colour, rgb(150, 150, 255));

  // 211 ticks along the top (-5..205), 43 along the left (-21..21); feet
  // and the centre line are marked longer.
  int top = 0, left = 0, longTop = 0;
  for (std::size_t i = 5; i < c.size() && c[i].op == "line" && c[i].colour == 0; ++i) {
    if (c[i].args[0] == c[i].args[2]) {
      ++top;
      EXPECT_EQ(c[i].args[1], 21.0);
      if (c[i].args[3] == 19.0) ++longTop;
    } else {
      ++left;
      EXPECT_EQ(c[i].args[0], -5.0);
    }
  }
  EXPECT_EQ(top, 211);
  EXPECT_EQ(left, 43);
  EXPECT_EQ(longTop, 18);  // 0, 12, ..., 204
}

TEST_F(PlanViewPainter, CentimetreTicks) {
  settings.lengthUnitFactor = 2.54;
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  int top = 0, three = 0;
  for (const Call& k : picture.calls) {
    if (k.op == "line" && k.colour == 0 && k.args[0] == k.args[2] && k.args[1] == 21.0) {
      ++top;
      if (k.args[3] == 18.0) ++three;
    }
  }
  EXPECT_EQ(top, 521 + 13 + 1);
  EXPECT_EQ(three, 6);  // 0, 100, ..., 500
}

TEST_F(PlanViewPainter, DragKeepsTheFrame) {
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  const ViewWindow before = view.main(ViewId::Top).window;
  view.dragActive = true;
  design.vertices[design.chineSegments[design.chines[4].segments[1]].endVertex].pos.z = 0.2;
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  EXPECT_EQ(last.fit->hullMax.z, 0.2);
  EXPECT_EQ(view.fitMax.z, 0.06);
  EXPECT_EQ(view.main(ViewId::Top).window, before);
}

TEST_F(PlanViewPainter, NoBeamStopsInTheFrameAndDrawsNothing) {
  for (Vertex& v : design.vertices) v.pos.z = 0.0;
  view.main(ViewId::Top).window = {1, 2, 3, 4};
  EXPECT_EQ(Top(), PlanRepaintStatus::FrameFailed);
  EXPECT_TRUE(picture.calls.empty());
  EXPECT_EQ(view.main(ViewId::Top).window, (ViewWindow{1, 2, 3, 4}));
  EXPECT_EQ(last.fit->hullMax.x, 1.0);
  EXPECT_EQ(view.fitMax.z, 0.0);
  EXPECT_TRUE(last.frame);  // the frame step ran and left the window as it was
  EXPECT_FALSE(std::isnan(view.main(ViewId::Top).markerSize));
}

// The frame step works corner by corner: a pan beyond the 16-bit corners
// fails at the first panned corner, and the view keeps the fitted corners
// and its old marker size.
TEST_F(PlanViewPainter, AFrameThatFailsHalfWayKeepsTheCornersItComputed) {
  view.main(ViewId::Top).markerSize = 7.0;
  view.main(ViewId::Top).pan = {40000.0, 0.0};
  EXPECT_EQ(Top(), PlanRepaintStatus::FrameFailed);
  EXPECT_TRUE(picture.calls.empty());
  EXPECT_EQ(view.main(ViewId::Top).window, (ViewWindow{-5, 205, 21, -21}));
  EXPECT_EQ(view.main(ViewId::Top).markerSize, 7.0);
  EXPECT_EQ(view.main(ViewId::Bottom).window, ViewWindow{});  // the other view's state is its own
}

// Both plan views trace the beam from the samples the hydrostatics pass
// measures it from.
TEST_F(PlanViewPainter, TracedBeamIsTheHydrostaticsBeam) {
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  EXPECT_EQ(last.tracedBeam, SampleTracedBeam(design, settings.curveStep));
  ASSERT_EQ(Bottom(), PlanRepaintStatus::Done);
  EXPECT_EQ(last.tracedBeam, SampleTracedBeam(design, settings.curveStep));
  EXPECT_GT(last.tracedBeam, 0.0);
}

TEST_F(PlanViewPainter, ZeroSizePictureEndsQuietly) {
  RecordingSurface empty(0, 0);
  EXPECT_EQ(drawTOPVIEWSCREEN(empty, ctx).status, PlanRepaintStatus::FrameFailed);
  EXPECT_EQ(drawBOTTOMVIEWSCREEN(empty, ctx).status, PlanRepaintStatus::FrameFailed);
  EXPECT_TRUE(empty.calls.empty());
}

TEST_F(PlanViewPainter, TopPanelOrderAndShades) {
  design.bowTransomPresent = 1;
  design.bowTransom.vertices = {1};
  design.flotationSwitch = 1;
  design.bowCompartmentOn = 1;
  design.bowFlotationCompartment.outline = {Point2D{10, 0}, Point2D{10, 5}};
  design.bowFlotationCompartment.outlineCount = 1;
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  // Transom, hull panels 8..4 (two halves each), compartment, deck 3..1.
  auto shade = [&](int p) { return PlanPanelShade(p, 8, PlanSide::Top); };
  std::vector<Rgb> expected = {rgb(0, 145, 145)};
  for (int p = 8; p >= 4; --p) expected.insert(expected.end(), {shade(p), shade(p)});
  expected.push_back(rgb(0, 205, 205));
  for (int p = 3; p >= 1; --p) expected.insert(expected.end(), {shade(p), shade(p)});
  EXPECT_EQ(picture.figureFills(), expected);
  EXPECT_EQ(picture.count("strokeAndFillPath"), static_cast<int>(expected.size()));
  EXPECT_EQ(picture.count("strokePath"), 0);
}

TEST_F(PlanViewPainter, BottomPanelOrderSelectionAndWireframe) {
  design.sternTransomPresent = 1;
  design.sternTransom.vertices = {2};
  design.flotationSwitch = 1;
  design.bowCompartmentOn = 1;
  design.bowFlotationCompartment.outline = {Point2D{10, 0}, Point2D{10, 5}};
  design.bowFlotationCompartment.outlineCount = 1;
  view.selectedPanel = 2;
  view.drawSolid = false;
  ASSERT_EQ(Bottom(), PlanRepaintStatus::Done);
  std::vector<Rgb> expected;
  for (int p = 1; p <= 8; ++p) {
    const Rgb c = p == 2 ? rgb(175, 100, 75) : PlanPanelShade(p, 8, PlanSide::Bottom);
    expected.insert(expected.end(), {c, c});
  }
  expected.push_back(rgb(0, 145, 145));  // transom last, no compartment
  EXPECT_EQ(picture.figureFills(), expected);
  EXPECT_EQ(picture.count("strokePath"), static_cast<int>(expected.size()));
  EXPECT_EQ(picture.count("strokeAndFillPath"), 0);
}

TEST_F(PlanViewPainter, PanelFigureRunsAlongChine1AndBackAlongChine2) {
  ASSERT_EQ(Bottom(), PlanRepaintStatus::Done);
  // Panel 1's modelled half: move to the bow, 11 points per segment, two
  // segments per chine, both chines.
  std::vector<Call> fig = After("beginPath");
  ASSERT_EQ(fig[0].op, "moveTo");
  EXPECT_EQ(fig[0].args, (std::vector<double>{0, 0}));
  int lines = 0;
  while (fig[1 + lines].op == "lineTo") ++lines;
  EXPECT_EQ(lines, 44);
  EXPECT_EQ(fig[1 + lines].op, "endPath");
  // The mirrored half of panel 2 goes below the centre line.
  int figures = 0;
  for (std::size_t i = 0; i < picture.calls.size(); ++i) {
    if (picture.calls[i].op != "beginPath" || ++figures != 4) continue;
    bool below = false;
    for (std::size_t k = i + 1; picture.calls[k].op == "moveTo" || picture.calls[k].op == "lineTo"; ++k) {
      EXPECT_LE(picture.calls[k].args[1], 0.0);
      below = below || picture.calls[k].args[1] < 0.0;
    }
    EXPECT_TRUE(below);
  }
}

TEST_F(PlanViewPainter, MappingIsAppliedAndRestored) {
  RecordingSurface pic(1000, 200);
  double beam = 0.0;
  ASSERT_TRUE(PaintPanelsTopView(pic, ctx, {-5, 205, 21, -21}, &beam));
  EXPECT_DOUBLE_EQ(beam, 24.0);
  std::vector<std::vector<double>> exts;
  for (const Call& c : pic.calls) {
    if (c.op == "windowExt") exts.push_back(c.args);
  }
  ASSERT_EQ(exts.size(), 2u);
  EXPECT_EQ(exts[0], (std::vector<double>{4200, -840}));
  EXPECT_EQ(exts[1], (std::vector<double>{0, 0}));
  EXPECT_EQ(pic.mapping().windowExtent.x, 0);
}

TEST_F(PlanViewPainter, WindowBeyond1638InchesStillDraws) {
  RecordingSurface pic(1000, 200);
  ASSERT_TRUE(PaintPanelsTopView(pic, ctx, {-1700, 1700, 400, -400}));
  EXPECT_EQ(pic.count("beginPath"), 16);
  for (const Call& c : pic.calls) {
    if (c.op == "windowExt") {
      EXPECT_EQ(c.args, (std::vector<double>{68000, -16000}));
      break;
    }
  }
}

TEST_F(PlanViewPainter, FaultInAPanelEndsTheRepaintAndRestoresTheMapping) {
  design.chines[3].planSegments = {0};  // panel 3's first chine has no plan segment
  view.activeView = ViewId::Top;
  EXPECT_EQ(Top(), PlanRepaintStatus::Failed);
  // Hull panels 8..4 were drawn, deck 3 stopped before its path began.
  EXPECT_EQ(picture.count("beginPath"), 10);
  EXPECT_EQ(picture.count("circle"), 0);
  EXPECT_EQ(picture.mapping().windowExtent.x, 0);

  // A segment id out of range in the middle of the first figure (panel 8
  // runs back along chine 9): the open path is dropped unstroked.
  RecordingSurface pic(1000, 200);
  design.chines[3] = design.chines[2];
  design.chines[9].planSegments[2] = 9999;
  EXPECT_EQ(drawTOPVIEWSCREEN(pic, ctx).status, PlanRepaintStatus::Failed);
  EXPECT_EQ(pic.count("beginPath"), 1);
  EXPECT_EQ(pic.count("endPath"), 1);
  EXPECT_EQ(pic.count("strokeAndFillPath"), 0);
}

TEST_F(PlanViewPainter, TransomFigures) {
  design.bowTransomPresent = 1;
  design.bowTransom.vertices = {1};
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  std::vector<Call> fig = After("beginPath");
  ASSERT_GE(fig.size(), 3u);
  EXPECT_EQ(fig[0].op, "moveTo");
  EXPECT_EQ(fig[1].op, "lineTo");
  EXPECT_EQ(fig[0].args, fig[1].args);
  EXPECT_EQ(fig[2].op, "endPath");

  // Three vertices: P0 P1 P2, then M1 M0, then P0; the last is not mirrored.
  RecordingSurface pic(1000, 200);
  design.vertices[3].pos = At(0.1, 0.05);
  design.vertices[4].pos = At(0.2, 0.025);
  design.bowTransom.vertices = {3, 4, 1};
  ASSERT_EQ(drawTOPVIEWSCREEN(pic, ctx).status, PlanRepaintStatus::Done);
  std::vector<std::vector<double>> pts;
  for (std::size_t i = 0; i < pic.calls.size(); ++i) {
    if (pic.calls[i].op != "beginPath") continue;
    for (std::size_t k = i + 1; pic.calls[k].op != "endPath"; ++k) pts.push_back(pic.calls[k].args);
    break;
  }
  const std::vector<std::vector<double>> expected = {{400, 200},  {800, 100},  {0, 0},
                                                     {800, -100}, {400, -200}, {400, 200}};
  EXPECT_EQ(pts, expected);

  // A present transom without vertices ends the repaint.
  design.bowTransom.vertices.clear();
  EXPECT_EQ(Top(), PlanRepaintStatus::Failed);
}

TEST_F(PlanViewPainter, CompartmentsAndSeatsNeedTheSwitch) {
  design.bowCompartmentOn = 1;
  design.bowFlotationCompartment.outline = {Point2D{10, 0}, Point2D{10, 5}};
  design.bowFlotationCompartment.outlineCount = 1;
  design.seats.push_back(design.bowFlotationCompartment);
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  EXPECT_EQ(picture.count("beginPath"), 16);

  RecordingSurface pic(1000, 200);
  design.flotationSwitch = 1;
  ASSERT_EQ(drawTOPVIEWSCREEN(pic, ctx).status, PlanRepaintStatus::Done);
  EXPECT_EQ(pic.count("beginPath"), 18);
  // After the ten hull figures: the compartment, then the seat, each
  // Q0, Q0, Q1, R1, R0, Q0.
  std::vector<std::vector<std::vector<double>>> figures;
  for (std::size_t i = 0; i < pic.calls.size(); ++i) {
    if (pic.calls[i].op != "beginPath") continue;
    figures.emplace_back();
    for (std::size_t k = i + 1; pic.calls[k].op != "endPath"; ++k)
      figures.back().push_back(pic.calls[k].args);
  }
  const std::vector<std::vector<double>> expected = {{200, 0},    {200, 0}, {200, 100},
                                                     {200, -100}, {200, 0}, {200, 0}};
  ASSERT_EQ(figures.size(), 18u);
  EXPECT_EQ(figures[10], expected);
  EXPECT_EQ(figures[11], expected);
  EXPECT_EQ(pic.figureFills()[10], rgb(0, 205, 205));
  EXPECT_EQ(pic.figureFills()[11], rgb(0, 205, 205));
}

TEST_F(PlanViewPainter, MarksOfThePanelsThatFaceTheViewer) {
  view.showPanelNumbers = true;
  PuzzleJoint hullJoint;
  hullJoint.panel = 6;
  hullJoint.topPoint = At(50, 10);
  hullJoint.bottomPoint = At(52, 8);
  PuzzleJoint deckJoint = hullJoint;
  deckJoint.panel = 2;
  design.puzzleJoints = {PuzzleJoint{}, hullJoint, deckJoint};
  view.selectedJoint = 1;
  view.selectedPanel = 2;
  view.jointTopPoint = At(30, 5);
  view.jointBottomPoint = At(31, 4);

  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  // Numbers of the three deck panels, " 1 " style.
  EXPECT_EQ(picture.countColoured("circle", rgb(255, 150, 20)), 3);
  EXPECT_EQ(picture.count("text: 1 "), 1);
  EXPECT_EQ(picture.count("text: 4 "), 0);
  // Joint being placed (deck panel 2): two small circles and a dotted line;
  // only the deck joint's line; the selected joint is on a hull panel.
  int small = 0, big = 0;
  for (const Call& c : picture.calls) {
    if (c.op == "circle" && c.colour == rgb(155, 255, 20)) (c.args[2] < 0.3 ? small : big)++;
  }
  EXPECT_EQ(small, 2);
  EXPECT_EQ(big, 0);
  EXPECT_EQ(picture.countColoured("line", rgb(155, 255, 20)), 2);

  RecordingSurface pic(1000, 200);
  ASSERT_EQ(drawBOTTOMVIEWSCREEN(pic, ctx).status, PlanRepaintStatus::Done);
  EXPECT_EQ(pic.countColoured("circle", rgb(255, 150, 20)), 5);
  small = big = 0;
  for (const Call& c : pic.calls) {
    if (c.op == "circle" && c.colour == rgb(155, 255, 20)) (c.args[2] < 0.3 ? small : big)++;
  }
  EXPECT_EQ(small, 0);  // the selected panel is a deck panel
  EXPECT_EQ(big, 2);    // the selected joint on hull panel 6
  EXPECT_EQ(pic.countColoured("line", rgb(155, 255, 20)), 1);
}

TEST_F(PlanViewPainter, BulkheadsStationAndWaterplane) {
  Station b;
  b.x = 0.25;
  b.points.resize(10);
  b.points[4].z = 0.05;
  design.bulkheads.push_back(b);
  settings.currentStation = 10;
  view.viewWaterLine = true;
  hydro.waterplaneBottom[1] = 3.0;
  hydro.waterplaneBottom[6] = 4.0;
  hydro.waterplaneBottom[11] = 0.0;
  hydro.waterplaneBottom[16] = 5.0;
  hydro.waterplaneBottom[21] = 6.0;
  hydro.waterplaneBottom[997] = 9.0;  // never visited
  ASSERT_EQ(Bottom(), PlanRepaintStatus::Done);

  std::vector<Call> after = After("strokeAndFillPath");
  std::vector<Call> marks;
  for (const Call& c : picture.calls) {
    if (c.op == "line" &&
        (c.colour == rgb(50, 250, 50) || c.colour == rgb(200, 0, 0) || c.colour == rgb(255, 0, 0))) {
      marks.push_back(c);
    }
  }
  ASSERT_EQ(marks.size(), 1u + 1u + 4u);
  EXPECT_EQ(marks[0].args, (std::vector<double>{50, 10, 50, -10}));
  EXPECT_EQ(marks[1].args, (std::vector<double>{100, -21, 100, 21}));
  EXPECT_EQ(marks[2].args, (std::vector<double>{1.2f, 4, 0.2f, 3}));
  EXPECT_EQ(marks[3].args, (std::vector<double>{1.2f, -4, 0.2f, -3}));
  EXPECT_EQ(marks[4].args, (std::vector<double>{4.2f, 6, 3.2f, 5}));
  // The bulkhead line is dotted between a width and style reset.
  for (std::size_t i = 0; i < picture.calls.size(); ++i) {
    if (picture.calls[i].colour == rgb(50, 250, 50) && picture.calls[i].op == "line") {
      EXPECT_EQ(picture.calls[i - 1].op, "dotted");
      EXPECT_EQ(picture.calls[i + 1].op, "solid");
    }
  }
  // The top view draws its own list, which is empty here.
  RecordingSurface pic(1000, 200);
  ASSERT_EQ(drawTOPVIEWSCREEN(pic, ctx).status, PlanRepaintStatus::Done);
  EXPECT_EQ(pic.countColoured("line", rgb(255, 0, 0)), 0);

  // A current station beyond the list ends the repaint quietly.
  settings.currentStation = 99;
  EXPECT_EQ(Top(), PlanRepaintStatus::Failed);
}

TEST_F(PlanViewPainter, OverlayOnlyInTheActiveView) {
  const int kDeckCircles = 3 * 2 * 2 * 4;  // deck panels x chines x segments x points
  const int kHullCircles = 5 * 2 * 2 * 4;
  struct Case {
    ViewId active;
    int top;
    int bottom;
  } cases[] = {{ViewId::Side, 0, 0},
               {ViewId::Top, kDeckCircles, 0},
               {ViewId::Bottom, 0, kHullCircles},
               {ViewId::None, 0, 0}};
  for (const Case& c : cases) {
    view.activeView = c.active;
    RecordingSurface top(1000, 200), bottom(1000, 200);
    ASSERT_EQ(drawTOPVIEWSCREEN(top, ctx).status, PlanRepaintStatus::Done);
    ASSERT_EQ(drawBOTTOMVIEWSCREEN(bottom, ctx).status, PlanRepaintStatus::Done);
    EXPECT_EQ(top.countColoured("circle", 0), c.top) << "active " << static_cast<int>(c.active);
    EXPECT_EQ(bottom.countColoured("circle", 0), c.bottom) << "active " << static_cast<int>(c.active);
  }
}

TEST_F(PlanViewPainter, OverlaySelectionPinsAndCuts) {
  view.activeView = ViewId::Top;
  // Chine 1, first segment: select its start handle, pin its end handle.
  const ChineSegment& s1 = design.chineSegments[design.chines[1].planSegments[1]];
  design.vertices[s1.startHandle].pos.tag1 = -1;
  design.vertices[s1.endHandle].lockX = 1;
  design.vertices[s1.endHandle].lockZ = 1;
  // Chine 2's second segment is cut: no legs, no markers.
  design.chineSegments[design.chines[2].planSegments[2]].cutType = 1;
  design.chineSegments[design.chines[2].planSegments[2]].cutVertex1 =
      design.chineSegments[design.chines[2].planSegments[2]].startHandle;
  ASSERT_EQ(Top(), PlanRepaintStatus::Done);

  // Deck panels 1..3 pass chines (1,2), (2,3), (3,4); chine 2 is met twice
  // and each time shows one segment only.
  const int segments = 2 + 1 + 1 + 2 + 2 + 2;
  const int pinnedMarkers = 1;  // chine 1's handle is only met once
  EXPECT_EQ(picture.countColoured("circle", 0), segments * 4 - pinnedMarkers);
  EXPECT_EQ(picture.countColoured("box", rgb(255, 12, 12)), 1);

  // The selected handle: transparent box of half-side 2m, width 2, then the
  // circle of radius m filled solid at width 1.
  const double m = view.main(ViewId::Top).markerSize;
  const Point3D& p = design.vertices[s1.startHandle].pos;
  for (std::size_t i = 0; i < picture.calls.size(); ++i) {
    const Call& c = picture.calls[i];
    if (c.op != "box") continue;
    EXPECT_EQ(picture.calls[i - 2].op, "fillStyle");
    EXPECT_EQ(picture.calls[i - 2].args[0], 0.0);
    EXPECT_EQ(picture.calls[i - 1].args[0], 2.0);
    EXPECT_FLOAT_EQ(c.args[0], p.x * 200 - 2 * m);
    EXPECT_FLOAT_EQ(c.args[3], p.z * 200 + 2 * m);
    EXPECT_EQ(picture.calls[i + 1].args[0], 1.0);  // fill style solid
    EXPECT_EQ(picture.calls[i + 2].args[0], 1.0);  // width 1
    EXPECT_EQ(picture.calls[i + 3].op, "circle");
    EXPECT_FLOAT_EQ(picture.calls[i + 3].args[2], m);
  }
  // Both legs of chine 1's first segment are drawn (the pinned handle's end
  // vertex is free): dotted black lines.
  int legs = 0;
  for (const Call& c : After("strokeAndFillPath")) {
    if (c.op == "line" && c.colour == 0) ++legs;
  }
  EXPECT_EQ(legs, 2 * segments);
}

TEST_F(PlanViewPainter, CentreAndHalfAngleLines) {
  settings.lcbVisible = true;
  settings.lcfVisible = true;
  view.entryHalfAngleVisible = true;
  view.exitHalfAngleVisible = true;
  hydro.lcbPosition.x = 95.0;
  hydro.waterlineStartX = 10.0;
  hydro.waterlineEndX = 190.0;
  hydro.lcfOffset = 88.0;
  hydro.entryAngleStation = 36.0;
  hydro.exitAngleStation = 36.0;
  hydro.entryHalfWidth = 7.0;
  hydro.exitHalfWidth = 6.0;

  ASSERT_EQ(Top(), PlanRepaintStatus::Done);
  EXPECT_EQ(picture.countColoured("line", rgb(225, 0, 0)), 1);
  EXPECT_EQ(picture.countColoured("line", rgb(0, 0, 225)), 1);
  EXPECT_EQ(picture.countColoured("line", rgb(255, 0, 0)), 0);
  EXPECT_EQ(picture.calls.back().op, "solid");

  RecordingSurface pic(1000, 200);
  ASSERT_EQ(drawBOTTOMVIEWSCREEN(pic, ctx).status, PlanRepaintStatus::Done);
  std::vector<std::vector<double>> lines;
  for (const Call& c : pic.calls) {
    if (c.op == "line" &&
        (c.colour == rgb(225, 0, 0) || c.colour == rgb(0, 0, 225) || c.colour == rgb(255, 0, 0)))
      lines.push_back(c.args);
  }
  const std::vector<std::vector<double>> expected = {{95, -21, 95, 21}, {98, -21, 98, 21}, {10, 0, 46, 7},
                                                     {10, 0, 46, 0},    {46, 0, 46, 7},    {190, 0, 154, 6},
                                                     {190, 0, 154, 0},  {154, 0, 154, 6}};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace kv
