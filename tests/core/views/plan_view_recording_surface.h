// A picture surface that draws nothing and writes down every call, so that
// the plan-view tests can check what a repaint draws and in which order.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/draw/picture_surface.h"

namespace kv::plan_test {

// One recorded call: the operation's name, its numeric arguments in call order, and the colour
// passed with it; calls that carry no colour record 0, the same value as black.
struct Call {
  std::string op;
  std::vector<double> args;
  Rgb colour = 0;
};

// Drawing calls append to `calls` instead of drawing; queries answer from the state the setters
// left behind.
class RecordingSurface : public PictureSurface {
 public:
  // Until setScale succeeds, the scale reads as left 0, top 0, width 1, height 1.
  RecordingSurface(int width, int height) : width_(width), height_(height) {}

  std::vector<Call> calls;

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }

  // Every call is recorded, but a degenerate box keeps the previous scale, so scaleWidth and
  // scaleHeight never become zero. For example, (-5, 21, 205, -21) gives width 210 and height -42.
  void setScale(double l, double t, double r, double b) override {
    record("scale", {l, t, r, b});
    if (l == r || t == b) return;
    left_ = l;
    top_ = t;
    width_s_ = r - l;
    height_s_ = b - t;
  }
  void resetScale() override { record("resetScale", {}); }
  double scaleLeft() const override { return left_; }
  double scaleTop() const override { return top_; }
  double scaleWidth() const override { return width_s_; }
  double scaleHeight() const override { return height_s_; }

  void setForeColor(Rgb c) override {
    fore_ = c;
    record("fore", {}, c);
  }
  Rgb foreColor() const override { return fore_; }
  // Back colour changes are kept for backColor but not recorded.
  void setBackColor(Rgb c) override { back_ = c; }
  Rgb backColor() const override { return back_; }
  void setFillColor(Rgb c) override {
    fill_ = c;
    record("fillColour", {}, c);
  }
  // Recorded as 1.0 for Solid and 0.0 for any other style, so tests can read args[0].
  void setFillStyle(FillStyle s) override { record("fillStyle", {s == FillStyle::Solid ? 1.0 : 0.0}); }
  void setDrawWidth(int p) override { record("width", {static_cast<double>(p)}); }
  void setDrawStyle(DrawStyle s) override { record(s == DrawStyle::Dotted ? "dotted" : "solid", {}); }
  void setFont(double size, bool bold) override { record("font", {size, bold ? 1.0 : 0.0}); }

  void clear() override { record("clear", {}); }
  void line(double x1, double y1, double x2, double y2, Rgb c) override {
    record("line", {x1, y1, x2, y2}, c);
  }
  void box(double x1, double y1, double x2, double y2, Rgb c) override { record("box", {x1, y1, x2, y2}, c); }
  void filledBox(double x1, double y1, double x2, double y2, Rgb c) override {
    record("filledBox", {x1, y1, x2, y2}, c);
  }
  void circle(double cx, double cy, double r, Rgb c) override { record("circle", {cx, cy, r}, c); }
  void arc(double, double, double, double, double, Rgb) override { record("arc", {}); }
  void point(double x, double y, Rgb c) override { record("point", {x, y}, c); }
  // The string is folded into the name, e.g. "text: 1 " for " 1 ", so count can match one label
  // exactly.
  void text(double x, double y, std::string_view s) override {
    record("text", {x, y});
    calls.back().op += ":" + std::string(s);
  }
  // Fixed metrics of 1.0 make text placement independent of fonts.
  double textWidth(std::string_view) const override { return 1.0; }
  double textHeight(std::string_view) const override { return 1.0; }
  // Always black, whatever pixel is asked for.
  Rgb pixel(int, int) const override { return 0; }

  // Each mapping setter returns the value it replaced, so a painter can restore it. Only the map
  // mode and window extent are recorded; origins and viewport extent change silently.
  int setMapMode(int mode) override {
    record("mapMode", {static_cast<double>(mode)});
    return std::exchange(map_.mapMode, mode);
  }
  IntPoint setWindowOrg(IntPoint p) override { return std::exchange(map_.windowOrigin, p); }
  IntPoint setWindowExt(IntPoint p) override {
    record("windowExt", {static_cast<double>(p.x), static_cast<double>(p.y)});
    return std::exchange(map_.windowExtent, p);
  }
  IntPoint setViewportOrg(IntPoint p) override { return std::exchange(map_.viewportOrigin, p); }
  IntPoint setViewportExt(IntPoint p) override { return std::exchange(map_.viewportExtent, p); }
  ViewMapping mapping() const override { return map_; }

  void polygon(const IntPoint*, int) override { record("polygon", {}); }
  // Stamps the fill colour in force when the figure begins, which figureFills reads back.
  void beginPath() override { record("beginPath", {}, fill_); }
  void moveTo(int x, int y) override { record("moveTo", {static_cast<double>(x), static_cast<double>(y)}); }
  void lineTo(int x, int y) override { record("lineTo", {static_cast<double>(x), static_cast<double>(y)}); }
  void endPath() override { record("endPath", {}); }
  void strokePath() override { record("strokePath", {}); }
  void strokeAndFillPath() override { record("strokeAndFillPath", {}); }

  // Helpers for the tests.
  int count(const std::string& op) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op; }));
  }
  // Colour 0 matches both black calls and calls recorded without a colour.
  int countColoured(const std::string& op, Rgb c) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const Call& k) { return k.op == op && k.colour == c; }));
  }
  // The fill colour in force at each beginPath, in order.
  std::vector<Rgb> figureFills() const {
    std::vector<Rgb> out;
    for (const Call& c : calls) {
      if (c.op == "beginPath") out.push_back(c.colour);
    }
    return out;
  }

 private:
  // Arguments are moved into the new entry, so entries keep the call order.
  void record(std::string op, std::vector<double> args, Rgb c = 0) {
    calls.push_back(Call{std::move(op), std::move(args), c});
  }

  int width_;
  int height_;
  double left_ = 0.0;
  double top_ = 0.0;
  // Signed scale extents; negative when the bottom or right edge is below the top or left.
  double width_s_ = 1.0;
  double height_s_ = 1.0;
  Rgb fore_ = 0;
  Rgb back_ = 0;
  Rgb fill_ = 0;
  ViewMapping map_{};
};

}  // namespace kv::plan_test
