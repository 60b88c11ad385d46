// The side, top and bottom views' mouse and arrow keys through the window:
// a press, moves and a release move a vertex, Undo brings it back, the data
// panel's cursor read-outs follow the mouse, and a held arrow key (with the
// auto-repeated releases X11 sends) gives one undo entry.
#include <QLabel>
#include <QtTest>

#include "../core/app/draggable_point.h"
#include "core/app/view_editing.h"
#include "core/numbers/numbers.h"
#include "shell_fixture.h"
#include "ui/datapanel/data_panel.h"

namespace {

class TestViewEditing : public QObject {
  Q_OBJECT
 private slots:
  void dragInEachViewAndUndo();
  void heldArrowKeyIsOneUndoEntry();
  void stationsWindowShowsTheCursor();
};

kv::Shell& openKayak(kv::test::ShellFixture& fx) {
  kv::Shell& s = fx.start();
  [&] { QVERIFY(s.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL")); }();
  [&] { QTRY_VERIFY(!s.form1().Timer1().isActive()); }();
  s.form1().action("ViewData")->trigger();
  return s;
}

// The pixel of a vertex on a view's picture, as its last repaint mapped it.
QPoint pixelOf(kv::MainViewFrame& f, const kv::Design& d, int v) {
  const kv::Point3D& p = d.vertices[static_cast<std::size_t>(v)].pos;
  const double L = d.modelScale;
  const double y = f.viewId() == kv::ViewId::Side ? p.y : p.z;
  auto& surface = f.picture()->surface();
  return QPoint(static_cast<int>(std::lround(surface.toPixelX(p.x * L))),
                static_cast<int>(std::lround(surface.toPixelY(y * L))));
}

// A vertex that a press on its pixel picks in the view.
int pickable(kv::MainViewFrame& f, kv::Workspace& ws) {
  const kv::Design& d = ws.design;
  for (int v = 1; v <= d.vertexCount(); ++v) {
    if (!kv::test::DraggablePoint(d, v)) continue;
    const QPoint px = pixelOf(f, d, v);
    auto& surface = f.picture()->surface();
    const double x = surface.fromPixelX(px.x());
    const double y = surface.fromPixelY(px.y());
    const kv::PickHit hit = f.viewId() == kv::ViewId::Side ? kv::PickInSideView(d, ws.view, x, y)
                                                           : kv::PickInPlanView(d, ws.view, f.viewId(), x, y);
    if (hit == kv::PickHit{kv::PickKind::Vertex, v}) return v;
  }
  return -1;
}

void TestViewEditing::dragInEachViewAndUndo() {
  kv::test::ShellFixture fx;
  kv::Shell& s = openKayak(fx);
  kv::Workspace& ws = s.workspace();
  for (kv::MainViewFrame* f : {&s.frmRightView(), &s.frmTopView(), &s.frmBottomView()}) {
    f->show();
    f->repaint();
    const int v = pickable(*f, ws);
    if (v == -1) continue;  // this view offers none of the kayak's points
    const kv::Point3D before = ws.design.vertices[static_cast<std::size_t>(v)].pos;
    const int entries = ws.undo.position();
    const QPoint from = pixelOf(*f, ws.design, v);
    const QPoint to = from + QPoint(0, -6);
    QTest::mousePress(f->picture(), Qt::LeftButton, {}, from);
    QCOMPARE(ws.selectedVertex, v);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), f->picture()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->picture(), &move);
    QVERIFY(!s.dataPanel().findChild<QLabel*>("txtX")->text().isEmpty());
    // The dragged point's long coordinates show from their start.
    for (const char* name : {"txtSelectedVertexX", "txtSelectedVertexY", "txtSelectedVertexZ"})
      QCOMPARE(s.dataPanel().findChild<QLineEdit*>(name)->cursorPosition(), 0);
    QTest::mouseRelease(f->picture(), Qt::LeftButton, {}, to);
    const kv::Point3D after = ws.design.vertices[static_cast<std::size_t>(v)].pos;
    const double moved = f->viewId() == kv::ViewId::Side ? after.y - before.y : after.z - before.z;
    // Up on the picture: higher in the side view; in the plan views the
    // picture's own direction, but moved in any case.
    QVERIFY(moved != 0.0);
    QCOMPARE(ws.undo.position(), entries + 1);
    QCOMPARE(ws.draggedVertex, -1);
    QVERIFY(!ws.view.dragActive);
    s.form1().action("Undo")->trigger();
    QCOMPARE(ws.design.vertices[static_cast<std::size_t>(v)].pos.y, before.y);
    QCOMPARE(ws.design.vertices[static_cast<std::size_t>(v)].pos.z, before.z);
  }
}

void TestViewEditing::stationsWindowShowsTheCursor() {
  kv::test::ShellFixture fx;
  kv::Shell& s = openKayak(fx);
  kv::StationsViewFrame& st = s.frmStationsView();
  st.show();
  st.repaint();
  auto* txtX = s.dataPanel().findChild<QLabel*>("txtX");
  auto* txtY = s.dataPanel().findChild<QLabel*>("txtY");
  for (kv::platform::PictureWidget* p : {st.FrontView(), st.SectionEdit()}) {
    const QPoint at(p->width() / 3, p->height() / 4);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), p->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p, &move);
    const double x = p->surface().fromPixelX(at.x());
    const double y = p->surface().fromPixelY(at.y());
    QCOMPARE(s.workspace().edit.lastX, x);
    QCOMPARE(s.workspace().edit.lastY, y);
    QCOMPARE(txtX->text().toStdString(),
             kv::formatShownNumber(kv::roundHalfEven(x, 2)) + s.workspace().units.unitSuffix);
    QCOMPARE(txtY->text().toStdString(),
             kv::formatShownNumber(kv::roundHalfEven(y, 2)) + s.workspace().units.unitSuffix);
  }
}

void TestViewEditing::heldArrowKeyIsOneUndoEntry() {
  kv::test::ShellFixture fx;
  kv::Shell& s = openKayak(fx);
  kv::Workspace& ws = s.workspace();
  kv::MainViewFrame& side = s.frmRightView();
  side.show();
  side.repaint();
  const int v = pickable(side, ws);
  QVERIFY(v != -1);
  const QPoint at = pixelOf(side, ws.design, v);
  QTest::mouseClick(side.picture(), Qt::LeftButton, {}, at);
  const double x0 = ws.design.vertices[static_cast<std::size_t>(v)].pos.x;
  const int entries = ws.undo.position();
  for (int i = 0; i < 12; ++i) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
    QApplication::sendEvent(side.picture(), &down);
    if (i < 11) {
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(side.picture(), &up);
    }
  }
  QCOMPARE(ws.undo.position(), entries);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(side.picture(), &up);
  QCOMPARE(ws.undo.position(), entries + 1);
  QVERIFY(std::abs(ws.design.vertices[static_cast<std::size_t>(v)].pos.x -
                   (x0 + 1.2 / ws.design.modelScale)) < 1e-12);
  // Timer3 recomputes about half a second later.
  QVERIFY(s.form1().Timer3().isActive());
  QTRY_VERIFY_WITH_TIMEOUT(!s.form1().Timer3().isActive(), 3000);
}

}  // namespace

QTEST_MAIN(TestViewEditing)
#include "tst_view_editing.moc"
