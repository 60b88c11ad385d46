/*
 * Works out the stations window's geometry without drawing. FitStationsWindow fits the section
 * extents into a window whose shape matches the picture's, with a margin, and lets either the beam
 * or the height limit it. The other helpers give ruler tick lengths, a section's fill shade, where
 * the two pictures and the stepper sit, and whether a resize applies.
 */
#include "core/views/stations_view_frame.h"

#include <cmath>

#include "core/numbers/numbers.h"
#include "core/views/side_view_frame.h"

namespace kv {

std::optional<ViewWindow> FitStationsWindow(double w, double h, const Point3D& fitMin, const Point3D& fitMax,
                                            double s) {
  if (!(w > 0.0) || !(h > 0.0)) return std::nullopt;
  const double yMin = fitMin.y;
  const double yMax = fitMax.y;
  const double zMax = fitMax.z;
  // The section's height when yMin is at or below zero: its depth below plus its height above.
  const double spanY = std::fabs(yMin) + yMax;
  if (spanY == 0.0) return std::nullopt;
  // Full beam over height: zMax 0.1 and spanY 0.1 give 2, so a picture narrower than 2:1 is
  // limited by its width.
  const float ratio = static_cast<float>(2 * zMax / spanY);
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const double wh = w / h;
  const double hw = h / w;
  if (aspect < ratio) {
    // The picture is the narrower: the beam sets the width.
    auto x1 = WindowEdge(-1.025 * s * zMax);
    auto x2 = WindowEdge(1.025 * s * zMax);
    if (!x1 || !x2) return std::nullopt;
    // The section's mid-height in inches. The window is centred on it vertically, and its height
    // is hw times its width.
    const double m = s * (yMax - yMin) / 2 + s * yMin;
    const double span = static_cast<double>(*x2) - static_cast<double>(*x1);
    auto y1 = WindowEdge(m - hw * span / 2);
    if (!y1) return std::nullopt;
    auto y2 = WindowEdge(hw * span + *y1);
    if (!y2) return std::nullopt;
    return ViewWindow{*x1, *x2, *y1, *y2};
  }
  // Limited by height: the top sits 10% above 1.1 yMax plus a margin, and the bottom sits 2.5%
  // below yMin. The width follows from wh and is centred on x = 0.
  const double t = 1.1 * yMax;
  auto y2 = WindowEdge(s * t + 0.1 * s * (t - yMin));
  auto y1 = WindowEdge(s * yMin - 0.025 * s * (t - yMin));
  if (!y1 || !y2) return std::nullopt;
  const double span = static_cast<double>(*y2) - static_cast<double>(*y1);
  auto x2 = WindowEdge(0.5 * wh * span);
  auto x1 = WindowEdge(-0.5 * wh * span);
  if (!x1 || !x2) return std::nullopt;
  return ViewWindow{*x1, *x2, *y1, *y2};
}

double StationsTickLength(int u, double lengthUnitFactor) {
  const int every = lengthUnitFactor == 1.0 ? 12 : 10;
  return u % every == 0 ? 2.0 : 1.0;
}

Rgb StationShade(double q) {
  if (q * 255 > 50) {
    // For example, q = 0.6 gives 153 - 50 = 103, so the shade is (0, 103, 103).
    const int g = toInt(q * 255 - 50);
    return rgb(0, g, g);
  }
  return rgb(0, 15, 15);
}

StationsLayout ComputeStationsLayout(double w, double h, double textWidth, double buttonWidth) {
  StationsLayout l;
  l.frontLeft = 0;
  l.frontWidth = w / 2;
  l.sectionLeft = l.frontWidth;
  l.sectionWidth = w - l.frontWidth;
  l.pictureHeight = h;
  // For w = 8000, the read-out starts at 3512.5, ">" at 4487.5 and "<" at 3257.5.
  l.textLeft = w / 2 - textWidth / 2;
  l.forwardLeft = l.textLeft + textWidth;
  l.backLeft = l.textLeft - buttonWidth;
  return l;
}

bool StationsResizeApplies(double w, double h) { return w > 500 && h > 500; }

}  // namespace kv
