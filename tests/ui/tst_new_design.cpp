// File > New through the shell: the save question first, the dialog over the
// disabled main window, its read-outs following the sliders, its checks, the
// build from the shipped templates, and every way out enabling the main
// window again.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include "shell_fixture.h"

using kv::platform::MessageAnswer;

// Each slot starts a fresh fixture with the kayak8 design already open, so File > New always has a
// design to replace.
class TestNewDesign : public QObject {
  Q_OBJECT
 private slots:
  void askFirstAndCancelKeepsEverything();
  void slidersWriteTheirTextsAndReadOuts();
  void okChecksThenBuildsAndCloses();
  void frameCloseEnablesTheMainWindow();
  void tabsShowTheBoatPictures();
};

namespace {

// programFolder must be set before the open, so that the dialog's templates and pictures come from
// the data folder. If the fixture does not open, qFatal stops the whole run, because no case can
// go on without a design.
kv::Shell& startWithDesign(kv::test::ShellFixture& fx) {
  kv::Shell& s = fx.start();
  s.workspace().programFolder = std::string(KORVANEL_FIXTURES) + "/../../data";
  if (!s.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL")) qFatal("the fixture did not open");
  return s;
}

}  // namespace

void TestNewDesign::askFirstAndCancelKeepsEverything() {
  kv::test::ShellFixture fx;
  kv::Shell& s = startWithDesign(fx);
  s.workspace().design.designModified = true;
  fx.answers = {MessageAnswer::Cancel};
  s.form1().action("New")->trigger();
  // Cancel shows only the save question. The dialog either does not exist yet or stays hidden, and
  // the main window stays enabled.
  QCOMPARE(fx.messages, std::vector<std::string>{kv::kSaveWorkQuestion});
  QVERIFY(!s.newDesignWindow() || !s.newDesignWindow()->isVisible());
  QVERIFY(s.form1().isEnabled());

  fx.answers = {MessageAnswer::No};
  s.form1().action("New")->trigger();
  kv::frmNew* dlg = s.newDesignWindow();
  QVERIFY(dlg && dlg->isVisible());
  // While the dialog is open, the main window is disabled.
  QVERIFY(!s.form1().isEnabled());
  QCOMPARE(dlg->windowTitle(), QString("Korvanel - New"));
  dlg->field("txtPaddlerWeight")->setText("150");
  const double scale = s.workspace().design.modelScale;
  // Cancel hides the dialog, enables the main window again and leaves the design's modelScale as
  // it was.
  dlg->cancel();
  QVERIFY(!dlg->isVisible());
  QVERIFY(s.form1().isEnabled());
  QCOMPARE(s.workspace().design.modelScale, scale);
  // The next opening keeps the entry.
  s.form1().action("New")->trigger();
  QCOMPARE(dlg->field("txtPaddlerWeight")->text(), QString("150"));
}

void TestNewDesign::slidersWriteTheirTextsAndReadOuts() {
  kv::test::ShellFixture fx;
  kv::Shell& s = startWithDesign(fx);
  s.form1().action("New")->trigger();
  kv::frmNew* dlg = s.newDesignWindow();
  auto* feet = dlg->findChild<QLabel*>("LabelFeet");
  auto* beam = dlg->findChild<QLabel*>("lblBeam");
  // Starting length 204" is shown as 17' 0" and 204 × 0.0254 = 5.1816 m. The 23" beam is also
  // shown as 1' 11".
  QCOMPARE(feet->text(), QString(" 17'  0\", 5.1816m"));
  QCOMPARE(beam->text(), QString(" 23\" ( 1'  11\") , 0.5842m"));
  QCOMPARE(dlg->field("txtLength")->text(), QString("204"));
  // Moving the slider rewrites the label, its tooltip and the text box: 96" gives 8' 0" and 2.4384
  // m.
  dlg->findChild<QSlider*>("SliderLength")->setValue(96);
  QCOMPARE(feet->text(), QString(" 8'  0\", 2.4384m"));
  QCOMPARE(feet->toolTip(), feet->text());
  QCOMPARE(dlg->field("txtLength")->text(), QString("96"));
  dlg->findChild<QSlider*>("SliderWidth")->setValue(48);
  // 48" gives 4' 0" and 48 × 0.0254 = 1.2192 m.
  QCOMPARE(beam->text(), QString(" 48\" ( 4'  0\") , 1.2192m"));
  QCOMPARE(dlg->field("txtBeam")->text(), QString("48"));
}

void TestNewDesign::okChecksThenBuildsAndCloses() {
  kv::test::ShellFixture fx;
  kv::Shell& s = startWithDesign(fx);
  kv::Workspace& ws = s.workspace();
  s.form1().action("New")->trigger();
  kv::frmNew* dlg = s.newDesignWindow();

  // A failed check keeps the dialog, the design and its history.
  ws.undo.recordParameterChange(kv::ParamOp::WaterLevel, 5.0, 4.0);
  dlg->field("txtCockpitWidth")->setText("23");
  dlg->ok();
  QCOMPARE(fx.messages.back(), std::string("Cockpit width cannot be greater than kayak width"));
  QVERIFY(dlg->isVisible());
  QVERIFY(ws.canUndo());
  QCOMPARE(ws.design.modelScale, 204.0);

  // A box that holds no number, or a negative size, is named and refused.
  const kv::Design before = ws.design;
  dlg->field("txtCockpitWidth")->setText("18");
  for (const auto& [text, message] :
       {std::pair{"-32", "The value must be greater than 0\" and not greater than 10000\""},
        std::pair{"32,5", "Please type a number"}}) {
    dlg->field("txtCockpitLength")->setText(text);
    dlg->ok();
    QCOMPARE(fx.messages.back(), std::string(message));
    QVERIFY(dlg->isVisible());
    QVERIFY(ws.design == before);
    QVERIFY(ws.canUndo());
  }
  dlg->field("txtCockpitLength")->setText("32");
  // Tab 1 gives a design with two cockpits. With the length slider at 240, modelScale becomes 240.
  dlg->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
  dlg->findChild<QSlider*>("SliderLength")->setValue(240);
  dlg->ok();
  QVERIFY(!dlg->isVisible());
  QVERIFY(s.form1().isEnabled());
  // A successful build clears the undo history, hides the dialog, enables the main window and sets
  // the plain title.
  QVERIFY(!ws.canUndo());
  QCOMPARE(ws.design.modelScale, 240.0);
  QCOMPARE(ws.design.cockpitCount, 2);
  QCOMPARE(s.form1().windowTitle(), QString("Korvanel"));
  QVERIFY(dlg->findChild<QProgressBar*>("ProgressBar1")->value() >= 80);
}

void TestNewDesign::frameCloseEnablesTheMainWindow() {
  kv::test::ShellFixture fx;
  kv::Shell& s = startWithDesign(fx);
  s.form1().action("New")->trigger();
  QVERIFY(!s.form1().isEnabled());
  // A frame close enables the main window again, just as Cancel and OK do.
  s.newDesignWindow()->close();
  QVERIFY(!s.newDesignWindow()->isVisible());
  QVERIFY(s.form1().isEnabled());
}

// QTEST_MAIN only defines main(). The slot below is declared in the class, so defining it after
// the macro still runs it.
QTEST_MAIN(TestNewDesign)
// Each tab shows its boat type's shipped picture.
void TestNewDesign::tabsShowTheBoatPictures() {
  kv::test::ShellFixture fx;
  kv::Shell& s = startWithDesign(fx);
  s.form1().action("New")->trigger();
  kv::frmNew* dlg = s.newDesignWindow();
  for (const auto& [name, file] :
       {std::pair{"Picture1", "new_single.png"}, std::pair{"Picture2", "new_tandem.png"}}) {
    auto* picture = dlg->findChild<QLabel*>(name);
    QVERIFY2(picture, name);
    const QImage shipped(QString::fromStdString(s.workspace().programFolder + "/" + file));
    QVERIFY(!shipped.isNull());
    // Both images are converted to RGB32 before comparing, so only the pixels count, not the
    // stored format.
    QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             shipped.convertToFormat(QImage::Format_RGB32));
  }
}

#include "tst_new_design.moc"
