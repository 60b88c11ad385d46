// The data panel's Set buttons, water line search, typed coordinates and
// check boxes as workspace sequences: each button's change and message
// against hand cases on a box barge and on a real design, the bad texts
// every box refuses, the undo entry each records and the exact value its
// undo and redo bring back, also in centimetres.
#include "core/app/data_panel_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/recording_port.h"
#include "core/hydrostatics/hull_ends.h"
#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/test_hulls.h"
#include "core/model/chine_queries.h"
#include "core/model/design_file_writer.h"
#include "core/model/model_test_util.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

using test::Recorder;

// A box barge 100 x 20 x 20 in floating at 5 in: beam 20, height 20.
struct Barge : Recorder {
  Barge() {
    ws.design = testhulls::BoxBarge(100, 20, 20, 5);
    ws.GetCalculations();
    ws.makesections();
  }
  Design& d() { return ws.design; }
};

// The fixture of version 1.4.1: one cockpit (16.5 in wide, rim of 9),
// two floaters, two bulkheads, a puzzle joint and a stern transom. Or the
// 8-panel kayak, whose curve points have handles.
constexpr const char* kEightPanels = "kayak8.KVL";
struct Kayak : Recorder {
  explicit Kayak(bool metric = false, const char* file = "v1_4_1.KVL") {
    if (metric) ws.setUnits(metricUnits());
    EXPECT_TRUE(OpenDesign(ws, test::fixturePath(file)));
    calls.clear();
  }
  Design& d() { return ws.design; }
};

// ---- refusals --------------------------------------------------------------------------

TEST(SetButtons, NothingWithoutADesign) {
  Recorder rec;
  const Design before = rec.ws.design;
  for (const SetButtonInfo& b : setButtons()) SetButtonClick(rec.ws, b.op, "12");
  Detect(rec.ws);
  for (int axis = 0; axis < 3; ++axis) SetSelectedCoordinate(rec.ws, axis, "12");
  EXPECT_TRUE(rec.ws.design == before);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_FALSE(rec.ws.canUndo());
}

TEST(SetButtons, EveryBoxRefusesWhatIsNoValueOfABoat) {
  // Not a number, or far beyond any boat: refused with a message, nothing
  // recorded, nothing changed.
  const char* texts[] = {"", "abc", "NaN", "-inf", "Infinity", ",5", "1e308", "-1e308", "1e999", "123456789"};
  for (const SetButtonInfo& b : setButtons()) {
    for (const char* text : texts) {
      Kayak k;
      const Design before = k.d();
      const std::string entry = k.ws.passInputs.startMeasuredFrom;
      SetButtonClick(k.ws, b.op, text);
      const std::string what = std::string(b.name) + " \"" + text + "\"";
      EXPECT_TRUE(k.d() == before) << what;
      EXPECT_EQ(k.ws.passInputs.startMeasuredFrom, entry) << what;
      EXPECT_FALSE(k.ws.canUndo()) << what;
      EXPECT_EQ(k.messages.size(), 1u) << what;
    }
  }
}

TEST(SetButtons, ZeroAndNegativeValues) {
  struct Case {
    ParamOp op;
    const char* text;
    const char* message;  // "" for none
    bool recorded;
  } cases[] = {
      {ParamOp::CargoWeight, "-5", "The value must lie between 0 lbs and 100000 lbs", false},
      {ParamOp::CargoWeight, "0", "", true},  // no cargo
      {ParamOp::Paddler2Weight, "0", "", true},
      {ParamOp::Paddler1Weight, "0", "The value must be greater than 0 lbs and not greater than 100000 lbs",
       false},
      {ParamOp::Cockpit1Length, "-5", "The value must be greater than 0\" and not greater than 10000\"",
       false},
      {ParamOp::Cockpit1Width, "-0.5", "The value must be greater than 0\" and not greater than 10000\"",
       false},
      {ParamOp::Cockpit1AftToCG, "-5", "", true},
      {ParamOp::Cockpit1Length, "0", "The value must be greater than 0\" and not greater than 10000\"",
       false},
      {ParamOp::Width, "0", "Kayak width may not be less than1\"", false},
      {ParamOp::Width, "0.99", "Kayak width may not be less than1\"", false},
      {ParamOp::Width, "-16.5", "Kayak width may not be less than1\"", false},
      {ParamOp::Height, "0", "Kayak height may not be less than1\"", false},
      {ParamOp::Height, "-12", "Kayak height may not be less than1\"", false},
      // Below one inch has a message of its own: the range names no lower
      // end, only ten hull lengths above.
      {ParamOp::Width, "1e400", "The value must not be greater than 2040\"", false},
      {ParamOp::Height, "2040.5", "The value must not be greater than 2040\"", false},
      {ParamOp::HullLength, "0", "", false},
      {ParamOp::HullLength, "-204", "", false},
      {ParamOp::WaterLevel, "-3", "", true},
      {ParamOp::EntryStation, "-3", "", true},
  };
  for (const Case& c : cases) {
    Kayak k;
    SetButtonClick(k.ws, c.op, c.text);
    const std::string what = std::string(setButtonOf(c.op)->name) + " \"" + c.text + "\"";
    if (*c.message) {
      ASSERT_EQ(k.messages.size(), 1u) << what;
      EXPECT_EQ(k.messages[0], c.message) << what;
    } else {
      EXPECT_TRUE(k.messages.empty()) << what;
    }
    EXPECT_EQ(k.ws.canUndo(), c.recorded) << what;
    EXPECT_EQ(k.d().designModified != 0, c.recorded) << what;
  }
}

// A refused Set changes nothing: not the design, not the text Save would
// write, not the undo ring. Among them the cockpits a step would take out of
// the hull, and a width thinner than the cockpit on the wizard's kayak,
// whose cockpit the pass would otherwise place anew.
TEST(SetButtons, ARefusedSetChangesNothing) {
  constexpr const char* kWizardKayak = "wizard_kayak_cockpit.kvl";
  const struct Case {
    const char* file;
    ParamOp op;
    const char* text;
    std::vector<std::string> messages;
  } cases[] = {
      {kWizardKayak, ParamOp::Width, "10", {kThinnerThanCockpitMessage}},
      {kWizardKayak, ParamOp::HullLength, "400", {}},
      {kWizardKayak, ParamOp::HullLength, "11.99", {}},
      {kWizardKayak, ParamOp::Height, "0.5", {"Kayak height may not be less than1\""}},
      {kWizardKayak,
       ParamOp::Cockpit1Width,
       "300",
       {"This cockpit width would make cockpit 1 wider than the hull. [!]"}},
      {kWizardKayak,
       ParamOp::Cockpit1Length,
       "300",
       {"This cockpit length would put cockpit 1 past the bow or the stern. [!]"}},
      {kWizardKayak,
       ParamOp::Cockpit1AftToCG,
       "300",
       {"This cockpit aft to centre of gravity would put cockpit 1 past the bow or the stern. [!]"}},
      {kWizardKayak,
       ParamOp::HullLength,
       "24",
       {"This hull length would put cockpit 1 past the bow or the stern. [!]"}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.file) + ": " + setButtonOf(c.op)->name + " \"" + c.text + "\"";
    Kayak k(false, c.file);
    const Design before = k.d();
    const std::string saved = WriteDesignText(k.d());
    SetButtonClick(k.ws, c.op, c.text);
    EXPECT_EQ(k.messages, c.messages) << what;
    EXPECT_TRUE(k.d() == before) << what;
    EXPECT_EQ(WriteDesignText(k.d()), saved) << what;
    EXPECT_FALSE(k.d().designModified) << what;
    EXPECT_FALSE(k.ws.canUndo()) << what;
    EXPECT_EQ(k.ws.undo.newest(), 0) << what;
  }
}

// ---- the Length box -------------------------------------------------------------------

// The 8-panel kayak's end vertices lie 199.92 in apart on its 204-inch hull:
// the Length box shows that length over all after every pass and every
// refresh, pressed again it leaves the hull alone, and a typed length
// becomes the length over all.
TEST(SetLength, TheBoxHoldsTheLengthOverAll) {
  const struct {
    bool metric;
    const char* shown;
    const char* typed;
  } cases[] = {{false, "199.92", "210"}, {true, "507.797", "533.4"}};
  for (const auto& c : cases) {
    Kayak k(c.metric, kEightPanels);
    ASSERT_EQ(k.d().modelScale, 204);
    EXPECT_EQ(k.ws.hydro.readOuts.hullLength.value_or(""), c.shown);
    EXPECT_EQ(dataPanelInputTexts(k.ws).at(ParamOp::HullLength), c.shown);
    EXPECT_EQ(setBoxText(k.ws, ParamOp::HullLength).value_or(""), c.shown);

    const Design before = k.d();
    const std::string saved = WriteDesignText(k.d());
    for (const std::string& text : {std::string(c.shown), std::string(" ") + c.shown + "0 "}) {
      SetButtonClick(k.ws, ParamOp::HullLength, text);
      EXPECT_TRUE(k.d() == before) << text;
      EXPECT_EQ(WriteDesignText(k.d()), saved) << text;
      EXPECT_FALSE(k.ws.canUndo()) << text;
    }

    SetButtonClick(k.ws, ParamOp::HullLength, c.typed);
    EXPECT_TRUE(k.messages.empty());
    EXPECT_NEAR(LengthOverAll(k.d()) * k.ws.units.lengthUnitFactor, std::stod(c.typed), 1e-9);
    EXPECT_EQ(k.ws.hydro.readOuts.hullLength.value_or(""), c.typed);
    EXPECT_EQ(dataPanelInputTexts(k.ws).at(ParamOp::HullLength), c.typed);
    EXPECT_TRUE(k.d().designModified);
    // Undo gives the hull length back to the last digit.
    k.ws.undoStep();
    EXPECT_EQ(k.d().modelScale, 204);
    EXPECT_EQ(k.ws.hydro.readOuts.hullLength.value_or(""), c.shown);
  }
}

// ---- each button's change ----------------------------------------------------------------

TEST(SetButtons, WaterLevelTurnsAutoOff) {
  Barge b;
  b.ws.autoDetect = true;
  SetButtonClick(b.ws, ParamOp::WaterLevel, " 7.5\t");
  EXPECT_EQ(b.d().waterLevel, 7.5);
  EXPECT_FALSE(b.ws.autoDetect);
  EXPECT_EQ(b.ws.hydro.readOuts.waterLevel.value_or(""), "7.5");
  EXPECT_EQ(b.calls, (std::vector<std::string>{"Timer1", "[Design|Hydro|Selection|View|Undo|Sections]"}));
  const UndoEntry& e = b.ws.undo.slot(1);
  EXPECT_EQ(e.op, static_cast<int>(ParamOp::WaterLevel));
  EXPECT_EQ(e.after[1].x, 7.5);
  EXPECT_EQ(e.before[1].x, 5);
}

// The 8-panel kayak's lower chines end one after another along the stem,
// short of the stern end (chine 9 near 202 in). At water level 5 the keel
// leaves the water near 181 in: past their ends the chines keep the
// heights they end with, so nothing under the water is counted there.
TEST(SetButtons, WaterLevelFiveOnTheEightPanelKayakEndsWhereTheKeelLeavesTheWater) {
  Kayak k(false, kEightPanels);
  SetButtonClick(k.ws, ParamOp::WaterLevel, "5");
  k.ws.timer1Pass();
  const ReadOuts& r = k.ws.hydro.readOuts;
  const struct {
    const char* name;
    const ReadOuts::Text& text;
    const char* expected;
  } cases[] = {
      {"start", r.waterlineStart, "15.3\""},   {"end", r.waterlineEnd, "181.15\""},
      {"LWL", r.waterlineLength, "165.852\""}, {"midship", r.midship, "82.93\""},
      {"top speed", r.topSpeed, "4.98 Knots"}, {"wetted surface", r.wettedSurface, "13.519 ft^2"},
      {"form", r.lcbForm, "Swede Form"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text.value_or("none"), c.expected) << c.name;
}

TEST(SetButtons, LengthTwelveToThreeSixtyInches) {
  struct Case {
    const char* text;
    double length;
  } cases[] = {{"12", 12}, {"360", 360}, {"11.99", 204}, {"360.01", 204}, {"150", 150}};
  for (const Case& c : cases) {
    Kayak k;
    // Without the fixture's bulkheads, which keep their inches and would lie
    // beyond the hull at 12 in, and its 32-inch cockpit, which would reach
    // past the bow (refusals of their own).
    for (auto* list : {&k.d().bulkheadHandles, &k.d().bulkheadPrintPlacement}) list->resize(1);
    k.d().bulkheads.resize(1);
    k.d().cockpitCount = 0;
    SetButtonClick(k.ws, ParamOp::HullLength, c.text);
    EXPECT_EQ(k.d().modelScale, c.length) << c.text;
    EXPECT_TRUE(k.messages.empty()) << c.text << (k.messages.empty() ? "" : k.messages[0]);
    EXPECT_EQ(k.d().designModified, c.length != 204) << c.text;  // a refused length changes nothing
    EXPECT_EQ(k.ws.canUndo(), c.length != 204) << c.text;
  }
  // In centimetres: 381 cm is 150 in.
  Kayak m(true);
  SetButtonClick(m.ws, ParamOp::HullLength, "381");
  EXPECT_DOUBLE_EQ(m.d().modelScale, 150);
}

TEST(SetButtons, LengthLeavesJointsAloneWhenRefused) {
  Kayak k;
  const PuzzleJoint before = k.d().puzzleJoints[1];
  SetButtonClick(k.ws, ParamOp::HullLength, "400");
  EXPECT_TRUE(k.d().puzzleJoints[1] == before);
  SetButtonClick(k.ws, ParamOp::HullLength, "250");
  EXPECT_EQ(k.d().puzzleJoints[1].topPosition, std::floor(250 * before.topPosition / 204));
}

TEST(SetButtons, WidthAndHeightScaleTheBarge) {
  Barge b;
  ASSERT_NEAR(b.ws.hydro.maxTracedBeam, 20, 1e-9);
  SetButtonClick(b.ws, ParamOp::Width, "30");
  EXPECT_NEAR(b.ws.hydro.maxTracedBeam, 30, 1e-9);
  EXPECT_EQ(b.ws.hydro.readOuts.beamOverAll.value_or(""), "30\"");
  SetButtonClick(b.ws, ParamOp::Height, "10");
  EXPECT_NEAR(b.ws.hydro.hullHeight, 10, 1e-9);
  EXPECT_EQ(b.ws.hydro.readOuts.hullHeight.value_or(""), "10");
  EXPECT_TRUE(b.messages.empty());
  EXPECT_TRUE(b.d().designModified);
}

TEST(SetButtons, WidthAndHeightRefuseAHullWithoutOne) {
  Barge b;
  b.ws.hydro.maxTracedBeam = 0;
  SetButtonClick(b.ws, ParamOp::Width, "30");
  b.ws.hydro.hullHeight = -1;
  SetButtonClick(b.ws, ParamOp::Height, "30");
  EXPECT_EQ(b.messages, (std::vector<std::string>{kNoWidthMessage, kNoHeightMessage}));
  EXPECT_FALSE(b.d().designModified);
  EXPECT_FALSE(b.ws.canUndo());
}

TEST(SetButtons, WidthKeepsTheCockpitAndItsRimSides) {
  Kayak k;
  Design& d = k.d();
  const Cockpit& c = d.cockpits[1];
  const double side3 = d.vertices[c.rimVertices[3]].pos.z;
  const double side7 = d.vertices[c.rimVertices[7]].pos.z;
  SetButtonClick(k.ws, ParamOp::Width, "16.5");  // as wide as the cockpit
  EXPECT_EQ(k.messages, (std::vector<std::string>{kThinnerThanCockpitMessage}));
  EXPECT_FALSE(k.ws.canUndo());
  SetButtonClick(k.ws, ParamOp::Width, "26");
  EXPECT_EQ(k.messages.size(), 1u);
  EXPECT_NEAR(k.ws.hydro.maxTracedBeam, 26, 0.05);
  EXPECT_EQ(d.vertices[c.rimVertices[3]].pos.z, side3);
  EXPECT_EQ(d.vertices[c.rimVertices[7]].pos.z, side7);
  for (int p : {4, 5, 6}) EXPECT_DOUBLE_EQ(d.vertices[c.rimVertices[p]].pos.z, 16.5 / 2 / 204);
  // A cockpit record beyond the count is not compared.
  d.cockpits[2].width = 100;
  SetButtonClick(k.ws, ParamOp::Width, "25");
  EXPECT_EQ(k.messages.size(), 1u);
}

TEST(SetButtons, PlainValuesAreStoredAsTyped) {
  struct Case {
    ParamOp op;
    const char* text;
    double Design::*plain;  // or nullptr for a cockpit field
    double Cockpit::*field;
    int cockpit;
    double value;
  } cases[] = {
      {ParamOp::CargoWeight, " 12 ", &Design::cargoWeight, nullptr, 0, 12},
      {ParamOp::MaterialWeight, "0.75", &Design::woodWeightPerSqFt, nullptr, 0, 0.75},
      {ParamOp::CockpitDistance, "60", nullptr, &Cockpit::distanceToNext, 1, 60},
      {ParamOp::Cockpit1Length, "30", nullptr, &Cockpit::length, 1, 30},
      {ParamOp::Cockpit1AftToCG, "10.5", nullptr, &Cockpit::aftToCG, 1, 10.5},
      {ParamOp::Cockpit2Length, "31", nullptr, &Cockpit::length, 2, 31},
      {ParamOp::Cockpit2Width, "17", nullptr, &Cockpit::width, 2, 17},
      {ParamOp::Cockpit2AftToCG, "9", nullptr, &Cockpit::aftToCG, 2, 9},
  };
  for (const Case& c : cases) {
    Kayak k;
    SetButtonClick(k.ws, c.op, c.text);
    const double got = c.plain ? k.d().*c.plain : k.d().cockpits[c.cockpit].*c.field;
    EXPECT_EQ(got, c.value) << c.text;
    EXPECT_TRUE(k.d().designModified) << c.text;
  }
  Kayak k;
  SetButtonClick(k.ws, ParamOp::Paddler2Weight, "90");
  EXPECT_EQ(k.d().paddlerWeights[2], 90);
  EXPECT_EQ(k.ws.hydro.readOuts.paddler2Weight.value_or(""), "90");
}

TEST(SetButtons, CockpitWidthPlacesItsRim) {
  Kayak k;
  SetButtonClick(k.ws, ParamOp::Cockpit1Width, "20");
  const Cockpit& c = k.d().cockpits[1];
  for (int p : {4, 5, 6}) EXPECT_DOUBLE_EQ(k.d().vertices[c.rimVertices[p]].pos.z, 10.0 / 204);
}

TEST(SetButtons, MeasuredFromSetsTheStationTheHalfAngleIsMeasuredAt) {
  Kayak k(true);
  SetButtonClick(k.ws, ParamOp::EntryStation, "50.8");
  EXPECT_EQ(k.ws.passInputs.startMeasuredFrom, "50.8");
  EXPECT_DOUBLE_EQ(k.ws.hydro.entryAngleStation, 20);
  SetButtonClick(k.ws, ParamOp::ExitStation, "25.4");
  EXPECT_DOUBLE_EQ(k.ws.hydro.exitAngleStation, 10);
  k.ws.undoStep();
  EXPECT_DOUBLE_EQ(k.ws.hydro.exitAngleStation, 36);
}

TEST(SetButtons, AutoSearchesAfterTheLoadButNotTheCockpits) {
  Barge b;
  b.ws.autoDetect = true;
  SetButtonClick(b.ws, ParamOp::CargoWeight, "200");
  EXPECT_NEAR(b.d().waterLevel, 200 / (2000 * 0.000578703704 * 64), 1e-4);
  const double level = b.d().waterLevel;
  SetButtonClick(b.ws, ParamOp::Cockpit1Length, "30");
  EXPECT_EQ(b.d().waterLevel, level);
  // Ticking Auto searches at once.
  b.ws.autoDetect = false;
  SetButtonClick(b.ws, ParamOp::CargoWeight, "100");
  EXPECT_EQ(b.d().waterLevel, level);
  SetAutoDetect(b.ws, true);
  EXPECT_NEAR(b.d().waterLevel, level / 2, 2e-4);
}

TEST(Detect, AnUnreachableTargetSaysSo) {
  Barge b;
  b.d().cargoWeight = 5000;
  b.ws.GetCalculations();
  b.calls.clear();
  Detect(b.ws);
  EXPECT_EQ(b.calls, (std::vector<std::string>{"Timer1", "message", "[Design|Hydro]"}));
  EXPECT_EQ(b.messages, (std::vector<std::string>{kWaterlineNotFoundMessage}));
  EXPECT_FALSE(b.ws.canUndo());
  EXPECT_FALSE(b.d().designModified);
  // A search already running starts none.
  b.ws.searchingWaterline = true;
  b.calls.clear();
  Detect(b.ws);
  EXPECT_TRUE(b.calls.empty());
}

// ---- undo and redo of every parameter -----------------------------------------------------

TEST(SetButtons, UndoAndRedoBringBackExactlyWhatWasThereInCentimetres) {
  struct Case {
    ParamOp op;
    const char* text;
  } cases[] = {{ParamOp::WaterLevel, "12.3456"},   {ParamOp::EntryStation, "100"},
               {ParamOp::ExitStation, "80.5"},     {ParamOp::Paddler1Weight, "81.3"},
               {ParamOp::Paddler2Weight, "70.1"},  {ParamOp::CargoWeight, "9.9"},
               {ParamOp::MaterialWeight, "3.3"},   {ParamOp::CockpitDistance, "150"},
               {ParamOp::Cockpit1Length, "80.1"},  {ParamOp::Cockpit1Width, "44.4"},
               {ParamOp::Cockpit1AftToCG, "30.3"}, {ParamOp::Cockpit2Length, "80"},
               {ParamOp::Cockpit2Width, "40"},     {ParamOp::Cockpit2AftToCG, "25"}};
  for (const Case& c : cases) {
    Kayak k(true);
    const Design before = k.d();
    const PassInputs inputs = k.ws.passInputs;
    SetButtonClick(k.ws, c.op, c.text);
    const Design after = k.d();
    k.ws.undoStep();
    const std::string what = setButtonOf(c.op)->name;
    EXPECT_EQ(k.d().waterLevel, before.waterLevel) << what;
    EXPECT_EQ(k.d().paddlerWeights, before.paddlerWeights) << what;
    EXPECT_EQ(k.d().cargoWeight, before.cargoWeight) << what;
    EXPECT_EQ(k.d().woodWeightPerSqFt, before.woodWeightPerSqFt) << what;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(k.d().cockpits[i].length, before.cockpits[i].length) << what;
      EXPECT_EQ(k.d().cockpits[i].width, before.cockpits[i].width) << what;
      EXPECT_EQ(k.d().cockpits[i].aftToCG, before.cockpits[i].aftToCG) << what;
      EXPECT_EQ(k.d().cockpits[i].distanceToNext, before.cockpits[i].distanceToNext) << what;
    }
    EXPECT_TRUE(k.ws.canRedo()) << what;
    EXPECT_FALSE(k.ws.canUndo()) << what;
    EXPECT_EQ(k.ws.undo.position(), 0) << what;  // the replay recorded nothing
    EXPECT_EQ(k.ws.undo.newest(), 1) << what;
    k.ws.redoStep();
    EXPECT_EQ(k.d().waterLevel, after.waterLevel) << what;
    EXPECT_EQ(k.d().cargoWeight, after.cargoWeight) << what;
    EXPECT_EQ(k.d().cockpits[1].width, after.cockpits[1].width) << what;
    EXPECT_EQ(k.d().cockpits[2].aftToCG, after.cockpits[2].aftToCG) << what;
    EXPECT_TRUE(k.d().designModified) << what;
  }
}

TEST(SetButtons, UndoOfTheHullsShapeComesBack) {
  Kayak k(true);
  const double length = k.d().modelScale;
  const double beam = k.ws.hydro.maxTracedBeam;
  const double height = k.ws.hydro.hullHeight;
  SetButtonClick(k.ws, ParamOp::HullLength, "500");
  SetButtonClick(k.ws, ParamOp::Width, "70");
  SetButtonClick(k.ws, ParamOp::Height, "40");
  k.ws.undoStep();
  k.ws.undoStep();
  k.ws.undoStep();
  EXPECT_EQ(k.d().modelScale, length);
  EXPECT_NEAR(k.ws.hydro.maxTracedBeam, beam, 1e-9);
  EXPECT_NEAR(k.ws.hydro.hullHeight, height, 1e-9);
  k.ws.redoStep();
  EXPECT_NEAR(k.d().modelScale * 2.54, 500, 1e-9);
}

// On a hull whose chines follow imported curves the heights of those chines
// are the imported design's: Set Height scales only the vertices that give
// the hull a height of their own, so pressing it again and again never
// walks a vertex away (here every chine follows the imported hull: nothing
// moves, and the read-out stays).
TEST(SetButtons, HeightOnAnImportedHullScalesOnlyWhatShapesIt) {
  Recorder r;
  ASSERT_TRUE(OpenDesign(r.ws, test::fixturePath("v1_5.KVL")));
  const Design before = r.ws.design;
  const double height = r.ws.hydro.hullHeight;
  for (int press = 0; press < 3; ++press) {
    SetButtonClick(r.ws, ParamOp::Height, "20");
    for (std::size_t i = 1; i < before.vertices.size(); ++i)
      EXPECT_EQ(r.ws.design.vertices[i].pos.y, before.vertices[i].pos.y)
          << "press " << press << ", vertex " << i;
    EXPECT_EQ(r.ws.hydro.hullHeight, height);
  }
  // A chine with a curve of its own scales as on any hull.
  Recorder own;
  ASSERT_TRUE(OpenDesign(own.ws, test::fixturePath("v1_5.KVL")));
  own.ws.design.chineSegments[1].followsImportedCurve = 0;
  own.ws.timer1Pass();
  const double y1 = own.ws.design.vertices[1].pos.y;
  SetButtonClick(own.ws, ParamOp::Height, "20");
  EXPECT_NE(own.ws.design.vertices[1].pos.y, y1);
  EXPECT_EQ(own.ws.design.vertices[5].pos.y, before.vertices[5].pos.y);  // in no segment
}

TEST(SetButtons, UndoOfADraggedWaterLevelGoesThroughSetWaterLevel) {
  Kayak k;
  k.d().waterLevel = 6;  // where the drag left it
  k.ws.undo.recordParameterChange(ParamOp::WaterLevelDragged, 6, 4.25);
  k.ws.autoDetect = true;
  k.ws.undoStep();
  EXPECT_EQ(k.d().waterLevel, 4.25);
  EXPECT_FALSE(k.ws.autoDetect);
  k.ws.redoStep();
  EXPECT_EQ(k.d().waterLevel, 6);
}

// ---- the ring's ends through the workspace ----------------------------------------------

TEST(UndoSteps, AtTheEndsOnlyTheMenuHears) {
  Kayak k;
  k.ws.undoStep();
  k.ws.redoStep();
  EXPECT_EQ(k.calls, (std::vector<std::string>{"[Undo]", "[Undo]"}));
  EXPECT_FALSE(k.d().designModified);
}

TEST(UndoSteps, AfterTheRingWrapsThe999NewestComeBack) {
  Kayak k;
  // 1005 moves of bulkhead 1 to 1, 2, ... 1005 inches.
  for (int i = 1; i <= 1005; ++i) k.ws.undo.recordBulkheadMove(1, i, i - 1);
  int undone = 0;
  while (k.ws.canUndo()) {
    k.ws.undoStep();
    ++undone;
  }
  EXPECT_EQ(undone, 999);
  EXPECT_EQ(k.d().bulkheadHandles[1].x, 6);  // before the oldest held, the 7th
  EXPECT_EQ(k.ws.view.selectedBulkhead, 1);
  k.ws.undoStep();
  EXPECT_EQ(k.d().bulkheadHandles[1].x, 6);
  while (k.ws.canRedo()) k.ws.redoStep();
  EXPECT_EQ(k.d().bulkheadHandles[1].x, 1005);
  EXPECT_DOUBLE_EQ(k.d().bulkheads[1].x * k.d().modelScale, 1005);
}

TEST(UndoSteps, EntriesNamingWhatIsGoneAreSkipped) {
  Kayak k;
  k.ws.undo.recordBulkheadMove(2, 50, 40);
  k.ws.undo.recordParameterChange(static_cast<ParamOp>(42), 1, 2);
  k.ws.undo.recordTransomMove(7, 1, 2);
  k.ws.removeBulkhead();  // bulkhead 2 goes
  const Design before = k.d();
  for (int i = 0; i < 3; ++i) k.ws.undoStep();
  EXPECT_TRUE(k.d() == before);
  for (int i = 0; i < 3; ++i) k.ws.redoStep();
  EXPECT_TRUE(k.d() == before);
}

// ---- typed coordinates ------------------------------------------------------------------

// The first curve point with two handles that is neither a floater nor on
// the stern transom.
int PointWithTwoHandles(const Design& d) {
  for (int v = 1; v <= d.vertexCount(); ++v) {
    const Vertex& x = d.vertices[v];
    if (x.kind == 0 && x.childCount() == 2 && IsFloater(d, v) == -1 && IsSternTransom(d, v) == -1) return v;
  }
  return -1;
}

TEST(TypedCoordinates, InchesAndCentimetres) {
  struct Case {
    bool metric;
    double scale;
    const char* text;
    double x;
  } cases[] = {{true, 200, "254", 0.5}, {false, 200, "254", 1.27}, {false, 204, " 102 ", 0.5}};
  for (const Case& c : cases) {
    Kayak k(c.metric, kEightPanels);
    Design& d = k.d();
    d.modelScale = c.scale;
    const int v = PointWithTwoHandles(d);
    ASSERT_NE(v, -1);
    k.ws.selectedVertex = v;
    const Point3D p = d.vertices[v].pos;
    const Point3D h = d.vertices[d.vertices[v].children[1]].pos;
    SetSelectedCoordinate(k.ws, 0, c.text);
    EXPECT_DOUBLE_EQ(d.vertices[v].pos.x, c.x) << c.text;
    EXPECT_EQ(d.vertices[v].pos.y, p.y);
    EXPECT_NEAR(d.vertices[d.vertices[v].children[1]].pos.x - h.x, c.x - p.x, 1e-12);
    EXPECT_TRUE(d.designModified);
    EXPECT_TRUE(k.messages.empty());
  }
}

TEST(TypedCoordinates, MoveRecordRecomputeAndUndo) {
  Kayak k(false, kEightPanels);
  Design& d = k.d();
  const int v = PointWithTwoHandles(d);
  k.ws.selectedVertex = v;
  d.vertices[v].pos.tag1 = -1;
  const Design before = d;
  SetSelectedCoordinate(k.ws, 1, "3.5");
  EXPECT_DOUBLE_EQ(d.vertices[v].pos.y * 204, 3.5);
  EXPECT_EQ(k.calls, (std::vector<std::string>{"[Design|Hydro|Selection|Undo|Sections]"}));
  // The boxes show the model's values.
  EXPECT_EQ(selectionFields(k.ws).texts[1], "3.5");
  // Undo puts the point and its handles back and selects it.
  k.ws.selectedVertex = -1;
  k.ws.undoStep();
  for (int i : {v, int(d.vertices[v].children[1]), int(d.vertices[v].children[2])})
    EXPECT_EQ(d.vertices[i].pos, before.vertices[i].pos) << i;
  EXPECT_EQ(k.ws.selectedVertex, v);
  k.ws.redoStep();
  EXPECT_DOUBLE_EQ(d.vertices[v].pos.y * 204, 3.5);
}

TEST(TypedCoordinates, RefusalsAndNothingSelected) {
  Kayak k(false, kEightPanels);
  const Design before = k.d();
  // Nothing selected: no box is offered.
  for (int axis = 0; axis < 3; ++axis) SetSelectedCoordinate(k.ws, axis, "5");
  k.ws.selectedVertex = PointWithTwoHandles(k.d());
  // 5000" is a number, but more than ten hull lengths out: a file holding it
  // would not open again.
  for (const char* text : {"", "x", "NaN", "1e308", "-20000", "5000"}) SetSelectedCoordinate(k.ws, 0, text);
  EXPECT_TRUE(k.d() == before);
  EXPECT_EQ(k.messages.size(), 6u);
  EXPECT_FALSE(k.ws.canUndo());
}

TEST(TypedCoordinates, ABulkheadMovesOnX) {
  Kayak k(true);
  Design& d = k.d();
  k.ws.view.selectedBulkhead = 2;
  const double old = d.bulkheadHandles[2].x;
  SetSelectedCoordinate(k.ws, 0, "127");
  EXPECT_DOUBLE_EQ(d.bulkheadHandles[2].x, 50);
  EXPECT_DOUBLE_EQ(d.bulkheads[2].x * d.modelScale, 50);
  EXPECT_EQ(k.calls, (std::vector<std::string>{"[Design|Selection|Undo|Sections]"}));
  const SelectionFields f = selectionFields(k.ws);
  EXPECT_EQ(f.type, "Bulkhead");
  EXPECT_EQ(f.texts[0], "127");
  EXPECT_EQ(f.enabled, (std::array<bool, 3>{true, false, false}));
  k.ws.view.selectedBulkhead = -1;
  k.ws.undoStep();
  EXPECT_EQ(d.bulkheadHandles[2].x, old);
  EXPECT_EQ(k.ws.view.selectedBulkhead, 2);
  // A vertex goes before a bulkhead.
  k.ws.selectedVertex = 23;
  SetSelectedCoordinate(k.ws, 0, "100");
  EXPECT_EQ(d.bulkheadHandles[2].x, old);
}

TEST(TypedCoordinates, TheTabOffersWhatTheVertexAllows) {
  Kayak k;
  Design& d = k.d();
  const int floater = d.floaters[1].vertex;
  k.ws.selectedVertex = floater;
  EXPECT_EQ(selectionFields(k.ws).enabled, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(selectionFields(k.ws).type, "Parent vertex");
  ASSERT_GE(d.sternTransom.vertexCount(), 1);
  k.ws.selectedVertex = d.sternTransom.vertices[0];
  EXPECT_FALSE(selectionFields(k.ws).enabled[0]);
  k.ws.selectedVertex = 21;  // locked on x and z
  EXPECT_EQ(selectionFields(k.ws).enabled, (std::array<bool, 3>{false, true, false}));
  SetSelectedCoordinate(k.ws, 0, "3");
  EXPECT_FALSE(k.ws.canUndo());
  k.ws.selectedVertex = 4;
  EXPECT_EQ(selectionFields(k.ws).type, "Child vertex");
  EXPECT_EQ(selectionFields(k.ws).id, "4");
  EXPECT_EQ(selectionFields(k.ws).texts[0], "40.8");  // 0.2 of 204 in
  k.ws.selectedVertex = -1;
  EXPECT_EQ(selectionFields(k.ws).enabled, (std::array<bool, 3>{}));
}

TEST(TypedCoordinates, AFloaterStaysOnItsChineAndTheBoxShowsWhereItWent) {
  Kayak k;
  Design& d = k.d();
  const int f = d.floaters[1].vertex;
  k.ws.selectedVertex = f;
  SetSelectedCoordinate(k.ws, 0, "60");
  EXPECT_NEAR(d.vertices[f].pos.x * 204, 60, 1e-9);
  const Point3D on = ChinePointAtStation(d, d.floaters[1].chine, d.vertices[f].pos.x);
  EXPECT_NEAR(d.vertices[f].pos.y, on.y, 1e-12);
  EXPECT_EQ(selectionFields(k.ws).texts[1], formatShownNumber(d.vertices[f].pos.y * 204));
}

// ---- check boxes and the panel's boxes ------------------------------------------------------

TEST(DataPanelBoxes, CheckBoxesSetWhatThePassesAndPaintersRead) {
  Kayak k;
  SetHalfAngleVisible(k.ws, true, true);
  SetHalfAngleVisible(k.ws, false, true);
  SetCentreVisible(k.ws, true, true);
  SetCentreVisible(k.ws, false, true);
  SetMidshipVisible(k.ws, false);
  SetAutoPositionCockpits(k.ws, true);
  EXPECT_TRUE(k.ws.view.entryHalfAngleVisible && k.ws.view.exitHalfAngleVisible);
  EXPECT_TRUE(k.ws.passInputs.lcbVisible && k.ws.passInputs.lcfVisible);
  EXPECT_FALSE(k.ws.view.midshipVisible);
  EXPECT_TRUE(k.ws.passInputs.autoPositionCockpits);
  EXPECT_EQ(k.calls[0], "[View]");  // a half angle only repaints
  EXPECT_FALSE(k.ws.canUndo());
  EXPECT_FALSE(k.d().designModified);
}

TEST(DataPanelBoxes, ACompartmentNeverPlacedIsPlacedAtTheWaterLine) {
  Kayak k;
  Design& d = k.d();
  d.bowFlotationCompartment.x = 0;
  SetCompartment(k.ws, true, true);
  EXPECT_EQ(d.bowCompartmentOn, 1);
  EXPECT_DOUBLE_EQ(d.bowFlotationCompartment.x, k.ws.hydro.waterlineStartX + 12);
  EXPECT_DOUBLE_EQ(d.bowFlotationCompartment.height, d.waterLevel + 4);
  const double x = d.bowFlotationCompartment.x;
  SetCompartment(k.ws, true, false);
  EXPECT_EQ(d.bowCompartmentOn, 0);
  EXPECT_EQ(d.bowFlotationCompartment.x, x);
}

TEST(DataPanelBoxes, InputTextsInDisplayUnits) {
  Kayak k(true);
  const auto t = dataPanelInputTexts(k.ws);
  EXPECT_EQ(t.at(ParamOp::HullLength), "518.16");
  EXPECT_EQ(t.at(ParamOp::Cockpit1Width), "41.91");
  EXPECT_EQ(t.at(ParamOp::WaterLevel), "10.795");
  EXPECT_EQ(t.at(ParamOp::EntryStation), "91.44");
  EXPECT_EQ(t.at(ParamOp::Paddler1Weight), formatShownNumber(180 * 0.45359237));
}

TEST(DataPanelBoxes, MeasuredFromTextsChangeUnitsBeforeThePass) {
  Kayak k;
  SetMeasuredFromText(k.ws, true, "20");
  k.ws.setUnits(metricUnits());
  EXPECT_EQ(k.ws.passInputs.startMeasuredFrom, "50.8");
  EXPECT_DOUBLE_EQ(k.ws.hydro.entryAngleStation, 20);
  k.ws.setUnits(inchUnits());
  EXPECT_EQ(k.ws.passInputs.startMeasuredFrom, "20");
}

}  // namespace
}  // namespace kv
