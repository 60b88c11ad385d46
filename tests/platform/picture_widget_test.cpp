// The widget that shows a picture surface, and the BMP pictures it may show.
#include "platform/picture_widget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "platform/bmp_loader.h"

namespace kv::platform {
namespace {

TEST(PictureWidgetTest, HandsEventsToCallbacksInPixelsAndUserUnits) {
  PictureWidget w;
  std::vector<std::pair<int, int>> sizes;
  w.onResize = [&](int width, int height) { sizes.emplace_back(width, height); };
  w.resize(120, 80);
  w.show();
  // onResize has fired by the time show returns, with the size given to resize before the widget
  // was shown.
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), std::make_pair(120, 80));
  EXPECT_EQ(w.surface().pixelWidth(), 120);

  w.surface().setScale(0, 80, 120, 0);  // one unit a pixel, y up
  MouseEvent down, move, up;
  w.onMouseDown = [&](const MouseEvent& e) { down = e; };
  w.onMouseMove = [&](const MouseEvent& e) { move = e; };
  w.onMouseUp = [&](const MouseEvent& e) { up = e; };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 20), w.mapToGlobal(QPointF(30, 20)),
                    Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(&w, &press);
  // A right button maps to 2 and Shift to 1 in the event's fields.
  EXPECT_EQ(down.button, 2);
  EXPECT_EQ(down.shift, 1);
  EXPECT_EQ(down.px, 30);
  EXPECT_EQ(down.py, 20);
  EXPECT_DOUBLE_EQ(down.x, 30);
  // With that scale, y in units is 80 minus the pixel row: row 20 gives 60 and row 25 gives 55,
  // while x equals the pixel column.
  EXPECT_DOUBLE_EQ(down.y, 60);
  QMouseEvent drag(QEvent::MouseMove, QPointF(40, 25), w.mapToGlobal(QPointF(40, 25)), Qt::NoButton,
                   Qt::LeftButton, Qt::ControlModifier);
  QCoreApplication::sendEvent(&w, &drag);
  // A move reports the buttons held, here Left as 1, though the event's own button is none;
  // Control maps to 2.
  EXPECT_EQ(move.button, 1);
  EXPECT_EQ(move.shift, 2);
  EXPECT_DOUBLE_EQ(move.y, 55);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(41, 26), w.mapToGlobal(QPointF(41, 26)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &release);
  // A release reports the button let go, though no button is held any more.
  EXPECT_EQ(up.button, 1);
  EXPECT_EQ(up.px, 41);

  std::vector<int> keys;
  w.onKeyDown = [&](const KeyEvent& e) { keys.push_back(e.keyCode); };
  // The up callback stores the code negated so the vector tells presses from releases.
  w.onKeyUp = [&](const KeyEvent& e) { keys.push_back(-e.keyCode); };
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QKeyEvent leftUp(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &left);
  QCoreApplication::sendEvent(&w, &leftUp);
  QCoreApplication::sendEvent(&w, &del);
  // Left and Delete arrive as the Windows virtual-key numbers 37 and 46, as A and F1 map below to
  // 65 and 112.
  EXPECT_EQ(keys, (std::vector<int>{37, -37, 46}));
  EXPECT_EQ(windowsKeyCode(Qt::Key_A), 65);
  EXPECT_EQ(windowsKeyCode(Qt::Key_F1), 112);
}

TEST(LoadBmp, ReadsPicturesAndRefusesOthers) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(qRgb(10, 20, 30));
  picture.setPixel(1, 2, qRgb(200, 100, 50));
  // The name holds a non-ASCII character, so the UTF-8 path from toStdString must reach the same
  // file.
  const QString path = dir.filePath(QString::fromUtf8("DeckStyles \xC3\xA6.bmp"));
  ASSERT_TRUE(picture.save(path, "BMP"));
  const QImage loaded = loadBmp(path.toStdString());
  ASSERT_FALSE(loaded.isNull());
  EXPECT_EQ(loaded.size(), QSize(4, 3));
  // The loaded image keeps RGB32 and the one pixel set before saving.
  EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
  EXPECT_EQ(loaded.pixel(1, 2), qRgb(200, 100, 50));

  EXPECT_TRUE(loadBmp(dir.filePath("missing.bmp").toStdString()).isNull());
  EXPECT_TRUE(loadBmp("").isNull());
  QFile bad(dir.filePath("bad.bmp"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // A file that begins with the BMP signature but holds no picture gives a null image, as a
  // missing file and an empty path do.
  bad.write("BM\x10\x00\x00\x00garbage that is no picture");
  bad.close();
  EXPECT_TRUE(loadBmp(bad.fileName().toStdString()).isNull());
}

}  // namespace
}  // namespace kv::platform
