// Random sequences of the workspace's own commands, as a user strings them
// together, on a table of designs (the shipped fixtures, and the designs
// File > New builds from each template). After every step:
//  * every number of the design is finite and no read-out says otherwise;
//  * the design saves, the file reads back and saves to the same text;
//  * opened again, the saved design saves to the same text, and a second
//    open and save writes it again (open, save, open, save is a fixed
//    point): what a step leaves is what File > Open would rebuild from it;
//  * every file File > Save wrote is one File > Open reads.
//
// Seeded, so a failure names its fixture, seed and steps and comes back the
// same. The CI share is short; scripts/stateful.sh runs many seeds for as
// long as it is given:
//   KORVANEL_STATEFUL_SEEDS     seeds per fixture (default 1)
//   KORVANEL_STATEFUL_STEPS     steps per sequence (default 8)
//   KORVANEL_STATEFUL_FIRST_SEED the first seed (default 1)
//   KORVANEL_STATEFUL_KEEP      a folder that keeps a failing design's file
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/data_panel_commands.h"
#include "core/app/design_commands.h"
#include "core/app/new_design.h"
#include "core/app/panel_exports.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/preferences_form.h"
#include "core/app/puzzle_joint_commands.h"
#include "core/app/view3d_commands.h"
#include "core/app/view_editing.h"
#include "core/app/wizard_finish.h"
#include "core/app/workspace.h"
#include "core/model/design_bounds.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/joint_points.h"
#include "core/model/model_test_util.h"
#include "core/wizard/wizard_editors.h"
#include "core/wizard/wizard_pages.h"
#include "support/message_port.h"
#include "support/readout_check.h"

namespace kv {
namespace {

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

using Port = test::MessagePort;

// The first line in which two texts of a design file differ, or "".
std::string FirstDifference(const std::string& a, const std::string& b) {
  const std::vector<std::string> la = test::splitLines(a), lb = test::splitLines(b);
  for (std::size_t i = 0; i < la.size() && i < lb.size(); ++i) {
    if (la[i] != lb[i]) return "line " + std::to_string(i + 1) + ": " + la[i] + " became " + lb[i];
  }
  if (la.size() != lb.size())
    return "the saved file has " + std::to_string(lb.size()) + " lines, not " + std::to_string(la.size());
  return "";
}

// The design as File > Open leaves it, saved: "" when the text is refused.
std::string OpenedAndSaved(const std::string& text, std::string& problem) {
  DesignReadResult r = ReadDesignText(text);
  if (!r.ok) {
    problem = "the reader refuses the saved design: " + r.problem;
    return "";
  }
  Workspace ws;
  if (!OpenReadDesign(ws, std::move(r), "again.KVL")) {
    problem = "the saved design does not open";
    return "";
  }
  ws.timer1Pass();
  return WriteDesignText(ws.design);
}

// The first broken rule of a sound design after a step, or "".
std::string Unsound(const Workspace& ws) {
  if (!ws.designLoaded()) return "";
  if (!DesignIsFinite(ws.design)) return "a number of the design is not finite";
  // No fixture holds a joint off its chines, and no step may leave one.
  if (const auto off = FindJointOffChines(ws.design))
    return "joint " + std::to_string(off->joint) + " of panel " + std::to_string(off->panel) +
           " lies off its chines: " + off->reason;
  const std::vector<std::string> bad = test::NonNumberReadOuts(ws.hydro);
  if (!bad.empty()) return "a read-out is not a number: " + bad.front();
  // Open leaves the layout's defaults in the design; they are no drift.
  Design saved = ws.design;
  ResetDesignLayoutDefaults(saved);
  const std::string text = WriteDesignText(saved);
  const DesignReadResult back = ReadDesignText(text);
  if (!back.ok) return "the reader refuses the saved design: " + back.problem;
  if (WriteDesignText(back.design) != text) return "the saved design reads back to another design";
  std::string problem;
  const std::string once = OpenedAndSaved(text, problem);
  if (!problem.empty()) return problem;
  const std::string twice = OpenedAndSaved(once, problem);
  if (!problem.empty()) return problem;
  if (twice != once) return "open, save, open, save is no fixed point: " + FirstDifference(once, twice);
  if (const std::string drift = FirstDifference(text, once); !drift.empty())
    return "opening moves the design: " + drift;
  return "";
}

// The commands a random step draws from. Sequences found with a table
// replay with it: a seed means the same steps only over the same table.
enum class CommandTable {
  // Views, Set buttons, Detect, Undo and Redo, bulkheads, File > New,
  // joints, the layout, the 3D view, the wizard, File > Save.
  First = 20,
  // Besides: a bulkhead's typed place, the preferences' station count, the
  // layout with its exports, and the 3D view with its exports (and the
  // preferences changed while it is open).
  Whole = 25,
};

// The choices of the wizard's pages that a finish takes.
struct WizardChoice {
  int style = 0;
  int length = 0;
  int beam = 0;
  int beamAtPercent = 0;
  int deckPanels = 0;
  int hullPanels = 0;
  double paddlerWeight = 0.0;
  double cargoWeight = 0.0;
};

// A fixture is a design file of tests/fixtures, or "File > New" with a
// template's name: the design the new-design dialog builds from it.
constexpr const char* kNewDesignPrefix = "File > New ";

class Session {
 public:
  Session(const std::string& fixture, unsigned seed, CommandTable table = CommandTable::Whole)
      : rng_(seed), table_(table) {
    ws_.setPort(&port_);
    ws_.setFolders(std::string(KORVANEL_FIXTURES) + "/../../data", dir_.path().string());
    for (const ViewId v : kMainViews) ws_.view.main(v).markerSize = 0.25;
    if (fixture.rfind(kNewDesignPrefix, 0) == 0) {
      const std::string name = fixture.substr(std::string(kNewDesignPrefix).size());
      opened_ = newDesign(name == "ntkvl", name == "nkkvl22" ? 4 : name == "nkkvl42" ? 8 : 6, 204, 23, 180);
      log_.clear();
      return;
    }
    path_ = dir_.file("design.KVL");
    std::filesystem::copy_file(test::fixturePath(fixture), path_);
    opened_ = OpenDesign(ws_, path_);
  }
  bool opened() const { return opened_; }
  const std::vector<std::string>& log() const { return log_; }
  Workspace& ws() { return ws_; }

  // One random command and the passes the timers it armed run.
  std::string step() {
    return run([this] { return command(); });
  }

  // One given command, as a step: the passes its timers armed, then the
  // rules of a sound design.
  template <typename Command>
  std::string run(Command command) {
    port_.timerArmed = 0;
    const std::string problem = command();
    if (!problem.empty()) return problem;
    if (port_.timerArmed != 0) ws_.timer1Pass();
    return Unsound(ws_);
  }

  // ---- the commands, each as a user gives it --------------------------------

  // A vertex dragged in a view by (du, dw) inches in the view's plane.
  void dragVertex(ViewId view, int v, double du, double dw) {
    const Point3D p = d().vertices[static_cast<std::size_t>(v)].pos;
    const double u = p.x * L();
    const double w = (view == ViewId::Side ? p.y : p.z) * L();
    note("drag vertex " + std::to_string(v) + " in view " + std::to_string(static_cast<int>(view)) + " by " +
         std::to_string(du) + ", " + std::to_string(dw));
    constexpr PictureMetrics picture{800, 400, 15.0, 15.0};
    ViewMouseDown(ws_, view, at(u, w), picture);
    ViewMouseMove(ws_, view, at(u + du / 2, w + dw / 2), picture);
    ViewMouseMove(ws_, view, at(u + du, w + dw), picture);
    ViewMouseUp(ws_, view);
  }

  // A vertex picked, then an arrow key (37 to 40) pressed `times` times and
  // the nudge timer's five ticks run.
  void nudgeVertex(ViewId view, int v, int key, int times) {
    const Point3D p = d().vertices[static_cast<std::size_t>(v)].pos;
    constexpr PictureMetrics picture{800, 400, 15.0, 15.0};
    ViewMouseDown(ws_, view, at(p.x * L(), (view == ViewId::Side ? p.y : p.z) * L()), picture);
    ViewMouseUp(ws_, view);
    note("nudge vertex " + std::to_string(v) + " key " + std::to_string(key) + " x" + std::to_string(times));
    for (int i = 0; i < times; ++i) {
      ViewKeyDown(ws_, view, KeyEvent{key, 0, i > 0});
      if (i + 1 < times) ViewKeyUp(ws_, view, KeyEvent{key, 0, true});
    }
    ViewKeyUp(ws_, view, KeyEvent{key, 0, false});
    for (int tick = 0; tick < 5; ++tick) ws_.timer3Tick();
  }

  // The Selection tab: a vertex's coordinate (axis 0, 1, 2) typed.
  void typeCoordinate(int v, int axis, const std::string& text) {
    ws_.selectedVertex = v;
    note("vertex " + std::to_string(v) + " axis " + std::to_string(axis) + " typed " + text);
    SetSelectedCoordinate(ws_, axis, text);
  }

  // The Selection tab: a bulkhead's place typed into X.
  void typeBulkhead(int b, const std::string& text) {
    ws_.selectedVertex = -1;
    ws_.view.selectedBulkhead = b;
    note("bulkhead " + std::to_string(b) + " typed " + text);
    SetSelectedCoordinate(ws_, 0, text);
  }

  void set(ParamOp op, const std::string& text) {
    note(std::string(setButtonOf(op)->name) + " with " + text);
    SetButtonClick(ws_, op, text);
  }

  void detect() {
    note("Detect");
    Detect(ws_);
  }
  void undo() {
    note("Undo");
    ws_.undoStep();
  }
  void redo() {
    note("Redo");
    ws_.redoStep();
  }
  void addBulkhead() {
    note("Add Bulkhead");
    ws_.addBulkhead();
  }
  void removeBulkhead() {
    note("Remove Bulkhead");
    ws_.removeBulkhead();
  }

  // File > New from the single-cockpit tab (4, 6 or 8 panels) or the tandem
  // tab, with cockpits 32 x 17 in, 11 in aft to the paddler.
  bool newDesign(bool tandem, int panels, int length, int width, int weight) {
    NewDesignEntries e;
    e.tandem = tandem;
    e.panelCount = panels;
    e.length = std::to_string(length);
    e.width = std::to_string(width);
    e.paddlerWeight = e.paddler1Weight = e.paddler2Weight = std::to_string(weight);
    e.cockpitLength = e.cockpit1Length = e.cockpit2Length = "32";
    e.cockpitWidth = e.cockpit1Width = e.cockpit2Width = "17";
    e.cockpitAftToCG = e.cockpit1AftToCG = e.cockpit2AftToCG = "11";
    e.distanceBetweenCockpits = "60";
    note(std::string("File > New ") + (e.tandem ? "tandem" : std::to_string(e.panelCount) + " panels") + " " +
         e.length + " x " + e.width);
    const bool built = BuildNewDesign(ws_, e, {});
    if (built) path_.clear();
    return built;
  }

  // Edit > Puzzle Joints: a joint added on a panel at the sliders' places.
  void addJoint(int panel, int top, int bottom) {
    ActivateJointPlacement(ws_);
    SelectJointPanel(ws_, panel);
    note("add joint on panel " + std::to_string(panel) + " at " + std::to_string(top) + ", " +
         std::to_string(bottom));
    MoveJointSliders(ws_, top, bottom);
    AddJointAtSliders(ws_, top, bottom);
    CloseJointPlacement(ws_);
  }

  // Plans > Quick Preview or High Quality Panels: the layout opened (true
  // when it opened; it stays open).
  bool openLayout(bool high) {
    note(std::string("Plans > ") + (high ? "High Quality" : "Quick Preview") + " Panels");
    return OpenPanelLayout(ws_, high, 800, 450);
  }
  // A plate of the open layout dragged (button 1) or turned (button 2).
  void movePlate(int plate, int button, double dx, double dy) {
    const Point2D from = d().plates[static_cast<std::size_t>(plate)].layoutPos;
    note("plate " + std::to_string(plate) + (button == 1 ? " moved by " : " turned by ") +
         std::to_string(dx) + ", " + std::to_string(dy));
    PanelLayoutPress(ws_, at(from.x, from.y, button));
    PanelLayoutMove(ws_, at(from.x + dx, from.y + dy, 1));
    PanelLayoutRelease(ws_);
  }
  // The open layout's DXF drawing and offsets table, every box ticked.
  void exportLayout() {
    note("Export Dxf and Panel Offsets");
    for (bool& box : ws_.panelLayout.boxes) box = true;
    ExportPanelDxf(ws_, dir_.file("panels.dxf"));
    ExportPanelOffsets(ws_, dir_.file("panels.csv"), OffsetsFormat::InchDecimals);
  }
  void closeLayout() {
    note("the layout closed");
    ClosePanelLayout(ws_);
  }

  // View > 3D Rendering: opened (true when it opened; it stays open).
  std::optional<View3DOpening> open3DView() {
    note("View > 3D Rendering");
    return Open3DView(ws_);
  }
  void export3DModel() {
    note("3D: DXF Model");
    Export3DModel(ws_, MeshOptions{}, dir_.file("model.dxf"));
  }
  void export3DWireFrame() {
    note("3D: DXF Wire Frame");
    Export3DWireFrame(ws_, dir_.file("wire.dxf"));
  }
  void close3DView(const View3DOpening& opening) {
    note("3D view closed");
    Close3DView(ws_, opening);
  }

  // Preferences: the "Number of Stations" box typed, OK pressed.
  void preferencesStations(const std::string& text) {
    note("Preferences: stations " + text);
    PreferencesTexts texts = preferencesTexts(ws_.currentPreferences(), ws_.units.lengthUnitFactor);
    texts.numberOfSections = text;
    const PreferencesOkResult r = preferencesOk(texts, ws_.currentPreferences(), ws_.units.lengthUnitFactor);
    if (!r.refused) ws_.applyPreferences(r.prefs);
  }

  // The wizard's pages as chosen, then Finish, which replaces the design.
  void finishWizard(const WizardChoice& c) {
    const DeckStyleRow* row = nullptr;
    for (const DeckStyleRow& r : DeckStyleTable()) {
      if (r.code == c.style) row = &r;
    }
    if (row == nullptr) return;
    WizardState s;
    s.sternIndex = row->sternIsTransom ? 1 : 0;
    s.deckOption = row->option;
    s.deckLines = row->lines;
    s.sliderLength = c.length;
    s.sliderBeam = c.beam;
    s.sliderBeamAtLengthPercent = c.beamAtPercent;
    SeedHull(s, nullptr);
    s.sliderDeckPanels = c.deckPanels;
    NudgeSectionHeights(s);
    WizardDeckScreensInit(s, 1.0);
    DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
    s.deckStyle = row->code;
    s.hullPanelCount = c.hullPanels;
    UpdateSectionChines(s);
    s.stationFwd.assign(static_cast<std::size_t>(s.hullPanelCount) + 1, Point3D{});
    s.stationAft = s.stationFwd;
    s.beamStationFraction = s.sliderBeamAtLengthPercent / 100.0;
    s.wizardPaddlerWeight = c.paddlerWeight;
    s.wizardCargoWeight = c.cargoWeight;
    s.wizardDesignPath = dir_.file("wizard.kvl");
    note("wizard finish: style " + std::to_string(row->code) + ", " + std::to_string(s.sliderLength) + " x " +
         std::to_string(s.sliderBeam) + ", " + std::to_string(s.hullPanelCount) + " hull panels, weights " +
         std::to_string(s.wizardPaddlerWeight) + ", " + std::to_string(s.wizardCargoWeight));
    const FinishOutcome r =
        FinishWizard(ws_, s, FindWizardGenerator(row->code), [](const std::string&) { return true; });
    if (r == FinishOutcome::Opened) path_ = s.wizardDesignPath;
  }

  // File > Save: what it wrote, Open must read. `saved` tells whether it
  // wrote.
  std::string save(bool& saved) {
    saved = false;
    if (!ws_.designLoaded()) return "";
    if (path_.empty()) path_ = dir_.file("saved.KVL");
    ws_.design.designPath = path_;
    note("File > Save");
    if (!SaveDesign(ws_)) return "";
    const DesignReadResult r = ReadDesignFile(path_);
    if (!r.ok) return "File > Save wrote a file that Open refuses: " + r.problem;
    saved = true;
    return "";
  }
  // File > Open of the file last saved.
  void reopen() {
    note("File > Open of the saved file");
    OpenDesign(ws_, path_);
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  void note(const std::string& what) { log_.push_back(what); }
  Design& d() { return ws_.design; }
  double L() const { return ws_.design.modelScale; }

  // A value as a user types it: near the present one, or something extreme.
  std::string typed(double ordinary) {
    static const char* extremes[] = {"0",  "-5",  "1e9",   "-1e9", "1e308",
                                     "12", "360", "0.001", "abc",  "200000"};
    if (chance(0.3)) return extremes[pick(0, static_cast<int>(std::size(extremes)) - 1)];
    std::ostringstream out;
    out << ordinary * real(0.7, 1.3);
    return out.str();
  }

  int anyVertex() { return d().vertexCount() > 0 ? pick(1, d().vertexCount()) : 0; }

  MouseEvent at(double x, double y, int button = 1) {
    MouseEvent e;
    e.button = button;
    e.x = x;
    e.y = y;
    return e;
  }
  double delta() { return chance(0.1) ? real(-600, 600) : real(-8, 8); }

  // ---- the random choices --------------------------------------------------

  void randomDrag(ViewId view) {
    const int v = anyVertex();
    if (v == 0) return;
    const double du = delta(), dw = delta();
    dragVertex(view, v, du, dw);
  }

  void randomNudge(ViewId view) {
    const int v = anyVertex();
    if (v == 0) return;
    const int key = pick(37, 40);
    const int times = chance(0.1) ? pick(50, 400) : pick(1, 8);
    nudgeVertex(view, v, key, times);
  }

  void randomCoordinate() {
    const int v = anyVertex();
    if (v == 0) return;
    const int axis = pick(0, 2);
    const Point3D& p = d().vertices[static_cast<std::size_t>(v)].pos;
    const double now = std::array{p.x, p.y, p.z}[static_cast<std::size_t>(axis)];
    typeCoordinate(v, axis, typed(now * L() + 1));
  }

  void randomBulkheadPlace() {
    if (d().bulkheadCount() == 0) return;
    const int b = pick(1, d().bulkheadCount());
    typeBulkhead(b, typed(d().bulkheadHandles[static_cast<std::size_t>(b)].x + 1));
  }

  void randomSetButton() {
    const SetButtonInfo& b = setButtons()[static_cast<std::size_t>(pick(0, kSetButtonCount - 1))];
    double now = 10;
    const auto texts = dataPanelInputTexts(ws_);
    if (auto it = texts.find(b.op); it != texts.end()) now = std::atof(it->second.c_str());
    if (b.op == ParamOp::Height) now = ws_.hydro.hullHeight;
    set(b.op, typed(now));
  }

  void randomNewDesign() {
    const bool tandem = chance(0.3);
    const int panels = std::array{4, 6, 8}[static_cast<std::size_t>(pick(0, 2))];
    const int length = pick(120, 260);
    const int width = pick(20, 34);
    newDesign(tandem, panels, length, width, pick(100, 250));
  }

  void randomJoint() {
    ActivateJointPlacement(ws_);
    if (d().panelCount() == 0) return;
    const int panel = pick(1, d().panelCount());
    const JointSliders on = SelectJointPanel(ws_, panel);
    const int lo = on.range.min, hi = on.range.max;
    auto place = [&] { return chance(0.2) ? pick(lo - 50, hi + 50) : pick(lo, std::max(lo, hi)); };
    const int what = pick(0, 2);
    if (what == 0 || d().jointCount() == 0) {
      const int top = place(), bottom = chance(0.5) ? top : place();
      note("add joint on panel " + std::to_string(panel) + " at " + std::to_string(top) + ", " +
           std::to_string(bottom));
      MoveJointSliders(ws_, top, bottom);
      AddJointAtSliders(ws_, top, bottom);
    } else if (what == 1) {
      const int j = pick(1, d().jointCount());
      const int top = place(), bottom = place();
      note("move joint " + std::to_string(j) + " to " + std::to_string(top) + ", " + std::to_string(bottom));
      if (SelectPlacedJoint(ws_, j)) MoveJointSliders(ws_, top, bottom);
    } else {
      const int j = pick(1, d().jointCount());
      note("remove joint " + std::to_string(j));
      if (SelectPlacedJoint(ws_, j)) RemoveSelectedJoint(ws_);
    }
    CloseJointPlacement(ws_);
  }

  void randomPlateMoves() {
    for (int k = pick(0, 3); k > 0 && d().plateCount() > 0; --k) {
      const int plate = pick(1, d().plateCount());
      const int button = chance(0.3) ? 2 : 1;
      // Drawn in the order the first sequences drew them, so that they
      // replay.
      const double dy = delta();
      const double dx = delta();
      movePlate(plate, button, dx, dy);
    }
  }

  void randomLayout() {
    if (openLayout(chance(0.3))) {
      randomPlateMoves();
      closeLayout();
    }
  }

  // The layout with its exports, and what the user may do once it closes
  // while the plates are still those of the layout.
  void randomLayoutWithExports() {
    if (!openLayout(chance(0.5))) return;
    randomPlateMoves();
    for (int k = pick(1, 2); k > 0; --k) exportLayout();
    closeLayout();
  }

  void randomView3D() {
    note("View > 3D Rendering, opened and closed");
    const std::optional<View3DOpening> o = Open3DView(ws_);
    if (!o) return;
    if (chance(0.5)) Set3DStressStations(ws_, true);
    Close3DView(ws_, *o);
  }

  // The 3D view with its exports, the preferences perhaps changed while it
  // is open.
  void randomView3DWithExports() {
    const std::optional<View3DOpening> o = open3DView();
    if (!o) return;
    if (chance(0.5)) Set3DStressStations(ws_, true);
    for (int k = pick(0, 2); k > 0; --k) export3DModel();
    if (chance(0.3)) export3DWireFrame();
    if (chance(0.3)) preferencesStations(std::to_string(pick(5, 110)));
    close3DView(*o);
  }

  void randomPreferences() { preferencesStations(chance(0.2) ? typed(50) : std::to_string(pick(5, 110))); }

  void randomWizard() {
    const auto& table = DeckStyleTable();
    const DeckStyleRow* row = nullptr;
    do {
      row = &table[static_cast<std::size_t>(pick(0, static_cast<int>(table.size()) - 1))];
    } while (row->code == 907);
    WizardChoice c;
    c.style = row->code;
    c.length = pick(kSliderLength.minimum, kSliderLength.maximum);
    c.beam = pick(kSliderBeam.minimum, kSliderBeam.maximum);
    c.beamAtPercent = pick(kSliderBeamAtLengthPercent.minimum, kSliderBeamAtLengthPercent.maximum);
    c.deckPanels = pick(kSliderDeckPanels.minimum, kSliderDeckPanels.maximum);
    c.hullPanels = pick(kSliderHullPanels.minimum, kSliderHullPanels.maximum);
    c.paddlerWeight = chance(0.2) ? 1e9 : real(0, 300);
    c.cargoWeight = chance(0.2) ? 200000 : real(0, 100);
    finishWizard(c);
  }

  std::string randomSave() {
    bool saved = false;
    const std::string problem = save(saved);
    if (saved && chance(0.5)) reopen();
    return problem;
  }

  std::string command() {
    if (!ws_.designLoaded()) {
      randomNewDesign();
      return "";
    }
    switch (pick(0, static_cast<int>(table_) - 1)) {
      case 0:
      case 1:
        randomDrag(ViewId::Side);
        break;
      case 2:
        randomDrag(ViewId::Top);
        break;
      case 3:
        randomDrag(ViewId::Bottom);
        break;
      case 4:
        randomNudge(
            std::array{ViewId::Side, ViewId::Top, ViewId::Bottom}[static_cast<std::size_t>(pick(0, 2))]);
        break;
      case 5:
        randomCoordinate();
        break;
      case 6:
      case 7:
        randomSetButton();
        break;
      case 8:
        detect();
        break;
      case 9:
      case 10:
        undo();
        break;
      case 11:
        redo();
        break;
      case 12:
        addBulkhead();
        break;
      case 13:
        if (d().bulkheadCount() > 0) ws_.view.selectedBulkhead = pick(1, d().bulkheadCount());
        removeBulkhead();
        break;
      case 14:
        randomNewDesign();
        break;
      case 15:
        randomJoint();
        break;
      case 16:
        randomLayout();
        break;
      case 17:
        randomView3D();
        break;
      case 18:
        randomWizard();
        break;
      case 19:
        return randomSave();
      case 20:
        randomBulkheadPlace();
        break;
      case 21:
        randomPreferences();
        break;
      case 22:
        randomLayoutWithExports();
        break;
      case 23:
        randomView3DWithExports();
        break;
      default:
        return randomSave();
    }
    return "";
  }

  std::mt19937 rng_;
  CommandTable table_;
  Port port_;
  Workspace ws_;
  test::ScratchDir dir_;
  std::string path_;
  bool opened_ = false;
  std::vector<std::string> log_;
};

// The failure of a step with the steps that led to it, and the design as
// it was saved kept for the fuzz corpus or a closer look.
std::string Failure(Session& s, const std::string& where, const std::string& problem) {
  std::string failure = where + ": " + problem;
  for (const std::string& line : s.log()) failure += "\n  " + line;
  if (const char* keep = std::getenv("KORVANEL_STATEFUL_KEEP")) {
    Design saved = s.ws().design;
    ResetDesignLayoutDefaults(saved);
    std::string name = where;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    test::writeBytes(std::string(keep) + "/" + name + ".KVL", WriteDesignText(saved));
  }
  return failure;
}

// Runs one seeded sequence; "" when every step left a sound design,
// otherwise the failure with the steps that led to it.
std::string RunSequence(const char* fixture, int seed, int steps, CommandTable table = CommandTable::Whole) {
  Session s(fixture, static_cast<unsigned>(seed), table);
  if (!s.opened()) return std::string(fixture) + " does not open";
  for (int i = 1; i <= steps; ++i) {
    const std::string problem = s.step();
    if (problem.empty()) continue;
    return Failure(s, std::string(fixture) + ", seed " + std::to_string(seed) + ", step " + std::to_string(i),
                   problem);
  }
  return "";
}

class UserSequences : public ::testing::TestWithParam<const char*> {};

TEST_P(UserSequences, EveryStepLeavesADesignThatSavesAndReopensUnchanged) {
  const int seeds = EnvInt("KORVANEL_STATEFUL_SEEDS", 1);
  const int steps = EnvInt("KORVANEL_STATEFUL_STEPS", 8);
  const int first = EnvInt("KORVANEL_STATEFUL_FIRST_SEED", 1);
  for (int seed = first; seed < first + seeds; ++seed) {
    const std::string failure = RunSequence(GetParam(), seed, steps);
    if (!failure.empty()) ADD_FAILURE() << failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UserSequences,
                         ::testing::Values("kayak8.KVL", "v1_2_1.KVL", "v1_3.KVL", "v1_4.KVL", "v1_4_1.KVL",
                                           "v1_5.KVL", "imported_kayak.KVL", "wizard_covered_ends.kvl",
                                           "wizard_covered_ends_transom_edges.kvl",
                                           "wizard_kayak_cockpit_transom_edges.kvl",
                                           "wizard_recessed_cockpit_transom_edges.kvl", "File > New nkkvl22",
                                           "File > New nkkvl32", "File > New nkkvl42", "File > New ntkvl"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Sequences that long runs once found unsound, replayed as they were.
TEST(UserSequenceFindings, StaySound) {
  struct Finding {
    const char* fixture;
    int seed;
    int steps;
    CommandTable table;
  };
  const Finding findings[] = {
      // A floater dragged past the bow and put back kept no place on its chine.
      {"wizard_covered_ends.kvl", 1029, 2, CommandTable::First},
      // Set Width on a wizard's design: a floater 1e-16 aft of the vertex
      // where its chine runs square to the stations held the place of the
      // vertex; its place taken again from its x lies 2.9e-9 aside.
      {"v1_4_1.KVL", 164616624, 3, CommandTable::First},
      // A floater that slid past where its chine turns back (a handle aft of
      // the segment's end): its x alone found the next segment.
      {"wizard_recessed_cockpit_transom_edges.kvl", 899247, 21, CommandTable::First},
  };
  for (const Finding& f : findings) EXPECT_EQ(RunSequence(f.fixture, f.seed, f.steps, f.table), "");
}

using Script = std::vector<std::function<void(Session&)>>;

// A sequence given step by step; "" when every step left a sound design.
std::string RunScript(Session& s, const char* fixture, const Script& steps) {
  if (!s.opened()) return std::string(fixture) + " does not open";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string problem = s.run([&] {
      steps[i](s);
      return std::string();
    });
    if (!problem.empty())
      return Failure(s, std::string(fixture) + ", step " + std::to_string(i + 1), problem);
  }
  return "";
}

std::string RunScript(const char* fixture, const Script& steps) {
  Session s(fixture, 1);
  return RunScript(s, fixture, steps);
}

// File > Save, then File > Open of the file saved.
void SaveAndOpen(Session& s) {
  bool saved = false;
  EXPECT_EQ(s.save(saved), "");
  EXPECT_TRUE(saved);
  s.reopen();
}

// Sequences other testers found unsound, rebuilt from their description.
TEST(UserSequenceFindings, FloatersOnWizardDesignsReopenWhereTheyWere) {
  // The aft handle of vertex 7 dragged aft past the segment's end: floater
  // 24 slid onto the part of its chine that runs back, where its x alone
  // found the next segment (half-breadth 3.83 in became 0 at reopen).
  EXPECT_EQ(RunScript("wizard_recessed_cockpit_transom_edges.kvl",
                      {[](Session& s) { s.dragVertex(ViewId::Side, 8, 5.9, 3); }, SaveAndOpen}),
            "");
  // A bulkhead removed and undone, a shorter hull, the 3D model exported
  // twice, 49 stations, then a side-view drag: the same turn (a height of
  // 0.0887 hull lengths became 0.0706 at reopen).
  EXPECT_EQ(RunScript("wizard_recessed_cockpit_transom_edges.kvl",
                      {[](Session& s) { s.removeBulkhead(); }, [](Session& s) { s.undo(); },
                       [](Session& s) { s.set(ParamOp::HullLength, "124.87"); },
                       [](Session& s) {
                         const std::optional<View3DOpening> o = s.open3DView();
                         ASSERT_TRUE(o.has_value());
                         s.export3DModel();
                         s.export3DModel();
                         s.close3DView(*o);
                       },
                       [](Session& s) { s.preferencesStations("49"); },
                       [](Session& s) { s.dragVertex(ViewId::Side, 7, 3, 15); }, SaveAndOpen}),
            "");
  // Set values refused and taken, a joint, drags that pull a chine's end far
  // down, then a typed coordinate: a floater held on the part of its chine
  // pulled down went back 0.6 hull lengths up at reopen.
  EXPECT_EQ(RunScript("wizard_kayak_cockpit_transom_edges.kvl",
                      {[](Session& s) { s.set(ParamOp::CargoWeight, "1e9"); },
                       [](Session& s) { s.set(ParamOp::Cockpit1Length, "39.18"); },
                       [](Session& s) { s.addJoint(4, 60, 60); },
                       [](Session& s) { s.dragVertex(ViewId::Bottom, 15, 92.894769, -70.37728); },
                       [](Session& s) { s.dragVertex(ViewId::Side, 10, 29.152601, -276.358006); },
                       [](Session& s) { s.typeCoordinate(45, 1, "3"); }, SaveAndOpen}),
            "");
}

// The plates and their places are part of the design: saved while the
// design holds a developed layout, it opens with them.
TEST(UserSequenceFindings, ADesignSavedWithItsLayoutReopensWithItsPlates) {
  for (const char* fixture : {"v1_4.KVL", "v1_2_1.KVL", "v1_4_1.KVL"}) {
    Session s(fixture, 1);
    std::vector<Plate> plates;
    EXPECT_EQ(RunScript(s, fixture,
                        {[](Session& s) { s.newDesign(false, 6, 204, 23, 180); },
                         [](Session& s) { s.set(ParamOp::CargoWeight, "40"); }, [](Session& s) { s.undo(); },
                         [](Session& s) {
                           ASSERT_TRUE(s.openLayout(true));
                           s.movePlate(1, 1, 12, 7);
                           s.movePlate(2, 2, 3, 9);
                           s.exportLayout();
                           s.exportLayout();
                           s.closeLayout();
                         },
                         [](Session& s) { s.redo(); }, [](Session& s) { s.detect(); },
                         [&plates](Session& s) {
                           plates = s.ws().design.plates;
                           SaveAndOpen(s);
                         }}),
              "")
        << fixture;
    EXPECT_GT(plates.size(), 1u) << fixture;
    EXPECT_EQ(s.ws().design.plates, plates) << fixture;
  }
}

}  // namespace
}  // namespace kv
