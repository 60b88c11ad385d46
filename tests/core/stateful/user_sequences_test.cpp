// Random sequences of the workspace's own commands, as a user strings them
// together, on a table of designs. After every step:
//  * every number of the design is finite and no read-out says otherwise;
//  * the design saves, the file reads back and saves to the same text;
//  * opened again, the saved design settles at once: a second open and save
//    writes the same text (open, save, open, save is a fixed point), and the
//    first open moves no number beyond the last digits of rounding;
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

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/data_panel_commands.h"
#include "core/app/design_commands.h"
#include "core/app/new_design.h"
#include "core/app/panel_layout_commands.h"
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

// Two texts of a design file alike but for the last digits of rounding: the
// same lines, numbers within a hair of each other, every other line equal.
std::string FirstDrift(const std::string& a, const std::string& b) {
  const std::vector<std::string> la = test::splitLines(a), lb = test::splitLines(b);
  if (la.size() != lb.size())
    return "the saved file has " + std::to_string(lb.size()) + " lines, not " + std::to_string(la.size());
  for (std::size_t i = 0; i < la.size(); ++i) {
    if (la[i] == lb[i]) continue;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(la[i].c_str(), &endA);
    const double y = std::strtod(lb[i].c_str(), &endB);
    const bool numbers = endA != la[i].c_str() && *endA == '\0' && endB != lb[i].c_str() && *endB == '\0';
    if (numbers && std::fabs(x - y) <= 1e-9 * std::max(1.0, std::fabs(x))) continue;
    return "line " + std::to_string(i + 1) + ": " + la[i] + " became " + lb[i];
  }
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
  if (twice != once) return "open, save, open, save is no fixed point: " + FirstDrift(once, twice);
  if (const std::string drift = FirstDrift(text, once); !drift.empty())
    return "opening moves the design: " + drift;
  return "";
}

class Session {
 public:
  Session(const std::string& fixture, unsigned seed) : rng_(seed) {
    ws_.setPort(&port_);
    ws_.programFolder = std::string(KORVANEL_FIXTURES) + "/../../data";
    path_ = dir_.file("design.KVL");
    std::filesystem::copy_file(test::fixturePath(fixture), path_);
    opened_ = OpenDesign(ws_, path_);
    for (const ViewId v : kMainViews) ws_.view.main(v).markerSize = 0.25;
  }
  bool opened() const { return opened_; }
  const std::vector<std::string>& log() const { return log_; }
  Workspace& ws() { return ws_; }

  // One random command and the passes the timers it armed run.
  std::string step() {
    port_.timerArmed = 0;
    const std::string problem = command();
    if (!problem.empty()) return problem;
    if (port_.timerArmed != 0) ws_.timer1Pass();
    return Unsound(ws_);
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

  void drag(ViewId view) {
    const int v = anyVertex();
    if (v == 0) return;
    const Point3D p = d().vertices[static_cast<std::size_t>(v)].pos;
    const double u = p.x * L();
    const double w = (view == ViewId::Side ? p.y : p.z) * L();
    const double du = delta(), dw = delta();
    note("drag vertex " + std::to_string(v) + " in view " + std::to_string(static_cast<int>(view)) + " by " +
         std::to_string(du) + ", " + std::to_string(dw));
    constexpr PictureMetrics picture{800, 400, 15.0, 15.0};
    ViewMouseDown(ws_, view, at(u, w), picture);
    ViewMouseMove(ws_, view, at(u + du / 2, w + dw / 2), picture);
    ViewMouseMove(ws_, view, at(u + du, w + dw), picture);
    ViewMouseUp(ws_, view);
  }

  void nudge(ViewId view) {
    const int v = anyVertex();
    if (v == 0) return;
    const Point3D p = d().vertices[static_cast<std::size_t>(v)].pos;
    constexpr PictureMetrics picture{800, 400, 15.0, 15.0};
    ViewMouseDown(ws_, view, at(p.x * L(), (view == ViewId::Side ? p.y : p.z) * L()), picture);
    ViewMouseUp(ws_, view);
    const int key = pick(37, 40);
    const int times = chance(0.1) ? pick(50, 400) : pick(1, 8);
    note("nudge vertex " + std::to_string(v) + " key " + std::to_string(key) + " x" + std::to_string(times));
    for (int i = 0; i < times; ++i) {
      ViewKeyDown(ws_, view, KeyEvent{key, 0, i > 0});
      if (i + 1 < times) ViewKeyUp(ws_, view, KeyEvent{key, 0, true});
    }
    ViewKeyUp(ws_, view, KeyEvent{key, 0, false});
    for (int tick = 0; tick < 5; ++tick) ws_.timer3Tick();
  }

  void typedCoordinate() {
    const int v = anyVertex();
    if (v == 0) return;
    ws_.selectedVertex = v;
    const int axis = pick(0, 2);
    const double now = std::array{
        d().vertices[static_cast<std::size_t>(v)].pos.x, d().vertices[static_cast<std::size_t>(v)].pos.y,
        d().vertices[static_cast<std::size_t>(v)].pos.z}[static_cast<std::size_t>(axis)];
    const std::string text = typed(now * L() + 1);
    note("vertex " + std::to_string(v) + " axis " + std::to_string(axis) + " typed " + text);
    SetSelectedCoordinate(ws_, axis, text);
  }

  void setButton() {
    const SetButtonInfo& b = setButtons()[static_cast<std::size_t>(pick(0, kSetButtonCount - 1))];
    double now = 10;
    const auto texts = dataPanelInputTexts(ws_);
    if (auto it = texts.find(b.op); it != texts.end()) now = std::atof(it->second.c_str());
    if (b.op == ParamOp::Height) now = ws_.hydro.hullHeight;
    const std::string text = typed(now);
    note(std::string(b.name) + " with " + text);
    SetButtonClick(ws_, b.op, text);
  }

  void newDesign() {
    NewDesignEntries e;
    e.tandem = chance(0.3);
    e.panelCount = std::array{4, 6, 8}[static_cast<std::size_t>(pick(0, 2))];
    e.length = std::to_string(pick(120, 260));
    e.width = std::to_string(pick(20, 34));
    e.paddlerWeight = e.paddler1Weight = e.paddler2Weight = std::to_string(pick(100, 250));
    e.cockpitLength = e.cockpit1Length = e.cockpit2Length = "32";
    e.cockpitWidth = e.cockpit1Width = e.cockpit2Width = "17";
    e.cockpitAftToCG = e.cockpit1AftToCG = e.cockpit2AftToCG = "11";
    e.distanceBetweenCockpits = "60";
    note(std::string("File > New ") + (e.tandem ? "tandem" : std::to_string(e.panelCount) + " panels") + " " +
         e.length + " x " + e.width);
    if (BuildNewDesign(ws_, e, {})) path_.clear();
  }

  void joints() {
    const JointSliders s = ActivateJointPlacement(ws_);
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
    (void)s;
    CloseJointPlacement(ws_);
  }

  void layout() {
    const bool high = chance(0.3);
    note(std::string("Plans > ") + (high ? "High Quality" : "Quick Preview") +
         " Panels, plates moved and turned");
    if (!OpenPanelLayout(ws_, high, 800, 450)) return;
    for (int k = pick(0, 3); k > 0 && d().plateCount() > 0; --k) {
      const Plate& p = d().plates[static_cast<std::size_t>(pick(1, d().plateCount()))];
      const Point2D from = p.layoutPos;
      PanelLayoutPress(ws_, at(from.x, from.y, chance(0.3) ? 2 : 1));
      PanelLayoutMove(ws_, at(from.x + delta(), from.y + delta(), 1));
      PanelLayoutRelease(ws_);
    }
    ClosePanelLayout(ws_);
  }

  void view3d() {
    note("View > 3D Rendering, opened and closed");
    const std::optional<View3DOpening> o = Open3DView(ws_);
    if (!o) return;
    if (chance(0.5)) Set3DStressStations(ws_, true);
    Close3DView(ws_, *o);
  }

  void wizard() {
    WizardState s;
    const auto& table = DeckStyleTable();
    const DeckStyleRow* row = nullptr;
    do {
      row = &table[static_cast<std::size_t>(pick(0, static_cast<int>(table.size()) - 1))];
    } while (row->code == 907);
    s.sternIndex = row->sternIsTransom ? 1 : 0;
    s.deckOption = row->option;
    s.deckLines = row->lines;
    s.sliderLength = pick(kSliderLength.minimum, kSliderLength.maximum);
    s.sliderBeam = pick(kSliderBeam.minimum, kSliderBeam.maximum);
    s.sliderBeamAtLengthPercent =
        pick(kSliderBeamAtLengthPercent.minimum, kSliderBeamAtLengthPercent.maximum);
    SeedHull(s, nullptr);
    s.sliderDeckPanels = pick(kSliderDeckPanels.minimum, kSliderDeckPanels.maximum);
    NudgeSectionHeights(s);
    WizardDeckScreensInit(s, 1.0);
    DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
    s.deckStyle = row->code;
    s.hullPanelCount = pick(kSliderHullPanels.minimum, kSliderHullPanels.maximum);
    UpdateSectionChines(s);
    s.stationFwd.assign(static_cast<std::size_t>(s.hullPanelCount) + 1, Point3D{});
    s.stationAft = s.stationFwd;
    s.beamStationFraction = s.sliderBeamAtLengthPercent / 100.0;
    s.wizardPaddlerWeight = chance(0.2) ? 1e9 : real(0, 300);
    s.wizardCargoWeight = chance(0.2) ? 200000 : real(0, 100);
    s.wizardDesignPath = dir_.file("wizard.kvl");
    note("wizard finish: style " + std::to_string(row->code) + ", " + std::to_string(s.sliderLength) + " x " +
         std::to_string(s.sliderBeam) + ", " + std::to_string(s.hullPanelCount) + " hull panels, weights " +
         std::to_string(s.wizardPaddlerWeight) + ", " + std::to_string(s.wizardCargoWeight));
    const FinishOutcome r =
        FinishWizard(ws_, s, FindWizardGenerator(row->code), [](const std::string&) { return true; });
    if (r == FinishOutcome::Opened) path_ = s.wizardDesignPath;
  }

  // File > Save: what it wrote, Open must read.
  std::string save() {
    if (!ws_.designLoaded()) return "";
    if (path_.empty()) path_ = dir_.file("saved.KVL");
    ws_.design.designPath = path_;
    note("File > Save");
    if (!SaveDesign(ws_)) return "";
    const DesignReadResult r = ReadDesignFile(path_);
    if (!r.ok) return "File > Save wrote a file that Open refuses: " + r.problem;
    if (chance(0.5)) {
      note("File > Open of the saved file");
      OpenDesign(ws_, path_);
    }
    return "";
  }

  std::string command() {
    if (!ws_.designLoaded()) {
      newDesign();
      return "";
    }
    switch (pick(0, 19)) {
      case 0:
      case 1:
        drag(ViewId::Side);
        break;
      case 2:
        drag(ViewId::Top);
        break;
      case 3:
        drag(ViewId::Bottom);
        break;
      case 4:
        nudge(std::array{ViewId::Side, ViewId::Top, ViewId::Bottom}[static_cast<std::size_t>(pick(0, 2))]);
        break;
      case 5:
        typedCoordinate();
        break;
      case 6:
      case 7:
        setButton();
        break;
      case 8:
        note("Detect");
        Detect(ws_);
        break;
      case 9:
      case 10:
        note("Undo");
        ws_.undoStep();
        break;
      case 11:
        note("Redo");
        ws_.redoStep();
        break;
      case 12:
        note("Add Bulkhead");
        ws_.addBulkhead();
        break;
      case 13:
        if (d().bulkheadCount() > 0) ws_.view.selectedBulkhead = pick(1, d().bulkheadCount());
        note("Remove Bulkhead");
        ws_.removeBulkhead();
        break;
      case 14:
        newDesign();
        break;
      case 15:
        joints();
        break;
      case 16:
        layout();
        break;
      case 17:
        view3d();
        break;
      case 18:
        wizard();
        break;
      default:
        return save();
    }
    return "";
  }

  std::mt19937 rng_;
  Port port_;
  Workspace ws_;
  test::ScratchDir dir_;
  std::string path_;
  bool opened_ = false;
  std::vector<std::string> log_;
};

// Runs one seeded sequence; "" when every step left a sound design,
// otherwise the failure with the steps that led to it.
std::string RunSequence(const char* fixture, int seed, int steps) {
  Session s(fixture, static_cast<unsigned>(seed));
  if (!s.opened()) return std::string(fixture) + " does not open";
  for (int i = 1; i <= steps; ++i) {
    const std::string problem = s.step();
    if (problem.empty()) continue;
    std::string failure = std::string(fixture) + ", seed " + std::to_string(seed) + ", step " +
                          std::to_string(i) + ": " + problem;
    for (const std::string& line : s.log()) failure += "\n  " + line;
    // The design as it was saved, for the fuzz corpus or a closer look.
    if (const char* keep = std::getenv("KORVANEL_STATEFUL_KEEP")) {
      Design saved = s.ws().design;
      ResetDesignLayoutDefaults(saved);
      test::writeBytes(std::string(keep) + "/" + std::to_string(seed) + "-" + std::to_string(i) + ".KVL",
                       WriteDesignText(saved));
    }
    return failure;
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

// Sequences that long runs once found unsound, replayed as they were.
TEST(UserSequenceFindings, StaySound) {
  struct Finding {
    const char* fixture;
    int seed;
    int steps;
  };
  const Finding findings[] = {
      // A floater dragged past the bow and put back kept no place on its chine.
      {"wizard_covered_ends.kvl", 1029, 2},
  };
  for (const Finding& f : findings) EXPECT_EQ(RunSequence(f.fixture, f.seed, f.steps), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UserSequences,
                         ::testing::Values("kayak8.KVL", "v1_4_1.KVL", "v1_5.KVL", "imported_kayak.KVL",
                                           "v1_3.KVL", "wizard_covered_ends.kvl",
                                           "wizard_recessed_cockpit_transom_edges.kvl"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace kv
