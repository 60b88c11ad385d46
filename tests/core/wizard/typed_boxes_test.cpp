// Every box of every window reads what is typed into it the same way: the
// whole text, trimmed, one number with "." as the decimal point, else
// "Please type a number"; a size, a count or a weight is never negative (nor
// zero, where something must be there), else the box's range is named. A
// refused text changes nothing. One table over the data panel, the
// new-design dialog, the wizard's pages and the Preferences window, driven
// through the core sequences the windows call.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/data_panel_commands.h"
#include "core/app/design_commands.h"
#include "core/app/new_design.h"
#include "core/app/preferences_form.h"
#include "core/app/recording_port.h"
#include "core/model/model_test_util.h"
#include "core/wizard/wizard_pages.h"

namespace kv {
namespace {

using test::Recorder;

// What a box did with a text: the value it stored (model units), or the
// message it showed; and whether everything stayed as it was.
struct Outcome {
  // Stored value in model units, read back only when the box took the text; it stays empty for a
  // refusal, and also when a box had no way to read back what it kept.
  std::optional<double> value;
  // Holds only the first message the box showed; an empty string means no message appeared.
  std::string message;
  // Starts true so that a box with nothing to compare, such as the wizard's cockpit boxes, counts
  // as unchanged unless it sets this itself.
  bool unchanged = true;
};
using Box = std::function<Outcome(const std::string&)>;

// Fills in only the message and the unchanged flag from a recorder; each caller adds the value
// afterwards, if the box took one.
Outcome shown(const Recorder& r, bool unchanged) {
  Outcome o;
  o.message = r.messages.empty() ? "" : r.messages.front();
  o.unchanged = unchanged;
  return o;
}

// ---- the data panel ---------------------------------------------------------------

struct Kayak : Recorder {
  // Every call of a box opens the fixture again, so one case can never see what an earlier case
  // changed. A failed open is reported, but the case still runs.
  Kayak() { EXPECT_TRUE(OpenDesign(ws, test::fixturePath("v1_4_1.KVL"))); }
};

// The Set-button boxes are those listed by setButtons(). The typed text counts as refused only
// when the design compares equal and no undo step was pushed.
Box setButton(ParamOp op) {
  return [op](const std::string& text) {
    Kayak k;
    const Design before = k.ws.design;
    SetButtonClick(k.ws, op, text);
    // A length put back still places the cockpits and marks the design
    // modified; the length is what stays.
    const bool same =
        op == ParamOp::HullLength ? k.ws.design.modelScale == before.modelScale : k.ws.design == before;
    // An undo step counts as a change even if the design compares equal, so both conditions must
    // hold before the box counts as unchanged.
    Outcome o = shown(k, same && !k.ws.canUndo());
    // The stored value is read from the undo record (slot(1), after[1].x) rather than from the
    // design, and only when the command pushed a step.
    if (k.ws.canUndo()) o.value = k.ws.undo.slot(1).after[1].x;
    return o;
  };
}

// Picks the first vertex, counting from 1, whose X, Y and Z fields are all enabled, then types
// into the chosen axis of that vertex.
Box coordinate(int axis) {
  return [axis](const std::string& text) {
    Kayak k;
    // The loop stops as soon as selectedVertex stays at or above zero, so the first qualifying
    // vertex wins.
    for (int v = 1; v <= k.ws.design.vertexCount() && k.ws.selectedVertex < 0; ++v) {
      k.ws.selectedVertex = v;
      const SelectionFields f = selectionFields(k.ws);
      // Clearing the selection back to -1 is what makes the loop go on to the next vertex.
      if (!(f.enabled[0] && f.enabled[1] && f.enabled[2])) k.ws.selectedVertex = -1;
    }
    const Design before = k.ws.design;
    SetSelectedCoordinate(k.ws, axis, text);
    Outcome o = shown(k, k.ws.design == before && !k.ws.canUndo());
    const Point3D& p = k.ws.design.vertices[static_cast<std::size_t>(k.ws.selectedVertex)].pos;
    // The position is scaled by modelScale to give the typed units; for example, a coordinate of
    // 0.25 with modelScale 204 reads back as 51.
    if (k.ws.canUndo()) o.value = (axis == 0 ? p.x : axis == 1 ? p.y : p.z) * k.ws.design.modelScale;
    return o;
  };
}

// ---- File > New --------------------------------------------------------------------

NewDesignEntries newDefaults(bool tandem) {
  // Gives every single and tandem field a valid entry, so that when one field is overwritten, only
  // that field can cause a refusal.
  NewDesignEntries e;
  e.tandem = tandem;
  e.length = "204";
  e.width = "23";
  e.paddlerWeight = e.paddler1Weight = e.paddler2Weight = "190";
  e.cockpitLength = e.cockpit1Length = e.cockpit2Length = "32";
  e.cockpitWidth = e.cockpit1Width = e.cockpit2Width = "18";
  e.cockpitAftToCG = e.cockpit1AftToCG = e.cockpit2AftToCG = "11";
  e.distanceBetweenCockpits = "60";
  return e;
}

// Builds a new design over an open kayak8 design, which is the design that must survive a refused
// entry. programFolder points at the data folder next to the fixtures before the build.
Box newDialog(bool tandem, std::string NewDesignEntries::*field,
              std::function<double(const Workspace&)> stored) {
  return [=](const std::string& text) {
    Recorder r;
    EXPECT_TRUE(OpenDesign(r.ws, test::fixturePath("kayak8.KVL")));
    r.ws.programFolder = std::string(KORVANEL_FIXTURES) + "/../../data";
    const Design before = r.ws.design;
    NewDesignEntries e = newDefaults(tandem);
    // Only the field under test takes the typed text; all other fields keep their defaults.
    e.*field = text;
    const bool built = BuildNewDesign(r.ws, e, {});
    // Unchanged means the open design still compares equal after the attempt. The stored value is
    // read only when BuildNewDesign returned true.
    Outcome o = shown(r, r.ws.design == before);
    if (built) o.value = stored(r.ws);
    return o;
  };
}

// The cockpits vector is indexed by c as given; the table passes 1 and 2, so index 0 is never read
// here.
double cockpitValue(const Workspace& ws, int c, double Cockpit::*what) {
  return ws.design.cockpits[static_cast<std::size_t>(c)].*what;
}

// ---- the wizard --------------------------------------------------------------------

Box wizardWeight(std::string WizardState::*box, double WizardState::*weight) {
  // Runs WizardNext on a fresh state that holds only this box's text. The returned string is the
  // message, and an empty string means the page accepted the entry.
  return [=](const std::string& text) {
    WizardState s;
    s.*box = text;
    Outcome o;
    o.message = WizardNext(s, WizardContext{});
    // The page counts as unchanged when it is still General and no wizard design path was set,
    // meaning Next did not go on.
    o.unchanged = s.page == WizardPage::General && s.wizardDesignPath.empty();
    if (o.message.empty()) o.value = s.*weight;
    return o;
  };
}

// Seeds the default hull first, so CheckCockpit judges the cockpit against a real beam and length.
// The ok flag alone decides whether a value is read.
Box wizardCockpit(std::string WizardState::*box, double CockpitCheck::*value) {
  return [=](const std::string& text) {
    WizardState s;
    SeedHull(s, nullptr);  // beam 23, length 204
    s.*box = text;
    const CockpitCheck c = CheckCockpit(s, 1.0);
    Outcome o;
    o.message = c.message;
    if (c.ok) o.value = c.*value;
    return o;
  };
}

// ---- Preferences -------------------------------------------------------------------

Box preferences(std::string PreferencesTexts::*box, std::function<double(const Preferences&)> stored) {
  // Starts from default Preferences and the texts made from them at scale 1.0, so only the edited
  // box differs from a set of texts that is accepted. The refused flag becomes unchanged.
  return [=](const std::string& text) {
    const Preferences current;
    PreferencesTexts t = preferencesTexts(current, 1.0);
    t.*box = text;
    const PreferencesOkResult r = preferencesOk(t, current, 1.0);
    Outcome o;
    o.message = r.messages.empty() ? "" : r.messages.front();
    o.unchanged = r.refused;
    if (!r.refused) o.value = stored(r.prefs);
    return o;
  };
}

// The name is what both test tables use to find the box.
struct NamedBox {
  const char* name;
  Box box;
};

// The static local is built once, on first use, by the lambda, and is then shared by every test in
// the file.
const std::vector<NamedBox>& everyBox() {
  static const std::vector<NamedBox> boxes = [] {
    std::vector<NamedBox> b;
    for (const SetButtonInfo& s : setButtons()) b.push_back({s.name, setButton(s.op)});
    b.push_back({"txtSelectedVertexX", coordinate(0)});
    b.push_back({"txtSelectedVertexY", coordinate(1)});
    b.push_back({"txtSelectedVertexZ", coordinate(2)});
    using E = NewDesignEntries;
    // Returns a reader for one member of cockpit c in the built design.
    const auto cockpit = [](int c, double Cockpit::*what) {
      return [c, what](const Workspace& ws) { return cockpitValue(ws, c, what); };
    };
    // Reads paddlerWeights[p]; the table uses p = 1 for the single or first paddler and p = 2 for
    // the second.
    const auto weight = [](int p) {
      return [p](const Workspace& ws) { return ws.design.paddlerWeights[p]; };
    };
    // A new length is read back as modelScale, and a new beam as hydro.maxTracedBeam, the beam
    // traced after the build.
    const auto length = [](const Workspace& ws) { return ws.design.modelScale; };
    const auto beam = [](const Workspace& ws) { return ws.hydro.maxTracedBeam; };
    // The first argument chooses the single dialog (false) or the tandem dialog (true); the tandem
    // fields start with the distance between cockpits.
    b.push_back({"New txtLength", newDialog(false, &E::length, length)});
    b.push_back({"New txtBeam", newDialog(false, &E::width, beam)});
    b.push_back({"New txtPaddlerWeight", newDialog(false, &E::paddlerWeight, weight(1))});
    b.push_back({"New txtCockpitLength", newDialog(false, &E::cockpitLength, cockpit(1, &Cockpit::length))});
    b.push_back({"New txtCockpitWidth", newDialog(false, &E::cockpitWidth, cockpit(1, &Cockpit::width))});
    b.push_back(
        {"New txtCockpitAftToCG", newDialog(false, &E::cockpitAftToCG, cockpit(1, &Cockpit::aftToCG))});
    // Only the tandem dialog has this field; its value is checked as cockpit 1's distanceToNext.
    b.push_back({"New txtDistanceBetweenCockpits",
                 newDialog(true, &E::distanceBetweenCockpits, cockpit(1, &Cockpit::distanceToNext))});
    b.push_back({"New txtPaddler1Weight", newDialog(true, &E::paddler1Weight, weight(1))});
    b.push_back({"New txtPaddler2Weight", newDialog(true, &E::paddler2Weight, weight(2))});
    b.push_back({"New txtCockpit1Length", newDialog(true, &E::cockpit1Length, cockpit(1, &Cockpit::length))});
    b.push_back({"New txtCockpit1Width", newDialog(true, &E::cockpit1Width, cockpit(1, &Cockpit::width))});
    b.push_back({"New txtCockpit1AftTocenterofgravity",
                 newDialog(true, &E::cockpit1AftToCG, cockpit(1, &Cockpit::aftToCG))});
    b.push_back({"New txtCockpit2Length", newDialog(true, &E::cockpit2Length, cockpit(2, &Cockpit::length))});
    b.push_back({"New txtCockpit2Width", newDialog(true, &E::cockpit2Width, cockpit(2, &Cockpit::width))});
    b.push_back({"New txtCockpit2Afttocenterofgravity",
                 newDialog(true, &E::cockpit2AftToCG, cockpit(2, &Cockpit::aftToCG))});
    using W = WizardState;
    b.push_back({"Wizard txtPaddlerWeight", wizardWeight(&W::txtPaddlerWeight, &W::wizardPaddlerWeight)});
    b.push_back({"Wizard TxtPaddler2Weight", wizardWeight(&W::TxtPaddler2Weight, &W::wizardPaddler2Weight)});
    b.push_back({"Wizard txtCargoWeight", wizardWeight(&W::txtCargoWeight, &W::wizardCargoWeight)});
    b.push_back({"Wizard txtCockpitLength", wizardCockpit(&W::txtCockpitLength, &CockpitCheck::length)});
    b.push_back({"Wizard txtCockpitWidth", wizardCockpit(&W::txtCockpitWidth, &CockpitCheck::width)});
    b.push_back({"Wizard txtCockpitAftToCG", wizardCockpit(&W::txtCockpitAftToCG, &CockpitCheck::aftToCG)});
    using P = PreferencesTexts;
    b.push_back({"txtNumberofSections",
                 preferences(&P::numberOfSections, [](const Preferences& p) { return p.stationCount; })});
    b.push_back({"txtNumberofSectionsPrints",
                 preferences(&P::numberOfSectionsPrints,
                             [](const Preferences& p) { return p.blueprintStationCount; })});
    b.push_back({"txtNumbuttocks",
                 preferences(&P::numButtocks, [](const Preferences& p) { return p.buttockCount; })});
    b.push_back({"txtStitchLength",
                 preferences(&P::stitchLength, [](const Preferences& p) { return p.stitchSpacing; })});
    b.push_back({"txtStitchMarkLength",
                 preferences(&P::stitchMarkLength, [](const Preferences& p) { return p.stitchMarkLength; })});
    return b;
  }();
  return boxes;
}

// Finds a box by linear search over everyBox(). An unknown name records a failure and returns a
// box whose result is a default Outcome, so the remaining cases still run.
const Box& boxNamed(const std::string& name) {
  for (const NamedBox& b : everyBox()) {
    if (name == b.name) return b.box;
  }
  ADD_FAILURE() << "no box " << name;
  // This is static so that the reference returned outlives the call.
  static const Box none = [](const std::string&) { return Outcome{}; };
  return none;
}

// Each of the ten texts must give the same message, no value, and nothing changed. The texts cover
// an empty box, a comma as the decimal point, a trailing unit, two numbers, a lone sign, Infinity,
// hex, a bare exponent and a lone point.
TEST(TypedBoxes, EveryBoxRefusesWhatIsNotOneNumber) {
  for (const NamedBox& b : everyBox()) {
    for (const char* text : {"", "abc", "90,5", "12 lbs", "1 2", "5-", "Infinity", "0x10", "1e", "."}) {
      const Outcome o = b.box(text);
      const std::string what = std::string(b.name) + " \"" + text + "\"";
      EXPECT_EQ(o.message, kNotANumberMessage) << what;
      EXPECT_FALSE(o.value.has_value()) << what;
      EXPECT_TRUE(o.unchanged) << what;
    }
  }
}

TEST(TypedBoxes, EachBoxTakesItsRange) {
  // The leading space gives messages such as "greater than 0 lbs"; material weight spells out its
  // own unit string instead.
  const std::string lbs = " lbs";
  // The escaped quote is the inch mark, so this reads 0" and 10000".
  const std::string positiveInches = "The value must be greater than 0\" and not greater than 10000\"";
  const std::string positiveWeight =
      "The value must be greater than 0" + lbs + " and not greater than 100000" + lbs;
  const std::string load = "The value must lie between 0" + lbs + " and 100000" + lbs;
  const struct {
    const char* box;
    const char* text;
    std::optional<double> value;  // stored, in inches or pounds
    std::string message;          // or the message, nothing changed
  } cases[] = {
      // The data panel.
      {"water level", " 5.5\t", 5.5, ""},
      {"water level", "-3", -3.0, ""},
      {"hull length", "150", 150.0, ""},
      {"hull length", "-32", std::nullopt, ""},  // put back without a word, as outside 12 to 360
      {"hull width", "-20", std::nullopt, "Kayak width may not be less than1\""},
      {"hull height", "-12", std::nullopt, "Kayak height may not be less than1\""},
      {"entry measured from", "-3", -3.0, ""},
      {"paddler weight", "150", 150.0, ""},
      {"paddler weight", "0", std::nullopt, positiveWeight},
      {"second paddler weight", "0", 0.0, ""},
      {"second paddler weight", "-50", std::nullopt, load},
      {"cargo weight", "-5", std::nullopt, load},
      {"material weight", "0.25", 0.25, ""},
      {"material weight", "0", std::nullopt,
       "The value must be greater than 0 lbs/ft^2 and not greater than 1000 lbs/ft^2"},
      {"distance between cockpits", "-60", std::nullopt, positiveInches},
      {"cockpit length", "1e2", 100.0, ""},
      {"cockpit length", "-32", std::nullopt, positiveInches},
      {"second cockpit width", "0", std::nullopt, positiveInches},
      {"cockpit aft to centre of gravity", "-5", -5.0, ""},
      {"txtSelectedVertexX", "+90.5", 90.5, ""},
      {"txtSelectedVertexZ", "-3", -3.0, ""},
      // File > New.
      {"New txtLength", "0", std::nullopt, positiveInches},
      {"New txtBeam", "-23", std::nullopt, positiveInches},
      {"New txtPaddlerWeight", "-50", std::nullopt, positiveWeight},
      {"New txtCockpitLength", "-32", std::nullopt, positiveInches},
      {"New txtCockpitLength", "30", 30.0, ""},
      {"New txtCockpitWidth", "0", std::nullopt, positiveInches},
      {"New txtDistanceBetweenCockpits", "-60", std::nullopt, positiveInches},
      {"New txtPaddler2Weight", "0", std::nullopt, positiveWeight},  // a tandem carries two
      {"New txtCockpit2Afttocenterofgravity", "12", 12.0, ""},
      // The wizard.
      {"Wizard txtPaddlerWeight", " 180 ", 180.0, ""},
      {"Wizard txtPaddlerWeight", "-50", std::nullopt, positiveWeight},
      {"Wizard txtPaddlerWeight", "0", std::nullopt, positiveWeight},
      {"Wizard TxtPaddler2Weight", "0", 0.0, ""},
      {"Wizard txtCargoWeight", "-1", std::nullopt, load},
      {"Wizard txtCockpitLength", "-33", std::nullopt, positiveInches},
      {"Wizard txtCockpitAftToCG", "0", std::nullopt, positiveInches},
      {"Wizard txtCockpitWidth", "18.5", 18.5, ""},
      // Preferences: the station counts keep their own messages and limits.
      {"txtNumberofSections", "50", 51.0, ""},
      {"txtNumberofSections", "9", 11.0, kStationsRangeMessage},
      {"txtNumberofSectionsPrints", "1500", 1501.0, ""},
      {"txtNumbuttocks", "2.7", 2.0, ""},
      {"txtNumbuttocks", "0", 0.0, ""},
      {"txtNumbuttocks", "-2.5", std::nullopt, "The value must lie between 0 and 100"},
      {"txtNumbuttocks", "101", std::nullopt, "The value must lie between 0 and 100"},
      {"txtStitchLength", "6", 6.0, ""},
      {"txtStitchLength", "-4", std::nullopt, positiveInches},
      {"txtStitchMarkLength", "0", std::nullopt, positiveInches},
  };
  // Every case compares the message, including an empty one. A value must match to 1e-9 when one
  // is expected; otherwise the box must also be unchanged.
  for (const auto& c : cases) {
    const Outcome o = boxNamed(c.box)(c.text);
    const std::string what = std::string(c.box) + " \"" + c.text + "\"";
    EXPECT_EQ(o.message, c.message) << what;
    if (c.value) {
      // ASSERT stops the whole test at the first missing value, so the cases after it are not run.
      ASSERT_TRUE(o.value.has_value()) << what;
      EXPECT_NEAR(*o.value, *c.value, 1e-9) << what;
    } else {
      EXPECT_FALSE(o.value.has_value()) << what;
      EXPECT_TRUE(o.unchanged) << what;
    }
  }
}

// The "Measured From:" boxes count as they are typed, with or without their
// Set button: a text that is not one number, or one beyond what their Set
// button takes, leaves the station as it was.
TEST(TypedBoxes, MeasuredFromCountsOnlyANumber) {
  // One kayak is kept across all the texts, so a refused text leaves whatever station the previous
  // accepted text set. For example, "40,5" after "40" stays at 40, and "12abc" after "4" stays at
  // 4.
  Kayak k;
  for (const auto& [text, station] : {std::pair{"40", 40.0},
                                      {"40,5", 40.0},
                                      {"4", 4.0},
                                      {"12abc", 4.0},
                                      {"-", 4.0},
                                      {"1e200", 4.0},
                                      {"10000.5", 4.0},
                                      {"-10000", -10000.0},
                                      {"-1e308", -10000.0}}) {
    SetMeasuredFromText(k.ws, true, text);
    // The station is read from hydro after GetCalculations, so the check sees what the calculation
    // took from the text.
    k.ws.GetCalculations();
    // An exact comparison works here because every expected station is a whole number that a
    // double holds exactly.
    EXPECT_EQ(k.ws.hydro.entryAngleStation, station) << text;
  }
}

}  // namespace
}  // namespace kv
