// Whether the cockpits lie within the hull: a step of the data panel or of
// File > New that would leave a cockpit's rim past the bow or the stern, or
// wider than the hull, is refused with a message naming the box it came from.
#pragma once

#include <optional>
#include <string>

#include "core/model/hull_model.h"

namespace kv {

enum class CockpitFit { Inside, PastTheEnds, WiderThanTheHull };

// Cockpit k (1 to 3): Inside when every vertex of its rim lies between the
// bow and the stern end (HullEndsOf) and no farther from the centre line
// than half of `beam` (inches; a beam not above 0 is not compared). A rim
// position that names no vertex is not compared.
CockpitFit CockpitFitOf(const Design& d, int k, double beam);

struct CockpitOutside {
  int cockpit = 0;
  CockpitFit fit = CockpitFit::Inside;
};

// The first of the design's cockpits (at most three) that lies outside a
// hull of `beam`.
std::optional<CockpitOutside> FirstCockpitOutside(const Design& d, double beam);

// The first cockpit a step took out of the hull: past the bow or the stern
// after it and not before it, or wider than the hull after it and not before
// it. The rim after the step is held to the narrower of the two beams, as a
// rim that shapes a chine widens the beam with it. A cockpit that lay outside
// in that way already (an opened file) does not hold the step up.
std::optional<CockpitOutside> CockpitTakenOutside(const Design& before, double beamBefore,
                                                  const Design& after, double beamAfter);

// "<what> would put cockpit 1 past the bow or the stern.", or "... would make
// cockpit 1 wider than the hull."; `what` names the box: "This cockpit
// length".
std::string CockpitOutsideMessage(const std::string& what, const CockpitOutside& outside);

}  // namespace kv
