// File > New: the shipped templates built at the sliders' ends and defaults,
// the dialog's read-outs and checks, and what a build that cannot start
// leaves (the open design, its history and its caption untouched).
#include "core/app/new_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "core/app/data_panel_commands.h"
#include "core/app/design_commands.h"
#include "core/app/recording_port.h"
#include "core/app/temp_folder.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/design_template_reader.h"
#include "core/model/model_test_util.h"
#include "core/undo/undo_ring.h"

namespace kv {
namespace {

using test::Recorder;

// Points at the data folder beside the fixtures folder, two levels up from KORVANEL_FIXTURES, so
// BuildNewDesign reads the shipped templates (nkkvl22, nkkvl32, nkkvl42, ntkvl) from there.
std::string shippedFolder() { return std::string(KORVANEL_FIXTURES) + "/../../data"; }

// Fills every box as dialog text, both the single tab and the tandem tab, whichever kind is asked
// for, so a test can blank or garble any one box and see whether it is checked. A single takes 4,
// 6 or 8 panels; the tandem uses 0.
NewDesignEntries defaults(bool tandem, int panels) {
  NewDesignEntries e;
  e.tandem = tandem;
  e.panelCount = panels;
  e.length = "204";
  e.width = "23";
  e.paddlerWeight = "190";
  e.cockpitLength = "32";
  e.cockpitWidth = "18";
  e.cockpitAftToCG = "11";
  e.distanceBetweenCockpits = "60";
  e.paddler1Weight = "190";
  e.cockpit1Length = "32";
  e.cockpit1Width = "18";
  e.cockpit1AftToCG = "11";
  e.paddler2Weight = "170";
  e.cockpit2Length = "30";
  e.cockpit2Width = "17";
  e.cockpit2AftToCG = "10";
  return e;
}

// Position of rim vertex k of cockpit c, both counted from 1. The tests read rim points 2 and 8
// for the opening's ends and rim point 5 for its side.
Point3D rim(const Design& d, int c, int k) {
  return d
      .vertices[static_cast<std::size_t>(
          d.cockpits[static_cast<std::size_t>(c)].rimVertices[static_cast<std::size_t>(k)])]
      .pos;
}

// One build: whether it is a tandem, the panel slider, length and width in whole inches, and the
// cockpit width as text. The weight goes into every paddler box.
struct Build {
  bool tandem;
  int panels;
  int length;
  int width;
  const char* cockpitWidth;
  const char* weight = "190";
  const char* distance = "60";  // between a tandem's cockpits
};

class BuildFromTemplate : public ::testing::TestWithParam<Build> {};

TEST_P(BuildFromTemplate, GivesTheTypedSizeAndASoundHull) {
  const Build b = GetParam();
  Recorder rec;
  Workspace& ws = rec.ws;
  ws.programFolder = shippedFolder();
  ws.autoDetect = true;
  NewDesignEntries e = defaults(b.tandem, b.panels);
  e.length = std::to_string(b.length);
  e.width = std::to_string(b.width);
  e.cockpitWidth = e.cockpit1Width = e.cockpit2Width = b.cockpitWidth;
  e.paddlerWeight = e.paddler1Weight = e.paddler2Weight = b.weight;
  e.distanceBetweenCockpits = b.distance;
  std::vector<int> progress;
  // Collects each progress value reported. If the build is refused, the refusal message is
  // printed.
  ASSERT_TRUE(BuildNewDesign(ws, e, [&](int p) { progress.push_back(p); })) << rec.messages.front();
  const Design& d = ws.design;

  // The hull is built at unit length, with the bow at x 0 and the stern at x 1, and modelScale
  // carries the typed length. A model x times modelScale is therefore inches: a 32-inch opening on
  // a 204-inch hull spans 32/204 ≈ 0.157 in x.
  EXPECT_EQ(d.modelScale, b.length);
  EXPECT_NEAR(ws.hydro.maxTracedBeam, b.width, 1e-9);
  EXPECT_EQ(d.cockpitCount, b.tandem ? 2 : 1);
  // For a single, the panel count picks the template: 4 gives 2+2=4 panels (nkkvl22), 6 gives 5
  // and 8 gives 6. The tandem template always has 6.
  EXPECT_EQ(d.panelCount(), b.tandem ? 6 : 2 + b.panels / 2);
  // Panels 1 and 2 are the deck and all later ones are hull.
  for (int p = 1; p <= d.panelCount(); ++p) EXPECT_EQ(d.panels[p].isHull, p <= 2 ? 0 : 1);
  const double bow = d.vertices[d.endVertices[1]].pos.x;
  const double stern = d.vertices[d.endVertices[2]].pos.x;
  EXPECT_EQ(bow, 0.0);
  EXPECT_EQ(stern, 1.0);
  // Vertices are numbered from 1. Every one must be finite and lie between the bow and stern end
  // vertices.
  for (int i = 1; i <= d.vertexCount(); ++i) {
    const Point3D& p = d.vertices[i].pos;
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "vertex " << i;
    EXPECT_GE(p.x, bow) << "vertex " << i;
    EXPECT_LE(p.x, stern) << "vertex " << i;
  }
  for (int c = 1; c <= d.cockpitCount; ++c) {
    // The opening is as long as typed; its side at half the typed width.
    EXPECT_NEAR((rim(d, c, 8).x - rim(d, c, 2).x) * d.modelScale, d.cockpits[c].length, 1e-9);
    EXPECT_NEAR(rim(d, c, 5).z * d.modelScale * 2.0, d.cockpits[c].width, 1e-9);
  }
  // Each hydrostatic result and the water level must come out positive and finite. A zero or NaN
  // here would mean the build never reached the hydrostatics pass.
  for (double v : {ws.hydro.displacement, ws.hydro.targetDisplacement, ws.hydro.wetVolume,
                   ws.hydro.totalVolume, ws.hydro.wettedSurface, ws.hydro.waterlineLength,
                   ws.hydro.waterlineBeam, ws.hydro.draft, ws.hydro.hullHeight, d.waterLevel}) {
    EXPECT_TRUE(std::isfinite(v) && v > 0.0) << v;
  }
  // The water line search found the level at which it floats its load.
  EXPECT_NEAR(ws.hydro.displacement, ws.hydro.targetDisplacement, 0.01);
  // The last progress value the build reports is 90.
  EXPECT_EQ(progress.back(), 90);
  EXPECT_TRUE(rec.messages.empty());

  // Saves and reads back the new design. Each listed part must survive the file format unchanged.
  test::ScratchDir dir;
  const std::string path = dir.file("new.KVL");
  ASSERT_TRUE(SaveDesignFile(d, path).ok);
  const DesignReadResult back = ReadDesignFile(path);
  ASSERT_TRUE(back.ok) << back.problem;
  EXPECT_EQ(back.design.vertices, d.vertices);
  EXPECT_EQ(back.design.chineSegments, d.chineSegments);
  EXPECT_EQ(back.design.chines, d.chines);
  EXPECT_EQ(back.design.panelEndVertices, d.panelEndVertices);
  EXPECT_EQ(back.design.floaters.size(), d.floaters.size());
  for (int c = 1; c <= d.cockpitCount; ++c) {
    EXPECT_EQ(back.design.cockpits[c].rimVertices, d.cockpits[c].rimVertices);
    EXPECT_EQ(back.design.cockpits[c].length, d.cockpits[c].length);
    EXPECT_EQ(back.design.cockpits[c].width, d.cockpits[c].width);
  }
  EXPECT_EQ(back.design.modelScale, d.modelScale);
  EXPECT_EQ(back.design.waterLevel, d.waterLevel);
  EXPECT_EQ(back.design.paddlerWeights, d.paddlerWeights);
}

// Each template at the default, smallest and largest sliders; the cockpit
// narrow enough for the narrowest beam, and the smallest tandem with a load
// it can float (two grown-ups would sink it) and its paddlers close enough
// for both cockpits to lie on its 96 inches.
INSTANTIATE_TEST_SUITE_P(Templates, BuildFromTemplate,
                         ::testing::Values(Build{false, 4, 204, 23, "18"}, Build{false, 4, 96, 12, "10"},
                                           Build{false, 4, 276, 48, "18"}, Build{false, 6, 204, 23, "18"},
                                           Build{false, 6, 96, 12, "10"}, Build{false, 6, 276, 48, "18"},
                                           Build{false, 8, 204, 23, "18"}, Build{false, 8, 96, 12, "10"},
                                           Build{false, 8, 276, 48, "18"}, Build{true, 0, 204, 23, "18"},
                                           Build{true, 0, 96, 12, "10", "60", "40"},
                                           Build{true, 0, 276, 48, "18"}));

TEST(BuildNewDesign, ReplacesTheDesignWholeWithTheTypedLoad) {
  Recorder rec;
  Workspace& ws = rec.ws;
  ws.programFolder = shippedFolder();
  // The fixture is an imported design, so the test can check that the imported flag is cleared.
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("v1_5.KVL")));
  ASSERT_TRUE(ws.design.imported);
  // Seeds state the build must clear or keep: an undo step, a selection and layout places. The
  // cockpit distance is checked again below.
  ws.design.cockpits[1].distanceToNext = 77.0;
  ws.undo.recordParameterChange(ParamOp::WaterLevel, 5.0, 4.0);
  ws.selectedVertex = 3;
  ws.panelLayout.places.sideView = Point2D{140, 7, 0};
  ws.panelLayout.places.panelX.assign(9, 77.0f);
  // Clearing the calls lets the first recorded call be the build's own.
  rec.calls.clear();

  ASSERT_TRUE(BuildNewDesign(ws, defaults(false, 6), {}));
  const Design& d = ws.design;
  // No foreign hull, history, selection or name stays.
  EXPECT_FALSE(d.imported);
  EXPECT_FALSE(ws.canUndo());
  EXPECT_EQ(ws.selectedVertex, -1);
  // A design with no path gets the bare program name as its caption.
  EXPECT_EQ(rec.caption, "Korvanel");
  EXPECT_EQ(d.designPath, "");
  EXPECT_TRUE(d.designLoaded);
  EXPECT_FALSE(d.designModified);
  EXPECT_EQ(d.platesStale, -1);
  EXPECT_EQ(d.paddlerWeights[1], 190.0);
  // The tandem tab's second paddler is kept (a single's load leaves it out).
  EXPECT_EQ(d.paddlerWeights[2], 170.0);
  // The layout's places are a new hull's, not the old design's.
  EXPECT_EQ(ws.panelLayout.places.sideView.x, 25.0);
  EXPECT_EQ(ws.panelLayout.places.sideView.y, 60.0);
  for (std::size_t i = 1; i < ws.panelLayout.places.panelX.size(); ++i)
    EXPECT_NE(ws.panelLayout.places.panelX[i], 77.0f);
  // A single's build leaves the first cockpit's distance to the next one as the open design had
  // it, while its aft-to-CG distance comes from the typed 11.
  EXPECT_EQ(d.cockpits[1].distanceToNext, 77.0);
  EXPECT_EQ(d.cockpits[1].aftToCG, 11.0);
  // The history is cleared, and that is announced before anything else the build reports.
  EXPECT_EQ(rec.calls.front(), "[Undo]");
  EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "closeDataPanel"), rec.calls.end());
  EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "[Design|Replaced|Hydro|Sections]"),
            rec.calls.end());
}

TEST(BuildNewDesign, TandemSeamPointsFollowTheCockpitsAndWeightsAreTyped) {
  Recorder rec;
  rec.ws.programFolder = shippedFolder();
  ASSERT_TRUE(BuildNewDesign(rec.ws, defaults(true, 0), {}));
  const Design& d = rec.ws.design;
  EXPECT_EQ(d.paddlerWeights[1], 190.0);
  EXPECT_EQ(d.paddlerWeights[2], 170.0);
  EXPECT_EQ(d.cockpits[1].distanceToNext, 60.0);
  EXPECT_EQ(d.cockpits[2].width, 17.0);
  // Vertices 25 and 65 are the tandem's seam points. Each has a neighbour 0.09 of the hull's
  // length before it and one after it; at 204 inches that is about 18.4 inches.
  for (int v : {25, 65}) {
    EXPECT_NEAR(d.vertices[v + 1].pos.x, d.vertices[v].pos.x - 0.09, 1e-12);
    EXPECT_NEAR(d.vertices[v + 2].pos.x, d.vertices[v].pos.x + 0.09, 1e-12);
    EXPECT_EQ(d.vertices[v + 1].pos.z, d.vertices[v].pos.z);
    EXPECT_EQ(d.vertices[v + 2].pos.y, d.vertices[v].pos.y);
  }
  // The seam point is beside the cockpit side as it was before the rim was
  // shaped, and outside the opening.
  EXPECT_GT(d.vertices[25].pos.z, rim(d, 1, 5).z);
  EXPECT_GT(d.vertices[65].pos.z, rim(d, 2, 5).z);
}

// The boxes are read in the workspace's units. 58.42 cm is 23 inches and 518.16 cm is 204 inches.
TEST(BuildNewDesign, MetricWidthMeetsItsInchValue) {
  Recorder rec;
  rec.ws.programFolder = shippedFolder();
  rec.ws.units = metricUnits();
  NewDesignEntries e = defaults(false, 6);
  e.width = "58.42";
  e.length = "518.16";
  e.cockpitWidth = "45.72";
  ASSERT_TRUE(BuildNewDesign(rec.ws, e, {}));
  EXPECT_NEAR(rec.ws.hydro.maxTracedBeam, 23.0, 1e-12);
  // Exact equality holds only if the build divides the typed value by 2.54 the same way.
  EXPECT_EQ(rec.ws.design.modelScale, 518.16 / 2.54);
}

// What cannot be built says so and leaves everything as it was.
TEST(BuildNewDesign, RefusalsKeepTheOpenDesign) {
  // A template folder that lacks nkkvl22 and holds a cut-short nkkvl32, plus an ntkvl copied from
  // a single, which has one cockpit where the tandem needs two.
  test::TempFolder folder;
  folder.write("nkkvl32", "204\r\n3\r\n");                               // cut short
  folder.write("ntkvl", test::readBytes(shippedFolder() + "/nkkvl32"));  // one cockpit
  struct Case {
    std::string folder;
    NewDesignEntries entries;
    std::string message;
  };
  // Both texts fail as numbers. A comma is not taken as a decimal point.
  NewDesignEntries word = defaults(false, 6);
  word.paddlerWeight = "ninety";
  NewDesignEntries comma = defaults(false, 6);
  comma.cockpitLength = "32,5";
  const std::vector<Case> cases = {
      {folder.path(), defaults(false, 4), BadTemplateMessage("nkkvl22")},  // missing
      {folder.path(), defaults(false, 6), BadTemplateMessage("nkkvl32")},  // truncated
      {folder.path(), defaults(true, 0), BadTemplateMessage("ntkvl")},     // wrong cockpits
      {shippedFolder(), word, kNotANumberMessage},
      {shippedFolder(), comma, kNotANumberMessage},
  };
  // Each case starts from an open design with one undo step, so a refusal must leave both the
  // design and its history as they were.
  for (const Case& c : cases) {
    Recorder rec;
    Workspace& ws = rec.ws;
    ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
    ws.undo.recordParameterChange(ParamOp::WaterLevel, 5.0, 4.0);
    const Design before = ws.design;
    rec.calls.clear();
    ws.programFolder = c.folder;
    EXPECT_FALSE(BuildNewDesign(ws, c.entries, {}));
    EXPECT_EQ(rec.messages, std::vector<std::string>{c.message});
    // Only the message reaches the port: no undo, redraw or panel call.
    EXPECT_EQ(rec.calls, std::vector<std::string>{"message"});
    EXPECT_TRUE(ws.design == before);
    EXPECT_TRUE(ws.canUndo());
  }
}

// Entries that would leave a cockpit outside the hull, as built or as every
// Set button and the pass place it over the centre of buoyancy, are refused
// with a message naming the box, and the open design stays; on a tandem the
// data panel's distance between the cockpits is held to the hull as well.
TEST(BuildNewDesign, NoCockpitOutsideTheHull) {
  struct Case {
    bool tandem;
    // A pointer to the box to overwrite, so one loop can try each box.
    std::string NewDesignEntries::*box;
    const char* text;
    const char* message;
  } cases[] = {
      {false, &NewDesignEntries::cockpitLength, "200",
       "This cockpit length would put cockpit 1 past the bow or the stern. [!]"},
      {false, &NewDesignEntries::cockpitAftToCG, "150",
       "This cockpit aft to paddlers center of gravity would put cockpit 1 past the bow or the stern. [!]"},
      {true, &NewDesignEntries::cockpit2Length, "200",
       "This cockpit 2 length would put cockpit 2 past the bow or the stern. [!]"},
      {true, &NewDesignEntries::distanceBetweenCockpits, "300",
       "This distance between cockpits would put cockpit 1 past the bow or the stern. [!]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Recorder rec;
    Workspace& ws = rec.ws;
    ws.programFolder = shippedFolder();
    ASSERT_TRUE(OpenDesign(ws, test::fixturePath("v1_4_1.KVL")));
    const Design before = ws.design;
    NewDesignEntries e = defaults(c.tandem, 6);
    e.*c.box = c.text;
    EXPECT_FALSE(BuildNewDesign(ws, e, {}));
    EXPECT_EQ(rec.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(ws.design == before);
    // The caption still names the open design's file.
    EXPECT_EQ(rec.caption, DesignCaption(before.designPath));
  }

  // The same hull limit holds after the build: the Set button refuses a distance of 300 between
  // cockpits. The written text is unchanged, and the refusal adds no undo step to a fresh build's
  // empty history.
  Recorder rec;
  rec.ws.programFolder = shippedFolder();
  ASSERT_TRUE(BuildNewDesign(rec.ws, defaults(true, 0), {}));
  const std::string saved = WriteDesignText(rec.ws.design);
  SetButtonClick(rec.ws, ParamOp::CockpitDistance, "300");
  EXPECT_EQ(rec.messages,
            std::vector<std::string>{
                "This distance between cockpits would put cockpit 1 past the bow or the stern. [!]"});
  EXPECT_EQ(WriteDesignText(rec.ws.design), saved);
  EXPECT_FALSE(rec.ws.canUndo());
}

TEST(NewDesignDialog, ReadOuts) {
  struct Case {
    int v;
    const char* length;
    const char* width;
  };
  // Each length readout gives feet and inches, then metres at 0.0254 per inch; each width readout
  // gives inches first. For example, 23 inches reads as 1' 11" and 0.5842 m.
  for (const Case& c : {Case{204, " 17'  0\", 5.1816m", " 204\" ( 17'  0\") , 5.1816m"},
                        Case{96, " 8'  0\", 2.4384m", " 96\" ( 8'  0\") , 2.4384m"},
                        Case{276, " 23'  0\", 7.0104m", " 276\" ( 23'  0\") , 7.0104m"},
                        Case{23, " 1'  11\", 0.5842m", " 23\" ( 1'  11\") , 0.5842m"},
                        Case{12, " 1'  0\", 0.3048m", " 12\" ( 1'  0\") , 0.3048m"},
                        Case{48, " 4'  0\", 1.2192m", " 48\" ( 4'  0\") , 1.2192m"}}) {
    EXPECT_EQ(NewDesignLengthReadout(c.v), c.length);
    EXPECT_EQ(NewDesignWidthReadout(c.v), c.width);
  }
}

// Only the first failing box is reported, in the dialog's order. Only an empty box counts as
// unfilled; a blank space passes. The cockpit width must be strictly less than the kayak width.
// Only the open tab's boxes are checked.
TEST(NewDesignDialog, ChecksInOrder) {
  using Field = std::string NewDesignEntries::*;
  struct Case {
    bool tandem;
    std::vector<std::pair<Field, const char*>> set;
    const char* message;  // nullptr: passes
  };
  const char* kTooWide = "Cockpit width cannot be greater than kayak width";
  const std::vector<Case> cases = {
      {false, {}, nullptr},
      {false, {{&NewDesignEntries::width, ""}}, "Please enter width in inches"},
      {false,
       {{&NewDesignEntries::paddlerWeight, ""}, {&NewDesignEntries::cockpitLength, ""}},
       "Please enter paddler weight in lbs"},
      {false, {{&NewDesignEntries::cockpitLength, ""}}, "Please enter cockpit length in inches"},
      {false, {{&NewDesignEntries::cockpitLength, " "}}, nullptr},  // blanks pass
      {false, {{&NewDesignEntries::cockpitWidth, ""}}, "Please enter cockpit width in inches"},
      {false, {{&NewDesignEntries::cockpitWidth, "23"}}, kTooWide},  // equal is refused
      {false, {{&NewDesignEntries::cockpitWidth, "22.9"}}, nullptr},
      {false,
       {{&NewDesignEntries::cockpitAftToCG, ""}},
       "Please enter cockpit aft to paddlers center of gravity in inches"},
      {false, {{&NewDesignEntries::paddler1Weight, ""}}, nullptr},  // the other tab is not checked
      {true, {}, nullptr},
      {true,
       {{&NewDesignEntries::paddler2Weight, ""}, {&NewDesignEntries::cockpit1AftToCG, ""}},
       "Please enter cockpit 1 aft to paddlers center of gravity in inches"},
      {true, {{&NewDesignEntries::paddler2Weight, ""}}, "Please enter paddler weight in lbs"},
      {true, {{&NewDesignEntries::cockpit2Width, "30"}}, kTooWide},
      {true,
       {{&NewDesignEntries::cockpit2AftToCG, ""}},
       "Please enter cockpit 2 aft to paddlers center of gravity in inches"},
      {true,
       {{&NewDesignEntries::paddlerWeight, ""}, {&NewDesignEntries::distanceBetweenCockpits, ""}},
       nullptr},
  };
  for (const Case& c : cases) {
    NewDesignEntries e = defaults(c.tandem, 6);
    for (const auto& [field, text] : c.set) e.*field = text;
    // No message (nullopt) means the entries pass.
    const std::optional<std::string> got = CheckNewDesignEntries(e);
    if (c.message) {
      EXPECT_EQ(got, std::optional<std::string>(c.message));
    } else {
      EXPECT_EQ(got, std::nullopt);
    }
  }
}

// Reads each shipped template directly. The shipped files hold 4, 5 and 6 panels for the three
// singles and 6 for the tandem.
TEST(DesignTemplate, ShippedTemplatesReadWithTheirLayout) {
  for (const auto& [name, kind, panels] :
       {std::tuple{"nkkvl22", TemplateKind::Single, 4}, std::tuple{"nkkvl32", TemplateKind::Single, 5},
        std::tuple{"nkkvl42", TemplateKind::Single, 6}, std::tuple{"ntkvl", TemplateKind::Tandem, 6}}) {
    const DesignReadResult r = ReadDesignTemplateFile(shippedFolder() + "/" + name, kind);
    ASSERT_TRUE(r.ok) << name << ": " << r.problem;
    EXPECT_EQ(r.design.panelCount(), panels) << name;
    // Each template has one chine more than it has panels.
    EXPECT_EQ(r.design.chineCount(), panels + 1) << name;
    // Each rim has at least 8 points, since the build tests read rim point 8.
    for (int c = 1; c <= r.design.cockpitCount; ++c) EXPECT_GE(r.design.cockpits[c].rimCount(), 8);
  }
}

TEST(DesignTemplate, BadTextIsRefused) {
  const std::string good = test::readBytes(shippedFolder() + "/nkkvl22");
  EXPECT_TRUE(ReadDesignTemplateText(good, TemplateKind::Single).ok);
  // Half a template is refused rather than read short.
  EXPECT_FALSE(ReadDesignTemplateText(good.substr(0, good.size() / 2), TemplateKind::Single).ok);
  // The bow end vertex out of its list.
  std::vector<std::string> lines = test::splitLines(good);
  // The second-to-last line holds the bow end vertex. 999 is beyond the template's vertices.
  lines[lines.size() - 2] = "999";
  std::string text;
  // Rejoins the lines with CR LF, the line ending the templates use.
  for (const std::string& l : lines) text += l + "\r\n";
  EXPECT_FALSE(ReadDesignTemplateText(text, TemplateKind::Single).ok);
  // Empty text is refused as well.
  EXPECT_FALSE(ReadDesignTemplateText("", TemplateKind::Tandem).ok);
}

}  // namespace
}  // namespace kv
