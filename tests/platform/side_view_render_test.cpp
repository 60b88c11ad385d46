// The side view and stations window painters rendered offscreen into images:
// colours at known places, what the repaints store for the mouse handling,
// the degenerate and faulty cases, and exact golden images (support/golden.h).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "../core/views/side_test_design.h"
#include "core/hydrostatics/sections.h"
#include "core/hydrostatics/traced_beam.h"
#include "core/views/side_view_frame.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_frame.h"
#include "core/views/stations_view_painter.h"
#include "core/views/view_colours.h"
#include "platform/image_surface.h"
#include "support/golden.h"

namespace kv {
namespace {

using platform::ImageSurface;
using test::ExpectGolden;

Rgb at(const ImageSurface& s, double x, double y) {
  return s.pixel(static_cast<int>(std::lround(s.toPixelX(x))), static_cast<int>(std::lround(s.toPixelY(y))));
}

// The colour shows within a pixel of where (x, y) falls.
bool near(const ImageSurface& s, double x, double y, Rgb c) {
  const int px = static_cast<int>(std::lround(s.toPixelX(x)));
  const int py = static_cast<int>(std::lround(s.toPixelY(y)));
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (s.pixel(px + dx, py + dy) == c) return true;
    }
  }
  return false;
}

std::set<Rgb> coloursIn(const ImageSurface& s) {
  std::set<Rgb> out;
  for (int y = 0; y < s.pixelHeight(); ++y) {
    for (int x = 0; x < s.pixelWidth(); ++x) out.insert(s.pixel(x, y));
  }
  return out;
}

int countColour(const ImageSurface& s, Rgb c) {
  int n = 0;
  for (int y = 0; y < s.pixelHeight(); ++y) {
    for (int x = 0; x < s.pixelWidth(); ++x) n += s.pixel(x, y) == c;
  }
  return n;
}

struct SideFixture {
  Design design;
  HydroState hydro;
  HydroSettings settings;
  ViewState view;
  ImageSurface picture;
  SideViewResult result;  // of the last repaint

  explicit SideFixture(int panels = 4, int w = 480, int h = 270)
      : design(testing::MakeKayak(panels)), picture(w, h) {
    picture.setTwipsPerPixel(15, 15);
    view.screenWidthPixels = 1600;
    settings.currentStation = 10;
    makesections(design, hydro, settings);
  }
  // A repaint whose result the view state keeps, as the shell keeps it.
  void paint() {
    result = drawRIGHTVIEWscreen(picture, design, hydro, settings, view);
    StoreSideViewResult(view, design, result);
  }
};

// ---- stations window -------------------------------------------------------

struct StationsFixture {
  Design design;
  HydroState hydro;
  HydroSettings settings;
  ViewState view;
  ImageSurface front;
  ImageSurface section;
  StationsViewResult result;  // of the last repaint

  explicit StationsFixture(int panels = 4)
      : design(testing::MakeKayak(panels)), front(240, 200), section(240, 200) {
    front.setTwipsPerPixel(15, 15);
    section.setTwipsPerPixel(15, 15);
    settings.currentStation = 5;
    makesections(design, hydro, settings);
  }
  void paint() {
    result = drawSECTIONscreens(front, section, design, hydro, settings, view);
    StoreStationsViewResult(view, result);
  }
};

constexpr Rgb kSky = rgb(200, 200, 255);
constexpr Rgb kWater = rgb(150, 150, 255);

TEST(SideViewRender, SkyWaterAndPanelShades) {
  SideFixture f;
  f.paint();
  const ViewWindow& w = f.view.main(ViewId::Side).window;
  // Above the hull the sky, below it the water (clear of the rulers).
  EXPECT_EQ(at(f.picture, w.x1 - 3, w.y1 - 3), kSky);
  EXPECT_EQ(at(f.picture, w.x1 - 3, w.y2 + 3), kWater);
  const std::set<Rgb> colours = coloursIn(f.picture);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(colours.count(SidePanelColour(i, 4, 0))) << i;
  // Near amidships (clear of the current station's line), just under the
  // sheer, lies the first panel; the keel panel shows at the bottom.
  const double L = f.design.modelScale;
  EXPECT_EQ(at(f.picture, 0.45 * L, 0.026 * L), SidePanelColour(1, 4, 0));
  EXPECT_EQ(at(f.picture, 0.45 * L, -0.0102 * L), SidePanelColour(4, 4, 0));
}

TEST(SideViewRender, StoresWhatTheMouseHandlingPicksBy) {
  SideFixture f;
  f.view.activeView = ViewId::Side;
  f.paint();
  ASSERT_TRUE(f.result.fit);
  const ViewFit& fit = *f.result.fit;
  const auto expected = SideViewWindowFor(480, 270, fit.hullMin, fit.hullMax, 200, f.view.main(ViewId::Side));
  ASSERT_TRUE(expected);
  EXPECT_EQ(f.view.main(ViewId::Side).window, *expected);
  EXPECT_DOUBLE_EQ(f.view.main(ViewId::Side).markerSize, SideMarkerSize(*expected, 480, 1600));
  EXPECT_EQ(f.view.fitMin, fit.hullMin);
  EXPECT_EQ(fit.hullMin, f.hydro.hullMin);  // the section pass measured the same hull
  EXPECT_DOUBLE_EQ(f.design.bulkheadHandles[1].y, 0.9 * expected->y1);
  EXPECT_DOUBLE_EQ(f.view.waterlineHandle.x, expected->x2 + 0.975 * (expected->x1 - expected->x2));
  EXPECT_DOUBLE_EQ(f.view.waterlineHandle.y, f.design.waterLevel);
  // The overlay fills chine 1's markers with its colour.
  EXPECT_GT(countColour(f.picture, ChineColour(1)), 0);
  EXPECT_TRUE(f.result.drawn);
  // The beam over all, from the same samples as the hydrostatics pass.
  EXPECT_EQ(f.result.tracedBeam, SampleTracedBeam(f.design, 0.1));
  EXPECT_GT(f.result.tracedBeam, 0);
}

// A bulkhead the repaint cannot draw ends it: the handles up to it (its own
// included) were placed and are kept, the later ones keep their heights.
TEST(SideViewRender, BulkheadHandlesPlacedBeforeAFaultAreKept) {
  SideFixture f;
  Station broken;  // no section points
  broken.x = 0.5;
  f.design.bulkheads.push_back(broken);
  f.design.bulkheads.push_back(f.design.bulkheads[1]);
  f.design.bulkheadHandles.push_back(Point2D{100, -7, 0});
  f.design.bulkheadHandles.push_back(Point2D{150, -7, 0});
  f.view.waterlineHandle.y = -7;
  f.view.activeView = ViewId::Side;
  f.paint();
  EXPECT_FALSE(f.result.drawn);
  EXPECT_EQ(f.result.bulkheadHandlesPlaced, 2);
  const double top = 0.9 * f.view.main(ViewId::Side).window.y1;
  EXPECT_DOUBLE_EQ(f.design.bulkheadHandles[1].y, top);
  EXPECT_DOUBLE_EQ(f.design.bulkheadHandles[2].y, top);
  EXPECT_EQ(f.design.bulkheadHandles[3].y, -7);
  EXPECT_FALSE(f.result.waterlineHandle);  // the overlay was never reached
  EXPECT_EQ(f.view.waterlineHandle.y, -7);

  // Fewer handles than bulkheads: the repaint stops at the first without one.
  SideFixture g;
  g.design.bulkheads.push_back(g.design.bulkheads[1]);
  g.paint();
  EXPECT_EQ(g.result.bulkheadHandlesPlaced, 1);
  EXPECT_FALSE(g.result.drawn);
}

TEST(SideViewRender, DuringADragTheFitStays) {
  SideFixture f;
  f.paint();
  const ViewWindow before = f.view.main(ViewId::Side).window;
  f.view.dragActive = true;
  f.design.vertices[2].pos.y = 0.5;  // a handle dragged far above the hull
  f.paint();
  EXPECT_EQ(f.view.main(ViewId::Side).window, before);
  EXPECT_DOUBLE_EQ(f.result.fit->hullMax.y, 0.5);  // the extents still follow
}

TEST(SideViewRender, CurrentStationBulkheadAndCentreLines) {
  SideFixture f;
  f.view.viewWaterLine = true;
  f.settings.lcbVisible = true;
  f.settings.lcfVisible = true;
  f.hydro.lcbPosition.x = 120;
  f.hydro.waterlineStartX = 20;
  f.hydro.lcfOffset = 140;  // LCF at 160 in
  f.paint();
  const ViewWindow& w = f.view.main(ViewId::Side).window;
  const double station = f.hydro.stations[10].x * f.design.modelScale;
  EXPECT_EQ(at(f.picture, station, w.y2 + 2), rgb(200, 0, 0));
  // The lines are dotted: look along each column for its colour.
  auto columnHas = [&](double x, Rgb c) {
    const int px = static_cast<int>(std::lround(f.picture.toPixelX(x)));
    for (int y = 0; y < f.picture.pixelHeight(); ++y) {
      if (f.picture.pixel(px, y) == c) return true;
    }
    return false;
  };
  EXPECT_TRUE(columnHas(120, rgb(225, 0, 0)));
  EXPECT_TRUE(columnHas(160, rgb(0, 0, 225)));
  EXPECT_TRUE(columnHas(0.3 * f.design.modelScale, rgb(50, 250, 50)));  // the bulkhead and its handle
}

TEST(SideViewRender, OverlayOnlyWhileTheSideViewIsActive) {
  SideFixture f;
  f.paint();
  EXPECT_EQ(countColour(f.picture, ChineColour(1)), 0);
  f.view.activeView = ViewId::Side;
  f.design.vertices[2].pos.tag1 = -1;  // a selected handle
  f.paint();
  EXPECT_GT(countColour(f.picture, ChineColour(1)), 0);
  EXPECT_GT(countColour(f.picture, rgb(255, 12, 12)), 0);  // its selection box
  EXPECT_GT(countColour(f.picture, rgb(20, 20, 200)), 0);  // the waterline handle
}

TEST(SideViewRender, ButtocksInTheDrawModesColourAndNotDuringADrag) {
  struct Case {
    bool solid, drag;
    Rgb colour;
    bool shown;
  } cases[] = {{true, false, rgb(255, 155, 0), true},
               {false, false, rgb(55, 155, 200), true},
               {true, true, rgb(255, 155, 0), false}};
  for (const auto& c : cases) {
    SideFixture f;
    f.settings.showButtocks = true;
    makesections(f.design, f.hydro, f.settings);
    f.view.drawSolid = c.solid;
    f.view.dragActive = c.drag;
    f.paint();
    EXPECT_EQ(countColour(f.picture, c.colour) > 0, c.shown) << c.solid << c.drag;

    StationsFixture g;
    g.settings.showButtocks = true;
    makesections(g.design, g.hydro, g.settings);
    g.view.drawSolid = c.solid;
    g.view.dragActive = c.drag;
    g.paint();
    EXPECT_EQ(countColour(g.front, c.colour) > 0, c.shown) << c.solid << c.drag;
  }
}

TEST(SideViewRender, NothingToDrawLeavesThePicture) {
  const Rgb blank = rgb(1, 2, 3);
  auto blankPicture = [&](ImageSurface& s) {
    s.setBackColor(blank);
    s.clear();
  };
  {
    SideFixture f;
    f.design.designLoaded = false;
    blankPicture(f.picture);
    const Design before = f.design;
    f.paint();
    EXPECT_EQ(coloursIn(f.picture), std::set<Rgb>{blank});
    EXPECT_FALSE(f.result.fit);  // nothing worked out, nothing stored
    EXPECT_EQ(f.design, before);
  }
  {
    SideFixture f;
    f.view.main(ViewId::Side).minimized = true;
    blankPicture(f.picture);
    f.paint();
    EXPECT_EQ(coloursIn(f.picture), std::set<Rgb>{blank});
  }
  {
    SideFixture f;  // no vertices
    f.design.vertices.resize(1);
    blankPicture(f.picture);
    f.paint();
    EXPECT_EQ(coloursIn(f.picture), std::set<Rgb>{blank});
  }
  {
    SideFixture f;  // a flat hull: a window of no height
    for (auto& v : f.design.vertices) v.pos.y = 0;
    blankPicture(f.picture);
    f.paint();
    EXPECT_EQ(coloursIn(f.picture), std::set<Rgb>{blank});
  }
}

TEST(SideViewRender, FaultsEndTheRepaintSilently) {
  SideFixture f;
  f.design.panels[2].chine2 = 99;   // a chine that does not exist
  f.settings.currentStation = 500;  // and a station beyond the list
  f.paint();
  const std::set<Rgb> colours = coloursIn(f.picture);
  EXPECT_TRUE(colours.count(kSky));
  EXPECT_TRUE(colours.count(SidePanelColour(1, 4, 0)));   // painted before the fault
  EXPECT_FALSE(colours.count(SidePanelColour(3, 4, 0)));  // never reached
  EXPECT_FALSE(std::isnan(f.result.tracedBeam));
  EXPECT_FALSE(f.result.drawn);

  SideFixture g;
  g.settings.currentStation = 500;
  g.paint();  // stops at the current station; no crash
  EXPECT_FALSE(coloursIn(g.picture).count(rgb(200, 0, 0)));
}

TEST(SideViewRender, LongHullBeyondSixteenBitsStillDraws) {
  SideFixture f;
  f.design.modelScale = 40000;  // the old 16-bit window gave up here
  makesections(f.design, f.hydro, f.settings);
  f.paint();
  EXPECT_GT(f.view.main(ViewId::Side).window.x1, 32767);
  const std::set<Rgb> colours = coloursIn(f.picture);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(colours.count(SidePanelColour(i, 4, 0))) << i;
}

TEST(SideViewRender, GoldenSolidWithOverlay) {
  SideFixture f(4, 480, 270);
  f.view.activeView = ViewId::Side;
  f.view.viewWaterLine = true;
  f.view.selectedBulkhead = 1;
  f.view.showPanelNumbers = false;  // text would tie the image to the fonts
  f.design.vertices[2].pos.tag1 = -1;
  f.design.waterLevel = 1.5;
  // Zoomed in on the bow, where the markers and legs show.
  f.view.main(ViewId::Side).zoomCentre = {30, 0};
  f.view.main(ViewId::Side).zoom = {0, -0.75};
  f.paint();
  ExpectGolden(f.picture.image(), "side_kayak_overlay");
}

TEST(SideViewRender, GoldenWireframeInCentimetresZoomedAndPanned) {
  SideFixture f(4, 480, 270);
  f.view.drawSolid = false;
  f.settings.lengthUnitFactor = 2.54;
  f.settings.unitSuffix = " cm";
  f.view.main(ViewId::Side).zoomCentre = {100, 0};
  f.view.main(ViewId::Side).zoom = {0, -0.4};
  f.view.main(ViewId::Side).pan = {-20, 2};
  f.paint();
  ExpectGolden(f.picture.image(), "side_kayak_wire_cm");
}

TEST(StationsRender, WindowsBackgroundAndShades) {
  StationsFixture f;
  f.paint();
  ASSERT_TRUE(f.result.fit);
  const auto expected =
      FitStationsWindow(240 * 15, 200 * 15, f.result.fit->hullMin, f.result.fit->hullMax, 200);
  ASSERT_TRUE(expected);
  EXPECT_EQ(f.view.stationsViewWindow, *expected);
  EXPECT_EQ(f.view.sectionEditorWindow, *expected);
  const ViewWindow& w = *expected;
  EXPECT_EQ(at(f.front, w.x2 - 1, w.y2 - 3), kSky);
  EXPECT_EQ(at(f.front, w.x2 - 1, w.y1 + 1), kWater);
  // Towards the ends the sections are drawn last and lightest (the end
  // stations themselves have no area on this hull).
  EXPECT_TRUE(coloursIn(f.front).count(StationShade(19.0 / 20)));
  // The current station is outlined red, 2 pixels wide.
  EXPECT_GT(countColour(f.front, rgb(255, 0, 0)), 0);
  // The section picture shows the outline of station 5 in black.
  const Station& st = f.hydro.stations[5];
  EXPECT_TRUE(near(f.section, 0, st.points[1].y * 200, rgb(0, 0, 0)));
  EXPECT_TRUE(near(f.section, -st.points[3].z * 200, st.points[3].y * 200, rgb(0, 0, 0)));
  EXPECT_TRUE(near(f.section, st.points[3].z * 200, st.points[3].y * 200, rgb(0, 0, 0)));
}

TEST(StationsRender, StationZeroShowsNoSection) {
  StationsFixture f;
  f.settings.currentStation = 0;
  f.paint();
  const std::set<Rgb> colours = coloursIn(f.section);
  for (Rgb c : colours) EXPECT_TRUE(c == kSky || c == kWater || c == rgb(0, 0, 0)) << std::hex << c;
}

TEST(StationsRender, NothingToDrawLeavesThePictures) {
  StationsFixture f;
  f.front.setBackColor(rgb(1, 2, 3));
  f.front.clear();
  f.design.designLoaded = false;
  f.view.stationsViewWindow = ViewWindow{1, 2, 3, 4};
  f.paint();
  EXPECT_EQ(coloursIn(f.front), std::set<Rgb>{rgb(1, 2, 3)});
  EXPECT_EQ(f.view.stationsViewWindow, (ViewWindow{1, 2, 3, 4}));

  StationsFixture g;  // a current station beyond the stations: no crash
  g.settings.currentStation = 400;
  g.paint();
  EXPECT_EQ(countColour(g.front, rgb(255, 0, 0)), 0);
}

// The surface as the stations window used to be drawn on: every section
// polygon filled whole, whatever is drawn over it next.
class WholePolygonSurface : public ImageSurface {
 public:
  using ImageSurface::ImageSurface;
  void polygonUnderCover(const IntPoint* points, int count, const IntPoint*, int) override {
    polygon(points, count);
  }
};

// Sections filled only where the next one does not cover them leave the
// same picture, on hulls whose sections shrink towards the ends, cross one
// another or are ragged, at every station count and current station.
TEST(StationsRender, SectionsUnderTheNextOneLeaveTheSamePicture) {
  std::mt19937 rng(5);
  for (int trial = 0; trial < 60; ++trial) {
    StationsFixture f(2 + trial % 9);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    f.design.stationCount = 1 + pick(60);
    if (trial % 3 == 1) {
      // Chines moved about: sections that are no longer nested.
      for (int v = 1; v <= f.design.vertexCount(); ++v) {
        f.design.vertices[v].pos.z += 0.02 * (pick(11) - 5) / 5.0;
        f.design.vertices[v].pos.y += 0.01 * (pick(11) - 5) / 5.0;
      }
    }
    makesections(f.design, f.hydro, f.settings);
    f.settings.currentStation = pick(f.design.stationCount + 1);
    f.design.waterLevel = 0.5 * (pick(9) - 4);
    WholePolygonSurface front(240, 200);
    WholePolygonSurface section(240, 200);
    front.setTwipsPerPixel(15, 15);
    section.setTwipsPerPixel(15, 15);
    drawSECTIONscreens(front, section, f.design, f.hydro, f.settings, f.view);
    f.paint();
    ASSERT_EQ(front.image(), f.front.image()) << "trial " << trial;
  }
}

// Counts the section polygons a repaint fills.
class CountingSurface : public ImageSurface {
 public:
  using ImageSurface::ImageSurface;
  void polygon(const IntPoint* points, int count) override {
    ++polygons;
    ImageSurface::polygon(points, count);
  }
  void polygonUnderCover(const IntPoint* points, int count, const IntPoint*, int) override {
    polygon(points, count);
  }
  int polygons = 0;
};

// Above the outline count only every few stations are outlined, always
// with the current one (in red) and both ends; at or below it every
// station is, as without a count.
TEST(StationsRender, OutlineCountThinsTheOutlines) {
  struct Case {
    int stations, outlines, current;
  };
  for (const Case c : {Case{600, 50, 7}, Case{1003, 100, 333}, Case{601, 50, 600}, Case{40, 50, 7}}) {
    StationsFixture f(8);
    f.design.stationCount = c.stations;
    makesections(f.design, f.hydro, f.settings);
    f.settings.currentStation = c.current;
    f.settings.outlineCount = c.outlines;
    CountingSurface front(240, 200);
    CountingSurface section(240, 200);
    front.setTwipsPerPixel(15, 15);
    section.setTwipsPerPixel(15, 15);
    drawSECTIONscreens(front, section, f.design, f.hydro, f.settings, f.view);
    const int n = static_cast<int>(f.hydro.stations.size()) - 1;
    SCOPED_TRACE(c.stations);
    if (n <= c.outlines) {
      f.paint();
      EXPECT_EQ(front.image(), f.front.image());
      continue;
    }
    // Each sweep covers about half the hull and more: two ends and the
    // current station besides every stride-th one.
    EXPECT_LE(front.polygons, 2 * (c.outlines * 3 / 4 + 4));
    EXPECT_GE(front.polygons, c.outlines);
    EXPECT_GT(countColour(front, rgb(255, 0, 0)), 0);
  }
}

TEST(StationsRender, GoldenFrontAndSection) {
  StationsFixture f(8);
  f.settings.currentStation = 7;
  f.design.waterLevel = 0.5;
  f.paint();
  ExpectGolden(f.front.image(), "stations_kayak_front");
  ExpectGolden(f.section.image(), "stations_kayak_section");
}

}  // namespace
}  // namespace kv
