// The program's state that every window shares: the one design, the
// preferences and display units, the window layout, the views' state (view
// windows, check marks), the selection and the current station, and the hooks
// through which the shell runs the recompute chain and the repaints.
//
// Windows reach each other through this object, never through globals.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/display_units.h"
#include "core/app/preferences.h"
#include "core/app/window_layout.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/view_state.h"

namespace kv {

// The recompute chain and the repaints, filled in by the subsystems that
// compute and paint. An empty hook does nothing.
struct RecomputeHooks {
  std::function<void()> GetCalculations;
  std::function<void()> makesections;
  std::function<void()> makesectionsWITHVERTICES;
  std::function<void()> PositionFloaters;
  std::function<void()> FloaterSegmentIDs;
  std::function<void()> PositionCockpits;
  std::function<void()> RepositionTransomVertices;
  std::function<void()> drawTOPVIEWSCREEN;
  std::function<void()> drawRIGHTVIEWscreen;
  std::function<void()> drawBOTTOMVIEWSCREEN;
  std::function<void()> drawSECTIONscreens;
  // The data panel's three selected-vertex texts (display units).
  std::function<void(const std::string& x, const std::string& y, const std::string& z)> showSelectedVertex;
  // Empties the data panel's selected-vertex fields and disables them.
  std::function<void()> clearSelectedVertexFields;
  // Position of station i in hull lengths; empty: the section pass's
  // station, or i / stationCount before there is one.
  std::function<double(int)> stationX;
};

// Runs a hook when it is set.
inline void runHook(const std::function<void()>& hook) {
  if (hook) hook();
}

inline constexpr const char* kProgramVersion = "1.4.1";

struct AppState {
  std::string programVersion = kProgramVersion;
  std::string programFolder;  // shipped files (templates, pictures)
  std::string configFolder;   // files the program writes (prf, layouts)

  Design design;  // the one design; Open, New and the wizard swap in a new one
  Preferences prefs;
  DisplayUnits units;
  ViewState view;  // view windows, mouse modes, Water Line / Solid / Panel Numbers marks, activeView
  // What the section and hydrostatics passes derive from the design.
  HydroState hydro;
  // The data panel's values that the passes read (the "Measured From:"
  // texts, Auto Position Cockpits, the LCB and LCF "Visible" boxes) and the
  // curve step. Its units, buttock settings and current station are not
  // kept here: hydroSettings() fills them from their owners.
  HydroSettings passInputs;

  // Menu marks not kept in the view state.
  bool viewDataMark = false;  // View > Data
  bool showButtocks = false;  // View > Buttocks

  // The selection (selectedBulkhead lives in the view state).
  int selectedVertex = -1;
  int draggedVertex = -1;

  int currentStation = 0;
  int normalStationCount = 100;
  int highQualityPanels = 0;
  int refreshDelayTicks = 0;
  bool nudgeActive = false;
  std::array<std::string, 3> vertexKindNames{"Parent vertex", "Child vertex", ""};

  WindowLayout layout = defaultLayout();
  bool applyingLayout = false;

  RecomputeHooks hooks;

  bool designLoaded() const { return design.designLoaded != 0; }
  bool designModified() const { return design.designModified != 0; }
  // The station count in force: the design's (a design file carries its
  // own), set from the preferences at start-up and by the Preferences
  // window's OK.
  int stationCount() const { return design.stationCount; }
  // Sets the station count of the preferences and of the design together.
  void setStationCount(int count);
  // The preferences as the Preferences window shows and writes them: the
  // station count in force and the unit code of the display units.
  Preferences currentPreferences() const;

  std::string prfPath() const;
  std::string defaultLayoutPath() const;

  // Station i's position in hull lengths: the section pass's station x.
  double stationX(int i) const;

  // The passes' inputs, built from the shell's state: the display units, the
  // Buttocks mark and the preferences' buttock count, the current station,
  // and passInputs for the rest.
  HydroSettings hydroSettings() const;
  // Takes back what a pass changed in its inputs (the current station, which
  // the section pass keeps within 0..stationCount).
  void takeBack(const HydroSettings& settings);
};

// Start-up: reads "prf" from the config folder (writing the defaults when it
// is missing or bad), selects the units, clears the selection and loads the
// default layout. The caller has set programFolder and configFolder.
void startUp(AppState& app);

// The view windows' start values, rounded half to even (modelScale is 0 at
// start-up). sectionPictureRatio: height over width of the stations window's
// section picture. volumeViewWindow: the volume graph's window, which the
// hydrostatics keep.
void setStartViewWindows(ViewState& view, ViewWindow& volumeViewWindow, double modelScale,
                         double sectionPictureRatio);

// The station stepper's text: inches x length factor, rounded to 2 decimals,
// then the suffix ("12.12\"" for 12.125 inches).
std::string stationText(double inches, const DisplayUnits& units);
int nextStation(int current, int count);
int previousStation(int current, int count);

// Clears every vertex's selection mark and the selection.
void clearSelection(AppState& app);

// The selected vertex's x, y and z in display units, as shown texts; nullopt
// when no valid vertex is selected.
std::optional<std::array<std::string, 3>> selectedVertexTexts(const AppState& app);

// One pass of the main window's 10 ms timer: the vertex texts, then
// GetCalculations, makesections and the four repaints.
void timer1Pass(AppState& app);

// One tick of the 100 ms timer after arrow-key nudges; true when this tick ran
// the delayed recompute (the caller then stops the timer).
bool timer3Tick(AppState& app);

// A window text that start-up converts into display units.
struct ConvertedText {
  const char* window;
  const char* control;
  const char* defaultText;
  UnitKind kind;
};
const std::vector<ConvertedText>& startupConvertedTexts();
// The text a default shows in the given units.
std::string startupText(const ConvertedText& t, const DisplayUnits& units);

}  // namespace kv
