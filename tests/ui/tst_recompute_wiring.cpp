// The recompute chain on a real design: File > Open through the shell, the
// Timer1 pass, the pictures of the five view windows, the station stepper,
// Edit > Bulkheads and View > Drag Curves.
#include <QtTest>

#include "core/views/station_stepper.h"
#include "shell_fixture.h"

namespace {

// Pixels of a panel's shade (0, g, g), which neither the sky, the water nor
// the rulers use.
int hullPixels(const kv::platform::PictureWidget* w) {
  const QImage& img = w->surface().image();
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (qRed(c) == 0 && qGreen(c) == qBlue(c) && qGreen(c) >= 15) ++n;
    }
  }
  return n;
}

int pixelsOf(const kv::platform::PictureWidget* w, QRgb colour) {
  const QImage& img = w->surface().image();
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  }
  return n;
}

// Opens the kayak fixture through File > Open and runs the Timer1 pass.
void openKayak(kv::test::ShellFixture& fx, kv::Shell& s) {
  const std::string path = (fx.dir.path() + "/kayak.KVL").toStdString();
  QVERIFY(QFile::copy(KORVANEL_FIXTURES "/v1_4_1.KVL", QString::fromStdString(path)));
  fx.nextPath = path;
  s.form1().action("Open")->trigger();
  QVERIFY(s.workspace().designLoaded());
  QVERIFY(s.form1().Timer1().isActive());
  QTRY_VERIFY(!s.form1().Timer1().isActive());
}

}  // namespace

class TestRecomputeWiring : public QObject {
  Q_OBJECT
 private slots:
  void openFillsTheReadOutsAndPaintsEveryView();
  void stationsStepperWrapsAndShowsTheStation();
  void everyStationReadOutFollowsEveryRoad();
  void bulkheadsAddAndRemove();
  void menuShortcutsWorkFromAViewWindow();
  void dragCurvesShowsTheChart();
  void commandsWithoutADesignDoNothing();
  void viewsPaintedTogetherAsOneByOne();
};

void TestRecomputeWiring::openFillsTheReadOutsAndPaintsEveryView() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  openKayak(fx, s);
  QVERIFY(fx.messages.empty());
  const kv::Workspace& app = s.workspace();
  QCOMPARE(static_cast<int>(app.hydro.stations.size()), app.stationCount() + 1);
  QVERIFY(app.hydro.waterlineLength > 0);
  QVERIFY(app.hydro.displacement > 0);
  QVERIFY(app.hydro.maxTracedBeam > 0);
  QVERIFY(QString::fromStdString(app.hydro.readOuts.waterlineLength.value()).endsWith("\""));
  QVERIFY(app.hydro.readOuts.waterlineLength.value() != "0\"");

  for (const kv::platform::PictureWidget* p :
       {s.frmRightView().picture(), s.frmTopView().picture(), s.frmBottomView().picture(),
        s.frmStationsView().FrontView()}) {
    QVERIFY2(hullPixels(p) > 20, qPrintable(p->objectName()));
  }
  // What the repaints worked out is kept for the mouse handling.
  for (const kv::ViewId v : kv::kMainViews) QVERIFY(app.view.main(v).markerSize > 0);
  QVERIFY(app.view.stationsViewWindow.x2 > app.view.stationsViewWindow.x1);
  // The stations window: sky and water behind the current section too.
  QVERIFY(pixelsOf(s.frmStationsView().SectionEdit(), qRgb(200, 200, 255)) > 0);
  // The volume graph's bars.
  QVERIFY(pixelsOf(s.frmVolDistView().VolDistView(), qRgb(100, 100, 255)) > 20);

  // A resize repaints at the new size.
  QWidget* side = s.viewWindow(kv::ViewId::Side);
  side->resize(side->width() - 40, side->height() - 10);
  QCOMPARE(s.frmRightView().picture()->surface().pixelWidth(), s.frmRightView().picture()->width());
  QVERIFY(hullPixels(s.frmRightView().picture()) > 20);
}

void TestRecomputeWiring::stationsStepperWrapsAndShowsTheStation() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  openKayak(fx, s);
  kv::Workspace& app = s.workspace();
  const int n = app.stationCount();
  kv::StationsViewFrame& st = s.frmStationsView();
  const int before = st.repaintCount();
  st.stationBackButton()->click();  // "<" from station 0: the last station
  QCOMPARE(app.currentStation, n);
  QCOMPARE(st.stationText()->text().toStdString(),
           kv::StationReadOut(app.hydro.stations[static_cast<std::size_t>(n)].x, app.design.modelScale, 1.0,
                              "\""));
  st.stationForwardButton()->click();  // ">" from the last: station 0
  QCOMPARE(app.currentStation, 0);
  QCOMPARE(st.stationText()->text(), QString("0\""));
  st.stationForwardButton()->click();
  QCOMPARE(app.currentStation, 1);
  QCOMPARE(st.repaintCount() - before, 3);
  // The current section is drawn in black over the background.
  QVERIFY(pixelsOf(st.SectionEdit(), qRgb(0, 0, 0)) > 0);
}

void TestRecomputeWiring::everyStationReadOutFollowsEveryRoad() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  openKayak(fx, s);
  kv::Workspace& app = s.workspace();
  QLineEdit* mainBox = s.form1().stationText();
  QLineEdit* stationsBox = s.frmStationsView().stationText();
  auto shown = [&](int station, double factor, const char* suffix) {
    return QString::fromStdString(kv::StationReadOut(app.hydro.stations[static_cast<std::size_t>(station)].x,
                                                     app.design.modelScale, factor, suffix));
  };

  // The main window's stepper moves the station: both boxes show it.
  for (int i = 0; i < 3; ++i) s.form1().stationForwardButton()->click();
  QCOMPARE(app.currentStation, 3);
  QCOMPARE(mainBox->text(), shown(3, 1.0, "\""));
  QCOMPARE(stationsBox->text(), shown(3, 1.0, "\""));

  // Switching to metric: both boxes and the stations window's ruler in
  // centimetres at once.
  s.form1().action("preferences")->trigger();
  kv::frmPreferences& prefs = s.preferencesWindow();
  const QImage inches = s.frmStationsView().FrontView()->surface().image().copy();
  prefs.OptCm->click();
  QCOMPARE(mainBox->text(), shown(3, 2.54, " cm"));
  QCOMPARE(stationsBox->text(), shown(3, 2.54, " cm"));
  const QImage metric = s.frmStationsView().FrontView()->surface().image().copy();
  QVERIFY(metric != inches);
  s.frmStationsView().repaint();  // nothing left for a later repaint to change
  QCOMPARE(s.frmStationsView().FrontView()->surface().image(), metric);

  // Preferences OK puts the station back to 0: both boxes say so.
  prefs.okButton->click();
  QCOMPARE(app.currentStation, 0);
  QCOMPARE(mainBox->text(), QString("0 cm"));
  QCOMPARE(stationsBox->text(), QString("0 cm"));
}

void TestRecomputeWiring::bulkheadsAddAndRemove() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  openKayak(fx, s);
  kv::Workspace& app = s.workspace();
  const int before = app.design.bulkheadCount();
  QVERIFY(!app.designModified());
  s.form1().action("AddBulkhead")->trigger();
  QCOMPARE(app.design.bulkheadCount(), before + 1);
  QVERIFY(app.designModified());
  QCOMPARE(app.design.bulkheads[static_cast<std::size_t>(before + 1)].x * app.design.modelScale,
           12.0 * (before + 1));
  s.form1().action("RemoveBulkhead")->trigger();
  QCOMPARE(app.design.bulkheadCount(), before);
}

void TestRecomputeWiring::menuShortcutsWorkFromAViewWindow() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  openKayak(fx, s);
  kv::Workspace& app = s.workspace();
  const int before = app.design.bulkheadCount();
  // The user clicked into the side view: it has the focus, the strip has not.
  QWidget* side = s.viewWindow(kv::ViewId::Side);
  side->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(side));
  QVERIFY(!s.form1().isActiveWindow());
  QTest::keyClick(s.frmRightView().picture(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(app.design.bulkheadCount(), before + 1);
  // The same from the stations window, and Ctrl+R takes it away again.
  QWidget* stations = s.viewWindow(kv::ViewId::Stations);
  stations->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(stations));
  QTest::keyClick(stations, Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(app.design.bulkheadCount(), before);
  // A disabled strip (a dialog of its own is open) takes no shortcut.
  s.form1().setEnabled(false);
  QTest::keyClick(stations, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(app.design.bulkheadCount(), before);
}

void TestRecomputeWiring::dragCurvesShowsTheChart() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  openKayak(fx, s);
  s.form1().action("ViewDragCurves")->trigger();
  kv::frmFriction* f = s.frictionWindow();
  QVERIFY(f);
  QVERIFY(f->isVisible());
  QCOMPARE(f->windowTitle(), QString("Korvanel - Friction Calculations"));
  // The three curves.
  for (QRgb c : {qRgb(0, 200, 0), qRgb(200, 0, 0), qRgb(0, 0, 200)})
    QVERIFY(pixelsOf(f->picFriction(), c) > 0);
  // Again while it is open: the same window, brought to the front.
  s.form1().action("ViewDragCurves")->trigger();
  QCOMPARE(s.frictionWindow(), f);
  // Closed, it loads afresh.
  f->close();
  s.form1().action("ViewDragCurves")->trigger();
  QVERIFY(s.frictionWindow()->isVisible());
}

void TestRecomputeWiring::commandsWithoutADesignDoNothing() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  s.form1().action("AddBulkhead")->trigger();
  s.form1().action("RemoveBulkhead")->trigger();
  s.form1().action("ViewDragCurves")->trigger();
  QCOMPARE(s.workspace().design.bulkheadCount(), 0);
  QVERIFY(!s.workspace().designModified());
  QVERIFY(!s.frictionWindow());
  // Buttocks and Panel Numbers toggle and run the (empty) passes.
  s.form1().action("Buttocks")->trigger();
  s.form1().action("ShowPanelNumbers")->trigger();
  QVERIFY(s.workspace().showButtocks);
  QVERIFY(s.workspace().view.showPanelNumbers);
}

// After a change the five views are painted side by side: each picture is
// the one the view paints alone, and each view is painted once.
void TestRecomputeWiring::viewsPaintedTogetherAsOneByOne() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  openKayak(fx, s);
  kv::Workspace& ws = s.workspace();
  const std::vector<kv::ViewFrame*> frames = {&s.frmRightView(), &s.frmTopView(), &s.frmBottomView(),
                                              &s.frmStationsView(), &s.frmVolDistView()};
  auto pictures = [&] {
    std::vector<QImage> out;
    for (kv::MainViewFrame* f : {&s.frmRightView(), &s.frmTopView(), &s.frmBottomView()})
      out.push_back(f->picture()->surface().image().copy());
    out.push_back(s.frmStationsView().FrontView()->surface().image().copy());
    out.push_back(s.frmStationsView().SectionEdit()->surface().image().copy());
    out.push_back(s.frmVolDistView().VolDistView()->surface().image().copy());
    return out;
  };
  const std::vector<std::function<void()>> changes = {
      [&] { ws.timer1Pass(); },
      [&] { ws.stepStation(true); },
      [&] { ws.toggleButtocks(); },
      [&] { ws.togglePanelNumbers(); },  // text in three views at once
      [&] {
        ws.view.activeView = kv::ViewId::Top;
        ws.setDrawMode(false);
      },
      [&] {
        ws.design.vertices[5].pos.y += 0.002;
        ws.timer1Pass();
      },
  };
  for (std::size_t c = 0; c < changes.size(); ++c) {
    std::vector<int> before;
    for (kv::ViewFrame* f : frames) before.push_back(f->repaintCount());
    changes[c]();
    const std::vector<QImage> together = pictures();
    for (std::size_t i = 0; i < frames.size(); ++i) QVERIFY(frames[i]->repaintCount() - before[i] <= 1);
    QCOMPARE(s.frmStationsView().repaintCount() - before[3], 1);
    for (kv::ViewFrame* f : frames) f->repaint();
    const std::vector<QImage> alone = pictures();
    for (std::size_t i = 0; i < together.size(); ++i)
      QVERIFY2(together[i] == alone[i], qPrintable(QString("change %1, picture %2").arg(c).arg(i)));
  }
}

QTEST_MAIN(TestRecomputeWiring)
#include "tst_recompute_wiring.moc"
