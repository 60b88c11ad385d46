/*
 * Opens, drives and closes the panel layout on the workspace. Opening develops the panels inside a
 * ChangeUnderWay guard, keeps a copy of the design to put back on bad_alloc, and shows any message
 * only after the guard has ended. Closing, and an opening that fails, give the design back its
 * normal station count and recompute the calculations. Press, move and release form one drag: the
 * press picks an item, marks a picked plate with -1 and takes a commit snapshot for plates; the
 * release checks that snapshot with KeepIfSound and clears the picks.
 */
#include "core/app/panel_layout_commands.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "core/app/design_guard.h"
#include "core/app/export_file.h"
#include "core/hydrostatics/sections.h"
#include "core/panels/develop_panels.h"
#include "core/panels/joint_outlines.h"
#include "core/panels/plates.h"

namespace kv {
namespace {

// Clears the picked mark on every plate and mirrored plate; opening, pressing, releasing and
// closing all call it, so no plate stays marked from an earlier pick.
void clearPlatePicks(Design& d) {
  for (auto* list : {&d.plates, &d.mirroredPlates})
    for (Plate& p : *list) p.picked = 0;
}

}  // namespace

namespace {

// A message the opening leaves for the user once the workspace is whole again.
struct LayoutMessage {
  std::string text;
  bool exclamation = false;
};

// Opens the layout without letting any event run: a message waits in `said`.
bool openLayout(Workspace& ws, bool highQuality, int pixelWidth, int pixelHeight,
                const std::function<void(int)>& progress, std::optional<LayoutMessage>& said) {
  Design& d = ws.design;
  // The count before development is kept so that closing or a failed development can hand it to
  // RestoreStationCount.
  ws.normalStationCount = d.stationCount;
  ws.highQualityPanels = highQuality;

  PanelDevelopmentInputs inputs;
  inputs.jointGapExponent = ws.prefs.jointGapExponent;
  inputs.progress = progress;
  HydroSettings settings = ws.hydroSettings();
  PanelDevelopment dev;
  const PanelDevelopmentOutcome out =
      DevelopPanelsForLayout(d, ws.hydro, settings, highQuality, ws.prefs.blueprintStationCount, inputs, dev);
  // DevelopPanelsForLayout may move the current station through `settings`, so the workspace takes
  // it back from them.
  ws.currentStation = settings.currentStation;
  // On failure the station count, calculations and quality flag are put back before the message is
  // stored; the layout's fields are not touched and it stays closed.
  if (!out.developed) {
    RestoreStationCount(d, ws.hydro, settings, ws.normalStationCount);
    ws.currentStation = settings.currentStation;
    ws.GetCalculations();
    ws.highQualityPanels = false;
    ws.notify(Change::Sections | Change::Hydrostatics | Change::Station);
    said = LayoutMessage{out.message, true};
    return false;
  }
  // A reset plate layout is no failure: the layout still opens, and the plain (non-exclamation)
  // message is shown once the change has ended.
  if (out.plateLayoutReset) said = LayoutMessage{kPlateLayoutResetMessage, false};

  PanelLayout& l = ws.panelLayout;
  l.dev = std::move(dev);
  l.open = true;
  l.highQuality = highQuality;
  // All check boxes are cleared and then only Deck is ticked; the sheet takes the first entry of
  // kSheetSizes.
  l.boxes = {};
  l.setBox(LayoutBox::Deck, true);
  l.sheetWidth = kSheetSizes[0].x;
  l.sheetHeight = kSheetSizes[0].y;
  l.zoom = 0;
  l.hScroll = 100;
  l.vScroll = 100;
  l.baseWidth = LayoutBaseWidth(d.modelScale);
  l.view = LayoutViewForZoom(l.baseWidth, 0, pixelWidth, pixelHeight);
  ResetPrintArea(l);
  l.picked = {};
  clearPlatePicks(d);
  // Sized after the development, with one place for each panel of the design.
  SizePanelPlaces(l.places, d.panelCount());
  ws.notify(Change::Design | Change::Sections | Change::Hydrostatics | Change::Station);
  return true;
}

}  // namespace

bool OpenPanelLayout(Workspace& ws, bool highQuality, int pixelWidth, int pixelHeight,
                     const std::function<void(int)>& progress) {
  if (!ws.designLoaded() || ws.panelLayout.open) return false;
  // The development of a very large design may want more memory than there
  // is; the design then goes back to what it was before the opening began.
  std::optional<Design> before(ws.design);
  try {
    // No window paints the design while its station count, stations and
    // layout are changed one after another; a message (a refusal, plates
    // laid out anew) runs its own event loop, so it comes after.
    std::optional<LayoutMessage> said;
    Workspace::ChangeUnderWay change(ws);
    const bool opened = openLayout(ws, highQuality, pixelWidth, pixelHeight, progress, said);
    change.end();
    if (said && ws.port()) ws.port()->showMessage(said->text, said->exclamation);
    return opened;
  } catch (const std::bad_alloc&) {
  }
  // Reached only after bad_alloc. The layout is closed and its development dropped, and the design
  // copy is moved back and released before the station count is restored, as on a failed
  // development.
  ws.panelLayout.open = false;
  ws.panelLayout.dev = PanelDevelopment{};
  ws.design = std::move(*before);
  before.reset();
  ws.highQualityPanels = false;
  HydroSettings settings = ws.hydroSettings();
  RestoreStationCount(ws.design, ws.hydro, settings, ws.normalStationCount);
  ws.currentStation = settings.currentStation;
  ws.GetCalculations();
  ws.notify(Change::Design | Change::Sections | Change::Hydrostatics | Change::Station);
  if (ws.port()) ws.port()->showMessage(kOutOfMemoryMessage, true);
  return false;
}

void ClosePanelLayout(Workspace& ws) {
  if (!ws.panelLayout.open) return;
  ws.panelLayout.open = false;
  ws.panelLayout.picked = {};
  clearPlatePicks(ws.design);
  ws.highQualityPanels = false;
  // The current station is zeroed before the settings are taken, then replaced by whatever
  // RestoreStationCount leaves in them.
  ws.currentStation = 0;
  HydroSettings settings = ws.hydroSettings();
  RestoreStationCount(ws.design, ws.hydro, settings, ws.normalStationCount);
  ws.currentStation = settings.currentStation;
  ws.GetCalculations();
  ws.notify(Change::Sections | Change::Hydrostatics | Change::Station);
}

void SetPanelLayoutZoom(Workspace& ws, int zoom, int pixelWidth, int pixelHeight) {
  PanelLayout& l = ws.panelLayout;
  l.zoom = zoom;
  // Only the view is recomputed and nothing is notified, so the caller must redraw.
  l.view = LayoutViewForZoom(l.baseWidth, zoom, pixelWidth, pixelHeight);
}

LayoutItem PanelLayoutPress(Workspace& ws, const MouseEvent& e) {
  PanelLayout& l = ws.panelLayout;
  l.lastViewPoint = Point2D{e.x, e.y, 0};
  // Earlier picks are cleared first, so only the newly picked plate is marked -1.
  clearPlatePicks(ws.design);
  l.picked = PickLayoutItem(l, ws.design, ws.hydro.lastDeckPanel, e.x, e.y);
  // The index is used only when a plate or mirrored plate was picked.
  const auto i = static_cast<std::size_t>(l.picked.index);
  if (l.picked.kind == LayoutItemKind::Plate) ws.design.plates[i].picked = -1;
  if (l.picked.kind == LayoutItemKind::MirroredPlate) ws.design.mirroredPlates[i].picked = -1;
  // Kept for the release, should the plate's move leave the design unusable.
  ws.editStart.reset();
  // Only plate picks take a snapshot; a panel pick leaves editStart empty, so the release checks
  // nothing.
  if (l.picked.kind == LayoutItemKind::Plate || l.picked.kind == LayoutItemKind::MirroredPlate)
    ws.editStart = TakeCommitSnapshot(ws);
  return l.picked;
}

bool PanelLayoutMove(Workspace& ws, const MouseEvent& e) {
  const LayoutDrag drag = DragLayoutItem(ws.panelLayout, ws.design, e.button, e.x, e.y);
  // A drag only marks the design modified here; whether the result is sound is checked at release.
  if (drag.designChanged) ws.design.designModified = true;
  return drag.moved;
}

void PanelLayoutRelease(Workspace& ws) {
  if (ws.editStart) {
    // The snapshot is taken out of the workspace first, so editStart is empty whatever KeepIfSound
    // does with it.
    std::optional<CommitSnapshot> start = std::move(ws.editStart);
    ws.editStart.reset();
    KeepIfSound(ws, std::move(*start), "This plate move");
  }
  ws.panelLayout.picked = {};
  clearPlatePicks(ws.design);
}

// For example, with 5 panels plate 2 selects row 7, and panel 3 selects row 3.
int PanelLayoutTreeRow(const Design& d, const LayoutItem& item) {
  switch (item.kind) {
    case LayoutItemKind::Panel:
      return item.index;
    case LayoutItemKind::Plate:
    case LayoutItemKind::MirroredPlate:
      return d.panelCount() + item.index;
    default:
      return 0;
  }
}

LayoutDrawInputs PanelLayoutDrawInputs(const Workspace& ws) {
  LayoutDrawInputs in;
  in.stitchMarkLength = ws.prefs.stitchMarkLength;
  in.lengthUnitFactor = ws.units.lengthUnitFactor;
  // The stored exponent passes through EffectiveJointGapExponent, as it does for the joint
  // editor's drawing.
  in.jointGapExponent = EffectiveJointGapExponent(ws.prefs.jointGapExponent);
  in.curveStep = ws.passInputs.curveStep;
  in.showButtocks = ws.showButtocks;
  in.buttockCount = ws.prefs.buttockCount;
  return in;
}

}  // namespace kv
