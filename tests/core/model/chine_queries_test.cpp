#include "core/model/chine_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/geometry/bezier.h"
#include "support/points.h"

namespace kv {
namespace {

using test::P;

// A small design built by hand: vertices, segments and chines added in order.
struct Builder {
  Design d;

  int vertex(double x, double y, double z) {
    Vertex v;
    v.id = static_cast<std::int16_t>(d.vertices.size());
    v.pos = P(x, y, z);
    d.vertices.push_back(v);
    return v.id;
  }
  int segment(int a, int b, int c, int e, int cutType = 0, int cut1 = 0, int cut2 = 0) {
    ChineSegment s;
    s.startVertex = static_cast<std::int16_t>(a);
    s.startHandle = static_cast<std::int16_t>(b);
    s.endHandle = static_cast<std::int16_t>(c);
    s.endVertex = static_cast<std::int16_t>(e);
    s.cutType = static_cast<std::int16_t>(cutType);
    s.cutVertex1 = static_cast<std::int16_t>(cut1);
    s.cutVertex2 = static_cast<std::int16_t>(cut2);
    d.chineSegments.push_back(s);
    return static_cast<int>(d.chineSegments.size()) - 1;
  }
  int chine(std::initializer_list<int> segs, std::initializer_list<int> plan = {}) {
    Chine c;
    for (int s : segs) c.segments.push_back(static_cast<std::int16_t>(s));
    if (plan.size() > 0) {
      c.hasPlanList = 1;
      for (int s : plan) c.planSegments.push_back(static_cast<std::int16_t>(s));
    } else {
      c.planSegments = c.segments;
    }
    d.chines.push_back(c);
    return static_cast<int>(d.chines.size()) - 1;
  }
};

// Chine 1: two segments whose x grows evenly (x = 0..0.3 and 0.3..0.6); the
// height rises along the first and falls along the second (a sheer with a
// peak at x = 0.3), the half-breadth grows.
struct TwoSegmentChine : ::testing::Test {
  Builder b;
  int v1, v4, v7, seg1, seg2, chine1;
  void SetUp() override {
    v1 = b.vertex(0.0, 0.10, 0.00);
    const int h1 = b.vertex(0.1, 0.12, 0.02);
    const int h2 = b.vertex(0.2, 0.14, 0.04);
    v4 = b.vertex(0.3, 0.16, 0.05);
    const int h3 = b.vertex(0.4, 0.14, 0.06);
    const int h4 = b.vertex(0.5, 0.12, 0.07);
    v7 = b.vertex(0.6, 0.10, 0.08);
    seg1 = b.segment(v1, h1, h2, v4);
    seg2 = b.segment(v4, h3, h4, v7);
    chine1 = b.chine({seg1, seg2});
  }
  Point3D At(int seg, double t) const {
    const ChineSegment& s = b.d.chineSegments[seg];
    const auto& v = b.d.vertices;
    return BezierPoint(v[s.startVertex].pos, v[s.startHandle].pos, v[s.endHandle].pos, v[s.endVertex].pos, t);
  }
};

TEST_F(TwoSegmentChine, PointAtStation) {
  const Design& d = b.d;
  // Inside the first segment.
  Point3D p = ChinePointAtStation(d, chine1, 0.15);
  const Point3D ref = At(seg1, 0.5);
  EXPECT_EQ(p.x, 0.15);
  EXPECT_NEAR(p.y, ref.y, 1e-15);
  EXPECT_NEAR(p.z, ref.z, 1e-15);
  // The shared end belongs to the next segment, at its start.
  p = ChinePointAtStation(d, chine1, 0.3);
  EXPECT_EQ(p, P(0.3, 0.16, 0.05));
  // At or beyond the chine's end nothing spans: the end vertex's height and
  // half-breadth at that x, never the origin (a point under the water).
  EXPECT_EQ(ChinePointAtStation(d, chine1, 0.6), P(0.6, 0.10, 0.08));
  EXPECT_EQ(ChinePointAtStation(d, chine1, 0.9), P(0.9, 0.10, 0.08));
  // Before the start: the first segment's start point at that x.
  EXPECT_EQ(ChinePointAtStation(d, chine1, -0.1), P(-0.1, 0.10, 0.00));
  // A chine number that names nothing, and a chine without segments: no
  // point to keep.
  EXPECT_EQ(ChinePointAtStation(d, 7, 0.15), P(0, 0, 0));
  EXPECT_EQ(ChinePointAtStation(d, Chine{}, 0.15), P(0, 0, 0));
}

TEST_F(TwoSegmentChine, PointAtStationWithPlanListAndCuts) {
  // A plan chain of its own: z from a straight plan segment z = 0.1 + 0.1 t.
  const int p1 = b.vertex(0.0, 0, 0.10), p2 = b.vertex(0.2, 0, 0.1333333333333333),
            p3 = b.vertex(0.4, 0, 0.1666666666666667), p4 = b.vertex(0.6, 0, 0.20);
  const int plan = b.segment(p1, p2, p3, p4);
  const int withPlan = b.chine({seg1, seg2}, {plan});
  Point3D p = ChinePointAtStation(b.d, withPlan, 0.3);
  EXPECT_EQ(p.y, 0.16);
  EXPECT_NEAR(p.z, 0.15, 1e-15);
  // At the profile's end the end vertex gives the height; the plan segment
  // still spans its end x (both ends count) and gives z, where the solver
  // keeps t = 0 and so the plan segment's start z. Beyond the plan list too,
  // the end vertex gives both.
  p = ChinePointAtStation(b.d, withPlan, 0.6);
  EXPECT_EQ(p, P(0.6, 0.10, 0.10));
  EXPECT_EQ(ChinePointAtStation(b.d, withPlan, 0.7), P(0.7, 0.10, 0.08));

  // A first segment cut at a vertex at x = 0.2: its bound is the cut.
  const int cut = b.vertex(0.2, 0, 0);
  const int seg1Cut = b.segment(v1, 2, 3, v4, 1, cut, 0);
  const int cutChine = b.chine({seg1Cut, seg2});
  EXPECT_EQ(ChinePointAtStation(b.d, cutChine, 0.19).y, ChinePointAtStation(b.d, chine1, 0.19).y);
  // At 0.25 the cut segment no longer holds the station: the next one is
  // solved outside its range and gives its start.
  EXPECT_EQ(ChinePointAtStation(b.d, cutChine, 0.25), P(0.25, 0.16, 0.05));

  // A last segment cut at a vertex at x = 0.5: the profile ends at the cut
  // vertex, whose height and half-breadth stand beyond it.
  const int endCut = b.vertex(0.5, 0.3, 0.2);
  const int shortChine = b.chine({seg1, b.segment(v4, 5, 6, v7, 1, endCut, 0)});
  EXPECT_EQ(ChinePointAtStation(b.d, shortChine, 0.45).y, ChinePointAtStation(b.d, chine1, 0.45).y);
  EXPECT_EQ(ChinePointAtStation(b.d, shortChine, 0.5), P(0.5, 0.3, 0.2));
  EXPECT_EQ(ChinePointAtStation(b.d, shortChine, 0.8), P(0.8, 0.3, 0.2));
}

TEST_F(TwoSegmentChine, ImportedCurveSeam) {
  b.d.chineSegments[seg1].followsImportedCurve = 1;
  b.d.importedCurveHeight = nullptr;
  // No curves given: the design keeps its own heights.
  ASSERT_FALSE(b.d.takesImportedHeight(1));
  const double own = ChinePointAtStation(b.d, chine1, 0.15).y;
  EXPECT_NE(own, 0.42);
  const ImportedCurveFunction before =
      std::exchange(b.d.importedCurveHeight,
                    [](const Design&, double x, double position, std::int16_t selector, std::uint8_t skip) {
                      return skip != 0 ? 0.0 : 0.42 + 0 * (x + position + selector);
                    });
  EXPECT_EQ(ChinePointAtStation(b.d, chine1, 0.15).y, 0.42);
  b.d.chineSegments[seg1].importedCurve = 1;
  EXPECT_EQ(ChinePointAtStation(b.d, chine1, 0.15).y, 0.0);
  // Segments that do not follow it are untouched.
  EXPECT_EQ(ChinePointAtStation(b.d, chine1, 0.3).y, 0.16);
  b.d.importedCurveHeight = before;
  EXPECT_EQ(ChinePointAtStation(b.d, chine1, 0.15).y, own);
}

// The curves belong to the design: designs asked side by side, as the
// painters ask theirs on several threads, each take their own, and a design
// made anywhere follows its own imported hull (none here, so height 0).
TEST_F(TwoSegmentChine, EachDesignFollowsItsOwnCurves) {
  EXPECT_EQ(Design{}.importedCurveHeight, &ImportedCurveHeight);
  const double plain = ChinePointAtStation(b.d, chine1, 0.15).y;
  ASSERT_NE(plain, 0.0);
  b.d.chineSegments[seg1].followsImportedCurve = 1;
  Design given = b.d;
  given.importedCurveHeight = [](const Design&, double, double, std::int16_t, std::uint8_t) { return 0.42; };
  Design none = b.d;
  none.importedCurveHeight = nullptr;
  const ChineStationCutter cutter(given);
  EXPECT_EQ(ChinePointAtStation(none, chine1, 0.15).y, plain);
  EXPECT_EQ(ChinePointAtStation(b.d, chine1, 0.15).y, 0.0);
  EXPECT_EQ(cutter.pointAt(chine1, 0.15).y, 0.42);
  EXPECT_EQ(ChineStationCutter(none).pointAt(chine1, 0.15).y, plain);
}

// The prepared cutter gives ChinePointAtStation's points to the last bit on
// every kind of chine: plain, with a plan list, cut at either end, damaged ids,
// following an imported curve; and at stations before, on and past the ends.
TEST_F(TwoSegmentChine, CutterMatchesPointAtStationBitForBit) {
  const int p1 = b.vertex(0.0, 0, 0.10), p2 = b.vertex(0.2, 0, 0.13), p3 = b.vertex(0.4, 0, 0.17),
            p4 = b.vertex(0.6, 0, 0.20);
  b.chine({seg1, seg2}, {b.segment(p1, p2, p3, p4)});
  const int cutAt = b.vertex(0.2, 0, 0);
  b.chine({b.segment(v1, 2, 3, v4, 1, cutAt, 0), seg2});
  b.chine({seg1, b.segment(v4, 5, 6, v7, 2, 0, cutAt)});
  b.chine({seg1, b.segment(v4, 5, 6, v7, 1, b.vertex(0.5, 0.3, 0.2), 0)});  // ends at its cut
  b.chine({seg1, seg2});
  b.d.chines.back().segments = {0, -3, 900, static_cast<std::int16_t>(seg2)};
  // An S-shaped segment whose x turns back, so that x has three roots.
  b.chine({b.segment(b.vertex(0, 0, 0), b.vertex(0.9, 0.1, 0.1), b.vertex(-0.3, 0.2, 0.2),
                     b.vertex(0.6, 0.3, 0.3))});
  const auto same = [](double a, double c) {
    return std::signbit(a) == std::signbit(c) && (a == c || a != a);
  };
  const auto check = [&](const char* what) {
    const ChineStationCutter cutter(b.d);
    std::vector<double> xs = {0.0, 0.2, 0.3, 0.6};  // on the ends and the cut
    for (double x = -0.05; x <= 0.65; x += 0.0037) xs.push_back(x);
    for (int k = 0; k <= b.d.chineCount() + 1; ++k) {
      for (double x : xs) {
        const Point3D want = ChinePointAtStation(b.d, k, x);
        const Point3D got = cutter.pointAt(k, x);
        ASSERT_TRUE(same(got.x, want.x) && same(got.y, want.y) && same(got.z, want.z))
            << what << ": chine " << k << " at " << x;
      }
    }
  };
  check("own heights");
  b.d.chineSegments[seg1].followsImportedCurve = 1;
  const ImportedCurveFunction before = std::exchange(
      b.d.importedCurveHeight,
      [](const Design&, double x, double position, std::int16_t, std::uint8_t) { return x + position; });
  EXPECT_TRUE(ChineStationCutter(b.d).followsImportedCurve());
  check("imported curve");
  b.d.importedCurveHeight = before;
  b.d.chineSegments[seg1].followsImportedCurve = 0;
  EXPECT_FALSE(ChineStationCutter(b.d).followsImportedCurve());
}

// Many stations at once: every point is the one pointAt gives, in station
// order, element 0 of each station at the origin.
TEST_F(TwoSegmentChine, PointsAtManyStationsMatchPointAt) {
  for (int k = 0; k < 4; ++k) b.chine({seg1, seg2});
  const int width = b.d.chineCount() + 1;
  std::vector<double> xs;
  for (double x = -0.01; x <= 0.61; x += 0.0005) xs.push_back(x);
  const ChineStationCutter cutter(b.d);
  std::vector<Point3D> out;
  cutter.pointsAtStations(xs, out);
  ASSERT_EQ(out.size(), xs.size() * width);
  for (std::size_t k = 0; k < xs.size(); ++k) {
    EXPECT_EQ(out[k * width], Point3D{});
    for (int i = 1; i < width; ++i) {
      const Point3D want = cutter.pointAt(i, xs[k]);
      const Point3D& got = out[k * width + i];
      ASSERT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z) << k << " " << i;
    }
  }
}

TEST_F(TwoSegmentChine, PlaceAtStation) {
  ChinePlace place = ChinePlaceAtStation(b.d, chine1, 0.15);
  EXPECT_EQ(place.segment, seg1);
  EXPECT_NEAR(place.t, 0.5, 1e-15);
  // Without a plan list of its own the plan fields stay 0.
  EXPECT_EQ(place.planSegment, 0);
  EXPECT_EQ(place.planT, 0.0);
  // The shared end: the later segment, at its start.
  place = ChinePlaceAtStation(b.d, chine1, 0.3);
  EXPECT_EQ(place.segment, seg2);
  EXPECT_EQ(place.t, 0.0);
  // The chain's end on a linear x: the last segment with t = 0.
  place = ChinePlaceAtStation(b.d, chine1, 0.6);
  EXPECT_EQ(place.segment, seg2);
  EXPECT_EQ(place.t, 0.0);
  EXPECT_EQ(ChinePlaceAtStation(b.d, chine1, 0.7), ChinePlace{});
  EXPECT_EQ(ChinePlaceAtStation(b.d, 0, 0.1), ChinePlace{});

  // An x with one real root (control x 0, 0.2, 0.2, 0.4): the end gives t = 1.
  const int a = b.vertex(0, 0, 0), h1 = b.vertex(0.2, 0, 0), h2 = b.vertex(0.2, 0, 0),
            e = b.vertex(0.4, 0, 0);
  const int s = b.segment(a, h1, h2, e);
  const int c = b.chine({s}, {s});
  place = ChinePlaceAtStation(b.d, c, 0.4);
  EXPECT_EQ(place.segment, s);
  EXPECT_EQ(place.t, 1.0);
  EXPECT_EQ(place.planSegment, s);
  EXPECT_EQ(place.planT, 1.0);
}

TEST_F(TwoSegmentChine, CrossingsAtHeight) {
  // 0.13 is reached on the way up and on the way down.
  const Point3D bow = ChineBowCrossingAtHeight(b.d, chine1, 0.13);
  const Point3D stern = ChineSternCrossingAtHeight(b.d, chine1, 0.13);
  EXPECT_EQ(bow.y, 0.13);
  EXPECT_NEAR(bow.x, 0.15, 1e-12);
  EXPECT_NEAR(stern.x, 0.45, 1e-12);
  EXPECT_EQ(stern.y, 0.13);
  // Never reached.
  EXPECT_EQ(ChineBowCrossingAtHeight(b.d, chine1, 0.5), P(0, 0, 0));
  EXPECT_EQ(ChineSternCrossingAtHeight(b.d, chine1, 0.5), P(-1000, 0, 0));
  EXPECT_EQ(ChineSternCrossingAtHeight(b.d, 9, 0.13), P(-1000, 0, 0));
  // The peak is shared by both segments with the same x: the earlier stays.
  const Point3D peak = ChineSternCrossingAtHeight(b.d, chine1, 0.16);
  EXPECT_EQ(peak.y, 0.16);
}

TEST_F(TwoSegmentChine, VertexMembership) {
  // Chines 2 and 5 pass through vertex v4 (2 as the end of a whole segment,
  // 5 as the start of one cut at its end); 3 and 4 use it only as a handle or
  // a cut vertex.
  const int other = b.vertex(0.9, 0, 0);
  const int segHandle = b.segment(v1, v4, v4, v7);
  const int segCutAt = b.segment(v1, v1, v7, v7, 1, v4, 0);
  const int segCut1 = b.segment(v4, v1, v7, v7, 1, other, 0);
  const int segCut2End = b.segment(v1, v1, v7, v4, 2, 0, other);
  const int c2 = b.chine({seg1});
  const int c3 = b.chine({segHandle});
  const int c4 = b.chine({segCutAt});
  const int c5 = b.chine({segCut1});
  const int c6 = b.chine({segCut2End});
  ASSERT_EQ(c2, 2);
  ASSERT_EQ(c6, 6);
  const Vertex& v = b.d.vertices[v4];
  EXPECT_EQ(ChinePassesThroughVertex(b.d, v, c2), -1);
  EXPECT_EQ(ChinePassesThroughVertex(b.d, v, c3), 0);
  EXPECT_EQ(ChinePassesThroughVertex(b.d, v, c4), 0);
  EXPECT_EQ(ChinePassesThroughVertex(b.d, v, c5), -1);
  EXPECT_EQ(ChinePassesThroughVertex(b.d, v, c6), -1);
  EXPECT_EQ(ChinePassesThroughVertex(b.d, v, 42), 0);
  // Chine 1 holds v4 too; the end vertex of a segment cut at its end and the
  // start of one cut at its start do not count.
  EXPECT_EQ(ChinesThroughVertex(b.d, v), "   1   2   5   6 ");
  // `other` is a cut vertex of chines 5 and 6, the end of a segment cut at
  // its end (chine 7) and the start of one cut at its start (chine 8): none
  // of these runs through it.
  b.chine({b.segment(v1, v1, v7, other, 1, v7, 0)});
  b.chine({b.segment(other, v1, v7, v7, 2, 0, v4)});
  EXPECT_EQ(ChinesThroughVertex(b.d, b.d.vertices[other]), " ");

  EXPECT_EQ(ChineHasVertex(b.d, v4, c3), -1);
  EXPECT_EQ(ChineHasVertex(b.d, v4, c4), -1);
  EXPECT_EQ(ChineHasVertex(b.d, other, c2), 0);
  Panel panel;
  panel.chine1 = static_cast<std::int16_t>(c4);
  panel.chine2 = static_cast<std::int16_t>(c5);
  EXPECT_EQ(PanelHasVertex(b.d, v4, panel), -1);
  EXPECT_EQ(PanelHasVertex(b.d, other, panel), -1);  // chine 5's cut vertex
  panel.chine2 = static_cast<std::int16_t>(c2);
  EXPECT_EQ(PanelHasVertex(b.d, other, panel), 0);
  EXPECT_EQ(PanelHasVertex(b.d, v4, 3), 0);  // no such panel
  EXPECT_EQ(AlwaysTrue(Station{}), -1);
}

TEST(ChinesThroughVertex, NumbersAreWrittenWithBlanks) {
  Builder b;
  const int v = b.vertex(0, 0, 0);
  const int w = b.vertex(1, 0, 0);
  const int s = b.segment(v, v, w, w);
  const int t = b.segment(w, w, w, w);
  for (int k = 1; k <= 12; ++k) b.chine({k == 2 || k == 5 ? s : t});
  EXPECT_EQ(ChinesThroughVertex(b.d, v), "   2   5 ");
  EXPECT_EQ(ChinesThroughVertex(b.d, v).size(), 9u);
  b.d.chines[2].segments[1] = static_cast<std::int16_t>(t);
  b.d.chines[5].segments[1] = static_cast<std::int16_t>(t);
  b.d.chines[12].segments[1] = static_cast<std::int16_t>(s);
  EXPECT_EQ(ChinesThroughVertex(b.d, v), "   12 ");
  EXPECT_EQ(ChinesThroughVertex(b.d, 99), " ");
}

TEST_F(TwoSegmentChine, NearestPointTakesEverySegment) {
  // At x = 0.15 the first segment gives its curve point, the second (not
  // spanning) its start point; a point near the second's start picks it.
  const Point3D near2 = ChinePointAtStation(b.d, chine1, 0.3);  // (0.3, 0.16, 0.05)
  Point3D p = NearestChinePointAtStation(b.d, chine1, P(0.15, 0.16, 0.05));
  EXPECT_EQ(p, P(0.15, near2.y, near2.z));
  p = NearestChinePointAtStation(b.d, chine1, P(0.15, 0.13, 0.02));
  EXPECT_EQ(p.x, 0.15);
  EXPECT_NEAR(p.y, At(seg1, 0.5).y, 1e-15);
  // Nothing within 10000.
  EXPECT_EQ(NearestChinePointAtStation(b.d, chine1, P(0.15, 20000, 0)), P(0, 0, 0));
  EXPECT_EQ(NearestChinePointAtStation(b.d, 0, P(0.15, 0, 0)), P(0, 0, 0));
}

TEST(ChineQueries, DamagedIdsAreSkipped) {
  Builder b;
  const int v = b.vertex(0, 0, 0);
  const int w = b.vertex(1, 1, 1);
  const int good = b.segment(v, v, w, w);
  const int badVertex = b.segment(v, 77, w, w);
  Chine c;
  c.segments = {0, -3, static_cast<std::int16_t>(badVertex), 900, static_cast<std::int16_t>(good)};
  c.hasPlanList = 1;
  c.planSegments = {0, 900, static_cast<std::int16_t>(good)};
  const Point3D p = ChinePointAtStation(b.d, c, 0.5);
  EXPECT_EQ(p.x, 0.5);
  EXPECT_NEAR(p.y, 0.5, 1e-15);
  EXPECT_EQ(ChinePlaceAtStation(b.d, c, 0.5).segment, good);
  EXPECT_EQ(ChineSternCrossingAtHeight(b.d, c, 0.5).x, 0.5);
  EXPECT_EQ(NearestChinePointAtStation(b.d, c, P(0.5, 0.5, 0.5)).x, 0.5);
}

}  // namespace
}  // namespace kv
