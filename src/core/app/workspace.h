// The workspace: everything the program knows about the design in hand and
// how it is shown. It owns the one design, what the passes derive from it
// (sections and hydrostatics), the views' state, the selection, the current
// station and the preferences.
//
// Every sequence the program runs on that state (opening, saving, the
// recompute timers, the Preferences window's OK, the bulkhead commands, a
// station step, the View menu's marks) is a named method here or in
// design_commands.h. Each calls the core passes directly, in the order the
// program has always run them, and ends by announcing what changed through
// notify(). Windows subscribe to the changes they show and repaint
// themselves; the workspace never knows which windows exist.
//
// What only the shell can do (a message box, the save dialog, the caption,
// letting waiting events run, a timer, showing the stepper) goes through the
// ShellPort the shell installs. Without a port those steps are skipped, so
// the workspace runs headless in tests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/export_choices.h"
#include "core/app/preferences.h"
#include "core/app/shell_port.h"
#include "core/app/window_layout.h"
#include "core/editing/vertex_move.h"
#include "core/editing/view_edit_state.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/layout/panel_layout.h"
#include "core/model/hull_model.h"
#include "core/numbers/display_units.h"
#include "core/undo/undo_ring.h"
#include "core/views/view_state.h"

namespace kv {

struct SideViewResult;
struct PlanViewResult;
struct StationsViewResult;

// What a change touched. Several are or-ed into one notification.
enum class Change : std::uint32_t {
  None = 0,
  // The hull model's records (geometry, bulkheads, marks the views draw).
  Design = 1u << 0,
  // A different design was swapped in (Open, the wizard's read-back): windows
  // drop what they kept of the one before.
  DesignReplaced = 1u << 1,
  // The hydrostatics and their read-outs were recomputed (GetCalculations).
  Hydrostatics = 1u << 2,
  // The selected vertex or bulkhead, or a vertex's selection mark.
  Selection = 1u << 3,
  // What the views show or how (water line, draw mode, buttocks, panel
  // numbers, the active view): the views repaint, the menus take their marks.
  View = 1u << 4,
  // The current station.
  Station = 1u << 5,
  // The display units.
  Units = 1u << 6,
  // The undo ring.
  Undo = 1u << 7,
  // The stations and sections were rebuilt (makesections).
  Sections = 1u << 8,
  // The mouse's read-outs and the selected item's texts during a drag or a
  // run of arrow keys: the data panel follows, the views do not repaint.
  Cursor = 1u << 9,
  // One main view's picture alone (a drag step, a pan or zoom step, a
  // tenth arrow key): the other windows wait for the release.
  SidePicture = 1u << 10,
  TopPicture = 1u << 11,
  BottomPicture = 1u << 12,
  // The window layout (where the windows stand, the data panel docked) or
  // View > Data's mark.
  WindowLayout = 1u << 13,
  // The panel layout's view: its check boxes and scroll bars.
  PanelLayout = 1u << 14,
  // What the layout's export dialogs were given.
  ExportChoices = 1u << 15,
};

constexpr Change operator|(Change a, Change b) {
  return static_cast<Change>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool any(Change set, Change of) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(of)) != 0;
}

// Everything a view picture is drawn from: a view window repaints on any of it.
inline constexpr Change kViewPictureChanges = Change::Design | Change::DesignReplaced | Change::Sections |
                                              Change::Hydrostatics | Change::Selection | Change::View |
                                              Change::Station | Change::Units;

inline constexpr const char* kProgramVersion = "1.4.1";

// What a committing step may change, kept from before it began, so that a
// step that would leave the design unusable is taken back whole
// (design_guard.h): the design, what the passes derived from it, the undo
// ring, the selection and the data panel's pass inputs.
struct CommitSnapshot {
  Design design;
  HydroState hydro;
  UndoRing undo;
  PassInputs passInputs;
  int selectedVertex = -1;
  int selectedBulkhead = -1;
  int currentStation = 0;
  bool autoDetect = false;
  Point3D waterlineHandle;
};

class Workspace {
 public:
  Workspace() = default;
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  std::string programVersion = kProgramVersion;
  std::string programFolder;  // shipped files (templates, pictures)
  std::string configFolder;   // files the program writes (prf, layouts)

  Design design;  // the one design; Open, New and the wizard swap in a new one
  Preferences prefs;
  DisplayUnits units;
  // The units in force before the last switch, for windows that convert
  // their typed texts when Change::Units arrives.
  DisplayUnits previousUnits;
  ViewState view;  // view windows, mouse modes, Water Line / Solid / Panel Numbers marks, activeView
  // What the section and hydrostatics passes derive from the design.
  HydroState hydro;
  // The data panel's values that the passes read (the "Measured From:"
  // texts, Auto Position Cockpits, the LCB and LCF "Visible" boxes) and the
  // curve step. The units, the Buttocks mark and the current station are
  // the workspace's own fields; hydroSettings() gathers them all.
  PassInputs passInputs;

  // Menu marks not kept in the view state (View > Data's: dataMark()).
  bool showButtocks = false;  // View > Buttocks

  // The selection (selectedBulkhead lives in the view state).
  int selectedVertex = -1;
  int draggedVertex = -1;

  int currentStation = 0;
  int normalStationCount = 100;
  bool highQualityPanels = false;  // the layout opening or open is developed in high quality
  // The panel layout (panel_layout_commands.h): its state and the places of
  // what it shows, which the exports and the joint editor read. While it is
  // open the hull must not change under the plans: the view windows are
  // read-only then (viewsReadOnly).
  PanelLayout panelLayout;
  bool viewsReadOnly() const { return panelLayout.open; }
  // What the layout's export dialogs were last given.
  PanelExportChoices exportChoices;
  int refreshDelayTicks = 0;
  bool nudgeActive = false;
  // The mouse and arrow keys in the side, top and bottom views: the held
  // items, pan and zoom drags, the run of arrow keys (view_editing.h).
  ViewEditState edit;
  std::array<std::string, 3> vertexKindNames{"Parent vertex", "Child vertex", ""};

  // The undo ring; empty at start and after Open, Save and Save As.
  UndoRing undo;
  // The moved item before the move, for its linked vertices and its undo
  // entry: written by a pick, the first nudge of a run and a typed
  // coordinate.
  MoveSnapshot moveSnapshot;
  // The state before the drag or the run of arrow keys under way, for its
  // release to take it back should it leave the design unusable.
  std::optional<CommitSnapshot> editStart;
  // The data panel's "Auto": edits of the hull or the load search the water
  // line again.
  bool autoDetect = false;
  // A water line search is running (it lets nothing start another).
  bool searchingWaterline = false;

  // Where the windows stand and whether the data panel is docked, as the
  // layout files keep it (not the panel layout above).
  WindowLayout windowLayout = defaultLayout();

  // ---- the port and the change signal ------------------------------------------
  // The shell's side; nullptr (the default) skips the shell's steps.
  void setPort(ShellPort* port) { port_ = port; }
  ShellPort* port() const { return port_; }

  using Listener = std::function<void(Change)>;
  // Calls `listener` after every change, in the order of subscription, until
  // unsubscribed with the returned id.
  int subscribe(Listener listener);
  void unsubscribe(int id);
  // Announces a change to every subscriber; while a change is under way it
  // is held and announced when the change ends.
  void notify(Change what);

  // A sequence that changes the workspace in several steps and may let
  // events run between them (a message box, a progress callback) marks the
  // change under way: no window hears of, or paints, a half-done change.
  // What was announced meanwhile is announced once when the outermost
  // change ends; a change left by an exception keeps it for the next
  // announcement.
  class ChangeUnderWay {
   public:
    explicit ChangeUnderWay(Workspace& ws);
    ~ChangeUnderWay();
    ChangeUnderWay(const ChangeUnderWay&) = delete;
    ChangeUnderWay& operator=(const ChangeUnderWay&) = delete;
    // Ends the change and announces what was held.
    void end();

   private:
    Workspace* ws_;
  };
  bool changeUnderWay() const { return changesUnderWay_ > 0; }

  // ---- state read by many --------------------------------------------------------
  bool designLoaded() const { return design.designLoaded; }
  bool designModified() const { return design.designModified; }
  // The station count in force: the design's (a design file carries its
  // own), set from the preferences at start-up and by the Preferences
  // window's OK.
  int stationCount() const { return design.stationCount; }
  // Sets the station count of the preferences and of the design together.
  void setStationCount(int count);
  // The preferences as the Preferences window shows and writes them: the
  // station count in force, the open design's stitch spacing (a design file
  // carries its own, which replaces the preferences' when it is read) and
  // the unit code of the display units.
  Preferences currentPreferences() const;

  std::string prfPath() const;
  std::string defaultLayoutPath() const;

  // Station i's position in hull lengths: the section pass's station x, or
  // i / stationCount before there is one.
  double stationX(int i) const;
  // The stepper's read-out of the current station.
  std::string currentStationText() const;

  // The passes' inputs, built from the workspace's state: the display units,
  // the Buttocks mark and the preferences' buttock count, the current
  // station, and passInputs for the rest.
  HydroSettings hydroSettings() const;

  // A drag, a pan or zoom, or a run of arrow keys is under way: Undo, Redo
  // and the typed coordinates wait for its release.
  bool editInProgress() const { return view.dragActive || nudgeActive || edit.panningOrZooming(); }

  bool canUndo() const { return undo.canUndo(); }
  bool canRedo() const { return undo.canRedo(); }

  // ---- what the windows set ------------------------------------------------------
  // The windows change the workspace only through these and the sequences
  // below; each announces what it changed, so every window showing it follows.
  // Where the shell keeps its files, set once before start-up; nothing to
  // announce, no window shows them.
  void setFolders(std::string programFolder, std::string configFolder);
  // The screen's width in pixels, which the view windows' zoom reads.
  void setScreenWidthPixels(int pixels);
  // The main window's start state: solid drawing, no run of arrow keys, the
  // vertex kind names, station 0. Announces View and Station where they
  // changed.
  void startMainWindow();
  // The view windows' start values for a section picture of that height over
  // width (setStartViewWindows below), before the windows are placed.
  void startViewWindows(double sectionPictureRatio);
  // A main view drawn while its window is minimised (the painter keeps its
  // window then). Noted as the view is painted, so nothing is announced.
  void setViewMinimized(ViewId view, bool minimized);
  // What a view's repaint worked out and its mouse handling picks by (the
  // Store...ViewResult of its painter); kept as the view is painted, so
  // nothing is announced.
  void keepViewResult(const SideViewResult& result);
  void keepViewResult(const PlanViewResult& result);
  void keepViewResult(const StationsViewResult& result);
  // A main view's mouse mode (0 select, 1 pan, 2 zoom), which only its own
  // window shows: nothing is announced.
  void setMouseMode(ViewId view, MouseMode mode);
  // Arrow keys start the delayed recompute (Timer3) afresh.
  void restartNudgeDelay() { refreshDelayTicks = 0; }

  // The window layout: a loaded one, a window's new place or its exchange
  // with another (layout window ids 1..5, window_layout.h), the data panel
  // docked or not, View > Data's mark. Each announces WindowLayout.
  void setWindowLayout(const WindowLayout& layout);
  void recordWindowPlace(int window, const std::array<WindowState, kLayoutWindowCount + 1>& states,
                         const LayoutArea& area, bool dataPanelVisible);
  void swapWindowSlots(int a, int b);
  void setDataPanelDocked(bool docked);
  void setDataMark(bool shown);
  bool dataMark() const { return viewDataMark_; }  // View > Data

  // The panel layout window's check boxes and scroll bars; announce
  // PanelLayout.
  void setPanelLayoutBox(LayoutBox box, bool on);
  void scrollPanelLayout(int hScroll, int vScroll);

  // The export dialogs' file (typed, or picked in the file dialog, which
  // asked before replacing it), the image's scale step and the offsets'
  // number format; each announces ExportChoices.
  void setExportPath(PanelExport kind, const std::string& path, bool picked);
  void setExportPath(PanelExport kind, const std::string& path);
  void setImageScale(int step);
  void setOffsetsFormat(OffsetsFormat format);

  // ---- the passes (no announcement: the sequences announce) ----------------------
  void GetCalculations();
  void makesections();
  void makesectionsWITHVERTICES();

  // ---- sequences -----------------------------------------------------------------
  // Start-up: reads "prf" from the config folder (writing the defaults when
  // it is missing or bad), selects the units, clears the selection and loads
  // the default layout. programFolder and configFolder are set.
  void startUp();

  // One pass of the main window's 10 ms timer (Timer1): the selected
  // vertex's texts, GetCalculations, makesections, the repaints.
  void timer1Pass();
  // One tick of the 100 ms timer after arrow-key nudges (Timer3); true when
  // this tick ran the delayed recompute (the caller then stops the timer).
  bool timer3Tick();

  // GetCalculations on its own, announced (the volume graph's redraw after a
  // resize, Drag Curves, the data panel showing).
  void recalculate();

  // Clears every vertex's selection mark and the selection.
  void clearSelection();
  // Clears the vertices' selection and move marks (the wizard's start);
  // announces Selection.
  void clearVertexMarks();
  // Empties the undo ring: Undo and Redo go dark.
  void emptyUndoRing();
  // Edit > Undo and Edit > Redo (undo_steps.cpp): put back the values the
  // entry held before (after) the edit, bring the derived data in line,
  // mark the design modified and announce it; Timer1 recomputes once more.
  // Nothing but the menu's state when there is nothing to undo (redo).
  void undoStep();
  void redoStep();
  // The per-design state that a design file does not carry: the current
  // station 0, View > Water Line unchecked, no export file chosen, no active
  // view and no drag, pan, zoom or run of arrow keys under way.
  void resetViewState();

  // ">" and "<": the current station with wrap-around. The active view goes
  // to none first, with or without a design. false without a design.
  bool stepStation(bool forward);

  // Edit > Bulkheads: nothing without a design.
  void addBulkhead();
  void removeBulkhead();

  // View > Buttocks and View > Panel Numbers: flip the mark, rebuild the
  // sections, repaint.
  void toggleButtocks();
  void togglePanelNumbers();
  // View > Water Line and View > Draw Mode: with a design, set the mark and
  // ask for a Timer1 pass; the menu marks follow either way.
  void toggleWaterLine();
  void setDrawMode(bool solid);

  // The Preferences window's unit switch: recalculates the read-outs in the
  // new units and repaints.
  void setUnits(const DisplayUnits& units);
  // The Preferences window's OK with validated preferences: stores them (the
  // stitch spacing into the open design as well, which a changed spacing
  // marks modified), writes "prf" (a failure says so and goes on), rebuilds
  // the sections, recalculates, and puts the current station back to 0.
  void applyPreferences(const Preferences& accepted);

 private:
  // Takes back what a pass changed in its inputs (the current station, which
  // the section pass keeps within 0..stationCount).
  void takeBack(const HydroSettings& settings) { currentStation = settings.currentStation; }

  ShellPort* port_ = nullptr;
  bool viewDataMark_ = false;
  unsigned fallThroughShown_ = 0;  // imported-hull lines already reported for this design
  int changesUnderWay_ = 0;
  Change heldChanges_ = Change::None;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
};

// The view windows' start values, rounded half to even (modelScale is 0 at
// start-up). sectionPictureRatio: height over width of the stations window's
// section picture. volumeViewWindow: the volume graph's window, which the
// hydrostatics keep.
void setStartViewWindows(ViewState& view, ViewWindow& volumeViewWindow, double modelScale,
                         double sectionPictureRatio);

// The selected vertex's x, y and z in display units, as shown texts; nullopt
// when no valid vertex is selected.
std::optional<std::array<std::string, 3>> selectedVertexTexts(const Workspace& ws);

// The windows whose typed texts start-up converts into display units, and
// their boxes.
enum class StartWindow { DataPanel, NewDesign, Wizard };
enum class StartBox {
  StartMeasuredFrom,
  EndMeasuredFrom,
  PaddlerWeight,
  Paddler1Weight,
  Paddler2Weight,
  CargoWeight,
  MaterialWeight,
  CockpitLength,
  CockpitWidth,
  CockpitAftToCG,
  Beam,
  Length,
  DistanceBetweenCockpits,
  Cockpit1Length,
  Cockpit1Width,
  Cockpit1AftToCG,
  Cockpit2Length,
  Cockpit2Width,
  Cockpit2AftToCG,
};

// A window text that start-up converts into display units.
struct ConvertedText {
  StartWindow window;
  StartBox box;
  const char* defaultText;
  UnitKind kind;
};
const std::vector<ConvertedText>& startupConvertedTexts();
// The text a default shows in the given units.
std::string startupText(const ConvertedText& t, const DisplayUnits& units);

}  // namespace kv
