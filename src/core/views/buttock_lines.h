// The buttock lines as the side and stations views draw them: the walk over
// the deck and hull crossings that the sections pass left.
#pragma once

#include <vector>

#include "core/hydrostatics/hydro_state.h"
#include "core/views/view_colours.h"

namespace kv {

// Calls draw(before, now) for samples i - 1 and i of buttock k, deck list
// first, then hull list, wherever both samples hold a point (y not 0). A list
// shorter than the counts say ends the walk there: false.
template <class Draw>
bool ForEachButtockStep(const HydroState& h, int buttockCount, Draw draw) {
  auto step = [&draw](const std::vector<std::vector<Point3D>>& list, int i, int k) {
    if (i >= static_cast<int>(list.size())) return false;
    const auto& now = list[static_cast<std::size_t>(i)];
    const auto& before = list[static_cast<std::size_t>(i - 1)];
    if (k >= static_cast<int>(now.size()) || k >= static_cast<int>(before.size())) return false;
    const Point3D& a = before[static_cast<std::size_t>(k)];
    const Point3D& b = now[static_cast<std::size_t>(k)];
    if (a.y != 0 && b.y != 0) draw(a, b);
    return true;
  };
  for (int i = 1; i <= h.buttockSampleCount; ++i) {
    for (int k = 0; k <= buttockCount; ++k) {
      if (!step(h.buttockLinesA, i, k) || !step(h.buttockLinesB, i, k)) return false;
    }
  }
  return true;
}

}  // namespace kv
