#include "core/hydrostatics/resistance.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kv {

namespace {

// The chart's loops count in knots and in 0.005-knot steps up to the hull
// speed, so the hull speed must not decide how long they run: no plywood
// boat comes near 100 knots (a waterline of over a mile), and the chart
// stops there whatever a design says.
constexpr double kMaxChartSpeed = 100.0;

double ChartedSpeed(double hullSpeed) {
  return std::isfinite(hullSpeed) ? std::min(hullSpeed, kMaxChartSpeed) : 0.0;
}

}  // namespace

ResistancePoint ResistanceAt(double v, double waterlineLength, double wettedSurface) {
  const double L = waterlineLength / 12;  // feet
  const double S = wettedSurface / 144;   // square feet
  const double r = v / std::sqrt(L);
  ResistancePoint p;
  p.speed = v;
  p.residual =
      21.541 * std::pow(r, 4) - 58.373 * std::pow(r, 3) + 59.124 * std::pow(r, 2) - 25.828 * r + 4.12;
  p.frictional = std::pow(v, 1.825) * (0.053 / (L + 8.8) + 0.00871) * S + 0.04;
  p.total = p.residual + p.frictional;
  return p;
}

std::vector<ResistancePoint> ResistanceCurves(double waterlineLength, double wettedSurface,
                                              double hullSpeed) {
  std::vector<ResistancePoint> out;
  // Out of the water the residual term has no length to divide by.
  if (!(waterlineLength > 0.0) || !std::isfinite(hullSpeed)) return out;
  const double top = ChartedSpeed(hullSpeed);
  for (double v = 0; v <= top; v += 0.005) out.push_back(ResistanceAt(v, waterlineLength, wettedSurface));
  return out;
}

void PaintResistanceChart(PictureSurface& picture, bool designLoaded, double waterlineLength,
                          double wettedSurface, double hullSpeed) {
  if (!designLoaded) return;
  const double top = ChartedSpeed(hullSpeed);
  if (!std::isfinite(hullSpeed)) hullSpeed = 0.0;
  const Rgb white = rgb(255, 255, 255);
  const Rgb black = rgb(0, 0, 0);
  picture.setScale(1.5, 30, hullSpeed, -3);
  picture.setBackColor(white);
  picture.clear();
  picture.setDrawStyle(DrawStyle::Solid);
  picture.setDrawWidth(1);
  picture.filledBox(1.5, 30, hullSpeed, -3, white);
  const Rgb fore = picture.foreColor();
  for (int s = 0; s <= top; ++s) picture.line(s, 0, s, 1, fore);
  for (int p = 0; p <= 30; ++p) {
    if (p % 5 == 0) {
      picture.setDrawStyle(DrawStyle::Dotted);
      picture.line(1.5, p, 30, p, rgb(100, 0, 0));
      picture.text(1.5, p, std::string(" ").append(std::to_string(p)).append("lbs"));
      picture.setDrawStyle(DrawStyle::Solid);
    } else {
      picture.line(1.5, p, 1.5 + 5.5 / 60, p, fore);
    }
  }
  for (int s = 1; s <= top; ++s) {
    picture.line(s, 0, s, 2, black);
    picture.text(s, -1, std::string(" ").append(std::to_string(s)).append("Knots"));
  }
  picture.setFillStyle(FillStyle::Transparent);
  for (const ResistancePoint& p : ResistanceCurves(waterlineLength, wettedSurface, hullSpeed)) {
    picture.circle(p.speed, p.residual, 0.005, rgb(0, 200, 0));
    picture.circle(p.speed, p.frictional, 0.005, rgb(200, 0, 0));
    picture.circle(p.speed, p.total, 0.005, rgb(0, 0, 200));
  }
}

}  // namespace kv
