#include "ui/app/application.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <new>

#include "core/app/export_file.h"
#include "core/model/config_paths.h"
#include "core/model/whole_file.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "ui/app/common_dialog.h"
#include "ui/app/control_fit.h"
#include "ui/app/window_geometry.h"

namespace kv {

Shell::Shell(std::string programFolder, std::string configFolder) {
  ws_.setFolders(std::move(programFolder), std::move(configFolder));
  ws_.setPort(this);
  ws_.setScreenWidthPixels(platform::screenWidthPixels());

  form1_ = std::make_unique<Form1>(ws_);
  FitControlsOfEveryWindow(form1_.get());
  repaints_ = std::make_unique<ViewRepaints>(ws_);
  right_ = std::make_unique<MainViewFrame>(*this, ViewId::Side, "frmRightView", "Side View", "RightView");
  top_ = std::make_unique<MainViewFrame>(*this, ViewId::Top, "frmTopView", "Top View", "TopView");
  bottom_ =
      std::make_unique<MainViewFrame>(*this, ViewId::Bottom, "frmBottomView", "Bottom View", "BottomView");
  stations_ = std::make_unique<StationsViewFrame>(*this);
  volDist_ = std::make_unique<VolDistViewFrame>(*this);
  preferences_ = std::make_unique<frmPreferences>(ws_);
  dataPanel_ = std::make_unique<DataPanel>(ws_);
  // The panel's frame closes it as View > Data does.
  dataPanel_->onCloseRequested = [this] { showDataPanel(false); };
  ws_.subscribe([this](Change what) { showChange(what); });

  endProgram = [] { QCoreApplication::exit(0); };
  saveDesign = [this] { return SaveClick(); };
  openBrowser = [](const std::string& address) { return platform::openInBrowser(address); };
  connectCommands();
}

Shell::~Shell() {
  // The windows go one by one; none of them may reach the others meanwhile.
  destroying_ = true;
  ws_.setPort(nullptr);
  puzzleJoints_.reset();
  render_.reset();
  friction_.reset();
  wizard_.reset();
  newDesign_.reset();
  about_.reset();
  dataPanel_.reset();
  preferences_.reset();
  for (int id = kLayoutWindowCount; id >= 1; --id) {
    if (QWidget* w = viewWindow(viewOfLayoutWindow(id))) w->hide();
  }
}

QWidget* Shell::viewWindow(ViewId id) {
  switch (id) {
    case ViewId::Side:
      return right_.get();
    case ViewId::Top:
      return top_.get();
    case ViewId::Bottom:
      return bottom_.get();
    case ViewId::Stations:
      return stations_.get();
    case ViewId::VolumeGraph:
      return volDist_.get();
    default:
      return nullptr;
  }
}

void Shell::Main() {
  // The preferences (written with the defaults when missing or bad), the
  // units, the selection and the default layout. The data panel, the
  // new-design dialog and the wizard show their default texts in these units
  // (startupConvertedTexts) when they are made.
  ws_.startUp();
  loadMainWindow();
}

void Shell::loadMainWindow() {
  // Shown first: the frame's size is known only then, and the strip's outer
  // height is what counts. Only the title and the menu bar show (the old
  // strip's 690 twips held just these); our client area would otherwise
  // show the stepper half under the menus.
  form1_->show();
  setOuterRectTwips(form1_.get(),
                    WindowRect{0.0, 0.0, platform::screenWidthTwips(), form1_->stripHeightTwips()});
  ws_.startMainWindow();
  form1_->stationText()->setText(QString::fromStdString(ws_.currentStationText()));
  syncMenuMarks();

  const QWidget* section = stations_->SectionEdit();
  const double ratio = section->width() > 0 ? static_cast<double>(section->height()) / section->width() : 0.0;
  ws_.startViewWindows(ratio);

  ApplyLayout();
}

void Shell::syncMenuMarks() {
  form1_->action("ViewData")->setChecked(ws_.dataMark());
  form1_->action("ViewWaterLine")->setChecked(ws_.view.viewWaterLine);
  form1_->action("Buttocks")->setChecked(ws_.showButtocks);
  form1_->action("ShowPanelNumbers")->setChecked(ws_.view.showPanelNumbers);
  form1_->action("Wireframe")->setChecked(!ws_.view.drawSolid);
  form1_->action("Solid")->setChecked(ws_.view.drawSolid);
}

// ---- layout -----------------------------------------------------------------------

LayoutArea Shell::currentArea() const {
  const double panelWidth = dataPanel_ ? outerRectTwips(dataPanel_.get()).width : kDataPanelWidth;
  return layoutArea(platform::screenWidthTwips(), platform::screenHeightTwips(),
                    outerRectTwips(form1_.get()).height, ws_.windowLayout.showDataPanel, panelWidth);
}

void Shell::LoadLayout(std::string& path) {
  const LayoutLoad r = loadLayout(path, ws_.defaultLayoutPath());
  path = r.path;
  ws_.setWindowLayout(r.layout);
}

FileWriteResult Shell::SaveLayout(const std::string& path) { return saveLayout(path, ws_.windowLayout); }

void Shell::ApplyLayout() {
  if (destroying_) return;
  const bool wasApplying = applyingLayout_;
  applyingLayout_ = true;
  // The data panel as the layout has it, with or without a design: a layout
  // that docks it shows it there, not an empty band.
  dockDataPanel(ws_.windowLayout.showDataPanel);

  const LayoutArea area = currentArea();
  form1_->show();
  const WindowRect strip = outerRectTwips(form1_.get());
  setOuterRectTwips(form1_.get(), WindowRect{area.left, 0.0, area.width, strip.height});

  const auto places = placeWindows(ws_.windowLayout, area);
  for (int id = 1; id <= kLayoutWindowCount; ++id) {
    QWidget* w = viewWindow(viewOfLayoutWindow(id));
    if (places[id].visible) {
      w->show();
      setOuterRectTwips(w, places[id].rect);
    } else {
      w->hide();
    }
  }
  for (const int id : raiseOrder(ws_.windowLayout)) viewWindow(viewOfLayoutWindow(id))->raise();
  // A nested run (through the data panel) leaves the flag to the outer one.
  applyingLayout_ = wasApplying;
}

void Shell::RecordLayout(ViewId window) {
  if (destroying_) return;
  std::array<WindowState, kLayoutWindowCount + 1> states{};
  for (int id = 1; id <= kLayoutWindowCount; ++id) {
    if (const QWidget* w = viewWindow(viewOfLayoutWindow(id)))
      states[id] = WindowState{w->isVisible(), outerRectTwips(w)};
  }
  ws_.recordWindowPlace(layoutWindowId(window), states, currentArea(), dataPanelVisible());
}

void Shell::SwapViewSlots(ViewId a, ViewId b) { ws_.swapWindowSlots(layoutWindowId(a), layoutWindowId(b)); }

// ---- commands -------------------------------------------------------------------------

void Shell::connectCommands() {
  Form1& f = *form1_;
  f.setCommand("New", [this] { showNewDesign(); });
  f.setCommand("Open", [this] { OpenClick(); });
  f.setCommand("Save", [this] { SaveClick(); });
  f.setCommand("SaveAs", [this] { SaveAsClick(); });
  f.setCommand("Exit", [this] { leave(); });
  f.setCommand("preferences", [this] { showPreferences(); });
  f.setCommand("Undo", [this] { ws_.undoStep(); });
  f.setCommand("Redo", [this] { ws_.redoStep(); });
  f.setCommand("ViewData", [this] { ViewData_Click(); });
  f.setCommand("ViewWaterLine", [this] { ws_.toggleWaterLine(); });
  f.setCommand("AddBulkhead", [this] { ws_.addBulkhead(); });
  f.setCommand("RemoveBulkhead", [this] { ws_.removeBulkhead(); });
  f.setCommand("mPuzzleJoints", [this] { showPuzzleJoints(); });
  f.setCommand("ViewDragCurves", [this] { showDragCurves(); });
  f.setCommand("PreviewPanels", [this] { showPanelLayout(false); });
  f.setCommand("PrintPanels", [this] { showPanelLayout(true); });
  f.setCommand("Render3D", [this] { show3DView(); });
  f.setCommand("Buttocks", [this] { ws_.toggleButtocks(); });
  f.setCommand("ShowPanelNumbers", [this] { ws_.togglePanelNumbers(); });
  f.setCommand("Save_Current_Layout", [this] {
    syncMenuMarks();
    if (!ws_.designLoaded()) return;
    const std::string path = mCommonDialog::askSaveFile(kLayoutFilterSave, "TXT", form1_.get());
    if (path.empty()) return;
    // What is saved is the layout as last recorded.
    if (const FileWriteResult saved = SaveLayout(path); !saved)
      platform::showMessage(WriteFailedMessage("The layout could not be saved to ", path, saved.error));
  });
  f.setCommand("Load_Layout", [this] {
    if (!ws_.designLoaded()) return;
    std::string path = mCommonDialog::askOpenFile(kLayoutFilterOpen, "TXT", form1_.get());
    if (path.empty()) return;
    LoadLayout(path);
    ApplyLayout();
  });
  f.setCommand("Restore_Default", [this] {
    std::string path = kDefaultLayoutName;
    LoadLayout(path);
    ApplyLayout();
  });
  f.setCommand("Wireframe", [this] { ws_.setDrawMode(false); });
  f.setCommand("Solid", [this] { ws_.setDrawMode(true); });
  f.setCommand("About", [this] { showAbout(); });
  f.setCommand("Wizard", [this] { showWizard(); });
  f.setCommand("OSV", [this] { openWebsite(); });

  f.onCloseRequested = [this] {
    if (!ending_) leave();
  };
  f.onActivated = [this] {
    if (ws_.designLoaded()) form1_->startTimer1();
  };
  f.onStationStep = [this](bool forward) { stepStation(forward); };
  f.shortcutAllowed = [this] { return shortcutReachesDesign(); };
  // Undo and Redo go dark until there is something to undo or redo.
  showChange(Change::Undo);
}

bool Shell::shortcutReachesDesign() {
  // A dialog that waits for its answer keeps every key.
  if (QApplication::activeModalWidget() != nullptr) return false;
  // The menus' keys belong to the windows the design is worked in: the
  // strip, the views and the data panel; not to the Preferences, the joint
  // dialogs or any other window of the program.
  QWidget* active = QApplication::activeWindow();
  bool worked = active != nullptr && (active == form1_.get() || active == dataPanel_.get());
  for (int id = 1; id <= kLayoutWindowCount && !worked; ++id)
    worked = active == viewWindow(viewOfLayoutWindow(id));
  if (!worked) return false;
  // A text box keeps the keys the user types into it.
  QWidget* focus = QApplication::focusWidget();
  if (const auto* line = qobject_cast<QLineEdit*>(focus)) return line->isReadOnly();
  return qobject_cast<QAbstractSpinBox*>(focus) == nullptr && qobject_cast<QTextEdit*>(focus) == nullptr &&
         qobject_cast<QPlainTextEdit*>(focus) == nullptr;
}

void Shell::showChange(Change what) {
  // The read-out is the current station's place along the hull: it follows the station,
  // the units and every rebuild of the stations (a new length moves them).
  if (any(what, Change::Station | Change::Units | Change::Sections)) showStation();
  if (any(what, Change::View)) syncMenuMarks();
  if (any(what, Change::Undo)) {
    form1_->action("Undo")->setEnabled(ws_.canUndo());
    form1_->action("Redo")->setEnabled(ws_.canRedo());
  }
}

void Shell::showStation() {
  const QString text = QString::fromStdString(ws_.currentStationText());
  form1_->stationText()->setText(text);
  stations_->stationText()->setText(text);
}

void Shell::dockDataPanel(bool shown) {
  if (!dataPanel_) return;
  if (shown) {
    dataPanel_->show();
    const WindowRect r = outerRectTwips(dataPanel_.get());
    setOuterRectTwips(dataPanel_.get(), WindowRect{0.0, 0.0, r.width, platform::screenHeightTwips()});
  } else {
    dataPanel_->hide();
  }
  ws_.setDataMark(shown);
  syncMenuMarks();
}

void Shell::ViewData_Click() {
  if (!ws_.designLoaded() || !dataPanel_) {
    syncMenuMarks();
    return;
  }
  showDataPanel(!dataPanel_->isVisible());
}

void Shell::showDataPanel(bool shown) {
  ws_.setDataPanelDocked(shown);
  ApplyLayout();
  if (!ws_.designLoaded()) return;
  ws_.recalculate();
  form1_->startTimer1();
}

// ---- ShellPort ---------------------------------------------------------------------------

void Shell::showMessage(const std::string& text, bool exclamation) {
  // A message comes after the work: the bar has nothing more to show and
  // would stand behind the message until it is answered.
  if (working_) working_->hide();
  platform::showMessage(
      text, platform::MessageButtons::Ok,
      exclamation ? platform::MessageIcon::Exclamation : platform::MessageIcon::Information);
}

std::optional<std::string> Shell::askSavePath() {
  const std::string path = mCommonDialog::askSaveFile(kDesignFilter, "KVL", form1_.get());
  if (path.empty()) return std::nullopt;
  return path;
}

void Shell::setCaption(const std::string& caption) {
  form1_->setWindowTitle(QString::fromStdString(caption));
}

void Shell::processEvents() { QCoreApplication::processEvents(); }

void Shell::showBusy(bool busy) { platform::setBusyCursor(busy); }

void Shell::closeDataPanel() {
  if (!dataPanelVisible() && !ws_.windowLayout.showDataPanel) return;
  ws_.setDataPanelDocked(false);
  ApplyLayout();
}

void Shell::OpenClick() {
  if (!confirmDiscardOrSave()) return;
  closeDataPanel();
  // The dialog starts at the current design; a cancel keeps it.
  const std::string path =
      mCommonDialog::askOpenFile(kDesignFilter, "KVL", form1_.get(), ws_.design.designPath);
  if (path.empty()) return;
  OpenDesign(ws_, path);
  syncMenuMarks();
}

bool Shell::openAtStart(const std::string& path) {
  const bool ok = OpenDesign(ws_, path);
  syncMenuMarks();
  return ok;
}

bool Shell::SaveClick() { return SaveDesign(ws_); }

bool Shell::SaveAsClick() { return SaveDesignAs(ws_); }

void Shell::showDragCurves() {
  if (!ws_.designLoaded()) return;
  ws_.recalculate();
  // An open chart comes to the front as it is; a closed one loads afresh
  // with the current values.
  if (friction_ && friction_->isVisible()) {
    friction_->raise();
    friction_->activateWindow();
    return;
  }
  friction_ = std::make_unique<frmFriction>();
  // Shown first: the picture takes its size then, and a size clears it.
  friction_->show();
  friction_->load(ws_.designLoaded(), ws_.hydro.waterlineLength, ws_.hydro.wettedSurface,
                  ws_.hydro.hullSpeed);
}

void Shell::showWizard() {
  if (!prepareNewDesign()) return;
  // The move marks go with the selection marks.
  ws_.clearVertexMarks();
  // A wizard closed with its title-bar button comes back as new, with the
  // texts in the units in force.
  if (!wizard_ || wizard_->closedByUser()) {
    wizard_ = std::make_unique<frmWizard>(ws_, ws_.programFolder);
    wizard_->onLeave = [this] { form1_->setEnabled(true); };
    wizard_->confirmDiscard = [this] { return confirmDiscardOrSave(); };
  }
  wizard_->openForNewRun();
}

void Shell::showNewDesign() {
  if (!prepareNewDesign()) return;
  if (!newDesign_) {
    newDesign_ = std::make_unique<frmNew>(ws_);
    newDesign_->onLeave = [this] {
      form1_->setEnabled(true);
      syncMenuMarks();
    };
  }
  newDesign_->show();
  newDesign_->raise();
  newDesign_->activateWindow();
}

void Shell::showPuzzleJoints() {
  if (!ws_.designLoaded()) return;
  // Modeless, owned by nobody: the main window and the views stay usable.
  if (!puzzleJoints_) puzzleJoints_ = std::make_unique<frmPuzzleJointsAR>(ws_);
  puzzleJoints_->show();
  puzzleJoints_->raise();
  puzzleJoints_->activateWindow();
  puzzleJoints_->activate();
}

void Shell::showPanelLayout(bool highQuality) {
  if (!ws_.designLoaded() || ws_.panelLayout.open) return;
  printPanels_ = std::make_unique<frmPrintPanels>(ws_);
  QAction* render3d = form1_->action("Render3D");
  const bool render3dWasOn = render3d->isEnabled();
  printPanels_->onClosed = [this, render3d, render3dWasOn] {
    form1_->setEnabled(true);
    render3d->setEnabled(render3dWasOn);
    if (dataPanel_) dataPanel_->setEnabled(true);
    form1_->raise();
  };
  form1_->setEnabled(false);
  render3d->setEnabled(false);
  if (dataPanel_) dataPanel_->setEnabled(false);
  // "Working" with the development's progress. It is let on the screen and
  // painted once before the work; during the work no event runs, the bar is
  // repainted at once.
  QWidget working(nullptr, Qt::Dialog);
  working.setObjectName("frmWorking");
  working.setWindowTitle("Working");
  working.setFixedSize(300, 44);
  QProgressBar bar(&working);
  bar.setGeometry(10, 11, 280, 22);
  bar.setRange(0, 100);
  bar.setValue(0);
  working.show();
  platform::waitUntilOnScreen(&working);
  working_ = &working;
  const bool loaded = printPanels_->load(highQuality, [&bar](int percent) {
    bar.setValue(percent);
    bar.repaint();
  });
  working_ = nullptr;
  working.hide();
  // The layout window shows only what was developed; a refusal said why.
  if (!loaded) {
    printPanels_->onClosed();
    printPanels_.reset();
    return;
  }
  printPanels_->show();
  printPanels_->raise();
  printPanels_->activateWindow();
}

void Shell::show3DView() {
  const std::optional<View3DOpening> opening = Open3DView(ws_);
  if (!opening) return;
  if (dataPanelVisible()) dataPanel_->setEnabled(false);
  render_.reset();
  render_ = std::make_unique<frmRender>(ws_, *opening);
  render_->showPreferences = [this] { showPreferences(); };
  render_->onClosed = [this] {
    form1_->setEnabled(true);
    if (dataPanel_) dataPanel_->setEnabled(true);
  };
  if (render_->failedStart()) {
    // The message names the cause; only too many stations is mended in the
    // preferences.
    const MeshBuildResult& r = render_->startBuild();
    platform::showMessage(meshFaultMessage(r));
    render_->closeView();
    if (r.fault == MeshFault::StationLimit) showPreferences();
    return;
  }
  form1_->setEnabled(false);
  render_->show();
}

void Shell::showAbout() {
  if (!about_) about_ = std::make_unique<frmAbout>(joinPath(ws_.programFolder, "about.png"), termsFetcher);
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void Shell::openWebsite() {
  if (openBrowser && openBrowser(kWebsiteAddress)) return;
  platform::showMessage(std::string(kNoBrowserMessage) + kWebsiteAddress);
}

void Shell::showPreferences() {
  if (!ws_.designLoaded()) return;
  preferences_->fillFields();
  preferences_->show();
  preferences_->raise();
  preferences_->activateWindow();
}

void Shell::stepStation(bool forward) { ws_.stepStation(forward); }

// ---- leaving ---------------------------------------------------------------------------

bool Shell::confirmDiscardOrSave() {
  if (!ws_.designModified()) return true;
  // The question carries no icon: nothing is wrong, the user only chooses.
  switch (platform::showMessage(kSaveWorkQuestion, platform::MessageButtons::YesNoCancel,
                                platform::MessageIcon::None)) {
    case platform::MessageAnswer::No:
      return true;
    case platform::MessageAnswer::Yes:
      // A save that was cancelled or failed keeps the work and the program.
      return saveDesign && saveDesign();
    default:
      return false;
  }
}

bool Shell::prepareNewDesign() {
  if (!confirmDiscardOrSave()) return false;
  ws_.clearSelection();
  form1_->setEnabled(false);
  return true;
}

void Shell::leave() {
  if (!confirmDiscardOrSave()) return;
  EndProgram();
}

void Shell::EndProgram() {
  QCoreApplication::processEvents();
  ending_ = true;
  if (endProgram) endProgram();
}

// ---- entry -----------------------------------------------------------------------------

namespace {

// Every window event runs through notify: a command that runs out of memory
// ends with a message there instead of ending the program. The commands
// that change the design on their way keep a copy to go back to (the
// layout's opening, the 3D view's); the others only read it.
class KorvanelApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      platform::showMessage(kOutOfMemoryMessage, platform::MessageButtons::Ok,
                            platform::MessageIcon::Exclamation);
      return false;
    }
  }
};

}  // namespace

int runKorvanel(int argc, char** argv) {
  KorvanelApplication qapp(argc, argv);
  QApplication::setApplicationName("Korvanel");
  Shell shell(QCoreApplication::applicationDirPath().toStdString(), configFolderPath());
  shell.Main();
  // Only the screenshot script sets this: a design to show at once.
  if (const QByteArray path = qgetenv("KORVANEL_OPEN_AT_START"); !path.isEmpty()) {
    shell.openAtStart(QString::fromLocal8Bit(path).toStdString());
  }
  return QApplication::exec();
}

}  // namespace kv
