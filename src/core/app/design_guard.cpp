#include "core/app/design_guard.h"

#include <utility>

#include "core/model/design_rule.h"

namespace kv {

namespace {

constexpr Change kEverything = Change::Design | Change::Sections | Change::Hydrostatics | Change::Selection |
                               Change::Undo | Change::View;

bool refuse(Workspace& ws, CommitSnapshot&& before, const std::string& what, const std::string& problem) {
  RefuseStep(ws, std::move(before), UnusableDesignMessage(what, problem));
  return false;
}

}  // namespace

void RefuseStep(Workspace& ws, CommitSnapshot&& before, const std::string& message) {
  RestoreCommitSnapshot(ws, std::move(before));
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
  ws.selectedVertex = before.selectedVertex;
  ws.view.selectedBulkhead = before.selectedBulkhead;
  ws.currentStation = before.currentStation;
  ws.autoDetect = before.autoDetect;
  ws.view.waterlineHandle = before.waterlineHandle;
}

std::string ProblemLeftBy(const Workspace& ws, const CommitSnapshot& before) {
  std::string problem = FindDesignProblem(ws.design);
  if (!problem.empty() && !FindDesignProblem(before.design).empty()) problem.clear();
  return problem;
}

bool KeepIfSound(Workspace& ws, CommitSnapshot&& before, const std::string& what) {
  const std::string problem = ProblemLeftBy(ws, before);
  return problem.empty() || refuse(ws, std::move(before), what, problem);
}

bool KeepNewIfSound(Workspace& ws, CommitSnapshot&& before, const std::string& what) {
  const std::string problem = FindDesignProblem(ws.design);
  return problem.empty() || refuse(ws, std::move(before), what, problem);
}

bool KeepIfSound(Workspace& ws, CommitSnapshot&& before, const Design& probe, const std::string& what) {
  std::string problem = FindDesignProblem(ws.design);
  if (problem.empty()) problem = FindDesignProblem(probe);
  if (problem.empty() || !FindDesignProblem(before.design).empty()) return true;
  return refuse(ws, std::move(before), what, problem);
}

bool TakeIfSound(Workspace& ws, Design&& changed, const std::string& what) {
  const std::string problem = FindDesignProblem(changed);
  if (!problem.empty() && FindDesignProblem(ws.design).empty()) {
    if (ws.port()) ws.port()->showMessage(UnusableDesignMessage(what, problem), true);
    return false;
  }
  ws.design = std::move(changed);
  return true;
}

}  // namespace kv
