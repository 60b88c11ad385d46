// The values a boat can have: the ranges a typed value must keep so that no
// design the program writes holds a number it cannot read back (1e308, not
// a number, infinity) or a size that makes no sense (a negative cockpit
// length). All in the model's units: inches, pounds, pounds per square foot.
// Every box of the data panel, the new-design dialog and the wizard that
// holds one of these values takes its range from here.
#pragma once

#include "core/model/design_bounds.h"
#include "core/numbers/typed_values.h"
#include "core/undo/undo_ring.h"

namespace kv {

// A typed length (kMaxTypedInches, typed_values.h) reads back.
static_assert(kMaxTypedInches <= kMaxBoatInches);
// Any weight.
inline constexpr double kMaxBoatPounds = kMaxWeight;
// The hull length Set Length accepts, both ends included.
inline constexpr double kMinSetHullLength = 12.0;
inline constexpr double kMaxSetHullLength = 360.0;
static_assert(kMinSetHullLength >= kMinHullLength && kMaxSetHullLength <= kMaxHullLength);

// A size: a beam, a cockpit's length or width, the distance between the
// cockpits, a stitch spacing. Never negative or zero.
inline constexpr ValueRange kSizeRange{0.0, kMaxTypedInches, true};
// The weight of the (first) paddler, who is always aboard.
inline constexpr ValueRange kPaddlerWeightRange{0.0, kMaxBoatPounds, true};
// A load that may be left out: a second paddler, the cargo.
inline constexpr ValueRange kLoadWeightRange{0.0, kMaxBoatPounds};
// The panel material's weight per square foot.
inline constexpr ValueRange kArealWeightRange{0.0, kMaxArealWeight, true};

// A vertex coordinate in inches on a hull of `modelScale` inches: the typed
// range, narrowed to the hull lengths a design file may hold.
ValueRange coordinateRange(double modelScale);

// The range of a data panel Set button's box. The hull length's box takes
// any length here: Set Length itself puts back a length outside 12 to 360
// in without a word. Below one inch the width and height buttons give their
// own message.
ValueRange setButtonRange(ParamOp op, double modelScale);

}  // namespace kv
