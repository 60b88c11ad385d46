// A picture surface without pixels for the fuzz target (no Qt in its build):
// it keeps the drawing state a painter reads back (scale, colours, mapping)
// and counts what is drawn, and every coordinate that is not finite. It
// stores no call, so that a painter's work costs the target little more
// than the painter itself.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/draw/picture_surface.h"

namespace kv::fuzz {

class CountingSurface : public PictureSurface {
 public:
  CountingSurface(int width, int height) : width_(width), height_(height) {}

  long long drawn = 0;      // lines, boxes, circles, arcs, points, texts, polygon and path points
  long long nonFinite = 0;  // coordinates among them that were not finite

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }

  void setScale(double l, double t, double r, double b) override {
    // A picture refuses a scale without width or height.
    if (l == r || t == b) return;
    scale_[0] = l;
    scale_[1] = t;
    scale_[2] = r - l;
    scale_[3] = b - t;
  }
  void resetScale() override { setScale(0.0, 0.0, width_, height_); }
  double scaleLeft() const override { return scale_[0]; }
  double scaleTop() const override { return scale_[1]; }
  double scaleWidth() const override { return scale_[2]; }
  double scaleHeight() const override { return scale_[3]; }

  void setForeColor(Rgb c) override { colours_[0] = c; }
  Rgb foreColor() const override { return colours_[0]; }
  void setBackColor(Rgb c) override { colours_[1] = c; }
  Rgb backColor() const override { return colours_[1]; }
  void setFillColor(Rgb) override {}
  void setFillStyle(FillStyle) override {}
  void setDrawWidth(int) override {}
  void setDrawStyle(DrawStyle) override {}
  void setFont(double, bool) override {}

  void clear() override {}
  void line(double x1, double y1, double x2, double y2, Rgb) override { count({x1, y1, x2, y2}); }
  void box(double x1, double y1, double x2, double y2, Rgb) override { count({x1, y1, x2, y2}); }
  void filledBox(double x1, double y1, double x2, double y2, Rgb) override { count({x1, y1, x2, y2}); }
  void circle(double cx, double cy, double r, Rgb) override { count({cx, cy, r}); }
  void arc(double cx, double cy, double r, double a, double b, Rgb) override { count({cx, cy, r, a, b}); }
  void point(double x, double y, Rgb) override { count({x, y}); }
  void text(double x, double y, std::string_view) override { count({x, y}); }
  double textWidth(std::string_view s) const override { return static_cast<double>(s.size()); }
  double textHeight(std::string_view) const override { return 1.0; }
  Rgb pixel(int, int) const override { return 0; }

  int setMapMode(int mode) override { return std::exchange(mapping_.mapMode, mode); }
  IntPoint setWindowOrg(IntPoint p) override { return std::exchange(mapping_.windowOrigin, p); }
  IntPoint setWindowExt(IntPoint p) override { return std::exchange(mapping_.windowExtent, p); }
  IntPoint setViewportOrg(IntPoint p) override { return std::exchange(mapping_.viewportOrigin, p); }
  IntPoint setViewportExt(IntPoint p) override { return std::exchange(mapping_.viewportExtent, p); }
  ViewMapping mapping() const override { return mapping_; }

  void polygon(const IntPoint*, int count) override { drawn += count; }
  void beginPath() override {}
  void moveTo(int, int) override { ++drawn; }
  void lineTo(int, int) override { ++drawn; }
  void endPath() override {}
  void strokePath() override {}
  void strokeAndFillPath() override {}

 private:
  void count(std::initializer_list<double> values) {
    ++drawn;
    for (double v : values) {
      if (!std::isfinite(v)) ++nonFinite;
    }
  }

  int width_;
  int height_;
  double scale_[4] = {0.0, 0.0, 1.0, 1.0};  // left, top, width, height
  Rgb colours_[2] = {0, 0};                 // fore, back
  ViewMapping mapping_{};
};

}  // namespace kv::fuzz
