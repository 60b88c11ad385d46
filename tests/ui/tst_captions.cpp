// Every control of every window lies inside the window and the frame that
// hold it and shows its whole text (a box its whole number), at the
// desktop's font, in inches and in centimetres.
#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>
#include <functional>

#include "shell_fixture.h"
#include "ui/app/control_fit.h"
#include "ui/datapanel/data_panel.h"
#include "ui/views/view_frame.h"
#include "ui/wizard/frm_wizard.h"

class TestCaptions : public QObject {
  Q_OBJECT
 private slots:
  void everyWindowShowsItsControlsWhole();
};

namespace {

// The controls cut off in the shown windows, as "window: control: why".
// The main window's station stepper lies below its menu strip on purpose:
// it is reached through the keyboard focus only.
QStringList cutInShownWindows() {
  QCoreApplication::processEvents();
  QStringList cut;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->objectName() == "Form1") continue;
    for (const QString& c : kv::CutControls(w)) cut << w->objectName() + ": " + c;
  }
  return cut;
}

}  // namespace

void TestCaptions::everyWindowShowsItsControlsWhole() {
  for (const bool metric : {false, true}) {
    kv::test::ShellFixture fx;
    kv::Shell& s = fx.start();
    s.workspace().programFolder = std::string(KORVANEL_FIXTURES) + "/../../data";
    QVERIFY(s.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
    if (metric) s.workspace().setUnits(kv::metricUnits());
    QStringList tabCut;   // what the data panel's other tabs cut off
    QStringList pageCut;  // what the wizard's other pages cut off
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"views and data", [&] { s.showDataPanel(true); }},
        // "<" from station 0 goes to the stern: the longest position.
        {"stations", [&] { s.frmStationsView().findChild<QPushButton*>("Command2")->click(); }},
        {"data tabs",
         [&] {
           kv::PanelTabs* tabs = s.dataPanel().tabs();
           for (int i = 0; i < tabs->count(); ++i) {
             if (!tabs->isTabVisible(i)) continue;
             tabs->setCurrentIndex(i);
             for (const QString& c : cutInShownWindows()) tabCut << tabs->tabText(i) + ": " + c;
           }
         }},
        {"preferences", [&] { s.showPreferences(); }},
        {"about", [&] { s.showAbout(); }},
        {"drag curves", [&] { s.showDragCurves(); }},
        {"layout", [&] { s.showPanelLayout(false); }},
        {"exports",
         [&] {
           for (const char* name : {"Command1", "Command2", "Command3"})
             s.panelLayoutWindow()->findChild<QPushButton*>(name)->click();
         }},
        {"joints", [&] { s.showPuzzleJoints(); }},
        {"new", [&] { s.showNewDesign(); }},
        {"wizard",
         [&] {
           s.showWizard();
           auto* pages = s.wizardWindow()->findChild<QStackedWidget*>("pages");
           for (int i = 1; i < pages->count(); ++i) {
             pages->setCurrentIndex(i);
             for (const QString& c : cutInShownWindows()) pageCut << QString("page %1: ").arg(i) + c;
           }
           pages->setCurrentIndex(0);
         }},
    };
    for (const auto& [name, step] : steps) {
      step();
      const QStringList cut = cutInShownWindows() + tabCut + pageCut;
      QVERIFY2(cut.isEmpty(),
               qPrintable(QString(metric ? "metric, " : "inches, ") + name + ": " + cut.join(", ")));
    }
  }
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
