// The panel layout window: the full-size plan of the developed panels and
// plates. It shows the workspace's panel layout and forwards its events to
// panel_layout_commands.h; the layout and its picking live in the core.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/app/panel_exports.h"
#include "core/app/workspace.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;
class QTreeWidget;

namespace kv {
class PanelExportDialog;
namespace platform {
class PictureWidget;
}

class frmPuzzleJointsEDIT;

class frmPrintPanels : public QWidget {
  Q_OBJECT
 public:
  explicit frmPrintPanels(Workspace& ws, QWidget* parent = nullptr);
  ~frmPrintPanels() override;

  // Opens the layout (quick preview or high quality) and draws it; false
  // when the design has no layout (the reason was told).
  // `progress` is told the development's whole percent done.
  bool load(bool highQuality, const std::function<void(int)>& progress = {});
  // Repaints the whole layout.
  void drawpanels();

  // "Edit Puzzle Joints": the joint editor, opened on first use and brought
  // forward after; nullptr until then.
  void showJointEditor();
  frmPuzzleJointsEDIT* jointEditor() const { return jointEditor_.get(); }

  // After the window closed and the design got its station count back.
  std::function<void()> onClosed;

  platform::PictureWidget* PanelView = nullptr;
  QTreeWidget* panelTree = nullptr;
  QScrollBar* horizontalScroll = nullptr;
  QScrollBar* verticalScroll = nullptr;
  QSlider* sliderScale = nullptr;
  QLabel* lblLowQualityWarning = nullptr;
  std::array<QCheckBox*, kLayoutBoxCount> boxes{};
  QPushButton* renderButton = nullptr;
  QPushButton* exportDxfButton = nullptr;
  QPushButton* offsetsButton = nullptr;
  QPushButton* editJointsButton = nullptr;
  // The export dialogs, made on first use and closed with this window.
  PanelExportDialog* frmRenderControl = nullptr;
  PanelExportDialog* frmPanelDXF = nullptr;
  PanelExportDialog* frmOffsets = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildTree();
  void selectTreeRow(int row);
  void showExport(PanelExportDialog*& dialog, PanelExport kind);
  void closeExports();

  Workspace& ws_;
  int subscription_ = 0;
  std::unique_ptr<frmPuzzleJointsEDIT> jointEditor_;
};

}  // namespace kv
