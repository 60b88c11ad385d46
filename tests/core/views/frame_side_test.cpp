/*
 * Checks the side view's pure framing helpers against fixed worked numbers: chine colours, fitting
 * the hull into a window, zooming and panning that window, marker size, tick lengths, panel shades
 * and printed numbers. Each test calls one helper with literal inputs and compares the result
 * exactly, so a changed rounding rule or threshold shows up as a mismatch. The fit, zoom and pan
 * helpers return an optional window, and tests on impossible inputs expect it to be empty.
 */
#include <gtest/gtest.h>

#include "core/views/side_view_frame.h"
#include "core/views/view_colours.h"

namespace kv {
namespace {

Point3D pt(double x, double y, double z) { return Point3D{.x = x, .y = y, .z = z}; }

// Colour 6 equals colour 1, so the colours repeat every five chines.
TEST(SideFrame, ChineColoursCycleThroughFive) {
  EXPECT_EQ(ChineColour(1), rgb(255, 50, 100));
  EXPECT_EQ(ChineColour(2), rgb(200, 150, 200));
  EXPECT_EQ(ChineColour(3), rgb(100, 250, 220));
  EXPECT_EQ(ChineColour(4), rgb(255, 155, 10));
  EXPECT_EQ(ChineColour(5), rgb(50, 250, 200));
  EXPECT_EQ(ChineColour(6), ChineColour(1));
}

TEST(SideFrame, LongHullIsFittedByItsLength) {
  // r = 1 / 0.08 = 12.5 > 1600 / 900.
  const auto w = FitSideViewWindow(1600, 900, pt(0, -0.02, 0), pt(1, 0.06, 0.05), 200);
  ASSERT_TRUE(w);
  // The window runs from 205 down to -5, 2.5 % of the 200-inch length beyond each end, and its
  // height 64 - (-54) = 118 is close to 210 x 900 / 1600 = 118.125.
  EXPECT_EQ(*w, (ViewWindow{205, -5, 64, -54}));
}

TEST(SideFrame, WidePictureIsFittedByTheHeight) {
  // 1600 / 100 = 16 > 12.5: 10 % of the span above 1.1 x the top, 2.5 % below.
  const auto w = FitSideViewWindow(1600, 100, pt(0, -0.02, 0), pt(1, 0.06, 0.05), 200);
  ASSERT_TRUE(w);
  // The width 296 - (-8) = 304 is 16 times the height 15 - (-4) = 19, the picture's aspect.
  EXPECT_EQ(*w, (ViewWindow{296, -8, 15, -4}));
}

TEST(SideFrame, EqualRatioIsFittedByLength) {
  // r = 1 / 0.5 = 2 = 200 / 100: the test is strictly greater, so by length.
  const auto w = FitSideViewWindow(200, 100, pt(0, 0, 0), pt(1, 0.5, 0.1), 100);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->x1, 102);  // 1.025 x 100 is a hair below 102.5
  EXPECT_EQ(w->x2, -2);   // -2.5, half to even
}

TEST(SideFrame, DegenerateFitsGiveNoWindow) {
  EXPECT_FALSE(FitSideViewWindow(0, 900, pt(0, -0.02, 0), pt(1, 0.06, 0), 200));
  EXPECT_FALSE(FitSideViewWindow(1600, 0, pt(0, -0.02, 0), pt(1, 0.06, 0), 200));
  EXPECT_FALSE(FitSideViewWindow(1600, 900, pt(0, 0, 0), pt(1, 0, 0), 200));          // no height: 0 / 0
  // A scale of 1e12 puts the corners past what a 32-bit window can hold.
  EXPECT_FALSE(FitSideViewWindow(1600, 900, pt(0, -0.02, 0), pt(1, 0.06, 0), 1e12));  // beyond 32 bits
}

TEST(SideFrame, LongHullsBeyondSixteenBitsStillFit) {
  // 40000 inches would have overflowed the old 16-bit window.
  const auto w = FitSideViewWindow(1600, 900, pt(0, -0.02, 0), pt(1, 0.06, 0.05), 40000);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->x1, 41000);
  EXPECT_EQ(w->x2, -1000);
}

TEST(SideFrame, ZoomFactorIsClamped) {
  struct Case {
    double z, f;
  } cases[] = {{-0.9 - 0.5, 0.1}, {-0.9, 0.1}, {-0.5, 0.5}, {0, 1}, {2.5, 3.5}, {3, 4}, {3.5, 4}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SideZoomFactor(c.z), c.f) << c.z;
}

TEST(SideFrame, ZoomAndPanRoundEachEdgeHalfToEven) {
  const ViewWindow fitted{205, -5, 64, -54};
  const auto zoomed = ZoomPanSideViewWindow(fitted, {100, 0}, 0.5, {0, 0});
  ASSERT_TRUE(zoomed);
  // Each edge moves toward the zoom centre 100 by the factor: 100 + 105 x 0.5 = 152.5 and 100 -
  // 105 x 0.5 = 47.5, while 64 and -54 halve to 32 and -27.
  EXPECT_EQ(*zoomed, (ViewWindow{152, 48, 32, -27}));  // 152.5 -> 152, 47.5 -> 48
  const auto panned = ZoomPanSideViewWindow(fitted, {100, 0}, 0.5, {10.5, -0.5});
  ASSERT_TRUE(panned);
  // The pan is added to the already rounded zoom and rounded again: 152 + 10.5 = 162.5 -> 162, 48
  // + 10.5 = 58.5 -> 58, 32 - 0.5 = 31.5 -> 32 and -27 - 0.5 = -27.5 -> -28.
  EXPECT_EQ(*panned, (ViewWindow{162, 58, 32, -28}));
}

TEST(SideFrame, ZoomAndPanApplyToTheFreshFit) {
  MainViewState v;
  v.zoom = {0, -0.5};
  v.zoomDelta = {7, 0};  // x is never used
  v.zoomCentre = {100, 0};
  v.pan = {10, 0};
  v.panDelta = {0.5, -0.5};
  const auto w = SideViewWindowFor(1600, 900, pt(0, -0.02, 0), pt(1, 0.06, 0.05), 200, v);
  ASSERT_TRUE(w);
  // The committed pan 10 plus the live 0.5, and the zoom's y of -0.5, give the panned window of
  // the test above.
  EXPECT_EQ(*w, (ViewWindow{162, 58, 32, -28}));
}

TEST(SideFrame, MarkerSizeFollowsTheWindowWidth) {
  // The window width is 205 - (-5) = 210, scaled by 0.0025 and by the screen-to-picture width
  // ratio.
  EXPECT_DOUBLE_EQ(SideMarkerSize({205, -5, 64, -54}, 1600, 1600), 210 * 0.0025);
  EXPECT_DOUBLE_EQ(SideMarkerSize({205, -5, 64, -54}, 800, 1600), 210 / 0.5 * 0.0025);
  // Halving the window's width halves the marker.
  EXPECT_DOUBLE_EQ(SideMarkerSize({100, -5, 64, -54}, 1600, 1600) * 2,
                   SideMarkerSize({205, -5, 64, -54}, 1600, 1600));
}

TEST(SideFrame, TickLengths) {
  struct Case {
    double i, f, n;
  } cases[] = {
      {0, 1, 2},       {12, 1, 2},      {-24, 1, 2},     {5, 1, 1},     {-5, 1, 1},      {13, 1, 1},
      {100, 2.54, 3},  {-200, 2.54, 3}, {99.6, 2.54, 3}, {10, 2.54, 2}, {10.4, 2.54, 2}, {0, 2.54, 3},
      {15, 2.54, 1},   {12, 2.54, 1},   {30.5, 2.54, 2},  // 30.5 rounds to 30
      {25.5, 2.54, 1},                                    // 25.5 rounds to 26
  };
  for (const auto& c : cases) EXPECT_EQ(SideTickLength(c.i, c.f), c.n) << c.i << " " << c.f;
}

TEST(SideFrame, PanelShades) {
  const int four[] = {185, 135, 85, 35};
  // With four panels the shade falls by 50 per panel from 185 to 35; with six it falls by about a
  // third of that from 202 to 35.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(SidePanelColour(i, 4, 0), rgb(0, four[i - 1], four[i - 1]));
  const int six[] = {202, 168, 135, 102, 68, 35};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(SidePanelColour(i, 6, 0), rgb(0, six[i - 1], six[i - 1]));
  EXPECT_EQ(SidePanelColour(2, 4, 2), rgb(175, 100, 75));
}

TEST(SideFrame, PrintedNumbersHaveTheSignPlaceAndATrailingBlank) {
  EXPECT_EQ(PrintedNumber(3), " 3 ");
  // The leading blank holds the place of a sign.
  EXPECT_EQ(PrintedNumber(12), " 12 ");
}

}  // namespace
}  // namespace kv
