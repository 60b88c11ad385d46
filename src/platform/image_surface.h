// The picture surface on a QImage.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/draw/picture_surface.h"

namespace kv::platform {

// A PictureSurface drawn into a QImage (RGB32), without antialiasing. The
// drawing is kept (AutoRedraw): the widget shows the image.
//
// How user coordinates become pixels: x maps to (x - left) * pixelWidth /
// scaleWidth, y likewise, and the result is rounded to the nearest pixel (a
// half to the even neighbour). A picture of 100 pixels with the scale 0..100
// thus shows x = 0 in pixel 0 and x = 100 just outside its right edge.
//
// Logical coordinates of polygons and paths map through the device-context
// mapping: device = (logical - windowOrg) * viewportExt / windowExt +
// viewportOrg, rounded the same way. The map mode starts as 1 (logical units
// are pixels; extents are kept but not used); 7 (isotropic) shrinks the
// viewport extent on the axis with the larger scale so both scales are equal;
// 8 (anisotropic) scales each axis on its own.
//
// One-pixel solid lines (lines, box and polygon outlines, path strokes and
// points) are our own: planLine (line_stepper.h) says which pixels they
// cover. Wider and dotted lines, circles, arcs, text and fills are drawn by
// the painter.
//
// Drawing state as a picture box keeps it: fore colour black, back colour
// white, fill colour black, fill style transparent, draw width 1, solid lines,
// an 8.25 point font.
class ImageSurface : public PictureSurface {
 public:
  explicit ImageSurface(int width = 1, int height = 1);
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  // Resizes the image, keeping scale, colours and mapping; the content is
  // cleared to the back colour. Sizes below 1 count as 1.
  void resize(int width, int height);
  // The picture as drawn so far (ends the open painter first).
  const QImage& image() const {
    endPainting();
    return image_;
  }

  // The screen's twips per pixel at construction; tests may fix them.
  void setTwipsPerPixel(double x, double y);

  // User coordinates to pixel coordinates, before rounding, and back.
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  double fromPixelX(double px) const;
  double fromPixelY(double py) const;
  // A logical point through the device-context mapping, in pixels.
  QPoint logicalToDevice(IntPoint p) const;
  // A polygon's logical points in pixels.
  QPolygon devicePolygon(const IntPoint* points, int count) const;

  int pixelWidth() const override { return image_.width(); }
  int pixelHeight() const override { return image_.height(); }
  double twipsPerPixelX() const override { return twipsX_; }
  double twipsPerPixelY() const override { return twipsY_; }

  void setScale(double left, double top, double right, double bottom) override;
  void resetScale() override;
  double scaleLeft() const override { return left_; }
  double scaleTop() const override { return top_; }
  double scaleWidth() const override { return width_; }
  double scaleHeight() const override { return height_; }

  void setForeColor(Rgb c) override { fore_ = c; }
  Rgb foreColor() const override { return fore_; }
  void setBackColor(Rgb c) override { back_ = c; }
  Rgb backColor() const override { return back_; }
  void setFillColor(Rgb c) override { fill_ = c; }
  Rgb fillColor() const { return fill_; }
  void setFillStyle(FillStyle s) override { fillStyle_ = s; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setDrawWidth(int pixels) override;
  int drawWidth() const { return drawWidth_; }
  void setDrawStyle(DrawStyle s) override { drawStyle_ = s; }
  DrawStyle drawStyle() const { return drawStyle_; }
  void setFont(double pointSize, bool bold) override;

  void clear() override;
  void line(double x1, double y1, double x2, double y2, Rgb c) override;
  // The outline in colour c; the inside filled with the fill colour when the
  // fill style is solid, as a picture box's boxes always were.
  void box(double x1, double y1, double x2, double y2, Rgb c) override;
  void filledBox(double x1, double y1, double x2, double y2, Rgb c) override;
  void circle(double cx, double cy, double radius, Rgb c) override;
  void arc(double cx, double cy, double radius, double startAngle, double endAngle, Rgb c) override;
  void point(double x, double y, Rgb c) override;
  void text(double x, double y, std::string_view s) override;
  double textWidth(std::string_view s) const override;
  double textHeight(std::string_view s) const override;

  Rgb pixel(int px, int py) const override;
  // The blue components of pixel row py (0 outside the picture), for a
  // read-back of the whole picture faster than pixel().
  void blueRow(int py, std::uint8_t* out) const;

  int setMapMode(int mode) override;
  IntPoint setWindowOrg(IntPoint p) override;
  IntPoint setWindowExt(IntPoint p) override;
  IntPoint setViewportOrg(IntPoint p) override;
  IntPoint setViewportExt(IntPoint p) override;
  ViewMapping mapping() const override;

  void polygon(const IntPoint* points, int count) override;
  // Fills only where the polygon's inside and the cover's differ (the
  // alternate rule over both), then outlines the polygon: a polygon nested
  // in the one before it no longer fills that one's whole inside again.
  void polygonUnderCover(const IntPoint* points, int count, const IntPoint* cover, int coverCount) override;

  void beginPath() override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void endPath() override;
  void strokePath() override;
  void strokeAndFillPath() override;

 private:
  void fixIsotropic();
  QFont qfont() const;
  QPen pen(Rgb c) const;
  // The painter's pen for lines in colour c, and its brush: the fill colour
  // when the fill style is solid, else none. Each is set on the painter only
  // when it differs from the one set last: most lines share one pen. The
  // painter draws only what is wider than a pixel or dotted, and fills.
  QPainter& painterWithPen(Rgb c);
  void useNoPen(QPainter& p);
  void useFillBrush(QPainter& p);
  void useNoBrush(QPainter& p);
  // One pixel wide and solid: lines are stepped by planLine, not the painter.
  bool onePixelPen() const { return drawWidth_ == 1 && drawStyle_ == DrawStyle::Solid; }
  // A one-pixel line between device points in colour c, both ends drawn,
  // clipped to the picture.
  void plainLine(QPoint a, QPoint b, Rgb c);
  // One point with the pen: a pixel, or a dot as wide as the pen.
  void dot(QPoint a, Rgb c);
  // An open polyline and a closed polygon's outline in colour c with the
  // surface's width and style.
  void polyline(const QPolygon& points, Rgb c);
  void outline(const QPolygon& poly, Rgb c);
  // A closed polygon filled with the fill colour (when the fill style is
  // solid, under the alternate rule) and outlined in the fore colour.
  void filledOutline(const QPolygon& poly);
  // Draws a line between device points (clipped in doubles first, so far-off
  // end points keep the line's slope).
  void deviceLine(double x1, double y1, double x2, double y2, Rgb c);

  // One painter stays open over a run of drawing calls: opening a painter
  // for every short line costs more than drawing it. It is ended whenever
  // the image itself is read, resized or destroyed.
  QPainter& painter();
  void endPainting() const;

  QImage image_;
  mutable std::unique_ptr<QPainter> painter_;
  // What the open painter holds, as painterWithPen and the brush setters
  // last set it; penSet_ / brushSet_ false: unknown.
  struct PenKey {
    Rgb colour = 0;
    int width = 0;
    DrawStyle style = DrawStyle::Solid;
    bool drawn = false;  // false: no pen
    friend bool operator==(const PenKey&, const PenKey&) = default;
  };
  mutable bool penSet_ = false;
  PenKey penKey_{};
  mutable bool brushSet_ = false;
  std::optional<Rgb> brushColour_;  // nullopt: no brush
  double twipsX_ = 15.0;
  double twipsY_ = 15.0;
  double left_ = 0.0, top_ = 0.0, width_ = 1.0, height_ = 1.0;
  bool pixelScale_ = true;  // the scale follows the image size
  Rgb fore_ = 0x000000;
  Rgb back_ = 0xFFFFFF;
  Rgb fill_ = 0x000000;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  double fontPoints_ = 8.25;
  bool fontBold_ = false;

  int mapMode_ = 1;
  IntPoint windowOrg_{0, 0};
  IntPoint windowExt_{1, 1};
  IntPoint viewportOrg_{0, 0};
  IntPoint viewportExt_{1, 1};

  // Path state: figures in device pixels, each with whether it was closed.
  struct Figure {
    QPolygon points;
  };
  bool inPath_ = false;
  bool pathReady_ = false;
  std::vector<Figure> figures_;
  IntPoint current_{0, 0};  // current position, logical
};

}  // namespace kv::platform
