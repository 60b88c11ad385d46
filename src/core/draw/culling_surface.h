// A picture surface laid over another that passes on only the lines,
// circles, points and texts that can leave a pixel in the picture; the rest
// it drops before the other surface works on them. Everything else (scale,
// drawing state, boxes, polygons, paths, read-back) goes through unchanged,
// so a drawing made through it has the pixels it has without it, however
// much of it falls outside.
//
// What can reach the picture is judged from the user scale and the pixel
// size of the surface below, with a margin of a few pixels beyond the line
// width; a text is taken as at most one line height wide a byte, plus a line
// height all round.
#pragma once

#include <string_view>

#include "core/draw/picture_surface.h"

namespace kv {

class CullingSurface : public PictureSurface {
 public:
  explicit CullingSurface(PictureSurface& inner) : inner_(inner) { takeScale(); }

  // Whether anything drawn inside the box (user coordinates, either corner
  // first) can reach the picture once widened by `pixels` on every side.
  bool reaches(double x1, double y1, double x2, double y2, double pixels) const;

  int pixelWidth() const override { return inner_.pixelWidth(); }
  int pixelHeight() const override { return inner_.pixelHeight(); }
  double twipsPerPixelX() const override { return inner_.twipsPerPixelX(); }
  double twipsPerPixelY() const override { return inner_.twipsPerPixelY(); }

  void setScale(double left, double top, double right, double bottom) override;
  void resetScale() override;
  double scaleLeft() const override { return inner_.scaleLeft(); }
  double scaleTop() const override { return inner_.scaleTop(); }
  double scaleWidth() const override { return inner_.scaleWidth(); }
  double scaleHeight() const override { return inner_.scaleHeight(); }

  void setForeColor(Rgb c) override { inner_.setForeColor(c); }
  Rgb foreColor() const override { return inner_.foreColor(); }
  void setBackColor(Rgb c) override { inner_.setBackColor(c); }
  Rgb backColor() const override { return inner_.backColor(); }
  void setFillColor(Rgb c) override { inner_.setFillColor(c); }
  void setFillStyle(FillStyle s) override { inner_.setFillStyle(s); }
  void setDrawWidth(int pixels) override;
  void setDrawStyle(DrawStyle s) override { inner_.setDrawStyle(s); }
  void setFont(double pointSize, bool bold) override;

  void clear() override { inner_.clear(); }
  void line(double x1, double y1, double x2, double y2, Rgb c) override;
  void box(double x1, double y1, double x2, double y2, Rgb c) override { inner_.box(x1, y1, x2, y2, c); }
  void filledBox(double x1, double y1, double x2, double y2, Rgb c) override {
    inner_.filledBox(x1, y1, x2, y2, c);
  }
  void circle(double cx, double cy, double radius, Rgb c) override;
  void arc(double cx, double cy, double radius, double startAngle, double endAngle, Rgb c) override;
  void point(double x, double y, Rgb c) override;
  void text(double x, double y, std::string_view s) override;
  double textWidth(std::string_view s) const override { return inner_.textWidth(s); }
  double textHeight(std::string_view s) const override { return inner_.textHeight(s); }

  Rgb pixel(int px, int py) const override { return inner_.pixel(px, py); }

  int setMapMode(int mode) override { return inner_.setMapMode(mode); }
  IntPoint setWindowOrg(IntPoint p) override { return inner_.setWindowOrg(p); }
  IntPoint setWindowExt(IntPoint p) override { return inner_.setWindowExt(p); }
  IntPoint setViewportOrg(IntPoint p) override { return inner_.setViewportOrg(p); }
  IntPoint setViewportExt(IntPoint p) override { return inner_.setViewportExt(p); }
  ViewMapping mapping() const override { return inner_.mapping(); }

  void polygon(const IntPoint* points, int count) override { inner_.polygon(points, count); }
  void polygonUnderCover(const IntPoint* points, int count, const IntPoint* cover, int coverCount) override {
    inner_.polygonUnderCover(points, count, cover, coverCount);
  }
  void beginPath() override { inner_.beginPath(); }
  void moveTo(int x, int y) override { inner_.moveTo(x, y); }
  void lineTo(int x, int y) override { inner_.lineTo(x, y); }
  void endPath() override { inner_.endPath(); }
  void strokePath() override { inner_.strokePath(); }
  void strokeAndFillPath() override { inner_.strokeAndFillPath(); }

 private:
  // Pixels beyond a line's ends and sides that it may still colour.
  double penReach() const;
  // Takes the scale and pixel size of the surface below.
  void takeScale();

  PictureSurface& inner_;
  double left_ = 0.0, top_ = 0.0;
  double xPixels_ = 1.0, yPixels_ = 1.0;  // pixels per user unit, signed
  double width_ = 1.0, height_ = 1.0;     // the picture in pixels
  int drawWidth_ = 1;
  // A text line's height in pixels for the font and scale in force; below 0
  // until a text asks for it.
  mutable double lineHeight_ = -1.0;
};

}  // namespace kv
