// The search for the water level at which the hull floats its load: the
// level moves until the displacement the hydrostatics give for it matches
// the target displacement (paddlers, cargo and the boat's own weight) to two
// decimals.
//
// The level moves by one inch for every 100 pounds of difference until the
// displacement passes the target, then back in steps ten times smaller, and
// so on, for at most 41 steps. A search that does not meet the target leaves
// the level it found closest to it (not the last one tried).
#pragma once

#include <functional>

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"

namespace kv {

inline constexpr int kWaterlineSearchSteps = 41;

struct WaterlineSearch {
  int steps = 0;          // levels tried
  bool balanced = false;  // the displacement meets the target to two decimals
};

// Starts from the displacement and target of the last pass in `s`;
// `recompute` runs the hydrostatics pass on `d` into `s` after each change
// of d.waterLevel. A difference that is not a finite number takes no step.
WaterlineSearch FindWaterLevel(Design& d, HydroState& s, const std::function<void()>& recompute);

}  // namespace kv
