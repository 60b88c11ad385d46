#include <gtest/gtest.h>

#include "core/app/app_state.h"
#include "core/app/dialog_filter.h"
#include "core/app/display_units.h"
#include "core/app/preferences_form.h"

namespace kv {
namespace {

TEST(DisplayUnits, TheTwoSystems) {
  const DisplayUnits in = inchUnits();
  EXPECT_FALSE(in.isMetric());
  EXPECT_EQ(in.unitSuffix, "\"");
  EXPECT_EQ(in.weightUnitSuffix, " lbs");
  EXPECT_EQ(in.arealWeightUnitSuffix, " lbs/ft^2");
  const DisplayUnits m = metricUnits();
  EXPECT_TRUE(m.isMetric());
  EXPECT_EQ(m.unitCode(), 2);
  const struct {
    double factor;
    std::string suffix;
    double want;
    const char* wantSuffix;
  } pairs[] = {
      {m.lengthUnitFactor, m.unitSuffix, 2.54, " cm"},
      {m.weightUnitFactor, m.weightUnitSuffix, 0.45359237, " kg"},
      {m.areaUnitFactor, m.areaUnitSuffix, 6.4516, " cm^2"},
      {m.volumeUnitFactor, m.volumeUnitSuffix, 0.0283168466, " m^3"},
      {m.capacityUnitFactor, m.capacityUnitSuffix, 3.78541178, " L"},
      {m.surfaceAreaUnitFactor, m.surfaceAreaUnitSuffix, 0.09290304, " m^2"},
      {m.arealWeightUnitFactor, m.arealWeightUnitSuffix, 4.88242764, " kg/m^2"},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(p.factor, p.want);
    EXPECT_EQ(p.suffix, p.wantSuffix);
  }
}

TEST(DisplayUnits, StartupTextsInMetric) {
  const DisplayUnits m = metricUnits();
  auto text = [&](const char* window, const char* control) {
    for (const auto& t : startupConvertedTexts()) {
      if (std::string(t.window) == window && std::string(t.control) == control) return startupText(t, m);
    }
    return std::string("missing");
  };
  EXPECT_EQ(text("frmNew", "txtLength"), "518.16");
  EXPECT_EQ(text("frmNew", "txtPaddlerWeight"), "86.1825503");
  EXPECT_EQ(text("frmInfo", "txtStartMeasuredFrom"), "91.44");
  EXPECT_EQ(text("frmInfo", "txtEndMeasuredFrom"), "91.44");
  EXPECT_EQ(text("frmWizard", "txtCockpitLength"), "83.82");
  EXPECT_EQ(text("frmInfo", "txtCargoWeight"), "0");
  for (const auto& t : startupConvertedTexts()) EXPECT_EQ(startupText(t, inchUnits()), t.defaultText);
}

TEST(DisplayUnits, SwitchingThereAndBackKeepsTheText) {
  const DisplayUnits m = metricUnits();
  for (const char* s : {"190", "36", "0.25", "204", "13.7"}) {
    const std::string there = convertUnitText(s, m.weightUnitFactor, true, false);
    EXPECT_EQ(convertUnitText(there, m.weightUnitFactor, false, false), s);
  }
  EXPECT_EQ(convertUnitText("abc", 2.54, true, false), "abc");  // strict: left alone
  EXPECT_EQ(convertUnitText("abc", 2.54, true, true), "0");     // lenient: leading number
  EXPECT_EQ(convertUnitText("10cm", 2.54, false, true), "3.93700787401575");
}

TEST(MainWindow, StartValuesOfTheViewWindows) {
  ViewState v;
  ViewWindow volume;
  setStartViewWindows(v, volume, 0.0, 2415.0 / 3365.0);
  EXPECT_EQ(v.main(ViewId::Side).window, (ViewWindow{5, -5, 2, -1}));
  EXPECT_EQ(v.main(ViewId::Top).window, (ViewWindow{-5, 5, 1, -1}));
  EXPECT_EQ(v.main(ViewId::Bottom).window, (ViewWindow{-5, 5, 1, -1}));
  EXPECT_EQ(v.stationsViewWindow, (ViewWindow{0, 0, 0, 0}));
  EXPECT_EQ(volume, (ViewWindow{0, 0, -10, 60}));
  EXPECT_EQ(v.sectionEditorWindow.x1, -13);
  EXPECT_EQ(v.sectionEditorWindow.x2, 13);
  // 26 x 0.75 x 1 = 19.5 goes to the even 20; -6.5 to -6.
  setStartViewWindows(v, volume, 0.0, 1.0);
  EXPECT_EQ(v.sectionEditorWindow, (ViewWindow{-13, 13, -6, 20}));
}

TEST(MainWindow, StationStepper) {
  EXPECT_EQ(stationText(12.125, inchUnits()), "12.12\"");
  EXPECT_EQ(stationText(6.0, metricUnits()), "15.24 cm");
  EXPECT_EQ(stationText(0.0, metricUnits()), "0 cm");
  EXPECT_EQ(stationText(12.5, inchUnits()), "12.5\"");
  EXPECT_EQ(nextStation(100, 100), 0);
  EXPECT_EQ(nextStation(5, 100), 6);
  EXPECT_EQ(previousStation(0, 100), 100);
  EXPECT_EQ(previousStation(5, 100), 4);
}

TEST(MainWindow, TimersRunTheChainInOrder) {
  AppState app;
  std::string log;
  app.hooks.GetCalculations = [&] { log += "G"; };
  app.hooks.makesections = [&] { log += "M"; };
  app.hooks.PositionFloaters = [&] { log += "F"; };
  app.hooks.RepositionTransomVertices = [&] { log += "R"; };
  app.hooks.drawTOPVIEWSCREEN = [&] { log += "t"; };
  app.hooks.drawRIGHTVIEWscreen = [&] { log += "r"; };
  app.hooks.drawBOTTOMVIEWSCREEN = [&] { log += "b"; };
  app.hooks.drawSECTIONscreens = [&] { log += "s"; };
  std::string shown;
  app.hooks.showSelectedVertex = [&](const std::string& x, const std::string& y, const std::string& z) {
    shown = x + "," + y + "," + z;
  };
  app.design.modelScale = 200;
  app.design.vertices.resize(3);
  app.design.vertices[2].pos = {0.5, 0.05, -0.025};
  app.selectedVertex = 2;
  app.units = metricUnits();
  timer1Pass(app);
  EXPECT_EQ(log, "GMtrbs");
  EXPECT_EQ(shown, "254,25.4,-12.7");

  log.clear();
  shown.clear();
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(timer3Tick(app));
  EXPECT_EQ(log, "");
  EXPECT_TRUE(timer3Tick(app));
  EXPECT_EQ(log, "FRMGtrbs");
  EXPECT_EQ(shown, "254,25.4,-12.7");
  EXPECT_EQ(app.refreshDelayTicks, 0);

  app.selectedVertex = 7;  // not a vertex: nothing shown, no crash
  shown.clear();
  timer1Pass(app);
  EXPECT_EQ(shown, "");
}

TEST(MainWindow, ClearSelection) {
  AppState app;
  app.design.vertices.resize(3);
  app.design.vertices[1].pos.tag1 = -1;
  app.selectedVertex = 1;
  app.draggedVertex = 1;
  app.view.selectedBulkhead = 2;
  bool cleared = false;
  app.hooks.clearSelectedVertexFields = [&] { cleared = true; };
  clearSelection(app);
  EXPECT_EQ(app.design.vertices[1].pos.tag1, 0);
  EXPECT_EQ(app.selectedVertex, -1);
  EXPECT_EQ(app.draggedVertex, -1);
  EXPECT_EQ(app.view.selectedBulkhead, -1);
  EXPECT_TRUE(cleared);
}

TEST(FileDialogs, FilterParts) {
  const std::string f = ConvertFilter("Txt Files (*.TXT)|*.TXT|All Files (*.*)|*.*");
  EXPECT_EQ(f, std::string("Txt Files (*.TXT)\0*.TXT\0All Files (*.*)\0*.*\0\0", 45));
  EXPECT_EQ(FilterPart(f, 1), std::string("Txt Files (*.TXT)\0*.TXT", 23));
  EXPECT_EQ(FilterPart(f, 2), std::string("All Files (*.*)\0*.*", 19));
  EXPECT_EQ(FilterPart(f, 3), "");
  EXPECT_EQ(FilterPart(f, 0), "");
  EXPECT_EQ(FilterPart("", 1), "");
  // A colon splits a description: every pair after it shifts by one part.
  const std::string c = ConvertFilter("A: B|*.a|C|*.c");
  EXPECT_EQ(FilterPart(c, 1), std::string("A\0 B", 4));
  EXPECT_EQ(FilterPart(c, 2), std::string("*.a\0C", 5));
  EXPECT_EQ(TrimAtNul(std::string("name.KVL\0\0\0", 11)), "name.KVL");
  EXPECT_EQ(TrimAtNul("plain"), "plain");
}

TEST(PreferencesWindow, OkTable) {
  const Preferences current;
  const struct {
    const char* stations;
    const char* prints;
    int wantStations;
    int wantPrints;
    int messages;
  } cases[] = {
      {"10", "1000", 11, 1001, 0},   {"101", "2000", 102, 2001, 0},   {"9", "1500", 11, 1501, 1},
      {"50", "2000.5", 51, 2001, 1}, {"100.5", "1000", 102, 1001, 0}, {"99", "999", 100, 1001, 1},
      {"", "abc", 11, 1001, 2},      {"1e9", "-5", 102, 1001, 2},
  };
  for (const auto& c : cases) {
    PreferencesTexts t = preferencesTexts(current, 1.0);
    t.numberOfSections = c.stations;
    t.numberOfSectionsPrints = c.prints;
    const PreferencesOkResult r = preferencesOk(t, current, 1.0);
    EXPECT_EQ(r.prefs.stationCount, c.wantStations) << c.stations;
    EXPECT_EQ(r.prefs.blueprintStationCount, c.wantPrints) << c.prints;
    EXPECT_EQ(static_cast<int>(r.messages.size()), c.messages) << c.stations << " " << c.prints;
  }
  PreferencesTexts t = preferencesTexts(current, 1.0);
  t.numberOfSections = "9";
  t.numberOfSectionsPrints = "3000";
  const auto r = preferencesOk(t, current, 1.0);
  EXPECT_EQ(r.messages, (std::vector<std::string>{"Number of Stations must be within 10 to 101",
                                                  "Number of Stations must be within 1000 to 2000"}));
}

TEST(PreferencesWindow, DefaultsShowOneLessAndComplainAboutThePrints) {
  const Preferences p;
  const PreferencesTexts t = preferencesTexts(p, 1.0);
  EXPECT_EQ(t, (PreferencesTexts{"99", "999", "4", "0.25", "3"}));
  const auto r = preferencesOk(t, p, 1.0);
  EXPECT_EQ(r.prefs.stationCount, 100);
  EXPECT_EQ(r.prefs.blueprintStationCount, 1001);
  EXPECT_EQ(r.messages.size(), 1u);
}

TEST(PreferencesWindow, StitchesAndButtocks) {
  Preferences p;
  PreferencesTexts t = preferencesTexts(p, 2.54);
  EXPECT_EQ(t.stitchLength, "10.16");
  EXPECT_EQ(t.stitchMarkLength, "0.635");
  t.stitchLength = "10";  // cm
  t.stitchMarkLength = "-1.27";
  t.numButtocks = "-2.5";
  auto r = preferencesOk(t, p, 2.54);
  EXPECT_EQ(r.prefs.stitchSpacing, 4);
  EXPECT_EQ(r.prefs.stitchMarkLength, 0.5);
  EXPECT_EQ(r.prefs.buttockCount, 3);
  t = preferencesTexts(p, 1.0);
  t.stitchLength = "0.4";
  t.numButtocks = "2.7";
  r = preferencesOk(t, p, 1.0);
  EXPECT_EQ(r.prefs.stitchSpacing, 0);
  EXPECT_EQ(r.prefs.buttockCount, 2);
  EXPECT_TRUE(preferencesInRange(r.prefs));
  // A count the buttock pass cannot take is held to the largest it can.
  t.numButtocks = "32767";
  r = preferencesOk(t, p, 1.0);
  EXPECT_EQ(r.prefs.buttockCount, kMaxButtockCount);
  EXPECT_TRUE(preferencesInRange(r.prefs));
}

}  // namespace
}  // namespace kv
