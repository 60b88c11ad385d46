// The imported hull cut at a position and the height of its section curves,
// on a hand-made hull whose values can be worked out on paper.
#include "core/model/imported_sections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/design_file_reader.h"
#include "model_test_util.h"

namespace kv {
namespace {

constexpr double kMm = 25.4;

// A box-like hull 1200 mm long: deck 50 mm up, sheer 100 mm down with a
// half-breadth of 254 mm (10 in), keel 300 mm down, all level; one section
// of straight curves (every control value 0) unless a test sets them.
ImportedDesign handHull() {
  ImportedDesign y;
  for (std::size_t k = 1; k <= 13; ++k) y.yakHull[k] = Point3D{100.0 * static_cast<double>(k - 1), 300, 0};
  for (std::size_t k = 1; k <= 7; ++k) y.yakSheer[k] = Point3D{200.0 * static_cast<double>(k - 1), 100, 0};
  for (std::size_t k = 1; k <= 10; ++k)
    y.yakSheerZ[k] = Point3D{1200.0 * static_cast<double>(k - 1) / 9, 254, 0};
  for (std::size_t k = 1; k <= 4; ++k) {
    y.yakDeckStart[k] = Point3D{100.0 * static_cast<double>(k - 1), -50, 0};
    y.yakDeckEnd[k] = Point3D{600.0 + 200.0 * static_cast<double>(k - 1), -50, 0};
  }
  y.yakDeckSegmentA.kind = 1;
  y.yakDeckSegmentA.start = Point2D{300, -50, 0};
  y.yakDeckSegmentA.end = Point2D{600, -50, 0};
  y.yakDeckSegmentCount = 1;
  y.yakSections.assign(2, YakSection{});
  y.yakSections[1].stationX = 50;
  y.yakLength = 47;
  BuildYakStations(y);
  ComputeYakDeckHandles(y);
  return y;
}

TEST(ImportedSections, StraightSectionOfTheHandHull) {
  const ImportedDesign y = handHull();
  ASSERT_EQ(ImportedDesignProblem(y), "");
  for (double f : {0.1, 0.3, 0.5, 0.9}) {
    SCOPED_TRACE(f);
    unsigned fell = 0;
    const YakSection s = YakSectionAt(y, f, &fell);
    EXPECT_EQ(fell, 0u);
    ASSERT_EQ(s.curve.size(), 8u);
    // Deck on the centre line, sheer at 10 in out, keel on the centre line;
    // every handle on the end point of its curve.
    const Point3D deck{0, 50 / kMm, 1200 * f}, sheer{10, -100 / kMm, 1200 * f}, keel{0, -300 / kMm, 1200 * f};
    const Point3D want[] = {{}, deck, deck, sheer, sheer, sheer, keel, keel};
    for (std::size_t k = 1; k <= 7; ++k) {
      EXPECT_NEAR(s.curve[k].x, want[k].x, 1e-9) << k;
      EXPECT_NEAR(s.curve[k].y, want[k].y, 1e-9) << k;
      EXPECT_NEAR(s.curve[k].z, want[k].z, 1e-9) << k;
    }
  }
}

// Which parts each member builds, the clamp to the deck's start, and the
// lines that fall through beyond the hull.
TEST(ImportedSections, MembersClampAndFallThrough) {
  ImportedDesign y = handHull();
  y.yakDeckStart[1].x = 60;
  const YakSection whole = YakSectionAt(y, 0.0);
  const YakSection upper = YakUpperSectionAt(y, 0.0);
  const YakSection lower = YakLowerSectionAt(y, 0.0);
  EXPECT_EQ(whole.curve[4].z, 60);  // held to the deck's start
  EXPECT_EQ(upper.curve[1].z, 60);
  EXPECT_EQ(lower.curve[4].z, 0);  // not held
  for (std::size_t k = 5; k <= 7; ++k) EXPECT_EQ(upper.curve[k], Point3D{}) << k;
  for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(lower.curve[k], Point3D{}) << k;
  EXPECT_EQ(upper.points[2], Point3D{});  // no keel
  EXPECT_EQ(lower.points[0], Point3D{});  // no deck

  const struct {
    const char* what;
    YakSection (*at)(const ImportedDesign&, double, unsigned*);
    unsigned fell;
  } cases[] = {
      {"whole", YakSectionAt, kYakFellOffDeck | kYakFellOffSheer | kYakFellOffSheerZ | kYakFellOffHull},
      {"upper", YakUpperSectionAt, kYakFellOffDeck | kYakFellOffSheer | kYakFellOffSheerZ},
      {"lower", YakLowerSectionAt, kYakFellOffSheer | kYakFellOffSheerZ | kYakFellOffHull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    unsigned fell = 0;
    const YakSection s = c.at(y, 1.1, &fell);
    EXPECT_EQ(fell, c.fell);
    // The lines that fell through leave their value at 0; x is kept.
    EXPECT_EQ(s.curve[4].x, 0);
    EXPECT_EQ(s.curve[4].y, 0);
    EXPECT_NEAR(s.curve[4].z, 1320, 1e-9);
  }
  EXPECT_EQ(YakFallThroughMessages(kYakFellOffDeck | kYakFellOffHull),
            (std::vector<std::string>{"fall thru on deck", "fall thru on hull"}));
  // Without a place to put them, they wait for the workspace.
  TakeImportedCurveFallThrough();
  YakLowerSectionAt(y, 1.1);
  EXPECT_EQ(TakeImportedCurveFallThrough(), kYakFellOffSheer | kYakFellOffSheerZ | kYakFellOffHull);
  EXPECT_EQ(TakeImportedCurveFallThrough(), 0u);
}

// Control values are ten-thousandths of the sheer's half-breadth and of the
// depths; between two sections they run along the chains, as whole numbers.
TEST(ImportedSections, ControlValuesPlaceTheHandles) {
  ImportedDesign y = handHull();
  y.yakSections.assign(3, YakSection{});
  y.yakSections[1].stationX = 25;
  y.yakSections[2].stationX = 75;
  for (YakSection* s : {&y.yakSections[1], &y.yakSections[2]}) {
    s->controls[1] = Point2D{2500, 5000, 0};   // lower handle by the keel
    s->controls[2] = Point2D{5000, 0, 0};      // lower handle by the sheer
    s->controls[3] = Point2D{-5000, 0, 0};     // upper handle by the sheer
    s->controls[4] = Point2D{1000, 10000, 0};  // upper handle by the deck
  }
  y.yakSections[2].controls[2].x = 7000;
  BuildYakStations(y);
  const YakSection s = YakSectionAt(y, 0.1);
  EXPECT_EQ(s.controls[1], (Point2D{2500, 5000, 0}));
  // Sheer 254 mm out; the depths are the sheer's y less the keel's, the
  // deck's less the sheer's (y growing downward).
  EXPECT_NEAR(s.curve[6].x, 0.25 * 254 / kMm, 1e-9);
  EXPECT_NEAR(s.curve[6].y, -(300 - 0.5 * (100 - 300)) / kMm, 1e-9);
  EXPECT_NEAR(s.curve[5].x, 1.5 * 10, 1e-9);
  EXPECT_NEAR(s.curve[3].x, 0.5 * 10, 1e-9);
  EXPECT_NEAR(s.curve[2].x, 0.1 * 10, 1e-9);
  EXPECT_NEAR(s.curve[2].y, -(-50 - 1.0 * (-50 - 100)) / kMm, 1e-9);
  // Half-way between the sections the value that differs is half-way too.
  const YakSection mid = YakSectionAt(y, 0.5);
  EXPECT_EQ(mid.controls[2].x, std::floor(mid.controls[2].x));
  EXPECT_NEAR(mid.controls[2].x, 6000, 1);
  EXPECT_EQ(mid.controls[1], (Point2D{2500, 5000, 0}));
}

TEST(ImportedSections, CurveValueCases) {
  const ImportedDesign y = handHull();
  const double L = 100;  // hull length in inches: positions are fractions of it
  const double sheer = -100 / kMm / L, keel = -300 / kMm / L, deck = 50 / kMm / L;
  const struct {
    double position;
    std::int16_t selector;
    std::uint8_t skip;
    double want;
  } cases[] = {
      {0.05, 2, 1, 0.0},                      // skipped
      {0.05, 1, 7, 0.0},                      // skipped
      {0.0, 1, 0, deck},                      // centre line: deck height
      {-0.03, 1, 0, deck},                    // inside the centre line
      {0.0, 2, 0, keel},                      // centre line of the lower curve: keel
      {0.0, 0, 0, keel},                      // any selector but 1 is the lower curve
      {0.2, 1, 0, sheer},                     // beyond the sheer: sheer height
      {0.2, 2, 0, sheer},                     //   for both curves
      {0.05, 2, 0, (sheer + keel) / 2},       // half-way out on a straight lower curve
      {0.05, 1, 0, (sheer + deck) / 2},       // and on the upper one
      {0.025, -4, 0, (sheer + 3 * keel) / 4}  // a quarter of the way out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.position << " selector " << c.selector << " skip " << int(c.skip));
    EXPECT_NEAR(YakCurveValueAt(y, L, 0.5, c.position, c.selector, c.skip), c.want, 1e-12);
  }
  EXPECT_EQ(YakCurveValueAt(y, 0.0, 0.5, 0.05, 2, 0), 0.0);  // no hull length
}

// The seam's evaluation reads the design's own imported hull.
TEST(ImportedSections, SeamEvaluationReadsTheDesign) {
  Design d;
  d.modelScale = 100;
  EXPECT_EQ(ImportedCurveHeight(d, 0.5, 0.0, 2, 0), 0.0);
  d.imported = handHull();
  EXPECT_NEAR(ImportedCurveHeight(d, 0.5, 0.0, 2, 0), -300 / kMm / 100, 1e-12);
}

// The blocks that cannot be cut into sections, and what each one lacks.
TEST(ImportedSections, ProblemsOfDegenerateHulls) {
  const struct {
    const char* what;
    void (*spoil)(ImportedDesign&);
  } cases[] = {
      {"without sections", [](ImportedDesign& y) { y.yakSections.resize(1); }},
      {"of no length", [](ImportedDesign& y) { y.yakHull[13].x = y.yakHull[1].x; }},
      {"running backward", [](ImportedDesign& y) { y.yakHull[13].x = -5; }},
      {"section beyond", [](ImportedDesign& y) { y.yakSections[1].stationX = 101; }},
      {"section before", [](ImportedDesign& y) { y.yakSections[1].stationX = -1; }},
      {"sections repeated", [](ImportedDesign& y) { y.yakSections.push_back(y.yakSections[1]); }},
      {"sections out of order",
       [](ImportedDesign& y) {
         y.yakSections.push_back(y.yakSections[1]);
         y.yakSections[2].stationX = 20;
       }},
      {"deck start of no length", [](ImportedDesign& y) { y.yakDeckStart[3] = y.yakDeckStart[4]; }},
      {"deck end of no length", [](ImportedDesign& y) { y.yakDeckEnd[2] = y.yakDeckEnd[1]; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ImportedDesign y = handHull();
    c.spoil(y);
    ComputeYakDeckHandles(y);
    EXPECT_NE(ImportedDesignProblem(y), "");
  }
  // A first section on the hull's start and a last on its end are fine.
  ImportedDesign ends = handHull();
  ends.yakSections.push_back(ends.yakSections[1]);
  ends.yakSections[1].stationX = 0;
  ends.yakSections[2].stationX = 100;
  EXPECT_EQ(ImportedDesignProblem(ends), "");
}

}  // namespace
}  // namespace kv
