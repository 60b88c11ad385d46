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
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(120, px(120), px(6000) - 124, px(255));

  for (auto [button, tip, name, left, mark] :
       {std::tuple{&cmdAdd, "Add Vertex", "cmdAdd", 6000, "+"},
        std::tuple{&cmdRemove, "Remove Vertex", "cmdRemove", 6480, "-"}}) {
    *button = new QToolButton(this);
    (*button)->setObjectName(name);
    (*button)->setToolTip(tip);
    (*button)->setText(mark);
    (*button)->setCheckable(true);
    (*button)->setGeometry(px(left), px(120), px(450), px(450));
  }
  connect(cmdAdd, &QToolButton::clicked, this, [this] {
    ToggleAddVertexMode(ed_.edit);
    showModes();
  });
  connect(cmdRemove, &QToolButton::clicked, this, [this] {
    ToggleRemoveVertexMode(ed_.edit);
    showModes();
  });

  auto* label1 = new QLabel("Zoom", this);
  label1->setObjectName("Label1");
  label1->setGeometry(px(7080), px(120), px(495), px(255));
  Slider1 = new QSlider(Qt::Horizontal, this);
  Slider1->setObjectName("Slider1");
  Slider1->setGeometry(px(7560), px(120), px(3255), px(375));
  Slider1->setRange(1, 10);
  Slider1->setPageStep(2);
  Slider1->setSingleStep(1);
  Slider1->setValue(ed_.view.zoom);

  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setHeaderHidden(true);
  TreeView1->setGeometry(0, px(600), px(2175), px(6615));
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { nodeClicked(item); });
  // The keys move the current node without a click: it is chosen as a
  // click chooses it, so the mark and the picture go with it.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item && !item->font(0).bold()) nodeClicked(item);
  });

  Picture1 = new platform::PictureWidget(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(px(2160), px(600), px(8535), px(6615));
  Picture1->onMouseDown = [this](const MouseEvent& e) {
    if (JointEditorPress(ws_, ed_, e)) redrawJointEditor();
  };
  Picture1->onMouseMove = [this](const MouseEvent& e) {
    if (JointEditorMove(ws_, ed_, e)) redrawJointEditor();
  };
  Picture1->onMouseUp = [this](const MouseEvent&) {
    if (JointEditorRelease(ws_, ed_)) redrawJointEditor();
  };

  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setGeometry(px(10680), px(600), px(255), px(6615));
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setGeometry(px(2160), px(7200), px(8535), px(255));
  for (QScrollBar* bar : {HScroll1, VScroll1}) {
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(ed_.view.zoom);
    bar->setValue(50);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      ed_.view.hScroll = HScroll1->value();
      ed_.view.vScroll = VScroll1->value();
      redrawJointEditor();
    });
  }
  connect(Slider1, &QSlider::valueChanged, this, [this](int value) {
    ed_.view.zoom = value;
    HScroll1->setPageStep(value);
    VScroll1->setPageStep(value);
    redrawJointEditor();
  });
}

bool frmPuzzleJointsEDIT::load() {
  if (!OpenJointEditor(ws_, ed_)) return false;
  for (QWidget* w : std::initializer_list<QWidget*>{Slider1, HScroll1, VScroll1}) {
    const QSignalBlocker quiet(w);
    if (w == Slider1)
      Slider1->setValue(ed_.view.zoom);
    else
      static_cast<QScrollBar*>(w)->setValue(50);
  }
  HScroll1->setPageStep(ed_.view.zoom);
  VScroll1->setPageStep(ed_.view.zoom);
  Label3->setText(
      QString::fromStdString(JointGapText(EffectiveJointGapExponent(ws_.prefs.jointGapExponent))));
  showModes();
  buildTree();
  redrawJointEditor();
  return true;
}

void frmPuzzleJointsEDIT::buildTree() {
  const QSignalBlocker quiet(TreeView1);
  FillJointTree(TreeView1, ws_.design);
  // The node of the joint the picture shows is marked.
  MarkJointTreeNode(TreeView1,
                    ws_.view.selectedJoint != 0 ? JointNodeKey(ws_.view.selectedJoint) : QString());
}

void frmPuzzleJointsEDIT::nodeClicked(QTreeWidgetItem* item) {
  const JointTreeNode n = ReadJointTreeNode(item);
  MarkJointTreeNode(TreeView1, n.panel || n.joint ? item->data(0, Qt::UserRole).toString() : QString());
  if (n.panel) {
    SelectEditorPanel(ws_, n.number);
    redrawJointEditor();
  } else if (n.joint && SelectEditorJoint(ws_, n.number)) {
    redrawJointEditor();
  }
}

void frmPuzzleJointsEDIT::showModes() {
  cmdAdd->setChecked(ed_.edit.addVertexMode);
  cmdRemove->setChecked(ed_.edit.removeVertexMode);
  Picture1->setCursor(ed_.edit.addVertexMode || ed_.edit.removeVertexMode ? Qt::CrossCursor
                                                                          : Qt::ArrowCursor);
}

void frmPuzzleJointsEDIT::redrawJointEditor() {
  if (Picture1->surface().pixelWidth() != Picture1->width() ||
      Picture1->surface().pixelHeight() != Picture1->height())
    Picture1->surface().resize(Picture1->width(), Picture1->height());
  RedrawJointEditor(ws_, ed_, Picture1->surface());
  Picture1->update();
}

void frmPuzzleJointsEDIT::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!Picture1) return;
  const int availableWidth = width() - VScroll1->width() - Picture1->x();
  if (availableWidth > 10) {
    VScroll1->move(width() - VScroll1->width(), VScroll1->y());
    Picture1->resize(availableWidth, Picture1->height());
    HScroll1->resize(availableWidth, HScroll1->height());
  }
  const int availableHeight = height() - HScroll1->height() - Picture1->y();
  if (availableHeight > 10) {
    HScroll1->move(HScroll1->x(), height() - HScroll1->height());
    Picture1->resize(Picture1->width(), availableHeight);
    VScroll1->resize(VScroll1->width(), availableHeight);
  }
  redrawJointEditor();
}

void frmPuzzleJointsEDIT::closeEvent(QCloseEvent* e) {
  CloseJointEditor(ws_, ed_);
  showModes();
  e->accept();
}

}  // namespace kv
