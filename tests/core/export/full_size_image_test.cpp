/*
 * Checks the planner that splits a print area into whole sheet-sized tiles for one large image. It
 * also covers how the tile side and pixel size shrink with each scale step, which areas are
 * refused, and how the area's size is written out. Each call fills a FullSizeImagePlan and returns
 * an empty string on success or a message on refusal.
 */
#include "core/export/full_size_image.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Builds a layout with only the two print-area corners set; the tests pass the left, top corner as
// A and the right, bottom corner as B, so xMin and yMax come from A.
PanelLayout area(double ax, double ay, double bx, double by) {
  PanelLayout l;
  l.printAreaA = Point2D{ax, ay, 0};
  l.printAreaB = Point2D{bx, by, 0};
  return l;
}

TEST(FullSizeImage, TilesAndSizesFollowTheScale) {
  const PanelLayout l = area(6, 54, 102, 6);  // 16 by 8 sheets of 6 inches
  const struct {
    int s;
    int tile;
    const char* percent;
  } cases[] = {{0, 432, "100"}, {1, 216, "50"}, {2, 108, "25"}, {3, 54, "12"}, {4, 27, "6"}};
  for (const auto& c : cases) {
    FullSizeImagePlan p;
    ASSERT_EQ(PlanFullSizeImage(l, c.s, p), "");
    EXPECT_EQ(p.tileWidth, c.tile);
    EXPECT_EQ(p.tileHeight, c.tile);
    EXPECT_EQ(p.tilesX, 16);
    EXPECT_EQ(p.tilesY, 8);
    EXPECT_EQ(p.width, 16 * c.tile);
    EXPECT_EQ(p.height, 8 * c.tile);
    EXPECT_EQ(p.xMin, 6);
    EXPECT_EQ(p.yMax, 54);
    EXPECT_EQ(FullSizeImagePercent(c.s), c.percent);
  }
}

TEST(FullSizeImage, PartSheetsAreCutAndEmptyOrHugeAreasRefused) {
  FullSizeImagePlan p;
  // 3.5 sheets across and 2.2 down: the whole sheets from the left and top.
  ASSERT_EQ(PlanFullSizeImage(area(0, 20, 21, 6.8), 0, p), "");
  EXPECT_EQ(p.tilesX, 3);
  EXPECT_EQ(p.tilesY, 2);
  EXPECT_EQ(p.yMax, 20);
  EXPECT_NE(PlanFullSizeImage(area(0, 20, 5, 6), 0, p), "");      // under one sheet wide
  EXPECT_NE(PlanFullSizeImage(area(4, 20, 4, 6), 0, p), "");      // no width
  // 960 inches at 72 pixels an inch is 69120 pixels at step 0, which is refused; at step 1 the
  // width halves to 34560 and the same area is accepted.
  EXPECT_NE(PlanFullSizeImage(area(0, 1000, 960, 0), 0, p), "");  // 69120 pixels wide
  EXPECT_EQ(PlanFullSizeImage(area(0, 1000, 960, 0), 1, p), "");
}

TEST(FullSizeImage, SizeTextInFeetAndInchesOrMetres) {
  const struct {
    double w, h;
    int s;
    double factor;
    const char* text;
  } cases[] = {
      {96, 48, 0, 1.0, "8'0\" X 4'0\""},
      {96, 48, 0, 2.54, "2.4384m X 1.2192m"},
      {11.625, 47.625, 0, 1.0, "0'11.62\" X 3'11.62\""},
      {96, 48, 1, 1.0, "4'0\" X 2'0\""},
  };
  // 96 inches becomes 8'0"; with factor 2.54 it is 243.84 cm, shown as 2.4384m; scale step 1
  // halves both sides.
  for (const auto& c : cases)
    EXPECT_EQ(FullSizeImageSizeText(area(0, c.h, c.w, 0), c.s, c.factor), c.text) << c.w;
}

}  // namespace
}  // namespace kv
