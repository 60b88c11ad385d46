// The rule for a sound design: what a design must be for a design file to
// hold it, so that whatever the program saves, it opens again.
//
// The reader applies it to every design it has parsed; Save checks it
// before writing; every command that commits a change checks it before the
// change stands. It is the one copy of every bound (design_bounds.h) and of
// every structural check: ids within their lists, counts a file can hold,
// every chine one chain from bow to stern, the joints' and plates'
// references and the imported hull.
#pragma once

#include <string>

#include "core/model/hull_model.h"

namespace kv {

// The first thing that keeps `d` from being saved and opened again, in
// words ("bulkhead 1 lies beyond ten hull lengths of the origin"); empty
// when the design is sound.
std::string FindDesignProblem(const Design& d);

// The user's message for a step that would break the rule: "<what> would
// leave the design unusable: <problem>." (`what` starts with a capital:
// "This length", "The move").
std::string UnusableDesignMessage(const std::string& what, const std::string& problem);

}  // namespace kv
