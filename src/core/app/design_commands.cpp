#include "core/app/design_commands.h"

#include <utility>

#include "core/app/design_guard.h"
#include "core/hydrostatics/placement.h"
#include "core/model/design_bounds.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/design_rule.h"
#include "core/model/joint_points.h"

namespace kv {
namespace {

void showMessage(Workspace& ws, const std::string& text, bool exclamation) {
  if (ws.port()) ws.port()->showMessage(text, exclamation);
}

void showBusy(Workspace& ws, bool busy) {
  if (ws.port()) ws.port()->showBusy(busy);
}

void processEvents(Workspace& ws) {
  if (ws.port()) ws.port()->processEvents();
}

// Arms Timer1 and shows the main window's station stepper: a loaded design
// is recomputed once more and can be stepped through.
void startShowingDesign(Workspace& ws) {
  if (!ws.port()) return;
  ws.port()->startRecomputeTimer();
  ws.port()->showStationStepper();
}

// The place a design takes on after it was read: named after its file, loaded
// and unmodified.
void takeOver(Workspace& ws, Design&& fresh, const std::string& path) {
  ws.design = std::move(fresh);
  ws.editStart.reset();
  ws.design.designPath = path;
  ws.design.designLoaded = true;
  if (ws.port()) ws.port()->setCaption(DesignCaption(path));
  ws.design.designModified = false;
  // The layout's drawings and panels go back to their places for the new
  // hull.
  ws.panelLayout.places = LayoutPlaces{};
}

// The resets that Save and Save As make before anything else, whether or not
// the file is then written.
void resetEditingState(Workspace& ws) {
  ws.emptyUndoRing();
  ClearVertexMarks(ws.design);
  ws.clearSelection();
}

bool writeTo(Workspace& ws, const std::string& path, bool rename) {
  Design& d = ws.design;
  const DesignSaveResult r = SaveDesignFile(d, path);
  if (!r.ok) {
    showMessage(ws, r.message, true);
    return false;
  }
  if (rename) {
    d.designPath = path;
    if (ws.port()) ws.port()->setCaption(DesignCaption(path));
  }
  // Only a file written and closed without error makes the design unmodified.
  d.designModified = false;
  ws.notify(Change::Design);
  return true;
}

// Nothing is written that Open would refuse: a design that breaks the rule
// says why and stays as it is, modified, with its undo ring, so that the
// step that broke it can still be undone. The old file is kept.
bool saveable(Workspace& ws) {
  // A value that is no number at all is the writer's to refuse, with the
  // failed-save message.
  if (!StoredValuesFinite(ws.design)) return true;
  const std::string problem = FindDesignProblem(ws.design);
  if (problem.empty()) return true;
  showMessage(ws, SaveRefusedMessage(problem), true);
  return false;
}

bool askAndWrite(Workspace& ws) {
  std::optional<std::string> path = ws.port() ? ws.port()->askSavePath() : std::nullopt;
  // A cancelled dialog is the user's choice, not a failure: nothing is said,
  // nothing is written, and the design stays modified.
  if (!path || path->empty()) return false;
  return writeTo(ws, *path, true);
}

}  // namespace

std::string SaveRefusedMessage(const std::string& problem) {
  return "The design cannot be saved, as it could not be opened again: " + problem + ".";
}

std::string DesignCaption(const std::string& path) { return "Korvanel - " + path; }

void ClearVertexMarks(Design& d) {
  for (std::size_t i = 1; i < d.vertices.size(); ++i) {
    d.vertices[i].pos.tag1 = 0;
    d.vertices[i].moveMark = 0;
  }
}

void ResetDesignLayoutDefaults(Design& d) {
  const auto panels = static_cast<std::size_t>(d.panelCount()) + 1;
  d.panelJointCounts.assign(panels, 0);
  d.panelJointLists.assign(panels, std::string{});
  for (std::size_t i = 1; i < d.bulkheadPrintPlacement.size(); ++i) {
    d.bulkheadPrintPlacement[i].x = 25.0;
    d.bulkheadPrintPlacement[i].y = 88.0;
  }
}

bool OpenDesign(Workspace& ws, const std::string& path) {
  // A large design takes its time to read and to work out; the message
  // about a file that cannot be read waits for no one.
  showBusy(ws, true);
  DesignReadResult read = ReadDesignFile(path, DesignVersions::All);
  if (!read.ok) showBusy(ws, false);
  const bool opened = OpenReadDesign(ws, std::move(read), path);
  if (opened) showBusy(ws, false);
  return opened;
}

bool OpenReadDesign(Workspace& ws, DesignReadResult r, const std::string& path) {
  if (!r.ok) {
    showMessage(ws, kCorruptFileMessage, false);
    return false;
  }
  // The head: a file was chosen and read; the per-design state goes.
  ws.emptyUndoRing();
  ws.resetViewState();
  takeOver(ws, std::move(r.design), path);
  Design& design = ws.design;

  // The post-load steps.
  ClearVertexMarks(design);
  ws.clearSelection();
  FloaterSegmentIDs(design);
  if (design.stationCount > 101) design.stationCount = 102;
  if (design.bowTransomPresent == 1) RepositionTransomVertices(design);
  if (design.floaterCount() != 0) PositionFloaters(design);
  RecomputeAllJointPoints(design);
  ws.GetCalculations();
  ws.makesections();
  ws.notify(Change::DesignReplaced | Change::Design | Change::Sections | Change::Hydrostatics);
  processEvents(ws);
  ws.GetCalculations();
  ws.notify(Change::Hydrostatics);
  startShowingDesign(ws);
  ResetDesignLayoutDefaults(design);
  return true;
}

bool SaveDesign(Workspace& ws) {
  if (!ws.designLoaded() || !saveable(ws)) return false;
  resetEditingState(ws);
  if (ws.design.designPath.empty()) return askAndWrite(ws);
  return writeTo(ws, ws.design.designPath, false);
}

bool SaveDesignAs(Workspace& ws) {
  if (!ws.designLoaded() || !saveable(ws)) return false;
  resetEditingState(ws);
  return askAndWrite(ws);
}

void TakeWizardDesign(Workspace& ws, Design&& read, const std::string& wizardDesignPath) {
  ws.emptyUndoRing();
  processEvents(ws);
  if (ws.port()) ws.port()->closeDataPanel();
  ws.resetViewState();
  // The read-back design carries no imported hull: one loaded earlier goes
  // with the design it came with, so that plans, the side view and the next
  // wizard never take it for this one's.
  takeOver(ws, std::move(read), wizardDesignPath);
  Design& design = ws.design;

  FloaterSegmentIDs(design);
  design.flotationSwitch = 0;
  design.platesStale = -1;
  ResetDesignLayoutDefaults(design);

  // The front of each cockpit rim goes one cockpit length ahead of its rim
  // vertex 8. A rim with fewer than eight vertices has no such vertex and
  // stays as written.
  const int placed = design.cockpitCount == 1 ? 1 : (design.cockpitCount == 2 ? 2 : 0);
  for (int c = 1; c <= placed; ++c) {
    Cockpit& cockpit = design.cockpits[static_cast<std::size_t>(c)];
    if (cockpit.rimCount() < 8) continue;
    const double x8 = design.vertices[static_cast<std::size_t>(cockpit.rimVertices[8])].pos.x;
    for (int k : {2, 3}) {
      design.vertices[static_cast<std::size_t>(cockpit.rimVertices[static_cast<std::size_t>(k)])].pos.x =
          x8 - cockpit.length / design.modelScale;
    }
  }

  RepositionTransomVertices(design);
  PositionFloaters(design);
  ws.GetCalculations();
  ws.makesections();
  ws.notify(Change::DesignReplaced | Change::Design | Change::Sections | Change::Hydrostatics);
  processEvents(ws);
  if (design.cockpitCount != 0) PositionCockpits(design, ws.hydro);
  ws.GetCalculations();
}

bool OpenWizardFile(Workspace& ws, const std::string& wizardDesignPath) {
  DesignReadResult r = ReadDesignFile(wizardDesignPath, DesignVersions::Wizard);
  if (!r.ok) {
    showMessage(ws, kCorruptFileMessage, false);
    return false;
  }
  CommitSnapshot before = TakeCommitSnapshot(ws);
  const std::string caption = ws.design.designPath;
  TakeWizardDesign(ws, std::move(r.design), wizardDesignPath);
  // A design the read-back's passes would leave unusable is not taken: the
  // open design stays, and nothing is saved.
  if (!KeepNewIfSound(ws, std::move(before), "The wizard's design")) {
    if (ws.port()) ws.port()->setCaption(caption.empty() ? "Korvanel" : DesignCaption(caption));
    return false;
  }
  Design& design = ws.design;
  startShowingDesign(ws);
  SaveDesign(ws);
  ResetDesignLayoutDefaults(design);
  design.platesStale = -1;
  ws.notify(Change::Design | Change::Hydrostatics);
  return true;
}

}  // namespace kv
