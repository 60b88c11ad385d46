// The boat's two ends along the hull: where its length over all is measured
// from, and what a cockpit must lie between.
#pragma once

#include "core/model/hull_model.h"

namespace kv {

// In hull lengths: the x of the bow and stern end vertices when the design
// names both and the stern lies aft of the bow; otherwise 0 and 1, the two
// ends of the hull length.
struct HullEnds {
  double bow = 0.0;
  double stern = 1.0;
};
HullEnds HullEndsOf(const Design& d);

// The length over all in inches, from the bow end to the stern end: what the
// data panel's Length box shows and Set Length sets.
double LengthOverAll(const Design& d);

}  // namespace kv
