// The boat wizard's state: everything its five pages hold (the typed texts,
// the chosen options, the slider positions, the page in front) and the point
// set of the boat under construction (the section points, the chine lists,
// the deck control points, the deck seams and the editors' drag state).
//
// One object lives as long as the wizard window. The window shows it and
// forwards its events to the functions of wizard_pages.h and
// wizard_editors.h; the generators read it when the wizard finishes.
//
// Positions are inches: x along the boat from the bow, y up, z across (the
// half-breadth of the drawn side).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/imported_design.h"

namespace kv {

// The pages, in the order of the flow.
enum class WizardPage {
  General = 0,    // name and weights
  BowStern = 1,   // stern type, length, beam
  DeckStyle = 2,  // deck style, deck lines, cockpit sizes
  Section = 3,    // the section editor
  Deck = 4,       // the deck editors; its Next finishes
};

// The four options of the "Deck Style..." frame.
enum class DeckOption { KayakCockpit, RecessedKayakCockpit, CoveredEnds, CoveredDeck };
// The two options of the "Deck Lines Originate From ..." frame.
enum class DeckLines { Centerline, OuterEdge };

// A slider's range and design default.
struct SliderRange {
  int minimum;
  int maximum;
  int defaultValue;
  int tickEvery;
  int largeStep;
  int smallStep;
};
inline constexpr SliderRange kSliderLength{48, 360, 204, 6, 1, 1};
inline constexpr SliderRange kSliderBeam{12, 120, 23, 6, 1, 1};
inline constexpr SliderRange kSliderBeamAtLengthPercent{45, 60, 55, 1, 5, 5};
inline constexpr SliderRange kSliderHullPanels{1, 10, 2, 1, 1, 1};
inline constexpr SliderRange kSliderDeckPanels{1, 10, 3, 1, 1, 1};

// The three drag flags of the deck views and the fifteen of the section view,
// held as the one point being dragged (at most one is ever set).
enum class SectionPoint {
  None,
  hp1,
  hp2,
  hp3,
  hp4,
  hp5,
  hp6,
  hp7,
  btp1,
  btp2,
  btp3,
  btp4,
  stp1,
  stp2,
  stp3,
  stp4,
};
enum class DeckPoint { None, frontDeck, deckBack, rimSide };

struct WizardState {
  // ---- the pages' controls ---------------------------------------------------
  WizardPage page = WizardPage::General;
  std::string txtFileName = "Design 1";
  // Display units (start-up writes them in the units in force).
  std::string txtPaddlerWeight = "200";
  std::string TxtPaddler2Weight = "0";
  std::string txtCargoWeight = "50";
  std::string txtCockpitLength = "33";
  std::string txtCockpitWidth = "18";
  std::string txtCockpitAftToCG = "11";
  int sternIndex = 0;  // cmbStern: 0 "Standard", 1 "Transom"
  int sliderLength = kSliderLength.defaultValue;
  int sliderBeam = kSliderBeam.defaultValue;
  int sliderBeamAtLengthPercent = kSliderBeamAtLengthPercent.defaultValue;
  int sliderHullPanels = kSliderHullPanels.defaultValue;
  int sliderDeckPanels = kSliderDeckPanels.defaultValue;
  DeckOption deckOption = DeckOption::RecessedKayakCockpit;
  DeckLines deckLines = DeckLines::Centerline;
  bool cockpitFrameVisible = false;  // frmWizardCockpit
  // The deck-style picture in front: its file name within the program folder.
  std::string deckStylePicture;

  // ---- values kept for the generators ---------------------------------------------
  int deckStyle = 0;
  bool bowIsTransom = false;
  bool sternIsTransom = false;
  std::string wizardDesignPath;
  double wizardPaddlerWeight = 0.0;  // pounds
  double wizardPaddler2Weight = 0.0;
  double wizardCargoWeight = 0.0;
  double boatLength = kSliderLength.defaultValue;
  int hullPanelCount = kSliderHullPanels.defaultValue;
  int deckPanelCount = kSliderDeckPanels.defaultValue;
  double beamStationFraction = 0.0;
  // The open design's imported hull while the wizard runs on it (the main
  // window is disabled meanwhile, so it cannot change); null without one.
  std::shared_ptr<const ImportedDesign> imported;
  // The generators' working sections, 0..hullPanelCount, sized by the finish.
  std::vector<Point3D> stationFwd, stationAft, stationWork1, stationWork2, stationWork3, stationWork4,
      stationWork5, stationWork6;

  // ---- the point set ----------------------------------------------------------------
  Point3D hp1, hp2, hp3, hp4, hp5, hp6, hp7;
  Point3D btp1, btp2, btp3, btp4;
  Point3D stp1, stp2, stp3, stp4;
  // Chine points of the widest, bow and stern sections, 0..hullPanelCount,
  // rebuilt by every redraw of the section view.
  std::vector<Point3D> stationMid, stationBow, stationStern;

  Point3D sheerBow, sheerBowHandle, sheerWidestFwd, sheerWidest, sheerWidestMirror, sheerWidestAft,
      sheerSternHandle, sheerStern, sheerSternMirror;
  Point3D centerBow, centerBowHandle, centerWidestFwd, centerWidest, centerWidestAft, centerSternHandle,
      centerStern;
  Point3D frontDeck, frontDeckHandle, deckBack, deckBackHandle, deckBowHandle, deckSternHandle,
      deckSternCrown;
  Point3D rimSide, rimSideAft, rimSideFwdHandle, rimSideAftHandle, rimFrontHandle, rimBackHandle;
  Point3D innerRimFront, innerRimSide, innerRimBack, innerRimSideFwdHandle, innerRimSideAftHandle,
      innerRimFrontHandle, innerRimBackHandle;

  // Deck seams, 0..deckPanelCount, rebuilt by every redraw of the deck views.
  std::vector<Point3D> seamFwdEnd, seamFwdHandle, seamAftEnd, seamAftHandle, seamMid, seamMidAft,
      seamMidFwdHandle, seamMidAftHandle;
  int transomSeamCount = 0;
  int transomSeamSplit = 0;
  int seamTally = 0;
  // Why the last preview could not place every seam (the lists are then
  // empty); empty when it could.
  std::string seamError;
  // Why the imported hull's deck could not be set up (its cockpit rim is not
  // described); empty when it could.
  std::string importedDeckError;

  // ---- previews and editors ----------------------------------------------------------
  double previewBeam = 0.0;
  double previewLength = 0.0;
  double frontViewUnit = 0.0;
  double frontViewLeft = 0.0, frontViewRight = 0.0, frontViewBottom = 0.0, frontViewTop = 0.0;
  double pickRadius = 0.0;
  double mouseX = 0.0, mouseY = 0.0;
  bool dragging = false;
  SectionPoint sectionPicked = SectionPoint::None;
  DeckPoint deckPicked = DeckPoint::None;
};

}  // namespace kv
