/*
 * Keeps committing steps from leaving the design worse than they found it. A caller takes a
 * snapshot with TakeCommitSnapshot before a step and calls one of the Keep functions after it.
 * refusalOf decides whether the step stands. If it does not, RefuseStep puts the snapshot back,
 * shows why and announces every change kind. TakeIfSound instead judges a changed copy before
 * anything is replaced, so it needs no snapshot and restores nothing.
 */
#include "core/app/design_guard.h"

#include <utility>

#include "core/model/design_rule.h"

namespace kv {

namespace {

// Every kind of change a refused step may have touched, so every view redraws after the snapshot
// is put back.
constexpr Change kEverything = Change::Design | Change::Sections | Change::Hydrostatics | Change::Selection |
                               Change::Undo | Change::View;

// Refuses the step and returns false, so the Keep functions can end with `ok || refuse(...)`.
bool refuse(Workspace& ws, CommitSnapshot&& before, const std::string& message) {
  RefuseStep(ws, std::move(before), message);
  return false;
}

// The message that refuses the step from `before` to `after`, or empty when
// it may stand: it breaks the rule where `before` kept it, or it leaves a
// puzzle joint off its chines.
std::string refusalOf(const Design& after, const Design& before, const std::string& what) {
  const std::string problem = FindDesignProblem(after);
  // The earlier design is checked only when the new one has a problem; a design that was already
  // unsound is never refused for this rule.
  if (!problem.empty() && FindDesignProblem(before).empty()) return UnusableDesignMessage(what, problem);
  // The joint check still runs when the design was unsound before, so a step on an unsound design
  // can be refused only for a joint.
  if (auto off = FindJointLeftOffItsChines(after, before)) return JointLeftOffItsChinesMessage(what, *off);
  return {};
}

}  // namespace

void RefuseStep(Workspace& ws, CommitSnapshot&& before, const std::string& message) {
  RestoreCommitSnapshot(ws, std::move(before));
  // Without a port the message goes unseen, but the workspace is still restored and announced.
  if (ws.port()) ws.port()->showMessage(message, true);
  ws.notify(kEverything);
}

CommitSnapshot TakeCommitSnapshot(const Workspace& ws) {
  CommitSnapshot s;
  s.design = ws.design;
  s.hydro = ws.hydro;
  s.undo = ws.undo;
  s.passInputs = ws.passInputs;
  s.selectedVertex = ws.selectedVertex;
  s.selectedBulkhead = ws.view.selectedBulkhead;
  s.currentStation = ws.currentStation;
  s.autoDetect = ws.autoDetect;
  s.waterlineHandle = ws.view.waterlineHandle;
  return s;
}

void RestoreCommitSnapshot(Workspace& ws, CommitSnapshot&& before) {
  ws.design = std::move(before.design);
  ws.hydro = std::move(before.hydro);
  ws.undo = std::move(before.undo);
  ws.passInputs = std::move(before.passInputs);
  // The plain values are copied and the four larger members are moved, leaving `before` emptied.
  ws.selectedVertex = before.selectedVertex;
  ws.view.selectedBulkhead = before.selectedBulkhead;
  ws.currentStation = before.currentStation;
  ws.autoDetect = before.autoDetect;
  ws.view.waterlineHandle = before.waterlineHandle;
}

std::string StepRefusal(const Workspace& ws, const CommitSnapshot& before, const std::string& what) {
  return refusalOf(ws.design, before.design, what);
}

bool KeepIfSound(Workspace& ws, CommitSnapshot&& before, const std::string& what) {
  const std::string message = refusalOf(ws.design, before.design, what);
  // refuse runs only when there is a message, and then the result is false.
  return message.empty() || refuse(ws, std::move(before), message);
}

bool KeepNewIfSound(Workspace& ws, CommitSnapshot&& before, const std::string& what) {
  const std::string problem = FindDesignProblem(ws.design);
  return problem.empty() || refuse(ws, std::move(before), UnusableDesignMessage(what, problem));
}

bool KeepIfSound(Workspace& ws, CommitSnapshot&& before, const Design& probe, const std::string& what) {
  std::string message = refusalOf(ws.design, before.design, what);
  // The probe is judged only when the workspace's own design passes, and both are measured against
  // the same `before`.
  if (message.empty()) message = refusalOf(probe, before.design, what);
  return message.empty() || refuse(ws, std::move(before), message);
}

// No snapshot or announcement here: on refusal the design is simply left as it was, and on success
// the caller must announce the change.
bool TakeIfSound(Workspace& ws, Design&& changed, const std::string& what) {
  const std::string message = refusalOf(changed, ws.design, what);
  if (!message.empty()) {
    if (ws.port()) ws.port()->showMessage(message, true);
    return false;
  }
  ws.design = std::move(changed);
  return true;
}

}  // namespace kv
