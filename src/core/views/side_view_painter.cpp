#include "core/views/side_view_painter.h"

#include "core/views/side_view_frame.h"
#include "core/views/side_view_layers.h"

namespace kv {

namespace {

// Rulers with more ticks than this would only blacken the edge (a tick per
// pixel is long passed); such a window is left without them.
constexpr double kMaxTicksPerEdge = 100000;

void drawRulers(PictureSurface& p, const ViewWindow& w, double f) {
  if ((static_cast<double>(w.x1) - w.x2) * f <= kMaxTicksPerEdge) {
    // The counter starts at exactly x2 f (not a whole number in centimetres),
    // so the metric ticks sit off whole centimetres by its fraction.
    for (double i = w.x2 * f; i <= w.x1 * f; i += 1) {
      const double n = SideTickLength(i, f);
      p.line(i / f, w.y1, i / f, w.y1 - n, kBlack);
    }
  }
  if ((static_cast<double>(w.y1) - w.y2) * f <= kMaxTicksPerEdge) {
    for (double i = w.y2 * f; i <= w.y1 * f; i += 1) {
      const double n = SideTickLength(i, f);
      p.line(w.x2, i / f, w.x2 + n, i / f, kBlack);
    }
  }
}

void drawMidshipMark(PictureSurface& p, const ViewWindow& w, double m) {
  p.setFillStyle(FillStyle::Transparent);
  const double y = 0.8 * w.y1;
  const double r = (static_cast<double>(w.x1) - w.x2) / 100;
  p.circle(m, y, r, kBlack);
  p.arc(m + r, y, r, 1.5707964, 4.712389, kBlack);
  p.arc(m - r, y, r, 4.712389, 1.5707964, kBlack);
  p.setFillStyle(FillStyle::Solid);
}

}  // namespace

SideViewResult drawRIGHTVIEWscreen(PictureSurface& picture, const Design& design, const HydroState& hydro,
                                   const HydroSettings& settings, const ViewState& view) {
  SideViewResult result;
  if (view.main(ViewId::Side).minimized) return result;
  if (!design.designLoaded) return result;

  const ViewFit& fit = result.fit.emplace(MeasureViewFit(design, view));

  // Nothing to draw into, or nothing to fit: the picture keeps its image.
  const double w = picture.pixelWidth();
  const double h = picture.pixelHeight();
  if (design.vertexCount() < 1 || w <= 0 || h <= 0) return result;
  if (!(design.modelScale > 0)) return result;

  const auto window =
      SideViewWindowFor(w, h, fit.fitMin, fit.fitMax, design.modelScale, view.main(ViewId::Side));
  if (!window || window->x1 == window->x2 || window->y1 == window->y2) return result;
  const ViewWindow win = *window;
  const FittedWindow& frame =
      result.frame.emplace(FittedWindow{win, SideMarkerSize(win, w, view.screenWidthPixels)});

  picture.setFillStyle(FillStyle::Solid);
  picture.setFillColor(kFrameFillColour);
  picture.setForeColor(kBlack);
  picture.setDrawStyle(DrawStyle::Solid);
  picture.setDrawWidth(1);
  picture.setScale(win.x2, win.y1, win.x1, win.y2);

  // Sky from the waterline up, water from it down: together they cover the
  // picture whatever the level, so no clearing is needed.
  picture.filledBox(win.x1, design.waterLevel, win.x2, win.y1, kSkyColour);
  picture.filledBox(win.x1, design.waterLevel, win.x2, win.y2, kWaterColour);

  drawRulers(picture, win, settings.lengthUnitFactor);
  if (view.midshipVisible) drawMidshipMark(picture, win, hydro.midshipPosition);

  thread_local std::vector<IntPoint> scratch;
  SideViewLayerContext c{picture,      design,           hydro,  settings, view,
                         frame.window, frame.markerSize, result, scratch};
  if (!PaintPanelsSideView(c)) return result;
  if (!PaintSideWaterlineBulkheadsStation(c)) return result;
  if (view.activeView == ViewId::Side) {
    if (!PaintSideEditingOverlay(c)) return result;
    if (!PaintSideHandles(c)) return result;
  }
  result.drawn = PaintSideCompartmentsCentresButtocks(c);
  return result;
}

void StoreSideViewResult(ViewState& view, Design& design, const SideViewResult& result) {
  if (result.fit) StoreViewFit(view, *result.fit);
  if (result.frame) StoreFittedWindow(view.main(ViewId::Side), *result.frame);
  const int handles = static_cast<int>(design.bulkheadHandles.size());
  for (int i = 1; i <= result.bulkheadHandlesPlaced && i < handles; ++i) {
    design.bulkheadHandles[i].y = result.bulkheadHandleY;
  }
  if (result.waterlineHandle) {
    view.waterlineHandle.x = result.waterlineHandle->x;
    view.waterlineHandle.y = result.waterlineHandle->y;
  }
}

}  // namespace kv
