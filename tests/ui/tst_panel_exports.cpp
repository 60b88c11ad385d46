// The panel layout's export dialogs driven like a user: each proposes a
// name beside the design, writes its file with "OK" or "Render", says
// "Done" only after the file is there, and closes with the layout window.
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include "shell_fixture.h"
#include "ui/panels/frm_panel_exports.h"
#include "ui/panels/frm_print_panels.h"

using namespace kv;

class TestPanelExports : public QObject {
  Q_OBJECT
 private slots:
  void eachExportWritesBesideTheDesign();
  void cancelAndFailureSayNoDone();
  void reopeningShowsWhatTheUserGave();
};

namespace {

frmPrintPanels* openLayout(test::ShellFixture& fx, const QString& design) {
  Shell& shell = fx.start();
  if (!QFile::copy(QString(KORVANEL_FIXTURES) + "/kayak8.KVL", design)) return nullptr;
  if (!shell.openAtStart(design.toStdString())) return nullptr;
  shell.form1().action("PreviewPanels")->trigger();
  return shell.panelLayoutWindow();
}

}  // namespace

void TestPanelExports::eachExportWritesBesideTheDesign() {
  test::ShellFixture fx;
  const QString design = fx.dir.path() + "/Tern.KVL";
  frmPrintPanels* w = openLayout(fx, design);
  QVERIFY(w && w->isVisible());
  w->boxes[static_cast<std::size_t>(LayoutBox::HullPlates)]->setChecked(true);

  const struct {
    QPushButton* button;
    PanelExportDialog** dialog;
    const char* file;
    const char* done;
  } cases[] = {
      // The default print area holds only some of the hull plates: the
      // messages say what was left out or cut.
      {w->exportDxfButton, &w->frmPanelDXF, "Tern_panels.dxf",
       "Done\n\n3 ticked items lay outside the print area and were left out."},
      {w->offsetsButton, &w->frmOffsets, "Tern_panels.csv", "Done!"},
      {w->renderButton, &w->frmRenderControl, "Tern.gif",
       "Done!\n\n6 ticked items lay wholly or partly outside the print area's whole sheets and were cut at "
       "the edge."}};
  for (const auto& c : cases) {
    QVERIFY(c.button->isEnabled());
    c.button->click();
    PanelExportDialog* d = *c.dialog;
    QVERIFY(d && d->isVisible());
    const QString path = fx.dir.path() + "/" + c.file;
    QCOMPARE(d->txtFilename->text(), path);
    if (d->sldrScale) d->sldrScale->setValue(3);  // an eighth: a small file
    fx.messages.clear();
    d->cmdRun->click();
    QCOMPARE(fx.messages, std::vector<std::string>{c.done});
    QVERIFY(!d->isVisible());
    QVERIFY(QFileInfo(path).size() > 100);
  }
  QCOMPARE(w->frmRenderControl->progressBar->value(), 100);
  QVERIFY(test::readFile((fx.dir.path() + "/Tern.gif").toStdString()).rfind("GIF89a", 0) == 0);
  // Opened again, the image shows an empty bar, and a file name that only
  // "Change" changes, on the ground of a read-only field.
  w->renderButton->click();
  QLineEdit* name = w->frmRenderControl->txtFilename;
  QCOMPARE(w->frmRenderControl->progressBar->value(), 0);
  QCOMPARE(name->palette().color(QPalette::Base), w->frmRenderControl->palette().color(QPalette::Window));
  QTest::keyClicks(name, "x");
  QCOMPARE(name->text(), fx.dir.path() + "/Tern.gif");
  w->frmRenderControl->cmdCancel->click();

  // A proposed file that exists is replaced only after a question.
  w->exportDxfButton->click();
  fx.messages.clear();
  fx.answers = {platform::MessageAnswer::No};
  QFile::remove(fx.dir.path() + "/Tern_panels.dxf");
  test::writeFile((fx.dir.path() + "/Tern_panels.dxf").toStdString(), "mine");
  w->frmPanelDXF->cmdRun->click();
  QCOMPARE(fx.messages.size(), std::size_t{1});
  QCOMPARE(test::readFile((fx.dir.path() + "/Tern_panels.dxf").toStdString()), std::string("mine"));

  // The dialogs close with the layout window.
  QPointer<PanelExportDialog> dxf = w->frmPanelDXF;
  w->close();
  QVERIFY(!w->frmPanelDXF && !w->frmOffsets && !w->frmRenderControl);
  QVERIFY(!dxf || !dxf->isVisible());
}

void TestPanelExports::cancelAndFailureSayNoDone() {
  test::ShellFixture fx;
  frmPrintPanels* w = openLayout(fx, fx.dir.path() + "/Skiff.KVL");
  QVERIFY(w);
  w->offsetsButton->click();
  PanelExportDialog* d = w->frmOffsets;
  const QString proposed = d->txtFilename->text();
  // A cancelled file dialog changes nothing and says nothing.
  fx.nextPath.reset();
  fx.messages.clear();
  d->cmdChange->click();
  QCOMPARE(d->txtFilename->text(), proposed);
  QVERIFY(fx.messages.empty());
  QCOMPARE(fx.dialogs.back().filter, std::string("Csv Files (*.CSV)|*.CSV|All Files (*.*)|*.*"));

  // A folder that is a regular file: a message naming the file, no "Done",
  // nothing left behind, the dialog still open.
  test::writeFile((fx.dir.path() + "/plain").toStdString(), "x");
  const std::string bad = (fx.dir.path() + "/plain/out.csv").toStdString();
  fx.nextPath = bad;
  d->cmdChange->click();
  d->Optfrac->setChecked(true);
  d->cmdRun->click();
  QCOMPARE(fx.messages.size(), std::size_t{1});
  QVERIFY(fx.messages[0].find(bad) != std::string::npos);
  QVERIFY(d->isVisible());
  QCOMPARE(test::readFile((fx.dir.path() + "/plain").toStdString()), std::string("x"));

  // "Cancel" writes nothing.
  fx.messages.clear();
  d->cmdCancel->click();
  QVERIFY(!d->isVisible());
  QVERIFY(fx.messages.empty());
  w->close();
}

// The dialogs go with the layout window; the files and options the user gave
// come back with it. Another design gets its own files proposed, the
// options stay.
void TestPanelExports::reopeningShowsWhatTheUserGave() {
  test::ShellFixture fx;
  frmPrintPanels* w = openLayout(fx, fx.dir.path() + "/Tern.KVL");
  QVERIFY(w);
  const std::string picked = (fx.dir.path() + "/plans/offsets.csv").toStdString();
  const QString typed = fx.dir.path() + "/typed.dxf";
  w->offsetsButton->click();
  fx.nextPath = picked;
  w->frmOffsets->cmdChange->click();
  w->frmOffsets->Optfrac->setChecked(true);
  w->frmOffsets->cmdCancel->click();
  w->exportDxfButton->click();
  w->frmPanelDXF->txtFilename->selectAll();
  QTest::keyClicks(w->frmPanelDXF->txtFilename, typed);
  w->frmPanelDXF->cmdCancel->click();
  w->renderButton->click();
  w->frmRenderControl->sldrScale->setValue(2);
  const QString proposedImage = w->frmRenderControl->txtFilename->text();
  w->frmRenderControl->cmdCancel->click();
  w->close();

  Shell& shell = *fx.shell;
  shell.form1().action("PreviewPanels")->trigger();
  w = shell.panelLayoutWindow();
  w->offsetsButton->click();
  QCOMPARE(w->frmOffsets->txtFilename->text().toStdString(), picked);
  QVERIFY(w->frmOffsets->Optfrac->isChecked());
  w->exportDxfButton->click();
  QCOMPARE(w->frmPanelDXF->txtFilename->text(), typed);
  w->renderButton->click();
  QCOMPARE(w->frmRenderControl->sldrScale->value(), 2);
  QCOMPARE(w->frmRenderControl->txtFilename->text(), proposedImage);
  w->close();

  const QString other = fx.dir.path() + "/Skiff.KVL";
  QVERIFY(QFile::copy(QString(KORVANEL_FIXTURES) + "/kayak8.KVL", other));
  QVERIFY(shell.openAtStart(other.toStdString()));
  shell.form1().action("PreviewPanels")->trigger();
  w = shell.panelLayoutWindow();
  w->offsetsButton->click();
  QCOMPARE(w->frmOffsets->txtFilename->text(), fx.dir.path() + "/Skiff_panels.csv");
  QVERIFY(w->frmOffsets->Optfrac->isChecked());
  w->exportDxfButton->click();
  QCOMPARE(w->frmPanelDXF->txtFilename->text(), fx.dir.path() + "/Skiff_panels.dxf");
  w->close();
}

QTEST_MAIN(TestPanelExports)
#include "tst_panel_exports.moc"
