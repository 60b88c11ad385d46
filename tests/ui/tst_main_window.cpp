// The main window: its menus, the start-up it runs, the layout commands and
// leaving the program.
#include <QMenuBar>
#include <QtTest>

#include "core/app/window_layout.h"
#include "core/model/whole_file.h"
#include "shell_fixture.h"
#include "ui/app/window_geometry.h"

using kv::platform::MessageAnswer;
using kv::platform::MessageIcon;

// Each private slot is one QTest case, and each begins with a fresh ShellFixture, so no state
// carries from one case to the next. The fixture collects the messages, icons, dialogs and end
// requests the shell makes, and it answers message boxes from the queue in fx.answers.
class TestMainWindow : public QObject {
  Q_OBJECT
 private slots:
  void menusShortcutsAndEnabledStates();
  void startUpWritesTheConfigFilesAndPlacesTheWindows();
  void exitWithoutChangesEndsAtOnce();
  void exitWithChangesAsks();
  void closingTheWindowIsLeaving();
  void framesCloseLikeTheWindowsOwnWayOut();
  void shortcutsStayOutOfOtherWindowsAndTextBoxes();
  void confirmBeforeReplacingADesign();
  void marksWithoutADesign();
  void timer1GivesOnePassForManyStarts();
  void stationStepper();
  void restoreDefaultAndBadUserLayout();
  void saveAndLoadLayout();
  void preferencesNeedADesign();
  void aboutFetchesOnceAndFallsBack();
  void websiteWithoutABrowserGivesTheAddress();
  void openSaveAndLeave();
};

// The table below is compared entry by entry with the live actions, and then as a whole with
// actionNames(). The rows must therefore stay in menu order, and a new menu action needs its own
// row here.
void TestMainWindow::menusShortcutsAndEnabledStates() {
  kv::test::ShellFixture fx;
  kv::Form1& f = fx.start().form1();
  const struct {
    const char* name;
    const char* text;
    const char* shortcut;
    bool enabled;
    bool checkable;
  } entries[] = {
      {"New", "New", "Ctrl+N", true, false},
      {"Wizard", "New - Row Boat Wizard", "Ctrl+W", true, false},
      {"Open", "Open", "Ctrl+O", true, false},
      {"Save", "Save", "Ctrl+S", true, false},
      {"SaveAs", "Save As", "", true, false},
      {"Exit", "Exit", "Ctrl+Q", true, false},
      {"Undo", "Undo", "Ctrl+Z", false, false},
      {"Redo", "Redo", "Ctrl+Y", false, false},
      {"AddBulkhead", "Add Bulkhead", "Ctrl+A", true, false},
      {"RemoveBulkhead", "Remove Bulkhead", "Ctrl+R", true, false},
      {"mPuzzleJoints", "Puzzle Joints", "", true, false},
      {"preferences", "Preferences", "", true, false},
      {"ViewData", "Data", "", true, true},
      {"ViewWaterLine", "Water Line", "", true, true},
      {"Buttocks", "Buttocks", "Ctrl+B", true, true},
      {"ShowPanelNumbers", "Panel Numbers", "", true, true},
      {"ViewDragCurves", "Drag Curves", "", true, false},
      {"Render3D", "3D Rendering", "", true, false},
      {"Save_Current_Layout", "Save Current Layout", "", true, false},
      {"Load_Layout", "Load Layout", "", true, false},
      {"Restore_Default", "Restore Default", "", true, false},
      {"Wireframe", "Wireframe", "", true, true},
      {"Solid", "Solid", "", true, true},
      {"PreviewPanels", "Quick Preview Panels", "", true, false},
      {"PrintPanels", "High Quality Panels", "", true, false},
      {"About", "About Korvanel", "", true, false},
      {"OSV", "Ostervale Website", "", true, false},
  };
  // Filled in table order so that the comparison after the loop checks both the set of actions and
  // their order.
  QStringList names;
  for (const auto& e : entries) {
    names << e.name;
    // QVERIFY2 stops the case before the action is used, so a missing action fails with its name
    // instead of crashing.
    QAction* a = f.action(e.name);
    QVERIFY2(a, e.name);
    QCOMPARE(a->text(), QString(e.text));
    QCOMPARE(a->shortcut(), QKeySequence(e.shortcut));
    QVERIFY2(a->isEnabled() == e.enabled, e.name);
    QVERIFY2(a->isCheckable() == e.checkable, e.name);
  }
  QCOMPARE(f.actionNames(), names);  // every entry, in menu order

  // Menu order with the separators and submenus.
  auto layoutOf = [](QMenu* m) {
    QStringList out;
    // A separator is written as "-", and an entry that opens a submenu is written under the
    // submenu's object name. This is why "Bulkheads", "Layout" and "DrawMode" each appear as one
    // item.
    for (QAction* a : m->actions())
      out << (a->isSeparator() ? "-" : a->menu() ? a->menu()->objectName() : a->objectName());
    return out;
  };
  QCOMPARE(layoutOf(f.menu("File")),
           QStringList({"New", "Wizard", "-", "Open", "-", "Save", "SaveAs", "-", "Exit"}));
  QCOMPARE(layoutOf(f.menu("Edit")),
           QStringList({"Undo", "Redo", "-", "Bulkheads", "mPuzzleJoints", "-", "preferences"}));
  QCOMPARE(layoutOf(f.menu("View")),
           QStringList({"ViewData", "-", "ViewWaterLine", "Buttocks", "ShowPanelNumbers", "-",
                        "ViewDragCurves", "Render3D", "-", "Layout", "DrawMode"}));
  // The Layout submenu is looked up by name and checked on its own, apart from View.
  QCOMPARE(layoutOf(f.menu("Layout")),
           QStringList({"Save_Current_Layout", "Load_Layout", "-", "Restore_Default"}));
  QCOMPARE(layoutOf(f.menu("Plans")), QStringList({"PreviewPanels", "PrintPanels"}));
  QCOMPARE(layoutOf(f.menu("Help")), QStringList({"About", "OSV"}));

  // Start state of the marks: Solid only.
  QVERIFY(f.action("Solid")->isChecked());
  for (const char* n : {"Wireframe", "ViewData", "ViewWaterLine", "Buttocks", "ShowPanelNumbers"}) {
    QVERIFY2(!f.action(n)->isChecked(), n);
  }
  // With no design loaded, the title keeps its leading space, the station stepper stays hidden and
  // the station read-out shows 0".
  QCOMPARE(f.windowTitle(), QString(" Korvanel"));
  QVERIFY(!f.stationForwardButton()->isVisibleTo(&f));
  QCOMPARE(f.stationText()->text(), QString("0\""));

  // A later subsystem connects its command: the entry becomes enabled.
  int runs = 0;
  // setCommand replaces the command; it does not add a second one. The second trigger runs only
  // the new lambda, giving 1 + 10 = 11. If commands were chained, the result would be 1 + 1 + 10 =
  // 12.
  f.setCommand("New", [&] { ++runs; });
  QVERIFY(f.action("New")->isEnabled());
  f.action("New")->trigger();
  f.setCommand("New", [&] { runs += 10; });
  f.action("New")->trigger();
  QCOMPARE(runs, 11);
}

void TestMainWindow::startUpWritesTheConfigFilesAndPlacesTheWindows() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  // The preferences file is compared byte for byte, newlines included.
  QCOMPARE(kv::test::readFile(fx.configFile("prf")), std::string("100\n1000\n4\n0.25\n3\n1\n7\n"));
  // The default layout file holds exactly what formatLayout writes for the built-in default, so
  // Restore Default reads back the same layout.
  QCOMPARE(kv::test::readFile(fx.configFile("defaultLayout.txt")), kv::formatLayout(kv::defaultLayout()));
  QCOMPARE(s.workspace().view.main(kv::ViewId::Side).window, (kv::ViewWindow{5, -5, 2, -1}));
  QCOMPARE(s.workspace().hydro.volumeViewWindow, (kv::ViewWindow{0, 0, -10, 60}));

  // The strip across the screen, as high as its menu bar (the offscreen
  // platform draws no frame); the five windows below it.
  const kv::WindowRect strip = kv::outerRectTwips(&s.form1());
  QCOMPARE(strip.left, 0.0);
  QCOMPARE(strip.top, 0.0);
  // The strip's height equals the menu bar's height, so there is no client area under the menus.
  QCOMPARE(s.form1().height(), s.form1().menuBar()->height());
  QCOMPARE(strip.height, s.form1().stripHeightTwips());
  // The stepper, once shown, lies wholly outside what shows of the strip.
  s.form1().showStationStepper(true);
  // The casts give the braced list a single element type, QWidget*, so the range-for can deduce
  // one initializer_list.
  for (const QWidget* c : {static_cast<QWidget*>(s.form1().stationForwardButton()),
                           static_cast<QWidget*>(s.form1().stationBackButton()),
                           static_cast<QWidget*>(s.form1().stationText())}) {
    // mapTo gives each child's origin in the strip's coordinates. If that rectangle does not meet
    // rect(), the child is out of sight even though the stepper is shown.
    QVERIFY(!QRect(c->mapTo(&s.form1(), QPoint(0, 0)), c->size()).intersects(s.form1().rect()));
  }
  // Layout window ids 1 to 5 are turned into views by viewOfLayoutWindow, and each of those views
  // must be on screen after start-up.
  for (int id = 1; id <= 5; ++id) QVERIFY(s.viewWindow(kv::viewOfLayoutWindow(id))->isVisible());
  const kv::WindowRect side = kv::outerRectTwips(s.viewWindow(kv::ViewId::Side));
  const kv::WindowRect top = kv::outerRectTwips(s.viewWindow(kv::ViewId::Top));
  const kv::WindowRect vol = kv::outerRectTwips(s.viewWindow(kv::ViewId::VolumeGraph));
  // The side view starts right under the strip and is as wide as the strip. The volume graph lines
  // up with the stations view's top edge.
  QCOMPARE(side.top, strip.height);
  QCOMPARE(side.width, strip.width);
  QVERIFY(top.top > side.top);
  QVERIFY(vol.left > 0.0);
  QCOMPARE(vol.top, kv::outerRectTwips(s.viewWindow(kv::ViewId::Stations)).top);

  // Recording right after applying keeps the default fractions (to a pixel).
  s.RecordLayout(kv::ViewId::Side);
  QVERIFY(std::abs(s.workspace().windowLayout.layoutSlots[2].top - 0.25) < 0.01);
}

// If nothing is modified, Exit ends at once without showing a message.
void TestMainWindow::exitWithoutChangesEndsAtOnce() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  s.form1().action("Exit")->trigger();
  QCOMPARE(fx.ended, 1);
  QVERIFY(fx.messages.empty());
}

void TestMainWindow::exitWithChangesAsks() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  // Both flags are set so that Exit has a modified design to ask about.
  s.workspace().design.designLoaded = true;
  s.workspace().design.designModified = true;
  int saves = 0;
  bool saveWorks = false;
  // This stub counts its calls and returns saveWorks, so the test decides whether each save
  // succeeds.
  s.saveDesign = [&] {
    ++saves;
    return saveWorks;
  };
  QAction* exit = s.form1().action("Exit");

  // With Cancel there is no save and no end. The question appears once and uses no icon.
  fx.answers = {MessageAnswer::Cancel};
  exit->trigger();
  QCOMPARE(fx.ended, 0);
  QCOMPARE(fx.messages, std::vector<std::string>({"Do you wish to save your work?"}));
  QCOMPARE(fx.icons, std::vector<MessageIcon>({MessageIcon::None}));

  // Yes, and the save is cancelled or fails: the program goes on.
  fx.answers = {MessageAnswer::Yes};
  // Yes with a failed save: the stub was called once, but the program keeps running.
  exit->trigger();
  QCOMPARE(saves, 1);
  QCOMPARE(fx.ended, 0);

  // fx.ended counts end requests, and the test keeps going after each one, so the count only
  // rises: 1 here, 2 after No.
  fx.answers = {MessageAnswer::Yes};
  saveWorks = true;
  exit->trigger();
  QCOMPARE(saves, 2);
  QCOMPARE(fx.ended, 1);

  fx.answers = {MessageAnswer::No};
  // No ends the program without saving, so saves stays at 2.
  exit->trigger();
  QCOMPARE(saves, 2);
  QCOMPARE(fx.ended, 2);

  // Without a save command yet, Yes cannot save: the program stays.
  s.saveDesign = nullptr;
  fx.answers = {MessageAnswer::Yes};
  // With saveDesign null, Yes cannot save, so fx.ended stays at 2.
  exit->trigger();
  QCOMPARE(fx.ended, 2);
}

// A frame close goes the same way as Exit. designModified alone is enough to bring up the
// question, and Cancel makes close() return false.
void TestMainWindow::closingTheWindowIsLeaving() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  s.workspace().design.designModified = true;
  fx.answers = {MessageAnswer::Cancel};
  QVERIFY(!s.form1().close());
  QCOMPARE(fx.ended, 0);
  QCOMPARE(fx.messages.size(), std::size_t(1));
  fx.answers = {MessageAnswer::No};
  s.form1().close();
  QCOMPARE(fx.ended, 1);
}

// A window closed by its frame runs what its own way out runs; a window
// disabled under another takes no close.
void TestMainWindow::framesCloseLikeTheWindowsOwnWayOut() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  QVERIFY(s.openAtStart(KORVANEL_FIXTURES "/kayak8.KVL"));
  kv::Workspace& ws = s.workspace();
  // Kept so the case can check that closing the panel layout window leaves the design's station
  // count unchanged.
  const int stations = ws.stationCount();

  // The data panel: as View > Data unticked.
  s.form1().action("ViewData")->trigger();
  QVERIFY(s.dataPanel().isVisible());
  // Closing the panel through its frame also unticks View > Data and clears showDataPanel, so the
  // menu, the workspace and the window stay in step.
  s.dataPanel().close();
  QVERIFY(!s.dataPanel().isVisible());
  QVERIFY(!s.form1().action("ViewData")->isChecked());
  QVERIFY(!ws.windowLayout.showDataPanel);
  s.form1().action("ViewData")->trigger();
  QVERIFY(s.dataPanel().isVisible());

  // Under the layout window neither the strip nor the data panel closes:
  // leaving now would save the layout's station count.
  ws.design.designModified = true;
  // Preview Panels opens the panel layout window over the strip and the data panel.
  s.form1().action("PreviewPanels")->trigger();
  QVERIFY(s.panelLayoutWindow() && s.panelLayoutWindow()->isVisible());
  // While the layout window is open, the strip refuses to close without asking, even though the
  // design is modified: no message and no end.
  QVERIFY(!s.form1().close());
  s.dataPanel().close();
  QVERIFY(s.dataPanel().isVisible());
  QVERIFY(fx.messages.empty());
  QCOMPARE(fx.ended, 0);

  // Closing the layout window is allowed. It brings back the station count the design had before
  // and enables the strip and the data panel again.
  QVERIFY(s.panelLayoutWindow()->close());
  QCOMPARE(ws.stationCount(), stations);
  QVERIFY(s.form1().isEnabled() && s.dataPanel().isEnabled());
  // The main commands are enabled once more after the layout window has gone.
  for (const char* name : {"New", "Wizard", "Open", "Render3D", "PreviewPanels", "AddBulkhead"})
    QVERIFY2(s.form1().action(name)->isEnabled(), name);
}

// The menus' keys reach the design from the strip and the views, never
// from another window of the program nor from a text box.
void TestMainWindow::shortcutsStayOutOfOtherWindowsAndTextBoxes() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  QVERIFY(s.openAtStart(KORVANEL_FIXTURES "/kayak8.KVL"));
  kv::Workspace& ws = s.workspace();
  const int bulkheads = ws.design.bulkheadCount();
  // Makes the window active, waits for the platform to confirm it, then sends Ctrl+A (the Add
  // Bulkhead shortcut) to the focused target. Without the wait, the key could reach whichever
  // window was still active.
  auto press = [](QWidget* window, QWidget* target) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  };

  s.showPreferences();
  kv::frmPreferences& prefs = s.preferencesWindow();
  // Sent twice from the preferences window; the bulkhead count must not move either time.
  press(&prefs, prefs.OptInches);
  press(&prefs, prefs.OptInches);
  QCOMPARE(ws.design.bulkheadCount(), bulkheads);

  s.form1().action("ViewData")->trigger();
  const bool buttocks = ws.showButtocks;
  // Ctrl+B is the Buttocks shortcut. Typed into a line edit of the data panel, it must leave
  // showButtocks unchanged.
  QLineEdit* typed = s.dataPanel().box("txtWaterLevel");
  s.dataPanel().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&s.dataPanel()));
  typed->setFocus();
  QTest::keyClick(typed, Qt::Key_B, Qt::ControlModifier);
  QCOMPARE(ws.showButtocks, buttocks);

  // The side view has the key.
  press(&s.frmRightView(), &s.frmRightView());
  // The same key from the side view adds exactly one bulkhead.
  QCOMPARE(ws.design.bulkheadCount(), bulkheads + 1);
}

void TestMainWindow::confirmBeforeReplacingADesign() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  QVERIFY(s.confirmDiscardOrSave());  // nothing changed: no question
  QVERIFY(fx.messages.empty());
  s.workspace().design.designModified = true;
  // Two queued answers for two calls. Cancel returns false, No returns true (discard), and each
  // call asks once, giving two messages.
  fx.answers = {MessageAnswer::Cancel, MessageAnswer::No};
  QVERIFY(!s.confirmDiscardOrSave());
  QVERIFY(s.confirmDiscardOrSave());
  QCOMPARE(fx.messages.size(), std::size_t(2));

  // New asks the same, then clears the selection and disables the strip.
  s.workspace().selectedVertex = 3;
  // With Cancel, prepareNewDesign changes nothing: the selection stays at 3 and the strip stays
  // enabled.
  fx.answers = {MessageAnswer::Cancel};
  QVERIFY(!s.prepareNewDesign());
  QCOMPARE(s.workspace().selectedVertex, 3);
  QVERIFY(s.form1().isEnabled());
  fx.answers = {MessageAnswer::No};
  // With No, it clears the selection to -1 and disables the strip for the dialog that follows.
  QVERIFY(s.prepareNewDesign());
  QCOMPARE(s.workspace().selectedVertex, -1);
  QVERIFY(!s.form1().isEnabled());
}

void TestMainWindow::marksWithoutADesign() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::Form1& f = s.form1();
  // ChangeCounter counts the workspace notices of one Change kind. Here one counter tracks section
  // rebuilds and one tracks hydrostatics passes.
  kv::test::ChangeCounter sections(s.workspace(), kv::Change::Sections);
  kv::test::ChangeCounter timerPasses(s.workspace(), kv::Change::Hydrostatics);

  // Buttocks and Panel Numbers toggle without a design and rebuild.
  f.action("Buttocks")->trigger();
  QVERIFY(f.action("Buttocks")->isChecked());
  QVERIFY(s.workspace().showButtocks);
  f.action("ShowPanelNumbers")->trigger();
  QVERIFY(s.workspace().view.showPanelNumbers);
  // Each of the two toggles asks for one sections rebuild, so the count is 2.
  QCOMPARE(sections.count, 2);

  // Water Line and Draw Mode do nothing without a design.
  f.action("ViewWaterLine")->trigger();
  QVERIFY(!f.action("ViewWaterLine")->isChecked());
  f.action("Wireframe")->trigger();
  QVERIFY(!f.action("Wireframe")->isChecked());
  QVERIFY(f.action("Solid")->isChecked());

  // Once a design is marked as loaded, the same triggers take effect. Wireframe and Solid exclude
  // each other.
  s.workspace().design.designLoaded = true;
  f.action("ViewWaterLine")->trigger();
  QVERIFY(f.action("ViewWaterLine")->isChecked());
  QVERIFY(s.workspace().view.viewWaterLine);
  f.action("Wireframe")->trigger();
  QVERIFY(f.action("Wireframe")->isChecked());
  QVERIFY(!f.action("Solid")->isChecked());
  QVERIFY(!s.workspace().view.drawSolid);
  // The hydrostatics pass comes later from a timer, so QTRY_VERIFY waits for it instead of
  // checking at once.
  QTRY_VERIFY(timerPasses.count >= 1);
}

void TestMainWindow::timer1GivesOnePassForManyStarts() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::test::ChangeCounter counter(s.workspace(), kv::Change::Hydrostatics);
  const int& passes = counter.count;
  // Five starts before the event loop runs fold into a single pass. The 50 ms wait then shows that
  // no second pass follows.
  for (int i = 0; i < 5; ++i) s.startTimer1();
  QTRY_COMPARE(passes, 1);
  QTest::qWait(50);
  QCOMPARE(passes, 1);
  // Timer3 runs the chain on its fifth tick after the last start.
  s.form1().startTimer3();
  // At 250 ms the timer is started again, which restarts its tick count.
  QTest::qWait(250);
  s.form1().startTimer3();  // a key-up before then postpones it
  QTest::qWait(300);
  // 550 ms after the first start and 300 ms after the restart, the second pass still has not come.
  // It comes later, and the timer stops itself after running it.
  QCOMPARE(passes, 1);
  QTRY_COMPARE(passes, 2);
  QVERIFY(!s.form1().Timer3().isActive());
}

void TestMainWindow::stationStepper() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::Workspace& app = s.workspace();
  app.view.activeView = kv::ViewId::Top;
  // activeView is reset to None even with no design, while currentStation stays at 0.
  s.form1().stationForwardButton()->click();  // no design: only activeView changes
  QVERIFY(app.view.activeView == kv::ViewId::None);
  QCOMPARE(app.currentStation, 0);

  app.design.designLoaded = true;
  app.design.modelScale = 200;
  app.setStationCount(16);  // stations every 12.5 inches
  // Back from station 0 wraps to the last station, 16, which reads 16 × 12.5 = 200".
  s.form1().stationBackButton()->click();
  QCOMPARE(app.currentStation, 16);
  QCOMPARE(s.form1().stationText()->text(), QString("200\""));
  // Forward from 16 wraps to 0. One more step gives station 1, which reads 12.5".
  s.form1().stationForwardButton()->click();
  QCOMPARE(app.currentStation, 0);
  s.form1().stationForwardButton()->click();
  QCOMPARE(s.form1().stationText()->text(), QString("12.5\""));

  // The stations window's stepper records the layout first and redraws.
  const int before = s.frmStationsView().repaintCount();
  // A known stacking order, so the change made by recording can be seen.
  app.windowLayout.windowStack = {0, 1, 2, 3, 4, 5};
  // The stations window's own stepper moves from 1 to 2, which reads 2 × 12.5 = 25". Recording
  // puts 4 in position 1 of the stack, and the view repaints exactly once.
  s.frmStationsView().stationForwardButton()->click();
  QCOMPARE(app.currentStation, 2);
  QCOMPARE(s.frmStationsView().stationText()->text(), QString("25\""));
  QCOMPARE(app.windowLayout.windowStack[1], std::int16_t(4));
  QCOMPARE(s.frmStationsView().repaintCount() - before, 1);
}

void TestMainWindow::restoreDefaultAndBadUserLayout() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::Workspace& app = s.workspace();
  const std::string def = fx.configFile("defaultLayout.txt");
  // The default layout file is overwritten with slot 3 hidden. Restore Default must then read the
  // file and not the built-in layout, which is shown by the Bottom view being hidden.
  kv::WindowLayout mine = kv::defaultLayout();
  mine.layoutSlots[3].visible = false;
  QVERIFY(kv::saveLayout(def, mine));
  // The file's bytes are kept to check later that a failed user load does not rewrite it.
  const std::string keep = kv::test::readFile(def);

  // Restore Default works without a design.
  s.form1().action("Restore_Default")->trigger();
  QCOMPARE(app.windowLayout, mine);
  QVERIFY(!s.viewWindow(kv::ViewId::Bottom)->isVisible());

  // Load Layout needs a design; a truncated user file gives the defaults in
  // memory and leaves the default layout file alone.
  const std::string user = (fx.dir.path() + "/lay out ü.TXT").toStdString();
  kv::test::writeFile(user, "False\nTrue\n0\n");
  fx.nextPath = user;
  s.form1().action("Load_Layout")->trigger();
  // Without a design, Load Layout does nothing, and no dialog opens.
  QVERIFY(fx.dialogs.empty());
  app.design.designLoaded = true;
  s.form1().action("Load_Layout")->trigger();
  QCOMPARE(fx.dialogs.size(), std::size_t(1));
  // The filter is given as pairs of description|pattern.
  QCOMPARE(fx.dialogs[0].filter, std::string("Txt Files (*.TXT)|*.TXT|All Files (*.*)|*.*"));
  QCOMPARE(fx.dialogs[0].defaultExtension, std::string("TXT"));
  QVERIFY(!fx.dialogs[0].save);
  // The truncated file gives the built-in defaults and not `mine`, so the Bottom view is shown
  // again. The default layout file stays as it was.
  QCOMPARE(app.windowLayout.layoutSlots, kv::defaultLayout().layoutSlots);
  QVERIFY(s.viewWindow(kv::ViewId::Bottom)->isVisible());
  QCOMPARE(kv::test::readFile(def), keep);

  // A cancelled dialog changes nothing.
  fx.nextPath.reset();
  // With nextPath reset, the fixture's dialog is cancelled, so this hidden slot must stay hidden.
  app.windowLayout.layoutSlots[2].visible = false;
  s.form1().action("Load_Layout")->trigger();
  QVERIFY(!app.windowLayout.layoutSlots[2].visible);
}

void TestMainWindow::saveAndLoadLayout() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::Workspace& app = s.workspace();
  app.design.designLoaded = true;
  // Slot 5 is hidden and the stack is reversed, so the saved file differs from the default and a
  // reload can be told apart.
  app.windowLayout.layoutSlots[5].visible = false;
  app.windowLayout.windowStack = {0, 5, 4, 3, 2, 1};
  const std::string path = (fx.dir.path() + "/saved é.TXT").toStdString();
  fx.nextPath = path;
  s.form1().action("Save_Current_Layout")->trigger();
  QCOMPARE(fx.dialogs.size(), std::size_t(1));
  QVERIFY(fx.dialogs[0].save);
  QCOMPARE(fx.dialogs[0].filter, std::string("TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*"));
  const kv::WindowLayout saved = app.windowLayout;
  // The written file is exactly formatLayout of the layout in memory.
  QCOMPARE(kv::test::readFile(path), kv::formatLayout(saved));

  // Restore Default shows the volume graph again. nextPath still points at the saved file, so Load
  // Layout reads it back and hides the graph again.
  s.form1().action("Restore_Default")->trigger();
  QVERIFY(s.viewWindow(kv::ViewId::VolumeGraph)->isVisible());
  s.form1().action("Load_Layout")->trigger();
  QVERIFY(!s.viewWindow(kv::ViewId::VolumeGraph)->isVisible());
  QCOMPARE(app.windowLayout.layoutSlots, saved.layoutSlots);

  // A folder that cannot be written: a message, nothing else.
  fx.nextPath = (fx.dir.path() + "/no/such/folder.TXT").toStdString();
  s.form1().action("Save_Current_Layout")->trigger();
  // An unwritable path gives exactly one message and no other effect.
  QCOMPARE(fx.messages.size(), std::size_t(1));
}

void TestMainWindow::preferencesNeedADesign() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  // Without a design, Preferences opens nothing.
  s.form1().action("preferences")->trigger();
  QVERIFY(!s.preferencesWindow().isVisible());
  s.workspace().design.designLoaded = true;
  s.form1().action("preferences")->trigger();
  QVERIFY(s.preferencesWindow().isVisible());
  QCOMPARE(s.preferencesWindow().windowTitle(), QString("Korvanel"));
}

void TestMainWindow::aboutFetchesOnceAndFallsBack() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  s.form1().action("About")->trigger();
  kv::frmAbout* about = s.aboutWindow();
  QVERIFY(about);
  QVERIFY(about->isVisible());
  // In this run the terms box holds the built-in fallback text.
  QCOMPARE(about->txtTerms->toPlainText(), QString(kv::kTermsFallback));
  // 183-pixel terms box at 15 twips a pixel: 882 x 187 pixels.
  QCOMPARE(about->size(), QSize(183 + 699, 187));
  // A click inside the About window hides it.
  QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(10, 10));
  QVERIFY(!about->isVisible());
  s.form1().action("About")->trigger();
  // A second About reuses the same window and does not fetch again: fetchCount stays at 1.
  QCOMPARE(s.aboutWindow(), about);
  QCOMPARE(about->fetchCount(), 1);
}

void TestMainWindow::websiteWithoutABrowserGivesTheAddress() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  std::vector<std::string> opened;
  bool started = true;
  // This stub records each address and returns started, so the test chooses whether the browser
  // launch succeeds.
  s.openBrowser = [&](const std::string& address) {
    opened.push_back(address);
    return started;
  };
  s.form1().action("OSV")->trigger();  // works without a design
  QCOMPARE(opened, std::vector<std::string>({kv::kWebsiteAddress}));
  QVERIFY(fx.messages.empty());
  started = false;
  // A failed launch gives a message holding the website address instead.
  s.form1().action("OSV")->trigger();
  QCOMPARE(fx.messages, std::vector<std::string>(
                            {"No web browser could be started. The website is at https://korvanel.org/"}));
}

void TestMainWindow::openSaveAndLeave() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::Workspace& app = s.workspace();
  // Counts hydrostatics passes, so the case can check that opening a file runs them.
  kv::test::ChangeCounter counter(app, kv::Change::Hydrostatics);
  const int& passes = counter.count;

  // A cancelled dialog changes nothing.
  s.form1().action("Open")->trigger();
  QCOMPARE(fx.dialogs.size(), std::size_t(1));
  QCOMPARE(fx.dialogs[0].filter, std::string("KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*"));
  QVERIFY(!app.designLoaded());

  // A copy of a fixture in a folder with a non-ASCII name.
  const std::string path = (fx.dir.path() + "/bóat.KVL").toStdString();
  // The fixture is copied, not opened in place, because the later Exit with Yes writes to this
  // path.
  QVERIFY(QFile::copy(KORVANEL_FIXTURES "/v1_4_1.KVL", QString::fromStdString(path)));
  fx.nextPath = path;
  s.form1().action("Open")->trigger();
  QVERIFY(app.designLoaded());
  QVERIFY(!app.designModified());
  // The title carries the full path, including its non-ASCII letter.
  QCOMPARE(s.form1().windowTitle(), QString::fromStdString("Korvanel - " + path));
  QVERIFY(s.form1().stationForwardButton()->isVisibleTo(&s.form1()));
  // At least two hydrostatics passes follow a successful open.
  QVERIFY(passes >= 2);
  QVERIFY(fx.messages.empty());

  // Opening again over a modified design asks first; Cancel keeps it.
  app.design.designModified = true;
  fx.answers = {MessageAnswer::Cancel};
  s.form1().action("Open")->trigger();
  QCOMPARE(fx.dialogs.size(), std::size_t(2));  // no dialog after Cancel
  QCOMPARE(fx.messages.size(), std::size_t(1));

  // Exit with Yes saves to the design's own file and ends.
  fx.answers = {MessageAnswer::Yes};
  s.form1().action("Exit")->trigger();
  QCOMPARE(fx.ended, 1);
  QVERIFY(!app.designModified());
  // rfind with position 0 only tests a prefix, so this checks that the saved file starts with that
  // line.
  QVERIFY(kv::test::readFile(path).rfind("1.4.1", 0) == 0);

  // A design never saved: Yes asks for a name; a cancel keeps the program.
  app.design.designPath.clear();
  app.design.designModified = true;
  fx.nextPath.reset();
  fx.answers = {MessageAnswer::Yes};
  s.form1().action("Exit")->trigger();
  QCOMPARE(fx.ended, 1);
  QVERIFY(fx.dialogs.back().save);

  // A garbage file: the corrupt-file message, the design kept.
  const std::string bad = (fx.dir.path() + "/bad.KVL").toStdString();
  kv::test::writeFile(bad, "1.4.1\nnonsense\n");
  // The design is marked unmodified so that Open goes straight to the dialog without asking.
  app.design.designModified = false;
  fx.nextPath = bad;
  // Earlier messages and icons are cleared so that the comparisons see only this open's output.
  fx.messages.clear();
  fx.icons.clear();
  s.form1().action("Open")->trigger();
  QCOMPARE(fx.messages, std::vector<std::string>({"Error opening file - File is corrupt"}));
  QCOMPARE(fx.icons, std::vector<MessageIcon>({MessageIcon::Information}));
  // The corrupt file is refused, and the earlier design stays loaded.
  QVERIFY(app.designLoaded());

  // Save As, cancelled: no message, the design still modified.
  app.design.designModified = true;
  fx.messages.clear();
  fx.icons.clear();
  fx.nextPath.reset();
  // Save As opens a save dialog. Since it is cancelled, there is no message and the design stays
  // modified.
  s.form1().action("SaveAs")->trigger();
  QVERIFY(fx.dialogs.back().save);
  QVERIFY(fx.messages.empty());
  QVERIFY(app.designModified());
  // Save As into a folder that does not exist: the failure, with the
  // exclamation icon.
  const std::string nowhere = (fx.dir.path() + "/no/such/folder/boat.KVL").toStdString();
  fx.nextPath = nowhere;
  s.form1().action("SaveAs")->trigger();
  // The message quotes the full path it tried and says the folder does not exist. The design stays
  // modified.
  QCOMPARE(fx.messages, std::vector<std::string>(
                            {"Failed to save to the file: '" + nowhere + "'. The folder does not exist."}));
  QCOMPARE(fx.icons, std::vector<MessageIcon>({MessageIcon::Exclamation}));
  QVERIFY(app.designModified());
}

// QTEST_MAIN supplies main() for this class. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
