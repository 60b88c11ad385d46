// The culling surface drops only what cannot reach the picture: lines,
// circles, points and texts all around a small picture, under scales whose
// axes run either way, pens of one and two pixels and dotted, leave the
// pixels that drawing them straight onto the picture leaves.
#include "core/draw/culling_surface.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/image_surface.h"

namespace kv {
namespace {

using platform::ImageSurface;

TEST(CullingSurface, LeavesThePixelsOfDrawingEverything) {
  const struct {
    double left, top, right, bottom;
  } scales[] = {
      {0, 6, 6, 0},        // y up, as the image's tiles
      {0, 0, 60, 40},      // pixels
      {10, -4, -2, 20},    // x to the left, y down
      {-3, 1.5, 3, -1.5},  // small: a text spans the picture
  };
  std::mt19937 random(31);
  std::uniform_real_distribution<double> unit(-2.5, 3.5);
  const std::string letters = "0123456789 -mKorvanel\n";
  ImageSurface plain(60, 40);
  ImageSurface culled(60, 40);
  CullingSurface through(culled);
  int drawn = 0;
  for (const auto& sc : scales) {
    for (int pen = 0; pen < 3; ++pen) {
      for (int n = 0; n < 300; ++n) {
        plain.clear();
        through.clear();
        for (PictureSurface* s :
             {static_cast<PictureSurface*>(&plain), static_cast<PictureSurface*>(&through)}) {
          s->setScale(sc.left, sc.top, sc.right, sc.bottom);
          s->setDrawWidth(pen == 1 ? 2 : 1);
          s->setDrawStyle(pen == 2 ? DrawStyle::Dotted : DrawStyle::Solid);
          s->setFont(6.0 + pen * 3.0, pen == 1);
        }
        // Places from far left of the picture to far right of it.
        auto x = [&] { return sc.left + unit(random) * (sc.right - sc.left); };
        auto y = [&] { return sc.top + unit(random) * (sc.bottom - sc.top); };
        const double x1 = x(), y1 = y(), x2 = x(), y2 = y();
        const double r = std::abs(unit(random)) * std::abs(sc.right - sc.left) / 4;
        std::string t;
        for (int k = 0; k < 1 + n % 9; ++k) t += letters[random() % letters.size()];
        for (PictureSurface* s :
             {static_cast<PictureSurface*>(&plain), static_cast<PictureSurface*>(&through)}) {
          switch (n % 5) {
            case 0:
              s->line(x1, y1, x2, y2, 0);
              break;
            case 1:
              s->line(x1, y1, x1 + r / 10, y1, 0);  // short ones near the edges
              break;
            case 2:
              s->circle(x1, y1, r, 0);
              break;
            case 3:
              s->point(x1, y1, 0);
              break;
            default:
              s->text(x1, y1, t);
          }
        }
        const bool same = plain.image() == culled.image();
        EXPECT_TRUE(same) << "case " << n << " pen " << pen << " scale " << sc.left << " " << sc.top;
        if (!same) return;
        for (int py = 0; py < 40; ++py)
          for (int px = 0; px < 60; ++px) drawn += plain.pixel(px, py) == 0;
      }
    }
  }
  // Enough of them reached the picture for the comparison to mean something.
  EXPECT_GT(drawn, 5000);
}

}  // namespace
}  // namespace kv
