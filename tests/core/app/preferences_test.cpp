/*
 * Checks how the seven-line preferences file is read, held in range, rewritten and saved, and how
 * its values reach a started workspace. loadPreferences falls back to the defaults and rewrites
 * the whole file only when the file is missing or a line is unreadable; a value out of range is
 * clamped in memory while the file is left as it was. parsePreferences is tested directly for
 * rounding and unit codes. The later tests run Workspace::startUp against a temporary config
 * folder, then follow the stitch spacing from the open design to Save, the preferences file and
 * the plans.
 */
#include "core/app/preferences.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/workspace.h"
#include "core/model/config_paths.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/model_test_util.h"
#include "core/model/whole_file.h"
#include "temp_folder.h"

namespace kv {
namespace {

// One value per line, in the order the good-file test reads them: station count, blueprint station
// count, stitch spacing, mark length, buttock count, unit code, joint-gap exponent.
const char* kDefaults = "100\n1000\n4\n0.25\n3\n1\n7\n";

TEST(Preferences, MissingFileIsWrittenWithTheDefaults) {
  test::TempFolder dir;
  const PreferencesLoad r = loadPreferences(dir.file("prf"));
  EXPECT_TRUE(r.usedDefaults);
  EXPECT_TRUE(r.wroteDefaults);
  EXPECT_EQ(r.prefs, Preferences{});
  EXPECT_EQ(dir.read("prf"), kDefaults);
}

TEST(Preferences, GoodFileIsReadAndNotRewritten) {
  test::TempFolder dir;
  // Padding spaces, CRLF endings, a leading-dot decimal and lines past the seventh are all
  // accepted; the byte-for-byte read-back shows the file was not rewritten.
  const std::string text = " 50 \r\n1500\r\n6\r\n.5\r\n0\r\n2\r\n5\r\nextra\r\nlines\r\n";
  dir.write("prf", text);
  const PreferencesLoad r = loadPreferences(dir.file("prf"));
  EXPECT_FALSE(r.usedDefaults);
  EXPECT_EQ(r.prefs.stationCount, 50);
  EXPECT_EQ(r.prefs.blueprintStationCount, 1500);
  EXPECT_EQ(r.prefs.stitchSpacing, 6);
  EXPECT_EQ(r.prefs.stitchMarkLength, 0.5);
  EXPECT_EQ(r.prefs.buttockCount, 0);
  EXPECT_EQ(r.prefs.unitCode, 2);
  EXPECT_EQ(r.prefs.jointGapExponent, 5);
  EXPECT_EQ(dir.read("prf"), text);
}

// Every bad file is rewritten whole with the defaults, the lines before the
// bad one included.
TEST(Preferences, BadFilesGiveTheDefaultsAndAreRewritten) {
  // Each case fails the whole parse: too few lines, text or part-text where a number belongs, an
  // integer outside the 16-bit signed range (40000 is rejected here, while 101 buttocks is only
  // clamped), a blank line, a decimal comma.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"six lines", "50\n1500\n6\n0.5\n2\n2\n"},
      {"letters on line 5", "50\n1500\n6\n0.5\nabc\n2\n5\n"},
      {"number then letters", "50\n1500\n6\n0.5\n2x\n2\n5\n"},
      {"beyond 16 bits", "50\n1500\n6\n0.5\n40000\n2\n5\n"},
      {"stations beyond 16 bits", "-40000\n1500\n6\n0.5\n2\n2\n5\n"},
      {"blank line", "50\n\n6\n0.5\n2\n2\n5\n"},
      {"binary garbage", std::string("\x01\x02\xff\x00\x80zz", 7)},
      {"one endless line", std::string(100000, '7')},
      {"comma decimal", "50\n1500\n6\n0,5\n2\n2\n5\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir;
    dir.write("prf", c.text);
    const PreferencesLoad r = loadPreferences(dir.file("prf"));
    EXPECT_TRUE(r.usedDefaults);
    EXPECT_EQ(r.prefs, Preferences{});
    EXPECT_EQ(dir.read("prf"), kDefaults);
  }
}

// A value the program cannot work with is held to its nearest limit; every
// other line, the metric unit above all, keeps what the file says, and the
// file is left as it is.
TEST(Preferences, OnlyAValueThatWouldHarmIsHeldAndTheRestIsKept) {
  const struct {
    const char* name;
    int line;  // 0..6
    const char* text;
    Preferences want;
  } cases[] = {
      {"200 stations", 0, "200", {102, 1500, 6, 0.5, 2, 2, 5}},
      {"5 stations", 0, "5", {5, 1500, 6, 0.5, 2, 2, 5}},
      {"no stations", 0, "0", {1, 1500, 6, 0.5, 2, 2, 5}},
      {"negative stations", 0, "-3", {1, 1500, 6, 0.5, 2, 2, 5}},
      {"999 prints", 1, "999", {50, 999, 6, 0.5, 2, 2, 5}},
      {"no prints", 1, "0", {50, 1, 6, 0.5, 2, 2, 5}},
      {"32767 prints", 1, "32767", {50, 2001, 6, 0.5, 2, 2, 5}},
      {"negative stitch spacing", 2, "-1", {50, 1500, -1, 0.5, 2, 2, 5}},
      {"negative mark", 3, "-0.5", {50, 1500, 6, 0.0, 2, 2, 5}},
      {"huge mark", 3, "1e300", {50, 1500, 6, 10000.0, 2, 2, 5}},
      {"negative buttocks", 4, "-2", {50, 1500, 6, 0.5, 0, 2, 5}},
      {"101 buttocks", 4, "101", {50, 1500, 6, 0.5, 100, 2, 5}},
      {"gap 4", 6, "4", {50, 1500, 6, 0.5, 2, 2, 4}},
      {"gap 8", 6, "8", {50, 1500, 6, 0.5, 2, 2, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One line of an otherwise valid file is replaced; the expected results give the clamps:
    // stations 1..102, prints 1..2001, mark length 0..10000, buttocks 0..100, while stitch spacing
    // and gap exponent pass as written.
    std::string lines[] = {"50", "1500", "6", "0.5", "2", "2", "5"};
    lines[c.line] = c.text;
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    test::TempFolder dir;
    dir.write("prf", text);
    const PreferencesLoad r = loadPreferences(dir.file("prf"));
    EXPECT_FALSE(r.usedDefaults);
    EXPECT_EQ(r.prefs, c.want);
    // The unit code stays 2 in every case, so a clamp on another line must not reset it to inches.
    EXPECT_TRUE(unitsForCode(r.prefs.unitCode).isMetric());
    EXPECT_EQ(dir.read("prf"), text);
  }
}

TEST(Preferences, WholeNumberLinesRoundHalfToEven) {
  const struct {
    const char* line3;
    int stitch;
  } cases[] = {{"4.5", 4}, {"5.5", 6}, {"3.49", 3}, {"1E1", 10}};
  for (const auto& c : cases) {
    // The third line is a whole-number field: 4.5 rounds to 4 and 5.5 to 6 (half to even), and
    // exponent notation such as 1E1 gives 10.
    const auto p = parsePreferences({"100", "1000", c.line3, "0.25", "3", "1", "7"});
    ASSERT_TRUE(p) << c.line3;
    EXPECT_EQ(p->stitchSpacing, c.stitch) << c.line3;
  }
}

TEST(Preferences, OnlyUnitCodeOneIsInches) {
  // Any code but 1, zero and negatives included, yields metric units.
  for (const char* code : {"2", "0", "5", "-1"}) {
    const auto p = parsePreferences({"100", "1000", "4", "0.25", "3", code, "7"});
    ASSERT_TRUE(p);
    EXPECT_TRUE(unitsForCode(p->unitCode).isMetric()) << code;
  }
  EXPECT_FALSE(unitsForCode(1).isMetric());
}

TEST(Preferences, WrittenFileReadsBackWhateverTheLocale) {
  // Where that locale is not installed, setlocale fails and the test runs in the C locale instead.
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale where one is installed
  Preferences p;
  p.stationCount = 61;
  p.blueprintStationCount = 2001;
  // 0.1 + 0.2 is not exactly 0.3, so equality after reloading requires the writer to keep full
  // precision and a dot separator.
  p.stitchMarkLength = 0.1 + 0.2;
  p.unitCode = 2;
  p.jointGapExponent = 6;
  test::TempFolder dir;
  ASSERT_TRUE(savePreferences(dir.file("prf"), p));
  const PreferencesLoad r = loadPreferences(dir.file("prf"));
  // Restored before the EXPECTs so that a failure cannot leave later tests in the comma locale.
  std::setlocale(LC_ALL, "C");
  EXPECT_FALSE(r.usedDefaults);
  EXPECT_EQ(r.prefs, p);
}

TEST(Preferences, UnwritableFolderStillGivesTheDefaults) {
  test::TempFolder dir;
  // The missing subfolder makes the defaults unwritable; loading still returns them, with
  // wroteDefaults false.
  const PreferencesLoad r = loadPreferences(dir.file("no-such-folder/prf"));
  EXPECT_TRUE(r.usedDefaults);
  EXPECT_FALSE(r.wroteDefaults);
  EXPECT_EQ(r.prefs, Preferences{});
}

// The stitch holes the plans mark, every point of a developed edge that
// carries the stitch tag.
int StitchHoles(const Workspace& ws) {
  int n = 0;
  for (const DevelopedPanel& p : ws.panelLayout.dev.developedPanels) {
    for (const auto* edge : {&p.edge1, &p.edge2}) {
      // A point whose tag1 is -1 is a stitch hole; both edges of every developed panel are
      // counted.
      for (const Point3D& q : *edge) n += q.tag1 == -1 ? 1 : 0;
    }
  }
  return n;
}

// One stitch spacing: the open design's (v1_4_1's file says 6, the
// preferences file 4), which the Preferences window shows and sets; Save,
// the preferences file and the plans follow at once.
TEST(Preferences, TheStitchSpacingIsTheOpenDesigns) {
  test::TempFolder dir;
  Workspace ws;
  ws.configFolder = dir.path();
  // startUp writes the default file into the empty folder, hence the spacing of 4 before any
  // design is open.
  ws.startUp();
  ASSERT_EQ(ws.prefs.stitchSpacing, 4);
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("v1_4_1.KVL")));
  // currentPreferences reports the open design's spacing, not the file's.
  EXPECT_EQ(ws.currentPreferences().stitchSpacing, 6);
  Preferences p = ws.currentPreferences();
  p.stitchSpacing = 8;
  // One apply sets the design, marks it modified, rewrites the preferences file and survives a
  // write and read of the design text, as the next checks show.
  ws.applyPreferences(p);
  EXPECT_EQ(ws.design.stitchSpacing, 8);
  EXPECT_TRUE(ws.designModified());
  EXPECT_EQ(ws.currentPreferences().stitchSpacing, 8);
  EXPECT_EQ(loadPreferences(dir.file("prf")).prefs.stitchSpacing, 8);
  EXPECT_EQ(ReadDesignText(WriteDesignText(ws.design)).design.stitchSpacing, 8);

  // The 8-panel kayak (4 in its file) marks its holes every 12 in.
  Workspace twelve;
  ASSERT_TRUE(OpenDesign(twelve, test::fixturePath("kayak8.KVL")));
  // Set straight on the design, bypassing applyPreferences, so equal hole counts show both routes
  // give the same plans.
  twelve.design.stitchSpacing = 12;
  ASSERT_TRUE(OpenPanelLayout(twelve, false, 800, 450));
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
  p = ws.currentPreferences();
  // Reopened, kayak8 brings its own spacing of 4 although the preferences file now says 8.
  ASSERT_EQ(p.stitchSpacing, 4);
  p.stitchSpacing = 12;
  ws.applyPreferences(p);
  ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  EXPECT_GT(StitchHoles(ws), 0);
  EXPECT_EQ(StitchHoles(ws), StitchHoles(twelve));
}

TEST(StartUp, FirstStartMakesTheConfigFolderAndItsFiles) {
  test::TempFolder dir;
  Workspace app;
  // The folder does not exist yet; startUp must create it and both files.
  app.configFolder = joinPath(dir.path(), "korvanel");
  app.startUp();
  EXPECT_TRUE(dir.exists("korvanel/prf"));
  EXPECT_TRUE(dir.exists("korvanel/defaultLayout.txt"));
  // Default unit code 1 gives inches, and the default station count of 100 reaches the empty
  // design.
  EXPECT_EQ(app.units, inchUnits());
  EXPECT_EQ(app.windowLayout, defaultLayout());
  EXPECT_EQ(app.design.stationCount, 100);
  EXPECT_EQ(app.selectedVertex, -1);
  EXPECT_FALSE(app.designLoaded());
}

TEST(StartUp, MetricPreferencesGiveMetricUnits) {
  test::TempFolder dir;
  // Only the sixth line differs from the defaults: unit code 2.
  dir.write("prf", "100\n1000\n4\n0.25\n3\n2\n7\n");
  Workspace app;
  app.configFolder = dir.path();
  app.startUp();
  EXPECT_EQ(app.units, metricUnits());
  EXPECT_EQ(app.units.unitSuffix, " cm");
}

TEST(ConfigFolder, FollowsXdgConfigHome) {
  // Saved here and restored below so later tests see the environment as it was.
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/tmp/x y", 1);
  EXPECT_EQ(configFolderPath(), "/tmp/x y/korvanel");
  setenv("XDG_CONFIG_HOME", "relative", 1);
  // A relative XDG_CONFIG_HOME is not taken as the base, as the XDG base-directory rule requires.
  EXPECT_NE(configFolderPath(), "relative/korvanel");
  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
}  // namespace kv
