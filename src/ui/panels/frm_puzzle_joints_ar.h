// The puzzle-joint placement dialog, Edit > "Puzzle Joints": a tree of the
// panels and their joints, two sliders for where a joint crosses the
// panel's top and bottom edges, and "Add Joint", "Remove Joint" and
// "Close". It forwards everything to puzzle_joint_commands.h; the views draw
// the panel and joint it selects from the workspace's view state.
#pragma once

#include <QWidget>

#include "core/app/puzzle_joint_commands.h"

class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class frmPuzzleJointsAR : public QWidget {
  Q_OBJECT
 public:
  explicit frmPuzzleJointsAR(Workspace& ws, QWidget* parent = nullptr);
  ~frmPuzzleJointsAR() override;

  // Every time the dialog comes to the front: panel 1 selected, no joint.
  void activate();

  QTreeWidget* jointTree = nullptr;
  QSlider* SliderTopX = nullptr;
  QSlider* SliderBottomX = nullptr;
  QPushButton* removeJointButton = nullptr;  // "Remove Joint"
  QPushButton* addJointButton = nullptr;     // "Add Joint"
  QPushButton* closeButton = nullptr;        // "Close"

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void rebuildJointTree(const QString& boldKey);
  void nodeClicked(QTreeWidgetItem* item);
  void showSliders(const JointSliders& s);
  void slidersChangedByUser();
  void updateButtons();

  Workspace& ws_;
  int subscription_ = 0;
  bool settingSliders_ = false;
  // The reset of the last activation has run and the dialog has not been
  // left since.
  bool activated_ = false;
};

}  // namespace kv
