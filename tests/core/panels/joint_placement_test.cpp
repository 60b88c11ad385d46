// Placing puzzle joints: the overlap rule, the sliders' range, the gap
// label, and what "Add Joint" and "Remove Joint" leave in the design.
#include "core/panels/joint_placement.h"

#include <gtest/gtest.h>

#include "core/panels/panel_test_designs.h"

namespace kv {
namespace {

// One row of the overlap table: the top and bottom positions of two joints, whether the second
// sits on the first one's panel, and whether the pair is expected to pass.
struct OverlapCase {
  const char* what;
  double aTop, aBottom, bTop, bBottom;
  bool samePanel;
  bool accepted;
};

class JointOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Joint a always sits on panel 1, and joint b sits on panel 1 or panel 2. Across the rows, a pair
// on one panel passes only when both of one joint's positions are strictly below the other's. For
// example, 30/40 against 31/41 passes, but equal tops, equal bottoms or an order that flips
// between top and bottom (30/40 against 35/38) fail.
TEST_P(JointOverlap, OneJointMustLieStrictlyAheadAtBothEdges) {
  const OverlapCase& c = GetParam();
  Design d;
  d.panels.resize(3);
  PuzzleJoint a;
  a.panel = 1;
  a.topPosition = c.aTop;
  a.bottomPosition = c.aBottom;
  // Copying a gives b every other field of a, so the two joints differ only in their panel and
  // positions.
  PuzzleJoint b = a;
  b.panel = c.samePanel ? 1 : 2;
  b.topPosition = c.bTop;
  b.bottomPosition = c.bBottom;
  // A third joint far away on panel 1 never conflicts: every pair is looked at.
  PuzzleJoint far = a;
  far.topPosition = far.bottomPosition = 500;
  // Element 0 is a default placeholder, so the real joints are at 1 to 3. The far joint comes
  // first, so a rule that checked only the first pair would miss a and b.
  d.puzzleJoints = {PuzzleJoint{}, far, a, b};
  EXPECT_EQ(JointsDoNotOverlap(d), c.accepted) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, JointOverlap,
    ::testing::Values(OverlapCase{"same top", 30, 40, 30, 60, true, false},
                      OverlapCase{"same bottom", 30, 40, 35, 40, true, false},
                      OverlapCase{"the same line", 30, 40, 30, 40, true, false},
                      OverlapCase{"one inside the other", 30, 40, 35, 38, true, false},
                      OverlapCase{"lines crossing", 30, 50, 40, 35, true, false},
                      OverlapCase{"crossing, the other way round", 40, 35, 30, 50, true, false},
                      OverlapCase{"clearly apart", 30, 40, 50, 60, true, true},
                      OverlapCase{"apart the other way round", 50, 60, 30, 40, true, true},
                      OverlapCase{"an inch apart, slanted alike", 30, 40, 31, 41, true, true},
                      OverlapCase{"crossing on two panels", 30, 40, 35, 38, false, true}));

// Empty and placeholder-only joint lists pass: with no pair to compare, there is nothing to
// reject.
TEST(JointOverlap, NoneOrOneJointIsAlwaysAccepted) {
  Design d;
  EXPECT_TRUE(JointsDoNotOverlap(d));
  d.puzzleJoints.push_back(PuzzleJoint{});
  EXPECT_TRUE(JointsDoNotOverlap(d));
}

// One panel between two end vertices at the given fractions of the hull.
Design panelBetween(double scale, double bow, double stern) {
  // Vertex 0 stays at the origin. Panel 1's first end is vertex 1 (bow) and its second end is
  // vertex 2 (stern), both given as fractions of the hull length.
  Design d;
  d.modelScale = scale;
  d.vertices.resize(3);
  d.vertices[1].pos.x = bow;
  d.vertices[2].pos.x = stern;
  d.panels.resize(2);
  d.panelEndVertices[1] = {0, 1};
  d.panelEndVertices[2] = {0, 2};
  return d;
}

struct RangeCase {
  double scale, bow, stern;
  int min, max, centre;
};

// The whole inches on the panel: its start rounded up, its end down.
TEST(JointSliders, RangeOverThePanelInWholeInchesCentredRoundingDown) {
  // Worked rows: 200 × 0.9975 = 199.5 gives max 199 and centre (0 + 199) / 2 = 99. 100 × 0.005 =
  // 0.5 rounds up to min 1, and 50.5 rounds down to 50. -1.5 rounds up to -1, and the centre of -1
  // and 50 is 24.
  for (const RangeCase& c :
       {RangeCase{200, 0.0, 0.9975, 0, 199, 99}, RangeCase{192, 0.125, 0.875, 24, 168, 96},
        RangeCase{100, 0.005, 0.505, 1, 50, 25}, RangeCase{100, -0.015, 0.5, -1, 50, 24}}) {
    const Design d = panelBetween(c.scale, c.bow, c.stern);
    const JointSliderRange r = JointSliderRangeOf(d, 1);
    EXPECT_EQ(r.min, c.min) << c.scale << " " << c.bow;
    EXPECT_EQ(r.max, c.max) << c.scale << " " << c.stern;
    EXPECT_EQ(CentredSliderValue(r), c.centre);
  }
}

// Both lookups fall back to 0 instead of failing: panel 1's second end names vertex 7 of only
// three, and panel 2 has no end-vertex entry.
TEST(JointSliders, APanelWithoutEndVerticesHasAnEmptyRange) {
  Design d = panelBetween(200, 0.1, 0.9);
  d.panelEndVertices[2] = {0, 7};  // names no vertex
  EXPECT_EQ(JointSliderRangeOf(d, 1).max, 0);
  EXPECT_EQ(JointSliderRangeOf(d, 2).min, 0);  // no panel 2
}

// The gap is 1 / 2^n inch, also shown in millimetres at 25.4 per inch: n = 7 gives 1/128 =
// .0078125 inch, and .0078125 × 25.4 = .1984375 mm. The spacing and the missing leading zeros are
// part of the expected text.
TEST(JointGapText, DenominatorInchesAndMillimetres) {
  EXPECT_EQ(JointGapText(7), "1/ 128\",  .0078125\" ( .1984375mm) ");
  EXPECT_EQ(JointGapText(6), "1/ 64\",  .015625\" ( .396875mm) ");
  EXPECT_EQ(JointGapText(5), "1/ 32\",  .03125\" ( .79375mm) ");
}

TEST(AddPuzzleJoint, ANewJointIsUnshapedAndThePlatesAreMadeAnew) {
  Design d = testpanels::VerticalSideHull(1.0, 40);
  // Clearing the flag first shows that the -1 afterwards comes from AddPuzzleJoint.
  d.platesStale = 0;
  const int id = AddPuzzleJoint(d, 2, 40, 42);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(d.platesStale, -1);
  EXPECT_TRUE(d.designModified);
  EXPECT_EQ(d.plateCount(), d.panelCount() + 1);
  EXPECT_EQ(d.plates[1], Plate{});
  EXPECT_EQ(d.panelJointLists, std::vector<std::string>(3));
  const PuzzleJoint& j = d.puzzleJoints[1];
  EXPECT_EQ(j.active, -1);
  EXPECT_EQ(j.panel, 2);
  EXPECT_EQ(j.topPosition, 40.0);
  EXPECT_EQ(j.bottomPosition, 42.0);
  ASSERT_EQ(j.segmentCount(), 1);
  EXPECT_EQ(j.segments[1], JointSegment{});
  // The points lie on the panel's chines (the bilge at 0, the keel at 0
  // across), in inches.
  EXPECT_DOUBLE_EQ(j.topPoint.x, 40.0);
  EXPECT_DOUBLE_EQ(j.bottomPoint.x, 42.0);
  EXPECT_DOUBLE_EQ(j.bottomPoint.z, 0.0);
  EXPECT_GT(j.topPoint.z, 9.0);
}

TEST(RemovePuzzleJoint, LaterJointsMoveDownWithAllTheyHold) {
  Design d = testpanels::VerticalSideHull(1.0, 40);
  AddPuzzleJoint(d, 1, 20, 20);
  AddPuzzleJoint(d, 2, 60, 64);
  AddPuzzleJoint(d, 1, 100, 90);
  d.puzzleJoints[3].segments.push_back(JointSegment{test::P(1), test::P(2), test::P(3), test::P(4), 5.0});
  const PuzzleJoint third = d.puzzleJoints[3];
  // Resetting both flags shows that the removal itself sets them again.
  d.platesStale = 0;
  d.designModified = false;

  ASSERT_TRUE(RemovePuzzleJoint(d, 2));
  EXPECT_EQ(d.jointCount(), 2);
  EXPECT_EQ(d.puzzleJoints[2], third);
  EXPECT_EQ(d.platesStale, -1);
  EXPECT_TRUE(d.designModified);
  // Index 0 is the placeholder, and after the removal 3 is past the last joint, so both calls are
  // refused and change nothing.
  EXPECT_FALSE(RemovePuzzleJoint(d, 0));
  EXPECT_FALSE(RemovePuzzleJoint(d, 3));
  EXPECT_EQ(d.jointCount(), 2);
}

// Unlike add and remove, a move leaves platesStale at 0. It marks the joint's ends to be reseated
// through pointsRecomputed and recomputes the points from the new positions.
TEST(MovePuzzleJoint, PositionsAndPointsFollowAndTheEndsAreToBeReseated) {
  Design d = testpanels::VerticalSideHull(1.0, 40);
  AddPuzzleJoint(d, 1, 20, 20);
  d.platesStale = 0;
  d.designModified = false;
  ASSERT_TRUE(MovePuzzleJoint(d, 1, 30, 33));
  const PuzzleJoint& j = d.puzzleJoints[1];
  EXPECT_EQ(j.pointsRecomputed, -1);
  EXPECT_EQ(j.panel, 1);
  EXPECT_DOUBLE_EQ(j.topPoint.x, 30.0);
  EXPECT_DOUBLE_EQ(j.bottomPoint.x, 33.0);
  EXPECT_TRUE(d.designModified);
  EXPECT_EQ(d.platesStale, 0);
  EXPECT_FALSE(MovePuzzleJoint(d, 2, 30, 33));
}

}  // namespace
}  // namespace kv
