/*
 * Checks the workspace and window logic behind the shell: startup texts converted to metric, the
 * views' start windows, stepping through stations and its length read-out, the timer passes that
 * recompute hydrostatics, clearing the selection, and which announcements window, layout and
 * export settings raise. Most tests drive a fresh Workspace and subscribe a listener that collects
 * each Change it is told of. They then compare both the collected flags and the fields the call
 * left behind. The last tests cover pure helpers: the file-dialog filter string and the
 * preferences window's texts and OK step, including how out-of-range counts are clamped and
 * reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "core/app/dialog_filter.h"
#include "core/app/preferences_form.h"
#include "core/app/workspace.h"
#include "core/numbers/display_units.h"
#include "core/views/station_stepper.h"

namespace kv {
namespace {

TEST(DisplayUnits, StartupTextsInMetric) {
  const DisplayUnits m = metricUnits();
  // Finds the entry for one window and box and converts its text with metric units; a missing
  // entry yields "missing", so the comparison fails instead of quietly passing.
  auto text = [&](StartWindow window, StartBox box) {
    for (const auto& t : startupConvertedTexts()) {
      if (t.window == window && t.box == box) return startupText(t, m);
    }
    return std::string("missing");
  };
  // Metric lengths are inches times 2.54, so 518.16 is 204 times 2.54.
  EXPECT_EQ(text(StartWindow::NewDesign, StartBox::Length), "518.16");
  EXPECT_EQ(text(StartWindow::NewDesign, StartBox::PaddlerWeight), "86.1825503");
  EXPECT_EQ(text(StartWindow::DataPanel, StartBox::StartMeasuredFrom), "91.44");
  EXPECT_EQ(text(StartWindow::DataPanel, StartBox::EndMeasuredFrom), "91.44");
  EXPECT_EQ(text(StartWindow::Wizard, StartBox::CockpitLength), "83.82");
  EXPECT_EQ(text(StartWindow::DataPanel, StartBox::CargoWeight), "0");
  // With inch units the conversion leaves every startup text exactly at its default.
  for (const auto& t : startupConvertedTexts()) EXPECT_EQ(startupText(t, inchUnits()), t.defaultText);
}

TEST(MainWindow, StartValuesOfTheViewWindows) {
  ViewState v;
  ViewWindow volume;
  setStartViewWindows(v, volume, 0.0, 2415.0 / 3365.0);
  // The Side window's first two values run from 5 down to -5, reversed against Top and Bottom.
  EXPECT_EQ(v.main(ViewId::Side).window, (ViewWindow{5, -5, 2, -1}));
  EXPECT_EQ(v.main(ViewId::Top).window, (ViewWindow{-5, 5, 1, -1}));
  EXPECT_EQ(v.main(ViewId::Bottom).window, (ViewWindow{-5, 5, 1, -1}));
  // This call leaves the stations view window all zero.
  EXPECT_EQ(v.stationsViewWindow, (ViewWindow{0, 0, 0, 0}));
  EXPECT_EQ(volume, (ViewWindow{0, 0, -10, 60}));
  EXPECT_EQ(v.sectionEditorWindow.x1, -13);
  EXPECT_EQ(v.sectionEditorWindow.x2, 13);
  // 26 x 0.75 x 1 = 19.5 goes to the even 20; -6.5 to -6.
  setStartViewWindows(v, volume, 0.0, 1.0);
  EXPECT_EQ(v.sectionEditorWindow, (ViewWindow{-13, 13, -6, 20}));
}

TEST(MainWindow, StationStepper) {
  // The read-out: inches times the factor, two decimals (halves to even).
  EXPECT_EQ(LengthReadOut(12.125, 1.0, "\""), "12.12\"");
  // 6 in times the metric factor 2.54 gives 15.24.
  EXPECT_EQ(LengthReadOut(6.0, metricUnits().lengthUnitFactor, " cm"), "15.24 cm");
  // Trailing zeros are dropped, so zero prints as "0" and 12.5 prints as "12.5", not "12.50".
  EXPECT_EQ(LengthReadOut(0.0, metricUnits().lengthUnitFactor, " cm"), "0 cm");
  EXPECT_EQ(LengthReadOut(12.5, 1.0, "\""), "12.5\"");

  Workspace ws;
  std::vector<Change> seen;
  ws.subscribe([&](Change c) { seen.push_back(c); });
  ws.setStationCount(100);
  ws.view.activeView = ViewId::Top;
  EXPECT_FALSE(ws.stepStation(true));  // no design: only the active view goes
  EXPECT_EQ(ws.view.activeView, ViewId::None);
  EXPECT_EQ(ws.currentStation, 0);
  EXPECT_TRUE(seen.empty());

  ws.design.designLoaded = true;
  ws.design.modelScale = 200;
  // Stations run from 0 to the count inclusive, and stepping wraps: forward from 100 lands on 0
  // and backward from 0 lands on 100, while the other steps move by one.
  for (auto [from, forward, to] : {std::tuple{100, true, 0}, {5, true, 6}, {0, false, 100}, {5, false, 4}}) {
    ws.currentStation = from;
    EXPECT_TRUE(ws.stepStation(forward));
    EXPECT_EQ(ws.currentStation, to) << from << forward;
  }
  // Each of the four successful steps announces once.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_TRUE(any(seen.back(), Change::Station));
  // Before any section pass, station i lies at i / stationCount.
  ws.setStationCount(16);
  ws.currentStation = 0;
  ws.stepStation(true);
  // Station 1 of 16 lies at 1/16 of modelScale 200, that is 12.5 in.
  EXPECT_EQ(ws.currentStationText(), "12.5\"");
}

namespace {

// A small hull: a design the passes run over.
Workspace& selectedVertexWorkspace(Workspace& app) {
  app.design.modelScale = 200;
  app.design.vertices.resize(3);
  // (0.5, 0.05, -0.025) times modelScale 200 is (100, 10, -5) in, which metric units show as 254,
  // 25.4 and -12.7.
  app.design.vertices[2].pos = {0.5, 0.05, -0.025};
  app.selectedVertex = 2;
  app.units = metricUnits();
  return app;
}

}  // namespace

TEST(MainWindow, TimersRecomputeAndAnnounce) {
  Workspace app;
  selectedVertexWorkspace(app);
  std::vector<Change> seen;
  app.subscribe([&](Change c) { seen.push_back(c); });
  app.timer1Pass();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(any(seen[0], Change::Hydrostatics));
  // The selected vertex's texts go with the announcement.
  EXPECT_TRUE(any(seen[0], Change::Selection));
  EXPECT_EQ(selectedVertexTexts(app), (std::array<std::string, 3>{"254", "25.4", "-12.7"}));
  // The pass fills one station entry more than stationCount, covering stations 0 through the
  // count.
  EXPECT_EQ(app.hydro.stations.size(), static_cast<std::size_t>(app.stationCount()) + 1);

  seen.clear();
  // The first four ticks return false and announce nothing; the fifth returns true, announces
  // Design and Hydrostatics together with Selection, and leaves refreshDelayTicks at 0.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(app.timer3Tick());
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(app.timer3Tick());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(any(seen[0], Change::Design | Change::Hydrostatics));
  EXPECT_TRUE(any(seen[0], Change::Selection));
  EXPECT_EQ(app.refreshDelayTicks, 0);

  app.selectedVertex = 7;  // not a vertex: nothing shown, no crash
  seen.clear();
  app.timer1Pass();
  // at(0) throws if the pass announced nothing, rather than reading an empty list.
  EXPECT_FALSE(any(seen.at(0), Change::Selection));
  EXPECT_EQ(selectedVertexTexts(app), std::nullopt);
}

TEST(MainWindow, ClearSelection) {
  Workspace app;
  app.design.vertices.resize(3);
  app.design.vertices[1].pos.tag1 = -1;
  app.selectedVertex = 1;
  app.draggedVertex = 1;
  app.view.selectedBulkhead = 2;
  bool cleared = false;
  // Only the last announcement's Selection bit is kept, so cleared tells whether the final one
  // carried it.
  app.subscribe([&](Change c) { cleared = any(c, Change::Selection); });
  app.clearSelection();
  EXPECT_EQ(app.design.vertices[1].pos.tag1, 0);
  EXPECT_EQ(app.selectedVertex, -1);
  EXPECT_EQ(app.draggedVertex, -1);
  EXPECT_EQ(app.view.selectedBulkhead, -1);
  EXPECT_TRUE(cleared);
}

TEST(Workspace, ListenersMayLeaveWhileTheyAreCalled) {
  Workspace ws;
  std::string log;
  int second = 0;
  ws.subscribe([&](Change) {
    log += "a";
    // second is captured by reference, so it already holds the id assigned below by the time any
    // notify runs.
    ws.unsubscribe(second);
  });
  second = ws.subscribe([&](Change) { log += "b"; });
  ws.subscribe([&](Change) { log += "c"; });
  ws.notify(Change::View);
  ws.notify(Change::None);  // nothing changed: nobody is called
  ws.notify(Change::View);
  // b never runs, not even during the first notify, so removal takes effect within the ongoing
  // dispatch; c still runs after it, and removing the same id again on the later notify leaves the
  // others undisturbed.
  EXPECT_EQ(log, "acac");
}

TEST(Workspace, WhatTheWindowsSetIsAnnounced) {
  struct Case {
    const char* what;
    std::function<void(Workspace&)> set;
    Change announced;
    std::function<bool(const Workspace&)> holds;
  };
  WindowLayout moved = defaultLayout();
  moved.windowStack = {0, 5, 4, 3, 2, 1};
  const Case cases[] = {
      {"a loaded layout", [&](Workspace& ws) { ws.setWindowLayout(moved); }, Change::WindowLayout,
       [&](const Workspace& ws) { return ws.windowLayout == moved; }},
      {"two windows exchanged", [](Workspace& ws) { ws.swapWindowSlots(1, 2); }, Change::WindowLayout,
       [](const Workspace& ws) { return ws.windowLayout.windowStack != defaultLayout().windowStack; }},
      {"the data panel docked", [](Workspace& ws) { ws.setDataPanelDocked(true); }, Change::WindowLayout,
       [](const Workspace& ws) { return ws.windowLayout.showDataPanel; }},
      {"View > Data", [](Workspace& ws) { ws.setDataMark(true); }, Change::WindowLayout,
       [](const Workspace& ws) { return ws.dataMark(); }},
      {"a layout box", [](Workspace& ws) { ws.setPanelLayoutBox(LayoutBox::Bulkheads, true); },
       Change::PanelLayout, [](const Workspace& ws) { return ws.panelLayout.box(LayoutBox::Bulkheads); }},
      {"the layout scrolled", [](Workspace& ws) { ws.scrollPanelLayout(20, 180); }, Change::PanelLayout,
       [](const Workspace& ws) { return ws.panelLayout.hScroll == 20 && ws.panelLayout.vScroll == 180; }},
      {"a picked export file", [](Workspace& ws) { ws.setExportPath(PanelExport::Dxf, "/tmp/p.dxf", true); },
       Change::ExportChoices,
       [](const Workspace& ws) {
         PanelExportChoices c = ws.exportChoices;
         return c.path(PanelExport::Dxf) == "/tmp/p.dxf" && c.pickedPath(PanelExport::Dxf);
       }},
      {"the image scale", [](Workspace& ws) { ws.setImageScale(3); }, Change::ExportChoices,
       [](const Workspace& ws) { return ws.exportChoices.imageScale == 3; }},
      {"the offsets format", [](Workspace& ws) { ws.setOffsetsFormat(OffsetsFormat::Centimetres); },
       Change::ExportChoices,
       [](const Workspace& ws) { return ws.exportChoices.offsetsFormat == OffsetsFormat::Centimetres; }},
      {"the main window's start after a station step",
       [](Workspace& ws) {
         // A moved station and a cleared drawSolid give startMainWindow something to reset, so it
         // announces View and Station; the next case has nothing to reset and announces None.
         ws.currentStation = 4;
         ws.view.drawSolid = false;
         ws.startMainWindow();
       },
       Change::View | Change::Station,
       [](const Workspace& ws) { return ws.currentStation == 0 && ws.view.drawSolid; }},
      {"the main window's start as it stands", [](Workspace& ws) { ws.startMainWindow(); }, Change::None,
       [](const Workspace& ws) { return ws.currentStation == 0 && ws.view.drawSolid; }},
  };
  for (const Case& c : cases) {
    Workspace ws;
    ws.view.drawSolid = true;
    Change seen = Change::None;
    // Every announcement is ORed in, so the check compares the exact union of flags a case raised,
    // not only the last one.
    ws.subscribe([&](Change what) { seen = seen | what; });
    c.set(ws);
    EXPECT_EQ(static_cast<std::uint32_t>(seen), static_cast<std::uint32_t>(c.announced)) << c.what;
    EXPECT_TRUE(c.holds(ws)) << c.what;
  }
}

TEST(FileDialogs, FilterParts) {
  // ConvertFilter turns each '|' into a NUL and ends the string with two NULs, giving 45
  // characters here.
  const std::string f = ConvertFilter("Txt Files (*.TXT)|*.TXT|All Files (*.*)|*.*");
  EXPECT_EQ(f, std::string("Txt Files (*.TXT)\0*.TXT\0All Files (*.*)\0*.*\0\0", 45));
  // FilterPart counts from 1 and returns one description and its pattern, joined by their NUL; 0,
  // a number past the last pair, or an empty filter all give an empty string.
  EXPECT_EQ(FilterPart(f, 1), std::string("Txt Files (*.TXT)\0*.TXT", 23));
  EXPECT_EQ(FilterPart(f, 2), std::string("All Files (*.*)\0*.*", 19));
  EXPECT_EQ(FilterPart(f, 3), "");
  EXPECT_EQ(FilterPart(f, 0), "");
  EXPECT_EQ(FilterPart("", 1), "");
  // A colon splits a description: every pair after it shifts by one part.
  const std::string c = ConvertFilter("A: B|*.a|C|*.c");
  // The colon became a NUL and the space after it stays, so part 1 ends with " B" and part 2 pairs
  // "*.a" with "C".
  EXPECT_EQ(FilterPart(c, 1), std::string("A\0 B", 4));
  EXPECT_EQ(FilterPart(c, 2), std::string("*.a\0C", 5));
  // TrimAtNul keeps the text before the first NUL; a string without one comes back whole.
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
      {"1e9", "-5", 102, 1001, 2},
  };
  // Within 10 to 101 and 1000 to 2000, a text is stored plus one, so "10" becomes 11. Outside
  // those ranges the text is clamped to the nearer bound first, with one message each: "9" stores
  // 11, "1e9" stores 102, "2000.5" stores 2001 and "-5" stores 1001.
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
  // One message per out-of-range count, the stations message first.
  EXPECT_EQ(r.messages, (std::vector<std::string>{"Number of Stations must be within 10 to 101",
                                                  "Number of Stations must be within 1000 to 2000"}));
}

TEST(PreferencesWindow, CountsShowOneLessWithinTheirRangesAndAnUntouchedOkStaysQuiet) {
  EXPECT_EQ(preferencesTexts(Preferences{}, 1.0), (PreferencesTexts{"99", "1000", "4", "0.25", "3"}));
  // Stored counts, what the window shows, and what OK without a change
  // stores: the same as OK after the range message would.
  const struct {
    int stations;
    int prints;
    const char* shownStations;
    const char* shownPrints;
    int storedStations;
    int storedPrints;
  } cases[] = {
      {100, 1000, "99", "1000", 100, 1001},  {11, 1001, "10", "1000", 11, 1001},
      {102, 2001, "101", "2000", 102, 2001}, {5, 999, "10", "1000", 11, 1001},
      {200, 3000, "101", "2000", 102, 2001}, {-32768, 32767, "10", "2000", 11, 2001},
      {60, 1500, "59", "1499", 60, 1500},
  };
  // The shown text is the stored count minus one, clamped into 10 to 101 or 1000 to 2000. OK on
  // that text raises no message and stores it plus one, so a stored 5 shows "10" and comes back as
  // 11, while 60 and 1500 round-trip unchanged.
  for (const auto& c : cases) {
    Preferences p;
    // -32768 and 32767 are the int16_t limits, the far ends a stored count can hold.
    p.stationCount = static_cast<std::int16_t>(c.stations);
    p.blueprintStationCount = static_cast<std::int16_t>(c.prints);
    const PreferencesTexts t = preferencesTexts(p, 1.0);
    EXPECT_EQ(t.numberOfSections, c.shownStations) << c.stations;
    EXPECT_EQ(t.numberOfSectionsPrints, c.shownPrints) << c.prints;
    const auto r = preferencesOk(t, p, 1.0);
    EXPECT_TRUE(r.messages.empty()) << c.stations << " " << c.prints;
    EXPECT_EQ(r.prefs.stationCount, c.storedStations) << c.stations;
    EXPECT_EQ(r.prefs.blueprintStationCount, c.storedPrints) << c.prints;
  }
}

TEST(PreferencesWindow, StitchesAndButtocks) {
  Preferences p;
  // With factor 2.54 the texts show 4 in as 10.16 and 0.25 in as 0.635.
  PreferencesTexts t = preferencesTexts(p, 2.54);
  EXPECT_EQ(t.stitchLength, "10.16");
  EXPECT_EQ(t.stitchMarkLength, "0.635");
  t.stitchLength = "10";  // cm
  t.stitchMarkLength = "1.27";
  t.numButtocks = "2.5";
  auto r = preferencesOk(t, p, 2.54);
  // 10 cm is about 3.937 in, which becomes a stitch spacing of 4; 1.27 cm is 0.5 in.
  EXPECT_EQ(r.prefs.stitchSpacing, 4);
  EXPECT_EQ(r.prefs.stitchMarkLength, 0.5);
  // The buttock count drops its fraction: both 2.5 here and 2.7 below give 2.
  EXPECT_EQ(r.prefs.buttockCount, 2);
  // A negative size or count is refused, with the range in display units.
  t.stitchMarkLength = "-1.27";
  r = preferencesOk(t, p, 2.54);
  EXPECT_TRUE(r.refused);
  // The upper bound, 25400 cm, is 10000 in times 2.54.
  EXPECT_EQ(r.messages,
            std::vector<std::string>{"The value must be greater than 0 cm and not greater than 25400 cm"});
  t.stitchMarkLength = "1.27";
  t = preferencesTexts(p, 1.0);
  t.stitchLength = "0.4";
  t.numButtocks = "2.7";
  r = preferencesOk(t, p, 1.0);
  // 0.4 in gives a spacing of 0, which preferencesInRange still accepts.
  EXPECT_EQ(r.prefs.stitchSpacing, 0);
  EXPECT_EQ(r.prefs.buttockCount, 2);
  EXPECT_TRUE(preferencesInRange(r.prefs));
  // A count the buttock pass cannot take is refused.
  t.numButtocks = "32767";
  r = preferencesOk(t, p, 1.0);
  EXPECT_TRUE(r.refused);
  // 32767 lies outside 0 to 100, so OK is refused.
  EXPECT_EQ(r.messages, std::vector<std::string>{"The value must lie between 0 and 100"});
}

}  // namespace
}  // namespace kv
