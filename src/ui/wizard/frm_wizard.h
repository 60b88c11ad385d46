// The boat wizard window ("Korvanel - Boat Wizard"): five pages on top of
// each other and a Cancel button below them. It shows the wizard's state
// (core/wizard) in its controls and forwards every click, text, slider move
// and mouse event to the core's page, editor and finish functions.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "core/app/workspace.h"
#include "core/wizard/wizard_pages.h"
#include "core/wizard/wizard_state.h"
#include "platform/picture_widget.h"

class QAbstractButton;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;

namespace kv {

class frmWizard : public QWidget {
  Q_OBJECT
 public:
  // programFolder: where the pictures are shipped.
  frmWizard(Workspace& ws, std::string programFolder);
  ~frmWizard() override;

  WizardState& state() { return state_; }

  // The File menu's entry: a new run from page 0 with the stern back to
  // "Standard" (everything else the user left stays), shown.
  void openForNewRun();

  // Every way out of the wizard (Cancel, the finish, the close button) calls
  // this after hiding it: the shell enables the main window again.
  std::function<void()> onLeave;
  // Asked before the imported-hull style's new design replaces the open one:
  // the shell's question about saving it; false keeps the open design.
  std::function<bool()> confirmDiscard;
  // Closed with its title-bar button: the next run starts from a fresh window.
  bool closedByUser() const { return closedByUser_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildGeneralPage();
  void buildBowSternPage();
  void buildDeckStylePage();
  void buildSectionPage();
  void buildDeckPage();

  // The units, the designs folder and the imported design, if one is loaded.
  WizardContext context();
  // The controls from the state; the pictures of the page in front.
  void showState();
  void showDeckStylePicture();
  void drawFrontView();
  void drawDeckViews();
  void showFinishNote();
  void next();
  void back();
  void cancel();
  void finish();
  void leave();
  void setButtonsEnabled(bool enabled);
  // The typed weights and cockpit sizes from the units in force before the
  // last switch to the units now in force.
  void convertUnits(const DisplayUnits& from, const DisplayUnits& to);

  Workspace& ws_;
  std::string programFolder_;
  WizardState state_;
  ImportedSeed importedSeed_;
  int subscription_ = 0;
  bool showing_ = false;  // the controls are being set from the state
  bool finishing_ = false;
  bool closedByUser_ = false;

  QStackedWidget* pages_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLineEdit* txtFileName_ = nullptr;
  QLineEdit* txtPaddlerWeight_ = nullptr;
  QLineEdit* TxtPaddler2Weight_ = nullptr;
  QLineEdit* txtCargoWeight_ = nullptr;
  QLabel* lblWeight_[3] = {};
  QComboBox* cmbStern_ = nullptr;
  QStackedWidget* sternPictures_ = nullptr;
  QLabel* lblFeet_ = nullptr;
  QLabel* lblBeamFeet_ = nullptr;
  QLabel* LblBeamLengthPercent_ = nullptr;
  QSlider* SliderLength_ = nullptr;
  QSlider* SliderBeam_ = nullptr;
  QSlider* SliderBeamAtLengthPercent_ = nullptr;
  QLabel* picDeckStyle_ = nullptr;
  QRadioButton* optCenterline_ = nullptr;
  QRadioButton* optEdge_ = nullptr;
  QRadioButton* optOneCockpit_ = nullptr;
  QRadioButton* optOneRecessedCockpit_ = nullptr;
  QRadioButton* optCoveredEnds_ = nullptr;
  QRadioButton* optCoveredDeck_ = nullptr;
  QGroupBox* frmWizardCockpit_ = nullptr;
  QLineEdit* txtCockpitLength_ = nullptr;
  QLineEdit* txtCockpitWidth_ = nullptr;
  QLineEdit* txtCockpitAftToCG_ = nullptr;
  platform::PictureWidget* picFront_ = nullptr;
  QSlider* SliderHullPanels_ = nullptr;
  platform::PictureWidget* picTop_ = nullptr;
  platform::PictureWidget* picSide_ = nullptr;
  QSlider* sldrNumberOfDeckPanels_ = nullptr;
  QPushButton* finish_ = nullptr;
  QLabel* finishNote_ = nullptr;
  std::vector<QPushButton*> buttons_;
};

}  // namespace kv
