// The five view windows: pop-up menus, mouse modes, and the layout recorded
// by focus, resize and clicks.
#include <QtTest>

#include "shell_fixture.h"
#include "ui/app/window_geometry.h"

class TestViewFrames : public QObject {
  Q_OBJECT
 private slots:
  void namesAndPictures();
  void popupModesArePerWindow();
  void rightClickOpensTheMenuOnlyWithADesign();
  void switchingViewsSwapsTheirPlaces();
  void switchingToAHiddenView();
  void resizeRecordsUnlessApplying();
  void clicksRecordTheLayout();
  void volumeWindowRecomputesOnceAfterResizes();
};

// Runs with no design loaded, so the names, planes, menu entries and the Select check shown here
// are all set up when the shell starts.
void TestViewFrames::namesAndPictures() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  QCOMPARE(s.frmRightView().objectName(), QString("frmRightView"));
  QCOMPARE(s.frmRightView().picture()->objectName(), QString("RightView"));
  QCOMPARE(s.frmTopView().picture()->objectName(), QString("TopView"));
  QCOMPARE(s.frmBottomView().picture()->objectName(), QString("BottomView"));
  QCOMPARE(s.frmStationsView().FrontView()->objectName(), QString("FrontView"));
  QCOMPARE(s.frmVolDistView().VolDistView()->objectName(), QString("VolDistView"));
  // The side view's picture is the XY plane and the bottom view's is XZ; pixelOf in the editing
  // tests reads y for the side view and z for the others to match.
  QCOMPARE(QString(s.frmRightView().plane()), QString("XY"));
  QCOMPARE(QString(s.frmBottomView().plane()), QString("XZ"));
  QStringList entries;
  // Separators go into the list as "-", so the comparison also fixes where the menu divides the
  // three mouse modes from the three view switches.
  for (QAction* a : s.frmTopView().popupMenu()->actions()) entries << (a->isSeparator() ? "-" : a->text());
  QCOMPARE(entries, QStringList({"Select", "Pan", "Zoom", "-", "Side View", "Top View", "Bottom View"}));
  QCOMPARE(s.frmTopView().popupMenu()->title(), QString("PopUpFormat"));
  QVERIFY(s.frmTopView().menuAction("mnuSelect")->isChecked());

  // The stations window: the two pictures side by side, the stepper centred
  // over their border.
  kv::StationsViewFrame& st = s.frmStationsView();
  // No gap between the two pictures: SectionEdit starts at the pixel where FrontView ends.
  QCOMPARE(st.SectionEdit()->x(), st.FrontView()->x() + st.FrontView()->width());
  // The station text box straddles that border, starting left of SectionEdit and ending right of
  // its left edge.
  QVERIFY(st.stationText()->x() < st.SectionEdit()->x());
  QVERIFY(st.stationText()->x() + st.stationText()->width() > st.SectionEdit()->x());
  // The forward button sits flush against the right edge of the text box.
  QCOMPARE(st.stationForwardButton()->x(), st.stationText()->x() + st.stationText()->width());
}

// The mouse mode is kept per view in view.main(id).mouseMode, so switching the top view leaves
// side and bottom at Select; each mode has its own cursor: Pan is SizeAll, Zoom is SizeFDiag,
// Select is Arrow.
void TestViewFrames::popupModesArePerWindow() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::MainViewFrame& top = s.frmTopView();
  top.menuAction("mnuPan")->trigger();
  QCOMPARE(s.workspace().view.main(kv::ViewId::Top).mouseMode, kv::MouseMode::Pan);
  QCOMPARE(top.picture()->cursor().shape(), Qt::SizeAllCursor);
  QVERIFY(top.menuAction("mnuPan")->isChecked());
  QVERIFY(!top.menuAction("mnuSelect")->isChecked());
  QCOMPARE(s.workspace().view.main(kv::ViewId::Side).mouseMode, kv::MouseMode::Select);
  QCOMPARE(s.workspace().view.main(kv::ViewId::Bottom).mouseMode, kv::MouseMode::Select);
  QCOMPARE(s.frmRightView().picture()->cursor().shape(), Qt::ArrowCursor);
  top.menuAction("mnuZoom")->trigger();
  QCOMPARE(s.workspace().view.main(kv::ViewId::Top).mouseMode, kv::MouseMode::Zoom);
  QCOMPARE(top.picture()->cursor().shape(), Qt::SizeFDiagCursor);
  QVERIFY(!top.menuAction("mnuPan")->isChecked());
  top.menuAction("mnuSelect")->trigger();
  QCOMPARE(s.workspace().view.main(kv::ViewId::Top).mouseMode, kv::MouseMode::Select);
  QCOMPARE(top.picture()->cursor().shape(), Qt::ArrowCursor);
}

void TestViewFrames::rightClickOpensTheMenuOnlyWithADesign() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::MainViewFrame& side = s.frmRightView();
  int downs = 0;
  // mouseDown is replaced by a counting lambda, so the test sees whether a press reaches the
  // handler at all.
  side.mouseDown = [&](const kv::MouseEvent&) { ++downs; };
  QTest::mousePress(side.picture(), Qt::RightButton, {}, QPoint(20, 20));
  QVERIFY(!side.popupMenu()->isVisible());
  QTest::mouseRelease(side.picture(), Qt::RightButton, {}, QPoint(20, 20));
  QTest::mousePress(side.picture(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(side.picture(), Qt::LeftButton, {}, QPoint(20, 20));
  // With no design, neither the right press opened the menu nor the left press reached mouseDown.
  QCOMPARE(downs, 0);

  // Setting designLoaded directly, with no file opened, is enough to enable both.
  s.workspace().design.designLoaded = true;
  QTest::mousePress(side.picture(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(side.picture(), Qt::LeftButton, {}, QPoint(20, 20));
  QCOMPARE(downs, 1);
  QTest::mousePress(side.picture(), Qt::RightButton, {}, QPoint(20, 20));
  // QTRY gives the event loop time to show the menu.
  QTRY_VERIFY(side.popupMenu()->isVisible());
  side.popupMenu()->hide();
  // The right press opened the menu without also counting as a mouse down.
  QCOMPARE(downs, 1);
}

void TestViewFrames::switchingViewsSwapsTheirPlaces() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  const kv::WindowRect sideBefore = kv::outerRectTwips(s.viewWindow(kv::ViewId::Side));
  const kv::WindowRect topBefore = kv::outerRectTwips(s.viewWindow(kv::ViewId::Top));
  // The stack is set to a known order so the reorder after each switch can be compared exactly;
  // the ids are 1 side, 2 top, 3 bottom, 4 stations, 5 volume.
  s.workspace().windowLayout.windowStack = {0, 1, 2, 3, 4, 5};

  // "Top View" in the top view's own menu changes no window.
  s.frmTopView().menuAction("mnuTopView")->trigger();
  // Choosing a view from its own menu moves no window but still records it: id 2 is put at
  // position 1.
  QCOMPARE(kv::outerRectTwips(s.viewWindow(kv::ViewId::Top)), topBefore);
  QCOMPARE(s.workspace().windowLayout.windowStack[1], std::int16_t(2));

  s.workspace().windowLayout.windowStack = {0, 1, 2, 3, 4, 5};
  s.frmRightView().menuAction("mnuTopView")->trigger();
  // Top View from the side view's menu swaps the two outer rectangles, puts 2 ahead of 1 in the
  // stack, and the recorded slots follow: slot 2 at top 0, slot 1 at about 0.25.
  QCOMPARE(kv::outerRectTwips(s.viewWindow(kv::ViewId::Top)), sideBefore);
  QCOMPARE(kv::outerRectTwips(s.viewWindow(kv::ViewId::Side)), topBefore);
  QCOMPARE(s.workspace().windowLayout.windowStack, (std::array<std::int16_t, 6>{0, 2, 1, 3, 4, 5}));
  QCOMPARE(s.workspace().windowLayout.layoutSlots[2].top, 0.0);
  QVERIFY(std::abs(s.workspace().windowLayout.layoutSlots[1].top - 0.25) < 0.01);
}

void TestViewFrames::switchingToAHiddenView() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  s.workspace().windowLayout.layoutSlots[3].visible = false;
  // Slot 3 is the bottom view, so applying the layout hides it.
  s.ApplyLayout();
  QVERIFY(!s.viewWindow(kv::ViewId::Bottom)->isVisible());
  const kv::WindowRect sideBefore = kv::outerRectTwips(s.viewWindow(kv::ViewId::Side));
  s.frmRightView().menuAction("mnuBottomView")->trigger();
  QVERIFY(s.viewWindow(kv::ViewId::Bottom)->isVisible());
  QVERIFY(!s.viewWindow(kv::ViewId::Side)->isVisible());
  // The hidden view takes the rectangle of the one it replaces, which is then hidden and its slot
  // marked not visible.
  QCOMPARE(kv::outerRectTwips(s.viewWindow(kv::ViewId::Bottom)), sideBefore);
  QVERIFY(!s.workspace().windowLayout.layoutSlots[1].visible);
}

void TestViewFrames::resizeRecordsUnlessApplying() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  QWidget* top = s.viewWindow(kv::ViewId::Top);
  const int paintsBefore = s.frmTopView().repaintCount();
  auto paints = [&] { return s.frmTopView().repaintCount() - paintsBefore; };
  const kv::WindowLayout before = s.workspace().windowLayout;

  // While a layout is being applied, a resize repaints but leaves windowLayout untouched.
  s.setApplyingLayout(true);
  top->resize(top->width() / 2, top->height());
  QCOMPARE(paints(), 1);  // repainted, not recorded
  QCOMPARE(s.workspace().windowLayout, before);
  // The picture is two pixels narrower than its window.
  QCOMPARE(s.frmTopView().picture()->width(), top->width() - 2);

  s.setApplyingLayout(false);
  top->resize(top->width(), top->height() / 2);
  QCOMPARE(paints(), 2);
  QCOMPARE(s.workspace().windowLayout.windowStack[1], std::int16_t(2));
  // Once recording is back on, the halved height is recorded (about 0.125), and so is the width
  // halved earlier while applying (about 0.5).
  QVERIFY(std::abs(s.workspace().windowLayout.layoutSlots[2].height - 0.125) < 0.01);
  QVERIFY(std::abs(s.workspace().windowLayout.layoutSlots[2].width - 0.5) < 0.01);

  // A stations window of 500 twips or less changes nothing, not even the layout.
  const kv::WindowLayout now = s.workspace().windowLayout;
  // 20 by 20 pixels puts the stations window under the 500-twip limit.
  s.viewWindow(kv::ViewId::Stations)->resize(20, 20);
  QCOMPARE(s.workspace().windowLayout, now);
}

void TestViewFrames::clicksRecordTheLayout() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  kv::WindowLayout& l = s.workspace().windowLayout;
  l.windowStack = {0, 1, 2, 3, 4, 5};
  QTest::mouseClick(s.frmStationsView().FrontView(), Qt::LeftButton, {}, QPoint(5, 30));
  // A click on the stations picture moves id 4 to position 1 and shifts 1, 2 and 3 down a place;
  // position 0 and the volume window stay where they were.
  QCOMPARE(l.windowStack, (std::array<std::int16_t, 6>{0, 4, 1, 2, 3, 5}));
  QTest::mouseClick(s.frmVolDistView().VolDistView(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(l.windowStack[1], std::int16_t(5));
  // A release over a main view records with or without a design.
  QTest::mouseClick(s.frmBottomView().picture(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(l.windowStack[1], std::int16_t(3));
  // The station text box records the stations window just as its pictures do.
  QTest::mouseClick(s.frmStationsView().stationText(), Qt::LeftButton);
  QCOMPARE(l.windowStack[1], std::int16_t(4));
}

void TestViewFrames::volumeWindowRecomputesOnceAfterResizes() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  // The recompute announces new hydrostatics; Timer1 passes are told apart
  // by their new sections.
  kv::test::ChangeCounter counter(s.workspace(), kv::Change::Hydrostatics, kv::Change::Sections);
  // A reference, so it follows the counter as the event loop runs.
  const int& calcs = counter.count;
  QWidget* vol = s.viewWindow(kv::ViewId::VolumeGraph);
  vol->resize(vol->width() - 10, vol->height());  // no design: no timer
  QVERIFY(!s.frmVolDistView().TmrVolDistViewRedraw().isActive());
  s.workspace().design.designLoaded = true;
  vol->resize(vol->width() - 10, vol->height());
  // Two resizes in a row with a design loaded start the redraw timer; QTRY waits for the first
  // recompute, then 600 ms more show that the second resize brought no second one.
  vol->resize(vol->width() - 10, vol->height());
  QVERIFY(s.frmVolDistView().TmrVolDistViewRedraw().isActive());
  QTRY_COMPARE(calcs, 1);
  QTest::qWait(600);
  QCOMPARE(calcs, 1);
}

// QTEST_MAIN builds the application and runs each private slot in the order declared.
QTEST_MAIN(TestViewFrames)
#include "tst_view_frames.moc"
