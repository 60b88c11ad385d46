// The puzzle-joint windows: Edit > "Puzzle Joints" places joints and will
// not close over overlapping ones, not even by its close box; the layout's
// "Edit Puzzle Joints" opens the editor, which goes when the layout closes.
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "shell_fixture.h"
#include "ui/panels/frm_print_panels.h"
#include "ui/panels/frm_puzzle_joints_ar.h"
#include "ui/panels/frm_puzzle_joints_edit.h"

using namespace kv;

class TestPuzzleJoints : public QObject {
  Q_OBJECT
 private slots:
  void placeJointsAndCloseOnlyWithoutOverlap();
  void editorOpensFromTheLayoutAndClosesWithIt();
  void aClickThatBringsTheDialogBackSelectsItsJoint();
  void theOverlapMessageLeavesTheDialogAsItWas();
};

namespace {

QTreeWidgetItem* node(QTreeWidget* tree, const QString& text) {
  const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// The placement dialog over kayak8; nullptr when the design did not open.
frmPuzzleJointsAR* openPlacement(test::ShellFixture& fx) {
  Shell& shell = fx.start();
  if (!shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL")) return nullptr;
  shell.form1().action("mPuzzleJoints")->trigger();
  return shell.jointPlacementWindow();
}

}  // namespace

void TestPuzzleJoints::placeJointsAndCloseOnlyWithoutOverlap() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  shell.form1().action("mPuzzleJoints")->trigger();
  QVERIFY(!shell.jointPlacementWindow());  // no design: nothing opens
  QVERIFY(shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  Workspace& ws = shell.workspace();

  shell.form1().action("mPuzzleJoints")->trigger();
  frmPuzzleJointsAR* w = shell.jointPlacementWindow();
  QVERIFY(w && w->isVisible());
  QCOMPARE(w->windowTitle(), QString("Puzzle Joints - Add/Remove"));
  QVERIFY(shell.form1().isEnabled());
  QCOMPARE(ws.view.selectedPanel, 1);
  QCOMPARE(w->SliderTopX->value(),
           w->SliderTopX->minimum() + (w->SliderTopX->maximum() - w->SliderTopX->minimum()) / 2);

  QTreeWidgetItem* panel2 = node(w->jointTree, "Panel 2");
  QVERIFY(panel2);
  emit w->jointTree->itemClicked(panel2, 0);
  QCOMPARE(ws.view.selectedPanel, 2);
  w->addJointButton->click();
  QCOMPARE(ws.design.jointCount(), 1);
  QTreeWidgetItem* joint1 = node(w->jointTree, "Joint 1");
  QVERIFY(joint1 && joint1->parent() == node(w->jointTree, "Panel 2"));
  QVERIFY(joint1->font(0).bold());
  QVERIFY(ws.designModified());

  // The same place again: the joints touch, and neither way out lets go.
  w->addJointButton->click();
  w->closeButton->click();
  QVERIFY(w->isVisible());
  QCOMPARE(fx.messages.back(), std::string("Joints cannot overlap or touch."));
  QCloseEvent closeBox;
  QApplication::sendEvent(w, &closeBox);
  QVERIFY(!closeBox.isAccepted());
  QCOMPARE(fx.messages.size(), std::size_t{2});

  // The user's slider move puts the selected joint clear of the other.
  w->SliderTopX->setValue(w->SliderTopX->value() + 10);
  w->SliderBottomX->setValue(w->SliderBottomX->value() + 10);
  QCOMPARE(ws.design.puzzleJoints[2].topPosition, static_cast<double>(w->SliderTopX->value()));
  w->closeButton->click();
  QVERIFY(!w->isVisible());
  QCOMPARE(ws.view.selectedPanel, 0);
  QCOMPARE(ws.view.selectedJoint, 0);
}

void TestPuzzleJoints::editorOpensFromTheLayoutAndClosesWithIt() {
  test::ShellFixture fx;
  Shell& shell = fx.start();
  QVERIFY(shell.openAtStart(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  Workspace& ws = shell.workspace();

  shell.form1().action("PreviewPanels")->trigger();
  frmPrintPanels* layout = shell.panelLayoutWindow();
  QVERIFY(layout && layout->isVisible());
  QVERIFY(layout->editJointsButton->isEnabled());
  layout->editJointsButton->click();
  QCOMPARE(fx.messages.back(), std::string("Use 'Edit\\Puzzle Joints' to add joints."));
  QVERIFY(!layout->jointEditor());
  layout->close();

  // A joint placed, then the layout: the placement dialog may add nothing
  // while the plates are laid out.
  shell.form1().action("mPuzzleJoints")->trigger();
  frmPuzzleJointsAR* placement = shell.jointPlacementWindow();
  placement->addJointButton->click();
  QCOMPARE(ws.design.jointCount(), 1);
  placement->closeButton->click();
  shell.form1().action("PreviewPanels")->trigger();
  layout = shell.panelLayoutWindow();
  QVERIFY(!placement->addJointButton->isEnabled());
  QVERIFY(!placement->SliderTopX->isEnabled());
  QVERIFY(!placement->SliderBottomX->isEnabled());

  layout->editJointsButton->click();
  frmPuzzleJointsEDIT* editor = layout->jointEditor();
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->windowTitle(), QString("Edit Puzzle Joints"));
  QCOMPARE(ws.view.selectedJoint, 1);
  QVERIFY(node(editor->jointTree, "Joint 1")->font(0).bold());
  QCOMPARE(editor->gapLabel->text(), QString("1/ 128\",  .0078125\" ( .1984375mm) "));
  QVERIFY(editor->editor().frame.shown);

  editor->addVertexButton->click();
  QVERIFY(editor->addVertexButton->isChecked());
  editor->removeVertexButton->click();
  QVERIFY(!editor->addVertexButton->isChecked());
  QVERIFY(editor->removeVertexButton->isChecked());

  // The keys choose a node as a click does.
  QTest::keyClick(editor->jointTree, Qt::Key_Up);
  QVERIFY(node(editor->jointTree, "Panel 1")->font(0).bold());
  QVERIFY(!node(editor->jointTree, "Joint 1")->font(0).bold());
  QCOMPARE(ws.view.selectedJoint, 0);
  QVERIFY(!editor->editor().frame.shown);
  QTest::keyClick(editor->jointTree, Qt::Key_Down);
  QVERIFY(node(editor->jointTree, "Joint 1")->font(0).bold());
  QCOMPARE(ws.view.selectedJoint, 1);
  QVERIFY(editor->editor().frame.shown);

  // A panel's node: nothing is shown, and zoom and scrolling change nothing.
  emit editor->jointTree->itemClicked(node(editor->jointTree, "Panel 2"), 0);
  QCOMPARE(ws.view.selectedJoint, 0);
  QVERIFY(!editor->editor().frame.shown);
  editor->zoomSlider->setValue(3);
  QVERIFY(!editor->editor().frame.shown);

  layout->close();
  QVERIFY(!layout->isVisible());
  QVERIFY(!shell.panelLayoutWindow()->jointEditor());
  QCOMPARE(ws.view.selectedJoint, 0);
}

// Back from another window (or the overlap message), the first click on a
// joint's node selects that joint, however late the activation arrives.
void TestPuzzleJoints::aClickThatBringsTheDialogBackSelectsItsJoint() {
  test::ShellFixture fx;
  frmPuzzleJointsAR* w = openPlacement(fx);
  QVERIFY(w);
  Workspace& ws = fx.shell->workspace();
  w->addJointButton->click();
  w->SliderTopX->setValue(w->SliderTopX->value() + 20);
  w->addJointButton->click();
  QCOMPARE(ws.design.jointCount(), 2);
  w->activate();
  const QRect place = w->jointTree->visualItemRect(node(w->jointTree, "Joint 2"));
  QVERIFY(w->jointTree->viewport()->rect().contains(place.center()));

  QEvent left(QEvent::WindowDeactivate);
  QApplication::sendEvent(w, &left);
  QTest::mouseClick(w->jointTree->viewport(), Qt::LeftButton, {}, place.center());
  QEvent back(QEvent::WindowActivate);
  QApplication::sendEvent(w, &back);
  QCOMPARE(ws.view.selectedJoint, 2);
  QVERIFY(node(w->jointTree, "Joint 2")->font(0).bold());
  QVERIFY(!node(w->jointTree, "Panel 1")->font(0).bold());

  // Left and come back to without a click: the usual reset.
  QApplication::sendEvent(w, &left);
  QApplication::sendEvent(w, &back);
  QCOMPARE(ws.view.selectedJoint, 0);
  QVERIFY(node(w->jointTree, "Panel 1")->font(0).bold());
}

// The overlap message is the dialog's own window: back from it the user
// finds the joint selected as before, not the dialog's fresh start.
void TestPuzzleJoints::theOverlapMessageLeavesTheDialogAsItWas() {
  test::ShellFixture fx;
  frmPuzzleJointsAR* w = openPlacement(fx);
  QVERIFY(w && QTest::qWaitForWindowActive(w));
  Workspace& ws = fx.shell->workspace();
  emit w->jointTree->itemClicked(node(w->jointTree, "Panel 2"), 0);
  w->addJointButton->click();
  w->addJointButton->click();  // the same place: the two touch
  QCOMPARE(ws.view.selectedJoint, 2);

  // The message takes the activation and gives it back when answered, as
  // the window system does.
  platform::setMessageResponder(
      [&](const std::string& text, platform::MessageButtons, platform::MessageIcon) {
        fx.messages.push_back(text);
        QDialog box(w);
        box.setModal(true);
        box.show();
        QApplication::setActiveWindow(&box);
        box.hide();
        QApplication::setActiveWindow(w);
        return platform::MessageAnswer::Ok;
      });
  w->closeButton->click();
  QCOMPARE(fx.messages.back(), std::string("Joints cannot overlap or touch."));
  QVERIFY(w->isVisible());
  QCOMPARE(ws.view.selectedPanel, 2);
  QCOMPARE(ws.view.selectedJoint, 2);
  QVERIFY(node(w->jointTree, "Joint 2")->font(0).bold());
}

QTEST_MAIN(TestPuzzleJoints)
#include "tst_puzzle_joints.moc"
