// Rectangles, view windows and the mapping from a world rectangle to a
// drawing surface's pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "core/draw/picture_surface.h"
#include "core/draw/view_id.h"

namespace kv {

// The world rectangle of one view in whole inches. Earlier versions held these
// in 16 bits; here they are ints so that long or zoomed-out hulls still draw.
struct ViewWindow {
  int x1 = 0;
  int x2 = 0;
  int y1 = 0;
  int y2 = 0;
  friend bool operator==(const ViewWindow&, const ViewWindow&) = default;
};

// A rectangle of four ints, as the drawing layer has always passed them.
struct Rectangle {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

int RectWidth(const Rectangle& r);        // right - left
int RectHeight(const Rectangle& r);       // bottom - top
IntPoint RectSize(const Rectangle& r);    // (width, height)
IntPoint RectOrigin(const Rectangle& r);  // (left, top)

// The mapping that lays worldRect over deviceRect: viewport from the device
// rectangle, window from the world rectangle, map mode 7 (isotropic) or 8. A
// world rectangle whose top is its larger y gives a negative window extent in
// y, so y grows upwards on the surface.
ViewMapping MakeViewMapping(const Rectangle& deviceRect, const Rectangle& worldRect, bool isotropic);

// Sets the mapping on the surface (map mode, window origin, window extent,
// viewport origin, viewport extent: the window extent before the viewport
// extent, as the isotropic mode needs) and returns the settings it replaced;
// applying those restores the surface.
ViewMapping ApplyViewMapping(PictureSurface& surface, const ViewMapping& m);

// The world rectangle, in hundredths of an inch, that a view's polygons are
// filled in. The stations view shows x1..x2 left to right and y1..y2 bottom
// to top; every other view is laid out the same way.
Rectangle ViewWorldRect(ViewId view, const ViewWindow& window);

// Fills a polygon given in hundredths of an inch on the surface, laid over
// the view's world rectangle. The outline takes the surface's fore colour and
// draw width, the inside its fill colour and style; the surface's mapping is
// the same afterwards as before. With a cover (hundredths, the same view and
// window) that the caller fills next with a solid polygon, the surface may
// leave the pixels inside both (PictureSurface::polygonUnderCover).
void FillViewPolygonHundredths(PictureSurface& surface, ViewId view, const ViewWindow& window,
                               const std::vector<IntPoint>& points,
                               const std::vector<IntPoint>* cover = nullptr);

// Fills the polygon of points 1..count of a list (element 0 is never read) of
// points in inches (any record with x and y, such as Point2D). Points are
// taken to hundredths of an inch, a half going to the even neighbour. A count
// beyond the list is cut to the list.
template <class PointList>
void FillViewPolygon(PictureSurface& surface, ViewId view, const ViewWindow& window, int count,
                     const PointList& points);

// The hundredths of an inch of a coordinate, rounded half to even.
int HundredthsOfInch(double inches);

template <class PointList>
void FillViewPolygon(PictureSurface& surface, ViewId view, const ViewWindow& window, int count,
                     const PointList& points) {
  if (count < 1) return;
  const std::size_t last =
      std::min<std::size_t>(static_cast<std::size_t>(count), std::size(points) ? std::size(points) - 1 : 0);
  std::vector<IntPoint> hundredths;
  hundredths.reserve(last);
  for (std::size_t i = 1; i <= last; ++i) {
    hundredths.push_back(IntPoint{HundredthsOfInch(points[i].x), HundredthsOfInch(points[i].y)});
  }
  FillViewPolygonHundredths(surface, view, window, hundredths);
}

}  // namespace kv
