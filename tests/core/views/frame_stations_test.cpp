/*
 * Checks the stations view's framing helpers with worked numbers: fitting the front and section
 * pictures into a window, tick lengths in inches and centimetres, station shades by position along
 * the hull, and the split of the screen into two pictures with a centred stepper. Fits return an
 * optional window that is empty for a zero picture, no height or an oversized scale.
 */
#include <gtest/gtest.h>

#include "core/views/stations_view_frame.h"

namespace kv {
namespace {

Point3D pt(double x, double y, double z) { return Point3D{.x = x, .y = y, .z = z}; }

TEST(StationsFrame, WidePictureIsFittedByTheHeight) {
  // Section ratio 2 x 0.06 / 0.1 = 1.2; aspect 2.
  const auto w = FitStationsWindow(6000, 3000, pt(0, -0.04, 0), pt(1, 0.06, 0.06), 200);
  ASSERT_TRUE(w);
  // The aspect 2 exceeds the section ratio 1.2, so the height 15 - (-9) = 24 sets the window and
  // its width is 48.
  EXPECT_EQ(*w, (ViewWindow{-24, 24, -9, 15}));
}

TEST(StationsFrame, NarrowPictureIsFittedByTheBeam) {
  const auto w = FitStationsWindow(2000, 3000, pt(0, -0.04, 0), pt(1, 0.06, 0.06), 200);
  ASSERT_TRUE(w);
  // The aspect 2000 / 3000 is below 1.2, so the beam sets a width of 24 and the height becomes 24
  // x 1.5 = 36.
  EXPECT_EQ(*w, (ViewWindow{-12, 12, -16, 20}));
}

TEST(StationsFrame, DegenerateFitsGiveNoWindow) {
  EXPECT_FALSE(FitStationsWindow(0, 3000, pt(0, -0.04, 0), pt(1, 0.06, 0.06), 200));
  EXPECT_FALSE(FitStationsWindow(6000, 3000, pt(0, 0, 0), pt(1, 0, 0.06), 200));
  EXPECT_FALSE(FitStationsWindow(6000, 3000, pt(0, -0.04, 0), pt(1, 0.06, 0.06), 1e12));
}

TEST(StationsFrame, TickLengths) {
  EXPECT_EQ(StationsTickLength(0, 1), 2);
  EXPECT_EQ(StationsTickLength(-12, 1), 2);
  EXPECT_EQ(StationsTickLength(10, 1), 1);
  // Centimetres: x1 = -15, x2 = 15 gives counters -38..38, long at the tens.
  for (int u = -38; u <= 38; ++u) {
    EXPECT_EQ(StationsTickLength(u, 2.54), u % 10 == 0 ? 2 : 1) << u;
  }
}

TEST(StationsFrame, StationShades) {
  EXPECT_EQ(StationShade(25.0 / 100), rgb(0, 14, 14));  // the darkest, mid-length
  EXPECT_EQ(StationShade(75.0 / 100), rgb(0, 141, 141));
  EXPECT_EQ(StationShade(1.0), rgb(0, 205, 205));     // the ends, drawn last
  EXPECT_EQ(StationShade(2.0 / 11), rgb(0, 15, 15));  // 46.4 is not above 50
  EXPECT_EQ(StationShade(3.0 / 11), rgb(0, 20, 20));
  EXPECT_EQ(StationShade(0), rgb(0, 15, 15));
}

TEST(StationsFrame, LayoutSplitsTheWindowAndCentresTheStepper) {
  // An odd width of 6001 is split into two equal halves of 3000.5.
  const StationsLayout l = ComputeStationsLayout(6001, 3000);
  EXPECT_DOUBLE_EQ(l.frontLeft, 0);
  EXPECT_DOUBLE_EQ(l.frontWidth, 3000.5);
  EXPECT_DOUBLE_EQ(l.sectionLeft, 3000.5);
  EXPECT_DOUBLE_EQ(l.sectionWidth, 3000.5);
  EXPECT_DOUBLE_EQ(l.pictureHeight, 3000);
  // The step text is 975 wide and centred on the split, with the forward button after it and the
  // back button 255 before it.
  EXPECT_DOUBLE_EQ(l.textLeft, 3000.5 - 487.5);
  EXPECT_DOUBLE_EQ(l.forwardLeft, l.textLeft + 975);
  EXPECT_DOUBLE_EQ(l.backLeft, l.textLeft - 255);
  // A resize is applied only when both sides exceed 500.
  EXPECT_TRUE(StationsResizeApplies(501, 501));
  EXPECT_FALSE(StationsResizeApplies(500, 3000));
  EXPECT_FALSE(StationsResizeApplies(3000, 500));
}

}  // namespace
}  // namespace kv
