// Every committing step keeps the design sound (design_rule.h): a step that
// would leave a design the program could not save and open again, or a
// puzzle joint off its panel's chines, is taken back whole, with a message
// saying why, and records no undo entry.
//
// A step takes a snapshot before it begins, runs as it always has, and asks
// KeepIfSound at its end. A design that was already unsound before the step
// is not held to the rule by it: the step did not break it, and refusing
// every step would leave no way to mend it.
#pragma once

#include <string>

#include "core/app/workspace.h"

namespace kv {

CommitSnapshot TakeCommitSnapshot(const Workspace& ws);

// Puts the snapshot back into the workspace (no announcement).
void RestoreCommitSnapshot(Workspace& ws, CommitSnapshot&& before);

// Takes a step back whole: puts the snapshot back, shows `message` with the
// exclamation icon and announces everything.
void RefuseStep(Workspace& ws, CommitSnapshot&& before, const std::string& message);

// The message that would refuse the step since `before` (`what` leads it),
// or empty when the step may stand: what KeepIfSound checks, for a step that
// has more of its own to check before it is kept.
std::string StepRefusal(const Workspace& ws, const CommitSnapshot& before, const std::string& what);

// True when the step may stand. Otherwise the snapshot is put back, the
// message "<what> would leave the design unusable: <problem>." (or the one
// naming the joint left off its chines) is shown with the exclamation icon,
// everything is announced and false returned.
bool KeepIfSound(Workspace& ws, CommitSnapshot&& before, const std::string& what);
// For a step that replaces the design with a new one (File > New): the new
// design must be sound whatever the one before was.
bool KeepNewIfSound(Workspace& ws, CommitSnapshot&& before, const std::string& what);

// The same for a step whose effect on the design is first tried on `probe`
// (a copy run on through the passes that follow the step later).
bool KeepIfSound(Workspace& ws, CommitSnapshot&& before, const Design& probe, const std::string& what);

// For a step that changes the design alone: `changed` is the design with the
// step applied to a copy. It replaces the design when it is sound (or the
// design was not); otherwise the message is shown and the design is left
// untouched. Returns whether the step was taken.
bool TakeIfSound(Workspace& ws, Design&& changed, const std::string& what);

}  // namespace kv
