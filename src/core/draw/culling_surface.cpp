#include "core/draw/culling_surface.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// A few pixels more than any surface's rounding and caps can add.
constexpr double kSpare = 4.0;

}  // namespace

bool CullingSurface::reaches(double x1, double y1, double x2, double y2, double pixels) const {
  // Pixel coordinates of the box's edges, as the scale maps them.
  const double ax = (x1 - left_) * xPixels_;
  const double bx = (x2 - left_) * xPixels_;
  const double ay = (y1 - top_) * yPixels_;
  const double by = (y2 - top_) * yPixels_;
  // Only what is surely outside is dropped: a comparison with NaN keeps it.
  if (std::max(ax, bx) < -pixels || std::min(ax, bx) > width_ + pixels) return false;
  if (std::max(ay, by) < -pixels || std::min(ay, by) > height_ + pixels) return false;
  return true;
}

void CullingSurface::takeScale() {
  left_ = inner_.scaleLeft();
  top_ = inner_.scaleTop();
  width_ = inner_.pixelWidth();
  height_ = inner_.pixelHeight();
  xPixels_ = width_ / inner_.scaleWidth();
  yPixels_ = height_ / inner_.scaleHeight();
}

void CullingSurface::setScale(double left, double top, double right, double bottom) {
  inner_.setScale(left, top, right, bottom);
  takeScale();
  lineHeight_ = -1.0;
}

void CullingSurface::resetScale() {
  inner_.resetScale();
  takeScale();
  lineHeight_ = -1.0;
}

void CullingSurface::setDrawWidth(int pixels) {
  inner_.setDrawWidth(pixels);
  drawWidth_ = pixels;
}

void CullingSurface::setFont(double pointSize, bool bold) {
  inner_.setFont(pointSize, bold);
  lineHeight_ = -1.0;
}

double CullingSurface::penReach() const { return std::max(drawWidth_, 1) + kSpare; }

void CullingSurface::line(double x1, double y1, double x2, double y2, Rgb c) {
  if (reaches(x1, y1, x2, y2, penReach())) inner_.line(x1, y1, x2, y2, c);
}

void CullingSurface::circle(double cx, double cy, double radius, Rgb c) {
  const double pixelRadius = std::fabs(radius * xPixels_);
  if (reaches(cx, cy, cx, cy, pixelRadius + penReach())) inner_.circle(cx, cy, radius, c);
}

void CullingSurface::arc(double cx, double cy, double radius, double startAngle, double endAngle, Rgb c) {
  const double pixelRadius = std::fabs(radius * xPixels_);
  if (reaches(cx, cy, cx, cy, pixelRadius + penReach())) inner_.arc(cx, cy, radius, startAngle, endAngle, c);
}

void CullingSurface::point(double x, double y, Rgb c) {
  if (reaches(x, y, x, y, penReach())) inner_.point(x, y, c);
}

void CullingSurface::text(double x, double y, std::string_view s) {
  if (lineHeight_ < 0.0) lineHeight_ = std::fabs(inner_.textHeight("0") * yPixels_);
  // The text runs right and down from its top-left corner: every byte at
  // most a line height wide, every line a line height high, and a line
  // height to spare on every side for what a glyph draws beyond its box.
  const double lines = 1.0 + static_cast<double>(std::count(s.begin(), s.end(), '\n'));
  const double wide = static_cast<double>(s.size()) * lineHeight_;
  const double high = lines * lineHeight_;
  const double spare = lineHeight_ + kSpare;
  // Widened about the corner by the larger extent, so that the test holds
  // whichever way the scale's axes run.
  if (reaches(x, y, x, y, std::max(wide, high) + spare)) inner_.text(x, y, s);
}

}  // namespace kv
