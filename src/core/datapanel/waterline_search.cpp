#include "core/datapanel/waterline_search.h"

#include <cmath>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

bool Balanced(const HydroState& s) {
  return roundHalfEven(s.displacement, 2) == roundHalfEven(s.targetDisplacement, 2);
}

}  // namespace

WaterlineSearch FindWaterLevel(Design& d, HydroState& s, const std::function<void()>& recompute) {
  WaterlineSearch r;
  const double difference = s.displacement - s.targetDisplacement;
  if (!std::isfinite(difference)) return r;
  // The step is in inches: one for every 100 pounds of difference, down
  // while the hull floats too deep.
  int direction = s.displacement > s.targetDisplacement ? -1 : 1;
  double step = direction * std::fabs(difference) / 100;

  double bestLevel = d.waterLevel;
  double bestGap = std::fabs(difference);
  while (r.steps < kWaterlineSearchSteps && !Balanced(s)) {
    d.waterLevel += step;
    ++r.steps;
    recompute();
    const double gap = std::fabs(s.displacement - s.targetDisplacement);
    if (gap < bestGap) {
      bestGap = gap;
      bestLevel = d.waterLevel;
    }
    // Passing the target turns back with a step ten times smaller.
    if (s.displacement > s.targetDisplacement && direction == 1) {
      step = step / -10;
      direction = -1;
    } else if (s.displacement <= s.targetDisplacement && direction == -1) {
      step = step / -10;
      direction = 1;
    }
  }
  r.balanced = Balanced(s);
  if (!r.balanced && d.waterLevel != bestLevel) {
    d.waterLevel = bestLevel;
    recompute();
  }
  return r;
}

}  // namespace kv
