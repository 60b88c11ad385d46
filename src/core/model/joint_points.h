// A puzzle joint's points on its panel's two chines, worked out from its
// positions along the hull: the design file stores them, but the reader takes
// them from the hull as it is, never from the file.
#pragma once

#include "core/model/hull_model.h"

namespace kv {

// topPoint from the panel's chine1 at topPosition, bottomPoint from chine2 at
// bottomPosition, both in inches (tags 0). The joint's panel must be valid.
void RecomputeJointPoints(const Design& d, PuzzleJoint& joint);

// Every joint of a valid panel, after anything moved vertices of the chines
// (the transom and floater placements, the cockpits placed by a pass).
void RecomputeAllJointPoints(Design& d);

}  // namespace kv
