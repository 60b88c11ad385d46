// The 3D view window on a real OpenGL context (Mesa's software renderer
// under a virtual X server): opening and closing with the station counts,
// the pixels of a frame, and both DXF exports read back by ezdxf.
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "../ui/shell_fixture.h"
#include "core/hydrostatics/sections.h"
#include "core/render3d/dxf_3d.h"
#include "ui/app/control_fit.h"
#include "ui/render3d/render_picture.h"

using namespace kv;

class tst_render3d : public QObject {
  Q_OBJECT

  std::unique_ptr<test::ShellFixture> f;
  Shell* shell = nullptr;

  // Opens the kayak, notes its station count, then opens the 3D view.
  void open(int* countBefore = nullptr) {
    QVERIFY(shell->openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
    if (countBefore) *countBefore = shell->workspace().stationCount();
    shell->form1().action("Render3D")->trigger();
    QVERIFY(shell->renderWindow() != nullptr);
    QVERIFY(shell->renderWindow()->isVisible());
  }

  // Reads a DXF with ezdxf (the Debian package, for the system Python): audit errors, faces, polylines, then
  // min and max of x, y and z.
  std::vector<double> readBack(const QString& path) {
    QProcess p;
    p.start("/usr/bin/python3", {QStringLiteral(KORVANEL_GL_TESTS) + "/check_dxf.py", path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
      qWarning() << p.readAllStandardError() << p.errorString();
      return {};
    }
    std::vector<double> out;
    for (const QByteArray& w : p.readAllStandardOutput().trimmed().split(' ')) out.push_back(w.toDouble());
    return out;
  }

 private slots:
  void init() {
    f = std::make_unique<test::ShellFixture>();
    shell = &f->start();
  }
  void cleanup() { f.reset(); }

  // Every caption shows whole, the bend radius with its unit in centimetres.
  void captionsAreWhole() {
    open();
    QCoreApplication::processEvents();
    QCOMPARE(CutControls(shell->renderWindow()), QStringList());
    // Nothing lies over "Stress Analysis".
    const QWidget* stress = shell->renderWindow()->chkStress();
    const auto* thickness = shell->renderWindow()->findChild<QWidget*>("cmbMaterialThickness");
    QVERIFY(thickness && thickness->x() >= stress->x() + stress->width());
    shell->workspace().setUnits(metricUnits());
    QCoreApplication::processEvents();
    QCOMPARE(CutControls(shell->renderWindow()), QStringList());
  }

  void opensAndClosesWithTheStationCounts() {
    int before = 0;
    open(&before);
    Workspace& ws = shell->workspace();
    QVERIFY(ws.stationCount() > before);
    QVERIFY(!shell->form1().isEnabled());
    frmRender& v = *shell->renderWindow();
    v.chkStress()->click();
    QCOMPARE(ws.stationCount(), before);
    v.chkStress()->click();
    QVERIFY(ws.stationCount() > before);
    v.closeButton()->click();
    QCOMPARE(ws.stationCount(), before);
    QVERIFY(shell->form1().isEnabled());
    QVERIFY(!v.isVisible());
  }

  // The window manager's close is the "Close" button: the stations come
  // back, the main window and the data panel take input again, and the
  // closed view no longer follows the design.
  void aFrameCloseIsTheCloseButton() {
    QVERIFY(shell->openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
    shell->form1().action("ViewData")->trigger();
    QVERIFY(shell->dataPanel().isVisible());
    int before = 0;
    open(&before);
    QVERIFY(!shell->dataPanel().isEnabled());
    frmRender& v = *shell->renderWindow();
    QVERIFY(v.close());
    QVERIFY(!v.isVisible());
    Workspace& ws = shell->workspace();
    QCOMPARE(ws.stationCount(), before);
    QCOMPARE(static_cast<int>(ws.hydro.stations.size()), before + 1);
    QVERIFY(shell->form1().isEnabled());
    QVERIFY(shell->dataPanel().isEnabled());
    for (const char* name : {"Wizard", "Open", "Save", "Render3D", "PrintPanels"})
      QVERIFY2(shell->form1().action(name)->isEnabled(), name);
    const MeshStore drawn = v.mesh();
    ws.design.vertices[1].pos.y += 0.01;
    ws.makesections();
    ws.notify(Change::Design | Change::Sections);
    QCOMPARE(v.mesh().panelStripVerts.size(), drawn.panelStripVerts.size());
    QVERIFY(v.mesh().panelStripVerts == drawn.panelStripVerts);
  }

  // The model is written without stress colours: " DXF Model" unticks
  // "Stress Analysis" and brings the vertex stations back, even when the file
  // dialog is then cancelled.
  void theModelExportUnticksStressAnalysis() {
    int before = 0;
    open(&before);
    Workspace& ws = shell->workspace();
    frmRender& v = *shell->renderWindow();
    const int withVertices = ws.stationCount();
    v.chkStress()->click();
    QVERIFY(v.meshOptions().stress);
    QCOMPARE(ws.stationCount(), before);
    f->nextPath.reset();
    v.findChild<QPushButton*>("Command3")->click();
    QVERIFY(!v.chkStress()->isChecked());
    QVERIFY(!v.meshOptions().stress);
    QCOMPARE(ws.stationCount(), withVertices);
  }

  void closeKeepsAStationCountChosenMeanwhile() {
    open();
    Workspace& ws = shell->workspace();
    Preferences p = ws.currentPreferences();
    p.stationCount = 41;
    ws.applyPreferences(p);
    shell->renderWindow()->closeButton()->click();
    QCOMPARE(ws.stationCount(), 41);
    QCOMPARE(static_cast<int>(ws.hydro.stations.size()), 42);
  }

  void drawsTheBackgroundAndTheHull() {
    open();
    frmRender& v = *shell->renderWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QTRY_VERIFY_WITH_TIMEOUT(v.picture()->framesDrawn() > 2, 20000);
    // A grab reads a frame drawn for it; the first ones may still show an
    // empty picture, so each check waits for a frame that holds it.
    auto colourAt = [&](double fx, double fy) {
      const QImage shot = v.picture()->grabFramebuffer();
      if (shot.isNull()) return QColor();
      return QColor(shot.pixel(static_cast<int>(shot.width() * fx), static_cast<int>(shot.height() * fy)));
    };
    const QColor background(0xAA, 0xBB, 0xCC);
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(0.002, 0.002), background, 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(colourAt(0.5, 0.5).isValid() && colourAt(0.5, 0.5) != background,
                              "the hull covers the middle of the picture", 20000);

    // Nothing but the water: a flat known colour where the plane lies.
    for (const char* box : {"Check1", "Check2", "chkBulkheads"}) v.checkBox(box)->setChecked(false);
    v.checkBox("Check3")->setChecked(true);
    v.camera().pitch = 1.0;
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(0.5, 0.5), QColor(0x44, 0x44, 0xFF), 20000);
  }

  void bothExportsReadBackWithoutAuditErrors() {
    open();
    Workspace& ws = shell->workspace();
    const int count = ws.stationCount();
    QTemporaryDir dir;
    const QString model = dir.path() + "/model.dxf";
    const QString wire = dir.path() + "/wire.dxf";

    // A cancel writes and says nothing.
    f->nextPath.reset();
    shell->renderWindow()->findChild<QPushButton*>("Command3")->click();
    QVERIFY(f->messages.empty());

    f->nextPath = model.toStdString();
    shell->renderWindow()->findChild<QPushButton*>("Command3")->click();
    f->nextPath = wire.toStdString();
    shell->renderWindow()->findChild<QPushButton*>("Command4")->click();
    QCOMPARE(f->messages, (std::vector<std::string>{"Done!", "Done!"}));
    QCOMPARE(ws.stationCount(), count);

    // The faces the model export writes: two per strip triangle of every
    // panel on the vertex stations of the uniform count, then the transoms
    // and bulkheads.
    Design d = ws.design;
    HydroState h;
    HydroSettings s = ws.hydroSettings();
    d.stationCount = ws.hydro.uniformStationCount;
    makesectionsWITHVERTICES(d, h, s);
    const int n = d.stationCount;
    int expected = d.panelCount() * 2 * (2 * n + 1);
    if (d.bowTransomPresent) expected += d.bowTransom.vertexCount() - 1;
    if (d.sternTransomPresent) expected += d.sternTransom.vertexCount() - 1;
    for (int b = 1; b <= d.bulkheadCount(); ++b)
      expected += static_cast<int>(d.bulkheads[static_cast<std::size_t>(b)].points.size()) - 2;

    const double L = d.modelScale;
    const double tol = 1e-3 * L;
    const std::vector<double> m = readBack(model);
    QCOMPARE(m.size(), std::size_t{9});
    QCOMPARE(m[0], 0.0);
    QCOMPARE(static_cast<int>(m[1]), expected);
    QVERIFY(m[3] >= h.hullMin.x * L - tol && m[6] <= h.hullMax.x * L + tol);
    QVERIFY(m[4] >= -h.hullMax.z * L - tol && m[7] <= h.hullMax.z * L + tol);
    QVERIFY(m[5] >= h.hullMin.y * L - tol && m[8] <= h.hullMax.y * L + tol);

    const std::vector<double> w = readBack(wire);
    QCOMPARE(w.size(), std::size_t{9});
    QCOMPARE(w[0], 0.0);
    QCOMPARE(static_cast<int>(w[2]), 2 * d.chineCount());
    QVERIFY(w[3] >= h.hullMin.x * L - tol && w[6] <= h.hullMax.x * L + tol);
    QVERIFY(w[4] >= -h.hullMax.z * L - tol && w[7] <= h.hullMax.z * L + tol);

    // A folder that is not there: the failure is told and no file appears.
    f->messages.clear();
    f->nextPath = (dir.path() + "/missing/model.dxf").toStdString();
    shell->renderWindow()->findChild<QPushButton*>("Command3")->click();
    QCOMPARE(f->messages.size(), std::size_t{1});
    QVERIFY(f->messages[0].rfind("The file could not be written", 0) == 0);
  }
};

QTEST_MAIN(tst_render3d)
#include "tst_render3d.moc"
