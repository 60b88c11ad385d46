// The imported hull cut at one position along its length, and the height of
// one of its section curves at a half-breadth.
//
// The imported curves are in millimetres with y growing downward; a returned
// section's `curve` is in inches with y growing upward (x a half-breadth, z
// the position in millimetres). Nothing here keeps state: every call reads
// the imported design it is given and builds a fresh section, so the passes
// may call it from several threads at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/hull_model.h"
#include "core/model/imported_design.h"

namespace kv {

// A line of the imported hull that holds no piece at the asked position. The
// section still comes back, with that line's value left at 0.
enum YakFallThrough : unsigned {
  kYakFellOffDeck = 1u,
  kYakFellOffSheer = 2u,
  kYakFellOffSheerZ = 4u,
  kYakFellOffHull = 8u,
};

// The texts of the lines in `mask`, in the order deck, sheer, sheer z, hull:
// "fall thru on deck", "fall thru on sheer", "fall thru on sheer z",
// "fall thru on hull".
std::vector<std::string> YakFallThroughMessages(unsigned mask);

// The whole section at `fraction` of the imported hull's length: deck,
// sheer and keel points, the four control values, the four handles and the
// seven curve points. Lines that hold no piece there are or-ed into
// `*fellThrough` when it is given, and otherwise kept for
// TakeImportedCurveFallThrough (safe from any thread).
YakSection YakSectionAt(const ImportedDesign& yak, double fraction, unsigned* fellThrough = nullptr);
// Only what the upper curve (deck centre line to sheer) needs: curve points
// 1 to 4.
YakSection YakUpperSectionAt(const ImportedDesign& yak, double fraction, unsigned* fellThrough = nullptr);
// Only what the lower curve (sheer to keel) needs: curve points 4 to 7; the
// position is not held to the deck's start.
YakSection YakLowerSectionAt(const ImportedDesign& yak, double fraction, unsigned* fellThrough = nullptr);

// The height, in hull lengths, of the imported section curve at station x
// (hull lengths) and half-breadth `position` (hull lengths): selector 1 the
// upper curve, any other the lower one; a non-zero `skip` gives 0. A
// `modelScale` of 0 gives 0 as well.
double YakCurveValueAt(const ImportedDesign& yak, double modelScale, double x, double position,
                       std::int16_t selector, std::uint8_t skip, unsigned* fellThrough = nullptr);

// The curves every design follows unless given others
// (Design::importedCurveHeight), which the chine queries, the tracers and the
// floaters ask: the design's own imported hull, 0 when it carries none (a
// "1.5" file may mark chines to follow a hull it does not carry). Lines that
// fell through are kept for TakeImportedCurveFallThrough. (hull_model.h
// declares it too, as the designs' default.)
double ImportedCurveHeight(const Design& d, double x, double position, std::int16_t selector,
                           std::uint8_t skip);

// The lines that fell through, in calls without a `fellThrough`, since the last call,
// and forgets them: the workspace shows them once per operation.
unsigned TakeImportedCurveFallThrough();

// Why the imported hull cannot be evaluated, or "" when it can: no section,
// a hull of no length, sections out of order or outside 0..100, a deck piece
// of no length where another is continued from it.
std::string ImportedDesignProblem(const ImportedDesign& yak);

}  // namespace kv
