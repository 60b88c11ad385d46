// What the wizard takes from an imported design when it seeds a boat: its
// length, its hull curve and its widest section.
#pragma once

#include "core/model/imported_design.h"
#include "core/wizard/wizard_pages.h"

namespace kv {

// The fraction of the imported length where its sheer is widest, found on
// 201 evenly spaced sections (the first of equals). The bow end section has
// no breadth on a pointed bow, so it cannot stand for the widest one.
double YakWidestSectionFraction(const ImportedDesign& yak);

// The imported hull's half-beam in millimetres: the largest half-breadth of
// its sheer in plan (sampled finely on its three segments).
double YakHalfBeamMm(const ImportedDesign& yak);

// The seed: yakLength, yakHull and the lower curve (sheer to keel) of the
// widest section, inches, x the half-breadth and y the height.
ImportedSeed ImportedSeedOf(const ImportedDesign& yak);

}  // namespace kv
