// The one golden-image comparer of the render tests: a picture is compared
// pixel for pixel with tests/golden/NAME.png.
//
// - No golden image: the test fails and this run's picture is written as
//   NAME.new.png, so a developer can look at it and commit it.
// - A difference (of pixels or of size): the test fails and NAME.new.png
//   (this run's picture) and NAME.diff.png (differing pixels red, the rest a
//   pale grey copy of the picture) are written beside the golden image.
// - The same picture: the test passes and a stale NAME.new.png and
//   NAME.diff.png are removed.
// - KORVANEL_UPDATE_GOLDEN=1 rewrites the golden image instead of comparing.
//
// Pictures are compared as RGB32, so the alpha channel of a format never
// decides anything.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <string>

namespace kv::test {

enum class GoldenMode { Compare, Update };

// Update when KORVANEL_UPDATE_GOLDEN is 1, compare otherwise.
inline GoldenMode GoldenModeFromEnvironment() {
  return qEnvironmentVariableIntValue("KORVANEL_UPDATE_GOLDEN") == 1 ? GoldenMode::Update
                                                                     : GoldenMode::Compare;
}

inline QString GoldenFile(const QString& dir, const std::string& name, const char* suffix) {
  return dir + "/" + QString::fromStdString(name) + suffix;
}

// Compares `picture` with dir/NAME.png (or rewrites it), writing the files
// the file comment names.
inline ::testing::AssertionResult MatchesGolden(const QImage& picture, const QString& dir,
                                                const std::string& name, GoldenMode mode) {
  const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
  const QString goldenFile = GoldenFile(dir, name, ".png");
  const QString newFile = GoldenFile(dir, name, ".new.png");
  const QString diffFile = GoldenFile(dir, name, ".diff.png");
  if (mode == GoldenMode::Update) {
    QDir().mkpath(dir);
    if (!actual.save(goldenFile, "PNG")) {
      return ::testing::AssertionFailure() << "could not write " << goldenFile.toStdString();
    }
    QFile::remove(newFile);
    QFile::remove(diffFile);
    return ::testing::AssertionSuccess();
  }

  QImage golden(goldenFile);
  if (golden.isNull()) {
    const bool wrote = actual.save(newFile, "PNG");
    return ::testing::AssertionFailure() << "no golden image " << goldenFile.toStdString() << "; "
                                         << (wrote ? "wrote " : "could not write ") << newFile.toStdString();
  }
  golden = golden.convertToFormat(QImage::Format_RGB32);

  // The difference covers both pictures: a pixel that only one of them has
  // differs.
  const int width = std::max(actual.width(), golden.width());
  const int height = std::max(actual.height(), golden.height());
  QImage diff(width, height, QImage::Format_RGB32);
  long long differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inActual = actual.valid(x, y);
      const bool inGolden = golden.valid(x, y);
      if (inActual && inGolden && actual.pixel(x, y) == golden.pixel(x, y)) {
        const QRgb a = actual.pixel(x, y);
        const int grey = (qRed(a) + qGreen(a) + qBlue(a)) / 6 + 128;
        diff.setPixel(x, y, qRgb(grey, grey, grey));
      } else {
        ++differing;
        diff.setPixel(x, y, qRgb(255, 0, 0));
      }
    }
  }
  if (differing == 0) {
    QFile::remove(newFile);
    QFile::remove(diffFile);
    return ::testing::AssertionSuccess();
  }
  const bool wrote = actual.save(newFile, "PNG") && diff.save(diffFile, "PNG");
  return ::testing::AssertionFailure()
         << name << ": " << differing << " pixels differ (size " << actual.width() << "x" << actual.height()
         << " against " << golden.width() << "x" << golden.height() << "); "
         << (wrote ? "wrote " : "could not write ") << newFile.toStdString() << " and "
         << diffFile.toStdString();
}

#ifdef KORVANEL_GOLDEN
// The comparer as the render tests use it: tests/golden, and the mode the
// environment asks for.
inline void ExpectGolden(const QImage& picture, const std::string& name) {
  EXPECT_TRUE(MatchesGolden(picture, QString::fromUtf8(KORVANEL_GOLDEN), name, GoldenModeFromEnvironment()));
}
#endif

}  // namespace kv::test
