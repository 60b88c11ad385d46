// A puzzle joint's points on its panel's two chines, worked out from its
// positions along the hull: the design file stores them, but the reader takes
// them from the hull as it is, never from the file. And whether the joint
// still lies on its panel at all, once the hull has changed under it.
#pragma once

#include <optional>
#include <string>

#include "core/model/hull_model.h"

namespace kv {

// topPoint from the panel's chine1 at topPosition, bottomPoint from chine2 at
// bottomPosition, both in inches (tags 0). The joint's panel must be valid.
void RecomputeJointPoints(const Design& d, PuzzleJoint& joint);

// Every joint of a valid panel, after anything moved vertices of the chines
// (the transom and floater placements, the cockpits placed by a pass).
void RecomputeAllJointPoints(Design& d);

// Why a joint across panel `panel` at these positions (inches along the
// boat) would not lie on it: its top must lie where the panel's chine1
// reaches (ChineReachesStation) and its bottom where chine2 reaches, both
// within the panel's end vertices. Off there, the chine has no point to give
// it and the plates are cut from wherever the nearest strip point lies,
// stern to bow or to nothing. The reason reads "its bottom lies beyond the
// end of chine 9"; nullopt when the joint lies on the panel or the panel is
// not the design's.
std::optional<std::string> JointOffChinesReason(const Design& d, int panel, double topPosition,
                                                double bottomPosition);

// A joint of the design that lies off its chines, by its id and panel.
struct JointOffChines {
  int joint = 0;
  int panel = 0;
  std::string reason;
};

// The first joint of `d` off its chines.
std::optional<JointOffChines> FindJointOffChines(const Design& d);

}  // namespace kv
