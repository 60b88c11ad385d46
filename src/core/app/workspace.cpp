/*
 * Holds the program's shared state (design, hydrostatic results, view state, units, preferences,
 * window layout, export choices) and the change signal that tells subscribed windows what changed.
 * Most setters change state and then call notify with Change flags, and each listener receives the
 * union of the flags. A live ChangeUnderWay holds notifications back: notify only ORs its flags
 * into heldChanges_, and the end() of the last holder sends them at once. The passes build a
 * HydroSettings from the workspace, run the core pass on the design and hydro results, and hand
 * the settings back through takeBack. Sequences such as startUp, the timer ticks and
 * applyPreferences chain these passes and then notify once.
 */
#include "core/app/workspace.h"

#include <algorithm>
#include <string_view>

#include "core/app/design_commands.h"
#include "core/app/design_guard.h"
#include "core/hydrostatics/bulkheads.h"
#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/sections.h"
#include "core/model/config_paths.h"
#include "core/model/imported_sections.h"
#include "core/model/whole_file.h"
#include "core/numbers/numbers.h"
#include "core/views/plan_view_painter.h"
#include "core/views/side_view_painter.h"
#include "core/views/station_stepper.h"
#include "core/views/stations_view_painter.h"

namespace kv {

// ---- the change signal ------------------------------------------------------------

int Workspace::subscribe(Listener listener) {
  // Ids come from a counter, so unsubscribe removes exactly the entry it was given, even after
  // other listeners were added or removed.
  const int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Workspace::unsubscribe(int id) {
  // An id that is unknown or was already removed removes nothing.
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Holders may nest: each live one raises the count, and notify holds flags back while the count is
// above zero.
Workspace::ChangeUnderWay::ChangeUnderWay(Workspace& ws) : ws_(&ws) { ++ws.changesUnderWay_; }

// Without end() the count drops but the held flags stay in heldChanges_; the next notify call
// merges them in.
Workspace::ChangeUnderWay::~ChangeUnderWay() {
  if (ws_) --ws_->changesUnderWay_;
}

void Workspace::ChangeUnderWay::end() {
  // ws_ is cleared before the count drops, so a second end() or the destructor does not decrement
  // again.
  if (!ws_) return;
  Workspace& ws = *ws_;
  ws_ = nullptr;
  // Only the last holder sends. With two nested holders, the inner end() takes the count from 2 to
  // 1 and returns; the outer one takes it to 0 and sends the union of both.
  if (--ws.changesUnderWay_ > 0) return;
  const Change held = ws.heldChanges_;
  ws.heldChanges_ = Change::None;
  ws.notify(held);
}

void Workspace::notify(Change what) {
  // Held, not sent: flags from several calls combine, e.g. View then Station becomes one View |
  // Station.
  if (changesUnderWay_ > 0) {
    heldChanges_ = heldChanges_ | what;
    return;
  }
  // Takes in flags left behind by a holder that was destroyed without end().
  what = what | heldChanges_;
  heldChanges_ = Change::None;
  // With nothing to tell, no listener runs and the fall-through check below is skipped too.
  if (what == Change::None) return;
  // A listener may subscribe or unsubscribe while it runs (a window made or
  // closed in answer to a change): walk a copy, skipping the ones gone since.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) {
    // A listener removed by an earlier listener during this walk is not called.
    const bool stillThere =
        std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& l) { return l.first == id; });
    if (stillThere && listener) listener(what);
  }
  // A line of the imported hull that held no piece where a chine asked for
  // it: said after the views have drawn, never from inside a repaint, and
  // once for each design, not at every pass that meets it again.
  if (any(what, Change::DesignReplaced)) fallThroughShown_ = 0;
  // fresh keeps only the bits not yet shown for this design; the mask was cleared above when the
  // design was replaced. With 0b01 already shown and 0b11 taken, fresh is 0b10.
  const unsigned fresh = TakeImportedCurveFallThrough() & ~fallThroughShown_;
  fallThroughShown_ |= fresh;
  // The bits count as shown even when there is no port, so they are not offered again for this
  // design.
  if (port_ != nullptr) {
    for (const std::string& text : YakFallThroughMessages(fresh)) port_->showMessage(text, false);
  }
}

// ---- state read by many -------------------------------------------------------------

void Workspace::setStationCount(int count) {
  prefs.stationCount = static_cast<std::int16_t>(count);
  design.stationCount = count;
}

Preferences Workspace::currentPreferences() const {
  Preferences p = prefs;
  // The design's values replace prefs' only when they fit the 16-bit fields; otherwise prefs' own
  // value stays. Stitch spacing is taken only while a design is loaded.
  if (design.stationCount >= -32768 && design.stationCount <= 32767) {
    p.stationCount = static_cast<std::int16_t>(design.stationCount);
  }
  if (designLoaded() && design.stitchSpacing >= -32768 && design.stitchSpacing <= 32767) {
    p.stitchSpacing = static_cast<std::int16_t>(design.stitchSpacing);
  }
  // The unit code always comes from the current units, not from prefs.
  p.unitCode = static_cast<std::int16_t>(units.unitCode());
  return p;
}

std::string Workspace::prfPath() const { return joinPath(configFolder, "prf"); }

std::string Workspace::defaultLayoutPath() const { return joinPath(configFolder, kDefaultLayoutFileName); }

double Workspace::stationX(int i) const {
  // Uses the hydro pass's station x when it has built that station; otherwise even spacing, e.g. i
  // = 3 of 10 gives 0.3, and a count of 0 or less gives 0.
  if (i >= 0 && static_cast<std::size_t>(i) < hydro.stations.size())
    return hydro.stations[static_cast<std::size_t>(i)].x;
  const int n = stationCount();
  return n > 0 ? static_cast<double>(i) / n : 0.0;
}

std::string Workspace::currentStationText() const {
  // The read-out is scaled by the design's model scale and shown in the display units.
  return StationReadOut(stationX(currentStation), design.modelScale, units.lengthUnitFactor,
                        units.unitSuffix);
}

HydroSettings Workspace::hydroSettings() const {
  HydroSettings s;
  // The settings are put together from the units, the pass inputs and view flags.
  static_cast<DisplayUnits&>(s) = units;
  static_cast<PassInputs&>(s) = passInputs;
  s.showButtocks = showButtocks;
  s.buttockCount = prefs.buttockCount;
  s.currentStation = currentStation;
  // Outlines are asked for only with high-quality panels, one for each normal station; otherwise
  // 0.
  s.outlineCount = highQualityPanels ? normalStationCount : 0;
  return s;
}

// ---- what the windows set -----------------------------------------------------------

void Workspace::setFolders(std::string programFolder_, std::string configFolder_) {
  // No notify: the folders are set before anything reads them.
  programFolder = std::move(programFolder_);
  configFolder = std::move(configFolder_);
}

void Workspace::setScreenWidthPixels(int pixels) {
  view.screenWidthPixels = pixels;
  notify(Change::View);
}

void Workspace::startMainWindow() {
  // Announces only what actually changed: View when solid drawing was off, Station when the
  // station was not 0. An unchanged state gives Change::None, which notify sends to nobody.
  Change changed = Change::None;
  if (!view.drawSolid) changed = changed | Change::View;
  if (currentStation != 0) changed = changed | Change::Station;
  view.drawSolid = true;
  nudgeActive = false;
  vertexKindNames = {"Parent vertex", "Child vertex", ""};
  currentStation = 0;
  notify(changed);
}

void Workspace::startViewWindows(double sectionPictureRatio) {
  // Nothing is announced: the windows are placed next, and placing them
  // paints them; pictures painted now would only be painted again.
  setStartViewWindows(view, hydro.volumeViewWindow, design.modelScale, sectionPictureRatio);
}

// Minimizing and the mouse mode are stored without a notify.
void Workspace::setViewMinimized(ViewId v, bool minimized) { view.main(v).minimized = minimized; }

void Workspace::setMouseMode(ViewId v, MouseMode mode) { view.main(v).mouseMode = mode; }

// The painters' results are stored without announcing them.
void Workspace::keepViewResult(const SideViewResult& result) { StoreSideViewResult(view, design, result); }

void Workspace::keepViewResult(const PlanViewResult& result) { StorePlanViewResult(view, result); }

void Workspace::keepViewResult(const StationsViewResult& result) { StoreStationsViewResult(view, result); }

void Workspace::setWindowLayout(const WindowLayout& layout) {
  windowLayout = layout;
  notify(Change::WindowLayout);
}

void Workspace::recordWindowPlace(int window, const std::array<WindowState, kLayoutWindowCount + 1>& states,
                                  const LayoutArea& area, bool dataPanelVisible) {
  // Listeners hear WindowLayout so the windows can apply the recorded places.
  recordLayout(windowLayout, window, states, area, dataPanelVisible);
  notify(Change::WindowLayout);
}

void Workspace::swapWindowSlots(int a, int b) {
  swapViewSlots(windowLayout, a, b);
  notify(Change::WindowLayout);
}

void Workspace::setDataPanelDocked(bool docked) {
  windowLayout.showDataPanel = docked;
  notify(Change::WindowLayout);
}

void Workspace::setDataMark(bool shown) {
  // The data mark is announced as a window-layout change.
  viewDataMark_ = shown;
  notify(Change::WindowLayout);
}

void Workspace::setPanelLayoutBox(LayoutBox box, bool on) {
  panelLayout.setBox(box, on);
  notify(Change::PanelLayout);
}

void Workspace::scrollPanelLayout(int hScroll, int vScroll) {
  panelLayout.hScroll = hScroll;
  panelLayout.vScroll = vScroll;
  notify(Change::PanelLayout);
}

// This overload also sets whether the path was picked; the one below leaves that flag as it was.
void Workspace::setExportPath(PanelExport kind, const std::string& path, bool picked) {
  exportChoices.path(kind) = path;
  exportChoices.pickedPath(kind) = picked;
  notify(Change::ExportChoices);
}

void Workspace::setExportPath(PanelExport kind, const std::string& path) {
  exportChoices.path(kind) = path;
  notify(Change::ExportChoices);
}

void Workspace::setImageScale(int step) {
  exportChoices.imageScale = step;
  notify(Change::ExportChoices);
}

void Workspace::setOffsetsFormat(OffsetsFormat format) {
  exportChoices.offsetsFormat = format;
  notify(Change::ExportChoices);
}

// ---- the passes ---------------------------------------------------------------------

void Workspace::GetCalculations() {
  // Each pass gets freshly built settings; takeBack receives them after the pass so the workspace
  // sees what the pass changed.
  HydroSettings s = hydroSettings();
  kv::GetCalculations(design, hydro, s);
  takeBack(s);
}

void Workspace::makesections() {
  HydroSettings s = hydroSettings();
  // Sections are built knowing whether a drag is under way.
  kv::makesections(design, hydro, s, view.dragActive);
  takeBack(s);
}

void Workspace::makesectionsWITHVERTICES() {
  HydroSettings s = hydroSettings();
  kv::makesectionsWITHVERTICES(design, hydro, s);
  takeBack(s);
}

// ---- sequences ------------------------------------------------------------------------

void Workspace::startUp() {
  // The config folder is made before the preferences are read from it.
  programVersion = kProgramVersion;
  ensureFolder(configFolder);
  const PreferencesLoad loaded = loadPreferences(prfPath());
  prefs = loaded.prefs;
  // The station count from the preferences goes to the design and is also kept as the normal count
  // that hydroSettings uses for outlines.
  design.stationCount = prefs.stationCount;
  normalStationCount = prefs.stationCount;
  units = unitsForCode(prefs.unitCode);
  // previousUnits starts equal to units, so the first setUnits converts from the loaded units.
  previousUnits = units;
  selectedVertex = -1;
  draggedVertex = -1;
  view.selectedBulkhead = -1;
  // "default" stands for the layout file in the config folder; loadLayout falls back to the
  // default layout when that file cannot be read.
  windowLayout = loadLayout(kDefaultLayoutName, defaultLayoutPath()).layout;
  // The "Measured From:" boxes start at 36 inches in the display units.
  for (const ConvertedText& t : startupConvertedTexts()) {
    // Only data-panel entries apply here, and of them only the two "Measured From:" boxes, each
    // converted into the display units.
    if (t.window != StartWindow::DataPanel) continue;
    if (t.box == StartBox::StartMeasuredFrom) passInputs.startMeasuredFrom = startupText(t, units);
    if (t.box == StartBox::EndMeasuredFrom) passInputs.endMeasuredFrom = startupText(t, units);
  }
}

namespace {

// The data panel shows the selected vertex's coordinates after a recompute.
Change selectionShown(const Workspace& ws) {
  // Selection is added to a recompute's flags only when the selected vertex is valid.
  return ws.design.validVertex(ws.selectedVertex) ? Change::Selection : Change::None;
}

}  // namespace

void Workspace::timer1Pass() {
  // Calculations run before sections here, while timer3Tick rebuilds sections first.
  GetCalculations();
  makesections();
  notify(Change::Hydrostatics | Change::Sections | selectionShown(*this));
}

bool Workspace::timer3Tick() {
  // The work runs on the fifth tick only: ticks 1 to 4 return false, tick 5 runs it, resets the
  // count and returns true.
  refreshDelayTicks += 1;
  if (refreshDelayTicks != 5) return false;
  // Floaters and transom vertices are placed before the sections and calculations read the design.
  PositionFloaters(design);
  RepositionTransomVertices(design);
  makesections();
  GetCalculations();
  refreshDelayTicks = 0;
  notify(Change::Design | Change::Sections | Change::Hydrostatics | selectionShown(*this));
  return true;
}

void Workspace::recalculate() {
  GetCalculations();
  notify(Change::Hydrostatics);
}

void Workspace::clearSelection() {
  // The loop starts at 1, so vertex 0's mark is not cleared.
  for (std::size_t i = 1; i < design.vertices.size(); ++i) design.vertices[i].pos.tag1 = 0;
  selectedVertex = -1;
  draggedVertex = -1;
  view.selectedBulkhead = -1;
  notify(Change::Selection);
}

void Workspace::clearVertexMarks() {
  ClearVertexMarks(design);
  notify(Change::Selection);
}

void Workspace::emptyUndoRing() {
  // The undo ring is emptied and its listeners told.
  undo.reset();
  notify(Change::Undo);
}

void Workspace::resetViewState() {
  currentStation = 0;
  view.viewWaterLine = false;
  // The export files named for the design that goes.
  exportChoices.forgetPaths();
  // No view holds the editing focus on a new design, and nothing of the old
  // one is held, dragged or nudged; each view keeps its mouse mode, pan and
  // zoom.
  view.activeView = ViewId::None;
  view.dragActive = false;
  view.waterlineHandle.tag1 = 0;
  draggedVertex = -1;
  nudgeActive = false;
  // Everything in the edit state returns to its defaults except the last mouse position and the
  // cursor texts, which are saved and put back.
  const double lastX = edit.lastX;
  const double lastY = edit.lastY;
  const auto cursorTexts = edit.cursorTexts;
  edit = ViewEditState{};
  edit.lastX = lastX;
  edit.lastY = lastY;
  edit.cursorTexts = cursorTexts;
  notify(Change::Station | Change::View);
}

bool Workspace::stepStation(bool forward) {
  // The active view is cleared even when no design is loaded and false is returned.
  view.activeView = ViewId::None;
  if (!designLoaded()) return false;
  const int count = stationCount();
  currentStation =
      forward ? StepStationForward(currentStation, count) : StepStationBack(currentStation, count);
  notify(Change::Station | Change::View);
  return true;
}

void Workspace::addBulkhead() {
  if (!designLoaded()) return;
  // The core adds the bulkhead, rebuilds the stations and marks the design
  // modified.
  CommitSnapshot before = TakeCommitSnapshot(*this);
  HydroSettings s = hydroSettings();
  AddBulkhead(design, hydro, s);
  takeBack(s);
  if (KeepIfSound(*this, std::move(before), "A new bulkhead")) notify(Change::Design | Change::Sections);
}

void Workspace::removeBulkhead() {
  // Unlike adding, removal takes no snapshot and always notifies.
  if (!designLoaded()) return;
  HydroSettings s = hydroSettings();
  RemoveBulkhead(design, hydro, s);
  takeBack(s);
  notify(Change::Design | Change::Sections);
}

void Workspace::toggleButtocks() {
  // The flag is changed first because makesections reads it through hydroSettings.
  showButtocks = !showButtocks;
  makesections();
  notify(Change::View | Change::Sections);
}

void Workspace::togglePanelNumbers() {
  view.showPanelNumbers = !view.showPanelNumbers;
  // The menu closes before the sections are rebuilt.
  if (port_) port_->processEvents();
  makesections();
  notify(Change::View | Change::Sections);
}

void Workspace::toggleWaterLine() {
  // Without a design the flag stays as it is and no timer starts, but View is still announced.
  if (designLoaded()) {
    view.viewWaterLine = !view.viewWaterLine;
    if (port_) port_->startRecomputeTimer();
  }
  notify(Change::View);
}

void Workspace::setDrawMode(bool solid) {
  if (designLoaded()) {
    view.drawSolid = solid;
    if (port_) port_->startRecomputeTimer();
  }
  notify(Change::View);
}

void Workspace::setUnits(const DisplayUnits& newUnits) {
  // previousUnits is saved before units change; the conversion below reads both.
  previousUnits = units;
  units = newUnits;
  // The "Measured From:" texts are in display units and the pass reads them:
  // they change units before it runs.
  for (std::string* text : {&passInputs.startMeasuredFrom, &passInputs.endMeasuredFrom}) {
    // Equal factors leave the texts as they are. Otherwise a text leaves the previous factor
    // (skipped when it is 1) and takes the new one (skipped when it is 1): from factor 1, only the
    // second call runs.
    if (previousUnits.lengthUnitFactor == units.lengthUnitFactor) break;
    if (previousUnits.lengthUnitFactor != 1.0)
      *text = convertUnitText(*text, previousUnits.lengthUnitFactor, false, false);
    if (units.lengthUnitFactor != 1.0) *text = convertUnitText(*text, units.lengthUnitFactor, true, false);
  }
  // Runs after the texts are converted, since hydroSettings hands them to the pass.
  GetCalculations();
  notify(Change::Units | Change::Hydrostatics);
}

void Workspace::applyPreferences(const Preferences& accepted) {
  currentStation = 0;
  prefs = accepted;
  // The unit code in the accepted preferences is replaced by the current units'.
  prefs.unitCode = static_cast<std::int16_t>(units.unitCode());
  setStationCount(prefs.stationCount);
  // The plans mark the open design's stitch holes, and Save writes its
  // spacing: the one typed here.
  Change changed = Change::Sections | Change::Hydrostatics | Change::Station;
  // Only a loaded design whose spacing differs is changed and marked modified, which adds Design
  // to the flags.
  if (designLoaded() && design.stitchSpacing != prefs.stitchSpacing) {
    design.stitchSpacing = prefs.stitchSpacing;
    design.designModified = true;
    changed = changed | Change::Design;
  }
  // A failed save is reported only when there is a port; the new preferences stay in force either
  // way.
  if (const FileWriteResult saved = savePreferences(prfPath(), prefs); !saved && port_) {
    port_->showMessage(WriteFailedMessage("The preferences could not be saved to ", prfPath(), saved.error),
                       false);
  }
  // Sections are rebuilt before the calculations, and one notify carries every flag gathered.
  makesections();
  GetCalculations();
  notify(changed);
}

// ---- free helpers ----------------------------------------------------------------------

void setStartViewWindows(ViewState& view, ViewWindow& volumeViewWindow, double modelScale,
                         double sectionPictureRatio) {
  // The volume view's window is fixed and does not depend on the model scale.
  volumeViewWindow = {0, 0, -10, 60};

  ViewWindow& side = view.main(ViewId::Side).window;
  // The side view runs from modelScale + 5 down to -5, the opposite direction to the top and
  // bottom views. Its height is set by the ratio: three quarters of it above 0, one quarter below.
  // With modelScale 200 the span is 210, so y1 is about 37.7 and y2 about -12.6 before toInt.
  side.x1 = toInt(modelScale + 5);
  side.x2 = -5;
  {
    const double r = 2415.0 / 10095.0;
    side.y1 = toInt(r * 0.75 * (side.x1 - side.x2));
    side.y2 = toInt(r * -0.25 * (side.x1 - side.x2));
  }
  // The top and bottom views are centred on 0: half of the height above, half below.
  for (auto [w, r] : {std::pair{&view.main(ViewId::Top).window, 2175.0 / 10095.0},
                      std::pair{&view.main(ViewId::Bottom).window, 2295.0 / 10095.0}}) {
    w->x1 = -5;
    w->x2 = toInt(modelScale + 5);
    w->y1 = toInt(r * 0.5 * (w->x2 - w->x1));
    w->y2 = toInt(r * -0.5 * (w->x2 - w->x1));
  }
  ViewWindow& section = view.sectionEditorWindow;
  // The section editor spans 26 units across; here y2 takes the upper three quarters and y1 the
  // lower quarter.
  section.x1 = -13;
  section.x2 = 13;
  section.y2 = toInt(sectionPictureRatio * 0.75 * (section.x2 - section.x1));
  section.y1 = toInt(sectionPictureRatio * -0.25 * (section.x2 - section.x1));
}

std::optional<std::array<std::string, 3>> selectedVertexTexts(const Workspace& ws) {
  // Nothing is returned without a valid selected vertex.
  if (!ws.design.validVertex(ws.selectedVertex)) return std::nullopt;
  const Point3D& p = ws.design.vertices[static_cast<std::size_t>(ws.selectedVertex)].pos;
  // Each shown coordinate is model scale times the coordinate times the length unit factor.
  return std::array<std::string, 3>{
      formatShownNumber(ws.design.modelScale * p.x * ws.units.lengthUnitFactor),
      formatShownNumber(ws.design.modelScale * p.y * ws.units.lengthUnitFactor),
      formatShownNumber(ws.design.modelScale * p.z * ws.units.lengthUnitFactor)};
}

const std::vector<ConvertedText>& startupConvertedTexts() {
  // The default texts for each start window and box, together with their unit kind, which picks
  // the conversion factor.
  static const std::vector<ConvertedText> table = {
      {StartWindow::DataPanel, StartBox::StartMeasuredFrom, "36", UnitKind::Length},
      {StartWindow::DataPanel, StartBox::EndMeasuredFrom, "36", UnitKind::Length},
      {StartWindow::DataPanel, StartBox::PaddlerWeight, "0", UnitKind::Weight},
      {StartWindow::DataPanel, StartBox::Paddler2Weight, "0", UnitKind::Weight},
      {StartWindow::DataPanel, StartBox::CargoWeight, "0", UnitKind::Weight},
      {StartWindow::DataPanel, StartBox::MaterialWeight, "0", UnitKind::ArealWeight},
      {StartWindow::DataPanel, StartBox::CockpitLength, "0", UnitKind::Length},
      {StartWindow::DataPanel, StartBox::CockpitWidth, "0", UnitKind::Length},
      {StartWindow::DataPanel, StartBox::CockpitAftToCG, "0", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::PaddlerWeight, "190", UnitKind::Weight},
      {StartWindow::NewDesign, StartBox::CockpitLength, "32", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::CockpitWidth, "18", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::CockpitAftToCG, "11", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Beam, "23", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Length, "204", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::DistanceBetweenCockpits, "60", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Paddler1Weight, "190", UnitKind::Weight},
      {StartWindow::NewDesign, StartBox::Paddler2Weight, "190", UnitKind::Weight},
      {StartWindow::NewDesign, StartBox::Cockpit1Length, "32", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Cockpit1Width, "18", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Cockpit1AftToCG, "11", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Cockpit2Length, "32", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Cockpit2Width, "18", UnitKind::Length},
      {StartWindow::NewDesign, StartBox::Cockpit2AftToCG, "11", UnitKind::Length},
      {StartWindow::Wizard, StartBox::PaddlerWeight, "200", UnitKind::Weight},
      {StartWindow::Wizard, StartBox::Paddler2Weight, "0", UnitKind::Weight},
      {StartWindow::Wizard, StartBox::CargoWeight, "50", UnitKind::Weight},
      {StartWindow::Wizard, StartBox::CockpitLength, "33", UnitKind::Length},
      {StartWindow::Wizard, StartBox::CockpitWidth, "18", UnitKind::Length},
      {StartWindow::Wizard, StartBox::CockpitAftToCG, "11", UnitKind::Length},
  };
  return table;
}

std::string startupText(const ConvertedText& t, const DisplayUnits& units) {
  // The default text is converted into the display units with the factor that its kind selects.
  return convertUnitText(t.defaultText, factorOf(units, t.kind), true, false);
}

}  // namespace kv
