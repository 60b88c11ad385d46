// Buttock lines: where fore-and-aft planes at constant half-breadths cut the
// deck and the hull, at 301 positions along the hull.
#include "core/hydrostatics/section_sampling.h"
#include "core/hydrostatics/sections.h"
#include "core/numbers/numbers.h"

namespace kv {

// Fills buttockLinesA (deck crossings) and buttockLinesB (hull crossings) as 301 rows of count + 1
// points, each row one section.
void ComputeButtockLines(const Design& d, HydroState& s, const HydroSettings& settings) {
  const int count = settings.buttockCount;
  if (count < 0) return;
  s.hasDeckPanels = 0;
  for (int p = 1; p <= d.panelCount(); ++p) {
    if (d.panels[p].isHull == 0) s.hasDeckPanels = -1;
  }
  // 300 steps over 0..1; each row's index comes from x rounded by toInt, not from a loop counter.
  const double step = 1.0 / 300;
  s.buttockSampleCount = 300;
  const std::vector<Point3D> row(static_cast<std::size_t>(count) + 1, Point3D{});
  s.buttockLinesA.assign(301, row);
  s.buttockLinesB.assign(301, row);

  const int n = d.chineCount();
  // count + 1 equal bands of the widest half-breadth: count 3 with hullMax.z 0.1 gives planes at
  // 0, 0.025, 0.05 and 0.075.
  const double zStep = s.hullMax.z / (count + 1);
  SectionSample sample;
  for (double x = 0.0; x <= 1.0; x += step) {
    const int j = toInt(x / step);
    if (j < 0 || j > 300) continue;
    SampleSection(d, x, sample);
    for (int k = 0; k <= count; ++k) {
      const double zk = zStep * k;
      Point3D& a = s.buttockLinesA[j][k];
      Point3D& b = s.buttockLinesB[j][k];
      a = Point3D{};
      a.x = x;
      a.z = zk;
      b = a;
      // Without deck panels every crossing goes to B; with them the first crossing goes to A,
      // unless it lies below chine 1.
      bool upperTaken = s.hasDeckPanels == 0;
      for (int c = 1; c <= n - 1; ++c) {
        const double za = sample.z[c];
        const double zb = sample.z[c + 1];
        // Half-open on one end, so a plane through a chine point counts on one side only.
        if ((za <= zk && zk < zb) || (zb <= zk && zk < za)) {
          const double y = (zk - za) / (zb - za) * (sample.y[c + 1] - sample.y[c]) + sample.y[c];
          if (zk < sample.z[1]) upperTaken = true;
          if (upperTaken) {
            b.y = y;
          } else {
            upperTaken = true;
            a.y = y;
          }
        }
      }
    }
  }
}

}  // namespace kv
