// The data panel: a strip with the pointer's position, the water
// level and the water line search, and seven tabs of read-outs and typed
// values: "Dimensions", "Capacity", "Cockpits", "Areas", "Coefficients",
// "Seats" (never shown) and "Selection".
//
// The panel computes nothing. Its read-outs are the hydrostatics pass's
// texts (HydroState::readOuts), each shown by its control; what is typed goes to the
// workspace's data panel commands (core/app/data_panel_commands.h) as text,
// and the panel shows what the model holds afterwards. It repaints itself
// when the workspace announces a change.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "core/app/workspace.h"

namespace kv {

// The panel's width; the layout puts the view windows beside it.
inline constexpr double kDataPanelWidth = 3975.0;  // twips

// Tabs whose captions wrap onto a second row, as the panel is too narrow
// for seven captions in one. A hidden tab gives its place to the next.
class PanelTabs : public QWidget {
  Q_OBJECT
 public:
  explicit PanelTabs(QWidget* parent);
  void addTab(QWidget* page, const QString& caption);
  int count() const { return static_cast<int>(buttons_.size()); }
  QString tabText(int i) const;
  // The tab's caption button (tests click it).
  QToolButton* tabButton(int i) const;
  void setTabVisible(int i, bool visible);
  bool isTabVisible(int i) const;
  void setCurrentIndex(int i);
  int currentIndex() const;
  QWidget* currentWidget() const { return stack_->currentWidget(); }

 private:
  // Places the shown captions, three to a row.
  void arrange();

  QGridLayout* strip_;
  QStackedWidget* stack_;
  QButtonGroup* group_;
  std::vector<QToolButton*> buttons_;
  std::vector<bool> visible_;
};

class DataPanel : public QWidget {
  Q_OBJECT
 public:
  explicit DataPanel(Workspace& ws);
  ~DataPanel() override;

  // A control by its name ("txtLWL", "Command5", "chkMidship", ...), or
  // nullptr.
  QWidget* control(const QString& name) const;
  QLineEdit* box(const QString& name) const;
  QPushButton* button(const QString& name) const;
  QCheckBox* checkBox(const QString& name) const;
  PanelTabs* tabs() const { return tabs_; }
  // The tab with that caption, -1 when there is none.
  int tabIndex(const QString& caption) const;

  // What the panel does each time it becomes the active window: the
  // cockpit-2 controls and the "Cockpits" tab follow the cockpit count, the
  // input boxes show the model, the compartment boxes follow their
  // switches. Lets no waiting event run.
  void activate();

  // Each read-out with the control that shows it.
  struct ReadOutControl {
    ReadOuts::Text ReadOuts::*text;
    const char* control;
  };
  static const std::vector<ReadOutControl>& readOutControls();

  // The frame's close: the owner hides the panel as View > Data does.
  std::function<void()> onCloseRequested;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void showChange(Change what);
  // The read-outs of the last pass.
  void showReadOuts();
  // The input boxes as the model has them.
  void showInputs();
  void showSelection();
  void showCursor();
  void showCheckBoxes();
  void showUnitLabels();

  Workspace& ws_;
  PanelTabs* tabs_ = nullptr;
  std::map<QString, QWidget*> controls_;
  int subscription_ = 0;
};

}  // namespace kv
