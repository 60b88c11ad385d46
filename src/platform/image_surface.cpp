/*
 * Draws into an RGB32 QImage, either in user coordinates set by setScale or in logical coordinates
 * mapped like a device context (window and viewport origins and extents). One QPainter is opened
 * lazily on the image and ended before pixels are read, the image is replaced or it is cleared.
 * The pen and brush last set are remembered in penKey_ and brushColour_, so settings that have not
 * changed are not set again. When onePixelPen() holds, lines bypass the painter and are stepped
 * straight into the image through planLine and stepLine; otherwise they go through the painter.
 * Paths collect figures between beginPath and endPath, and strokePath or strokeAndFillPath draws
 * them and drops them.
 */
#include "platform/image_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/numbers/numbers.h"
#include "platform/line_stepper.h"
#include "platform/screen.h"

namespace kv::platform {

namespace {

// Pixel coordinates handed to the painter stay within this range: far beyond
// any picture, well inside what the raster engine handles.
constexpr double kDeviceLimit = 1 << 22;

// Any alpha is dropped: the colour is built from the three channels of the Rgb value.
QColor qcolor(Rgb c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// NaN maps to pixel 0 and infinities to ±kDeviceLimit, so toInt only receives values inside that
// range.
int devicePixel(double v) {
  if (std::isnan(v)) return 0;
  return toInt(std::clamp(v, -kDeviceLimit, kDeviceLimit));
}

// Clips the segment to the rectangle [lo, hi] on both axes (Liang-Barsky).
// False when nothing of it is inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  // t0 and t1 bound the inside part as fractions from the first end. For each edge, p is the
  // change across it and q the distance inside it: a parallel segment (p 0) outside that edge is
  // rejected, an entering crossing raises t0 and a leaving one lowers t1. Example: x from -10 to
  // 10 with lo 0 gives r = -10 / -20 = 0.5 on the left edge, so t0 becomes 0.5 and x1 moves to 0.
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
  // Both new ends are measured from the original first end, saved here before x1 and y1 are
  // overwritten.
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

// A new painter carries Qt's default pen and brush, so the cached-state flags are cleared when it
// opens.
QPainter& ImageSurface::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    prepare(*painter_);
    penSet_ = false;
    brushSet_ = false;
  }
  return *painter_;
}

// Const so that pixel reads can end the painter; the cache flags are cleared even when no painter
// was open.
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
  // The key covers colour, width and style, so a change in any of them sets the pen again; true
  // marks a drawn pen, which useNoPen tests through penKey_.drawn.
  const PenKey key{c, drawWidth_, drawStyle_, true};
  if (!penSet_ || !(penKey_ == key)) {
    p.setPen(pen(c));
    penKey_ = key;
    penSet_ = true;
  }
  return p;
}

void ImageSurface::useNoPen(QPainter& p) {
  // Sets NoPen only when the painter may hold a drawn pen; the default PenKey then stands for no
  // pen.
  if (!penSet_ || penKey_.drawn) {
    p.setPen(Qt::NoPen);
    penKey_ = PenKey{};
    penSet_ = true;
  }
}

void ImageSurface::useFillBrush(QPainter& p) {
  // Any fill style but Solid draws no fill.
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
  // brushColour_ holds a colour only while a solid brush is set; an empty value means NoBrush.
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
  // A user scale set through setScale survives the resize; only the pixel scale follows the new
  // size.
  if (pixelScale_) {
    width_ = width;
    height_ = height;
  }
  // The picture is cleared even when its size has not changed.
  clear();
}

void ImageSurface::setTwipsPerPixel(double x, double y) {
  // Non-positive values are ignored, which keeps the divisor in qfont positive.
  if (x > 0.0) twipsX_ = x;
  if (y > 0.0) twipsY_ = y;
}

// ---- user scale ------------------------------------------------------------

void ImageSurface::setScale(double left, double top, double right, double bottom) {
  const double w = right - left;
  const double h = bottom - top;
  // A non-finite or zero-sized scale would make the conversions divide by zero or give NaN, so it
  // is refused and the previous scale stays.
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

// Example: left 0, width 100 and an image 400 pixels wide map x 25 to pixel 25 * 400 / 100 = 100;
// a negative width or height flips that axis, and the from-functions invert these.
double ImageSurface::toPixelX(double x) const { return (x - left_) * image_.width() / width_; }
double ImageSurface::toPixelY(double y) const { return (y - top_) * image_.height() / height_; }
double ImageSurface::fromPixelX(double px) const { return left_ + px * width_ / image_.width(); }
double ImageSurface::fromPixelY(double py) const { return top_ + py * height_ / image_.height(); }

// ---- drawing state ---------------------------------------------------------

void ImageSurface::setDrawWidth(int pixels) { drawWidth_ = std::clamp(pixels, 1, 1000); }

void ImageSurface::setFont(double pointSize, bool bold) {
  // A non-finite or non-positive size keeps the previous one, and sizes are capped at 500 points.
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
  // Example: 12 points at 15 twips per pixel gives 12 * 20 / 15 = 16 pixels; never less than 1.
  f.setPixelSize(std::max(1, toInt(fontPoints_ * 20.0 / twipsY_)));
  f.setBold(fontBold_);
  return f;
}

QPen ImageSurface::pen(Rgb c) const {
  QPen p(qcolor(c));
  p.setWidth(drawWidth_);
  // Wide pens get round joins and caps, one-pixel pens miter joins and square caps.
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
  // The painter is ended first, so the fill goes to an image with no painter open.
  image_.fill(qcolor(back_));
}

void ImageSurface::deviceLine(double x1, double y1, double x2, double y2, Rgb c) {
  if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return;
  // The clip rectangle reaches drawWidth_ + 2 pixels past every edge, so huge coordinates are cut
  // down before conversion to int while a wide pen's ends just outside stay off the picture.
  const double margin = drawWidth_ + 2.0;
  if (!clipSegment(x1, y1, x2, y2, -margin, image_.width() + margin, image_.height() + margin)) return;
  const QPoint a(devicePixel(x1), devicePixel(y1));
  const QPoint b(devicePixel(x2), devicePixel(y2));
  if (onePixelPen()) {
    plainLine(a, b, c);
  } else if (a == b) {
    dot(a, c);
  } else {
    painterWithPen(c).drawLine(a, b);
  }
}

void ImageSurface::dot(QPoint a, Rgb c) {
  if (onePixelPen()) {
    plainLine(a, a, c);
  } else {
    painterWithPen(c).drawPoint(a);
  }
}

void ImageSurface::line(double x1, double y1, double x2, double y2, Rgb c) {
  deviceLine(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), c);
}

void ImageSurface::box(double x1, double y1, double x2, double y2, Rgb c) {
  const double a = toPixelX(x1), b = toPixelY(y1), d = toPixelX(x2), e = toPixelY(y2);
  if (!finite(a) || !finite(b) || !finite(d) || !finite(e)) return;
  // The corners are ordered, so either diagonal gives the same box.
  const int l = devicePixel(std::min(a, d)), r = devicePixel(std::max(a, d));
  const int t = devicePixel(std::min(b, e)), btm = devicePixel(std::max(b, e));
  // The solid fill covers the outline's pixels as well; the outline is drawn over it next.
  if (fillStyle_ == FillStyle::Solid) painter().fillRect(QRect(QPoint(l, t), QPoint(r, btm)), qcolor(fill_));
  // A box flat on one axis is drawn as a single line instead of a degenerate polygon.
  if (l == r || t == btm) {
    if (onePixelPen()) {
      plainLine(QPoint(l, t), QPoint(r, btm), c);
    } else {
      painterWithPen(c).drawLine(QPoint(l, t), QPoint(r, btm));
    }
    return;
  }
  outline(QPolygon({QPoint(l, t), QPoint(r, t), QPoint(r, btm), QPoint(l, btm)}), c);
}

void ImageSurface::filledBox(double x1, double y1, double x2, double y2, Rgb c) {
  const double a = toPixelX(x1), b = toPixelY(y1), d = toPixelX(x2), e = toPixelY(y2);
  if (!finite(a) || !finite(b) || !finite(d) || !finite(e)) return;
  const int l = devicePixel(std::min(a, d)), r = devicePixel(std::max(a, d));
  const int t = devicePixel(std::min(b, e)), btm = devicePixel(std::max(b, e));
  // Both corners belong to the box.
  QPainter& p = painter();
  // A QRect built from two points includes both, so a box from pixel 0 to 3 fills 4 pixels across.
  p.fillRect(QRect(QPoint(l, t), QPoint(r, btm)), qcolor(c));
}

void ImageSurface::circle(double cx, double cy, double radius, Rgb c) {
  const double px = toPixelX(cx), py = toPixelY(cy);
  // The radius is in x units and the circle round whatever the y scale.
  const double pr = std::fabs(radius * image_.width() / width_);
  if (!finite(px) || !finite(py) || !finite(pr)) return;
  // A centre or radius beyond kDeviceLimit draws nothing rather than being clamped into a wrong
  // circle.
  if (std::fabs(px) > kDeviceLimit || std::fabs(py) > kDeviceLimit || pr > kDeviceLimit) return;
  const int x = devicePixel(px), y = devicePixel(py), r = devicePixel(pr);
  // A radius that rounds to 0 pixels draws a single dot.
  if (r == 0) {
    dot(QPoint(x, y), c);
    return;
  }
  QPainter& p = painterWithPen(c);
  // The fill style decides whether the inside is filled; the outline uses the pen.
  useFillBrush(p);
  p.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
}

void ImageSurface::arc(double cx, double cy, double radius, double startAngle, double endAngle, Rgb c) {
  const double px = toPixelX(cx), py = toPixelY(cy);
  const double pr = std::fabs(radius * image_.width() / width_);
  if (!finite(px) || !finite(py) || !finite(pr) || !finite(startAngle) || !finite(endAngle)) return;
  if (std::fabs(px) > kDeviceLimit || std::fabs(py) > kDeviceLimit || pr > kDeviceLimit) return;
  const int x = devicePixel(px), y = devicePixel(py), r = devicePixel(pr);
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  // The start is brought into [0, 2π) and the span into (0, 2π], so equal start and end angles
  // draw the whole circle. Example: start 3π/2 and end π/2 give a span of -π, taken as π.
  double start = std::fmod(startAngle, kTwoPi);
  if (start < 0.0) start += kTwoPi;
  double span = std::fmod(endAngle - startAngle, kTwoPi);
  if (span <= 0.0) span += kTwoPi;
  // Angles go counter-clockwise on the screen, as a picture box draws them.
  const int start16 = toInt(start * 180.0 / std::numbers::pi * 16.0);
  // Qt measures arcs in sixteenths of a degree: π/2 becomes 90 * 16 = 1440.
  const int span16 = toInt(span * 180.0 / std::numbers::pi * 16.0);
  if (r == 0) {
    dot(QPoint(x, y), c);
    return;
  }
  QPainter& p = painterWithPen(c);
  useNoBrush(p);
  p.drawArc(QRect(x - r, y - r, 2 * r, 2 * r), start16, span16);
}

void ImageSurface::point(double x, double y, Rgb c) {
  const double px = toPixelX(x), py = toPixelY(y);
  if (!finite(px) || !finite(py)) return;
  const int ix = devicePixel(px), iy = devicePixel(py);
  // A one-pixel point writes its pixel directly; wider points are filled discs drawWidth_ across.
  if (drawWidth_ <= 1) {
    plainLine(QPoint(ix, iy), QPoint(ix, iy), c);
    return;
  }
  QPainter& p = painter();
  // Pen and brush are set directly here, so the cache flags are cleared and the next cached call
  // sets its own.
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
  // The text is split on "\n" and each line is drawn one font height below the last, the first
  // with its top at y.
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
    // drawText places the baseline, so the ascent is added to put the line's top at top.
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
  // The widest line's pixel width is converted back to user units; fabs keeps it positive when the
  // x axis runs right to left.
  return std::fabs(widest * width_ / image_.width());
}

double ImageSurface::textHeight(std::string_view s) const {
  const QFontMetrics fm(qfont(), &image_);
  // The line count is one more than the number of newlines, so an empty string counts as one line.
  const auto lines = 1 + std::count(s.begin(), s.end(), '\n');
  return std::fabs(static_cast<double>(lines) * fm.height() * height_ / image_.height());
}

Rgb ImageSurface::pixel(int px, int py) const {
  // Pixels outside the image read as 0.
  if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return 0;
  // The painter is ended before the image is read.
  endPainting();
  const QRgb v = image_.pixel(px, py);
  return rgb(qRed(v), qGreen(v), qBlue(v));
}

// Copies the blue channel of one row into out, which must hold the image width; a row outside the
// image comes back as zeros.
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
  // Only mode 1 and the two named modes are taken; any other leaves the mode as it was, and the
  // previous mode is returned in every case.
  const int previous = mapMode_;
  if (mode == 1 || mode == kMapModeIsotropic || mode == kMapModeAnisotropic) {
    mapMode_ = mode;
    // Switching to isotropic corrects the viewport extent at once.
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
    // Each extent change applies the isotropic correction again while that mode is on.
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
  // Example: a viewport of 400 by 200 over a window of 100 by 100 gives sx 4 and sy 2, so the x
  // extent shrinks to 400 * 2 / 4 = 200.
  const double sx = std::fabs(static_cast<double>(viewportExt_.x) / windowExt_.x);
  const double sy = std::fabs(static_cast<double>(viewportExt_.y) / windowExt_.y);
  if (sx > sy) {
    int v = toInt(viewportExt_.x * (sy / sx));
    // A result that rounds to 0 becomes ±1, so the extent can still serve as a divisor.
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
  // The window origin is subtracted, the extents' ratio is applied only in the isotropic and
  // anisotropic modes, and the viewport origin is added; any other mode only shifts the point.
  double x = static_cast<double>(p.x) - windowOrg_.x;
  double y = static_cast<double>(p.y) - windowOrg_.y;
  if (mapMode_ == kMapModeIsotropic || mapMode_ == kMapModeAnisotropic) {
    x = x * viewportExt_.x / windowExt_.x;
    y = y * viewportExt_.y / windowExt_.y;
  }
  // clampedPoint keeps the result within ±kDeviceLimit.
  return clampedPoint(x + viewportOrg_.x, y + viewportOrg_.y);
}

QPolygon ImageSurface::devicePolygon(const IntPoint* points, int count) const {
  QPolygon poly;
  poly.reserve(count);
  for (int i = 0; i < count; ++i) poly << logicalToDevice(points[i]);
  return poly;
}

void ImageSurface::polygon(const IntPoint* points, int count) {
  // A null list or one of fewer than two points draws nothing.
  if (!points || count < 2) return;
  filledOutline(devicePolygon(points, count));
}

void ImageSurface::polygonUnderCover(const IntPoint* points, int count, const IntPoint* cover,
                                     int coverCount) {
  // Without a solid fill, or with a cover of fewer than three points, this is a plain polygon.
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
  // The combined path is filled once with the fill colour; only the polygon is outlined here, in
  // fore_.
  painter().fillPath(path, qcolor(fill_));
  outline(poly, fore_);
}

void ImageSurface::plainLine(QPoint a, QPoint b, Rgb c) {
  // planLine is given the image size; a count of 0 draws nothing.
  const LineSteps s = planLine(a.x(), a.y(), b.x(), b.y(), image_.width(), image_.height());
  if (s.count == 0) return;
  // The painter writes straight into the image's own pixels, so the lines
  // may too; bits() parts the image from any copy that shares them.
  const QRgb v = qRgb(redOf(c), greenOf(c), blueOf(c));
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  // A flat, non-steep run is one span of a single row: minor is the row and major the first
  // column, filled in one go.
  if (!s.steep && s.twiceRise == 0) {
    QRgb* row = reinterpret_cast<QRgb*>(bits + s.minor * stride) + s.major;
    std::fill(row, row + s.count, v);
    return;
  }
  // Any other line is stepped pixel by pixel, writing each pixel the stepper hands back.
  stepLine(s, [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = v; });
}

void ImageSurface::polyline(const QPolygon& points, Rgb c) {
  // Without the one-pixel pen the painter draws one polyline, so the joins follow the pen.
  if (!onePixelPen()) {
    QPainter& p = painterWithPen(c);
    useNoBrush(p);
    p.drawPolyline(points);
    return;
  }
  // Consecutive segments share their joint pixel, which is written twice.
  for (qsizetype i = 1; i < points.size(); ++i) plainLine(points[i - 1], points[i], c);
}

void ImageSurface::outline(const QPolygon& poly, Rgb c) {
  if (!onePixelPen()) {
    QPainter& p = painterWithPen(c);
    useNoBrush(p);
    p.drawPolygon(poly);
    return;
  }
  // Every edge with both its ends, the closing one too: where edges meet,
  // the corner pixel is simply drawn twice.
  const qsizetype n = poly.size();
  for (qsizetype i = 0; i < n; ++i) plainLine(poly[i], poly[(i + 1) % n], c);
}

void ImageSurface::filledOutline(const QPolygon& poly) {
  QPainter& p = painter();
  // Pen and brush both go through the cache, and a single drawPolygon then fills and outlines.
  if (!onePixelPen()) {
    painterWithPen(fore_);
    useFillBrush(p);
    p.drawPolygon(poly, Qt::OddEvenFill);
    return;
  }
  // With the one-pixel pen the fill is drawn with no pen and the outline is stepped over it
  // afterwards; a non-solid style draws the outline only.
  if (fillStyle_ == FillStyle::Solid) {
    useNoPen(p);
    useFillBrush(p);
    p.drawPolygon(poly, Qt::OddEvenFill);
  }
  outline(poly, fore_);
}

// ---- paths -----------------------------------------------------------------

void ImageSurface::beginPath() {
  // Starts a new path and drops the figures of any earlier one, even one never stroked.
  inPath_ = true;
  pathReady_ = false;
  figures_.clear();
}

void ImageSurface::moveTo(int x, int y) {
  current_ = IntPoint{x, y};
  // Outside a path moveTo only moves the current position; inside one it starts a new figure,
  // converted to device pixels at once.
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
  // A lineTo before any moveTo in the path starts a figure at the current position.
  if (figures_.empty()) {
    figures_.push_back(Figure{});
    figures_.back().points << logicalToDevice(from);
  }
  figures_.back().points << logicalToDevice(current_);
}

void ImageSurface::endPath() {
  // Only an open path can be ended; its figures then wait for a stroke call.
  if (!inPath_) return;
  inPath_ = false;
  pathReady_ = true;
}

void ImageSurface::strokePath() {
  if (!pathReady_) return;
  for (const Figure& f : figures_) {
    // A figure of one point, a moveTo alone, draws nothing.
    if (f.points.size() == 1) {
      continue;
    }
    polyline(f.points, fore_);
  }
  // Stroking uses the path up: another stroke call without a new path draws nothing.
  figures_.clear();
  pathReady_ = false;
}

void ImageSurface::strokeAndFillPath() {
  if (!pathReady_) return;
  // Counts the figures of at least two points; only those are drawn.
  const auto drawn =
      std::count_if(figures_.begin(), figures_.end(), [](const Figure& f) { return f.points.size() >= 2; });
  if (drawn == 1) {
    // One figure (every panel is one): one polygon, filled and outlined in
    // one go, draws the same pixels as the path's fill and then its outline.
    const Figure& f =
        *std::find_if(figures_.begin(), figures_.end(), [](const Figure& g) { return g.points.size() >= 2; });
    filledOutline(f.points);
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
  // With a non-solid style only the outlines are drawn.
  if (fillStyle_ == FillStyle::Solid) painter().fillPath(path, qcolor(fill_));
  for (const Figure& f : figures_) {
    if (f.points.size() < 2) continue;
    // Each figure is outlined as closed, the edge back to its first point included.
    outline(f.points, fore_);
  }
  figures_.clear();
  pathReady_ = false;
}

}  // namespace kv::platform
