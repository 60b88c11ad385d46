// The deck styles' starting points, previews and deck seams.
//
// The sixteen styles are described by the rows of DeckStyleTable(): what
// covers the boat (the family: covered deck, covered ends, kayak cockpit,
// recessed kayak cockpit), where the deck lines start (the centre line or the
// outer edge) and the stern (standard or transom). One set-up and one preview
// serve them all, each reading the row's three settings where the styles
// differ.
//
// The seam lists (0..deckPanelCount, seam i in element i for i = 0..D - 2)
// and the counts seamTally, transomSeamCount and transomSeamSplit are what the
// generators read. A preview whose seams cannot all be placed with finite
// points leaves the lists empty and says why in seamError, so a generator
// never writes half a deck.
#pragma once

#include <optional>

#include "core/draw/picture_surface.h"
#include "core/wizard/wizard_state.h"

namespace kv {

struct DeckStyleShape {
  DeckOption family = DeckOption::CoveredDeck;
  DeckLines lines = DeckLines::Centerline;
  bool transom = false;
};
// The description of a deck style drawn by the program itself; none for the
// imported hull's style or an unknown code.
std::optional<DeckStyleShape> DeckStyleShapeOf(int deckStyle);

// The starting control points of the current style (hp1.x already 0).
void SetUpDeckStyle(WizardState& s, double lengthUnitFactor);
// The deck's crown as the set-up builds it on the current section: the two
// sheer points of the widest section and, on the centre line between them,
// the point that carries the crown (CrownPointOf), all at the widest
// station. None where the section gives no crown: the imported hull's style
// (its deck comes from the imported design), an unknown code, and a cockpit
// deck on a sheer at the centre line, where no cockpit fits (the cockpit
// check refuses that section with its own message).
struct DeckCrown {
  Point3D sheerMirror, crown, sheer;
};
std::optional<DeckCrown> SetUpCrownOf(const WizardState& s);
// Draws the current style's deck into the two views (either may be null) and
// rebuilds its seams and counts; the frame has sized the seam lists first.
void PreviewDeckStyle(WizardState& s, PictureSurface* top, PictureSurface* side);

// The imported hull's deck (code 907): code 7's deck with its sheer, deck
// ridges and cockpit rim taken from the imported curves. A design whose first
// deck segment names no rim curve is refused (importedDeckError, and the
// preview's seamError) rather than built round stale rim points.
void SetUpImportedDeck(WizardState& s, double lengthUnitFactor);
void PreviewImportedDeck(WizardState& s, PictureSurface* top, PictureSurface* side);

inline constexpr const char* kImportedRimMessage =
    "The imported design does not describe its cockpit rim, so no deck can be built on it.";
inline constexpr const char* kNoImportedHullMessage =
    "The imported hull is no longer loaded. Open the design that carries it and start the wizard again.";

// The texts a failed seam pass leaves in seamError.
inline constexpr const char* kDeckSeamsMessage =
    "The deck seams cannot be placed on this deck. Move the deck points back toward their starting places.";

}  // namespace kv
