#include "ui/app/form1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>

#include "platform/screen.h"
#include "ui/app/control_fit.h"
#include "ui/app/window_geometry.h"

namespace kv {

Form1::Form1(Workspace& ws) : QMainWindow(nullptr), ws_(ws) {
  setObjectName("Form1");
  setWindowTitle(" Korvanel");
  // A fixed single border with a close box and no minimize or maximize box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  QMenu* file = addMenu(nullptr, "File", "&File");
  addEntry(file, "New", "New", QKeySequence("Ctrl+N"));
  addEntry(file, "Wizard", "New - Row Boat Wizard", QKeySequence("Ctrl+W"));
  file->addSeparator();
  addEntry(file, "Open", "Open", QKeySequence("Ctrl+O"));
  file->addSeparator();
  addEntry(file, "Save", "Save", QKeySequence("Ctrl+S"));
  addEntry(file, "SaveAs", "Save As");
  file->addSeparator();
  addEntry(file, "Exit", "Exit", QKeySequence("Ctrl+Q"));

  QMenu* edit = addMenu(nullptr, "Edit", "&Edit");
  addEntry(edit, "Undo", "Undo", QKeySequence("Ctrl+Z"));
  addEntry(edit, "Redo", "Redo", QKeySequence("Ctrl+Y"));
  edit->addSeparator();
  QMenu* bulkheads = addMenu(edit, "Bulkheads", "Bulkheads");
  addEntry(bulkheads, "AddBulkhead", "Add Bulkhead", QKeySequence("Ctrl+A"));
  addEntry(bulkheads, "RemoveBulkhead", "Remove Bulkhead", QKeySequence("Ctrl+R"));
  addEntry(edit, "mPuzzleJoints", "Puzzle Joints");
  edit->addSeparator();
  addEntry(edit, "preferences", "Preferences");

  QMenu* view = addMenu(nullptr, "View", "&View");
  addEntry(view, "ViewData", "Data", {}, true);
  view->addSeparator();
  addEntry(view, "ViewWaterLine", "Water Line", {}, true);
  addEntry(view, "Buttocks", "Buttocks", QKeySequence("Ctrl+B"), true);
  addEntry(view, "ShowPanelNumbers", "Panel Numbers", {}, true);
  view->addSeparator();
  addEntry(view, "ViewDragCurves", "Drag Curves");
  addEntry(view, "Render3D", "3D Rendering");
  view->addSeparator();
  QMenu* layout = addMenu(view, "Layout", "Layout");
  addEntry(layout, "Save_Current_Layout", "Save Current Layout");
  addEntry(layout, "Load_Layout", "Load Layout");
  layout->addSeparator();
  addEntry(layout, "Restore_Default", "Restore Default");
  QMenu* drawMode = addMenu(view, "DrawMode", "Draw Mode");
  addEntry(drawMode, "Wireframe", "Wireframe", {}, true);
  addEntry(drawMode, "Solid", "Solid", {}, true);

  QMenu* plans = addMenu(nullptr, "Plans", "&Plans");
  addEntry(plans, "PreviewPanels", "Quick Preview Panels");
  addEntry(plans, "PrintPanels", "High Quality Panels");

  QMenu* help = addMenu(nullptr, "Help", "&Help");
  addEntry(help, "About", "About Korvanel");
  addEntry(help, "OSV", "Ostervale Website");

  // The station stepper, 240 twips below the top of the client area: below
  // the visible part of the strip, reached through the keyboard focus.
  auto* client = new QWidget(this);
  setCentralWidget(client);
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  const int top = twipsToPixels(240, ty);
  stationBack_ = new QPushButton("<", client);
  stationBack_->setObjectName("Command2");
  stationText_ = new QLineEdit(client);
  stationText_->setObjectName("Text1");
  stationText_->setReadOnly(true);
  stationForward_ = new QPushButton(">", client);
  stationForward_->setObjectName("Command1");
  for (QPushButton* b : {stationBack_, stationForward_}) {
    b->setGeometry(0, top, twipsToPixels(255, tx), twipsToPixels(255, ty));
    WidenToText(b, b->width());
  }
  stationText_->setGeometry(0, top, twipsToPixels(975, tx), twipsToPixels(285, ty));
  // "<", the read-out and ">" side by side; the read-out shows the whole
  // position.
  auto placeStepper = [this, tx] {
    WidenToText(stationText_, twipsToPixels(975, tx));
    stationText_->move(stationBack_->width(), stationText_->y());
    stationForward_->move(stationText_->x() + stationText_->width(), stationForward_->y());
  };
  placeStepper();
  connect(stationText_, &QLineEdit::textChanged, this, placeStepper);
  showStationStepper(false);
  connect(stationForward_, &QPushButton::clicked, this, [this] {
    if (onStationStep) onStationStep(true);
  });
  connect(stationBack_, &QPushButton::clicked, this, [this] {
    if (onStationStep) onStationStep(false);
  });

  timer1_.setInterval(10);
  timer1_.setSingleShot(true);
  timer1_.setCallback([this] {
    timer1_.stop();
    ws_.timer1Pass();
  });
  timer3_.setInterval(100);
  timer3_.setSingleShot(false);
  timer3_.setCallback([this] {
    if (ws_.timer3Tick()) timer3_.stop();
  });
}

QMenu* Form1::addMenu(QMenu* parent, const QString& name, const QString& text) {
  QMenu* m = parent ? parent->addMenu(text) : menuBar()->addMenu(text);
  m->setObjectName(name);
  menus_[name] = m;
  return m;
}

QAction* Form1::addEntry(QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut,
                         bool checkable) {
  QAction* a = menu->addAction(text);
  a->setObjectName(name);
  a->setShortcut(shortcut);
  // The view windows are windows of their own; a shortcut of the strip's
  // menus must work whichever of the program's windows has the focus. A
  // disabled strip (while a dialog of its own is open) still takes none,
  // and shortcutAllowed keeps them from the other windows' keys.
  a->setShortcutContext(Qt::ApplicationShortcut);
  a->installEventFilter(this);
  a->setCheckable(checkable);
  a->setEnabled(false);  // until its command is connected
  actions_[name] = a;
  order_ << name;
  return a;
}

QAction* Form1::action(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* Form1::menu(const QString& name) const {
  const auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

QStringList Form1::actionNames() const { return order_; }

void Form1::setCommand(const QString& name, std::function<void()> command) {
  QAction* a = action(name);
  if (!a) return;
  if (const auto it = connections_.find(name); it != connections_.end()) disconnect(it->second);
  connections_[name] = connect(a, &QAction::triggered, this, [command = std::move(command)] {
    if (command) command();
  });
  a->setEnabled(true);
}

void Form1::showStationStepper(bool visible) {
  stationForward_->setVisible(visible);
  stationBack_->setVisible(visible);
  stationText_->setVisible(visible);
}

double Form1::stripHeightTwips() const {
  const int frame = frameGeometry().height() - geometry().height();
  return (frame + menuBar()->sizeHint().height()) * platform::twipsPerPixelY();
}

void Form1::startTimer3() {
  ws_.restartNudgeDelay();
  timer3_.start();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // A refused shortcut is used up: the key does nothing.
  if (event->type() == QEvent::Shortcut && shortcutAllowed && !shortcutAllowed()) return true;
  return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
  // Leaving decides for itself; the window only closes when the program ends.
  // A disabled strip takes no input: the window open over it (the 3D view,
  // the layout, a new-design dialog) must be closed first, or the design
  // would be saved as that window has changed it.
  event->ignore();
  if (isEnabled() && onCloseRequested) onCloseRequested();
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivated) onActivated();
}

}  // namespace kv
