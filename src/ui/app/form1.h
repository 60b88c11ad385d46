// The main window: a menu strip across the top of the screen. Every command
// starts from its menus; it owns the two timers of the recompute chain and a
// small station stepper.
//
// Every menu entry is a QAction named by its control name ("New", "Open",
// "ViewWaterLine", "Restore_Default", ...), reached with action(name). An
// entry whose command is not built yet is present and disabled;
// setCommand(name, fn) connects a command to it and enables it.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <map>

#include "core/app/workspace.h"
#include "platform/timer.h"

namespace kv {

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(Workspace& ws);

  // The entry with that control name, or nullptr.
  QAction* action(const QString& name) const;
  // The menus by name: "File", "Edit", "View", "Plans", "Help", and the
  // submenus "Bulkheads", "Layout", "DrawMode".
  QMenu* menu(const QString& name) const;
  // Connects the command to the entry (replacing what it ran before) and
  // enables the entry.
  void setCommand(const QString& name, std::function<void()> command);
  // Every control name, in menu order.
  QStringList actionNames() const;

  // The station stepper: "<", the station text, ">". Hidden until a design
  // is opened or made.
  QPushButton* stationForwardButton() const { return stationForward_; }
  QPushButton* stationBackButton() const { return stationBack_; }
  QLineEdit* stationText() const { return stationText_; }
  void showStationStepper(bool visible);
  // The strip's outer height in twips: its frame and its menu bar and
  // nothing more, so the stepper lies below what shows of the window (it is
  // reached through the keyboard focus only).
  double stripHeightTwips() const;

  // Timer1: one pass of the recompute chain 10 ms after it is started;
  // several starts before the tick give one pass. Timer3: the recompute 500 ms
  // after the last arrow-key nudge.
  platform::Timer& Timer1() { return timer1_; }
  platform::Timer& Timer3() { return timer3_; }
  void startTimer1() { timer1_.start(); }
  // Restarts the nudge delay and starts Timer3.
  void startTimer3();

  // Asked when the window is closed by its frame; the handler decides.
  std::function<void()> onCloseRequested;
  // The main window got the input focus.
  std::function<void()> onActivated;
  // ">" and "<".
  std::function<void(bool forward)> onStationStep;
  // Whether a menu shortcut may run its command now; unset, always.
  std::function<bool()> shortcutAllowed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QAction* addEntry(QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut = {},
                    bool checkable = false);
  QMenu* addMenu(QMenu* parent, const QString& name, const QString& text);

  Workspace& ws_;
  std::map<QString, QAction*> actions_;
  std::map<QString, QMenu*> menus_;
  std::map<QString, QMetaObject::Connection> connections_;
  QStringList order_;
  QPushButton* stationForward_;
  QPushButton* stationBack_;
  QLineEdit* stationText_;
  platform::Timer timer1_;
  platform::Timer timer3_;
};

}  // namespace kv
