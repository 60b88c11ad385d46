/*
 * Builds the joint editor window and keeps its widgets in step with the editor state `ed_` and the
 * workspace. Mouse presses, moves and releases on the picture, the mode buttons, the zoom slider
 * and the scroll bars each change `ed_` or the workspace through the joint commands, then repaint
 * through redrawJointEditor. The handlers repaint only when a command reports a change. load()
 * must run before each showing, because it opens the editor and syncs the controls with their
 * signals muted. closeEvent hands the close to the editor.
 */
#include "ui/panels/frm_puzzle_joints_edit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include "core/numbers/numbers.h"
#include "core/panels/joint_outlines.h"
#include "platform/picture_widget.h"
#include "ui/panels/joint_tree.h"

namespace kv {
namespace {

constexpr int px(int twips) { return twips / 15; }

}  // namespace

frmPuzzleJointsEDIT::frmPuzzleJointsEDIT(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  setObjectName("frmPuzzleJointsEDIT");
  setWindowTitle("Edit Puzzle Joints");
  setWindowFlags(Qt::Window);
  resize(px(10950), px(7455));

  auto* label2 = new QLabel("Joint Gap Size:", this);
  label2->setObjectName("Label2");
  // Wide enough for the texts in the desktop's font, left of the buttons.
  label2->setGeometry(8, px(120), 110, px(255));
  gapLabel = new QLabel(this);
  gapLabel->setObjectName("Label3");
  gapLabel->setGeometry(120, px(120), px(6000) - 124, px(255));

  for (auto [button, tip, name, left, mark] :
       {std::tuple{&addVertexButton, "Add Vertex", "addVertexButton", 6000, "+"},
        std::tuple{&removeVertexButton, "Remove Vertex", "removeVertexButton", 6480, "-"}}) {
    *button = new QToolButton(this);
    (*button)->setObjectName(name);
    (*button)->setToolTip(tip);
    (*button)->setText(mark);
    (*button)->setCheckable(true);
    (*button)->setGeometry(px(left), px(120), px(450), px(450));
  }
  // The button's own checked flip is overwritten by showModes, so the state in `ed_.edit` decides
  // what it shows.
  connect(addVertexButton, &QToolButton::clicked, this, [this] {
    ToggleAddVertexMode(ed_.edit);
    showModes();
  });
  connect(removeVertexButton, &QToolButton::clicked, this, [this] {
    ToggleRemoveVertexMode(ed_.edit);
    showModes();
  });

  auto* label1 = new QLabel("Zoom", this);
  label1->setObjectName("Label1");
  label1->setGeometry(px(7080), px(120), px(495), px(255));
  zoomSlider = new QSlider(Qt::Horizontal, this);
  zoomSlider->setObjectName("Slider1");
  zoomSlider->setGeometry(px(7560), px(120), px(3255), px(375));
  // Zoom runs from 1 to 10 and doubles as both scroll bars' page step, so a higher zoom pages
  // further.
  zoomSlider->setRange(1, 10);
  zoomSlider->setPageStep(2);
  zoomSlider->setSingleStep(1);
  zoomSlider->setValue(ed_.view.zoom);

  jointTree = new QTreeWidget(this);
  jointTree->setObjectName("TreeView1");
  jointTree->setHeaderHidden(true);
  jointTree->setGeometry(0, px(600), px(2175), px(6615));
  connect(jointTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { nodeClicked(item); });
  // The keys move the current node without a click: it is chosen as a
  // click chooses it, so the mark and the picture go with it.
  connect(jointTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // MarkJointTreeNode bolds its node before making it current, so the bold test skips that echo
    // and stops nodeClicked from re-entering itself; `item` is null while the tree is cleared.
    if (item && !item->font(0).bold()) nodeClicked(item);
  });

  jointPicture = new platform::PictureWidget(this);
  jointPicture->setObjectName("Picture1");
  jointPicture->setGeometry(px(2160), px(600), px(8535), px(6615));
  jointPicture->onMouseDown = [this](const MouseEvent& e) {
    // Repaints only when the command reports that something changed.
    if (JointEditorPress(ws_, ed_, e)) redrawJointEditor();
  };
  jointPicture->onMouseMove = [this](const MouseEvent& e) {
    if (JointEditorMove(ws_, ed_, e)) redrawJointEditor();
  };
  jointPicture->onMouseUp = [this](const MouseEvent&) {
    if (JointEditorRelease(ws_, ed_)) redrawJointEditor();
  };

  verticalScroll = new QScrollBar(Qt::Vertical, this);
  verticalScroll->setObjectName("VScroll1");
  verticalScroll->setGeometry(px(10680), px(600), px(255), px(6615));
  horizontalScroll = new QScrollBar(Qt::Horizontal, this);
  horizontalScroll->setObjectName("HScroll1");
  horizontalScroll->setGeometry(px(2160), px(7200), px(8535), px(255));
  for (QScrollBar* bar : {horizontalScroll, verticalScroll}) {
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(ed_.view.zoom);
    // 50 of 0..100 is the middle.
    bar->setValue(50);
    // Reads both bars each time, so either bar's move stores the full scroll position in
    // `ed_.view`.
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      ed_.view.hScroll = horizontalScroll->value();
      ed_.view.vScroll = verticalScroll->value();
      redrawJointEditor();
    });
  }
  connect(zoomSlider, &QSlider::valueChanged, this, [this](int value) {
    ed_.view.zoom = value;
    horizontalScroll->setPageStep(value);
    verticalScroll->setPageStep(value);
    redrawJointEditor();
  });
}

bool frmPuzzleJointsEDIT::load() {
  // Nothing is reset when opening fails, so the controls keep their last state.
  if (!OpenJointEditor(ws_, ed_)) return false;
  for (QWidget* w : std::initializer_list<QWidget*>{zoomSlider, horizontalScroll, verticalScroll}) {
    // Muted so these settings neither overwrite `ed_.view` through the change handlers nor repaint
    // before the tree and gap text are ready.
    const QSignalBlocker quiet(w);
    if (w == zoomSlider)
      zoomSlider->setValue(ed_.view.zoom);
    else
      static_cast<QScrollBar*>(w)->setValue(50);
  }
  // Set by hand because the zoom handler that normally sets them was muted above.
  horizontalScroll->setPageStep(ed_.view.zoom);
  verticalScroll->setPageStep(ed_.view.zoom);
  gapLabel->setText(
      QString::fromStdString(JointGapText(EffectiveJointGapExponent(ws_.prefs.jointGapExponent))));
  showModes();
  buildTree();
  redrawJointEditor();
  return true;
}

void frmPuzzleJointsEDIT::buildTree() {
  const QSignalBlocker quiet(jointTree);
  FillJointTree(jointTree, ws_.design);
  // The node of the joint the picture shows is marked.
  MarkJointTreeNode(jointTree,
                    ws_.view.selectedJoint != 0 ? JointNodeKey(ws_.view.selectedJoint) : QString());
}

void frmPuzzleJointsEDIT::nodeClicked(QTreeWidgetItem* item) {
  const JointTreeNode n = ReadJointTreeNode(item);
  // The root or any other node gives an empty key, leaving every node plain.
  MarkJointTreeNode(jointTree, n.panel || n.joint ? item->data(0, Qt::UserRole).toString() : QString());
  if (n.panel) {
    SelectEditorPanel(ws_, n.number);
    redrawJointEditor();
  } else if (n.joint && SelectEditorJoint(ws_, n.number)) {
    redrawJointEditor();
  }
}

void frmPuzzleJointsEDIT::showModes() {
  addVertexButton->setChecked(ed_.edit.addVertexMode);
  removeVertexButton->setChecked(ed_.edit.removeVertexMode);
  jointPicture->setCursor(ed_.edit.addVertexMode || ed_.edit.removeVertexMode ? Qt::CrossCursor
                                                                              : Qt::ArrowCursor);
}

void frmPuzzleJointsEDIT::redrawJointEditor() {
  // The drawing surface follows the widget's size before each draw, so a resize never draws into a
  // stale buffer.
  if (jointPicture->surface().pixelWidth() != jointPicture->width() ||
      jointPicture->surface().pixelHeight() != jointPicture->height())
    jointPicture->surface().resize(jointPicture->width(), jointPicture->height());
  RedrawJointEditor(ws_, ed_, jointPicture->surface());
  // Only schedules a repaint of the widget from the surface.
  jointPicture->update();
}

void frmPuzzleJointsEDIT::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Resize events can arrive before the constructor has made the picture.
  if (!jointPicture) return;
  const int availableWidth = width() - verticalScroll->width() - jointPicture->x();
  // Example at width 730 with a 17-pixel bar and the picture at x = 144: 730 − 17 − 144 = 569
  // pixels wide; 10 or less leaves the old sizes.
  if (availableWidth > 10) {
    verticalScroll->move(width() - verticalScroll->width(), verticalScroll->y());
    jointPicture->resize(availableWidth, jointPicture->height());
    horizontalScroll->resize(availableWidth, horizontalScroll->height());
  }
  const int availableHeight = height() - horizontalScroll->height() - jointPicture->y();
  if (availableHeight > 10) {
    horizontalScroll->move(horizontalScroll->x(), height() - horizontalScroll->height());
    jointPicture->resize(jointPicture->width(), availableHeight);
    verticalScroll->resize(verticalScroll->width(), availableHeight);
  }
  redrawJointEditor();
}

void frmPuzzleJointsEDIT::closeEvent(QCloseEvent* e) {
  CloseJointEditor(ws_, ed_);
  // Brings the mode buttons and cursor in line with whatever modes CloseJointEditor left.
  showModes();
  e->accept();
}

}  // namespace kv
