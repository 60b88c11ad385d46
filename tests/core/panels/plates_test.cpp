// Plates: the walk that cuts every developed panel at its joints, the edge
// pieces in plate coordinates, turning a plate to an absolute direction, and
// the creation and update of the plates with the user's places and turns.
#include "core/panels/plates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/vectors.h"
#include "panel_test_designs.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

DevelopedPanel flatPanel(int edge1Count, int edge2Count) {
  DevelopedPanel p;
  for (int k = 1; k <= edge1Count; ++k) p.edge1.push_back(P(10.0 * k, 0));
  for (int k = 1; k <= edge2Count; ++k) p.edge2.push_back(P(10.0 * k, 5));
  return p;
}

TEST(Plates, TheWalkCutsEachPanelAtItsJointsInTheListsOrder) {
  Design d = testhulls::Kayak8();
  d.panels.resize(3);  // two panels
  d.puzzleJoints.assign(5, PuzzleJoint{});
  d.puzzleJoints[4].edge1Index = 3;
  d.puzzleJoints[4].edge2Index = 2;
  d.puzzleJoints[2].edge1Index = 6;
  d.puzzleJoints[2].edge2Index = 7;
  d.panelJointCounts = {0, 2, 0};
  d.panelJointLists = {"", " 4 2", ""};
  PanelDevelopment dev;
  dev.developedPanels = {DevelopedPanel{}, flatPanel(10, 9), flatPanel(8, 7)};
  const PlateWalk walk = WalkPlates(d, dev);
  ASSERT_FALSE(walk.problem) << *walk.problem;
  const std::vector<PlateSpan> expected = {
      {1, -1, 4, 1, 3, 1, 2}, {1, 4, 2, 3, 6, 2, 7}, {1, 2, -2, 6, 10, 7, 9}, {2, -1, -2, 1, 8, 1, 7}};
  EXPECT_EQ(walk.spans, expected);

  const struct {
    const char* what;
    const char* list;
    int count;
    const char* problem;
  } bad[] = {
      {"a joint the design lacks", " 4 9", 2,
       "The joint list of panel 1 names a joint the design does not have."},
      {"fewer ids than the count", " 4", 2, "The joint list of panel 1 does not match its joint count."},
      {"a range past the edge", " 2 4", 2, "The plates of panel 1 do not fit its developed edges."},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    Design broken = d;
    broken.panelJointLists[1] = c.list;
    broken.panelJointCounts[1] = static_cast<std::int16_t>(c.count);
    if (std::string(c.list) == " 2 4") broken.puzzleJoints[2].edge1Index = 11;
    EXPECT_EQ(WalkPlates(broken, dev).problem.value_or(""), c.problem);
  }
}

TEST(Plates, EdgePiecesAreMeasuredFromThePlatesFirstEdgeOnePoint) {
  DevelopedPanel panel;
  panel.edge1 = {P(0), P(10, 2), P(20, 3, 0.5), P(30, 3), P(40, 2)};
  panel.edge2 = {P(0), P(10, -5), P(20, -6), P(30, -6), P(40, -5)};
  panel.edge1[2].tag1 = -1;
  panel.edge1[2].tag4 = 3;
  Plate plate;
  plate.edge1First = 2;
  plate.edge1Last = 4;
  plate.edge2First = 2;
  plate.edge2Last = 3;
  PlateOutline o;
  BuildPlateEdgePieces(plate, panel, false, o);
  EXPECT_EQ(o.edge1PieceCount, 3);
  EXPECT_EQ(o.edge2PieceCount, 2);
  Point3D first = P(0, 0, 0.5);
  first.tag1 = -1;
  first.tag4 = 3;
  EXPECT_EQ(o.edge1Piece, (std::vector<Point3D>{first, P(10, 0), P(20, -1), P(0)}));
  EXPECT_EQ(o.edge2Piece, (std::vector<Point3D>{P(0, -9), P(10, -9), P(0)}));
  EXPECT_EQ(o.boxMin, (Point2D{0, -9, 0}));
  EXPECT_EQ(o.boxMax, (Point2D{20, 0, 0}));

  PlateOutline m;
  BuildPlateEdgePieces(plate, panel, true, m);
  EXPECT_EQ(m.edge1Piece[2], P(20, 1));
  EXPECT_EQ(m.edge2Piece[1], P(10, 9));
  EXPECT_EQ(m.boxMin, (Point2D{0, 0, 0}));
  EXPECT_EQ(m.boxMax, (Point2D{20, 9, 0}));

  // A range of one point, and an empty one.
  plate.edge1Last = 2;
  plate.edge2Last = 1;
  PlateOutline single;
  BuildPlateEdgePieces(plate, panel, false, single);
  EXPECT_EQ(single.edge1PieceCount, 1);
  EXPECT_EQ(single.edge2PieceCount, 0);
  EXPECT_EQ(single.edge2Piece, std::vector<Point3D>{P(0)});
}

// The angle is a direction, not a step: the edge-1 chord ends up along
// (cos a, -sin a) whatever it pointed at before.
TEST(Plates, TurningAPlateSetsItsChordsDirection) {
  for (const double angle : {0.0, 1.2, 3.0, -0.7}) {
    SCOPED_TRACE(angle);
    PlateOutline o;
    o.edge1Piece = {P(0), P(3, 4), P(6, 2), P(0)};
    o.edge1PieceCount = 3;
    o.edge2Piece = {P(1, 5), P(0)};
    o.edge2PieceCount = 1;
    o.edge1Piece[1].tag2 = -1;
    Plate plate;
    RotatePlateByAngle(plate, o, angle);
    EXPECT_EQ(plate.rotation, angle);
    const Point3D chord = Normalize(o.edge1Piece[2]);
    EXPECT_NEAR(chord.x, std::cos(angle), 1e-7);  // the quadrant angles' pi has 9 digits
    EXPECT_NEAR(chord.y, -std::sin(angle), 1e-7);
    EXPECT_EQ(o.edge1Piece[0], P(0));
    EXPECT_EQ(o.edge1Piece[1].tag2, -1);
    EXPECT_NEAR(Distance3D(o.edge2Piece[0], o.edge1Piece[1]), Distance3D(P(1, 5), P(3, 4)), 1e-12);
    const PlateOutline once = o;
    RotatePlateByAngle(plate, o, angle);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Distance3D(o.edge1Piece[k], once.edge1Piece[k]), 0, 1e-7);
    // The box is the turned outline's extent, the reference point included.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Point3D& q : {o.edge1Piece[0], o.edge1Piece[1], o.edge1Piece[2], o.edge2Piece[0]}) {
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y),
      maxY = std::max(maxY, q.y);
    }
    EXPECT_EQ(o.boxMin, (Point2D{minX, minY, 0}));
    EXPECT_EQ(o.boxMax, (Point2D{maxX, maxY, 0}));
  }
}

// The kayak with two joints on panel 4, developed once: its plates created.
struct JointedKayak {
  Design d = testhulls::Kayak8();
  testpanels::Development first;

  JointedKayak() {
    testpanels::AddJoint(d, 4, 70, 72);
    testpanels::AddJoint(d, 4, 130, 126);
    first = testpanels::Develop(d);
  }
};

TEST(Plates, CreatedPlatesStandInTwoColumnsUnturned) {
  JointedKayak k;
  ASSERT_TRUE(k.first.outcome.developed) << k.first.outcome.message;
  EXPECT_EQ(k.d.platesStale, 0);
  ASSERT_EQ(k.d.plateCount(), 10);  // 8 panels, 2 joints
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(k.d.plates[i].layoutPos, (Point2D{15, 10.0 * i, 0}));
    EXPECT_EQ(k.d.mirroredPlates[i].layoutPos, (Point2D{25, 10.0 * i, 0}));
    EXPECT_EQ(k.d.plates[i].rotation, 0.0);
    EXPECT_EQ(k.d.plates[i].picked, 0);
  }
  // Panel 4's plates: before joint 1, between the joints, after joint 2;
  // neighbours share the joint's points.
  const Plate& before = k.d.plates[4];
  const Plate& between = k.d.plates[5];
  const Plate& after = k.d.plates[6];
  EXPECT_EQ(before.panel, 4);
  EXPECT_EQ(before.startJoint, -1);
  EXPECT_EQ(before.endJoint, 1);
  EXPECT_EQ(between.startJoint, 1);
  EXPECT_EQ(between.endJoint, 2);
  EXPECT_EQ(after.endJoint, -2);
  EXPECT_EQ(before.edge1Last, between.edge1First);
  EXPECT_EQ(before.edge2Last, between.edge2First);
  EXPECT_EQ(between.edge1Last, after.edge1First);
  EXPECT_EQ(k.d.mirroredPlates[5].edge2Last, between.edge2Last);
  // Every plate's edge-1 chord lies along +x, turned or not.
  for (int i = 1; i <= 10; ++i) {
    const PlateOutline& o = k.first.dev.plateOutlines[i];
    const Point3D& end = o.edge1Piece[o.edge1PieceCount - 1];
    EXPECT_NEAR(end.y, 0.0, 1e-6 * end.x) << i;  // the quadrant angles' pi has 9 digits
    EXPECT_GT(end.x, 0.0) << i;
    // The mirrored twin is the same outline with y negated (each turned to
    // its own chord, to the quadrant angles' 9 digits).
    const PlateOutline& m = k.first.dev.mirroredPlateOutlines[i];
    ASSERT_EQ(m.startJointCount, o.startJointCount);
    for (int s = 0; s < o.startJointCount; ++s) {
      ASSERT_NEAR(m.startJointOutline[s].y, -o.startJointOutline[s].y, 1e-6);
    }
  }
  // The joint outlines close the plates: the start-joint outline of the
  // plate after joint 1 ends at its reference point.
  const PlateOutline& o = k.first.dev.plateOutlines[5];
  ASSERT_GT(o.startJointCount, 100);
  EXPECT_NEAR(VectorLength(o.startJointOutline[o.startJointCount - 1]), 0.0, 0.02);
}

TEST(Plates, AnUpdateKeepsPlacesAndTurns) {
  JointedKayak k;
  ASSERT_TRUE(k.first.outcome.developed);
  k.d.plates[2].layoutPos = Point2D{40, 12, 0};
  RotatePlateByAngle(k.d.plates[2], k.first.dev.plateOutlines[2], 1.2);
  k.d.mirroredPlates[7].layoutPos = Point2D{-3, 90, 0};
  const PanelDevelopment created = k.first.dev;

  PlateBuild build = updatePlateMeshes(k.d, k.first.dev, 7);
  ASSERT_FALSE(build.problem);
  EXPECT_FALSE(build.layoutReset);
  EXPECT_EQ(k.d.plates[2].layoutPos, (Point2D{40, 12, 0}));
  EXPECT_EQ(k.d.plates[2].rotation, 1.2);
  EXPECT_EQ(k.d.mirroredPlates[7].layoutPos, (Point2D{-3, 90, 0}));
  const PlateOutline& turned = k.first.dev.plateOutlines[2];
  const Point3D chord = Normalize(turned.edge1Piece[turned.edge1PieceCount - 1]);
  EXPECT_NEAR(chord.x, std::cos(1.2), 1e-7);
  EXPECT_NEAR(chord.y, -std::sin(1.2), 1e-7);
  // Unturned plates come out of the update as they came out of creation.
  for (int i : {1, 5, 10}) {
    EXPECT_EQ(k.first.dev.plateOutlines[i].edge1Piece, created.plateOutlines[i].edge1Piece) << i;
    EXPECT_EQ(k.first.dev.plateOutlines[i].startJointOutline, created.plateOutlines[i].startJointOutline)
        << i;
  }
  // A second update with nothing changed gives the same plates.
  const Design once = k.d;
  const PanelDevelopment onceDev = k.first.dev;
  updatePlateMeshes(k.d, k.first.dev, 7);
  EXPECT_TRUE(k.d == once);
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(k.first.dev.plateOutlines[i].endJointOutline, onceDev.plateOutlines[i].endJointOutline);
}

TEST(Plates, StoredPlatesThatDoNotMatchAreMadeAnew) {
  const struct {
    const char* what;
    void (*spoil)(Design&);
  } cases[] = {
      {"one plate short", [](Design& d) { d.plates.pop_back(); }},
      {"a twin short", [](Design& d) { d.mirroredPlates.pop_back(); }},
      {"another joint", [](Design& d) { d.plates[5].endJoint = 1; }},
      {"another panel", [](Design& d) { d.mirroredPlates[2].panel = 3; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointedKayak k;
    k.d.plates[3].layoutPos = Point2D{50, 50, 0};
    c.spoil(k.d);
    const PlateBuild build = updatePlateMeshes(k.d, k.first.dev, 7);
    ASSERT_FALSE(build.problem);
    EXPECT_TRUE(build.layoutReset);
    ASSERT_EQ(k.d.plateCount(), 10);
    EXPECT_EQ(k.d.mirroredPlates.size(), 11u);
    EXPECT_EQ(k.d.plates[3].layoutPos, (Point2D{15, 30, 0}));
    EXPECT_EQ(k.d.plates[5].endJoint, 2);
  }
}

}  // namespace
}  // namespace kv
