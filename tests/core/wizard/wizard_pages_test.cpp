// The wizard's pages without a window: the read-outs, the deck-style table,
// the seeding against worked values, the page flow, the checks of the name
// and of the cockpit sizes.
#include "core/wizard/wizard_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "core/numbers/typed_values.h"

namespace kv {
namespace {

// Each inch count is shown as feet and inches, then in metres at 0.0254 per inch. For example, 23
// inches is 1 foot 11 inches, and 23 × 0.0254 = 0.5842; 360 inches comes out as 9.144 with no
// trailing zero.
TEST(WizardReadouts, LengthTexts) {
  const struct {
    double inches;
    const char* text;
  } cases[] = {
      {204, " 17'  0\", 5.1816 meters"}, {23, " 1'  11\", 0.5842 meters"}, {48, " 4'  0\", 1.2192 meters"},
      {360, " 30'  0\", 9.144 meters"},  {59, " 4'  11\", 1.4986 meters"}, {12, " 1'  0\", 0.3048 meters"},
  };
  // Streaming the inch count names the failing case in the report.
  for (const auto& c : cases) EXPECT_EQ(FeetInchesMetresText(c.inches), c.text) << c.inches;
  // The percentage sits after two spaces, and the text ends in a space, so the whole string is
  // compared exactly.
  EXPECT_EQ(BeamLengthPercentText(55), "Beam Over All At  55% of Length Over All ");
}

// Every stern, deck option, deck-line origin and imported design: the code,
// the picture and whether the cockpit frame shows.
TEST(DeckStyles, EveryChoice) {
  using O = DeckOption;
  using L = DeckLines;
  const struct {
    bool transom;
    O option;
    L lines;
    // Whether an imported design is loaded. In the table it changes only one code, the plain stern
    // with a kayak cockpit on the centre line (7 becomes 907), but it hides the cockpit frame for
    // every cockpit style.
    bool yak;
    int code;
    const char* picture;
  } cases[] = {
      {false, O::CoveredDeck, L::Centerline, false, 0, "DeckStylesBothStandardCoveredCenter.bmp"},
      {false, O::CoveredDeck, L::OuterEdge, false, 1, "DeckStylesBothStandardCoveredEdges.bmp"},
      {false, O::CoveredEnds, L::Centerline, false, 2, "DeckStylesBothStandardEndsCenter.bmp"},
      {false, O::CoveredEnds, L::OuterEdge, false, 3, "DeckStylesBothStandardEndsEdges.bmp"},
      {false, O::KayakCockpit, L::Centerline, false, 7, "DeckStylesBothStandardRecessedCenter.bmp"},
      {false, O::KayakCockpit, L::Centerline, true, 907, "DeckStylesBothStandardRecessedCenter.bmp"},
      {false, O::KayakCockpit, L::OuterEdge, false, 8, "DeckStylesBothStandardRecessedEdges.bmp"},
      {false, O::KayakCockpit, L::OuterEdge, true, 8, "DeckStylesBothStandardRecessedEdges.bmp"},
      {false, O::RecessedKayakCockpit, L::Centerline, false, 701,
       "DeckStylesBothStandardRecessed2Center.bmp"},
      {false, O::RecessedKayakCockpit, L::OuterEdge, true, 801, "DeckStylesBothStandardRecessed2Edges.bmp"},
      {false, O::CoveredEnds, L::OuterEdge, true, 3, "DeckStylesBothStandardEndsEdges.bmp"},
      {true, O::CoveredDeck, L::Centerline, false, 9, "DeckStylesStandardTransomCoveredCenter.bmp"},
      {true, O::CoveredDeck, L::OuterEdge, false, 10, "DeckStylesStandardTransomCoveredEdges.bmp"},
      {true, O::CoveredEnds, L::Centerline, false, 11, "DeckStylesStandardTransomEndsCenter.bmp"},
      {true, O::CoveredEnds, L::OuterEdge, false, 12, "DeckStylesStandardTransomEndsEdges.bmp"},
      {true, O::KayakCockpit, L::Centerline, false, 16, "DeckStylesStandardTransomRecessedCenter.bmp"},
      {true, O::KayakCockpit, L::Centerline, true, 16, "DeckStylesStandardTransomRecessedCenter.bmp"},
      {true, O::KayakCockpit, L::OuterEdge, true, 17, "DeckStylesStandardTransomRecessedEdges.bmp"},
      {true, O::RecessedKayakCockpit, L::Centerline, false, 1601,
       "DeckStylesStandardTransomRecessed2Center.bmp"},
      {true, O::RecessedKayakCockpit, L::OuterEdge, false, 1701,
       "DeckStylesStandardTransomRecessed2Edges.bmp"},
  };
  for (const auto& c : cases) {
    WizardState s;
    s.sternIsTransom = c.transom;
    s.deckOption = c.option;
    s.deckLines = c.lines;
    // A flag that UpdateDeckStyle left untouched would fail the check at the end of the loop.
    s.cockpitFrameVisible = !isCockpitDeck(c.option);  // the opposite of what it should become
    UpdateDeckStyle(s, c.yak);
    EXPECT_EQ(s.deckStyle, c.code) << c.code;
    EXPECT_EQ(s.deckStylePicture, c.picture) << c.code;
    // The frame shows only for a cockpit deck without an import, so {plain, KayakCockpit,
    // OuterEdge, imported} keeps code 8 but hides the frame.
    EXPECT_EQ(s.cockpitFrameVisible, isCockpitDeck(c.option) && !c.yak) << c.code;
  }
  std::set<std::string> pictures;
  std::set<int> codes;
  // The codes in the cases above number 17 but the pictures only 16, because 907 reuses the
  // picture of 7; the whole table must hold exactly these counts.
  for (const DeckStyleRow& row : DeckStyleTable()) {
    pictures.insert(row.picture);
    codes.insert(row.code);
  }
  EXPECT_EQ(pictures.size(), 16u);
  EXPECT_EQ(codes.size(), 17u);
}

// Worked values for a beam of 24 inches (and 25 for the odd beam).
TEST(Seeding, FromTheSliders) {
  // The beam slider sets the half-widths: hp1.z is 24 / 2 = 12, hp3.z is 6, and btp1.y is 12.
  WizardState s;
  s.sliderBeam = 24;
  s.sliderLength = 180;
  s.hp1.x = 5.0;
  s.btp1.x = 3.0;
  // A null seed means no imported design, so every point comes from the sliders.
  SeedHull(s, nullptr);
  // hp5, hp6 and hp7 step down by 1.2 in both y and z, and hp6.z is 3/7 of the beam: 24 × 3 / 7 =
  // 10.2857…
  const struct {
    const Point3D& p;
    double y, z;
  } want[] = {{s.hp1, 7.8, 12},
              {s.hp2, 5.1999999999948, 12},
              {s.hp5, 3.2, 11.485714285714286},
              {s.hp6, 2, 10.285714285714286},
              {s.hp7, 0.8, 9.085714285714287},
              {s.hp3, 0, 6},
              {s.hp4, 0, 0},
              {s.btp1, 12, 0},
              {s.btp2, 8.2, 0},
              {s.btp3, 0.6, 0},
              {s.btp4, 0.6, 0},
              {s.stp1, 10.8, 0},
              {s.stp2, 7.56, 0},
              {s.stp3, 1.08, 0},
              {s.stp4, 1.08, 0}};
  for (const auto& w : want) {
    EXPECT_NEAR(w.p.y, w.y, 1e-12);
    EXPECT_DOUBLE_EQ(w.p.z, w.z);
  }
  // The 5 put into hp1.x above is overwritten with 0.
  EXPECT_EQ(s.hp1.x, 0.0);
  EXPECT_EQ(s.btp1.x, 3.0);  // the end outlines keep their x
  EXPECT_EQ(s.boatLength, 180.0);
  EXPECT_FALSE(s.sternIsTransom);
  // With the default plain stern and deck choice, the code is 701, and seeding leaves the wizard
  // on the deck-style page.
  EXPECT_EQ(s.deckStyle, 701);
  EXPECT_EQ(s.page, WizardPage::DeckStyle);

  // A stern index of 1 makes a transom, which turns 701 into its transom twin 1601 and gives the
  // stern outline the heights 6, 6, 3 and 0, while its widths stay as before.
  s.sternIndex = 1;
  SeedHull(s, nullptr);
  EXPECT_TRUE(s.sternIsTransom);
  EXPECT_EQ(s.deckStyle, 1601);
  EXPECT_EQ(s.stp1.z, 6.0);
  EXPECT_EQ(s.stp2.z, 6.0);
  EXPECT_EQ(s.stp3.z, 3.0);
  EXPECT_EQ(s.stp4.z, 0.0);
  EXPECT_NEAR(s.stp2.y, 7.56, 1e-12);

  // Beam 25 gives 25 / 2 = 12.5 and 25 × 3 / 7 = 10.714…, and hp6 stays midway between hp5 and
  // hp7.
  s.sliderBeam = 25;
  SeedHull(s, nullptr);
  EXPECT_EQ(s.hp1.z, 12.5);
  EXPECT_DOUBLE_EQ(s.hp6.z, 10.714285714285714);
  EXPECT_DOUBLE_EQ((s.hp5.z + s.hp7.z) / 2.0, s.hp6.z);
}

// Hull entry k holds −25.4·k. The end outlines read them back as 1, 2, 3, 4 from the bow entries
// and 13 down to 10 from the stern entries.
TEST(Seeding, FromAnImportedDesign) {
  WizardState s;
  s.sliderLength = 100;
  ImportedSeed seed;
  seed.yakLength = 190.0;
  for (int k = 1; k <= 13; ++k) seed.yakHull[static_cast<std::size_t>(k)].y = -25.4 * k;
  seed.section =
      std::array<Point3D, 4>{Point3D{12, 8, 0}, Point3D{12, 4, 0}, Point3D{8, 0, 0}, Point3D{0, 0, 0}};
  SeedHull(s, &seed);
  // The imported length wins over the slider's 100.
  EXPECT_EQ(s.boatLength, 190.0);
  EXPECT_EQ(s.hp1.z, 12.0);
  EXPECT_EQ(s.hp1.y, 8.0);
  EXPECT_EQ(s.hp2.y, 6.0);  // the middle of P4 and P5
  EXPECT_EQ(s.hp3.z, 4.0);  // the middle of P6 and P7
  EXPECT_EQ(s.hp6.z, 9.0);  // the curve's middle
  EXPECT_EQ(s.hp6.y, 2.5);
  EXPECT_EQ(s.btp1.y, 1.0);
  EXPECT_EQ(s.btp4.y, 4.0);
  EXPECT_EQ(s.stp1.y, 13.0);  // taken from the stern end
  EXPECT_EQ(s.stp4.y, 10.0);
  // An import keeps code 701 but hides the cockpit frame.
  EXPECT_EQ(s.deckStyle, 701);
  EXPECT_FALSE(s.cockpitFrameVisible);
}

// A NaN length and an infinite bow entry are refused, so the defaults come back: length 204 and
// half of beam 23, which is 11.5. The stern entries 10 to 13 are all numbers and are still used:
// −25.4 gives 1, and an untouched entry gives 0.
TEST(Seeding, ADamagedImportGivesWayToTheSliders) {
  WizardState s;
  ImportedSeed seed;
  seed.yakLength = std::nan("");
  seed.yakHull[2].y = std::numeric_limits<double>::infinity();
  seed.yakHull[12].y = -25.4;
  SeedHull(s, &seed);
  EXPECT_EQ(s.boatLength, 204.0);
  EXPECT_EQ(s.btp1.y, 11.5);  // beam heights
  EXPECT_EQ(s.stp2.y, 1.0);   // the stern's heights were all numbers
  EXPECT_EQ(s.stp1.y, 0.0);
}

// With an imported design, BowStern is skipped in both directions. Back from General stays on
// General, and the Deck page is tested only with Back.
TEST(WizardFlow, NextAndBackFromEveryPage) {
  using P = WizardPage;
  const struct {
    P from;
    bool next;
    bool yak;
    P to;
  } cases[] = {
      {P::General, true, false, P::BowStern},   {P::General, true, true, P::DeckStyle},
      {P::BowStern, true, false, P::DeckStyle}, {P::BowStern, false, false, P::General},
      {P::DeckStyle, true, false, P::Section},  {P::DeckStyle, false, false, P::BowStern},
      {P::DeckStyle, false, true, P::General},  {P::Section, true, false, P::Deck},
      {P::Section, false, false, P::DeckStyle}, {P::Deck, false, false, P::Section},
      {P::General, false, false, P::General},
  };
  // Only the length is set, so the import fills in the rest with its defaults.
  ImportedSeed seed;
  seed.yakLength = 150;
  for (const auto& c : cases) {
    WizardState s;
    // Seeding first gives valid cockpit boxes, so each Next can succeed.
    SeedHull(s, nullptr);
    s.page = c.from;
    WizardContext ctx;
    ctx.yakLoaded = c.yak;
    ctx.imported = c.yak ? &seed : nullptr;
    ctx.designsFolder = "/designs";
    if (c.next) {
      // An empty string means that Next was accepted; any other text is the refusal message.
      EXPECT_EQ(WizardNext(s, ctx), "");
    } else {
      WizardBack(s, ctx);
    }
    EXPECT_EQ(s.page, c.to) << static_cast<int>(c.from) << " " << c.next << " " << c.yak;
    if (c.to == P::Section) {
      // Entering the section page builds one midpoint per station, which is the panel count plus
      // one.
      EXPECT_EQ(s.stationMid.size(), static_cast<std::size_t>(s.hullPanelCount) + 1);
    }
    if (c.to == P::Deck) {
      EXPECT_EQ(s.seamMid.size(), 4u);  // three deck panels
      // With the default length of 204, the pick radius is 204 × 1.05 / 200 = 1.071.
      EXPECT_DOUBLE_EQ(s.pickRadius, s.boatLength * 1.05 / 200.0);
    }
  }
}

// Weights are typed in display units and stored divided by the factor, so 90 becomes 90 /
// 0.45359237 ≈ 198.4. The spaces around " 90 " are accepted. The default cargo of 50 is converted
// the same way, and the default name "Design 1" is joined to the folder with ".kvl".
TEST(WizardFlow, GeneralPageStoresWeightsAndPath) {
  WizardState s;
  WizardContext c;
  c.designsFolder = "/home/u/.local/share/korvanel/designs";
  c.weightUnitFactor = 0.45359237;
  s.txtPaddlerWeight = " 90 ";
  ASSERT_EQ(WizardNext(s, c), "");
  EXPECT_EQ(s.wizardDesignPath, "/home/u/.local/share/korvanel/designs/Design 1.kvl");
  EXPECT_DOUBLE_EQ(s.wizardPaddlerWeight, 90 / 0.45359237);
  EXPECT_EQ(s.wizardPaddler2Weight, 0.0);
  EXPECT_DOUBLE_EQ(s.wizardCargoWeight, 50 / 0.45359237);

  // An empty name, a lone dot or double dot, or any slash or backslash is refused. The page stays
  // on General and no path is set.
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/"}) {
    WizardState t;
    t.txtFileName = bad;
    EXPECT_EQ(WizardNext(t, c), kBadBoatNameMessage) << bad;
    EXPECT_EQ(t.page, WizardPage::General);
    EXPECT_EQ(t.wizardDesignPath, "");
  }
  // Only a whole "." or ".." is refused, so a leading dot is allowed.
  EXPECT_TRUE(isUsableBoatName("..boat"));
}

// boatLength is refilled from the length slider (100, not 77), and the panel count comes from its
// slider. The name and deck option survive.
TEST(WizardFlow, NewRunResetsOnlyThePageAndTheStern) {
  WizardState s;
  s.txtFileName = "Mine";
  s.sternIndex = 1;
  s.sliderLength = 100;
  s.boatLength = 77;
  s.sliderHullPanels = 5;
  s.page = WizardPage::Section;
  s.deckOption = DeckOption::CoveredEnds;
  s.cockpitFrameVisible = true;
  ResetForNewRun(s);
  EXPECT_EQ(s.page, WizardPage::General);
  EXPECT_EQ(s.sternIndex, 0);
  EXPECT_EQ(s.boatLength, 100.0);
  EXPECT_EQ(s.hullPanelCount, 5);
  EXPECT_FALSE(s.cockpitFrameVisible);
  EXPECT_EQ(s.txtFileName, "Mine");
  EXPECT_EQ(s.deckOption, DeckOption::CoveredEnds);
}

// Tops at 5, 5 and 5.01 become hp1 at 5.01 and btp1 at 5.02, so no two tops stay level. Tops that
// already differ are left alone.
TEST(WizardFlow, SectionNextNudgesLevelTops) {
  WizardState s;
  s.hp1.y = 5;
  s.stp1.y = 5;
  s.btp1.y = 5.01;
  NudgeSectionHeights(s);
  EXPECT_EQ(s.hp1.y, 5.01);
  EXPECT_EQ(s.btp1.y, 5.02);
  s.hp1.y = 3;
  s.stp1.y = 4;
  s.btp1.y = 6;
  NudgeSectionHeights(s);
  EXPECT_EQ(s.hp1.y, 3.0);
  EXPECT_EQ(s.btp1.y, 6.0);
}

// Entries are divided by the unit, so 83.82, 45.72 and 27.94 at 2.54 are the first case's 33, 18
// and 11. A decimal comma and an empty box are not numbers, and "1e400" overflows, which gives the
// range message.
TEST(WizardFlow, CockpitChecks) {
  const char* kPositiveInches = "The value must be greater than 0\" and not greater than 10000\"";
  const struct {
    const char *length, *width, *aft;
    double unit;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"33", "18", "11", 1.0, nullptr},
      {"83.82", "45.72", "27.94", 2.54, nullptr},
      {"33,5", "18", "11", 1.0, kNotANumberMessage},
      {"abc", "18", "11", 1.0, kNotANumberMessage},
      {"33", "0", "11", 1.0, kPositiveInches},
      {"33", "18", "-2", 1.0, kPositiveInches},
      {"33", "", "11", 1.0, kNotANumberMessage},
      {"33", "1e400", "11", 1.0, kPositiveInches},
      {"33", "23", "11", 1.0, kCockpitWidthMessage},
      {"33", "22.9", "11", 1.0, nullptr},
      {"100", "18", "11", 1.0, kCockpitLengthMessage},
      {"33", "18", "90", 1.0, kCockpitLengthMessage},
  };
  // The width must stay below the seeded beam of 23 (22.9 passes, 23 fails). A length of 100, or
  // 90 aft, no longer fits in 204.
  for (const auto& c : cases) {
    WizardState s;
    SeedHull(s, nullptr);  // beam 23, length 204
    s.txtCockpitLength = c.length;
    s.txtCockpitWidth = c.width;
    s.txtCockpitAftToCG = c.aft;
    const CockpitCheck r = CheckCockpit(s, c.unit);
    EXPECT_EQ(r.ok, c.message == nullptr) << c.length << " " << c.width << " " << c.aft;
    EXPECT_EQ(r.message, c.message ? c.message : "") << c.length << " " << c.width << " " << c.aft;
  }
  // A narrower sheer than the beam slider narrows the cockpit's limit too.
  WizardState s;
  SeedHull(s, nullptr);
  // A sheer half-width of 8 is too narrow for the default cockpit, even though the beam slider is
  // unchanged.
  s.hp1.z = 8;
  EXPECT_EQ(CheckCockpit(s, 1.0).message, kCockpitWidthMessage);

  // The deck-style page refuses Next with the message; a covered deck has no
  // cockpit to check.
  WizardContext ctx;
  s.txtCockpitWidth = "x";
  s.page = WizardPage::DeckStyle;
  s.cockpitFrameVisible = true;
  EXPECT_EQ(WizardNext(s, ctx), kNotANumberMessage);
  EXPECT_EQ(s.page, WizardPage::DeckStyle);
  // Once UpdateDeckStyle hides the frame for a covered deck, the bad width "x" is no longer read.
  s.deckOption = DeckOption::CoveredDeck;
  UpdateDeckStyle(s, false);
  EXPECT_EQ(WizardNext(s, ctx), "");
  EXPECT_EQ(s.page, WizardPage::Section);
}

// The cockpit boxes are checked with the rule of the chosen style wherever
// a style that reads them is left: a plain cockpit's rim is its opening,
// while a recess reaches further; the section page may narrow the deck under
// the cockpit; with an imported design the hidden boxes are checked as well.
TEST(WizardFlow, CockpitCheckFollowsTheStyleWhereverTheBoxesAreRead) {
  // A plain cockpit fits a length of 48, but a recess needs more: 54 fails and 56 passes. At 204
  // the widest station is 0.55 × 204 = 112.2. With 92.7 aft the total is 204.9, past 204; with
  // 91.7 it is 203.9.
  WizardContext ctx;
  // The starting cockpit, 33 long and 11 aft of the widest station at 55 %.
  const struct {
    int length;
    DeckOption option;
    const char* aft;
    const char* message;
  } styles[] = {
      {48, DeckOption::KayakCockpit, "11", ""},
      {54, DeckOption::KayakCockpit, "11", ""},
      {48, DeckOption::RecessedKayakCockpit, "11", kCockpitLengthMessage},
      {54, DeckOption::RecessedKayakCockpit, "11", kCockpitLengthMessage},
      {56, DeckOption::RecessedKayakCockpit, "11", ""},
      {204, DeckOption::KayakCockpit, "92.7", kCockpitLengthMessage},  // its back at the stern
      {204, DeckOption::KayakCockpit, "91.7", ""},
  };
  for (const auto& c : styles) {
    WizardState s;
    s.sliderLength = c.length;
    s.deckOption = c.option;
    s.txtCockpitAftToCG = c.aft;
    SeedHull(s, nullptr);
    EXPECT_EQ(WizardNext(s, ctx), c.message) << c.length << " " << s.deckStyle << " " << c.aft;
  }

  // Transom, Kayak Cockpit: the sheer dragged in on the section page.
  WizardState s;
  s.sternIndex = 1;
  s.deckOption = DeckOption::KayakCockpit;
  SeedHull(s, nullptr);
  // The first Next moves from the deck-style page to the section page.
  ASSERT_EQ(s.deckStyle, 16);
  ASSERT_EQ(WizardNext(s, ctx), "");
  // A sheer half-width of 6 gives 12 across, narrower than the default cockpit, so the section
  // page refuses Next and stays put.
  s.hp1.z = 6.0;
  EXPECT_EQ(WizardNext(s, ctx), kCockpitWidthMessage);
  EXPECT_EQ(s.page, WizardPage::Section);
  s.txtCockpitWidth = "11";
  EXPECT_EQ(WizardNext(s, ctx), "");
  EXPECT_EQ(s.page, WizardPage::Deck);
  // The rim side sits at half the accepted width: 11 / 2 = 5.5.
  EXPECT_EQ(s.rimSide.z, 5.5);

  // An imported design hides the boxes; a style that reads them is still
  // refused, and the message says which style and where its size is chosen.
  ImportedSeed seed;
  seed.yakLength = 190.0;
  seed.section =
      std::array<Point3D, 4>{Point3D{12, 8, 0}, Point3D{12, 4, 0}, Point3D{8, 0, 0}, Point3D{0, 0, 0}};
  // Styles 701 and 8 read the hidden boxes and are refused on the deck-style page, while 907 takes
  // its cockpit from the import and ignores "abc".
  ctx.yakLoaded = true;
  ctx.imported = &seed;
  const struct {
    DeckOption option;
    DeckLines lines;
    const char* width;
    int code;
    std::string message;
  } imported[] = {
      {DeckOption::RecessedKayakCockpit, DeckLines::Centerline, "40", 701,
       std::string(kCockpitWidthMessage) + "\nThe \"Recessed Kayak Cockpit\" style"},
      {DeckOption::KayakCockpit, DeckLines::OuterEdge, "abc", 8,
       std::string(kNotANumberMessage) + "\nThe \"Kayak Cockpit\" style"},
      {DeckOption::KayakCockpit, DeckLines::Centerline, "abc", 907, ""},  // its cockpit is imported
  };
  for (const auto& c : imported) {
    WizardState t;
    t.deckOption = c.option;
    t.deckLines = c.lines;
    t.txtCockpitWidth = c.width;
    SeedHull(t, &seed);
    ASSERT_EQ(t.deckStyle, c.code);
    EXPECT_FALSE(t.cockpitFrameVisible);
    const std::string message = WizardNext(t, ctx);
    // Every string starts with an empty one, so the accepted case also needs the exact check
    // below.
    EXPECT_TRUE(message.starts_with(c.message)) << message;
    if (c.message.empty()) {
      EXPECT_EQ(message, "");
      EXPECT_EQ(t.page, WizardPage::Section);
    } else {
      EXPECT_TRUE(
          message.ends_with("Choose the cockpit size before loading an imported design, or choose "
                            "another deck style."))
          << message;
      EXPECT_EQ(t.page, WizardPage::DeckStyle);
    }
  }
}

}  // namespace
}  // namespace kv
