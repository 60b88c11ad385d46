#include "core/wizard/imported_seed.h"

#include "core/model/imported_sections.h"

namespace kv {

double YakWidestSectionFraction(const ImportedDesign& yak) {
  constexpr int kSteps = 200;
  double best = 0.0;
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
