// Every label, check box, radio button and button of every window shows its
// caption whole at the desktop's font, in inches and in centimetres.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "shell_fixture.h"
#include "ui/app/window_geometry.h"

class TestCaptions : public QObject {
  Q_OBJECT
 private slots:
  void everyWindowShowsItsCaptionsWhole();
};

namespace {

// The captions cut off in the shown windows, as "window: control".
QStringList cutInShownWindows() {
  QCoreApplication::processEvents();
  QStringList cut;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    for (const QString& c : kv::CutCaptions(w)) cut << w->objectName() + ": " + c;
  }
  return cut;
}

}  // namespace

void TestCaptions::everyWindowShowsItsCaptionsWhole() {
  for (const bool metric : {false, true}) {
    kv::test::ShellFixture fx;
    kv::Shell& s = fx.start();
    s.workspace().programFolder = std::string(KORVANEL_FIXTURES) + "/../../data";
    QVERIFY(s.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
    if (metric) s.workspace().setUnits(kv::metricUnits());
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"views and data", [&] { s.showDataPanel(true); }},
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
        {"wizard", [&] { s.showWizard(); }},
    };
    for (const auto& [name, step] : steps) {
      step();
      const QStringList cut = cutInShownWindows();
      QVERIFY2(cut.isEmpty(),
               qPrintable(QString(metric ? "metric, " : "inches, ") + name + ": " + cut.join(", ")));
    }
  }
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
