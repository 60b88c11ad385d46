/*
 * Keeps the state that every window shares and runs the timer passes over it. Start-up fills the
 * preferences, units, station count and layout, and the caller must have set configFolder first.
 * The passes get their inputs from hydroSettings() and hand the current station back through
 * takeBack(). The two timer functions never compute or paint themselves: they only call the hooks,
 * in a fixed order, so each step sees what the one before it produced.
 */
#include "core/app/app_state.h"

#include <string_view>

#include "core/app/config_paths.h"
#include "core/numbers/numbers.h"

namespace kv {

// The design keeps the full int, but the preferences store only a 16-bit station count.
void AppState::setStationCount(int count) {
  prefs.stationCount = static_cast<std::int16_t>(count);
  design.stationCount = count;
}

Preferences AppState::currentPreferences() const {
  Preferences p = prefs;
  // A design count that does not fit in 16 bits leaves the preferences' own stored count in place.
  if (design.stationCount >= -32768 && design.stationCount <= 32767) {
    p.stationCount = static_cast<std::int16_t>(design.stationCount);
  }
  p.unitCode = static_cast<std::int16_t>(units.unitCode());
  return p;
}

std::string AppState::prfPath() const { return joinPath(configFolder, "prf"); }

std::string AppState::defaultLayoutPath() const { return joinPath(configFolder, kDefaultLayoutFileName); }

// Answers in order of trust: the hook, then the section pass's stations, then an even spacing. For
// example, i = 25 with 100 stations gives 0.25, and a count of 0 or less gives 0.
double AppState::stationX(int i) const {
  if (hooks.stationX) return hooks.stationX(i);
  if (i >= 0 && static_cast<std::size_t>(i) < hydro.stations.size())
    return hydro.stations[static_cast<std::size_t>(i)].x;
  const int n = stationCount();
  return n > 0 ? static_cast<double>(i) / n : 0.0;
}

void startUp(AppState& app) {
  app.programVersion = kProgramVersion;
  ensureFolder(app.configFolder);
  const PreferencesLoad loaded = loadPreferences(app.prfPath());
  // The preferences are loaded first because the station counts and the units below are read from
  // them.
  app.prefs = loaded.prefs;
  app.design.stationCount = app.prefs.stationCount;
  app.normalStationCount = app.prefs.stationCount;
  app.units = unitsForCode(app.prefs.unitCode);
  app.selectedVertex = -1;
  app.draggedVertex = -1;
  app.view.selectedBulkhead = -1;
  app.layout = loadLayout(kDefaultLayoutName, app.defaultLayoutPath()).layout;
  // The "Measured From:" boxes start at 36 inches in the display units.
  for (const ConvertedText& t : startupConvertedTexts()) {
    // Only the two "Measured From" rows of frmInfo are used here; the frmNew and frmWizard rows
    // serve other windows.
    if (std::string_view(t.window) != "frmInfo") continue;
    const std::string_view control = t.control;
    if (control == "txtStartMeasuredFrom") app.passInputs.startMeasuredFrom = startupText(t, app.units);
    if (control == "txtEndMeasuredFrom") app.passInputs.endMeasuredFrom = startupText(t, app.units);
  }
}

HydroSettings AppState::hydroSettings() const {
  // Copies passInputs first, then overwrites its DisplayUnits part with the shell's units, so any
  // unit values held in passInputs never reach a pass.
  HydroSettings s = passInputs;
  static_cast<DisplayUnits&>(s) = units;
  s.showButtocks = showButtocks;
  s.buttockCount = prefs.buttockCount;
  s.currentStation = currentStation;
  return s;
}

// Only the current station comes back, because it is the one input the section pass may change.
void AppState::takeBack(const HydroSettings& settings) { currentStation = settings.currentStation; }

void setStartViewWindows(ViewState& view, ViewWindow& volumeViewWindow, double modelScale,
                         double sectionPictureRatio) {
  volumeViewWindow = {0, 0, -10, 60};

  ViewWindow& side = view.main(ViewId::Side).window;
  // The side window's x runs backwards, from modelScale + 5 down to -5. Its height, r times the
  // width, puts three quarters above zero and one quarter below. With modelScale 0 the width is
  // 10, y1 = toInt(1.79) = 2 and y2 = toInt(-0.60) = -1.
  side.x1 = toInt(modelScale + 5);
  side.x2 = -5;
  {
    const double r = 2415.0 / 10095.0;
    side.y1 = toInt(r * 0.75 * (side.x1 - side.x2));
    side.y2 = toInt(r * -0.25 * (side.x1 - side.x2));
  }
  // The top and bottom windows run forwards in x and are split evenly above and below zero. With
  // modelScale 0 the top window gets y1 = 1 and y2 = -1.
  for (auto [w, r] : {std::pair{&view.main(ViewId::Top).window, 2175.0 / 10095.0},
                      std::pair{&view.main(ViewId::Bottom).window, 2295.0 / 10095.0}}) {
    w->x1 = -5;
    w->x2 = toInt(modelScale + 5);
    w->y1 = toInt(r * 0.5 * (w->x2 - w->x1));
    w->y2 = toInt(r * -0.5 * (w->x2 - w->x1));
  }
  ViewWindow& section = view.sectionEditorWindow;
  section.x1 = -13;
  section.x2 = 13;
  // The section window is 26 wide. With a ratio of 1, y2 = toInt(19.5) = 20 and y1 = toInt(-6.5) =
  // -6, both rounded half to even.
  section.y2 = toInt(sectionPictureRatio * 0.75 * (section.x2 - section.x1));
  section.y1 = toInt(sectionPictureRatio * -0.25 * (section.x2 - section.x1));
}

std::string stationText(double inches, const DisplayUnits& units) {
  return formatShownNumber(roundHalfEven(inches * units.lengthUnitFactor, 2)) + units.unitSuffix;
}

// Stations run from 0 to count inclusive: next wraps from count to 0, and previous wraps from 0 to
// count.
int nextStation(int current, int count) { return current < count ? current + 1 : 0; }

int previousStation(int current, int count) { return current > 0 ? current - 1 : count; }

void clearSelection(AppState& app) {
  // Resets the tag1 mark from vertex 1 onward, then runs the hook so the data panel's fields empty
  // to match.
  for (std::size_t i = 1; i < app.design.vertices.size(); ++i) app.design.vertices[i].pos.tag1 = 0;
  app.selectedVertex = -1;
  app.draggedVertex = -1;
  app.view.selectedBulkhead = -1;
  runHook(app.hooks.clearSelectedVertexFields);
}

std::optional<std::array<std::string, 3>> selectedVertexTexts(const AppState& app) {
  if (!app.design.validVertex(app.selectedVertex)) return std::nullopt;
  const Point3D& p = app.design.vertices[static_cast<std::size_t>(app.selectedVertex)].pos;
  // The stored coordinates are multiplied by modelScale to give inches, then by the length factor
  // to give display units.
  return std::array<std::string, 3>{
      formatShownNumber(app.design.modelScale * p.x * app.units.lengthUnitFactor),
      formatShownNumber(app.design.modelScale * p.y * app.units.lengthUnitFactor),
      formatShownNumber(app.design.modelScale * p.z * app.units.lengthUnitFactor)};
}

namespace {

void showVertexTexts(AppState& app) {
  // Does nothing when no vertex is selected or when no shell has set the showing hook.
  if (app.selectedVertex == -1) return;
  if (const auto t = selectedVertexTexts(app); t && app.hooks.showSelectedVertex) {
    app.hooks.showSelectedVertex((*t)[0], (*t)[1], (*t)[2]);
  }
}

void redrawFour(AppState& app) {
  runHook(app.hooks.drawTOPVIEWSCREEN);
  runHook(app.hooks.drawRIGHTVIEWscreen);
  runHook(app.hooks.drawBOTTOMVIEWSCREEN);
  runHook(app.hooks.drawSECTIONscreens);
}

}  // namespace

void timer1Pass(AppState& app) {
  showVertexTexts(app);
  // Calculations run before sections and both run before the repaints, so the pictures show this
  // pass's results.
  runHook(app.hooks.GetCalculations);
  runHook(app.hooks.makesections);
  redrawFour(app);
}

bool timer3Tick(AppState& app) {
  app.refreshDelayTicks += 1;
  // The recompute runs on the fifth tick only, about 500 ms after the last nudge, and the counter
  // then starts again from 0.
  if (app.refreshDelayTicks != 5) return false;
  // Floaters and transom vertices are placed first, because the sections and the calculations read
  // their positions.
  runHook(app.hooks.PositionFloaters);
  runHook(app.hooks.RepositionTransomVertices);
  runHook(app.hooks.makesections);
  runHook(app.hooks.GetCalculations);
  redrawFour(app);
  showVertexTexts(app);
  app.refreshDelayTicks = 0;
  return true;
}

const std::vector<ConvertedText>& startupConvertedTexts() {
  // Built once on first use. The window and control names must match those that start-up and the
  // other windows look up.
  static const std::vector<ConvertedText> table = {
      {"frmInfo", "txtStartMeasuredFrom", "36", UnitKind::Length},
      {"frmInfo", "txtEndMeasuredFrom", "36", UnitKind::Length},
      {"frmInfo", "txtPaddlerWeight", "0", UnitKind::Weight},
      {"frmInfo", "TxtPaddler2Weight", "0", UnitKind::Weight},
      {"frmInfo", "txtCargoWeight", "0", UnitKind::Weight},
      {"frmInfo", "txtMaterialWeightPerSquareFoot", "0", UnitKind::ArealWeight},
      {"frmInfo", "txtCockpitLength", "0", UnitKind::Length},
      {"frmInfo", "txtCockpitWidth", "0", UnitKind::Length},
      {"frmInfo", "txtCockpitAftToCG", "0", UnitKind::Length},
      {"frmNew", "txtPaddlerWeight", "190", UnitKind::Weight},
      {"frmNew", "txtCockpitLength", "32", UnitKind::Length},
      {"frmNew", "txtCockpitWidth", "18", UnitKind::Length},
      {"frmNew", "txtCockpitAftToCG", "11", UnitKind::Length},
      {"frmNew", "txtBeam", "23", UnitKind::Length},
      {"frmNew", "txtLength", "204", UnitKind::Length},
      {"frmNew", "txtDistanceBetweenCockpits", "60", UnitKind::Length},
      {"frmNew", "txtPaddler1Weight", "190", UnitKind::Weight},
      {"frmNew", "txtPaddler2Weight", "190", UnitKind::Weight},
      {"frmNew", "txtCockpit1Length", "32", UnitKind::Length},
      {"frmNew", "txtCockpit1Width", "18", UnitKind::Length},
      {"frmNew", "txtCockpit1AftTocenterofgravity", "11", UnitKind::Length},
      {"frmNew", "txtCockpit2Length", "32", UnitKind::Length},
      {"frmNew", "txtCockpit2Width", "18", UnitKind::Length},
      {"frmNew", "txtCockpit2Afttocenterofgravity", "11", UnitKind::Length},
      {"frmWizard", "txtPaddlerWeight", "200", UnitKind::Weight},
      {"frmWizard", "TxtPaddler2Weight", "0", UnitKind::Weight},
      {"frmWizard", "txtCargoWeight", "50", UnitKind::Weight},
      {"frmWizard", "txtCockpitLength", "33", UnitKind::Length},
      {"frmWizard", "txtCockpitWidth", "18", UnitKind::Length},
      {"frmWizard", "txtCockpitAftToCG", "11", UnitKind::Length},
  };
  return table;
}

std::string startupText(const ConvertedText& t, const DisplayUnits& units) {
  return convertUnitText(t.defaultText, factorOf(units, t.kind), true, false);
}

}  // namespace kv
