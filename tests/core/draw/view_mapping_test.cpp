/*
 * Checks the rectangle size and origin helpers, the building of a view mapping from a device
 * rectangle and a world rectangle, and the applying of a mapping to a surface in a fixed call
 * order. The recording surface keeps each call's name, each polygon drawn, the mapping in force at
 * each polygon and the current mapping, so the tests can check what FillViewPolygon set while it
 * drew. They can also check that it put the earlier mapping back afterwards. FillViewPolygon turns
 * inch points into hundredths and draws them as one polygon.
 */
#include "core/draw/view_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "support/recording_surface.h"

namespace kv {
namespace {

// A recording surface of 400 by 300 pixels whose mapping starts at values no
// mapping computed here gives.
test::RecordingSurface MappedSurface() {
  test::RecordingSurface s(400, 300);
  // Every field here differs from every mapping the tests expect, so a restore check can only pass
  // if the earlier mapping was really put back.
  s.state = ViewMapping{{3, 4}, {5, 6}, {7, 8}, {9, 10}, 1};
  return s;
}

// Two mappings count as the same when all four points and the map mode match.
bool sameMapping(const ViewMapping& a, const ViewMapping& b) {
  auto eq = [](IntPoint p, IntPoint q) { return p.x == q.x && p.y == q.y; };
  return eq(a.viewportOrigin, b.viewportOrigin) && eq(a.viewportExtent, b.viewportExtent) &&
         eq(a.windowOrigin, b.windowOrigin) && eq(a.windowExtent, b.windowExtent) && a.mapMode == b.mapMode;
}

struct InchPoint {
  double x = 0;
  double y = 0;
};

TEST(Rect, SizeAndOrigin) {
  struct Case {
    Rectangle r;
    int w, h, x, y;
  };
  // Width and height are signed differences of the second corner minus the first, so y2 below y1
  // gives -1500. The origin is the first corner as given.
  const Case cases[] = {
      {{10, 20, 110, 70}, 100, 50, 10, 20},
      {{-1300, 1000, 1300, -500}, 2600, -1500, -1300, 1000},
      {{5, 5, 5, 5}, 0, 0, 5, 5},
      // Differences that leave the int range saturate instead of wrapping.
      {{std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 0},
       std::numeric_limits<int>::max(),
       0,
       std::numeric_limits<int>::min(),
       0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectWidth(c.r), c.w);
    EXPECT_EQ(RectHeight(c.r), c.h);
    EXPECT_EQ(RectSize(c.r).x, c.w);
    EXPECT_EQ(RectSize(c.r).y, c.h);
    EXPECT_EQ(RectOrigin(c.r).x, c.x);
    EXPECT_EQ(RectOrigin(c.r).y, c.y);
  }
}

TEST(ViewMappingTest, MakeFromDeviceAndWorldRectangles) {
  // A world rectangle whose y falls from 1000 to -500 gives a window extent of -1500, which turns
  // y upward on the device. The boolean picks mode 7 instead of 8.
  const ViewMapping m = MakeViewMapping({0, 0, 400, 300}, {-1300, 1000, 1300, -500}, false);
  const ViewMapping expected{{0, 0}, {400, 300}, {-1300, 1000}, {2600, -1500}, 8};
  EXPECT_TRUE(sameMapping(m, expected));
  EXPECT_EQ(MakeViewMapping({0, 0, 400, 300}, {0, 0, 10, 10}, true).mapMode, 7);
}

TEST(ViewMappingTest, ApplyCallsInOrderAndReturnsWhatItReplaced) {
  test::RecordingSurface s = MappedSurface();
  const ViewMapping before = s.state;
  const ViewMapping m{{1, 2}, {400, 300}, {-1300, 1000}, {2600, -1500}, 8};
  const ViewMapping previous = ApplyViewMapping(s, m);
  // The map mode is set first, then the window, then the viewport.
  EXPECT_EQ(s.ops(),
            (std::vector<std::string>{"mapMode", "windowOrg", "windowExt", "viewportOrg", "viewportExt"}));
  EXPECT_TRUE(sameMapping(previous, before));
  EXPECT_TRUE(sameMapping(s.state, m));
  // Applying the returned mapping is enough to undo the first apply.
  ApplyViewMapping(s, previous);
  EXPECT_TRUE(sameMapping(s.state, before));
}

TEST(FillViewPolygon, UsesPointsOneToCountInHundredthsAndRestoresTheMapping) {
  test::RecordingSurface s = MappedSurface();
  const ViewMapping before = s.state;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Element 0 is never read; element 4 is beyond the count.
  const std::vector<InchPoint> points{{nan, nan}, {0.125, 0.375}, {-1.5, 2.0}, {10.0, -0.005}, {99, 99}};
  // The window maps to x from -1300 to 1300 and y from 10 in (top, 1000) down to -5 in (bottom,
  // -500).
  const ViewWindow stations{-13, 13, -5, 10};
  FillViewPolygon(s, ViewId::Stations, stations, 3, points);

  ASSERT_EQ(s.polygons.size(), 1u);
  const std::vector<IntPoint>& drawn = s.polygons[0];
  ASSERT_EQ(drawn.size(), 3u);
  // Halves go to the even neighbour: 12.5 -> 12, 37.5 -> 38, -0.5 -> -0.
  EXPECT_EQ(drawn[0].x, 12);
  EXPECT_EQ(drawn[0].y, 38);
  EXPECT_EQ(drawn[1].x, -150);
  EXPECT_EQ(drawn[1].y, 200);
  EXPECT_EQ(drawn[2].x, 1000);
  EXPECT_EQ(drawn[2].y, 0);

  // While drawing: the client rectangle over x1..x2 and y2 (top) .. y1.
  const ViewMapping expected{{0, 0}, {400, 300}, {-1300, 1000}, {2600, -1500}, 8};
  EXPECT_TRUE(sameMapping(s.mappingAtPolygon[0], expected));
  EXPECT_TRUE(sameMapping(s.state, before));
}

TEST(FillViewPolygon, WideWindowsAndShortListsAreSafe) {
  test::RecordingSurface s = MappedSurface();
  // Beyond 327 inches the hundredths no longer fit in 16 bits: they must not wrap.
  const std::vector<InchPoint> points{{}, {0, 0}, {1, 0}, {1, 1}};
  // The y span of -10 to 500 inches is 510 in, so the extent is -51000 hundredths, negative as y
  // runs down from the top.
  FillViewPolygon(s, ViewId::Stations, ViewWindow{-400, 400, -10, 500}, 3, points);
  ASSERT_EQ(s.mappingAtPolygon.size(), 1u);
  EXPECT_EQ(s.mappingAtPolygon[0].windowOrigin.x, -40000);
  EXPECT_EQ(s.mappingAtPolygon[0].windowOrigin.y, 50000);
  EXPECT_EQ(s.mappingAtPolygon[0].windowExtent.x, 80000);
  EXPECT_EQ(s.mappingAtPolygon[0].windowExtent.y, -51000);

  // A count larger than the list uses what the list holds.
  FillViewPolygon(s, ViewId::Stations, ViewWindow{0, 10, 0, 10}, 50, points);
  ASSERT_EQ(s.polygons.size(), 2u);
  EXPECT_EQ(s.polygons[1].size(), 3u);

  // No points, or a window without width: nothing drawn, mapping untouched.
  const ViewMapping before = s.state;
  s.calls.clear();
  FillViewPolygon(s, ViewId::Stations, ViewWindow{0, 10, 0, 10}, 0, points);
  // An empty list and a window of equal x bounds must each return before any call reaches the
  // surface.
  FillViewPolygon(s, ViewId::Stations, ViewWindow{}, 3, std::vector<InchPoint>{});
  FillViewPolygon(s, ViewId::Stations, ViewWindow{5, 5, 0, 10}, 3, points);
  EXPECT_TRUE(s.calls.empty());
  EXPECT_TRUE(sameMapping(s.state, before));
}

TEST(FillViewPolygon, OtherViewsUseTheSameLayout) {
  for (ViewId view :
       {ViewId::Side, ViewId::Top, ViewId::Bottom, ViewId::SectionEditor, ViewId::VolumeGraph}) {
    // Each view takes x1 and x2 as left and right, and y2 as the top at 600 and y1 as the bottom
    // at -400.
    const Rectangle r = ViewWorldRect(view, ViewWindow{-2, 30, -4, 6});
    EXPECT_EQ(r, (Rectangle{-200, 600, 3000, -400})) << static_cast<int>(view);
  }
}

}  // namespace
}  // namespace kv
