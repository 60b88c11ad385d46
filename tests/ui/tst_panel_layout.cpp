// The panel layout window from the Plans menu: a plate dragged with the
// mouse, the window closed, the design saved with the plate's new place.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include "core/layout/panel_layout.h"
#include "core/model/design_file_reader.h"
#include "platform/picture_widget.h"
#include "shell_fixture.h"
#include "ui/panels/frm_print_panels.h"
#include "ui/views/view_frame.h"

using namespace kv;

class TestPanelLayout : public QObject {
  Q_OBJECT
 private slots:
  void dragAPlateCloseAndSave();
  void quickPreviewWarns();
  void opensWithItsPanelsDrawn();
  void aRefusedDevelopmentOpensNoWindow();
  void zoomTrackClickRedraws();
  void previewThenHighQualityShowsAWholeSideView();
};

namespace {

// The pixel of a layout point on the window's picture, as the last redraw
// mapped it.
QPoint pixelOf(const platform::PictureWidget& view, double x, double y) {
  const auto& s = view.surface();
  return QPoint(static_cast<int>((x - s.scaleLeft()) / s.scaleWidth() * s.pixelWidth()),
                static_cast<int>((y - s.scaleTop()) / s.scaleHeight() * s.pixelHeight()));
}

// Notes whether a window of the given name was painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(const char* name) : name_(name) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == name_) painted = true;
    return false;
  }
  bool painted = false;

 private:
  QString name_;
};

}  // namespace

void TestPanelLayout::dragAPlateCloseAndSave() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  const QString copy = fx.dir.path() + "/kayak.KVL";
  QVERIFY(QFile::copy(QString(KORVANEL_FIXTURES) + "/kayak8.KVL", copy));
  QVERIFY(shell.openAtStart(copy.toStdString()));
  Workspace& ws = shell.workspace();
  ws.prefs.blueprintStationCount = 300;
  const int normal = ws.stationCount();

  shell.form1().action("PrintPanels")->trigger();
  frmPrintPanels* w = shell.panelLayoutWindow();
  QVERIFY(w && w->isVisible());
  QCOMPARE(w->windowTitle(), "Panels - " + copy);
  QVERIFY(!w->lblLowQualityWarning->isVisible());
  QVERIFY(!shell.form1().isEnabled());
  QVERIFY(ws.viewsReadOnly());
  QVERIFY(ws.stationCount() >= 300);

  w->boxes[static_cast<std::size_t>(LayoutBox::DeckPlates)]->setChecked(true);
  w->boxes[static_cast<std::size_t>(LayoutBox::HullPlates)]->setChecked(true);
  const Point2D from = ws.design.plates[1].layoutPos;
  QTest::mousePress(w->PanelView, Qt::LeftButton, {}, pixelOf(*w->PanelView, from.x, from.y));
  QTest::mouseMove(w->PanelView, pixelOf(*w->PanelView, 120, 70));
  QTest::mouseRelease(w->PanelView, Qt::LeftButton, {}, pixelOf(*w->PanelView, 120, 70));
  const Point2D to = ws.design.plates[1].layoutPos;
  QVERIFY(std::abs(to.x - 120) < 1 && std::abs(to.y - 70) < 1);
  QVERIFY(ws.designModified());

  w->close();
  QCOMPARE(ws.stationCount(), normal);
  QVERIFY(!ws.viewsReadOnly());
  QVERIFY(shell.form1().isEnabled());

  QVERIFY(shell.SaveClick());
  const DesignReadResult saved = ReadDesignFile(copy.toStdString());
  QVERIFY(saved.ok);
  QCOMPARE(saved.design.plates[1].layoutPos.x, to.x);
  QCOMPARE(saved.design.plates[1].layoutPos.y, to.y);
}

void TestPanelLayout::quickPreviewWarns() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  shell.form1().action("PreviewPanels")->trigger();
  QVERIFY(!shell.panelLayoutWindow());  // no design: nothing opens
  QVERIFY(shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  shell.form1().action("PreviewPanels")->trigger();
  frmPrintPanels* w = shell.panelLayoutWindow();
  QVERIFY(w && w->lblLowQualityWarning->isVisible());
  QCOMPARE(w->lblLowQualityWarning->text(),
           "Low quality preview - Please use 'High Quality Panels' option when producing plans.");
  // A line between each two groups of boxes: panels, plates, parts, views,
  // the grid.
  auto top = [w](const char* name) {
    QWidget* c = w->findChild<QWidget*>(name);
    return c ? c->y() : -1;
  };
  const std::vector<std::pair<const char*, const char*>> between = {
      {"chkHull", "Label2"},
      {"chkMirrorHullPlates", "chkBulkheads"},
      {"chkTransoms", "chkSideView"},
      {"chkCenterLineProfile", "chkRenderGrid"}};
  for (std::size_t i = 0; i < between.size(); ++i) {
    const QByteArray line = "Line" + QByteArray::number(static_cast<int>(i) + 1);
    QVERIFY2(top(line) > top(between[i].first) && top(line) < top(between[i].second), line.constData());
  }
  w->close();
  QVERIFY(!shell.workspace().viewsReadOnly());
}

// The window shows its panels as it comes on the screen, as drawn for it
// while it was hidden: showing it (with the sizes it delivers to its
// controls then) wipes nothing.
void TestPanelLayout::opensWithItsPanelsDrawn() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  QVERIFY(shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  shell.form1().action("PreviewPanels")->trigger();
  frmPrintPanels* w = shell.panelLayoutWindow();
  QVERIFY(w && w->isVisible());
  QCoreApplication::processEvents();
  const QImage shown = w->PanelView->surface().image().copy();
  w->drawpanels();
  QVERIFY(shown == w->PanelView->surface().image());
  // Not a blank picture either.
  QSet<QRgb> colours;
  for (int y = 0; y < shown.height(); y += 4) {
    for (int x = 0; x < shown.width(); x += 4) colours.insert(shown.pixel(x, y));
  }
  QVERIFY(colours.size() > 1);
  w->close();
}

// The "Working" bar is on the screen while the panels develop and gone
// before a refusal is told; the refusal leaves no layout window behind its
// message.
void TestPanelLayout::aRefusedDevelopmentOpensNoWindow() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  QVERIFY(shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  Workspace& ws = shell.workspace();
  const int stations = ws.stationCount();
  ws.design.puzzleJoints.resize(2);
  ws.design.puzzleJoints[1].panel = 99;

  bool layoutShown = true;
  bool workingShownAtMessage = true;
  PaintWatch workingPainted("frmWorking");
  platform::setMessageResponder(
      [&](const std::string& text, platform::MessageButtons, platform::MessageIcon) {
        fx.messages.push_back(text);
        layoutShown = false;
        workingShownAtMessage = false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (top->objectName() == "frmPrintPanels" && top->isVisible()) layoutShown = true;
          if (top->objectName() == "frmWorking" && top->isVisible()) workingShownAtMessage = true;
        }
        return platform::MessageAnswer::Ok;
      });
  shell.form1().action("PrintPanels")->trigger();
  QCOMPARE(fx.messages.size(), std::size_t{1});
  QVERIFY(fx.messages[0].find("Joint 1 lies on no panel") != std::string::npos);
  QVERIFY(!layoutShown);
  QVERIFY(workingPainted.painted);
  QVERIFY(!workingShownAtMessage);
  QVERIFY(!shell.panelLayoutWindow());
  QCOMPARE(ws.stationCount(), stations);
  QVERIFY(shell.form1().isEnabled() && shell.form1().action("Render3D")->isEnabled());
  for (QWidget* top : QApplication::topLevelWidgets())
    QVERIFY2(!top->isVisible() || top->objectName() != "frmWorking", "the bar went with the work");
}

void TestPanelLayout::zoomTrackClickRedraws() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  QVERIFY(shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  shell.form1().action("PreviewPanels")->trigger();
  frmPrintPanels* w = shell.panelLayoutWindow();
  QVERIFY(w);
  w->show();
  const QImage before = w->PanelView->surface().image().copy();
  QSlider* zoom = w->sliderScale;
  // A click on the track well to the right of the handle: a page step.
  QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(zoom->width() - 4, zoom->height() / 2));
  QCOMPARE(zoom->value(), 5);
  QVERIFY(w->PanelView->surface().image() != before);
  w->close();
}

// Quick Preview, then High Quality with the plates laid out anew (its
// message box lets events run, among them a resize of the side view): the
// side view shown afterwards is what a fresh paint of the opened layout
// gives, and no repaint ran while the opening was under way.
void TestPanelLayout::previewThenHighQualityShowsAWholeSideView() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  QVERIFY(shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  Workspace& ws = shell.workspace();
  ws.prefs.blueprintStationCount = 300;
  shell.form1().action("PreviewPanels")->trigger();
  QVERIFY(shell.panelLayoutWindow());
  shell.panelLayoutWindow()->close();
  QVERIFY(!ws.viewsReadOnly());

  ws.design.platesStale = 0;
  ws.design.plates.resize(1);
  ws.design.mirroredPlates.resize(1);
  MainViewFrame& side = shell.frmRightView();
  bool halfOpenPaint = false;
  const int sub = ws.subscribe([&](Change) {
    if (ws.highQualityPanels && !ws.panelLayout.open) halfOpenPaint = true;
  });
  platform::setMessageResponder(
      [&](const std::string& text, platform::MessageButtons, platform::MessageIcon) {
        fx.messages.push_back(text);
        const bool halfOpen = ws.highQualityPanels && !ws.panelLayout.open;
        const int before = side.repaintCount();
        side.resize(side.width() + 8, side.height() + 8);
        QCoreApplication::processEvents();
        if (halfOpen && side.repaintCount() != before) halfOpenPaint = true;
        return platform::MessageAnswer::Ok;
      });
  shell.form1().action("PrintPanels")->trigger();
  ws.unsubscribe(sub);
  QCOMPARE(fx.messages.size(), std::size_t{1});
  QVERIFY(ws.panelLayout.open && ws.stationCount() >= 300);
  QVERIFY(!halfOpenPaint);

  const QImage shown = side.picture()->surface().image().copy();
  side.repaint();
  QVERIFY(shown == side.picture()->surface().image());
  shell.panelLayoutWindow()->close();
}

QTEST_MAIN(TestPanelLayout)
#include "tst_panel_layout.moc"
