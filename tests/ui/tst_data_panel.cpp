// The data panel under the offscreen platform: View > Data docks it at the
// left with every read-out filled; a value typed and Set reaches the design
// and the read-outs; bad texts are refused and the box shows the model
// again; Edit > Undo and Redo; the Selection tab; the check boxes; the
// Cockpits tab; and a layout that docks the panel shows it at start.
#include <QtTest>

#include "core/app/window_layout.h"
#include "core/numbers/numbers.h"
#include "platform/picture_widget.h"
#include "shell_fixture.h"
#include "ui/app/window_geometry.h"
#include "ui/views/view_frame.h"

namespace {

// Opens a file from the fixtures folder, then polls with QTRY_VERIFY until Form1's Timer1 is idle,
// so that later checks see the state after the timer's last pass. A failing QVERIFY here returns
// from this helper only, not from the calling test.
void openFixture(kv::Shell& s, const char* name) {
  QVERIFY(s.openAtStart(std::string(KORVANEL_FIXTURES) + "/" + name));
  QTRY_VERIFY(!s.form1().Timer1().isActive());
}

// A line edit gives its text and a label gives its caption. Any other control, or a missing one
// (qobject_cast of null is null), gives a marker naming the control, so a failed QCOMPARE shows
// which name was not found.
QString textOf(kv::DataPanel& p, const char* name) {
  QWidget* w = p.control(name);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return "(no control " + QString(name) + ")";
}

// Starts the shell, opens a fixture and shows the panel with View > Data.
kv::DataPanel& openWithPanel(kv::test::ShellFixture& fx, const char* fixture) {
  kv::Shell& s = fx.start();
  openFixture(s, fixture);
  // The action toggles, so a later trigger hides the panel again.
  s.form1().action("ViewData")->trigger();
  return s.dataPanel();
}

// Types into a box and presses its Set button.
void typeAndSet(kv::DataPanel& p, const char* box, const char* button, const QString& text) {
  QLineEdit* e = p.box(box);
  // Clearing first makes the typed text replace the box's contents rather than add to them.
  e->clear();
  QTest::keyClicks(e, text);
  QTest::mouseClick(p.button(button), Qt::LeftButton);
}

}  // namespace

// QtTest runs each private slot as a test function. Each one builds its own ShellFixture, so no
// shell, config folder or recorded messages carry over between them.
class TestDataPanel : public QObject {
  Q_OBJECT
 private slots:
  void viewDataDocksThePanelWithEveryReadOut();
  void typedValuesReachTheDesignAndTheReadOuts();
  void badTextsAreRefusedAndTheBoxShowsTheModel();
  void undoAndRedoFromTheEditMenu();
  void selectionTabTypesCoordinates();
  void typedCoordinateSurvivesMouseMoves();
  void checkBoxesSwitchWhatTheViewsShow();
  void cockpitsTabFollowsTheCockpitCount();
  void aLayoutThatDocksThePanelShowsItAtStart();
};

void TestDataPanel::viewDataDocksThePanelWithEveryReadOut() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::DataPanel& p = s.dataPanel();
  QVERIFY(!p.isVisible());
  s.form1().action("ViewData")->trigger();  // without a design: nothing
  QVERIFY(!p.isVisible());
  QVERIFY(!s.form1().action("ViewData")->isChecked());

  openFixture(s, "v1_4_1.KVL");
  s.form1().action("ViewData")->trigger();
  QVERIFY(p.isVisible());
  QVERIFY(s.form1().action("ViewData")->isChecked());
  QVERIFY(s.workspace().windowLayout.showDataPanel);
  // Docked at the left, the panel's outer frame starts at the origin in twips.
  const kv::WindowRect panel = kv::outerRectTwips(&p);
  QCOMPARE(panel.left, 0.0);
  QCOMPARE(panel.top, 0.0);
  // The views stand beside it.
  QVERIFY(kv::outerRectTwips(&s.frmRightView()).left >= panel.width - 1);
  // The one-twip tolerance allows for rounding where frames meet.
  QVERIFY(kv::outerRectTwips(&s.form1()).left >= panel.width - 1);
  // Every read-out of the pass is on the panel, as the pass wrote it.
  for (const kv::DataPanel::ReadOutControl& c : kv::DataPanel::readOutControls()) {
    const kv::ReadOuts::Text& text = s.workspace().hydro.readOuts.*c.text;
    // A read-out the pass left unwritten is skipped; only written ones need a control and matching
    // text.
    if (!text) continue;
    QVERIFY2(p.control(c.control), c.control);
    QCOMPARE(textOf(p, c.control), QString::fromStdString(*text));
  }
  QCOMPARE(textOf(p, "txtLWL"), QString::fromStdString(s.workspace().hydro.readOuts.waterlineLength.value()));
  QVERIFY(!textOf(p, "txtLWL").isEmpty());
  // Values from the v1_4_1 fixture shown in inches: a 16.5 cockpit width and weights in lbs.
  QCOMPARE(textOf(p, "txtCockpitWidth"), QString("16.5"));
  QCOMPARE(textOf(p, "lblWeight1"), QString("lbs"));
  QVERIFY(!p.tabs()->isTabVisible(p.tabIndex("Seats")));

  // Hiding the panel frees the left edge, so the main window moves back to 0.
  s.form1().action("ViewData")->trigger();
  QVERIFY(!p.isVisible());
  QVERIFY(!s.workspace().windowLayout.showDataPanel);
  QCOMPARE(kv::outerRectTwips(&s.form1()).left, 0.0);
}

void TestDataPanel::typedValuesReachTheDesignAndTheReadOuts() {
  kv::test::ShellFixture fx;
  kv::DataPanel& p = openWithPanel(fx, "v1_4_1.KVL");
  kv::Shell& s = *fx.shell;
  kv::Workspace& ws = s.workspace();

  // Kept so the check below can show that changing the cargo changed the target displacement.
  const QString target = textOf(p, "txtTargetDisplacement");
  // Spaces around the number are accepted, and the box then shows the model's value "70" without
  // them.
  typeAndSet(p, "txtCargoWeight", "Command3", " 70 ");
  QCOMPARE(ws.design.cargoWeight, 70.0);
  QCOMPARE(textOf(p, "txtCargoWeight"), QString("70"));
  QVERIFY(textOf(p, "txtTargetDisplacement") != target);
  QCOMPARE(textOf(p, "txtTargetDisplacement"),
           QString::fromStdString(ws.hydro.readOuts.targetDisplacement.value()));
  QVERIFY(ws.designModified());
  QVERIFY(s.form1().action("Undo")->isEnabled());

  typeAndSet(p, "txtWaterLevel", "Command1", "5.5");
  QCOMPARE(ws.design.waterLevel, 5.5);
  QCOMPARE(textOf(p, "txtWaterLevel"), QString("5.5"));

  // "Auto" searches the water line for the load at once.
  QTest::mouseClick(p.checkBox("chkAutoDetect"), Qt::LeftButton);
  QVERIFY(ws.autoDetect);
  // Compared to hundredths: for example 250.004 and 249.996 both round to 25000 after scaling by
  // 100.
  QCOMPARE(std::round(ws.hydro.displacement * 100), std::round(ws.hydro.targetDisplacement * 100));
  QCOMPARE(textOf(p, "txtDisplacement"), QString::fromStdString(ws.hydro.readOuts.displacement.value()));

  // A cockpit's width places its rim.
  typeAndSet(p, "txtCockpitWidth", "Command8", "18");
  // In this fixture the single cockpit is at index 1, which is the index the test reads.
  QCOMPARE(ws.design.cockpits[1].width, 18.0);
  QCOMPARE(textOf(p, "txtCockpitWidth"), QString("18"));
}

void TestDataPanel::badTextsAreRefusedAndTheBoxShowsTheModel() {
  kv::test::ShellFixture fx;
  kv::DataPanel& p = openWithPanel(fx, "v1_4_1.KVL");
  kv::Shell& s = *fx.shell;
  // A full copy of the design, compared with == after all the refusals.
  const kv::Design before = s.workspace().design;
  const struct {
    const char* box;
    const char* button;
    const char* text;
  } cases[] = {{"txtCargoWeight", "Command3", "lots"},       {"txtCockpitLength", "Command7", "-32"},
               {"txtWaterLevel", "Command1", "1e308"},       {"txtKayakWidth", "Command10", "0.5"},
               {"txtKayakHeight", "Command23", "NaN"},       {"txtStartMeasuredFrom", "Command6", ""},
               {"txtPaddlerWeight", "Command2", "Infinity"}, {"txtWaterLevel", "Command1", "5,5"},
               {"txtCargoWeight", "Command3", "70 lbs"},     {"txtCockpitWidth", "Command8", "0"}};
  for (const auto& c : cases) {
    const QString shown = textOf(p, c.box);
    typeAndSet(p, c.box, c.button, c.text);
    // After each refusal the box shows again what it showed before the text was typed.
    QCOMPARE(textOf(p, c.box), shown);
  }
  // The fixture's message responder records each refusal message, so the ten cases give ten
  // messages.
  QCOMPARE(fx.messages.size(), std::size(cases));
  QVERIFY(s.workspace().design == before);
  // Refused texts leave nothing to undo.
  QVERIFY(!s.form1().action("Undo")->isEnabled());
}

void TestDataPanel::undoAndRedoFromTheEditMenu() {
  kv::test::ShellFixture fx;
  kv::DataPanel& p = openWithPanel(fx, "v1_4_1.KVL");
  kv::Shell& s = *fx.shell;
  kv::Form1& f = s.form1();
  // Two Sets give two undo steps, which are undone latest first.
  typeAndSet(p, "txtCockpitLength", "Command7", "30");
  typeAndSet(p, "txtPaddlerWeight", "Command2", "150");
  QVERIFY(f.action("Undo")->isEnabled());
  QVERIFY(!f.action("Redo")->isEnabled());
  f.action("Undo")->trigger();
  // The first Undo restores the fixture's paddler weight of 180; the cockpit length stays at 30
  // until the next Undo.
  QCOMPARE(s.workspace().design.paddlerWeights[1], 180.0);
  QCOMPARE(textOf(p, "txtPaddlerWeight"), QString("180"));
  f.action("Undo")->trigger();
  QCOMPARE(s.workspace().design.cockpits[1].length, 32.0);
  QCOMPARE(textOf(p, "txtCockpitLength"), QString("32"));
  // After both steps are undone nothing is left to undo, and Redo becomes available.
  QVERIFY(!f.action("Undo")->isEnabled());
  QVERIFY(f.action("Redo")->isEnabled());
  // Redo reapplies only the earliest undone step, the cockpit length.
  f.action("Redo")->trigger();
  QCOMPARE(textOf(p, "txtCockpitLength"), QString("30"));
  QVERIFY(f.action("Undo")->isEnabled());
  // Saving empties the ring.
  fx.nextPath = (fx.dir.path() + "/saved.KVL").toStdString();
  f.action("SaveAs")->trigger();
  QVERIFY(!f.action("Undo")->isEnabled());
  QVERIFY(!f.action("Redo")->isEnabled());
}

void TestDataPanel::selectionTabTypesCoordinates() {
  kv::test::ShellFixture fx;
  kv::DataPanel& p = openWithPanel(fx, "kayak8.KVL");
  kv::Shell& s = *fx.shell;
  kv::Workspace& ws = s.workspace();
  // With no vertex selected, the coordinate boxes are disabled.
  QVERIFY(!p.box("txtSelectedVertexX")->isEnabled());
  // A pick in a view selects vertex 2, a curve point with two handles.
  ws.selectedVertex = 2;
  // Setting selectedVertex alone changes nothing on the panel; the Selection announcement makes it
  // refresh.
  ws.notify(kv::Change::Selection);
  QCOMPARE(textOf(p, "lblID"), QString("2"));
  QCOMPARE(textOf(p, "lblType"), QString("Parent vertex"));
  // The box shows the model x times 204: 0.48 × 204 = 97.92.
  QCOMPARE(textOf(p, "txtSelectedVertexX"), QString("97.92"));
  QVERIFY(p.button("cmdSelectedVertexY")->isEnabled());
  const double handle = ws.design.vertices[5].pos.x;
  typeAndSet(p, "txtSelectedVertexX", "cmdSelectedVertexX", "102");
  // Typed values are divided by the same 204: 102 / 204 = 0.5.
  QCOMPARE(ws.design.vertices[2].pos.x, 0.5);
  // The handle at vertex 5 moves by the same 0.02 as its parent vertex 2.
  QCOMPARE(ws.design.vertices[5].pos.x - handle, 0.5 - 0.48);
  QCOMPARE(textOf(p, "txtSelectedVertexX"), QString("102"));
  s.form1().action("Undo")->trigger();
  QCOMPARE(ws.design.vertices[2].pos.x, 0.48);
  QCOMPARE(textOf(p, "txtSelectedVertexX"), QString("97.92"));
  // Letters move nothing: the box shows the vertex again.
  typeAndSet(p, "txtSelectedVertexZ", "cmdSelectedVertexZ", "abc");
  // Only the refusal of "abc" produced a message.
  QCOMPARE(fx.messages.size(), std::size_t{1});
  // The z box returns to its shown value, which is also built from the model value times 204.
  QCOMPARE(textOf(p, "txtSelectedVertexZ"), QString::fromStdString(kv::formatShownNumber(0.055 * 204)));
}

// A mouse passing over the views holds nothing: the vertex box keeps what
// the user is typing into it.
void TestDataPanel::typedCoordinateSurvivesMouseMoves() {
  kv::test::ShellFixture fx;
  kv::DataPanel& p = openWithPanel(fx, "kayak8.KVL");
  kv::Shell& s = *fx.shell;
  s.workspace().selectedVertex = 1;
  s.workspace().notify(kv::Change::Selection);
  QLineEdit* x = p.box("txtSelectedVertexX");
  // The text is typed but not Set, so only the box holds it.
  x->clear();
  QTest::keyClicks(x, "30");
  for (QWidget* view :
       {static_cast<QWidget*>(&s.frmRightView()), static_cast<QWidget*>(&s.frmTopView()),
        static_cast<QWidget*>(&s.frmBottomView()), static_cast<QWidget*>(&s.frmStationsView())}) {
    // Each picture in each of the four views gets a move to its centre; sendEvent delivers it at
    // once, so the box can be checked after every single move.
    for (auto* picture : view->findChildren<kv::platform::PictureWidget*>()) {
      const QPoint at(picture->width() / 2, picture->height() / 2);
      QMouseEvent move(QEvent::MouseMove, QPointF(at), picture->mapToGlobal(QPointF(at)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(picture, &move);
      QCOMPARE(x->text(), QString("30"));
    }
  }
  QVERIFY(!textOf(p, "txtX").isEmpty());
}

void TestDataPanel::checkBoxesSwitchWhatTheViewsShow() {
  kv::test::ShellFixture fx;
  kv::DataPanel& p = openWithPanel(fx, "v1_4_1.KVL");
  kv::Shell& s = *fx.shell;
  kv::Workspace& ws = s.workspace();
  // Midship starts checked, so its click turns it off while the other five clicks turn their
  // options on.
  QVERIFY(p.checkBox("chkMidship")->isChecked());
  // Counts the announcements that include Change::View, and each click must make exactly one.
  kv::test::ChangeCounter repaints(ws, kv::Change::View);
  for (const char* name : {"chkMidship", "chkEntryHalfAngle", "chkExitHalfAngle", "chkLCBVisible",
                           "chkLCFVisible", "chkAutoPositionCockpit"}) {
    // The cockpit box sits on the Cockpits tab and the rest on Dimensions; the tab is made current
    // so that the box is shown and can take the click.
    p.tabs()->setCurrentIndex(
        p.tabIndex(QString(name) == "chkAutoPositionCockpit" ? "Cockpits" : "Dimensions"));
    QTest::mouseClick(p.checkBox(name), Qt::LeftButton);
  }
  QCOMPARE(repaints.count, 6);
  QVERIFY(!ws.view.midshipVisible);
  QVERIFY(ws.view.entryHalfAngleVisible && ws.view.exitHalfAngleVisible);
  QVERIFY(ws.passInputs.lcbVisible && ws.passInputs.lcfVisible && ws.passInputs.autoPositionCockpits);
  // These switches change only what the views show and pass inputs, not the design, so it is not
  // marked modified.
  QVERIFY(!ws.designModified());
  // A number typed into "Measured From:" counts from the next pass on.
  QLineEdit* from = p.box("txtStartMeasuredFrom");
  from->clear();
  QTest::keyClicks(from, "20");
  // The pass is run directly instead of waiting for the timer, and it picks up the typed 20
  // without any Set.
  ws.timer1Pass();
  QCOMPARE(ws.hydro.entryAngleStation, 20.0);
}

void TestDataPanel::cockpitsTabFollowsTheCockpitCount() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::DataPanel& p = s.dataPanel();
  openFixture(s, "kayak8.KVL");  // no cockpit
  s.form1().action("ViewData")->trigger();
  QVERIFY(!p.tabs()->isTabVisible(p.tabIndex("Cockpits")));
  // The panel is hidden before the next design opens, and the next trigger shows it again.
  s.form1().action("ViewData")->trigger();
  openFixture(s, "v1_4_1.KVL");  // one cockpit
  s.form1().action("ViewData")->trigger();
  QVERIFY(p.tabs()->isTabVisible(p.tabIndex("Cockpits")));
  // With one cockpit, the second paddler's weight box and Command15 are disabled, while the
  // cockpit-width Set stays enabled.
  QVERIFY(!p.box("TxtPaddler2Weight")->isEnabled());
  QVERIFY(!p.button("Command15")->isEnabled());
  QVERIFY(p.button("Command8")->isEnabled());
}

void TestDataPanel::aLayoutThatDocksThePanelShowsItAtStart() {
  kv::test::ShellFixture fx;
  // A layout with the panel docked is written as the default layout file before start-up, so Main
  // reads it.
  kv::WindowLayout layout = kv::defaultLayout();
  layout.showDataPanel = true;
  // The config folder is a subfolder of the temporary folder and does not exist until it is made
  // here.
  QVERIFY(QDir().mkpath(QString::fromStdString(fx.configFolder())));
  kv::test::writeFile(fx.configFile(kv::kDefaultLayoutFileName), kv::formatLayout(layout));
  kv::Shell& s = fx.start();
  QVERIFY(s.workspace().windowLayout.showDataPanel);
  QVERIFY(s.dataPanel().isVisible());
  QVERIFY(s.form1().action("ViewData")->isChecked());
  const double width = kv::outerRectTwips(&s.dataPanel()).width;
  QVERIFY(width > 0);
  QVERIFY(kv::outerRectTwips(&s.frmRightView()).left >= width - 1);
}

// QTEST_MAIN makes the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDataPanel)
#include "tst_data_panel.moc"
