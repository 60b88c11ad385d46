#include "core/draw/view_mapping.h"

#include <cstdint>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

// Differences and products of rectangle values in 64 bits, saturated to int:
// a huge zoomed-out window must not overflow.
int saturate(std::int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}

int hundredths(int inches) { return saturate(static_cast<std::int64_t>(inches) * 100); }

}  // namespace

int RectWidth(const Rectangle& r) { return saturate(static_cast<std::int64_t>(r.right) - r.left); }
int RectHeight(const Rectangle& r) { return saturate(static_cast<std::int64_t>(r.bottom) - r.top); }
IntPoint RectSize(const Rectangle& r) { return IntPoint{RectWidth(r), RectHeight(r)}; }
IntPoint RectOrigin(const Rectangle& r) { return IntPoint{r.left, r.top}; }

ViewMapping MakeViewMapping(const Rectangle& deviceRect, const Rectangle& worldRect, bool isotropic) {
  ViewMapping m;
  m.viewportOrigin = RectOrigin(deviceRect);
  m.viewportExtent = RectSize(deviceRect);
  m.windowOrigin = RectOrigin(worldRect);
  m.windowExtent = RectSize(worldRect);
  m.mapMode = isotropic ? kMapModeIsotropic : kMapModeAnisotropic;
  return m;
}

ViewMapping ApplyViewMapping(PictureSurface& surface, const ViewMapping& m) {
  ViewMapping previous;
  previous.mapMode = surface.setMapMode(m.mapMode);
  previous.windowOrigin = surface.setWindowOrg(m.windowOrigin);
  previous.windowExtent = surface.setWindowExt(m.windowExtent);
  previous.viewportOrigin = surface.setViewportOrg(m.viewportOrigin);
  previous.viewportExtent = surface.setViewportExt(m.viewportExtent);
  return previous;
}

Rectangle ViewWorldRect(ViewId /*view*/, const ViewWindow& w) {
  // Earlier versions only filled polygons on the stations view; the other
  // views take the same layout (x to the right, y upwards), which is how they
  // draw their own pictures too. The products that earlier versions formed
  // in 16 bits are formed in 32 here, so views beyond 327 inches still fill.
  return Rectangle{hundredths(w.x1), hundredths(w.y2), hundredths(w.x2), hundredths(w.y1)};
}

int HundredthsOfInch(double inches) { return toInt(inches * 100.0); }

void FillViewPolygonHundredths(PictureSurface& surface, ViewId view, const ViewWindow& window,
                               const std::vector<IntPoint>& points, const std::vector<IntPoint>* cover) {
  if (points.empty()) return;
  const Rectangle worldRect = ViewWorldRect(view, window);
  // A view window of no width or height maps nothing: no polygon rather than
  // a division by zero.
  if (RectWidth(worldRect) == 0 || RectHeight(worldRect) == 0) return;
  const Rectangle deviceRect{0, 0, surface.pixelWidth(), surface.pixelHeight()};
  const ViewMapping mapping = MakeViewMapping(deviceRect, worldRect, false);
  const ViewMapping previous = ApplyViewMapping(surface, mapping);
  if (cover != nullptr && !cover->empty()) {
    surface.polygonUnderCover(points.data(), static_cast<int>(points.size()), cover->data(),
                              static_cast<int>(cover->size()));
  } else {
    surface.polygon(points.data(), static_cast<int>(points.size()));
  }
  ApplyViewMapping(surface, previous);
}

}  // namespace kv
