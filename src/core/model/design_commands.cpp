#include "core/model/design_commands.h"

#include <utility>

namespace kv {
namespace {

template <class F, class... Args>
void call(const F& f, Args&&... args) {
  if (f) f(std::forward<Args>(args)...);
}

void showCorrupt(const DesignHooks& h) { call(h.showMessage, std::string(kCorruptFileMessage), false); }

// The place a design takes on after it was read: named after its file, loaded
// and unmodified.
void takeOver(Design& design, Design&& fresh, const std::string& path, const DesignHooks& h) {
  design = std::move(fresh);
  design.designPath = path;
  design.designLoaded = -1;
  call(h.setCaption, DesignCaption(path));
  design.designModified = 0;
}

void redrawThree(const DesignHooks& h) {
  call(h.drawBottomView);
  call(h.drawTopView);
  call(h.drawSideView);
}

// The resets that Save and Save As make before anything else, whether or not
// the file is then written.
void resetEditingState(Design& d, const DesignHooks& h) {
  call(h.emptyUndoRing);
  ClearVertexMarks(d);
  call(h.clearSelection);
}

bool writeTo(Design& d, const std::string& path, bool rename, const DesignHooks& h) {
  const DesignSaveResult r = SaveDesignFile(d, path);
  if (!r.ok) {
    call(h.showMessage, r.message, true);
    return false;
  }
  if (rename) {
    d.designPath = path;
    call(h.setCaption, DesignCaption(path));
  }
  // Only a file written and closed without error makes the design unmodified.
  d.designModified = 0;
  call(h.drawSideView);
  call(h.drawTopView);
  call(h.drawBottomView);
  return true;
}

bool askAndWrite(Design& d, const DesignHooks& h) {
  std::optional<std::string> path = h.askSavePath ? h.askSavePath() : std::nullopt;
  if (!path || path->empty()) {
    // The dialog empties the name after a cancel or a failure.
    call(h.showMessage, SaveFailedMessage(""), true);
    return false;
  }
  return writeTo(d, *path, true, h);
}

}  // namespace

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

bool OpenDesign(Design& design, const std::string& path, const DesignHooks& h) {
  DesignReadResult r = ReadDesignFile(path, DesignVersions::All);
  if (!r.ok) {
    showCorrupt(h);
    return false;
  }
  // The head: a file was chosen and read; the per-design state goes.
  call(h.emptyUndoRing);
  call(h.resetViewState);
  takeOver(design, std::move(r.design), path, h);

  // The post-load steps.
  ClearVertexMarks(design);
  call(h.clearSelection);
  call(h.floaterSegmentIDs, design);
  if (design.stationCount > 101) design.stationCount = 102;
  if (design.bowTransomPresent == 1) call(h.repositionTransomVertices, design);
  if (design.floaterCount() != 0) call(h.positionFloaters, design);
  call(h.getCalculations, design);
  call(h.makesections, design);
  redrawThree(h);
  call(h.processPendingEvents);
  call(h.getCalculations, design);
  redrawThree(h);
  call(h.startRecomputeTimer);
  call(h.showStationStepper);
  ResetDesignLayoutDefaults(design);
  call(h.resetPanelLayout, design);
  return true;
}

bool SaveDesign(Design& design, const DesignHooks& h) {
  if (design.designLoaded == 0) return false;
  resetEditingState(design, h);
  if (design.designPath.empty()) return askAndWrite(design, h);
  return writeTo(design, design.designPath, false, h);
}

bool SaveDesignAs(Design& design, const DesignHooks& h) {
  if (design.designLoaded == 0) return false;
  resetEditingState(design, h);
  return askAndWrite(design, h);
}

bool OpenWizardFile(Design& design, const std::string& wizardDesignPath, const DesignHooks& h) {
  DesignReadResult r = ReadDesignFile(wizardDesignPath, DesignVersions::Wizard);
  if (!r.ok) {
    showCorrupt(h);
    return false;
  }
  call(h.emptyUndoRing);
  call(h.processPendingEvents);
  call(h.closeDataPanel);
  call(h.resetViewState);
  // An imported design loaded earlier stays loaded: the wizard's read-back
  // replaces the hull model only.
  if (design.imported && !r.design.imported) r.design.imported = std::move(design.imported);
  takeOver(design, std::move(r.design), wizardDesignPath, h);

  call(h.floaterSegmentIDs, design);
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

  call(h.repositionTransomVertices, design);
  call(h.positionFloaters, design);
  call(h.getCalculations, design);
  call(h.makesections, design);
  redrawThree(h);
  call(h.drawStationsView);
  call(h.processPendingEvents);
  if (design.cockpitCount != 0) call(h.positionCockpits, design);
  call(h.getCalculations, design);
  call(h.startRecomputeTimer);
  call(h.showStationStepper);
  SaveDesign(design, h);
  ResetDesignLayoutDefaults(design);
  call(h.resetPanelLayout, design);
  design.platesStale = -1;
  const auto panels = static_cast<std::size_t>(design.panelCount()) + 1;
  design.panelJointCounts.assign(panels, 0);
  design.panelJointLists.assign(panels, std::string{});
  return true;
}

}  // namespace kv
