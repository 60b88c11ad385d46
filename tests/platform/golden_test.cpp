// The golden-image comparer itself, in a folder of its own: what passes, what
// fails, and which files each case leaves behind. The render tests trust it to
// fail on a missing golden image as much as on a changed one.
#include "support/golden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <string>

namespace kv {
namespace {

using test::GoldenFile;
using test::GoldenMode;
using test::MatchesGolden;

QImage Picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 20, y * 30, 90));
  }
  return image;
}

QImage WithPixel(QImage image, int x, int y, QRgb colour) {
  image.setPixel(x, y, colour);
  return image;
}

TEST(GoldenImage, EachCaseAndTheFilesItLeaves) {
  const QImage picture = Picture(8, 6);
  const struct {
    const char* what;
    std::optional<QImage> golden;  // written as NAME.png first; none: no golden image
    GoldenMode mode;
    bool passes;
    bool writesNew;
    bool writesDiff;
  } cases[] = {
      {"missing golden", std::nullopt, GoldenMode::Compare, false, true, false},
      {"the same picture", picture, GoldenMode::Compare, true, false, false},
      {"the same picture saved with alpha", picture.convertToFormat(QImage::Format_ARGB32),
       GoldenMode::Compare, true, false, false},
      {"one pixel differs", WithPixel(picture, 3, 2, qRgb(1, 2, 3)), GoldenMode::Compare, false, true, true},
      {"golden smaller", picture.copy(0, 0, 8, 5), GoldenMode::Compare, false, true, true},
      {"golden larger", Picture(9, 6), GoldenMode::Compare, false, true, true},
      {"update without a golden", std::nullopt, GoldenMode::Update, true, false, false},
      {"update over a different golden", Picture(3, 3), GoldenMode::Update, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString golden = GoldenFile(dir.path(), "view", ".png");
    const QString newFile = GoldenFile(dir.path(), "view", ".new.png");
    const QString diffFile = GoldenFile(dir.path(), "view", ".diff.png");
    if (c.golden) {
      ASSERT_TRUE(c.golden->save(golden, "PNG"));
    }
    // Files of an earlier failing run: kept only where this run fails again.
    ASSERT_TRUE(Picture(2, 2).save(newFile, "PNG"));
    ASSERT_TRUE(Picture(2, 2).save(diffFile, "PNG"));

    EXPECT_EQ(static_cast<bool>(MatchesGolden(picture, dir.path(), "view", c.mode)), c.passes);

    if (c.mode == GoldenMode::Update) {
      EXPECT_EQ(QImage(golden).convertToFormat(QImage::Format_RGB32), picture);
    } else if (c.golden) {
      // A comparison never touches the golden image.
      EXPECT_EQ(QImage(golden).convertToFormat(QImage::Format_RGB32),
                c.golden->convertToFormat(QImage::Format_RGB32));
    } else {
      EXPECT_FALSE(QFile::exists(golden));
    }
    if (c.writesNew) {
      EXPECT_EQ(QImage(newFile).convertToFormat(QImage::Format_RGB32), picture);
    } else if (c.passes) {
      EXPECT_FALSE(QFile::exists(newFile));
    }
    if (c.writesDiff) {
      EXPECT_EQ(QImage(diffFile).size(), c.golden->size().expandedTo(picture.size()));
    } else if (c.passes) {
      EXPECT_FALSE(QFile::exists(diffFile));
    }
  }
}

TEST(GoldenImage, DiffMarksExactlyTheDifferingPixels) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage picture = Picture(8, 6);
  ASSERT_TRUE(
      WithPixel(picture.copy(0, 0, 7, 6), 3, 2, qRgb(1, 2, 3)).save(GoldenFile(dir.path(), "v", ".png")));
  const ::testing::AssertionResult r = MatchesGolden(picture, dir.path(), "v", GoldenMode::Compare);
  ASSERT_FALSE(r);
  // The changed pixel and the column only the picture has: 1 + 6 pixels.
  EXPECT_NE(std::string(r.message()).find("7 pixels differ"), std::string::npos) << r.message();
  const QImage diff(GoldenFile(dir.path(), "v", ".diff.png"));
  ASSERT_EQ(diff.size(), picture.size());
  for (int y = 0; y < diff.height(); ++y) {
    for (int x = 0; x < diff.width(); ++x) {
      const bool differs = (x == 3 && y == 2) || x == 7;
      EXPECT_EQ(diff.pixel(x, y) == qRgb(255, 0, 0), differs) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kv
