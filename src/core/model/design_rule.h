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

#include <optional>
#include <string>

#include "core/model/hull_model.h"
#include "core/model/joint_points.h"

namespace kv {

// The first thing that keeps `d` from being saved and opened again, in
// words ("bulkhead 1 lies beyond ten hull lengths of the origin"); empty
// when the design is sound.
std::string FindDesignProblem(const Design& d);

// The user's message for a step that would break the rule: "<what> would
// leave the design unusable: <problem>." (`what` starts with a capital:
// "This length", "The move").
std::string UnusableDesignMessage(const std::string& what, const std::string& problem);

// A step must not leave a puzzle joint off its panel's chines: the first
// joint of `after` off them (JointOffChinesReason) where `before` held no
// joint off them on the same panel at the same positions. A file may hold
// such a joint all the same: it opens and saves, and the layout names it
// instead of cutting plates from it; so it is no part of FindDesignProblem,
// and a step that leaves a joint as it found it is not held to it.
std::optional<JointOffChines> FindJointLeftOffItsChines(const Design& after, const Design& before);

// The user's message for such a step: "<what> would leave joint 1 of panel
// 8 off its chines: <reason>. ..." with how to go on.
std::string JointLeftOffItsChinesMessage(const std::string& what, const JointOffChines& off);

}  // namespace kv
