#include "core/datapanel/boat_values.h"

#include <algorithm>

namespace kv {

ValueRange coordinateRange(double modelScale) {
  const double limit = std::min(kMaxTypedInches, kMaxHullLengths * modelScale);
  return ValueRange{-limit, limit};
}

ValueRange setButtonRange(ParamOp op, double modelScale) {
  switch (op) {
    case ParamOp::Width:
    case ParamOp::Height:
      // Scaled to this, the hull's points stay within the hull lengths a
      // design file may hold, so the design reopens.
      return ValueRange{kNoLowerEnd, coordinateRange(modelScale).max};
    case ParamOp::CockpitDistance:
    case ParamOp::Cockpit1Length:
    case ParamOp::Cockpit1Width:
    case ParamOp::Cockpit2Length:
    case ParamOp::Cockpit2Width:
      return kSizeRange;
    case ParamOp::Paddler1Weight:
      return kPaddlerWeightRange;
    case ParamOp::Paddler2Weight:
    case ParamOp::CargoWeight:
      return kLoadWeightRange;
    case ParamOp::MaterialWeight:
      return kArealWeightRange;
    default:
      return kLengthRange;
  }
}

}  // namespace kv
