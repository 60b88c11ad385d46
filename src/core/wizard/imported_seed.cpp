/*
 * Reads an imported design to seed the wizard: one scan finds where its section is widest, another
 * how wide its sheer gets, and ImportedSeedOf copies the length and hull curve, then takes the
 * lower curve of the section the first scan picks.
 */
#include "core/wizard/imported_seed.h"

#include <algorithm>

#include "core/geometry/bezier.h"
#include "core/model/imported_sections.h"

namespace kv {

double YakWidestSectionFraction(const ImportedDesign& yak) {
  constexpr int kSteps = 200;
  double best = 0.0;
  // Starting at 0 means a design with no positive breadth anywhere returns fraction 0, the bow
  // end.
  double widest = 0.0;
  for (int k = 0; k <= kSteps; ++k) {
    const double f = static_cast<double>(k) / kSteps;
    // Lines that run out before the end only give a breadth of 0 there.
    unsigned fell = 0;
    const double halfBreadth = YakSectionAt(yak, f, &fell).curve[4].x;
    if (halfBreadth > widest) {
      widest = halfBreadth;
      best = f;
    }
  }
  return best;
}

double YakHalfBeamMm(const ImportedDesign& yak) {
  constexpr int kSteps = 100;
  const auto& p = yak.yakSheerZ;
  double widest = 0.0;
  for (std::size_t seg = 0; seg < 3; ++seg) {
    // Segments share end points: k is 1, 4, 7, giving points 1..4, 4..7 and 7..10.
    const std::size_t k = 1 + 3 * seg;
    for (int i = 0; i <= kSteps; ++i) {
      const double t = static_cast<double>(i) / kSteps;
      widest = std::max(widest, BezierPoint(p[k], p[k + 1], p[k + 2], p[k + 3], t).y);
    }
  }
  return widest;
}

ImportedSeed ImportedSeedOf(const ImportedDesign& yak) {
  ImportedSeed seed;
  seed.yakLength = yak.yakLength;
  seed.yakHull = yak.yakHull;
  unsigned fell = 0;
  const YakSection s = YakSectionAt(yak, YakWidestSectionFraction(yak), &fell);
  seed.section = std::array<Point3D, 4>{s.curve[4], s.curve[5], s.curve[6], s.curve[7]};
  return seed;
}

}  // namespace kv
