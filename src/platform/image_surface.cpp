#include "platform/image_surface.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "core/numbers/numbers.h"
#include "platform/screen.h"

namespace kv::platform {

namespace {

// Pixel coordinates handed to the painter stay within this range: far beyond
// any picture, well inside what the raster engine handles.
constexpr double kDeviceLimit = 1 << 22;

QColor qcolor(Rgb c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

int devicePixel(double v) {
  if (std::isnan(v)) return 0;
  return toInt(std::clamp(v, -kDeviceLimit, kDeviceLimit));
}

// Clips the segment to the rectangle [lo, hi] on both axes (Liang-Barsky).
// False when nothing of it is inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  const double ox = x1, oy = y1;
  if (t1 < 1.0) {
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
  }
  if (t0 > 0.0) {
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
  }
  return true;
}

bool finite(double a) { return std::isfinite(a); }

// The pixels of the raster engine's one-pixel open polyline with square
// caps, each handed to plot(x, y). Each segment walks its longer axis and
// steps the other coordinate in 16.16 fixed point from coordinates in 26.6:
// the step is the quotient truncated towards zero, a cap adds half a pixel
// and starts half a step back, and the first pixel centre is reached with a
// rounding that depends on the step's sign. Where segments meet, the last
// pixel drawn decides whether the next segment's first pixel is dropped (a
// repeat), one is added (a gap), or the segment shifts half a step (a kink
// along one direction); a turn back adds a cap. Following the engine step
// for step gives its pixels exactly. The first and last points must differ
// (the engine draws such a polyline closed).
class OnePixelStroker {
 public:
  template <class Plot>
  void polyline(const QPoint* points, int count, Plot plot) {
    last_ = {kNone, kNone};
    lastDir_ = 0;
    lastAxisAligned_ = false;
    for (int i = 1; i < count; ++i) {
      const int caps = (i == 1 ? kCapBegin : 0) | (i == count - 1 ? kCapEnd : 0);
      segment(points[i - 1], points[i], caps, plot);
    }
  }

 private:
  static constexpr int kNone = std::numeric_limits<int>::min();
  static constexpr int kCapBegin = 1, kCapEnd = 2;
  // Directions along each axis; a turn back is the direction's mask partner.
  static constexpr int kForward[2] = {4, 1}, kBackward[2] = {8, 2}, kMask[2] = {12, 3};

  template <class Plot>
  void segment(QPoint a, QPoint b, int caps, Plot& plot) {
    // A segment of no length draws nothing and changes nothing, its cap
    // included.
    if (a == b) return;
    // steep: y is the axis walked (the "major" coordinate j), x the stepped
    // one (m); else the other way round. lastM/lastJ: the last pixel so.
    const int steep = std::abs(b.x() - a.x()) < std::abs(b.y() - a.y()) ? 1 : 0;
    std::int64_t m1 = std::int64_t{steep ? a.x() : a.y()} * 64;
    std::int64_t j1 = std::int64_t{steep ? a.y() : a.x()} * 64;
    std::int64_t m2 = std::int64_t{steep ? b.x() : b.y()} * 64;
    std::int64_t j2 = std::int64_t{steep ? b.y() : b.x()} * 64;
    const std::int64_t lastM = steep ? last_.x() : last_.y();
    const std::int64_t lastJ = steep ? last_.y() : last_.x();
    int dir = kForward[steep];
    const bool swapped = j1 > j2;
    if (swapped) {
      std::swap(m1, m2);
      std::swap(j1, j2);
      caps = ((caps & 1) << 1) | ((caps & 2) >> 1);
      dir = kBackward[steep];
    }
    const std::int64_t step = (m2 - m1) * 65536 / (j2 - j1);
    std::int64_t m = m1 * 1024;
    if ((lastDir_ ^ kMask[steep]) == dir) caps |= swapped ? kCapEnd : kCapBegin;
    if (caps & kCapBegin) {
      j1 -= 32;
      m -= step >> 1;
    }
    if (caps & kCapEnd) j2 += 32;
    std::int64_t j = (j1 + 32) >> 6;
    std::int64_t end = (j2 + 32) >> 6;
    if ((caps & kCapBegin) && lastJ == j + 1) ++j;
    if (j == end) return;
    m += ((j * 64) + (step > 0 ? 32 : 0) - j1) * step >> 6;
    std::int64_t firstM = m >> 16, firstJ = j;
    std::int64_t endM = (m + (end - j - 1) * step) >> 16, endJ = end - 1;
    if (swapped) {
      std::swap(firstM, endM);
      std::swap(firstJ, endJ);
    }
    const bool axisAligned = std::abs(step) < (1 << 14);
    if (last_.x() != kNone) {
      if (firstM == lastM && firstJ == lastJ) {
        if (swapped) {
          --end;
        } else {
          ++j;
          m += step;
        }
      } else if (lastDir_ != dir &&
                 ((axisAligned && lastAxisAligned_ && lastM != firstM && lastJ != firstJ) ||
                  std::abs(lastM - firstM) > 1 || std::abs(lastJ - firstJ) > 1)) {
        if (swapped) {
          ++end;
        } else {
          --j;
          m -= step;
        }
      } else if (lastDir_ == dir && std::abs(lastM - firstM) <= 1 && std::abs(lastJ - firstJ) > 1) {
        m += step >> 1;
        endM = swapped ? (m >> 16) : ((m + (end - j - 1) * step) >> 16);
      }
    }
    lastDir_ = dir;
    lastAxisAligned_ = axisAligned;
    // At least one pixel, even when the repeat was dropped from a segment
    // of one pixel: the engine's loop tests at its end.
    do {
      const int minor = static_cast<int>(m >> 16), major = static_cast<int>(j);
      if (steep) {
        plot(minor, major);
      } else {
        plot(major, minor);
      }
      m += step;
    } while (++j < end);
    last_ = steep ? QPoint(static_cast<int>(endM), static_cast<int>(endJ))
                  : QPoint(static_cast<int>(endJ), static_cast<int>(endM));
  }

  QPoint last_{kNone, kNone};
  int lastDir_ = 0;
  bool lastAxisAligned_ = false;
};

QPoint clampedPoint(double x, double y) { return QPoint(devicePixel(x), devicePixel(y)); }

// The painter every drawing goes through: no antialiasing of any kind.
void prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace

// ---- construction and size -------------------------------------------------

ImageSurface::ImageSurface(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  twipsX_ = platform::twipsPerPixelX();
  twipsY_ = platform::twipsPerPixelY();
  resetScale();
  clear();
}

ImageSurface::~ImageSurface() { endPainting(); }

QPainter& ImageSurface::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    prepare(*painter_);
    penSet_ = false;
    brushSet_ = false;
  }
  return *painter_;
}

void ImageSurface::endPainting() const {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
  penSet_ = false;
  brushSet_ = false;
}

QPainter& ImageSurface::painterWithPen(Rgb c) {
  QPainter& p = painter();
  const PenKey key{c, drawWidth_, drawStyle_};
  if (!penSet_ || !(penKey_ == key)) {
    p.setPen(pen(c));
    penKey_ = key;
    penSet_ = true;
  }
  return p;
}

void ImageSurface::useFillBrush(QPainter& p) {
  if (fillStyle_ != FillStyle::Solid) {
    useNoBrush(p);
    return;
  }
  if (!brushSet_ || brushColour_ != fill_) {
    p.setBrush(qcolor(fill_));
    brushColour_ = fill_;
    brushSet_ = true;
  }
}

void ImageSurface::useNoBrush(QPainter& p) {
  if (!brushSet_ || brushColour_) {
    p.setBrush(Qt::NoBrush);
    brushColour_.reset();
    brushSet_ = true;
  }
}

void ImageSurface::resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width != image_.width() || height != image_.height()) {
    endPainting();
    image_ = QImage(width, height, QImage::Format_RGB32);
  }
  if (pixelScale_) {
    width_ = width;
    height_ = height;
  }
  clear();
}

void ImageSurface::setTwipsPerPixel(double x, double y) {
  if (x > 0.0) twipsX_ = x;
  if (y > 0.0) twipsY_ = y;
}

// ---- user scale ------------------------------------------------------------

void ImageSurface::setScale(double left, double top, double right, double bottom) {
  const double w = right - left;
  const double h = bottom - top;
  if (!finite(left) || !finite(top) || !finite(w) || !finite(h) || w == 0.0 || h == 0.0) return;
  left_ = left;
  top_ = top;
  width_ = w;
  height_ = h;
  pixelScale_ = false;
}

void ImageSurface::resetScale() {
  left_ = 0.0;
  top_ = 0.0;
  width_ = image_.width();
  height_ = image_.height();
  pixelScale_ = true;
}

double ImageSurface::toPixelX(double x) const { return (x - left_) * image_.width() / width_; }
double ImageSurface::toPixelY(double y) const { return (y - top_) * image_.height() / height_; }
double ImageSurface::fromPixelX(double px) const { return left_ + px * width_ / image_.width(); }
double ImageSurface::fromPixelY(double py) const { return top_ + py * height_ / image_.height(); }

// ---- drawing state ---------------------------------------------------------

void ImageSurface::setDrawWidth(int pixels) { drawWidth_ = std::clamp(pixels, 1, 1000); }

void ImageSurface::setFont(double pointSize, bool bold) {
  if (finite(pointSize) && pointSize > 0.0) fontPoints_ = std::min(pointSize, 500.0);
  fontBold_ = bold;
}

QFont ImageSurface::qfont() const {
  // One family everywhere, sized in pixels from the screen's twips per pixel
  // (a point is 20 twips), so a drawing does not change with the desktop's
  // font settings.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  f.setPixelSize(std::max(1, toInt(fontPoints_ * 20.0 / twipsY_)));
  f.setBold(fontBold_);
  return f;
}

QPen ImageSurface::pen(Rgb c) const {
  QPen p(qcolor(c));
  p.setWidth(drawWidth_);
  p.setJoinStyle(drawWidth_ > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  p.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
  if (drawStyle_ == DrawStyle::Dotted) {
    // One pixel on, one off; dotted lines are always one pixel wide.
    p.setWidth(1);
    p.setCapStyle(Qt::FlatCap);
    p.setDashPattern({1.0, 1.0});
  }
  return p;
}

// ---- drawing in user coordinates ------------------------------------------

void ImageSurface::clear() {
  endPainting();
  image_.fill(qcolor(back_));
}

void ImageSurface::deviceLine(double x1, double y1, double x2, double y2, Rgb c) {
  if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return;
  const double margin = drawWidth_ + 2.0;
  if (!clipSegment(x1, y1, x2, y2, -margin, image_.width() + margin, image_.height() + margin)) return;
  QPainter& p = painterWithPen(c);
  const QPoint a(devicePixel(x1), devicePixel(y1));
  const QPoint b(devicePixel(x2), devicePixel(y2));
  if (drawWidth_ == 1 && drawStyle_ == DrawStyle::Solid && image_.rect().contains(a) &&
      image_.rect().contains(b) && pixelsWritable()) {
    // The painter's per-line setup costs far more than the few pixels of
    // the short lines that join neighbouring sections: a one-pixel line
    // inside the picture is stepped here, to the painter's own pixels.
    if (a == b) {
      fillInside(p, QRect(a, a), c);
      return;
    }
    const QRgb v = qRgb(redOf(c), greenOf(c), blueOf(c));
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const QRect area = image_.rect();
    const QPoint ends[2] = {a, b};
    OnePixelStroker().polyline(ends, 2, [&](int x, int y) {
      if (area.contains(x, y)) reinterpret_cast<QRgb*>(bits + y * stride)[x] = v;
    });
    return;
  }
  if (a == b) {
    p.drawPoint(a);
  } else {
    p.drawLine(a, b);
  }
}

void ImageSurface::line(double x1, double y1, double x2, double y2, Rgb c) {
  deviceLine(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), c);
}

void ImageSurface::box(double x1, double y1, double x2, double y2, Rgb c) {
  const double a = toPixelX(x1), b = toPixelY(y1), d = toPixelX(x2), e = toPixelY(y2);
  if (!finite(a) || !finite(b) || !finite(d) || !finite(e)) return;
  const int l = devicePixel(std::min(a, d)), r = devicePixel(std::max(a, d));
  const int t = devicePixel(std::min(b, e)), btm = devicePixel(std::max(b, e));
  QPainter& p = painter();
  if (fillStyle_ == FillStyle::Solid) p.fillRect(QRect(QPoint(l, t), QPoint(r, btm)), qcolor(fill_));
  painterWithPen(c);
  useNoBrush(p);
  if (l == r || t == btm) {
    p.drawLine(QPoint(l, t), QPoint(r, btm));
  } else {
    p.drawPolygon(QPolygon({QPoint(l, t), QPoint(r, t), QPoint(r, btm), QPoint(l, btm)}));
  }
}

void ImageSurface::filledBox(double x1, double y1, double x2, double y2, Rgb c) {
  const double a = toPixelX(x1), b = toPixelY(y1), d = toPixelX(x2), e = toPixelY(y2);
  if (!finite(a) || !finite(b) || !finite(d) || !finite(e)) return;
  const int l = devicePixel(std::min(a, d)), r = devicePixel(std::max(a, d));
  const int t = devicePixel(std::min(b, e)), btm = devicePixel(std::max(b, e));
  // Both corners belong to the box.
  QPainter& p = painter();
  p.fillRect(QRect(QPoint(l, t), QPoint(r, btm)), qcolor(c));
}

void ImageSurface::circle(double cx, double cy, double radius, Rgb c) {
  const double px = toPixelX(cx), py = toPixelY(cy);
  // The radius is in x units and the circle round whatever the y scale.
  const double pr = std::fabs(radius * image_.width() / width_);
  if (!finite(px) || !finite(py) || !finite(pr)) return;
  if (std::fabs(px) > kDeviceLimit || std::fabs(py) > kDeviceLimit || pr > kDeviceLimit) return;
  const int x = devicePixel(px), y = devicePixel(py), r = devicePixel(pr);
  QPainter& p = painterWithPen(c);
  useFillBrush(p);
  if (r == 0) {
    p.drawPoint(x, y);
    return;
  }
  p.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
}

void ImageSurface::arc(double cx, double cy, double radius, double startAngle, double endAngle, Rgb c) {
  const double px = toPixelX(cx), py = toPixelY(cy);
  const double pr = std::fabs(radius * image_.width() / width_);
  if (!finite(px) || !finite(py) || !finite(pr) || !finite(startAngle) || !finite(endAngle)) return;
  if (std::fabs(px) > kDeviceLimit || std::fabs(py) > kDeviceLimit || pr > kDeviceLimit) return;
  const int x = devicePixel(px), y = devicePixel(py), r = devicePixel(pr);
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  double start = std::fmod(startAngle, kTwoPi);
  if (start < 0.0) start += kTwoPi;
  double span = std::fmod(endAngle - startAngle, kTwoPi);
  if (span <= 0.0) span += kTwoPi;
  // Angles go counter-clockwise on the screen, as a picture box draws them.
  const int start16 = toInt(start * 180.0 / std::numbers::pi * 16.0);
  const int span16 = toInt(span * 180.0 / std::numbers::pi * 16.0);
  QPainter& p = painterWithPen(c);
  useNoBrush(p);
  if (r == 0) {
    p.drawPoint(x, y);
    return;
  }
  p.drawArc(QRect(x - r, y - r, 2 * r, 2 * r), start16, span16);
}

void ImageSurface::point(double x, double y, Rgb c) {
  const double px = toPixelX(x), py = toPixelY(y);
  if (!finite(px) || !finite(py)) return;
  const int ix = devicePixel(px), iy = devicePixel(py);
  if (drawWidth_ <= 1) {
    if (ix >= 0 && iy >= 0 && ix < image_.width() && iy < image_.height()) {
      QPainter& p = painter();
      p.setPen(QPen(qcolor(c), 1));
      penSet_ = false;
      p.drawPoint(ix, iy);
    }
    return;
  }
  QPainter& p = painter();
  p.setPen(Qt::NoPen);
  p.setBrush(qcolor(c));
  penSet_ = false;
  brushSet_ = false;
  const int r = drawWidth_ / 2;
  p.drawEllipse(QRect(ix - r, iy - r, drawWidth_, drawWidth_));
}

void ImageSurface::text(double x, double y, std::string_view s) {
  const double px = toPixelX(x), py = toPixelY(y);
  if (!finite(px) || !finite(py) || s.empty()) return;
  const QString all = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  const QFont f = qfont();
  const QFontMetrics fm(f, &image_);
  QPainter& p = painter();
  p.setFont(f);
  p.setPen(qcolor(fore_));
  penSet_ = false;
  int top = devicePixel(py);
  const int left = devicePixel(px);
  for (const QString& lineText : all.split(QLatin1Char('\n'))) {
    p.drawText(QPoint(left, top + fm.ascent()), lineText);
    top += fm.height();
  }
}

double ImageSurface::textWidth(std::string_view s) const {
  const QString all = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  const QFontMetrics fm(qfont(), &image_);
  int widest = 0;
  for (const QString& lineText : all.split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(lineText));
  return std::fabs(widest * width_ / image_.width());
}

double ImageSurface::textHeight(std::string_view s) const {
  const QFontMetrics fm(qfont(), &image_);
  const auto lines = 1 + std::count(s.begin(), s.end(), '\n');
  return std::fabs(static_cast<double>(lines) * fm.height() * height_ / image_.height());
}

Rgb ImageSurface::pixel(int px, int py) const {
  if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return 0;
  endPainting();
  const QRgb v = image_.pixel(px, py);
  return rgb(qRed(v), qGreen(v), qBlue(v));
}

void ImageSurface::blueRow(int py, std::uint8_t* out) const {
  const int w = image_.width();
  if (py < 0 || py >= image_.height()) {
    std::fill(out, out + w, std::uint8_t{0});
    return;
  }
  endPainting();
  const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(py));
  for (int x = 0; x < w; ++x) out[x] = static_cast<std::uint8_t>(qBlue(row[x]));
}

// ---- device-context mapping --------------------------------------------------

int ImageSurface::setMapMode(int mode) {
  const int previous = mapMode_;
  if (mode == 1 || mode == kMapModeIsotropic || mode == kMapModeAnisotropic) {
    mapMode_ = mode;
    if (mode == kMapModeIsotropic) fixIsotropic();
  }
  return previous;
}

IntPoint ImageSurface::setWindowOrg(IntPoint p) {
  const IntPoint previous = windowOrg_;
  windowOrg_ = p;
  return previous;
}

IntPoint ImageSurface::setWindowExt(IntPoint p) {
  const IntPoint previous = windowExt_;
  // A zero extent would divide by zero: it is refused and the extent stays.
  if (p.x != 0 && p.y != 0) {
    windowExt_ = p;
    if (mapMode_ == kMapModeIsotropic) fixIsotropic();
  }
  return previous;
}

IntPoint ImageSurface::setViewportOrg(IntPoint p) {
  const IntPoint previous = viewportOrg_;
  viewportOrg_ = p;
  return previous;
}

IntPoint ImageSurface::setViewportExt(IntPoint p) {
  const IntPoint previous = viewportExt_;
  if (p.x != 0 && p.y != 0) {
    viewportExt_ = p;
    if (mapMode_ == kMapModeIsotropic) fixIsotropic();
  }
  return previous;
}

// Isotropic mapping: one unit is as long on both axes. The axis whose scale
// is larger gets a smaller viewport extent (keeping its sign, never 0).
void ImageSurface::fixIsotropic() {
  const double sx = std::fabs(static_cast<double>(viewportExt_.x) / windowExt_.x);
  const double sy = std::fabs(static_cast<double>(viewportExt_.y) / windowExt_.y);
  if (sx > sy) {
    int v = toInt(viewportExt_.x * (sy / sx));
    if (v == 0) v = viewportExt_.x >= 0 ? 1 : -1;
    viewportExt_.x = v;
  } else if (sy > sx) {
    int v = toInt(viewportExt_.y * (sx / sy));
    if (v == 0) v = viewportExt_.y >= 0 ? 1 : -1;
    viewportExt_.y = v;
  }
}

ViewMapping ImageSurface::mapping() const {
  ViewMapping m;
  m.viewportOrigin = viewportOrg_;
  m.viewportExtent = viewportExt_;
  m.windowOrigin = windowOrg_;
  m.windowExtent = windowExt_;
  m.mapMode = mapMode_;
  return m;
}

QPoint ImageSurface::logicalToDevice(IntPoint p) const {
  double x = static_cast<double>(p.x) - windowOrg_.x;
  double y = static_cast<double>(p.y) - windowOrg_.y;
  if (mapMode_ == kMapModeIsotropic || mapMode_ == kMapModeAnisotropic) {
    x = x * viewportExt_.x / windowExt_.x;
    y = y * viewportExt_.y / windowExt_.y;
  }
  return clampedPoint(x + viewportOrg_.x, y + viewportOrg_.y);
}

QPolygon ImageSurface::devicePolygon(const IntPoint* points, int count) const {
  QPolygon poly;
  poly.reserve(count);
  for (int i = 0; i < count; ++i) poly << logicalToDevice(points[i]);
  return poly;
}

void ImageSurface::polygon(const IntPoint* points, int count) {
  if (!points || count < 2) return;
  const QPolygon poly = devicePolygon(points, count);
  QPainter& p = painterWithPen(fore_);
  useFillBrush(p);
  p.drawPolygon(poly, Qt::OddEvenFill);
}

void ImageSurface::polygonUnderCover(const IntPoint* points, int count, const IntPoint* cover,
                                     int coverCount) {
  if (fillStyle_ != FillStyle::Solid || !cover || coverCount < 3) {
    polygon(points, count);
    return;
  }
  if (!points || count < 2) return;
  // A pixel belongs to the fill of both polygons under the alternate rule
  // exactly when it belongs to one of them alone: the raster engine decides
  // each crossing of each edge on its own. Filling the two as one path thus
  // fills what the polygon alone fills, less what the cover fills, plus
  // what only the cover fills, which the cover's own fill takes next.
  const QPolygon poly = devicePolygon(points, count);
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addPolygon(QPolygonF(poly));
  path.closeSubpath();
  path.addPolygon(QPolygonF(devicePolygon(cover, coverCount)));
  path.closeSubpath();
  QPainter& p = painterWithPen(fore_);
  p.fillPath(path, qcolor(fill_));
  useNoBrush(p);
  outline(p, poly);
}

namespace {

// A horizontal or vertical edge at least this long has its middle filled as
// a rectangle; the painter keeps kEdgeEnd pixels at each of its ends.
constexpr int kLongEdge = 8;
constexpr int kEdgeEnd = 2;

bool longAxisEdge(const QPoint& a, const QPoint& b) {
  return (a.x() == b.x() && std::abs(a.y() - b.y()) >= kLongEdge) ||
         (a.y() == b.y() && std::abs(a.x() - b.x()) >= kLongEdge);
}

// The point kEdgeEnd pixels from `from` along the axis edge towards `to`.
QPoint alongEdge(const QPoint& from, const QPoint& to) {
  const int sx = (to.x() > from.x()) - (to.x() < from.x());
  const int sy = (to.y() > from.y()) - (to.y() < from.y());
  return QPoint(from.x() + kEdgeEnd * sx, from.y() + kEdgeEnd * sy);
}

}  // namespace

bool ImageSurface::pixelsWritable() const {
  // The painter writes straight into the image's own pixels, so this
  // surface may too, as long as no copy of the image shares them.
  return image_.isDetached() && image_.format() == QImage::Format_RGB32;
}

void ImageSurface::fillInside(QPainter& p, const QRect& r, Rgb c) {
  // The painter's rectangle fill costs a span per row: several times this
  // for a rectangle one pixel wide.
  if (!pixelsWritable()) {
    p.fillRect(r, qcolor(c));
    return;
  }
  const QRgb v = qRgb(redOf(c), greenOf(c), blueOf(c));
  const qsizetype stride = image_.bytesPerLine();
  uchar* row = image_.bits() + r.top() * stride + r.left() * qsizetype(sizeof(QRgb));
  const int w = r.width();
  for (int y = r.top(); y <= r.bottom(); ++y, row += stride) {
    QRgb* px = reinterpret_cast<QRgb*>(row);
    if (w == 1) {
      *px = v;
    } else {
      std::fill(px, px + w, v);
    }
  }
}

void ImageSurface::outline(QPainter& p, const QPolygon& poly) {
  // The raster engine steps a one-pixel outline pixel by pixel at several
  // dozen instructions each, and a section's long straight edge along the
  // centreline is most of its pixels. Such an edge's middle is every pixel
  // between its ends whatever the edges around it, so it is filled as a
  // rectangle; the corners, where the stepper decides from the edges before
  // which pixel to draw, stay with the painter: it draws the rest of the
  // outline as open lines that begin and end kEdgeEnd pixels into the long
  // edges. The polygon must close with a long edge (the painter works out
  // the first corner of a closed outline on its own), and it must lie inside
  // the picture (no clipping changes the corners); else it is drawn whole.
  const int n = static_cast<int>(poly.size());
  const QRect inside = image_.rect().adjusted(kEdgeEnd, kEdgeEnd, -kEdgeEnd, -kEdgeEnd);
  const bool plainPen = drawWidth_ == 1 && drawStyle_ == DrawStyle::Solid;
  if (!plainPen || n < 3 || !longAxisEdge(poly[n - 1], poly[0]) || !inside.contains(poly.boundingRect())) {
    p.drawPolygon(poly);
    return;
  }
  struct Run {
    QPoint a, b;
  };
  std::vector<QPolygon> pieces;
  std::vector<Run> runs;
  QPolygon piece;
  piece << alongEdge(poly[0], poly[n - 1]) << poly[0];
  for (int i = 0; i < n; ++i) {
    const QPoint& a = poly[i];
    const QPoint& b = poly[(i + 1) % n];
    if (!longAxisEdge(a, b)) {
      piece << b;
      continue;
    }
    piece << alongEdge(a, b);
    pieces.push_back(std::move(piece));
    runs.push_back(Run{alongEdge(a, b), alongEdge(b, a)});
    piece = QPolygon();
    piece << alongEdge(b, a) << b;
  }
  // An open piece whose ends meet would be drawn closed.
  for (const QPolygon& q : pieces) {
    if (q.first() == q.last()) {
      p.drawPolygon(poly);
      return;
    }
  }
  const bool writable = pixelsWritable();
  const QRgb v = qRgb(redOf(fore_), greenOf(fore_), blueOf(fore_));
  uchar* bits = writable ? image_.bits() : nullptr;
  const qsizetype stride = image_.bytesPerLine();
  const QRect area = image_.rect();
  for (const QPolygon& q : pieces) {
    if (!writable) {
      p.drawPolyline(q);
      continue;
    }
    OnePixelStroker().polyline(q.data(), static_cast<int>(q.size()), [&](int x, int y) {
      if (area.contains(x, y)) reinterpret_cast<QRgb*>(bits + y * stride)[x] = v;
    });
  }
  for (const Run& r : runs) {
    const QPoint topLeft(std::min(r.a.x(), r.b.x()), std::min(r.a.y(), r.b.y()));
    const QPoint bottomRight(std::max(r.a.x(), r.b.x()), std::max(r.a.y(), r.b.y()));
    fillInside(p, QRect(topLeft, bottomRight), fore_);
  }
}

// ---- paths -----------------------------------------------------------------

void ImageSurface::beginPath() {
  inPath_ = true;
  pathReady_ = false;
  figures_.clear();
}

void ImageSurface::moveTo(int x, int y) {
  current_ = IntPoint{x, y};
  if (!inPath_) return;
  figures_.push_back(Figure{});
  figures_.back().points << logicalToDevice(current_);
}

void ImageSurface::lineTo(int x, int y) {
  const IntPoint from = current_;
  current_ = IntPoint{x, y};
  if (!inPath_) {
    // Outside a path a line is drawn at once, from the current position.
    const QPoint a = logicalToDevice(from), b = logicalToDevice(current_);
    deviceLine(a.x(), a.y(), b.x(), b.y(), fore_);
    return;
  }
  if (figures_.empty()) {
    figures_.push_back(Figure{});
    figures_.back().points << logicalToDevice(from);
  }
  figures_.back().points << logicalToDevice(current_);
}

void ImageSurface::endPath() {
  if (!inPath_) return;
  inPath_ = false;
  pathReady_ = true;
}

void ImageSurface::strokePath() {
  if (!pathReady_) return;
  QPainter& p = painterWithPen(fore_);
  useNoBrush(p);
  for (const Figure& f : figures_) {
    if (f.points.size() == 1) {
      continue;
    }
    p.drawPolyline(f.points);
  }
  figures_.clear();
  pathReady_ = false;
}

void ImageSurface::strokeAndFillPath() {
  if (!pathReady_) return;
  const auto drawn =
      std::count_if(figures_.begin(), figures_.end(), [](const Figure& f) { return f.points.size() >= 2; });
  if (drawn == 1) {
    // One figure (every panel is one): one polygon, filled and outlined in
    // one go, draws the same pixels as the path's fill and then its outline.
    const Figure& f =
        *std::find_if(figures_.begin(), figures_.end(), [](const Figure& g) { return g.points.size() >= 2; });
    QPainter& p = painterWithPen(fore_);
    useFillBrush(p);
    p.drawPolygon(f.points, Qt::OddEvenFill);
    figures_.clear();
    pathReady_ = false;
    return;
  }
  // Every figure is closed; the insides follow the alternate rule over all
  // figures together.
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (const Figure& f : figures_) {
    if (f.points.size() < 2) continue;
    path.addPolygon(QPolygonF(f.points));
    path.closeSubpath();
  }
  QPainter& p = painterWithPen(fore_);
  if (fillStyle_ == FillStyle::Solid) p.fillPath(path, qcolor(fill_));
  useNoBrush(p);
  for (const Figure& f : figures_) {
    if (f.points.size() < 2) continue;
    p.drawPolygon(f.points);
  }
  figures_.clear();
  pathReady_ = false;
}

// ---- the widget --------------------------------------------------------------

int windowsKeyCode(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Minus:
      return 109;
    default:
      return 0;
  }
}

namespace {

int shiftState(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

int buttonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

}  // namespace

PictureWidget::PictureWidget(QWidget* parent)
    : QWidget(parent), surface_(std::max(1, width()), std::max(1, height())) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureWidget::~PictureWidget() = default;

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  surface_.resize(width(), height());
  if (onResize) onResize(surface_.pixelWidth(), surface_.pixelHeight());
  update();
}

MouseEvent PictureWidget::mouseEvent(const QMouseEvent* event, int button) const {
  MouseEvent e;
  e.button = button;
  e.shift = shiftState(event->modifiers());
  const QPointF pos = event->position();
  e.px = static_cast<int>(std::floor(pos.x()));
  e.py = static_cast<int>(std::floor(pos.y()));
  e.x = surface_.fromPixelX(e.px);
  e.y = surface_.fromPixelY(e.py);
  return e;
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(mouseEvent(event, buttonCode(event->button())));
  update();
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(mouseEvent(event, buttonCode(event->buttons())));
  update();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouseUp) onMouseUp(mouseEvent(event, buttonCode(event->button())));
  update();
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a double click only, not another
  // press: the views have always seen down, up, double click, up.
  if (onDoubleClick) onDoubleClick(mouseEvent(event, buttonCode(event->button())));
  update();
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
  if (!onKeyDown) {
    QWidget::keyPressEvent(event);
    return;
  }
  onKeyDown(KeyEvent{windowsKeyCode(event->key()), shiftState(event->modifiers()), event->isAutoRepeat()});
  update();
}

void PictureWidget::keyReleaseEvent(QKeyEvent* event) {
  if (!onKeyUp) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  onKeyUp(KeyEvent{windowsKeyCode(event->key()), shiftState(event->modifiers()), event->isAutoRepeat()});
  update();
}

void PictureWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (onFocusOut) onFocusOut();
}

// ---- pictures from files -----------------------------------------------------

QImage loadBmp(const std::string& path) {
  QImage image;
  if (path.empty() || !image.load(QString::fromStdString(path), "BMP")) return QImage();
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace kv::platform
