#include "ui/panels/frm_puzzle_joints_ar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>

#include "core/numbers/numbers.h"
#include "ui/panels/joint_tree.h"

namespace kv {
namespace {

// Twips to pixels at the 15 twips a pixel the dialog was laid out in.
constexpr int px(int twips) { return twips / 15; }

}  // namespace

frmPuzzleJointsAR::frmPuzzleJointsAR(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  setObjectName("frmPuzzleJointsAR");
  setWindowTitle("Puzzle Joints - Add/Remove");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(px(11970), px(2715));
  move(px(5355), px(7200));

  jointTree = new QTreeWidget(this);
  jointTree->setObjectName("TreeView1");
  jointTree->setHeaderHidden(true);
  jointTree->setGeometry(0, 0, px(2175), px(2175));
  connect(jointTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { nodeClicked(item); });
  jointTree->viewport()->installEventFilter(this);

  auto* frame = new QGroupBox("Add Joint", this);
  frame->setGeometry(px(2280), px(120), px(9615), px(2055));
  auto* label70 = new QLabel("Longitudinal positions of joint along length of boat. ", frame);
  label70->setObjectName("Label70");
  label70->setGeometry(px(120), px(240), px(6015), px(255));
  auto* label68 = new QLabel("Position at top of panel", frame);
  label68->setObjectName("Label68");
  label68->setGeometry(px(240), px(480), px(2655), px(255));
  auto* label67 = new QLabel("Position at bottom of panel", frame);
  label67->setObjectName("Label67");
  label67->setGeometry(px(240), px(1200), px(2415), px(375));
  for (auto [slider, name, top] :
       {std::tuple{&SliderTopX, "SliderTopX", 720}, std::tuple{&SliderBottomX, "SliderBottomX", 1440}}) {
    *slider = new QSlider(Qt::Horizontal, frame);
    (*slider)->setObjectName(name);
    (*slider)->setGeometry(px(120), px(top), px(9375), px(495));
    QSlider* s = *slider;
    connect(s, &QSlider::valueChanged, this, [this, s](int value) {
      s->setToolTip(QString::fromStdString(formatShownNumber(value * ws_.units.lengthUnitFactor)));
      // The dialog's own settings only show; the user's move places the joint.
      if (!settingSliders_) slidersChangedByUser();
    });
  }

  for (auto [button, caption, name, left] : {std::tuple{&removeJointButton, "Remove Joint", "Command3", 0},
                                             std::tuple{&addJointButton, "Add Joint", "Command24", 1320},
                                             std::tuple{&closeButton, "Close", "Command2", 10680}}) {
    *button = new QPushButton(caption, this);
    (*button)->setObjectName(name);
    (*button)->setGeometry(px(left), px(2280), px(1215), px(375));
  }
  connect(addJointButton, &QPushButton::clicked, this, [this] {
    const int id = AddJointAtSliders(ws_, SliderTopX->value(), SliderBottomX->value());
    if (id != 0) rebuildJointTree(JointNodeKey(id));
  });
  connect(removeJointButton, &QPushButton::clicked, this, [this] {
    RemoveSelectedJoint(ws_);
    rebuildJointTree(QString());
  });
  connect(closeButton, &QPushButton::clicked, this, [this] {
    if (CloseJointPlacement(ws_)) hide();
  });

  subscription_ = ws_.subscribe([this](Change) { updateButtons(); });
}

frmPuzzleJointsAR::~frmPuzzleJointsAR() { ws_.unsubscribe(subscription_); }

bool frmPuzzleJointsAR::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !activated_) activate();
  // A message box of its own (the overlap message) is no leaving: the user
  // comes back to the dialog as it was. Only another window of the program
  // counts.
  if (e->type() == QEvent::WindowDeactivate && QApplication::activeModalWidget() == nullptr)
    activated_ = false;
  return QWidget::event(e);
}

bool frmPuzzleJointsAR::eventFilter(QObject* watched, QEvent* e) {
  // A click that brings the dialog back may reach the tree before the
  // window hears of its activation. The reset runs first, so it neither
  // drops the clicked node nor undoes its selection afterwards.
  if (watched == jointTree->viewport() && !activated_ &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
    activate();
  return QWidget::eventFilter(watched, e);
}

void frmPuzzleJointsAR::closeEvent(QCloseEvent* e) {
  // The close box is a way out like "Close": overlapping joints keep it open.
  if (CloseJointPlacement(ws_))
    e->accept();
  else
    e->ignore();
}

void frmPuzzleJointsAR::activate() {
  activated_ = true;
  rebuildJointTree(PanelNodeKey(1));
  showSliders(ActivateJointPlacement(ws_));
  updateButtons();
}

void frmPuzzleJointsAR::rebuildJointTree(const QString& boldKey) {
  const QSignalBlocker quiet(jointTree);
  FillJointTree(jointTree, ws_.design);
  MarkJointTreeNode(jointTree, boldKey);
}

void frmPuzzleJointsAR::nodeClicked(QTreeWidgetItem* item) {
  const JointTreeNode n = ReadJointTreeNode(item);
  MarkJointTreeNode(jointTree, n.panel || n.joint ? item->data(0, Qt::UserRole).toString() : QString());
  if (n.panel) {
    showSliders(SelectJointPanel(ws_, n.number));
  } else if (n.joint) {
    if (const auto s = SelectPlacedJoint(ws_, n.number)) showSliders(*s);
  }
}

void frmPuzzleJointsAR::showSliders(const JointSliders& s) {
  settingSliders_ = true;
  for (QSlider* slider : {SliderTopX, SliderBottomX}) {
    slider->setRange(0, 0);
    slider->setRange(std::min(s.range.min, s.range.max), std::max(s.range.min, s.range.max));
  }
  SliderTopX->setValue(s.top);
  SliderBottomX->setValue(s.bottom);
  settingSliders_ = false;
}

void frmPuzzleJointsAR::slidersChangedByUser() {
  if (const auto back = MoveJointSliders(ws_, SliderTopX->value(), SliderBottomX->value())) {
    // Refused: the message box took the mouse from a slider being dragged.
    settingSliders_ = true;
    for (QSlider* slider : {SliderTopX, SliderBottomX}) slider->setSliderDown(false);
    showSliders(*back);
  }
}

void frmPuzzleJointsAR::updateButtons() {
  const bool editable = JointPlacementEditable(ws_);
  addJointButton->setEnabled(editable && ws_.design.validPanel(ws_.view.selectedPanel));
  removeJointButton->setEnabled(editable);
  SliderTopX->setEnabled(editable);
  SliderBottomX->setEnabled(editable);
}

}  // namespace kv
