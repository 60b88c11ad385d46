// Cockpit, transom and floater placement, and adding and removing bulkheads.
#include "core/hydrostatics/placement.h"

#include <gtest/gtest.h>

#include "core/geometry/bezier.h"
#include "core/hydrostatics/bulkheads.h"
#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/sections.h"
#include "test_hulls.h"

namespace kv {
namespace {

using testhulls::BoxBarge;
using testhulls::HullBuilder;
using testhulls::P;

// A 200 in hull with the rim vertices of one or two cockpits: eight loose
// vertices each, rim 2 the front and rim 8 the aft end of a 30 in opening.
struct CockpitFixture {
  Design d = BoxBarge(200, 20, 20, 5);
  HydroState s;

  void addCockpit(int k, double frontX) {
    Cockpit& c = d.cockpits[k];
    c.rimVertices.assign(1, 0);
    const double xs[] = {0,
                         frontX + 0.01,
                         frontX,
                         frontX + 0.005,
                         frontX + 0.04,
                         frontX + 0.08,
                         frontX + 0.12,
                         frontX + 0.14,
                         frontX + 0.15};
    for (int i = 1; i <= 8; ++i) {
      Vertex v;
      v.pos.x = xs[i];
      v.pos.y = 0.1;
      v.pos.z = 0.01 * i;
      d.vertices.push_back(v);
      c.rimVertices.push_back(static_cast<std::int16_t>(d.vertexCount()));
    }
    c.aftToCG = 11;
    c.length = 30;
    d.cockpitCount = k;
  }
  double x(int k, int i) const { return d.vertices[d.cockpits[k].rimVertices[i]].pos.x; }
};

TEST(PositionCockpits, OneCockpitPutsThePaddlerOverTheLcb) {
  CockpitFixture f;
  f.addCockpit(1, 0.2);
  const double before6to8 = f.x(1, 8) - f.x(1, 6);
  const double before1to8 = f.x(1, 8) - f.x(1, 1);
  const double gap23 = f.x(1, 2) - f.x(1, 3);
  f.s.lcbPosition.x = 100;
  f.s.draft = 3;
  PositionCockpits(f.d, f.s);
  EXPECT_NEAR(f.x(1, 8), (100 + 11) / 200.0, 1e-15);
  EXPECT_NEAR(f.x(1, 8) - f.x(1, 6), before6to8, 1e-15);
  EXPECT_NEAR(f.x(1, 8) - f.x(1, 1), before1to8, 1e-15);
  EXPECT_NEAR(f.x(1, 2), f.x(1, 8) - 30 / 200.0, 1e-15);
  EXPECT_NEAR(f.x(1, 2) - f.x(1, 3), gap23, 1e-15);
  EXPECT_NEAR(f.d.cockpits[1].referenceX, 0.5, 1e-15);
  // Again without a change: nothing moves.
  // Again without a change: the rims stay, to the rounding of measuring
  // each rim vertex from the paddler's centre and back (a few units in the
  // last place).
  const Design once = f.d;
  PositionCockpits(f.d, f.s);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(f.x(1, i), once.vertices[once.cockpits[1].rimVertices[i]].pos.x, 1e-15) << i;
  }
}

TEST(PositionCockpits, TwoCockpitsBalanceTheirPaddlers) {
  struct Case {
    double w1, w2, front, rear;  // paddler centres, inches from the bow
  };
  // 200 and 100 lb, 60 in apart: 20 in forward and 40 in behind the LCB;
  // equal weights: 30 either side.
  for (const Case& c : {Case{200, 100, 80, 140}, Case{150, 150, 70, 130}}) {
    CockpitFixture f;
    f.addCockpit(1, 0.2);
    f.addCockpit(2, 0.6);
    f.d.cockpits[1].distanceToNext = 60;
    f.d.paddlerWeights = {0, c.w1, c.w2};
    f.s.lcbPosition.x = 100;
    f.s.draft = 3;
    PositionCockpits(f.d, f.s);
    EXPECT_NEAR(f.d.cockpits[1].referenceX * 200, c.front, 1e-12);
    EXPECT_NEAR(f.d.cockpits[2].referenceX * 200, c.rear, 1e-12);
    EXPECT_NEAR(f.x(1, 8) * 200, c.front + 11, 1e-12);
    EXPECT_NEAR(f.x(2, 8) * 200, c.rear + 11, 1e-12);
  }
}

TEST(PositionCockpits, GuardsLeaveTheRimsAlone) {
  struct Case {
    const char* what;
    double draft;
    int cockpits;
    double w1, w2;
    int rimVertices;
  };
  const Case cases[] = {
      {"no draft", 0, 1, 100, 100, 8},     {"negative draft", -1, 1, 100, 100, 8},
      {"no cockpit", 3, 0, 100, 100, 8},   {"three cockpits", 3, 3, 100, 100, 8},
      {"paddlers weigh 0", 3, 2, 0, 0, 8}, {"short rim", 3, 1, 100, 100, 7},
  };
  for (const Case& c : cases) {
    CockpitFixture f;
    f.addCockpit(1, 0.2);
    f.addCockpit(2, 0.5);
    f.addCockpit(3, 0.7);
    f.d.cockpitCount = c.cockpits;
    f.d.paddlerWeights = {0, c.w1, c.w2};
    f.d.cockpits[1].rimVertices.resize(static_cast<std::size_t>(c.rimVertices) + 1);
    f.s.lcbPosition.x = 100;
    f.s.draft = c.draft;
    const Design before = f.d;
    PositionCockpits(f.d, f.s);
    EXPECT_EQ(f.d.vertices, before.vertices) << c.what;
  }
}

// A stern transom on the box barge's stern: end vertex at 20 in height, the
// handle raked 10 in forward (and stored with a stray height).
struct TransomFixture {
  Design d = BoxBarge(100, 20, 20, 5);
  int addTransomVertex(double y, bool withHandle) {
    Vertex v;
    v.pos.x = 0.5;
    v.pos.y = y;
    v.pos.z = 0.03;
    d.vertices.push_back(v);
    const int id = d.vertexCount();
    if (withHandle) {
      Vertex h;
      h.kind = 1;
      h.parent = static_cast<std::int16_t>(id);
      h.pos.x = 0.52;
      h.pos.y = y + 0.01;
      d.vertices.push_back(h);
      d.vertices[id].children.push_back(static_cast<std::int16_t>(d.vertexCount()));
    }
    d.sternTransom.vertices.push_back(static_cast<std::int16_t>(id));
    return id;
  }
  TransomFixture() {
    const int e = d.endVertices[2];
    d.vertices[e].pos.y = 0.2;
    d.vertices[e].pos.z = 0.05;
    d.sternTransomPresent = 1;
    d.sternTransom.handle.x = 0.9;
    d.sternTransom.handle.y = 0.3;
    d.sternTransom.handle.z = 7;
  }
};

TEST(RepositionTransomVertices, VerticesLieOnTheRakedTransom) {
  TransomFixture f;
  struct Case {
    double y, x;
  };
  // At the end vertex's height: its x; at 0: the handle's x; halfway: the
  // mean; below 0: beyond the handle on the same line.
  const Case cases[] = {{0.2, 1.0}, {0.0, 0.9}, {0.1, 0.95}, {-0.1, 0.85}};
  std::vector<int> ids;
  for (const Case& c : cases) ids.push_back(f.addTransomVertex(c.y, true));
  const int loose = f.addTransomVertex(0.1, false);  // no handle of its own
  RepositionTransomVertices(f.d);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Vertex& v = f.d.vertices[ids[i]];
    EXPECT_NEAR(v.pos.x, cases[i].x, 1e-15) << i;
    EXPECT_NEAR(f.d.vertices[v.children[1]].pos.x, cases[i].x + 0.02, 1e-15) << i;
    EXPECT_EQ(v.pos.y, cases[i].y);
  }
  EXPECT_NEAR(f.d.vertices[loose].pos.x, 0.95, 1e-15);
  EXPECT_EQ(f.d.sternTransom.endPoint.y, 0.2);
  EXPECT_EQ(f.d.sternTransom.handle.y, 0.0);
  EXPECT_EQ(f.d.sternTransom.handle.z, 0.05);
  EXPECT_EQ(f.d.sternTransom.handle.x, 0.9);
  const Design once = f.d;
  RepositionTransomVertices(f.d);
  EXPECT_EQ(f.d, once);
}

// A hostile file can make the transom's end vertex the handle of one of the
// transom's own vertices: placing that vertex would carry the end with it,
// and every placement (every open) would walk the transom further aft.
TEST(RepositionTransomVertices, AnEndVertexThatIsATransomVertexsHandleStays) {
  TransomFixture f;
  const int a = f.addTransomVertex(0.1, true);
  const int handle = f.d.vertices[a].children[1];
  f.d.vertices[handle].pos.y = 0.2;
  f.d.vertices[handle].pos.z = 0.05;
  f.d.endVertices[2] = static_cast<std::int16_t>(handle);
  const Point3D end = f.d.vertices[handle].pos;
  RepositionTransomVertices(f.d);
  EXPECT_EQ(f.d.vertices[handle].pos, end);
  // Halfway down from the end (x 0.52) to the handle's foot (x 0.9).
  EXPECT_NEAR(f.d.vertices[a].pos.x, 0.71, 1e-15);
  const Design once = f.d;
  RepositionTransomVertices(f.d);
  EXPECT_EQ(f.d, once);
}

TEST(RepositionTransomVertices, EndVertexAtHeightZeroAndTheQuery) {
  TransomFixture f;
  f.d.vertices[f.d.endVertices[2]].pos.y = 0.0;
  const int a = f.addTransomVertex(0.1, true);
  f.d.sternTransom.vertices.push_back(static_cast<std::int16_t>(a));  // listed twice
  RepositionTransomVertices(f.d);
  EXPECT_EQ(f.d.vertices[a].pos.x, 1.0);
  EXPECT_EQ(IsSternTransom(f.d, a), 1);
  // A vertex only on the bow transom is not a stern transom vertex.
  f.d.bowTransom.vertices.push_back(3);
  EXPECT_EQ(IsSternTransom(f.d, 3), -1);
  // Without transoms nothing but the floaters is touched.
  f.d.sternTransomPresent = 0;
  f.d.vertices[a].pos.x = 0.4;
  RepositionTransomVertices(f.d);
  EXPECT_EQ(f.d.vertices[a].pos.x, 0.4);
}

// A host chine from (0, 0, 0) to (1, 0.3, 0.2) and a floater vertex off it
// at x 0.5, with a handle.
struct FloaterFixture {
  Design d;
  int chine = 0;
  int vertex = 0;
  int handle = 0;
  FloaterFixture() {
    HullBuilder b(100);
    chine = b.polyChine({{0, 0, 0}, {1, 0.3, 0.2}});
    vertex = b.vertex({0.5, 0.9, 0.9});
    handle = b.vertex({0.55, 0.95, 0.95}, 1, vertex);
    d = b.d;
    Floater f;
    f.vertex = static_cast<std::int16_t>(vertex);
    f.chine = static_cast<std::int16_t>(chine);
    d.floaters.push_back(f);
  }
  const Point3D& pos(int v) const { return d.vertices[v].pos; }
  // A plan segment of its own for the host chine, straight in x: half-breadth
  // z0 + slope x.
  void givePlanList(double z0, double slope) {
    const int a = static_cast<int>(d.vertices.size());
    for (const double x : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
      Vertex v;
      v.pos.x = x;
      v.pos.z = z0 + slope * x;
      d.vertices.push_back(v);
    }
    ChineSegment s;
    s.startVertex = static_cast<std::int16_t>(a);
    s.startHandle = static_cast<std::int16_t>(a + 1);
    s.endHandle = static_cast<std::int16_t>(a + 2);
    s.endVertex = static_cast<std::int16_t>(a + 3);
    d.chineSegments.push_back(s);
    d.chines[chine].hasPlanList = 1;
    d.chines[chine].planSegments = {0, static_cast<std::int16_t>(d.chineSegmentCount())};
  }
};

TEST(Floaters, PutOnTheHostChineAtTheirOwnX) {
  FloaterFixture f;
  FloaterSegmentIDs(f.d);
  EXPECT_EQ(f.d.floaters[1].place.segment, 1);
  EXPECT_NEAR(f.d.floaters[1].place.t, 0.5, 1e-12);
  PositionFloaters(f.d);
  EXPECT_NEAR(f.pos(f.vertex).x, 0.5, 1e-12);
  EXPECT_NEAR(f.pos(f.vertex).y, 0.15, 1e-12);
  EXPECT_NEAR(f.pos(f.vertex).z, 0.1, 1e-12);
  EXPECT_NEAR(f.pos(f.handle).x, 0.55, 1e-12);
  EXPECT_NEAR(f.pos(f.handle).y, 0.2, 1e-12);
  EXPECT_NEAR(f.pos(f.handle).z, 0.15, 1e-12);
  // On its chine, nothing moved: it stays, and so does its handle.
  const Design once = f.d;
  PositionFloaters(f.d);
  EXPECT_EQ(f.d, once);
}

TEST(Floaters, FollowTheChineAtTheStoredParameter) {
  FloaterFixture f;
  FloaterSegmentIDs(f.d);
  PositionFloaters(f.d);
  const Point3D handleBefore = f.pos(f.handle);
  const Point3D vertexBefore = f.pos(f.vertex);
  // Reshape the host chine: its end vertex moves up and aft.
  const ChineSegment seg = f.d.chineSegments[1];
  f.d.vertices[seg.endVertex].pos.y = 0.5;
  f.d.vertices[seg.endHandle].pos.x = 0.8;
  PositionFloaters(f.d);
  const Point3D want = BezierPoint(f.pos(seg.startVertex), f.pos(seg.startHandle), f.pos(seg.endHandle),
                                   f.pos(seg.endVertex), 0.5);
  EXPECT_EQ(f.pos(f.vertex).x, want.x);
  EXPECT_EQ(f.pos(f.vertex).y, want.y);
  EXPECT_NEAR(f.pos(f.handle).x - handleBefore.x, want.x - vertexBefore.x, 1e-15);
  EXPECT_NEAR(f.pos(f.handle).y - handleBefore.y, want.y - vertexBefore.y, 1e-15);
}

// A floater whose handle shapes its own host segment, and one whose handle
// shapes the segment of a floater placed before it: one pass lands both on
// their chines, and the next pass (the next open) moves nothing.
TEST(Floaters, FloatersThatShapeTheirChinesLandInOnePass) {
  FloaterFixture f;
  const ChineSegment seg = f.d.chineSegments[1];
  f.d.chineSegments[1].startHandle = static_cast<std::int16_t>(f.handle);
  // A second floater at x 0.3 placed first, and a third whose handle is the
  // host segment's end handle, placed last.
  const int early = static_cast<int>(f.d.vertices.size());
  Vertex e;
  e.pos = {0.3, 0.5, 0.5};
  f.d.vertices.push_back(e);
  const int late = static_cast<int>(f.d.vertices.size());
  Vertex l;
  l.pos = {0.8, 0.6, 0.6};
  l.children = {0, seg.endHandle};
  f.d.vertices.push_back(l);
  Floater fe, fl;
  fe.vertex = static_cast<std::int16_t>(early);
  fe.chine = fl.chine = static_cast<std::int16_t>(f.chine);
  fl.vertex = static_cast<std::int16_t>(late);
  f.d.floaters.insert(f.d.floaters.begin() + 1, fe);
  f.d.floaters.push_back(fl);
  FloaterSegmentIDs(f.d);
  PositionFloaters(f.d);
  const ChineSegment& now = f.d.chineSegments[1];
  for (const Floater& fl2 : {f.d.floaters[1], f.d.floaters[2], f.d.floaters[3]}) {
    const Point3D on = BezierPoint(f.pos(now.startVertex), f.pos(now.startHandle), f.pos(now.endHandle),
                                   f.pos(now.endVertex), fl2.place.t);
    EXPECT_NEAR(f.pos(fl2.vertex).x, on.x, 1e-12);
    EXPECT_NEAR(f.pos(fl2.vertex).y, on.y, 1e-12);
    EXPECT_NEAR(f.pos(fl2.vertex).z, on.z, 1e-12);
  }
  const Design once = f.d;
  PositionFloaters(f.d);
  EXPECT_EQ(f.d, once);
}

TEST(Floaters, PlanListGivesTheHalfBreadth) {
  FloaterFixture f;
  f.givePlanList(0.4, 0.0);
  FloaterSegmentIDs(f.d);
  PositionFloaters(f.d);
  EXPECT_NEAR(f.pos(f.vertex).y, 0.15, 1e-12);
  EXPECT_NEAR(f.pos(f.vertex).z, 0.4, 1e-12);
}

// What a placement leaves, opening keeps: a design file holds no place, and
// opening takes each one again from the floater's x and places the floater
// there; that moves nothing.
void ExpectOpeningKeeps(const Design& placed) {
  Design opened = placed;
  FloaterSegmentIDs(opened);
  PositionFloaters(opened);
  EXPECT_EQ(opened.vertices, placed.vertices);
}

// A host segment whose end handle lies aft of its end: the chine runs aft
// past x 0.5, turns back and goes on aft from there.
struct TurningChine {
  Design d;
  int chine = 0;
  int first = 0;
  int vertex = 0;
  TurningChine() {
    HullBuilder b(100);
    const int a = b.vertex({0, 0, 0});
    const int m = b.vertex({0.5, 0.1, 0.1});
    const int e = b.vertex({1, 0.2, 0.2});
    first = b.segment(a, {0.2, 0.03, 0.03}, {0.7, 0.07, 0.07}, m);
    const int second = b.straight(m, e);
    chine = b.addChine({static_cast<std::int16_t>(first), static_cast<std::int16_t>(second)}, a, e);
    vertex = b.vertex({0, 0, 0});
    d = b.d;
    d.floaters.push_back(Floater{
        .vertex = static_cast<std::int16_t>(vertex), .chine = static_cast<std::int16_t>(chine), .place = {}});
  }
  Point3D on(double t) const {
    const ChineSegment& s = d.chineSegments[first];
    return BezierPoint(d.vertices[s.startVertex].pos, d.vertices[s.startHandle].pos,
                       d.vertices[s.endHandle].pos, d.vertices[s.endVertex].pos, t);
  }
};

// A floater on the part of its chine that runs past the next segment's
// start keeps that place: its x alone would put it on the next segment,
// however near the two places of its x on the turn lie to each other.
TEST(Floaters, AFloaterWhereItsChineTurnsBackKeepsItsPlace) {
  for (const double t : {0.99, 0.9, 0.83, 0.839}) {
    TurningChine c;
    const Point3D p = c.on(t);
    c.d.vertices[c.vertex].pos.x = p.x;
    c.d.vertices[c.vertex].pos.y = p.y;
    c.d.vertices[c.vertex].pos.z = p.z;
    ASSERT_GT(p.x, 0.5) << t;
    FloaterSegmentIDs(c.d);
    EXPECT_EQ(c.d.floaters[1].place.segment, c.first) << t;
    const Design before = c.d;
    PositionFloaters(c.d);
    EXPECT_EQ(c.d.vertices, before.vertices) << t;
  }
}

// Where a chine runs square to the stations (a handle level with its point
// in x), a place taken from an x a hair aft of the point lies a hair aside
// from it. A floater holding the point's own place is put where that place
// would put it, so that opening the design does not move it.
TEST(Floaters, AFloaterIsLeftWhereOpeningWouldPutIt) {
  HullBuilder b(100);
  const int a = b.vertex({0.2, 0.5, 0});
  const int e = b.vertex({0.6, 0.4, 0.2});
  const int seg = b.segment(a, {0.2, 0.5, 0.1}, {0.5, 0.4, 0.2}, e);
  const int chine = b.addChine({static_cast<std::int16_t>(seg)}, a, e);
  const int v = b.vertex({std::nextafter(0.2, 1.0), 0.5, 0});
  Design d = b.d;
  d.floaters.push_back(
      Floater{.vertex = static_cast<std::int16_t>(v),
              .chine = static_cast<std::int16_t>(chine),
              .place = {.segment = static_cast<std::int16_t>(seg), .planSegment = 0, .t = 0, .planT = 0}});
  PositionFloaters(d);
  ExpectOpeningKeeps(d);
}

// On a chine with a plan list, a floater that slides along its profile
// takes the plan list's half-breadth at the x it slid to.
TEST(Floaters, AFloaterSlidingAlongAPlanListTakesItsHalfBreadthThere) {
  FloaterFixture f;
  f.givePlanList(0.1, 0.3);
  FloaterSegmentIDs(f.d);
  PositionFloaters(f.d);
  // The profile's end handle moves aft: the floater slides aft with it.
  f.d.vertices[f.d.chineSegments[1].endHandle].pos.x = 0.9;
  PositionFloaters(f.d);
  const Point3D& p = f.pos(f.vertex);
  EXPECT_GT(p.x, 0.55);
  EXPECT_NEAR(p.z, 0.1 + 0.3 * p.x, 1e-12);
  ExpectOpeningKeeps(f.d);
}

TEST(Floaters, WithoutASegmentTheFloaterStays) {
  FloaterFixture f;
  f.d.vertices[f.vertex].pos.x = 1.5;  // beyond the chine: no segment
  FloaterSegmentIDs(f.d);
  EXPECT_EQ(f.d.floaters[1].place.segment, 0);
  const Design before = f.d;
  PositionFloaters(f.d);
  EXPECT_EQ(f.d, before);
}

TEST(Floaters, TheLaterRecordOfAVertexWins) {
  FloaterFixture f;
  f.d.floaters.push_back(f.d.floaters[1]);
  EXPECT_EQ(IsFloater(f.d, f.vertex), 2);
  EXPECT_EQ(IsFloater(f.d, f.handle), -1);
  f.d.vertices[f.vertex].pos.x = 0.25;
  FloaterSegmentID(f.d, f.vertex);
  EXPECT_EQ(f.d.floaters[1].place.segment, 0);  // untouched
  EXPECT_NEAR(f.d.floaters[2].place.t, 0.25, 1e-12);
  FloaterSegmentID(f.d, f.handle);  // not a floater: nothing
}

TEST(Placements, APlaceBeyondAnyHullIsNotTaken) {
  // Every design saved must read back, so no placement moves a vertex beyond
  // ten hull lengths (or to a value that is no number): it stays instead.
  {
    // A stern transom almost level with its handle: the vertex 0.1 below the
    // end vertex would go 1e13 hull lengths aft.
    TransomFixture f;
    f.d.vertices[f.d.endVertices[2]].pos.y = 1e-14;
    const int v = f.addTransomVertex(-0.1, true);
    const int inside = f.addTransomVertex(1e-14, true);  // level with the end: its x
    RepositionTransomVertices(f.d);
    EXPECT_EQ(f.d.vertices[v].pos.x, 0.5);
    EXPECT_EQ(f.d.vertices[f.d.vertices[v].children[1]].pos.x, 0.52);
    EXPECT_EQ(f.d.vertices[inside].pos.x, 1.0);
  }
  {
    // A cockpit whose paddler sits 50 boat lengths aft of the rim.
    CockpitFixture f;
    f.addCockpit(1, 0.2);
    f.d.cockpits[1].aftToCG = 50 * 200;
    f.s.lcbPosition.x = 100;
    f.s.draft = 3;
    const Design before = f.d;
    PositionCockpits(f.d, f.s);
    EXPECT_EQ(f.d.vertices, before.vertices);
  }
  {
    // A floater whose handle sits near the bound: moving with its floater
    // (down 0.8 in z, onto the chine) would carry it past.
    FloaterFixture f;
    f.d.vertices[f.handle].pos.z = -9.5;
    FloaterSegmentIDs(f.d);
    const Design before = f.d;
    PositionFloaters(f.d);
    EXPECT_EQ(f.d.vertices, before.vertices);
  }
}

TEST(Bulkheads, AddAtTwelveInchSpacingAndRemoveTheLast) {
  Design d = BoxBarge(100, 20, 20, 5);
  HydroState s;
  HydroSettings u;
  ASSERT_TRUE(AddBulkhead(d, s, u));
  ASSERT_EQ(d.bulkheadCount(), 1);
  EXPECT_EQ(d.bulkheads[1].x, 12 / 100.0);
  EXPECT_EQ(d.bulkheadHandles[1].x, 100 * (12 / 100.0));
  EXPECT_EQ(d.bulkheadPrintPlacement[1], (Point2D{25, 60, 0}));
  EXPECT_TRUE(d.designModified);
  ASSERT_EQ(d.bulkheads[1].points.size(), 4u);  // the stations were recomputed
  for (int i = 2; i <= 4; ++i) AddBulkhead(d, s, u);
  d.bulkheads[2].x = 0.9;  // dragged elsewhere
  AddBulkhead(d, s, u);
  EXPECT_DOUBLE_EQ(d.bulkheads[5].x * 100, 60);
  EXPECT_EQ(d.bulkheads[2].x, 0.9);
  EXPECT_EQ(d.bulkheadPrintPlacement[5], (Point2D{125, 60, 0}));
  // Three left after two removals; adding again gives a new third at 36 in.
  d.designModified = false;
  RemoveBulkhead(d, s, u);
  RemoveBulkhead(d, s, u);
  EXPECT_TRUE(d.designModified);
  ASSERT_EQ(d.bulkheadCount(), 3);
  AddBulkhead(d, s, u);
  EXPECT_DOUBLE_EQ(d.bulkheads[4].x * 100, 48);
  // Well past the old limit of 50 the list still grows.
  while (d.bulkheadCount() < 60) AddBulkhead(d, s, u);
  EXPECT_EQ(d.bulkheadHandles.size(), 61u);
  EXPECT_EQ(d.bulkheadPrintPlacement.size(), 61u);
  // Removing from an empty list, and either command without a design.
  Design none;
  EXPECT_FALSE(AddBulkhead(none, s, u));
  EXPECT_FALSE(RemoveBulkhead(none, s, u));
  Design empty = BoxBarge(100, 20, 20, 5);
  EXPECT_TRUE(RemoveBulkhead(empty, s, u));
  EXPECT_EQ(empty.bulkheadCount(), 0);
  EXPECT_FALSE(empty.designModified);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(HostileDesign, IdsThatNameNothingAreSkipped) {
  // Every id a file can carry, pointing nowhere: the passes run to the end.
  Design d = testhulls::BoxBarge(100, 20, 20, 5);
  d.panels.push_back(Panel{.chine1 = 99, .chine2 = -4, .isHull = 1, .labelPos = {}});
  d.panelEndVertices[1].resize(1);  // shorter than the panel list
  ChineSegment bad;
  bad.startVertex = 500;
  bad.endVertex = -1;
  bad.cutType = 1;
  bad.cutVertex1 = 777;
  d.chineSegments.push_back(bad);
  d.chines[2].segments.push_back(static_cast<std::int16_t>(d.chineSegmentCount()));
  d.chines[2].planSegments.push_back(static_cast<std::int16_t>(d.chineSegmentCount()));
  d.floaters.push_back(Floater{.vertex = 999, .chine = 1, .place = {}});
  d.floaters.push_back(
      Floater{.vertex = 3, .chine = 42, .place = {.segment = 77, .planSegment = 0, .t = 0.5, .planT = 0}});
  d.cockpitCount = 2;
  d.cockpits[1].rimVertices = {0, 1, 2, 3, 4, 5, 6, 7, 900};
  d.cockpits[2].rimVertices = {0, 1};
  d.sternTransomPresent = 1;
  d.sternTransom.vertices = {-3, 4000};
  d.bowTransomPresent = 1;
  d.endVertices = {0, 300, -2};
  d.flotationSwitch = 1;
  d.bowCompartmentOn = 1;
  d.sternCompartmentOn = 1;
  d.bowFlotationCompartment.height = 1e300;
  d.sternFlotationCompartment.height = -5;
  Seat seat;
  seat.length = 1e12;
  d.seats.push_back(seat);
  PuzzleJoint j;
  j.topPoint.x = 1e308;
  d.puzzleJoints.push_back(j);
  HydroState s;
  HydroSettings u;
  u.autoPositionCockpits = true;
  u.showButtocks = true;
  u.buttockCount = 2;
  s.draft = 3;
  GetCalculations(d, s, u);
  makesections(d, s, u);
  makesectionsWITHVERTICES(d, s, u);
  FloaterSegmentIDs(d);
  PositionFloaters(d);
  AddBulkhead(d, s, u);
  RemoveBulkhead(d, s, u);
  SUCCEED();
}

}  // namespace
}  // namespace kv
