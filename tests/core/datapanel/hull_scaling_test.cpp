// The Set buttons' reshaping of the hull, against hand cases: a new length
// keeps every height, half-breadth, bulkhead distance and transom rake in
// inches; a new width scales the half-breadths but the cockpit rims' sides;
// a new height scales every height about y = 0.
#include "core/datapanel/hull_scaling.h"

#include <gtest/gtest.h>

#include "core/hydrostatics/test_hulls.h"

namespace kv {
namespace {

// A box barge 100 in long with a bulkhead 30 in from the bow, both
// compartments, a seat, a puzzle joint and a raked bow transom whose end is
// the sheer's bow vertex (vertex 1, 20 in up) and whose handle is 10 in
// further aft at the bottom.
Design Barge() {
  Design d = testhulls::BoxBarge(100, 20, 20, 5);
  Station bulkhead;
  bulkhead.x = 0.3;
  d.bulkheads.push_back(bulkhead);
  d.bulkheadHandles.push_back(Point2D{30, 0, 0});
  d.bowCompartmentOn = 1;
  d.bowFlotationCompartment.x = 25.7;
  d.sternCompartmentOn = 0;
  d.sternFlotationCompartment.x = 80.5;
  Seat seat;
  seat.x = 50.9;
  d.seats.push_back(seat);
  d.bowTransomPresent = 1;
  d.endVertices[1] = 1;
  d.bowTransom.handle.x = 0.1;
  PuzzleJoint j;
  j.panel = 1;
  j.topPosition = 33.3;
  j.bottomPosition = 40;
  JointSegment s;
  s.p0.x = 10;
  s.p3.x = 12;
  s.p3.y = 3;
  j.segments.push_back(s);
  d.puzzleJoints.push_back(j);
  return d;
}

// The bow transom's horizontal run from its end vertex to its handle, and
// its height, in inches.
double RakeRun(const Design& d) { return (d.bowTransom.handle.x - d.vertices[1].pos.x) * d.modelScale; }
double RakeRise(const Design& d) { return d.vertices[1].pos.y * d.modelScale; }

TEST(HullScaling, LengthKeepsInchesAcrossAndMovesFittingsAlong) {
  Design d = Barge();
  const Design before = d;
  StretchHullLength(d, 150);
  EXPECT_EQ(d.modelScale, 150);
  EXPECT_DOUBLE_EQ(d.bulkheads[1].x * 150, 30);
  EXPECT_EQ(d.bulkheadHandles[1].x, 30);
  EXPECT_EQ(d.bowFlotationCompartment.x, 38);      // 38.55 rounded down
  EXPECT_EQ(d.sternFlotationCompartment.x, 80.5);  // switched off: stays
  EXPECT_EQ(d.seats[1].x, 76);                     // 76.35
  for (int v = 1; v <= d.vertexCount(); ++v) {
    EXPECT_EQ(d.vertices[v].pos.x, before.vertices[v].pos.x);
    EXPECT_NEAR(d.vertices[v].pos.y * 150, before.vertices[v].pos.y * 100, 1e-12);
    EXPECT_NEAR(d.vertices[v].pos.z * 150, before.vertices[v].pos.z * 100, 1e-12);
  }
  // The transom keeps its angle: run and rise both stay 10 and 20 inches.
  EXPECT_NEAR(RakeRun(d), RakeRun(before), 1e-12);
  EXPECT_NEAR(RakeRise(d), RakeRise(before), 1e-12);

  StretchJoints(d, 100, 150);
  const PuzzleJoint& j = d.puzzleJoints[1];
  EXPECT_EQ(j.topPosition, 49);  // 49.95 rounded down
  EXPECT_EQ(j.bottomPosition, 60);
  EXPECT_DOUBLE_EQ(j.topPoint.x, 49);
  EXPECT_DOUBLE_EQ(j.topPoint.y, 20);  // on the sheer
  EXPECT_DOUBLE_EQ(j.segments[1].p0.x, 15);
  EXPECT_DOUBLE_EQ(j.segments[1].p3.x, 18);
  EXPECT_EQ(j.segments[1].p3.y, 3);
}

// A cockpit rim of eight free vertices at half-breadth 0.05 (5 in).
int AddRim(Design& d, int cockpit, double width) {
  Cockpit& c = d.cockpits[cockpit];
  c.width = width;
  c.rimVertices = {0};
  const int first = d.vertexCount() + 1;
  for (int i = 1; i <= 8; ++i) {
    Vertex v;
    v.pos.x = 0.4 + 0.01 * i;
    v.pos.y = 0.2;
    v.pos.z = 0.05;
    d.vertices.push_back(v);
    c.rimVertices.push_back(static_cast<std::int16_t>(d.vertexCount()));
  }
  return first;
}

TEST(HullScaling, WidthKeepsTheRimsSidesAndPlacesTheRimsWidth) {
  Design d = Barge();
  d.cockpitCount = 1;
  const int rim = AddRim(d, 1, 16);
  ScaleHullWidth(d, 20, 30);
  EXPECT_DOUBLE_EQ(d.vertices[2].pos.z * 100, 15);  // the sheer: 10 in -> 15 in
  EXPECT_EQ(d.vertices[rim + 2].pos.z, 0.05);       // rim positions 3 and 7 keep theirs
  EXPECT_EQ(d.vertices[rim + 6].pos.z, 0.05);
  for (int p : {4, 5, 6}) EXPECT_DOUBLE_EQ(d.vertices[rim + p - 1].pos.z, 0.08);  // 16 / 2 / 100
  EXPECT_DOUBLE_EQ(d.vertices[rim].pos.z, 0.075);                                 // scaled
}

TEST(HullScaling, WidthTakesThreeCockpitsAndShortRims) {
  Design d = Barge();
  d.cockpitCount = 3;
  const int rim1 = AddRim(d, 1, 16);
  const int rim3 = AddRim(d, 3, 18);
  d.cockpits[2].rimVertices = {0, 1, 2, 3, 4};  // too short for 5..7; 3 and 4 are the sheer's handles
  ScaleHullWidth(d, 20, 30);
  EXPECT_EQ(d.vertices[rim1 + 2].pos.z, 0.05);
  EXPECT_EQ(d.vertices[rim3 + 6].pos.z, 0.05);
  EXPECT_DOUBLE_EQ(d.vertices[rim3 + 4].pos.z, 0.09);
  EXPECT_EQ(d.vertices[3].pos.z, 0.1);  // position 3 of cockpit 2 kept
  // Position 4 of cockpit 2 took its rim rule: half of a width of 0.
  EXPECT_EQ(d.vertices[4].pos.z, 0);
}

TEST(HullScaling, HeightScalesAboutTheBaseAndKeepsTheRake) {
  Design d = Barge();
  const Design before = d;
  ScaleHullHeight(d, 20, 30);
  EXPECT_DOUBLE_EQ(d.vertices[1].pos.y * 100, 30);
  EXPECT_EQ(d.vertices[5].pos.y, 0);  // the bilge stays on the base
  const double angle = RakeRun(before) / RakeRise(before);
  EXPECT_NEAR(RakeRun(d) / RakeRise(d), angle, 1e-12);
}

}  // namespace
}  // namespace kv
