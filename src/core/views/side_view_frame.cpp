/*
 * Computes the side view's window in whole inches. FitSideViewWindow fits the hull's extent box to
 * the picture's proportions, ZoomPanSideViewWindow scales that window about a centre and shifts
 * it, and SideViewWindowFor chains the two from the view state. Every edge passes through
 * WindowEdge, so any non-finite or out-of-range value makes the whole window nullopt. The other
 * functions derive the marker size, ruler ticks, panel shades and number text.
 */
#include "core/views/side_view_frame.h"

#include <cmath>

#include "core/numbers/numbers.h"
#include "core/views/view_colours.h"

namespace kv {

std::optional<int> WindowEdge(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v);
  // The limit keeps edge times 100 within 32 bits.
  if (r > kMaxWindowInches || r < -kMaxWindowInches) return std::nullopt;
  return static_cast<int>(r);
}

std::optional<ViewWindow> FitSideViewWindow(double w, double h, const Point3D& fitMin, const Point3D& fitMax,
                                            double L) {
  if (!(w > 0.0) || !(h > 0.0)) return std::nullopt;
  const double minX = fitMin.x;
  const double minY = fitMin.y;
  const double maxX = fitMax.x;
  const double maxY = fitMax.y;
  const double spanY = std::fabs(minY) + maxY;
  // Earlier versions failed on a box of no height (0 / 0 or x / 0).
  if (spanY == 0.0) return std::nullopt;
  // Box proportion: x span over y span, each taken as |min| + max. For x from 0 to 1 and y from
  // -0.05 to 0.1, r = 1 / 0.15 ≈ 6.67; an 800 by 600 picture (aspect 1.33) is narrower, so the
  // length sets the scale.
  const float r = static_cast<float>((std::fabs(minX) + maxX) / spanY);
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const double wh = w / h;
  const double hw = h / w;
  ViewWindow win;
  if (aspect > r) {
    // The picture is wider than the hull's box: the height sets the scale.
    auto y1 = WindowEdge(1.1 * maxY * L + 0.1 * (1.1 * maxY - minY) * L);
    auto y2 = WindowEdge(minY * L - 0.025 * (1.1 * maxY - minY) * L);
    if (!y1 || !y2) return std::nullopt;
    const double span = static_cast<double>(*y1) - static_cast<double>(*y2);
    auto x1 = WindowEdge(wh * span * 0.975);
    auto x2 = WindowEdge(wh * span * (-0.025));
    if (!x1 || !x2) return std::nullopt;
    win = {*x1, *x2, *y1, *y2};
  } else {
    // The length sets the scale; the height span is centred on the hull.
    auto x2 = WindowEdge(minX * L - 0.025 * (maxX - minX) * L);
    auto x1 = WindowEdge(1.025 * maxX * L);
    if (!x1 || !x2) return std::nullopt;
    const double span = static_cast<double>(*x1) - static_cast<double>(*x2);
    auto y2 = WindowEdge((1.1 * maxY - minY) * L / 2 + minY * L - hw * span / 2);
    if (!y2) return std::nullopt;
    // Built from the rounded bottom edge, so the height span stays exactly as computed.
    auto y1 = WindowEdge(hw * span + *y2);
    if (!y1) return std::nullopt;
    win = {*x1, *x2, *y1, *y2};
  }
  return win;
}

double SideZoomFactor(double z) {
  if (z <= -0.9) return 0.1;
  if (z >= 3) return 4;
  return z + 1;
}

std::optional<ViewWindow> ZoomPanSideViewWindow(const ViewWindow& fitted, const ViewXY& centre, double f,
                                                const ViewXY& pan) {
  // Each edge moves to centre + f (edge - centre): edge 100, centre 40, f 2 gives 160, so f above
  // 1 zooms out. Panning is added after rounding.
  auto x1 = WindowEdge(centre.x + f * (fitted.x1 - centre.x));
  auto x2 = WindowEdge(centre.x + f * (fitted.x2 - centre.x));
  auto y1 = WindowEdge(centre.y + f * (fitted.y1 - centre.y));
  auto y2 = WindowEdge(centre.y + f * (fitted.y2 - centre.y));
  if (!x1 || !x2 || !y1 || !y2) return std::nullopt;
  auto px1 = WindowEdge(*x1 + pan.x);
  auto px2 = WindowEdge(*x2 + pan.x);
  auto py1 = WindowEdge(*y1 + pan.y);
  auto py2 = WindowEdge(*y2 + pan.y);
  if (!px1 || !px2 || !py1 || !py2) return std::nullopt;
  return ViewWindow{*px1, *px2, *py1, *py2};
}

std::optional<ViewWindow> SideViewWindowFor(double w, double h, const Point3D& fitMin, const Point3D& fitMax,
                                            double L, const MainViewState& view) {
  auto fitted = FitSideViewWindow(w, h, fitMin, fitMax, L);
  if (!fitted) return std::nullopt;
  // Only the y parts of the committed and live zoom are used.
  const double f = SideZoomFactor(view.zoomDelta.y + view.zoom.y);
  const ViewXY pan{view.panDelta.x + view.pan.x, view.panDelta.y + view.pan.y};
  return ZoomPanSideViewWindow(*fitted, view.zoomCentre, f, pan);
}

double SideMarkerSize(const ViewWindow& window, double w, double screenWidth) {
  const double span = static_cast<double>(window.x1) - static_cast<double>(window.x2);
  // A 400-inch span in a window half the screen wide gives 400 / 0.5 x 0.0025 = 2 inches.
  return span / (w / screenWidth) * 0.0025;
}

double SideTickLength(double i, double lengthUnitFactor) {
  if (lengthUnitFactor == 1.0) {
    // In inches, every twelfth tick is long.
    return std::fmod(i, 12.0) == 0.0 ? 2.0 : 1.0;
  }
  const double r = roundHalfEven(i);
  if (std::fmod(r, 100.0) == 0.0) return 3.0;
  if (std::fmod(r, 10.0) == 0.0) return 2.0;
  return 1.0;
}

Rgb SidePanelColour(int i, int n, int selectedPanel) {
  if (i == selectedPanel) return kSelectedPanelColour;
  // An n of zero or less would divide by zero below, so the first shade is used instead.
  if (n <= 0) return rgb(0, 235, 235);
  // With n = 4, panel 1 gets g = 235 - 50 = 185 and panel 4 gets 35.
  const int g = toInt(235.0 - (200.0 / n) * i);
  return rgb(0, g, g);
}

std::string PrintedNumber(int i) { return formatSignedInt(i) + " "; }

}  // namespace kv
