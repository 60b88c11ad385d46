// Entry and exit half-widths and half-angles of the waterline.
#include <cmath>

#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/readouts.h"
#include "core/hydrostatics/section_sampling.h"

namespace kv {

namespace {

// Half-breadth (hull lengths) where the water cuts the section at x; 0 when
// the water is over the top chine or under the bottom one.
double WaterlineHalfBreadth(const Design& d, double x, double w) {
  const int n = d.chineCount();
  if (n < 1) return 0.0;
  SectionSample sec;
  SampleSection(d, x, sec);
  double h = 0.0;
  if (w >= sec.y[1]) {
    h = 0.0;
  } else if (w >= sec.y[n]) {
    for (int i = 1; i <= n - 1; ++i) {
      if (w < sec.y[i] && w >= sec.y[i + 1]) {
        h = (w - sec.y[i]) / (sec.y[i + 1] - sec.y[i]) * (sec.z[i + 1] - sec.z[i]) + sec.z[i];
      }
    }
  }
  return h;
}

double HalfAngle(double halfWidth, double distance) {
  // A measuring distance of 0 has no angle to show: 0.
  if (distance == 0.0) return 0.0;
  return std::atan(halfWidth / distance) / 6.283185 * 360;
}

}  // namespace

void gethalfwidths(const Design& d, HydroState& s) {
  s.entryHalfWidth = 0.0;
  s.exitHalfWidth = 0.0;
  const double L = d.modelScale;
  if (L == 0.0) return;
  const double w = d.waterLevel / L;
  const double xs = (s.entryAngleStation + s.waterlineStartX) / L;
  s.entryHalfWidth = L * WaterlineHalfBreadth(d, xs, w);
  const double xe = (s.waterlineEndX - s.exitAngleStation) / L;
  s.exitHalfWidth = L * WaterlineHalfBreadth(d, xe, w);
}

void gethalfangles(HydroState& s) {
  s.entryHalfAngle = HalfAngle(s.entryHalfWidth, s.entryAngleStation);
  s.exitHalfAngle = HalfAngle(s.exitHalfWidth, s.exitAngleStation);
  s.readOuts.entryHalfAngle = ReadOutText(s.entryHalfAngle, 3);
  s.readOuts.exitHalfAngle = ReadOutText(s.exitHalfAngle, 3);
}

}  // namespace kv
