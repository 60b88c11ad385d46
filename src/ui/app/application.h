// The application object: it owns the workspace (the core state), the main
// window, the five view windows and the shell's own windows, and ties them
// together: the window layout, the menu commands that start the workspace's
// sequences, leaving. It is the workspace's ShellPort (message boxes, the
// save dialog, the caption, letting events run, Timer1, the stepper).
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app/design_commands.h"
#include "core/app/shell_port.h"
#include "core/app/workspace.h"
#include "ui/app/form1.h"
#include "ui/app/frm_about.h"
#include "ui/app/frm_new.h"
#include "ui/app/frm_preferences.h"
#include "ui/datapanel/data_panel.h"
#include "ui/hydrostatics/frm_friction.h"
#include "ui/panels/frm_print_panels.h"
#include "ui/panels/frm_puzzle_joints_ar.h"
#include "ui/render3d/frm_render.h"
#include "ui/views/view_frame.h"
#include "ui/views/view_host.h"
#include "ui/views/view_repaints.h"
#include "ui/wizard/frm_wizard.h"

namespace kv {

inline constexpr const char* kSaveWorkQuestion = "Do you wish to save your work?";
inline constexpr const char* kDesignFilter = "KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*";
inline constexpr const char* kLayoutFilterSave = "TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
inline constexpr const char* kLayoutFilterOpen = "Txt Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
// Help > Ostervale Website when no browser could be started: the address,
// so the user can open it by hand.
inline constexpr const char* kNoBrowserMessage = "No web browser could be started. The website is at ";

class Shell : public QObject, public ViewHost, public ShellPort {
  Q_OBJECT
 public:
  // programFolder: where the shipped files are; configFolder: where prf and
  // the layouts are written.
  Shell(std::string programFolder, std::string configFolder);
  ~Shell() override;

  // Start-up: preferences and units, the selection, the default layout, then
  // the main window's load step (which applies the layout and shows the five
  // view windows).
  void Main();

  // ---- ViewHost ---------------------------------------------------------------
  Workspace& workspace() override { return ws_; }
  void RecordLayout(ViewId window) override;
  void ApplyLayout() override;
  void SwapViewSlots(ViewId a, ViewId b) override;
  QWidget* viewWindow(ViewId id) override;
  void startTimer1() override { form1_->startTimer1(); }
  ViewRepaints& viewRepaints() override { return *repaints_; }
  bool applyingLayout() const override { return applyingLayout_; }
  // Marks the windows as being placed by the layout (tests move a window
  // as if the layout did).
  void setApplyingLayout(bool applying) { applyingLayout_ = applying; }

  // ---- windows --------------------------------------------------------------------
  Form1& form1() { return *form1_; }
  MainViewFrame& frmRightView() { return *right_; }
  MainViewFrame& frmTopView() { return *top_; }
  MainViewFrame& frmBottomView() { return *bottom_; }
  StationsViewFrame& frmStationsView() { return *stations_; }
  VolDistViewFrame& frmVolDistView() { return *volDist_; }
  frmPreferences& preferencesWindow() { return *preferences_; }
  // Created on first showing.
  frmAbout* aboutWindow() { return about_.get(); }
  // The resistance chart of View > Drag Curves; made afresh each time it is
  // shown after being closed.
  frmFriction* frictionWindow() { return friction_.get(); }
  // The boat wizard; made on its first run and again after its close button.
  frmWizard* wizardWindow() { return wizard_.get(); }
  // The panel layout window of Plans; made at each opening.
  frmPrintPanels* panelLayoutWindow() { return printPanels_.get(); }
  frmPuzzleJointsAR* jointPlacementWindow() { return puzzleJoints_.get(); }

  // The data panel, docked at the left when shown.
  DataPanel& dataPanel() { return *dataPanel_; }

  // ---- layout -------------------------------------------------------------------
  void LoadLayout(std::string& path);
  FileWriteResult SaveLayout(const std::string& path);

  // ---- commands -------------------------------------------------------------------
  void ViewData_Click();
  // Shows or hides the data panel and keeps it so in the layout (View > Data
  // and the panel's own frame).
  void showDataPanel(bool shown);
  // File > Open, File > Save, File > Save As. Open asks to save a modified
  // design before anything else.
  void OpenClick();
  // Opens a design file without asking (the screenshot script's design at
  // start). false when it could not be read (the message was shown).
  bool openAtStart(const std::string& path);
  bool SaveClick();
  bool SaveAsClick();
  void showAbout();
  // Help > Ostervale Website.
  void openWebsite();
  void showPreferences();
  void stepStation(bool forward);
  // View > Drag Curves.
  void showDragCurves();
  // File > New: asks to save a modified design, then shows the new-design
  // dialog over the disabled main window.
  void showNewDesign();
  // Made on the first File > New, then only hidden.
  frmNew* newDesignWindow() { return newDesign_.get(); }
  // File > New - Row Boat Wizard: asks to save a modified design, then shows
  // the wizard on page 0 over the disabled main window.
  void showWizard();
  // Plans > "Quick Preview Panels" and "High Quality Panels": the panel
  // layout over the disabled main window; nothing without a design.
  void showPanelLayout(bool highQuality);
  void showPuzzleJoints();
  // View > 3D Rendering: opens the 3D view afresh; the main window and the
  // data panel stay disabled until it closes.
  void show3DView();
  // The 3D view, made afresh by each View > 3D Rendering.
  frmRender* renderWindow() { return render_.get(); }
  // Sets the menu's check marks from the state (after a command, or after
  // another part of the program changed a mark).
  void syncMenuMarks();

  // Asks "Do you wish to save your work?" when the design has changes. true
  // when the caller may go on: No, or Yes and the save succeeded (or nothing
  // to save). Cancel, and a save that was cancelled or failed, give false.
  // New, Open and the wizard ask this before they replace the design.
  bool confirmDiscardOrSave();
  // New and New - Row Boat Wizard, before their dialog shows: asks to save a
  // modified design, clears the selection and disables the main window (the
  // dialog enables it again when it closes). false when the user cancelled.
  bool prepareNewDesign();
  // Exit, and closing the main window.
  void leave();

  // File > Save as the leaving prompt runs it: true when the design was
  // written. Empty until saving lands: then Yes never ends the program.
  std::function<bool()> saveDesign;
  // Ends the program; tests replace it.
  std::function<void()> endProgram;
  // How the About window fetches its terms (tests answer without a network).
  frmAbout::Fetcher termsFetcher;
  // Opens an address in the user's browser; false when none could be
  // started (tests replace it).
  std::function<bool(const std::string&)> openBrowser;

  // ---- ShellPort ------------------------------------------------------------------
  void showMessage(const std::string& text, bool exclamation) override;
  std::optional<std::string> askSavePath() override;
  void setCaption(const std::string& caption) override;
  void processEvents() override;
  void startRecomputeTimer() override { form1_->startTimer1(); }
  void stopRecomputeTimer() override { form1_->Timer1().stop(); }
  void startNudgeRecomputeTimer() override { form1_->startTimer3(); }
  void showStationStepper() override { form1_->showStationStepper(true); }
  void closeDataPanel() override;
  void showBusy(bool busy) override;

 private:
  LayoutArea currentArea() const;
  bool dataPanelVisible() const { return dataPanel_ && dataPanel_->isVisible(); }
  // Shows the data panel at the screen's left edge, full height, or hides it.
  void dockDataPanel(bool shown);
  void loadMainWindow();
  void connectCommands();
  // A menu shortcut may run: no dialog waits for an answer, one of the
  // windows the design is worked in is active and no text box has the focus.
  bool shortcutReachesDesign();
  void EndProgram();
  // What the main window shows of the workspace: the station read-outs, the
  // menu marks, the Undo and Redo entries.
  void showChange(Change what);
  void showStation();

  Workspace ws_;
  std::unique_ptr<Form1> form1_;
  // Before the view frames, which join it, and gone after them.
  std::unique_ptr<ViewRepaints> repaints_;
  std::unique_ptr<MainViewFrame> right_;
  std::unique_ptr<MainViewFrame> top_;
  std::unique_ptr<MainViewFrame> bottom_;
  std::unique_ptr<StationsViewFrame> stations_;
  std::unique_ptr<VolDistViewFrame> volDist_;
  std::unique_ptr<frmPreferences> preferences_;
  std::unique_ptr<DataPanel> dataPanel_;
  std::unique_ptr<frmAbout> about_;
  std::unique_ptr<frmFriction> friction_;
  std::unique_ptr<frmWizard> wizard_;
  std::unique_ptr<frmNew> newDesign_;
  std::unique_ptr<frmPrintPanels> printPanels_;
  std::unique_ptr<frmRender> render_;
  std::unique_ptr<frmPuzzleJointsAR> puzzleJoints_;
  // "Working", while the layout's panels develop.
  QWidget* working_ = nullptr;
  bool ending_ = false;
  bool destroying_ = false;
  // ApplyLayout is placing the windows: their moves are not recorded.
  bool applyingLayout_ = false;
};

// Starts the program: the entry of the executable.
int runKorvanel(int argc, char** argv);

}  // namespace kv
