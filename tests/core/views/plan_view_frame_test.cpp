/*
 * Checks the plan view's framing against worked numbers: fitting a 200-inch hull into the picture,
 * zooming about a centre, adding pan offsets with half-to-even rounding, sizing the marker, and
 * the cases that return false. ComputePlanFrame fills a window and a marker size through its out
 * parameters and returns whether it succeeded. Other tests cover the zoom clamp, the pan step
 * alone, tick lengths and the chine and panel colours.
 */
#include "core/views/plan_view_frame.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// A 200-inch hull with a half-beam of 12 inches, on a 19200-twip screen.
PlanFrameInput Hull200(double width, double height) {
  PlanFrameInput in;
  in.modelScale = 200.0;
  in.fitMin.x = 0.0;
  in.fitMax.x = 1.0;
  // With x running 0 to 1 and z up to 0.06, the scale 200 gives a hull 200 inches long with a
  // 12-inch half-beam.
  in.fitMax.z = 0.06;
  in.pictureWidth = width;
  in.pictureHeight = height;
  in.screenWidth = 19200.0;
  return in;
}

struct FrameCase {
  const char* name;
  double width;
  double height;
  double zoomY;
  double zoomDeltaY;
  double panX;
  ViewWindow expected;
  // The expected marker is the window width x 0.0025 x screen width / picture width, e.g. 210 x
  // 0.0025 x 19200 / 15000 = 0.672.
  double marker;  // < 0: not checked
};

TEST(PlanFrame, WorkedExamples) {
  const FrameCase cases[] = {
      {"length sets the window", 15000, 3000, 0, 0, 0, {-5, 205, 21, -21}, 0.672},
      {"beam sets the window", 18000, 2000, 0, 0, 0, {-6, 228, 13, -13}, 0.624},
      {"zoomed out twice", 15000, 3000, 1, 0, 0, {-110, 310, 42, -42}, 1.344},
      {"zoomed in by half", 15000, 3000, -0.5, 0, 0, {48, 152, 10, -10}, -1},
      {"zoom sum past 3", 15000, 3000, 2.5, 0.8, 0, {-320, 520, 84, -84}, -1},
      {"half-inch pan, halves to even", 15000, 3000, 0, 0, 0.5, {-4, 206, 21, -21}, -1},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlanFrameInput in = Hull200(c.width, c.height);
    in.zoomY = c.zoomY;
    in.zoomDeltaY = c.zoomDeltaY;
    in.zoomCentreX = 100.0;
    in.panX = c.panX;
    ViewWindow w;
    // The marker is seeded with a value the computation would not produce, so a marker that is
    // never written shows up.
    double marker = -7.0;
    ASSERT_TRUE(ComputePlanFrame(in, w, marker));
    EXPECT_EQ(w, c.expected);
    if (c.marker >= 0) {
      EXPECT_NEAR(marker, c.marker, 1e-12);
    }
  }
}

TEST(PlanFrame, ZoomFactorIsClampedWithoutAJump) {
  EXPECT_EQ(PlanZoomFactor(-0.9), 0.1);
  EXPECT_EQ(PlanZoomFactor(-5.0), 0.1);
  EXPECT_EQ(PlanZoomFactor(3.0), 4.0);
  EXPECT_EQ(PlanZoomFactor(2.5 + 0.8), 4.0);
  EXPECT_EQ(PlanZoomFactor(0.0), 1.0);
  // Just inside the limits the factor still tracks 1 plus the zoom, so it meets the clamp without
  // a step.
  EXPECT_DOUBLE_EQ(PlanZoomFactor(-0.89), 0.11);
  EXPECT_DOUBLE_EQ(PlanZoomFactor(2.99), 3.99);
}

TEST(PlanFrame, PanAddsLiveAndCommittedOffsets) {
  ViewWindow w{-5, 205, 21, -21};
  // The x offsets add to 1.5 and the y offsets to -1.5, which is then applied to each edge.
  ASSERT_TRUE(PanPlanWindow(w, 1.0, -2.0, 0.5, 0.5));
  EXPECT_EQ(w, (ViewWindow{-4, 206, 20, -22}));  // -3.5 -> -4, 206.5 -> 206, 19.5 -> 20, -22.5 -> -22
}

TEST(PlanFrame, NothingToFitLeavesTheWindowAlone) {
  const ViewWindow before{1, 2, 3, 4};
  struct Case {
    const char* name;
    double width;
    double height;
    double zmax;
  } cases[] = {{"zero height", 15000, 0, 0.06}, {"zero width", 0, 3000, 0.06}, {"no beam", 15000, 3000, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanFrameInput in = Hull200(c.width, c.height);
    in.fitMax.z = c.zmax;
    ViewWindow w = before;
    double marker = 9.0;
    EXPECT_FALSE(ComputePlanFrame(in, w, marker));
    EXPECT_EQ(w, before);
    // On each of these failures both out parameters keep their earlier values.
    EXPECT_EQ(marker, 9.0);
  }
}

TEST(PlanFrame, CornerBeyondSixteenBitsFailsAfterStoringTheEarlierOnes) {
  // A hull of 40000 inches: x2 = 41000 leaves the 16-bit range at once.
  PlanFrameInput in = Hull200(15000, 3000);
  in.modelScale = 40000.0;
  ViewWindow w{1, 2, 3, 4};
  double marker = 0.0;
  EXPECT_FALSE(ComputePlanFrame(in, w, marker));
  // Here the failure leaves the window untouched.
  EXPECT_EQ(w, (ViewWindow{1, 2, 3, 4}));

  // A hull of 30000 inches fits (x2 = 30750), but zooming out by 4 does not:
  // x1 is stored, x2 fails.
  in.modelScale = 30000.0;
  in.zoomY = 3.0;
  in.zoomCentreX = 0.0;
  EXPECT_FALSE(ComputePlanFrame(in, w, marker));
  EXPECT_EQ(w.x1, -3000);
  // At 30000 the fit gives -750 to 30750; a factor of 4 about 0 gives x1 = -3000, which is stored,
  // and x2 = 123000, which fails, so a false return does not mean the window is unchanged.
  EXPECT_EQ(w.x2, 30750);
}

TEST(PlanFrame, ALongHullStillFits) {
  // 2000 inches: every twentieth-of-an-inch product passes 16 bits, but the
  // window itself stays well inside.
  PlanFrameInput in = Hull200(15000, 3000);
  in.modelScale = 2000.0;
  ViewWindow w;
  double marker = 0.0;
  ASSERT_TRUE(ComputePlanFrame(in, w, marker));
  // The margins are 2.5 % of 2000 at each end and the half-height is 210.
  EXPECT_EQ(w, (ViewWindow{-50, 2050, 210, -210}));
}

TEST(PlanFrame, DegenerateWindowFails) {
  // A hull of two inches rounds to a window of no height.
  PlanFrameInput in = Hull200(15000, 3000);
  in.modelScale = 2.0;
  // The zoom clamps to a factor of 0.1, which shrinks the small window's height to zero after
  // rounding.
  in.zoomY = -0.95;
  ViewWindow w;
  double marker = -1.0;
  EXPECT_FALSE(ComputePlanFrame(in, w, marker));
  EXPECT_EQ(marker, -1.0);
}

TEST(PlanFrame, TickLengths) {
  struct Case {
    int counter;
    double factor;
    int length;
  } cases[] = {
      {0, 1.0, 2},    {12, 1.0, 2},   {204, 1.0, 2},  {-12, 1.0, 2},   {-5, 1.0, 1},
      {13, 1.0, 1},   {0, 2.54, 3},   {500, 2.54, 3}, {-100, 2.54, 3}, {10, 2.54, 2},
      {-30, 2.54, 2}, {-13, 2.54, 1}, {521, 2.54, 1}, {12, 2.54, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanTickLength(c.counter, c.factor), c.length) << c.counter << " at " << c.factor;
  }
}

TEST(PlanColours, ChineColoursCycleThroughFive) {
  const Rgb expected[] = {rgb(255, 50, 100), rgb(200, 150, 200), rgb(100, 250, 220),
                          rgb(255, 155, 10), rgb(50, 250, 200),  rgb(255, 50, 100)};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(ChineColour(i), expected[i - 1]) << "chine " << i;
  // Chine 15 falls on the fifth colour, as 15 is a multiple of five.
  EXPECT_EQ(ChineColour(15), rgb(50, 250, 200));
}

TEST(PlanColours, PanelShades) {
  struct Case {
    int panel;
    int count;
    PlanSide side;
    int g;
  } cases[] = {
      {1, 4, PlanSide::Top, 205},  {2, 4, PlanSide::Top, 155},     {3, 4, PlanSide::Top, 105},
      {4, 4, PlanSide::Top, 55},   {1, 4, PlanSide::Bottom, 185},  {4, 4, PlanSide::Bottom, 35},
      {1, 1, PlanSide::Top, 55},   {1, 1, PlanSide::Bottom, 35},   {1, 16, PlanSide::Top, 242},
      {3, 16, PlanSide::Top, 218}, {1, 16, PlanSide::Bottom, 222}, {3, 16, PlanSide::Bottom, 198},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanPanelShade(c.panel, c.count, c.side), rgb(0, c.g, c.g))
        << "panel " << c.panel << " of " << c.count;
  }
}

}  // namespace
}  // namespace kv
