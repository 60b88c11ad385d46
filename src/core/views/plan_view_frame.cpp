/*
 * Computes the plan views' world window from the hull's fitting box: fit to the picture's aspect,
 * zoom about a centre, then pan. Every corner passes through StorePlanCorner, so each step works
 * on whole-number corners left by the step before, and any corner out of the 16-bit range stops
 * the chain with false. ComputePlanFrame runs the steps in that order and refuses a window that
 * rounding has closed before it sizes the markers. The scale-tick lengths and the panel shades of
 * both plan views come from here as well.
 */
#include "core/views/plan_view_frame.h"

#include <cmath>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

// The difference of two corners, itself a 16-bit whole number as the view
// windows have always kept it.
bool CornerDifference(int a, int b, int& out) {
  // Both corners already fit 16 bits, so their difference (at most ±65535) fits an int; only the
  // result's range needs a check.
  const int d = a - b;
  if (d < -32768 || d > 32767) return false;
  out = d;
  return true;
}

}  // namespace

bool StorePlanCorner(double value, int& out) {
  const auto r = toInt16(value);
  if (!r) return false;
  out = *r;
  return true;
}

bool FitPlanWindow(double modelScale, const Point3D& fitMin, const Point3D& fitMax, double pictureWidth,
                   double pictureHeight, ViewWindow& window) {
  const double s = modelScale;
  const double zmax = fitMax.z;
  const double w = pictureWidth;
  const double h = pictureHeight;
  // A picture of no size or a hull with no beam has nothing to fit: the old
  // program stopped here on its division by zero.
  if (!(w > 0.0) || !(h > 0.0) || zmax == 0.0 || !std::isfinite(zmax)) return false;

  // The aspects are compared in single precision. hullAspect is length over full beam, since zmax
  // is the half-beam: fitMin.x 0, fitMax.x 1 and zmax 0.05 give 10, so an 800 by 400 picture
  // (aspect 2) is fitted by the hull's length.
  const float pictureAspect = static_cast<float>(w / h);
  const float hullAspect = static_cast<float>((std::fabs(fitMin.x) + fitMax.x) / (2.0 * zmax));
  int d = 0;
  if (pictureAspect < hullAspect) {
    // Length branch: a 2.5 % margin past each end, and the height is taken from the width at the
    // picture's aspect. With s 200, x 0..1 and h/w 0.5, x2 = 205 and x1 = -5, so d = 210 and y1 =
    // 52.5, stored as 52.
    if (!StorePlanCorner(s * fitMax.x * 1.025, window.x2)) return false;
    if (!StorePlanCorner(s * fitMin.x - (fitMax.x - fitMin.x) * s * 0.025, window.x1)) return false;
    if (!CornerDifference(window.x2, window.x1, d)) return false;
    if (!StorePlanCorner(h / w * 0.5 * d, window.y1)) return false;
    if (!CornerDifference(window.x2, window.x1, d)) return false;
    if (!StorePlanCorner(h / w * (-0.5) * d, window.y2)) return false;
  } else {
    // Beam branch: 10 % over the half-beam on each side. The width is then d times w/h, with 2.5 %
    // of it left of x = 0.
    if (!StorePlanCorner(s * zmax * 1.1, window.y1)) return false;
    if (!StorePlanCorner(-zmax * s - s * zmax * 0.1, window.y2)) return false;
    if (!CornerDifference(window.y1, window.y2, d)) return false;
    if (!StorePlanCorner(w / h * d * 0.975, window.x2)) return false;
    if (!CornerDifference(window.y1, window.y2, d)) return false;
    if (!StorePlanCorner(w / h * d * (-0.025), window.x1)) return false;
  }
  return true;
}

double PlanZoomFactor(double zoomSum) {
  if (zoomSum <= -0.9) return 0.1;
  if (zoomSum >= 3.0) return 4.0;
  return zoomSum + 1.0;
}

bool ZoomPlanWindow(ViewWindow& window, double factor, double centreX, double centreY) {
  // Each corner's distance from the centre is scaled: with factor 2 and centre 0, x1 = -5 becomes
  // -10.
  if (!StorePlanCorner(centreX + (window.x1 - centreX) * factor, window.x1)) return false;
  if (!StorePlanCorner(centreX + (window.x2 - centreX) * factor, window.x2)) return false;
  if (!StorePlanCorner(centreY + (window.y2 - centreY) * factor, window.y2)) return false;
  if (!StorePlanCorner(centreY + (window.y1 - centreY) * factor, window.y1)) return false;
  return true;
}

bool PanPlanWindow(ViewWindow& window, double panDeltaX, double panDeltaY, double panX, double panY) {
  if (!StorePlanCorner(panDeltaX + panX + window.x1, window.x1)) return false;
  if (!StorePlanCorner(panDeltaY + panY + window.y2, window.y2)) return false;
  if (!StorePlanCorner(panDeltaX + panX + window.x2, window.x2)) return false;
  if (!StorePlanCorner(panDeltaY + panY + window.y1, window.y1)) return false;
  return true;
}

bool PlanMarkerSize(const ViewWindow& window, double pictureWidth, double screenWidth, double& markerSize) {
  int d = 0;
  if (!CornerDifference(window.x2, window.x1, d)) return false;
  if (!(pictureWidth > 0.0) || !(screenWidth > 0.0)) return false;
  // With d 210, a picture 6000 twips wide and a screen 24000 twips wide, m = 210 / 0.25 × 0.0025 =
  // 2.1 inches.
  const double m = d / (pictureWidth / screenWidth) * 0.0025;
  if (!std::isfinite(m)) return false;
  markerSize = m;
  return true;
}

bool ComputePlanFrame(const PlanFrameInput& in, ViewWindow& window, double& markerSize) {
  if (!FitPlanWindow(in.modelScale, in.fitMin, in.fitMax, in.pictureWidth, in.pictureHeight, window)) {
    return false;
  }
  const double factor = PlanZoomFactor(in.zoomDeltaY + in.zoomY);
  if (!ZoomPlanWindow(window, factor, in.zoomCentreX, in.zoomCentreY)) return false;
  if (!PanPlanWindow(window, in.panDeltaX, in.panDeltaY, in.panX, in.panY)) return false;
  // Zoomed in far enough, the rounding can close the window: there is no
  // scale to draw in, so the repaint stops like any other failed step.
  if (window.x2 <= window.x1 || window.y1 <= window.y2) return false;
  return PlanMarkerSize(window, in.pictureWidth, in.screenWidth, markerSize);
}

// A factor of exactly 1 means inches: 24 gives 2, 13 gives 1. Otherwise 300 gives 3 and 50 gives
// 2.
int PlanTickLength(int counter, double lengthUnitFactor) {
  if (lengthUnitFactor == 1.0) return counter % 12 == 0 ? 2 : 1;
  if (counter % 100 == 0) return 3;
  if (counter % 10 == 0) return 2;
  return 1;
}

Rgb PlanPanelShade(int panel, int panelCount, PlanSide side) {
  const double base = side == PlanSide::Top ? 255.0 : 235.0;
  if (panelCount <= 0) return rgb(0, static_cast<int>(base), static_cast<int>(base));
  // With 4 panels in the top view, panel 1 gets 205 and panel 4 gets 55.
  const int g = toInt(base - (200.0 / panelCount) * panel);
  return rgb(0, g, g);
}

}  // namespace kv
