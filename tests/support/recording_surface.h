// A picture surface for tests: it draws nothing and writes down every call,
// in order, keeping the drawing state (scale, colours, line style, mapping)
// the way a real picture does. Lines, circles, texts and polygons are also
// kept in lists of their own for tests that only look at those.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/draw/picture_surface.h"

namespace kv::test {

struct SurfaceCall {
  std::string op;  // "line", "lineTo", "mapMode", ...; a text is "text:" and its text
  std::vector<double> args;
  Rgb colour = 0;
};

struct SurfaceLine {
  double x1, y1, x2, y2;
  Rgb colour;
  DrawStyle style;  // the line style in force
};

class RecordingSurface : public PictureSurface {
 public:
  explicit RecordingSurface(int width = 100, int height = 100) : width_(width), height_(height) {}

  std::vector<SurfaceCall> calls;
  std::vector<SurfaceLine> lines;                  // since the last clear
  std::vector<std::pair<double, double>> circles;  // centres
  std::vector<std::string> texts;
  std::vector<std::vector<IntPoint>> polygons;
  std::vector<ViewMapping> mappingAtPolygon;  // the mapping in force at each polygon
  double scale[4] = {0, 0, 0, 0};             // left, top, right, bottom as last set
  int clears = 0;
  ViewMapping state{};                 // the mapping (map mode, window and viewport)
  double textExtent = 1.0;             // width and height of every text
  DrawStyle style = DrawStyle::Solid;  // the line style in force

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }

  void setScale(double l, double t, double r, double b) override {
    record("scale", {l, t, r, b});
    scale[0] = l;
    scale[1] = t;
    scale[2] = r;
    scale[3] = b;
    // A scale without width or height is refused, as a picture refuses it.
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
  void setBackColor(Rgb c) override { back_ = c; }
  Rgb backColor() const override { return back_; }
  void setFillColor(Rgb c) override {
    fill_ = c;
    record("fillColour", {}, c);
  }
  void setFillStyle(FillStyle s) override { record("fillStyle", {s == FillStyle::Solid ? 1.0 : 0.0}); }
  void setDrawWidth(int p) override { record("width", {static_cast<double>(p)}); }
  void setDrawStyle(DrawStyle s) override {
    style = s;
    record(s == DrawStyle::Dotted ? "dotted" : "solid", {});
  }
  void setFont(double size, bool bold) override { record("font", {size, bold ? 1.0 : 0.0}); }

  void clear() override {
    record("clear", {});
    ++clears;
    lines.clear();
  }
  void line(double x1, double y1, double x2, double y2, Rgb c) override {
    record("line", {x1, y1, x2, y2}, c);
    lines.push_back({x1, y1, x2, y2, c, style});
  }
  void box(double x1, double y1, double x2, double y2, Rgb c) override { record("box", {x1, y1, x2, y2}, c); }
  void filledBox(double x1, double y1, double x2, double y2, Rgb c) override {
    record("filledBox", {x1, y1, x2, y2}, c);
  }
  void circle(double cx, double cy, double r, Rgb c) override {
    record("circle", {cx, cy, r}, c);
    circles.emplace_back(cx, cy);
  }
  void arc(double, double, double, double, double, Rgb) override { record("arc", {}); }
  void point(double x, double y, Rgb c) override { record("point", {x, y}, c); }
  void text(double x, double y, std::string_view s) override {
    record("text", {x, y});
    calls.back().op += ":" + std::string(s);
    texts.emplace_back(s);
  }
  double textWidth(std::string_view) const override { return textExtent; }
  double textHeight(std::string_view) const override { return textExtent; }
  Rgb pixel(int, int) const override { return 0; }

  int setMapMode(int mode) override {
    record("mapMode", {static_cast<double>(mode)});
    return std::exchange(state.mapMode, mode);
  }
  IntPoint setWindowOrg(IntPoint p) override {
    record("windowOrg", {static_cast<double>(p.x), static_cast<double>(p.y)});
    return std::exchange(state.windowOrigin, p);
  }
  IntPoint setWindowExt(IntPoint p) override {
    record("windowExt", {static_cast<double>(p.x), static_cast<double>(p.y)});
    return std::exchange(state.windowExtent, p);
  }
  IntPoint setViewportOrg(IntPoint p) override {
    record("viewportOrg", {static_cast<double>(p.x), static_cast<double>(p.y)});
    return std::exchange(state.viewportOrigin, p);
  }
  IntPoint setViewportExt(IntPoint p) override {
    record("viewportExt", {static_cast<double>(p.x), static_cast<double>(p.y)});
    return std::exchange(state.viewportExtent, p);
  }
  ViewMapping mapping() const override { return state; }

  void polygon(const IntPoint* points, int count) override {
    record("polygon", {});
    polygons.emplace_back(points, points + count);
    mappingAtPolygon.push_back(state);
  }
  void beginPath() override { record("beginPath", {}, fill_); }
  void moveTo(int x, int y) override { record("moveTo", {static_cast<double>(x), static_cast<double>(y)}); }
  void lineTo(int x, int y) override { record("lineTo", {static_cast<double>(x), static_cast<double>(y)}); }
  void endPath() override { record("endPath", {}); }
  void strokePath() override { record("strokePath", {}); }
  void strokeAndFillPath() override { record("strokeAndFillPath", {}); }

  // The names of the calls made, in order.
  std::vector<std::string> ops() const {
    std::vector<std::string> out;
    for (const SurfaceCall& c : calls) out.push_back(c.op);
    return out;
  }
  int count(const std::string& op) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const SurfaceCall& c) { return c.op == op; }));
  }
  int countColoured(const std::string& op, Rgb c) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const SurfaceCall& k) { return k.op == op && k.colour == c; }));
  }
  // The fill colour in force at each beginPath, in order.
  std::vector<Rgb> figureFills() const {
    std::vector<Rgb> out;
    for (const SurfaceCall& c : calls) {
      if (c.op == "beginPath") out.push_back(c.colour);
    }
    return out;
  }

 private:
  void record(std::string op, std::vector<double> args, Rgb c = 0) {
    calls.push_back(SurfaceCall{std::move(op), std::move(args), c});
  }

  int width_;
  int height_;
  double left_ = 0.0;
  double top_ = 0.0;
  double width_s_ = 1.0;
  double height_s_ = 1.0;
  Rgb fore_ = 0;
  Rgb back_ = 0;
  Rgb fill_ = 0;
};

}  // namespace kv::test
