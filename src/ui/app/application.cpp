#include "ui/app/application.h"

#include <QApplication>
#include <QCoreApplication>

#include "core/app/config_paths.h"
#include "core/views/station_stepper.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "ui/app/common_dialog.h"
#include "ui/app/window_geometry.h"

namespace kv {

namespace {

// The stepper's read-out of station 0, where every design starts.
QString firstStationText(const DisplayUnits& units) {
  return QString::fromStdString(LengthReadOut(0.0, units.lengthUnitFactor, units.unitSuffix));
}

}  // namespace

Shell::Shell(std::string programFolder, std::string configFolder) {
  app_.programFolder = std::move(programFolder);
  app_.configFolder = std::move(configFolder);

  form1_ = std::make_unique<Form1>(app_);
  right_ = std::make_unique<MainViewFrame>(*this, ViewId::Side, "frmRightView", "Side View", "RightView");
  top_ = std::make_unique<MainViewFrame>(*this, ViewId::Top, "frmTopView", "Top View", "TopView");
  bottom_ =
      std::make_unique<MainViewFrame>(*this, ViewId::Bottom, "frmBottomView", "Bottom View", "BottomView");
  stations_ = std::make_unique<StationsViewFrame>(*this);
  volDist_ = std::make_unique<VolDistViewFrame>(*this);
  preferences_ = std::make_unique<frmPreferences>(app_);

  wireRecomputeChain();

  endProgram = [] { QCoreApplication::exit(0); };
  saveDesign = [this] { return SaveClick(); };
  preferences_->onUnitsChanged = [this](const DisplayUnits& before) {
    if (onUnitsChanged) onUnitsChanged(before);
  };
  preferences_->onCurrentStationReset = [this] { form1_->Text1()->setText(firstStationText(app_.units)); };
  connectCommands();
}

Shell::~Shell() {
  // The windows go one by one; none of them may reach the others meanwhile.
  destroying_ = true;
  friction_.reset();
  about_.reset();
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
  startUp(app_);
  loadMainWindow();
}

void Shell::loadMainWindow() {
  // Shown first: the frame's size is known only then, and the strip's outer
  // height is what counts.
  form1_->show();
  setOuterRectTwips(form1_.get(), WindowRect{0.0, 0.0, platform::screenWidthTwips(), 690.0});
  app_.view.drawSolid = true;
  app_.nudgeActive = false;
  app_.vertexKindNames = {"Parent vertex", "Child vertex", ""};
  app_.currentStation = 0;
  form1_->Text1()->setText(firstStationText(app_.units));
  syncMenuMarks();

  const QWidget* section = stations_->SectionEdit();
  const double ratio = section->width() > 0 ? static_cast<double>(section->height()) / section->width() : 0.0;
  setStartViewWindows(app_.view, app_.hydro.volumeViewWindow, app_.design.modelScale, ratio);

  ApplyLayout();
}

void Shell::syncMenuMarks() {
  form1_->action("ViewData")->setChecked(app_.viewDataMark);
  form1_->action("ViewWaterLine")->setChecked(app_.view.viewWaterLine);
  form1_->action("Buttocks")->setChecked(app_.showButtocks);
  form1_->action("ShowPanelNumbers")->setChecked(app_.view.showPanelNumbers);
  form1_->action("Wireframe")->setChecked(!app_.view.drawSolid);
  form1_->action("Solid")->setChecked(app_.view.drawSolid);
}

// ---- layout -----------------------------------------------------------------------

LayoutArea Shell::currentArea() const {
  const double panelWidth = frmInfo ? outerRectTwips(frmInfo).width : kDataPanelWidthTwips;
  return layoutArea(platform::screenWidthTwips(), platform::screenHeightTwips(),
                    outerRectTwips(form1_.get()).height, app_.layout.showDataPanel, panelWidth);
}

void Shell::LoadLayout(std::string& path) {
  const LayoutLoad r = loadLayout(path, app_.defaultLayoutPath());
  path = r.path;
  app_.layout = r.layout;
}

bool Shell::SaveLayout(const std::string& path) { return saveLayout(path, app_.layout); }

void Shell::ApplyLayout() {
  if (destroying_) return;
  const bool wasApplying = app_.applyingLayout;
  app_.applyingLayout = true;
  if (app_.layout.showDataPanel != app_.viewDataMark) ViewData_Click();

  const LayoutArea area = currentArea();
  form1_->show();
  const WindowRect strip = outerRectTwips(form1_.get());
  setOuterRectTwips(form1_.get(), WindowRect{area.left, 0.0, area.width, strip.height});

  const auto places = placeWindows(app_.layout, area);
  for (int id = 1; id <= kLayoutWindowCount; ++id) {
    QWidget* w = viewWindow(viewOfLayoutWindow(id));
    if (places[id].visible) {
      w->show();
      setOuterRectTwips(w, places[id].rect);
    } else {
      w->hide();
    }
  }
  for (const int id : raiseOrder(app_.layout)) viewWindow(viewOfLayoutWindow(id))->raise();
  // A nested run (through the data panel) leaves the flag to the outer one.
  app_.applyingLayout = wasApplying;
}

void Shell::RecordLayout(ViewId window) {
  if (destroying_) return;
  std::array<WindowState, kLayoutWindowCount + 1> states{};
  for (int id = 1; id <= kLayoutWindowCount; ++id) {
    if (const QWidget* w = viewWindow(viewOfLayoutWindow(id)))
      states[id] = WindowState{w->isVisible(), outerRectTwips(w)};
  }
  recordLayout(app_.layout, layoutWindowId(window), states, currentArea(), dataPanelVisible());
}

void Shell::SwapViewSlots(ViewId a, ViewId b) {
  swapViewSlots(app_.layout, layoutWindowId(a), layoutWindowId(b));
}

// ---- commands -------------------------------------------------------------------------

void Shell::connectCommands() {
  Form1& f = *form1_;
  f.setCommand("Open", [this] { OpenClick(); });
  f.setCommand("Save", [this] { SaveClick(); });
  f.setCommand("SaveAs", [this] { SaveAsClick(); });
  f.setCommand("Exit", [this] { leave(); });
  f.setCommand("preferences", [this] { showPreferences(); });
  f.setCommand("ViewWaterLine", [this] {
    if (app_.designLoaded()) {
      app_.view.viewWaterLine = !app_.view.viewWaterLine;
      if (app_.view.viewWaterLine) DrawWaterline();
      form1_->startTimer1();
    }
    syncMenuMarks();
  });
  f.setCommand("AddBulkhead", [this] { addBulkhead(); });
  f.setCommand("RemoveBulkhead", [this] { removeBulkhead(); });
  f.setCommand("ViewDragCurves", [this] { showDragCurves(); });
  f.setCommand("Buttocks", [this] { toggleButtocks(); });
  f.setCommand("ShowPanelNumbers", [this] { togglePanelNumbers(); });
  f.setCommand("Save_Current_Layout", [this] {
    syncMenuMarks();
    if (!app_.designLoaded()) return;
    const std::string path = mCommonDialog::askSaveFile(kLayoutFilterSave, "TXT", form1_.get());
    if (path.empty()) return;
    // What is saved is the layout as last recorded.
    if (!SaveLayout(path)) platform::showMessage("The layout could not be saved to " + path);
  });
  f.setCommand("Load_Layout", [this] {
    if (!app_.designLoaded()) return;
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
  f.setCommand("Wireframe", [this] { setDrawMode(false); });
  f.setCommand("Solid", [this] { setDrawMode(true); });
  f.setCommand("About", [this] { showAbout(); });
  f.setCommand("OSV", [] { platform::openInBrowser(kWebsiteAddress); });

  f.onCloseRequested = [this] {
    if (!ending_) leave();
  };
  f.onActivated = [this] {
    if (app_.designLoaded()) form1_->startTimer1();
  };
  f.onStationStep = [this](bool forward) { stepStation(forward); };
}

void Shell::toggleButtocks() {
  app_.showButtocks = !app_.showButtocks;
  syncMenuMarks();
  runHook(app_.hooks.makesections);
  runHook(app_.hooks.drawTOPVIEWSCREEN);
  runHook(app_.hooks.drawRIGHTVIEWscreen);
  runHook(app_.hooks.drawBOTTOMVIEWSCREEN);
  runHook(app_.hooks.drawSECTIONscreens);
}

void Shell::togglePanelNumbers() {
  app_.view.showPanelNumbers = !app_.view.showPanelNumbers;
  syncMenuMarks();
  QCoreApplication::processEvents();
  runHook(app_.hooks.makesections);
  runHook(app_.hooks.drawRIGHTVIEWscreen);
  runHook(app_.hooks.drawTOPVIEWSCREEN);
  runHook(app_.hooks.drawBOTTOMVIEWSCREEN);
  runHook(app_.hooks.drawSECTIONscreens);
}

void Shell::setDrawMode(bool solid) {
  if (app_.designLoaded()) {
    app_.view.drawSolid = solid;
    form1_->startTimer1();
  }
  syncMenuMarks();
}

void Shell::ViewData_Click() {
  if (!app_.designLoaded() || !frmInfo) {
    syncMenuMarks();
    return;
  }
  if (frmInfo->isVisible()) {
    frmInfo->hide();
    app_.layout.showDataPanel = false;
    app_.viewDataMark = false;
  } else {
    frmInfo->show();
    app_.viewDataMark = true;
    app_.layout.showDataPanel = true;
    const WindowRect r = outerRectTwips(frmInfo);
    setOuterRectTwips(frmInfo, WindowRect{0.0, 0.0, r.width, platform::screenHeightTwips()});
  }
  syncMenuMarks();
  ApplyLayout();
  runHook(app_.hooks.GetCalculations);
  if (app_.view.viewWaterLine) DrawWaterline();
  form1_->startTimer1();
}

DesignHooks Shell::designHooks() {
  DesignHooks h;
  h.showMessage = [](const std::string& text, bool) { platform::showMessage(text); };
  h.setCaption = [this](const std::string& caption) {
    form1_->setWindowTitle(QString::fromStdString(caption));
  };
  h.emptyUndoRing = [this] {
    // The undo ring itself comes with the data panel; its entries go dark.
    form1_->action("Undo")->setEnabled(false);
    form1_->action("Redo")->setEnabled(false);
  };
  h.clearSelection = [this] { clearSelection(app_); };
  h.resetViewState = [this] {
    app_.currentStation = 0;
    app_.view.viewWaterLine = false;
    form1_->Text1()->setText(firstStationText(app_.units));
    stations_->Text1()->setText(firstStationText(app_.units));
    syncMenuMarks();
  };
  h.closeDataPanel = [this] {
    if (app_.viewDataMark) {
      app_.viewDataMark = false;
      syncMenuMarks();
      ViewData_Click();
    }
  };
  auto chain = [](const std::function<void()>& hook) { return [&hook](Design&) { runHook(hook); }; };
  h.floaterSegmentIDs = chain(app_.hooks.FloaterSegmentIDs);
  h.repositionTransomVertices = chain(app_.hooks.RepositionTransomVertices);
  h.positionFloaters = chain(app_.hooks.PositionFloaters);
  h.positionCockpits = chain(app_.hooks.PositionCockpits);
  h.getCalculations = chain(app_.hooks.GetCalculations);
  h.makesections = chain(app_.hooks.makesections);
  h.drawBottomView = [this] { runHook(app_.hooks.drawBOTTOMVIEWSCREEN); };
  h.drawTopView = [this] { runHook(app_.hooks.drawTOPVIEWSCREEN); };
  h.drawSideView = [this] { runHook(app_.hooks.drawRIGHTVIEWscreen); };
  h.drawStationsView = [this] { runHook(app_.hooks.drawSECTIONscreens); };
  h.processPendingEvents = [] { QCoreApplication::processEvents(); };
  h.startRecomputeTimer = [this] { form1_->startTimer1(); };
  h.showStationStepper = [this] { form1_->showStationStepper(true); };
  h.askSavePath = [this]() -> std::optional<std::string> {
    const std::string path = mCommonDialog::askSaveFile(kDesignFilter, "KVL", form1_.get());
    if (path.empty()) return std::nullopt;
    return path;
  };
  return h;
}

void Shell::OpenClick() {
  if (!confirmDiscardOrSave()) return;
  const DesignHooks h = designHooks();
  if (h.closeDataPanel) h.closeDataPanel();
  // The dialog starts at the current design; a cancel keeps it.
  const std::string path =
      mCommonDialog::askOpenFile(kDesignFilter, "KVL", form1_.get(), app_.design.designPath);
  if (path.empty()) return;
  OpenDesign(app_.design, path, h);
  syncMenuMarks();
}

bool Shell::openAtStart(const std::string& path) {
  const bool ok = OpenDesign(app_.design, path, designHooks());
  syncMenuMarks();
  return ok;
}

bool Shell::SaveClick() { return SaveDesign(app_.design, designHooks()); }

bool Shell::SaveAsClick() { return SaveDesignAs(app_.design, designHooks()); }

void Shell::showAbout() {
  if (!about_) about_ = std::make_unique<frmAbout>(joinPath(app_.programFolder, "about.png"), termsFetcher);
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void Shell::showPreferences() {
  if (!app_.designLoaded()) return;
  preferences_->fillFields();
  preferences_->show();
  preferences_->raise();
  preferences_->activateWindow();
}

void Shell::stepStation(bool forward) {
  app_.view.activeView = ViewId::None;
  if (!app_.designLoaded()) return;
  form1_->Text1()->setText(QString::fromStdString(stepCurrentStation(app_, forward)));
  if (app_.view.viewWaterLine) DrawWaterline();
}

// ---- leaving ---------------------------------------------------------------------------

bool Shell::confirmDiscardOrSave() {
  if (!app_.designModified()) return true;
  switch (platform::showMessage(kSaveWorkQuestion, platform::MessageButtons::YesNoCancel)) {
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
  clearSelection(app_);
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

int runKorvanel(int argc, char** argv) {
  QApplication qapp(argc, argv);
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
