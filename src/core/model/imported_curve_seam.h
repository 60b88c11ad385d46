// The one place where the chine queries meet the imported-design model.
//
// A chine segment of an imported design ("1.5" files) may take its height
// from the imported hull's cross-sections instead of its own control points.
// That evaluation belongs to the imported-design model, which installs it
// here when it is built in. Until something is installed no design follows an
// imported curve: segments marked to follow one keep their own heights.
#pragma once

#include <cstdint>

#include "core/model/hull_model.h"

namespace kv {

// x: a station in hull lengths; position: a half-breadth in hull lengths;
// selector: 1 = the imported deck (upper) section, anything else the hull
// (lower) section; skip: non-zero gives 0. Result: a height in hull lengths.
using ImportedCurveFunction = double (*)(const Design& d, double x, double position, std::int16_t selector,
                                         std::uint8_t skip);

// Installs the imported-design evaluation (nullptr removes it). Returns the
// one installed before, so a test can put it back.
ImportedCurveFunction SetImportedCurveFunction(ImportedCurveFunction f);

// True when an imported-design evaluation is installed.
bool ImportedCurveInstalled();

// The height of the imported design's curve: the installed evaluation, or 0
// when none is installed (callers ask ImportedCurveInstalled() first).
double YakCurveValueAt(const Design& d, double x, double position, std::int16_t selector, std::uint8_t skip);

}  // namespace kv
