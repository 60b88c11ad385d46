// The one drawing interface of the program. Painters in the core draw through
// it; the platform layer implements it on an image (shown by a widget, or
// read back offscreen in tests). Nothing here is antialiased, so a drawing is
// exact and comparable pixel for pixel.
//
// Two coordinate systems, as the view windows have always used them:
//  * the user scale: a world rectangle (left, top) .. (right, bottom) laid
//    over the whole picture; y may grow downwards or upwards, x either way.
//    Lines, boxes, circles, points and text take user coordinates.
//  * the device-context mapping: integer window/viewport origins and extents
//    with an isotropic or anisotropic map mode. Polygons and paths take
//    integer logical coordinates through this mapping (by default logical
//    units are pixels).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// A colour as the program has always held it: red in the low byte, then green, then
// blue (r + 256 g + 65536 b).
using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b) {
  return static_cast<Rgb>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Rgb c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }

// The basic sixteen-colour palette (0 black ... 15 bright white).
Rgb basicColour(int index);

enum class FillStyle { Solid, Transparent };
enum class DrawStyle { Solid, Dotted };

constexpr int kMapModeIsotropic = 7;
constexpr int kMapModeAnisotropic = 8;

struct IntPoint {
  int x = 0;
  int y = 0;
};

// Mapping state of the device context, nine integers in this order.
struct ViewMapping {
  IntPoint viewportOrigin;
  IntPoint viewportExtent;
  IntPoint windowOrigin;
  IntPoint windowExtent;
  int mapMode = kMapModeAnisotropic;
};

class PictureSurface {
 public:
  virtual ~PictureSurface() = default;

  // Size of the picture.
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  // Twips per pixel of the screen (15 at 96 dots per inch).
  virtual double twipsPerPixelX() const { return 15.0; }
  virtual double twipsPerPixelY() const { return 15.0; }
  double twipsWidth() const { return pixelWidth() * twipsPerPixelX(); }
  double twipsHeight() const { return pixelHeight() * twipsPerPixelY(); }

  // User scale: (left, top) is the top-left corner of the picture, (right,
  // bottom) its bottom-right corner. A degenerate scale (left == right or
  // top == bottom) is ignored and the previous scale stays.
  virtual void setScale(double left, double top, double right, double bottom) = 0;
  // Back to pixels: (0, 0) top-left, one unit a pixel.
  virtual void resetScale() = 0;
  virtual double scaleLeft() const = 0;
  virtual double scaleTop() const = 0;
  virtual double scaleWidth() const = 0;   // right - left, may be negative
  virtual double scaleHeight() const = 0;  // bottom - top, may be negative

  // Drawing state.
  virtual void setForeColor(Rgb c) = 0;
  virtual Rgb foreColor() const = 0;
  virtual void setBackColor(Rgb c) = 0;
  virtual Rgb backColor() const = 0;
  virtual void setFillColor(Rgb c) = 0;
  virtual void setFillStyle(FillStyle s) = 0;
  virtual void setDrawWidth(int pixels) = 0;
  virtual void setDrawStyle(DrawStyle s) = 0;
  virtual void setFont(double pointSize, bool bold) = 0;

  // Drawing in user coordinates.
  virtual void clear() = 0;  // fills the picture with the back colour
  virtual void line(double x1, double y1, double x2, double y2, Rgb c) = 0;
  virtual void box(double x1, double y1, double x2, double y2, Rgb c) = 0;
  virtual void filledBox(double x1, double y1, double x2, double y2, Rgb c) = 0;
  // Radius in x units, drawn round whatever the aspect of the scale. Filled
  // with the fill colour when the fill style is solid.
  virtual void circle(double cx, double cy, double radius, Rgb c) = 0;
  // Arc from startAngle to endAngle (radians, counter-clockwise from +x).
  virtual void arc(double cx, double cy, double radius, double startAngle, double endAngle, Rgb c) = 0;
  virtual void point(double x, double y, Rgb c) = 0;
  // Text whose top-left corner is at (x, y), in the fore colour.
  virtual void text(double x, double y, std::string_view s) = 0;
  // Size of a text in user units (absolute values).
  virtual double textWidth(std::string_view s) const = 0;
  virtual double textHeight(std::string_view s) const = 0;

  // Pixel read-back (outside the picture: 0).
  virtual Rgb pixel(int px, int py) const = 0;

  // Device-context mapping. Each setter returns the previous value.
  virtual int setMapMode(int mode) = 0;
  virtual IntPoint setWindowOrg(IntPoint p) = 0;
  virtual IntPoint setWindowExt(IntPoint p) = 0;
  virtual IntPoint setViewportOrg(IntPoint p) = 0;
  virtual IntPoint setViewportExt(IntPoint p) = 0;
  virtual ViewMapping mapping() const = 0;

  // Polygon in logical coordinates: outline with the fore colour and draw
  // width, inside with the fill colour when the fill style is solid
  // (alternate fill rule).
  virtual void polygon(const IntPoint* points, int count) = 0;
  // polygon(points, count) for a caller that next fills `cover` (coverCount
  // logical points, through the same mapping) with a solid polygon of its
  // own, before anything is read back: the pixels inside both polygons end
  // up in the cover's fill whatever is drawn there now, so a surface may
  // leave them. The default draws the polygon whole.
  virtual void polygonUnderCover(const IntPoint* points, int count, const IntPoint* cover, int coverCount) {
    (void)cover;
    (void)coverCount;
    polygon(points, count);
  }

  // Paths in logical coordinates.
  virtual void beginPath() = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;
  virtual void endPath() = 0;
  virtual void strokePath() = 0;
  virtual void strokeAndFillPath() = 0;  // alternate fill rule
};

}  // namespace kv
