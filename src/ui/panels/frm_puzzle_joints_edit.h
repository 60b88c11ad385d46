// The joint editor, "Edit Puzzle Joints", opened from the panel layout: a
// tree of the panels and their joints, and a picture of the selected joint
// on its flat panel where the mouse reshapes it (puzzle_joint_commands.h),
// with a zoom slider, two scroll bars, the gap label and the "Add Vertex"
// and "Remove Vertex" mode buttons. It closes with the layout window.
#pragma once

#include <QWidget>

#include "core/app/puzzle_joint_commands.h"

class QLabel;
class QScrollBar;
class QSlider;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
namespace platform {
class PictureWidget;
}

class frmPuzzleJointsEDIT : public QWidget {
  Q_OBJECT
 public:
  explicit frmPuzzleJointsEDIT(Workspace& ws, QWidget* parent = nullptr);

  // The opening sequence: false when there is nothing to edit (told).
  bool load();
  void redrawJointEditor();

  const JointEditor& editor() const { return ed_; }

  QLabel* gapLabel = nullptr;  // the gap text
  QToolButton* addVertexButton = nullptr;
  QToolButton* removeVertexButton = nullptr;
  QSlider* zoomSlider = nullptr;  // zoom
  QTreeWidget* jointTree = nullptr;
  platform::PictureWidget* jointPicture = nullptr;
  QScrollBar* verticalScroll = nullptr;
  QScrollBar* horizontalScroll = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildTree();
  void nodeClicked(QTreeWidgetItem* item);
  void showModes();

  Workspace& ws_;
  JointEditor ed_;
};

}  // namespace kv
