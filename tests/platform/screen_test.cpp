/*
 * Tests the screen helpers: cursor points scaled by twips per pixel, twips per pixel taken from
 * the primary screen's logical DPI, a busy cursor shown through the application's override cursor,
 * and a browser opener that refuses anything but web addresses.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace kv::platform {
namespace {

TEST(Screen, CursorPointIsTwoUnitsPerTwipsPerPixel) {
  struct Case {
    int px, py;
    double tx, ty;
    int x, y;
  };
  // Each result is 2 × pixel / twips per pixel, rounded half to even: 150 at 15 gives 20, -7 at 15
  // gives -0.933 and so -1, and 48 at 10 gives 9.6 and so 10.
  const Case cases[] = {
      {150, 75, 15, 15, 20, 10},   {7, 7, 15, 15, 1, 1},  // 0.9333 rounds to 1
      {15, 5, 4, 4, 8, 2},                                // 7.5 and 2.5: halves to the even neighbour
      {-150, -7, 15, 15, -20, -1}, {96, 48, 12, 10, 16, 10},
      {100, 100, 0, -1, 13, 13},  // no sensible twips per pixel: 15
  };
  for (const Case& c : cases) {
    const IntPoint p = scaleCursorPoint(IntPoint{c.px, c.py}, c.tx, c.ty);
    EXPECT_EQ(p.x, c.x) << c.px;
    EXPECT_EQ(p.y, c.y) << c.py;
  }
}

TEST(Screen, TwipsPerPixelFollowLogicalDpi) {
  const QScreen* s = QGuiApplication::primaryScreen();
  ASSERT_NE(s, nullptr);
  // 1440 twips make an inch.
  EXPECT_DOUBLE_EQ(twipsPerPixelX(), 1440.0 / s->logicalDotsPerInchX());
  EXPECT_DOUBLE_EQ(twipsPerPixelY(), 1440.0 / s->logicalDotsPerInchY());
  EXPECT_GT(screenWidthPixels(), 0);
  EXPECT_GT(screenHeightPixels(), 0);
  EXPECT_DOUBLE_EQ(screenWidthTwips(), screenWidthPixels() * twipsPerPixelX());
}

TEST(Screen, BusyCursorOverEveryWindowAndBack) {
  // The override cursor must start unset, so the single false below shows that the second true did
  // not stack a second cursor.
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  setBusyCursor(true);
  setBusyCursor(true);  // a second "busy" changes nothing
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  setBusyCursor(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  setBusyCursor(false);  // nor does an "idle" when it is not busy
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Screen, BrowserIsOnlyGivenWebAddresses) {
  EXPECT_FALSE(openInBrowser("file:///etc/passwd"));
  EXPECT_FALSE(openInBrowser("/usr/bin/xterm"));
  EXPECT_FALSE(openInBrowser(""));
}

}  // namespace
}  // namespace kv::platform
