#include "platform/image_surface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/draw/view_mapping.h"

namespace kv::platform {
namespace {

constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kRed = rgb(255, 0, 0);
constexpr Rgb kBlue = rgb(0, 0, 255);
constexpr Rgb kGreen = rgb(0, 128, 0);

std::set<Rgb> coloursIn(const ImageSurface& s) {
  std::set<Rgb> out;
  for (int y = 0; y < s.pixelHeight(); ++y)
    for (int x = 0; x < s.pixelWidth(); ++x) out.insert(s.pixel(x, y));
  return out;
}

int count(const ImageSurface& s, Rgb c) {
  int n = 0;
  for (int y = 0; y < s.pixelHeight(); ++y)
    for (int x = 0; x < s.pixelWidth(); ++x) n += s.pixel(x, y) == c;
  return n;
}

// The first and last row of column x with colour c (-1 when none).
std::pair<int, int> rowsOf(const ImageSurface& s, int x, Rgb c) {
  int first = -1, last = -1;
  for (int y = 0; y < s.pixelHeight(); ++y) {
    if (s.pixel(x, y) == c) {
      if (first < 0) first = y;
      last = y;
    }
  }
  return {first, last};
}

// The pixels of a one-pixel line between two pixels, straight from the
// rule: the longer axis walked a pixel a step, both ends included, the other
// axis rounded to the nearest pixel, a half to the larger coordinate. Only
// the pixels inside the image are set.
void PlotLine(QImage& image, QPoint a, QPoint b, QRgb colour) {
  const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
  if (steep) {
    a = a.transposed();
    b = b.transposed();
  }
  if (a.x() > b.x()) std::swap(a, b);
  const long long run = b.x() - a.x(), rise = b.y() - a.y();
  for (long long k = 0; k <= run; ++k) {
    long long step = 0;
    if (run > 0) {
      const long long n = 2 * rise * k + run, d = 2 * run;
      step = n / d - (n % d != 0 && n < 0 ? 1 : 0);
    }
    const QPoint p(static_cast<int>(a.x() + k), static_cast<int>(a.y() + step));
    const QPoint q = steep ? p.transposed() : p;
    if (image.rect().contains(q)) image.setPixel(q, colour);
  }
}

// A closed polygon's one-pixel outline: each edge with both its ends.
void PlotOutline(QImage& image, const QPolygon& poly, QRgb colour) {
  for (qsizetype i = 0; i < poly.size(); ++i) PlotLine(image, poly[i], poly[(i + 1) % poly.size()], colour);
}

class Surface : public ::testing::Test {
 protected:
  Surface() : s(100, 100) { s.setTwipsPerPixel(15, 15); }
  ImageSurface s;
};

TEST_F(Surface, StartsWhiteInPixelsAndReadsColoursBackInTheirOwnForm) {
  EXPECT_EQ(s.pixelWidth(), 100);
  EXPECT_DOUBLE_EQ(s.twipsWidth(), 1500);
  EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
  EXPECT_EQ(coloursIn(s), std::set<Rgb>{kWhite});
  s.point(3, 4, rgb(1, 2, 3));
  EXPECT_EQ(s.pixel(3, 4), 0x030201u);
  EXPECT_EQ(s.image().pixel(3, 4), qRgb(1, 2, 3));
  // Outside the picture: 0.
  EXPECT_EQ(s.pixel(-1, 0), 0u);
  EXPECT_EQ(s.pixel(100, 0), 0u);
  s.setBackColor(kBlue);
  s.clear();
  EXPECT_EQ(coloursIn(s), std::set<Rgb>{kBlue});
}

TEST_F(Surface, LinesBoxesAndFilledBoxes) {
  s.line(10, 20, 30, 20, kRed);
  EXPECT_EQ(rowsOf(s, 20, kRed), std::make_pair(20, 20));
  EXPECT_EQ(s.pixel(10, 20), kRed);
  EXPECT_EQ(s.pixel(30, 20), kRed);
  EXPECT_EQ(s.pixel(9, 20), kWhite);
  EXPECT_EQ(s.pixel(31, 20), kWhite);
  EXPECT_EQ(count(s, kRed), 21);

  s.clear();
  s.box(40, 40, 60, 50, kBlue);
  EXPECT_EQ(s.pixel(40, 40), kBlue);
  EXPECT_EQ(s.pixel(60, 50), kBlue);
  EXPECT_EQ(s.pixel(50, 40), kBlue);
  EXPECT_EQ(s.pixel(50, 45), kWhite);  // transparent inside
  EXPECT_EQ(s.pixel(61, 50), kWhite);
  EXPECT_EQ(count(s, kBlue), 2 * 21 + 2 * 9);

  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kGreen);
  s.box(40, 40, 60, 50, kBlue);
  EXPECT_EQ(s.pixel(50, 45), kGreen);
  EXPECT_EQ(s.pixel(40, 45), kBlue);

  s.clear();
  s.filledBox(70, 70, 60, 60, kRed);  // corners in any order, both inside
  EXPECT_EQ(count(s, kRed), 11 * 11);
  EXPECT_EQ(s.pixel(60, 60), kRed);
  EXPECT_EQ(s.pixel(70, 70), kRed);
}

TEST_F(Surface, UserScaleWithYGrowingUp) {
  s.setScale(-10, 5, 10, -5);  // left, top, right, bottom
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 20);
  EXPECT_DOUBLE_EQ(s.scaleHeight(), -10);
  EXPECT_DOUBLE_EQ(s.toPixelX(0), 50);
  EXPECT_DOUBLE_EQ(s.toPixelY(0), 50);
  EXPECT_DOUBLE_EQ(s.toPixelY(4), 10);
  s.point(2, 4, kRed);  // 5 pixels a unit in x, 10 in y
  EXPECT_EQ(s.pixel(60, 10), kRed);
  s.line(-10, -4, -10, 4, kBlue);  // a vertical line at the left edge
  EXPECT_EQ(rowsOf(s, 0, kBlue), std::make_pair(10, 90));
  EXPECT_DOUBLE_EQ(s.fromPixelX(60), 2);
  EXPECT_DOUBLE_EQ(s.fromPixelY(10), 4);

  // A degenerate scale is ignored.
  s.setScale(1, 1, 1, 2);
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 20);
  s.resetScale();
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 100);
  EXPECT_DOUBLE_EQ(s.scaleTop(), 0);
}

TEST_F(Surface, FarAwayEndPointsKeepTheLineWhereItIs) {
  // From (-1e9, 50) to (1e9, 50): a horizontal line across the picture.
  s.line(-1e9, 50, 1e9, 50, kRed);
  EXPECT_EQ(count(s, kRed), 100);
  s.clear();
  s.line(50, -1e12, 50, 1e12, kRed);
  EXPECT_EQ(rowsOf(s, 50, kRed), std::make_pair(0, 99));
  s.clear();
  s.line(std::nan(""), 0, 10, 10, kRed);
  s.circle(50, 50, 1e300, kRed);
  s.point(std::numeric_limits<double>::infinity(), 1, kRed);
  EXPECT_EQ(count(s, kRed), 0);
}

TEST_F(Surface, CirclesAreRoundWithTheRadiusInXUnits) {
  s.setScale(0, 0, 10, 5);    // 10 pixels a unit in x, 20 in y
  s.circle(5, 2.5, 2, kRed);  // centre (50, 50), radius 20 pixels
  EXPECT_EQ(rowsOf(s, 50, kRed), std::make_pair(30, 70));
  int left = 100, right = -1;
  for (int x = 0; x < 100; ++x) {
    if (s.pixel(x, 50) == kRed) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_EQ(left, 30);
  EXPECT_EQ(right, 70);
  EXPECT_EQ(s.pixel(50, 50), kWhite);
  EXPECT_EQ(coloursIn(s), (std::set<Rgb>{kWhite, kRed}));  // no antialiasing

  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kBlue);
  s.circle(5, 2.5, 1, kRed);
  EXPECT_EQ(s.pixel(50, 50), kBlue);
  EXPECT_EQ(s.pixel(50, 30), kRed);
}

TEST_F(Surface, ArcsRunCounterClockwiseOnTheScreen) {
  s.arc(50, 50, 20, 0, std::numbers::pi / 2, kRed);  // right to top
  EXPECT_NE(rowsOf(s, 50, kRed).first, -1);
  EXPECT_LT(rowsOf(s, 50, kRed).second, 50);  // only above the centre
  int leftMost = 100;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (s.pixel(x, y) == kRed) leftMost = std::min(leftMost, x);
  EXPECT_GE(leftMost, 49);
}

TEST_F(Surface, DrawWidthAndDottedLines) {
  s.setDrawWidth(5);
  s.line(20, 50, 80, 50, kRed);
  const auto rows = rowsOf(s, 50, kRed);
  EXPECT_EQ(rows.second - rows.first + 1, 5);
  s.clear();
  s.setDrawWidth(1);
  s.setDrawStyle(DrawStyle::Dotted);
  s.line(10, 10, 30, 10, kRed);
  int on = 0, changes = 0;
  for (int x = 10; x <= 30; ++x) {
    on += s.pixel(x, 10) == kRed;
    if (x > 10 && s.pixel(x, 10) != s.pixel(x - 1, 10)) ++changes;
  }
  EXPECT_GE(on, 9);
  EXPECT_LE(on, 12);
  EXPECT_GE(changes, 15);
}

TEST_F(Surface, TextSitsBelowAndRightOfItsPositionWithoutAntialiasing) {
  s.setScale(0, 0, 50, 50);  // 2 pixels a unit
  s.setForeColor(kBlue);
  s.setFont(12, true);
  const double w = s.textWidth("Hj");
  const double h = s.textHeight("Hj");
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
  EXPECT_DOUBLE_EQ(s.textHeight("a\nb"), 2 * h);
  s.text(10, 10, "Hj");
  EXPECT_EQ(coloursIn(s), (std::set<Rgb>{kWhite, kBlue}));
  int minX = 100, maxX = -1, minY = 100, maxY = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (s.pixel(x, y) == kBlue) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  EXPECT_GE(minX, 20);
  EXPECT_GE(minY, 20);
  EXPECT_LE(maxX, 20 + w * 2);
  EXPECT_LE(maxY, 20 + h * 2);

  // Sizes follow the scale; bold text is wider.
  s.setScale(0, 0, 100, 100);
  EXPECT_DOUBLE_EQ(s.textWidth("Hj"), 2 * w);
  s.setScale(0, 100, 100, 0);
  EXPECT_DOUBLE_EQ(s.textHeight("Hj"), 2 * h);
  s.setFont(12, false);
  const double plain = s.textWidth("WWWW");
  s.setFont(12, true);
  EXPECT_LT(plain, s.textWidth("WWWW"));
}

TEST_F(Surface, PolygonThroughTheMappingFillsWithTheAlternateRule) {
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kGreen);
  s.setForeColor(kRed);
  // World 0..1000 in x and 0..1000 in y (upwards) over the 100 pixels.
  const ViewMapping previous =
      ApplyViewMapping(s, MakeViewMapping({0, 0, 100, 100}, {0, 1000, 1000, 0}, false));
  const IntPoint square[] = {{200, 200}, {800, 200}, {800, 600}, {200, 600}};
  s.polygon(square, 4);
  EXPECT_EQ(s.pixel(50, 60), kGreen);  // world (500, 400)
  EXPECT_EQ(s.pixel(20, 60), kRed);    // the left edge
  EXPECT_EQ(s.pixel(50, 80), kRed);    // the bottom edge at world y 200
  EXPECT_EQ(s.pixel(50, 85), kWhite);
  EXPECT_EQ(s.pixel(50, 30), kWhite);
  EXPECT_EQ(coloursIn(s), (std::set<Rgb>{kWhite, kRed, kGreen}));

  ApplyViewMapping(s, previous);
  const ViewMapping back = s.mapping();
  EXPECT_EQ(back.mapMode, 1);
  EXPECT_EQ(back.windowExtent.x, 1);
  EXPECT_EQ(back.viewportExtent.y, 1);

  // A pentagram: the middle is inside twice, so it stays empty.
  s.clear();
  std::vector<IntPoint> star;
  for (int i = 0; i < 5; ++i) {
    const double a = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
    star.push_back(IntPoint{static_cast<int>(std::lround(50 + 45 * std::cos(a))),
                            static_cast<int>(std::lround(50 + 45 * std::sin(a)))});
  }
  s.polygon(star.data(), 5);
  EXPECT_EQ(s.pixel(50, 52), kWhite);  // the middle
  EXPECT_EQ(s.pixel(50, 15), kGreen);  // the top point
}

TEST_F(Surface, IsotropicMappingKeepsUnitsSquareAndRestores) {
  const ViewMapping before = s.mapping();
  ViewMapping m = MakeViewMapping({0, 0, 100, 50}, {0, 0, 1000, 1000}, true);
  const ViewMapping previous = ApplyViewMapping(s, m);
  const ViewMapping now = s.mapping();
  EXPECT_EQ(now.mapMode, 7);
  EXPECT_EQ(now.viewportExtent.x, 50);  // shrunk to the smaller scale
  EXPECT_EQ(now.viewportExtent.y, 50);
  EXPECT_EQ(s.logicalToDevice({1000, 1000}), QPoint(50, 50));
  ApplyViewMapping(s, previous);
  const ViewMapping after = s.mapping();
  EXPECT_EQ(after.mapMode, before.mapMode);
  EXPECT_EQ(after.viewportExtent.x, before.viewportExtent.x);
  EXPECT_EQ(after.windowExtent.y, before.windowExtent.y);

  // Anisotropic: each axis on its own, y flipped by a negative extent.
  ApplyViewMapping(s, MakeViewMapping({0, 0, 100, 50}, {-1300, 1000, 1300, -500}, false));
  EXPECT_EQ(s.logicalToDevice({-1300, 1000}), QPoint(0, 0));
  EXPECT_EQ(s.logicalToDevice({1300, -500}), QPoint(100, 50));
  EXPECT_EQ(s.logicalToDevice({0, 0}), QPoint(50, 33));  // 33.33
  // Zero extents are refused.
  const IntPoint ext = s.setWindowExt({0, 5});
  EXPECT_EQ(s.mapping().windowExtent.x, ext.x);
}

TEST_F(Surface, PathsStrokeOpenFiguresAndFillClosedOnesOddEven) {
  s.setForeColor(kRed);
  s.beginPath();
  s.moveTo(10, 10);
  s.lineTo(90, 10);
  s.lineTo(90, 90);
  s.endPath();
  s.strokePath();
  EXPECT_EQ(s.pixel(50, 10), kRed);
  EXPECT_EQ(s.pixel(90, 50), kRed);
  EXPECT_EQ(s.pixel(50, 50), kWhite);  // the diagonal back is not drawn
  EXPECT_EQ(s.pixel(30, 30), kWhite);

  // Two nested squares in one path: the ring is filled, the hole is not.
  s.clear();
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kGreen);
  s.beginPath();
  s.moveTo(10, 10);
  s.lineTo(90, 10);
  s.lineTo(90, 90);
  s.lineTo(10, 90);
  s.moveTo(30, 30);
  s.lineTo(70, 30);
  s.lineTo(70, 70);
  s.lineTo(30, 70);
  s.endPath();
  s.strokeAndFillPath();
  EXPECT_EQ(s.pixel(20, 50), kGreen);
  EXPECT_EQ(s.pixel(50, 50), kWhite);
  EXPECT_EQ(s.pixel(10, 50), kRed);  // the closing edge of the outer figure
  EXPECT_EQ(s.pixel(30, 50), kRed);
  EXPECT_EQ(s.pixel(5, 5), kWhite);

  // A stroke with no finished path draws nothing.
  s.clear();
  s.beginPath();
  s.moveTo(0, 0);
  s.lineTo(50, 50);
  s.strokePath();
  EXPECT_EQ(count(s, kRed), 0);
}

TEST_F(Surface, PathsFollowTheMapping) {
  s.setForeColor(kRed);
  ApplyViewMapping(s, MakeViewMapping({0, 0, 100, 100}, {0, 10, 10, 0}, false));  // 10 px a unit, y up
  s.beginPath();
  s.moveTo(1, 5);
  s.lineTo(9, 5);
  s.endPath();
  s.strokePath();
  EXPECT_EQ(s.pixel(50, 50), kRed);
  EXPECT_EQ(s.pixel(10, 50), kRed);
}

// Random polygons in and beyond a small picture, some nested in the one
// before, with outlines 1 and 2 pixels wide.
struct RandomPolygons {
  std::mt19937 rng{11};
  std::vector<IntPoint> polygon(int w, int h) {
    const int n = std::uniform_int_distribution<int>(3, 14)(rng);
    const int reach = std::uniform_int_distribution<int>(0, 2)(rng) == 0 ? 2 : 8;
    std::vector<IntPoint> out;
    for (int i = 0; i < n; ++i) {
      out.push_back({std::uniform_int_distribution<int>(-w / reach, w + w / reach)(rng),
                     std::uniform_int_distribution<int>(-h / reach, h + h / reach)(rng)});
    }
    return out;
  }
  // Three quarters of p about the picture's middle, a little off.
  std::vector<IntPoint> nested(const std::vector<IntPoint>& p, int w, int h) {
    const int dx = std::uniform_int_distribution<int>(-2, 2)(rng);
    std::vector<IntPoint> out;
    for (const IntPoint& q : p)
      out.push_back({w / 2 + (q.x - w / 2) * 3 / 4 + dx, h / 2 + (q.y - h / 2) * 3 / 4});
    return out;
  }
};

// A single closed figure filled and outlined as one polygon: the pixels of
// the path fill followed by the outline, as a picture box's paths have
// always been drawn (the painter calls below; a one-pixel outline is every
// edge stepped).
TEST_F(Surface, OneFigurePathIsThePathFillThenItsOutline) {
  RandomPolygons random;
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<IntPoint> figure = random.polygon(100, 100);
    const int width = 1 + trial % 2;
    s.clear();
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(kGreen);
    s.setForeColor(kRed);
    s.setDrawWidth(width);
    s.beginPath();
    s.moveTo(figure[0].x, figure[0].y);
    for (std::size_t i = 1; i < figure.size(); ++i) s.lineTo(figure[i].x, figure[i].y);
    s.endPath();
    s.strokeAndFillPath();

    QImage want(100, 100, QImage::Format_RGB32);
    want.fill(Qt::white);
    QPolygon poly;
    for (const IntPoint& q : figure) poly << QPoint(q.x, q.y);
    {
      QPainter p(&want);
      QPainterPath path;
      path.setFillRule(Qt::OddEvenFill);
      path.addPolygon(QPolygonF(poly));
      path.closeSubpath();
      p.fillPath(path, QColor(0, 128, 0));
      if (width > 1) {
        QPen pen(QColor(255, 0, 0));
        pen.setWidth(width);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawPolygon(poly);
      }
    }
    if (width == 1) PlotOutline(want, poly, qRgb(255, 0, 0));
    ASSERT_EQ(s.image(), want) << "trial " << trial;
  }
}

// A polygon drawn under its cover, then the cover: the same picture as the
// two polygons drawn whole, the cover nested in the polygon or anywhere.
TEST_F(Surface, APolygonUnderItsCoverEndsAsTheTwoDrawnWhole) {
  RandomPolygons random;
  ImageSurface whole(100, 100);
  for (int trial = 0; trial < 400; ++trial) {
    const std::vector<IntPoint> below = random.polygon(100, 100);
    const std::vector<IntPoint> cover =
        trial % 2 == 0 ? random.nested(below, 100, 100) : random.polygon(100, 100);
    for (ImageSurface* t : {&s, &whole}) {
      t->clear();
      t->setFillStyle(FillStyle::Solid);
      t->setFillColor(kGreen);
      t->setForeColor(kRed);
      t->setDrawWidth(1 + trial % 3 / 2);
    }
    s.polygonUnderCover(below.data(), static_cast<int>(below.size()), cover.data(),
                        static_cast<int>(cover.size()));
    whole.polygon(below.data(), static_cast<int>(below.size()));
    for (ImageSurface* t : {&s, &whole}) {
      t->setFillColor(kBlue);
      t->setForeColor(kWhite);
      t->polygon(cover.data(), static_cast<int>(cover.size()));
    }
    ASSERT_EQ(s.image(), whole.image()) << "trial " << trial;
  }
}

// Outlines with long horizontal and vertical edges (a section: out from the
// centreline along the deck, round the chines and back up the centreline),
// corners crowded or not, inside the picture or across its edges: the
// picture is the painter's fill of the two polygons, then the outline's
// edges stepped one by one.
TEST_F(Surface, OutlinesWithLongStraightEdgesAreTheirEdgesStepped) {
  constexpr int kSize = 120;
  std::mt19937 rng(5);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  RandomPolygons random;
  ImageSurface t(kSize, kSize);
  t.setTwipsPerPixel(15, 15);
  for (int trial = 0; trial < 6000; ++trial) {
    // Mostly inside the picture, some up to its edge or beyond it.
    const int lo = trial % 10 == 0 ? -4 : 2, hi = kSize - 1 - lo;
    std::vector<IntPoint> poly;
    const int kind = trial % 3;
    if (kind == 0) {
      // A section: the centreline x0, the deck out to one side, the chines.
      const int x0 = any(lo, hi), top = any(lo, hi), side = any(0, 1) ? 1 : -1;
      poly.push_back({x0, top});
      for (int i = any(1, 8); i > 0; --i) poly.push_back({x0 + side * any(0, kSize / 2), any(lo, hi)});
      poly[1].y = top;
      poly.push_back({x0, any(lo, hi)});
    } else {
      // Any polygon, some of its edges straightened, the closing one always;
      // every other one in short steps, where the corners crowd.
      const bool shortSteps = trial % 2 == 0;
      for (int i = any(2, 10); i > 0; --i) {
        IntPoint q{any(lo, hi), any(lo, hi)};
        if (shortSteps && !poly.empty()) {
          q = {std::clamp(poly.back().x + any(-3, 3), lo, hi),
               std::clamp(poly.back().y + any(-3, 3), lo, hi)};
        }
        if (!poly.empty() && any(0, 2) == 0) q.x = poly.back().x;
        if (!poly.empty() && any(0, 2) == 0) q.y = poly.back().y;
        poly.push_back(q);
      }
      poly.push_back(kind == 1 ? IntPoint{poly[0].x, any(lo, hi)} : IntPoint{any(lo, hi), poly[0].y});
    }
    const std::vector<IntPoint> cover = random.nested(poly, kSize, kSize);

    t.clear();
    t.setFillStyle(FillStyle::Solid);
    t.setFillColor(kGreen);
    t.setForeColor(kRed);
    t.polygonUnderCover(poly.data(), static_cast<int>(poly.size()), cover.data(),
                        static_cast<int>(cover.size()));

    QImage want(kSize, kSize, QImage::Format_RGB32);
    want.fill(Qt::white);
    {
      QPainter p(&want);
      QPolygon a, b;
      for (const IntPoint& q : poly) a << QPoint(q.x, q.y);
      for (const IntPoint& q : cover) b << QPoint(q.x, q.y);
      QPainterPath path;
      path.setFillRule(Qt::OddEvenFill);
      path.addPolygon(QPolygonF(a));
      path.closeSubpath();
      path.addPolygon(QPolygonF(b));
      path.closeSubpath();
      p.fillPath(path, QColor(0, 128, 0));
      p.end();
      PlotOutline(want, a, qRgb(255, 0, 0));
    }
    std::string points;
    for (const IntPoint& q : poly) points += " " + std::to_string(q.x) + "," + std::to_string(q.y);
    ASSERT_EQ(t.image(), want) << "trial " << trial << ":" << points;
  }
}

// One-pixel lines, short, long, straight or slanting, wherever they lie,
// cover the pixels nearest the line from end to end.
TEST_F(Surface, OnePixelLinesCoverThePixelsNearestTheLine) {
  constexpr int kSize = 300;
  std::mt19937 rng(3);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  ImageSurface t(kSize, kSize);
  t.setTwipsPerPixel(15, 15);
  t.setForeColor(kRed);
  for (int trial = 0; trial < 3000; ++trial) {
    const int x1 = trial % 6 == 3 ? any(0, kSize - 1) : any(-2, kSize + 1);
    const int y1 = trial % 6 == 3 ? any(0, kSize - 1) : any(-2, kSize + 1);
    const int reach = trial % 2 == 0 ? 1 + trial % 4 : kSize;
    int x2 = x1 + any(-reach, reach), y2 = y1 + any(-reach, reach);
    if (trial % 3 == 1) x2 = x1;
    if (trial % 3 == 2) y2 = y1;
    // Long slanting lines stay inside: the surface cuts a line whose end is
    // far outside before it rounds the ends.
    if (trial % 6 == 3) {
      x2 = std::clamp(x2, 0, kSize - 1);
      y2 = std::clamp(y2, 0, kSize - 1);
    }
    t.clear();
    t.line(x1, y1, x2, y2, kRed);

    QImage want(kSize, kSize, QImage::Format_RGB32);
    want.fill(Qt::white);
    PlotLine(want, QPoint(x1, y1), QPoint(x2, y2), qRgb(255, 0, 0));
    ASSERT_EQ(t.image(), want) << "trial " << trial << ": " << x1 << "," << y1 << " to " << x2 << "," << y2;
  }
}

// The pen is kept from line to line, and changes with the colour, width
// and style, after text and points, and after the image was read.
TEST_F(Surface, LinesTakeTheirColourWidthAndStyleEveryTime) {
  s.line(0, 10, 99, 10, kRed);
  s.line(0, 20, 99, 20, kBlue);
  s.setDrawWidth(3);
  s.line(0, 30, 99, 30, kBlue);
  s.setDrawWidth(1);
  s.point(50, 40, kGreen);
  s.line(0, 50, 99, 50, kBlue);
  s.text(0, 60, "x");
  s.line(0, 70, 99, 70, kBlue);
  EXPECT_EQ(s.pixel(50, 70), kBlue);  // the image read: a new painter
  s.setDrawStyle(DrawStyle::Dotted);
  s.line(0, 80, 99, 80, kBlue);
  EXPECT_EQ(s.pixel(50, 10), kRed);
  EXPECT_EQ(s.pixel(50, 20), kBlue);
  EXPECT_EQ(rowsOf(s, 50, kBlue).first, 20);
  EXPECT_EQ(s.pixel(50, 29), kBlue);
  EXPECT_EQ(s.pixel(50, 31), kBlue);
  EXPECT_EQ(s.pixel(50, 40), kGreen);
  EXPECT_EQ(s.pixel(50, 49), kWhite);
  EXPECT_EQ(s.pixel(50, 50), kBlue);
  EXPECT_NE(s.pixel(10, 80) == kBlue, s.pixel(11, 80) == kBlue);  // dotted
}

TEST_F(Surface, ResizeKeepsAUserScaleAndClears) {
  s.setScale(0, 0, 10, 10);
  s.point(5, 5, kRed);
  s.resize(200, 50);
  EXPECT_EQ(s.pixelWidth(), 200);
  EXPECT_EQ(s.pixelHeight(), 50);
  EXPECT_EQ(count(s, kRed), 0);
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 10);
  EXPECT_DOUBLE_EQ(s.toPixelX(5), 100);
  s.resetScale();
  s.resize(30, 40);
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 30);  // a pixel scale follows the size
  s.resize(0, -5);
  EXPECT_EQ(s.pixelWidth(), 1);
}

}  // namespace
}  // namespace kv::platform
