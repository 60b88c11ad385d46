// The deck styles' starting points and seams: the worked boats of each
// family as tables, and properties every style keeps at its starting points
// for every deck-panel count.
#include "core/wizard/deck_styles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/bezier.h"
#include "core/model/design_file_reader.h"
#include "core/model/model_test_util.h"
#include "core/wizard/wizard_editors.h"
#include "support/deck_style_state.h"

namespace kv {
namespace {

using test::DeckStyleState;

// Style codes that the property test walks. Each must have a shape from DeckStyleShapeOf, and each
// is drawn with second arguments 1 through 10.
constexpr int kCodes[] = {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 16, 17, 701, 801, 1601, 1701};

// One expected point: the style code, a label, a getter that reads the point from a drawn state,
// three coordinates, and one tolerance shared by all three axes.
struct PointCase {
  int code;
  const char* name;
  Point3D (*get)(const WizardState&);
  double x, y, z;
  // Tolerances follow the digits written: 1e-12 where the value is exact, 1e-3 or 1e-4 where fewer
  // decimals are given.
  double tol;
};

// Expands to two initializers, filling name with the field's name as a string and get with a
// capture-less lambda returning that field; only a capture-less lambda converts to the function
// pointer.
#define PT(field) #field, [](const WizardState& s) { return s.field; }

// The wizard's default boat: length 204, beam 23 at 55 %, cockpit 33 x 18,
// 11 aft of the widest station, inches.
const PointCase kStartingPoints[] = {
    {701, PT(sheerBowHandle), 33.207473, 9.089037, 6.888467, 1e-6},
    {701, PT(sheerSternHandle), 171.115235, 8.255297, 8.37881, 1e-6},
    {701, PT(centerBowHandle), 33.912603, 9.063741, 0, 1e-6},
    {701, PT(centerSternHandle), 170.066631, 8.222457, 0, 1e-6},
    {701, PT(innerRimBack), 123.2, 8.816667, 0, 1e-6},
    {701, PT(deckBack), 129.8, 8.816667, 0, 1e-6},
    {701, PT(innerRimFront), 90.2, 9.4875, 0, 1e-6},
    {701, PT(frontDeck), 81.95, 10.996875, 0, 1e-6},
    {701, PT(deckBowHandle), 16.998719, 11.291268, 0, 1e-6},
    {701, PT(deckSternHandle), 187.014513, 9.647694, 0, 1e-6},
    {701, PT(deckSternCrown), 204, 10.35, 0, 1e-12},
    {701, PT(rimSide), 112.2, 7.753822, 10.25, 1e-6},
    {701, PT(rimFrontHandle), 81.95, 10.996875, 5.125, 1e-6},
    {801, PT(rimFrontHandle), 81.95, 10.2421875, 5.125, 1e-6},
    {801, PT(rimBackHandle), 129.8, 8.816667, 5.125, 1e-6},
    {1601, PT(deckSternCrown), 204, 11.171398, 0, 1e-6},
    {1601, PT(deckSternHandle), 187.217299, 9.651885, 3.132068, 1e-6},
    {1601, PT(rimSide), 112.2, 7.753822, 10.25, 1e-6},
    {1701, PT(rimFrontHandle), 81.95, 10.2421875, 5.125, 1e-6},
    {16, PT(deckBack), 123.2, 8.816667, 0, 1e-6},
    {16, PT(frontDeck), 90.2, 10.996875, 0, 1e-6},
    {16, PT(deckSternCrown), 204, 11.1714, 0, 1e-4},
    {16, PT(rimSide), 112.2, 7.9993, 9, 1e-4},
    {7, PT(deckSternCrown), 204, 10.35, 0, 1e-12},
    {7, PT(rimSide), 112.2, 7.9993, 9, 1e-4},
    {0, PT(frontDeck), 112.2, 10.996875, 0, 1e-6},
    {0, PT(deckSternCrown), 204, 10.35, 0, 1e-12},
    {9, PT(deckSternCrown), 204, 11.1714, 0, 1e-4},
    {2, PT(frontDeck), 61.2, 10.996875, 0, 1e-6},
    {2, PT(deckBack), 163.2, 11.308333, 0, 1e-6},
    {2, PT(frontDeckHandle), 40.8, 11.308333, 0, 1e-6},
    {2, PT(deckBackHandle), 180.2, 11.308333, 0, 1e-6},
    {2, PT(rimSide), 78.2, 7.913, 10.248, 1e-3},
    {2, PT(rimSideAft), 153, 7.967, 9.533, 1e-3},
    {11, PT(deckSternCrown), 204, 11.171398, 0, 1e-6},
    {11, PT(rimSide), 78.2, 7.913, 10.248, 1e-3},
    {11, PT(rimSideAft), 153, 7.966, 10.519, 1e-3},
};

// Builds each case's state from the code alone and checks every axis; the trace names code and
// field, so a failing row can be found in the table.
TEST(DeckStyleSetUp, WorkedBoats) {
  for (const PointCase& c : kStartingPoints) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.name);
    const Point3D p = c.get(DeckStyleState(c.code));
    EXPECT_NEAR(p.x, c.x, c.tol);
    EXPECT_NEAR(p.y, c.y, c.tol);
    EXPECT_NEAR(p.z, c.z, c.tol);
  }
}

// Only x is checked for these handles, at the default boat's values.
TEST(DeckStyleSetUp, HandlesBesideTheOpening) {
  const WizardState r = DeckStyleState(701);
  EXPECT_NEAR(r.innerRimSideFwdHandle.x, 102.116667, 1e-6);
  EXPECT_NEAR(r.innerRimSideAftHandle.x, 121.0, 1e-9);
  EXPECT_NEAR(r.rimSideFwdHandle.x, 97.075, 1e-9);
  EXPECT_NEAR(r.rimSideAftHandle.x, 127.6, 1e-9);
  const WizardState k = DeckStyleState(16);
  EXPECT_NEAR(k.rimSideFwdHandle.x, 104.8667, 1e-4);
  EXPECT_NEAR(k.rimSideAftHandle.x, 117.7, 1e-9);
  // The covered ends' edge handles next to the ridge never reach over it.
  for (int code : {2, 3, 11, 12}) {
    const WizardState e = DeckStyleState(code);
    // With x growing from the bow (0) to the stern (204), the front handle sits at or aft of
    // frontDeck and no higher, and the back handle at or forward of deckBack and no higher.
    EXPECT_GE(e.rimFrontHandle.x, e.frontDeck.x);
    EXPECT_LE(e.rimFrontHandle.y, e.frontDeck.y);
    EXPECT_LE(e.rimBackHandle.x, e.deckBack.x);
    EXPECT_LE(e.rimBackHandle.y, e.deckBack.y);
  }
}

TEST(DeckStyleSetUp, SameFamilyAndSternGiveTheSamePoints) {
  // The deck lines' origin changes only the recess's end handles.
  for (auto [a, b] : {std::pair{0, 1}, {9, 10}, {2, 3}, {11, 12}, {7, 8}, {16, 17}}) {
    // Equality is exact, so each pair must reach these points by the same arithmetic, not merely
    // by close values.
    const WizardState sa = DeckStyleState(a), sb = DeckStyleState(b);
    EXPECT_EQ(sa.frontDeck, sb.frontDeck);
    EXPECT_EQ(sa.deckSternCrown, sb.deckSternCrown);
    EXPECT_EQ(sa.rimSide, sb.rimSide);
    EXPECT_EQ(sa.rimFrontHandle, sb.rimFrontHandle);
  }
}

// Each listed code is redrawn with a transom half-breadth of 40; init runs before the redraw, the
// order every edited state here follows.
TEST(DeckStyleSetUp, TransomWiderThanTheCrownStaysFinite) {
  for (int code : {9, 11, 16, 1601}) {
    WizardState s = DeckStyleState(code);
    s.stp1.z = 40.0;  // far beyond the crown's radius
    WizardDeckScreensInit(s, 1.0);
    DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
    // The crown's height must stay a finite number, and the seams must still be placed with no
    // error text.
    EXPECT_TRUE(std::isfinite(s.deckSternCrown.y)) << code;
    EXPECT_TRUE(s.seamError.empty()) << code;
  }
}

// Names the seam list that pick reads from a drawn state.
enum class L { FwdEnd, AftEnd, Mid, MidAft, MidFwdHandle };

struct SeamCase {
  int code;
  // Passed to DeckStyleState as its second argument.
  int D;
  // Index into the chosen list.
  int seam;
  L list;
  char axis;
  double value;
  double tol;
};

// Reads one coordinate of one seam point, and any axis letter other than x or y reads z. The at
// call throws on an index past the list, which gtest reports as a failure of the running test.
double pick(const WizardState& s, L l, int i, char axis) {
  const std::vector<Point3D>* v = nullptr;
  switch (l) {
    case L::FwdEnd:
      v = &s.seamFwdEnd;
      break;
    case L::AftEnd:
      v = &s.seamAftEnd;
      break;
    case L::Mid:
      v = &s.seamMid;
      break;
    case L::MidAft:
      v = &s.seamMidAft;
      break;
    case L::MidFwdHandle:
      v = &s.seamMidFwdHandle;
      break;
  }
  const Point3D& p = v->at(static_cast<std::size_t>(i));
  return axis == 'x' ? p.x : axis == 'y' ? p.y : p.z;
}

// Expected seam points for chosen styles and second arguments; the MidFwdHandle entry is written
// as the expression 112.2 - 136 / 6, about 89.5333.
const SeamCase kSeamPoints[] = {
    {701, 3, 0, L::FwdEnd, 'x', 34, 1e-9},
    {701, 3, 1, L::FwdEnd, 'x', 17, 1e-9},
    {701, 3, 0, L::AftEnd, 'x', 170, 1e-9},
    {701, 3, 1, L::AftEnd, 'x', 187, 1e-9},
    {701, 3, 0, L::Mid, 'z', 3.833333, 1e-6},
    {701, 3, 1, L::MidAft, 'z', 7.666667, 1e-6},
    {701, 2, 0, L::FwdEnd, 'x', 25.5, 1e-9},
    {701, 2, 0, L::AftEnd, 'x', 178.5, 1e-9},
    {1601, 3, 0, L::AftEnd, 'x', 183.519231, 1e-6},
    {1601, 3, 1, L::AftEnd, 'x', 196.634615, 1e-6},
    {1701, 3, 0, L::AftEnd, 'z', 3.833333, 1e-6},
    {1701, 3, 0, L::AftEnd, 'y', 10.810461, 1e-6},
    {1701, 3, 1, L::AftEnd, 'x', 187.694863, 1e-6},
    {1601, 8, 6, L::AftEnd, 'z', 0.831731, 1e-6},
    {1601, 8, 6, L::AftEnd, 'y', 11.154548, 1e-6},
    {1701, 8, 3, L::AftEnd, 'z', 6.0375, 1e-9},
    {16, 3, 0, L::AftEnd, 'x', 179.1192, 1e-4},
    {16, 3, 1, L::AftEnd, 'x', 194.4346, 1e-4},
    {16, 10, 0, L::FwdEnd, 'x', 45.9, 1e-9},
    {16, 10, 7, L::AftEnd, 'x', 200.5608, 1e-4},
    {16, 10, 8, L::AftEnd, 'z', 1.1554, 1e-4},
    {16, 10, 8, L::AftEnd, 'y', 11.1389, 1e-4},
    {17, 10, 4, L::AftEnd, 'z', 6.0375, 1e-9},
    {0, 3, 0, L::FwdEnd, 'x', 34, 1e-9},
    {0, 3, 1, L::AftEnd, 'x', 187, 1e-9},
    {0, 3, 0, L::Mid, 'y', 10.6359, 1e-4},
    {0, 3, 1, L::Mid, 'y', 9.5121, 1e-4},
    {0, 3, 0, L::MidFwdHandle, 'x', 112.2 - 136.0 / 6.0, 1e-9},
    {10, 2, 0, L::AftEnd, 'z', 6.0375, 1e-9},
    {10, 4, 1, L::AftEnd, 'z', 6.0375, 1e-9},
    {9, 4, 0, L::AftEnd, 'x', 174.8375, 1e-9},
    {9, 4, 1, L::AftEnd, 'x', 186.475, 1e-9},
    {9, 4, 2, L::AftEnd, 'x', 198.1125, 1e-9},
    {9, 10, 8, L::AftEnd, 'x', 204, 1e-12},
    {9, 10, 8, L::AftEnd, 'z', 1.095, 1e-9},
    {2, 3, 0, L::FwdEnd, 'x', 40.8, 1e-9},
    {2, 3, 1, L::FwdEnd, 'x', 20.4, 1e-9},
    {2, 3, 0, L::AftEnd, 'x', 176.8, 1e-9},
    {2, 3, 1, L::AftEnd, 'x', 190.4, 1e-9},
    {11, 3, 0, L::AftEnd, 'x', 192.3167, 1e-4},
    {11, 3, 1, L::AftEnd, 'x', 201.0333, 1e-4},
    {11, 10, 7, L::AftEnd, 'z', 0.52, 1e-9},
    {11, 10, 8, L::AftEnd, 'z', 3.135, 1e-9},
};

// Each row draws a fresh state from both arguments, so rows share no edits.
TEST(DeckSeams, WorkedBoats) {
  for (const SeamCase& c : kSeamPoints) {
    SCOPED_TRACE(std::to_string(c.code) + " D=" + std::to_string(c.D) + " seam " + std::to_string(c.seam));
    const WizardState s = DeckStyleState(c.code, c.D);
    EXPECT_NEAR(pick(s, c.list, c.seam, c.axis), c.value, c.tol);
  }
}

struct CountCase {
  int code, D;
  int tally, transom, split;  // split -1: not set by the style
};

// Rows with split -1 leave transomSeamSplit unchecked. The tally does not follow the second
// argument alone: code 7 with 10 gives 7, while code 10 gives 0 at every count listed.
const CountCase kCounts[] = {
    {701, 1, 0, 0, -1}, {701, 3, 2, 0, -1}, {7, 3, 2, 0, -1},   {7, 10, 7, 0, -1},  {8, 10, 7, 0, -1},
    {1601, 3, 2, 0, 3}, {1701, 3, 2, 1, 2}, {1601, 8, 7, 1, 8}, {1701, 8, 7, 3, 4}, {16, 3, 2, 0, 3},
    {16, 10, 7, 1, 10}, {17, 3, 2, 1, 2},   {17, 10, 7, 4, 5},  {10, 1, 0, 0, 1},   {10, 2, 0, 0, 1},
    {10, 4, 0, 1, 2},   {11, 1, 0, 0, 1},   {11, 3, 0, 0, 3},   {11, 10, 0, 2, 10}, {12, 3, 0, 1, 2},
    {12, 1, 0, 0, 1},   {2, 3, 0, 0, -1},   {0, 3, 0, 0, -1},
};

TEST(DeckSeams, Counts) {
  for (const CountCase& c : kCounts) {
    SCOPED_TRACE(std::to_string(c.code) + " D=" + std::to_string(c.D));
    WizardState s = DeckStyleState(c.code, c.D);
    EXPECT_EQ(s.seamTally, c.tally);
    EXPECT_EQ(s.transomSeamCount, c.transom);
    // Only rows with a split of zero or more check transomSeamSplit.
    if (c.split >= 0) {
      EXPECT_EQ(s.transomSeamSplit, c.split);
    }
  }
}

TEST(DeckSeams, SeamAtTheRecessSideMovesInside) {
  // Half-beam 12, cockpit 18: the recess side lies at 10.5, where seam 6 of 8 falls.
  WizardState s = DeckStyleState(701, 8);
  // hp1.z is edited, then init and redraw recompute the rim and seams from it.
  s.hp1.z = 12.0;
  WizardDeckScreensInit(s, 1.0);
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  EXPECT_DOUBLE_EQ(s.rimSide.z, 10.5);
  // Seam 6 would land on the recess side at 10.5. It is moved 0.1 inside, fore and aft halves
  // alike, and is still counted among the seven.
  EXPECT_DOUBLE_EQ(s.seamMid[6].z, 10.4);
  EXPECT_DOUBLE_EQ(s.seamMidAft[6].z, 10.4);
  EXPECT_EQ(s.seamTally, 7);
}

TEST(DeckSeams, TransomCornerSeamOfCoveredEndsIsWidened) {
  // Code 12 with the transom's half-breadth put where seam 0 of 3 ends.
  WizardState s = DeckStyleState(12, 3);
  s.stp1.z = s.rimSide.z / 3 * 1;
  WizardDeckScreensInit(s, 1.0);
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  // That seam end is widened to 1.05 times the transom half-breadth, so 3.00 would become 3.15,
  // and no seam is counted on the transom.
  EXPECT_DOUBLE_EQ(s.seamAftEnd[0].z, 1.05 * s.stp1.z);
  EXPECT_EQ(s.transomSeamCount, 0);
  EXPECT_EQ(s.transomSeamSplit, 1);
}

TEST(DeckSeams, CockpitFarAftKeepsTheSeamEndsOnTheTransom) {
  for (int code : {16, 1601}) {
    WizardState s = DeckStyleState(code, 6);
    s.txtCockpitAftToCG = "60";  // the ridge's seam stretch starts behind the stern
    WizardDeckScreensInit(s, 1.0);
    DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
    ASSERT_TRUE(s.seamError.empty());
    // With 6 as second argument the real seams are 0 through 4 (0 to D - 2), so every one must end
    // on the transom at x 204, no wider than its half-breadth.
    for (int i = 0; i <= 4; ++i) {
      EXPECT_DOUBLE_EQ(s.seamAftEnd[i].x, 204.0) << code << " " << i;
      EXPECT_LE(s.seamAftEnd[i].z, s.stp1.z) << code << " " << i;
    }
    EXPECT_EQ(s.transomSeamCount, 5);
  }
}

// Init is not rerun here, so the NaN rim points reach the redraw exactly as set.
TEST(DeckSeams, SeamsThatCannotBePlacedLeaveNoList) {
  WizardState s = DeckStyleState(701, 4);
  s.rimSide.y = std::nan("");
  s.rimSideFwdHandle.y = std::nan("");
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  // A failed placement sets the message and empties the lists and the tally instead of keeping
  // partial seams.
  EXPECT_EQ(s.seamError, kDeckSeamsMessage);
  EXPECT_TRUE(s.seamMid.empty());
  EXPECT_TRUE(s.seamFwdEnd.empty());
  EXPECT_EQ(s.seamTally, 0);
  // Another style's redraw (here one without a deck of its own) starts
  // afresh; so does the style's own once its points are sound again.
  s.deckStyle = 907;
  // Drawing as style 907 clears the earlier error.
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  EXPECT_TRUE(s.seamError.empty());
  // A new state for the same style places seams again, with D + 1 = 5 middle points.
  s = DeckStyleState(701, 4);
  EXPECT_TRUE(s.seamError.empty());
  EXPECT_EQ(s.seamMid.size(), 5u);
}

// The sheer's half-breadth in plan at x, from the two halves sampled finely.
double sheerAt(const WizardState& s, double x) {
  // Points at or forward of the widest station use the fore half (bow, bow handle, forward handle,
  // widest); all others use the aft half.
  const bool fore = x <= s.sheerWidest.x;
  const Point3D a = fore ? s.sheerBow : s.sheerWidest, b = fore ? s.sheerBowHandle : s.sheerWidestAft,
                c = fore ? s.sheerWidestFwd : s.sheerSternHandle, d = fore ? s.sheerWidest : s.sheerStern;
  Point3D prev = a;
  // Walks 4000 chords and uses the first one whose ends bracket x.
  for (int k = 1; k <= 4000; ++k) {
    const Point3D p = BezierPoint(a, b, c, d, k / 4000.0);
    // A product of zero or less means x lies between the chord's ends; the p.x != prev.x test
    // keeps a vertical chord from dividing by zero.
    if ((prev.x - x) * (p.x - x) <= 0.0 && p.x != prev.x) {
      // Interpolates linearly: a chord from x 10 to 12 with z 5 to 6 gives z 5.5 at x 11.
      return prev.z + (p.z - prev.z) * (x - prev.x) / (p.x - prev.x);
    }
    prev = p;
  }
  // No chord brackets x, so the half's last point's z is returned.
  return d.z;
}

// Samples the cubic at 51 parameters. Each point must lie within the hull's length, no more than
// 0.005 past the centre line, and inside the sheer's half-breadth at its x. A fatal assertion ends
// only this helper, so the caller's loop goes on.
void expectInsideOutline(const WizardState& s, const Point3D& a, const Point3D& b, const Point3D& c,
                         const Point3D& d, const std::string& where) {
  for (int k = 0; k <= 50; ++k) {
    const Point3D p = BezierPoint(a, b, c, d, k / 50.0);
    ASSERT_GE(p.x, -1e-9) << where;
    ASSERT_LE(p.x, s.previewLength + 1e-9) << where;
    // The kayak cockpit with a transom sets its rim seams' middle handles
    // by the seam's length, which lets the innermost seam of a fine deck
    // touch past the centre line by a few thousandths of an inch.
    ASSERT_GE(p.z, -0.005) << where;
    ASSERT_LE(p.z, sheerAt(s, p.x) + 1e-4) << where << " x " << p.x << " z " << p.z;
  }
}

// Checks every style code with second arguments 1 to 10, each on a freshly built state.
TEST(DeckSeams, EveryStyleAndCountAtTheStartingPoints) {
  for (int code : kCodes) {
    const auto shape = DeckStyleShapeOf(code);
    ASSERT_TRUE(shape);
    // Centreline styles start and end their seams on the ridge at z 0; others start and end on the
    // sheer.
    const bool centre = shape->lines == DeckLines::Centerline;
    for (int D = 1; D <= 10; ++D) {
      const WizardState s = DeckStyleState(code, D);
      const std::string where = std::to_string(code) + " D=" + std::to_string(D);
      ASSERT_TRUE(s.seamError.empty()) << where;
      // The middle list holds D + 1 entries, although only seams 0 to D - 2 are checked as real.
      ASSERT_EQ(s.seamMid.size(), static_cast<std::size_t>(D) + 1) << where;
      // Nothing beyond the last seam.
      for (int k = std::max(D - 1, 0); k <= D; ++k) {
        EXPECT_EQ(s.seamFwdEnd[k], Point3D{}) << where;
        EXPECT_EQ(s.seamAftEnd[k], Point3D{}) << where;
      }
      for (int i = 0; i <= D - 2; ++i) {
        const std::string seam = where + " seam " + std::to_string(i);
        const Point3D& f = s.seamFwdEnd[i];
        const Point3D& a = s.seamAftEnd[i];
        // Starts on the ridge (z 0) or on the sheer, ahead of the middle.
        if (centre) {
          EXPECT_EQ(f.z, 0.0) << seam;
        } else {
          EXPECT_NEAR(f.z, sheerAt(s, f.x), 1e-4) << seam;
        }
        EXPECT_LT(f.x, s.seamMid[i].x) << seam;
        // Ends on the ridge, on the sheer or on the transom's top, behind the middle.
        EXPECT_GT(a.x, s.seamMidAft[i].x) << seam;
        // An aft end exactly at the hull's length counts as on the transom and need only lie
        // within its half-breadth.
        if (shape->transom && a.x == s.previewLength) {
          EXPECT_LE(a.z, s.stp1.z) << seam;
        } else if (centre) {
          EXPECT_EQ(a.z, 0.0) << seam;
        } else {
          EXPECT_NEAR(a.z, sheerAt(s, a.x), 1e-4) << seam;
        }
        // Each seam is two cubics: the fore one runs from its forward end to its middle, the aft
        // one from its aft middle to its aft end.
        expectInsideOutline(s, f, s.seamFwdHandle[i], s.seamMidFwdHandle[i], s.seamMid[i], seam + " fore");
        expectInsideOutline(s, s.seamMidAft[i], s.seamMidAftHandle[i], s.seamAftHandle[i], a, seam + " aft");
        // Numbered from the centre line outward.
        if (i > 0) {
          // Strictly increasing z, so no two seams share a middle.
          EXPECT_GT(s.seamMid[i].z, s.seamMid[i - 1].z) << seam;
          EXPECT_GT(s.seamMidAft[i].z, s.seamMidAft[i - 1].z) << seam;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The imported hull of the "1.5" fixture, its first deck segment replaced.
std::shared_ptr<const ImportedDesign> FixtureHullWithRim(std::int16_t kind, const std::string& name) {
  // Uses EXPECT, not ASSERT, since the helper returns a value; a failed read leaves an empty
  // design, and the test fails further on.
  const DesignReadResult r = ReadDesignFile(test::fixturePath("imported_kayak.KVL"));
  EXPECT_TRUE(r.ok && r.design.imported) << r.problem;
  ImportedDesign yak = r.ok && r.design.imported ? *r.design.imported : ImportedDesign{};
  // Only the kind and name of the first deck segment are replaced; the rest stays as the fixture
  // has it.
  yak.yakDeckSegmentA.kind = kind;
  yak.yakDeckSegmentA.name = name;
  return std::make_shared<const ImportedDesign>(std::move(yak));
}

// The cockpit rim of the imported hull's deck is the imported curve the first
// deck segment names, backward and moved to that segment's end; a segment
// that names none is refused, and no rim point of an earlier deck stays.
TEST(ImportedDeck, TheRimComesFromTheNamedCurveOrIsRefused) {
  // Kind 1 with name A, B or C picks curve 1, 2 or 3. Any other kind, another letter or a
  // lower-case letter is refused.
  const struct {
    std::int16_t kind;
    const char* name;
    int curve;  // 0: refused
  } cases[] = {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}, {0, "A", 0}, {2, "B", 0}, {1, "D", 0}, {1, "a", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.name);
    const auto yak = FixtureHullWithRim(c.kind, c.name);
    // An earlier style's deck leaves its rim behind in the window.
    WizardState s = test::DeckStyleState(7, 3);
    const WizardState drawn = test::ImportedDeckStyleState(yak, 3);
    s = drawn;
    // The imported deck's state carries style 907, a positive beam and a sheer mirrored across the
    // centre line.
    EXPECT_EQ(s.deckStyle, 907);
    EXPECT_GT(s.previewBeam, 0.0);
    EXPECT_EQ(s.sheerWidestMirror.z, -s.sheerWidest.z);
    // The side view reaches above the imported sheer and deck.
    const double top = DeckViewWindow(s).top;
    for (const Point3D& p : {s.centerBow, s.centerWidest, s.centerStern, s.frontDeck, s.deckBack}) {
      EXPECT_LT(p.y, top);
    }
    if (c.curve == 0) {
      // A refused rim leaves the same message in both error fields, no seams, and rim points at
      // zero in x and z.
      EXPECT_EQ(s.importedDeckError, kImportedRimMessage);
      EXPECT_EQ(s.seamError, kImportedRimMessage);
      EXPECT_TRUE(s.seamMid.empty());
      for (const Point3D& p : {s.rimSide, s.rimFrontHandle, s.rimBackHandle, s.rimSideFwdHandle}) {
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.z, 0.0);
      }
      continue;
    }
    EXPECT_EQ(s.importedDeckError, "");
    EXPECT_EQ(s.seamError, "");
    const auto& g = c.curve == 1 ? yak->yakCurve1 : c.curve == 2 ? yak->yakCurve2 : yak->yakCurve3;
    // Curve points are millimetres, and dividing by 25.4 gives inches; a segment end at x 254 mm
    // shifts the rim by 10 in.
    const double shift = yak->yakDeckSegmentA.end.x / 25.4;
    // The curve is taken backward: its point 4 becomes frontDeck, point 1 becomes deckBack, and
    // the curve's y becomes the plan's z.
    EXPECT_DOUBLE_EQ(s.frontDeck.x, g[4].x / 25.4 + shift);
    EXPECT_DOUBLE_EQ(s.frontDeck.z, g[4].y / 25.4);
    EXPECT_DOUBLE_EQ(s.deckBack.x, g[1].x / 25.4 + shift);
    // The rim's side is the curve's middle.
    const Point3D mid = BezierPoint(g[4], g[3], g[2], g[1], 0.5);
    EXPECT_NEAR(s.rimSide.x, mid.x / 25.4 + shift, 1e-9);
    EXPECT_NEAR(s.rimSide.z, mid.y / 25.4, 1e-9);
  }
}

}  // namespace
}  // namespace kv
