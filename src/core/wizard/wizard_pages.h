// The wizard's pages as functions over its state: the read-out texts, the
// resets when the wizard is opened, the deck-style table, the seeding of the
// hull on the bow and stern page, the checks of the name and the cockpit
// sizes, and Next and Back on every page up to the deck page. The finish is
// in the app library (wizard_finish.h); the editors are in wizard_editors.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/wizard/wizard_state.h"

namespace kv {

// ---- read-outs ---------------------------------------------------------------------

// The length read-out of a whole number of inches: " 17'  0\", 5.1816 meters".
std::string FeetInchesMetresText(double inches);
// "Beam Over All At  55% of Length Over All ".
std::string BeamLengthPercentText(int percent);

// ---- deck styles ---------------------------------------------------------------------

struct DeckStyleRow {
  bool sternIsTransom;
  DeckOption option;
  DeckLines lines;
  int code;
  const char* picture;  // file name in the program folder
};
// The seventeen codes; 907 (the imported hull) shares code 7's picture.
const std::array<DeckStyleRow, 17>& DeckStyleTable();
// The row for a stern, two options and whether an imported design is loaded.
const DeckStyleRow& LookUpDeckStyle(bool sternIsTransom, DeckOption option, DeckLines lines, bool yakLoaded);
bool isCockpitDeck(DeckOption option);

// The choice run by every option click and by the bow and stern page's Next:
// the code, its picture, and the cockpit frame shown exactly when a cockpit
// deck is chosen and no imported design is loaded.
void UpdateDeckStyle(WizardState& s, bool yakLoaded);

// ---- opening -------------------------------------------------------------------------

// The resets of a new run of the wizard (from the File menu): the stern back
// to "Standard", the length from its slider, the hull panel count from its
// slider, the cockpit frame as the deck option says, page 0 in front.
// Everything else the user typed or chose stays.
void ResetForNewRun(WizardState& s);

// ---- seeding -------------------------------------------------------------------------

// What the seeding takes from an imported design. The section (the lower
// cubic segment of its widest section from the sheer to the keel, x the
// half-breadth and y the height, inches) is optional: without it the section
// is seeded from the beam.
struct ImportedSeed {
  double yakLength = 0.0;             // inches
  std::array<Point3D, 14> yakHull{};  // points 1..13, millimetres, y downward
  std::optional<std::array<Point3D, 4>> section;
};

// The bow and stern page's Next: seeds hp1..hp7, btp1..btp4, stp1..stp4,
// boatLength and the transom flags, then runs the deck-style choice and
// brings the deck-style page to the front. `imported` is given exactly when
// an imported design is loaded; a length or a height of it that is not a
// number gives way to the sliders' value.
void SeedHull(WizardState& s, const ImportedSeed* imported);

// ---- checks --------------------------------------------------------------------------

// The boat's name as a file name: not empty, no "/" or "\", not "." or "..".
bool isUsableBoatName(std::string_view name);
inline constexpr const char* kBadBoatNameMessage =
    "Please give the boat a name that can be used as a file name (not empty, no \"/\" or \"\\\").";

inline constexpr const char* kCockpitWidthMessage = "The cockpit must be narrower than the beam of the deck.";
inline constexpr const char* kCockpitLengthMessage = "The cockpit must lie within the length of the boat.";

// The cockpit boxes in inches, or the message that tells what is wrong with
// them (lengthUnitFactor: display length per inch). The cockpit must fit the
// chosen style's deck: its rim within the sheer of the widest section and
// its opening within the boat's length (a recess reaches a quarter of the cockpit's length ahead
// of the rim and a fifth behind it; a plain cockpit's rim is its opening).
struct CockpitCheck {
  bool ok = false;
  double length = 0.0, width = 0.0, aftToCG = 0.0;  // inches
  std::string message;
};
CockpitCheck CheckCockpit(const WizardState& s, double lengthUnitFactor);

// Whether a deck style builds its cockpit from the three cockpit boxes (the
// kayak and recessed kayak cockpits the program draws itself; the imported
// hull's cockpit comes from the imported design).
bool ReadsCockpitSize(int deckStyle);
// The cockpit check for the chosen style: empty when the style reads no
// cockpit boxes or they fit. While the boxes are hidden (an imported design
// is loaded) the message names the style and says where its size is chosen.
// Run on leaving the deck-style page and the section page, and at the finish.
std::string CockpitProblem(const WizardState& s, double lengthUnitFactor);

// ---- the flow -------------------------------------------------------------------------

struct WizardContext {
  bool yakLoaded = false;
  const ImportedSeed* imported = nullptr;  // set exactly when yakLoaded
  double weightUnitFactor = 1.0;
  std::string weightUnitSuffix = " lbs";
  double lengthUnitFactor = 1.0;
  std::string designsFolder;  // where the design file goes
};

// Next on pages 0 to 3. On a failed check the page stays and the message
// says why; otherwise the next page is in front and the values it needs are
// ready (the chine lists for the section page, the deck set-up for the deck
// page). Empty message on success. The deck page's Next is the finish.
std::string WizardNext(WizardState& s, const WizardContext& c);
// Back on pages 1 to 4.
void WizardBack(WizardState& s, const WizardContext& c);

// Page 0's Next, step by step: the weights in pounds and the design path.
// Nothing is stored when the name cannot be a file name or a weight box is
// refused (not one number, a negative weight, no first paddler); the
// message says why. Empty when stored.
std::string StoreGeneralPage(WizardState& s, const WizardContext& c);
// The section page's Next before the deck page opens: the sheer never level
// with the stern's top, the bow's top never level with the sheer.
void NudgeSectionHeights(WizardState& s);

}  // namespace kv
