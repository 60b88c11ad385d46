// The station list of makesectionsWITHVERTICES against the two exchange
// sorts it replaces, kept here as they were, on random designs full of
// coinciding positions: the same stations, in the same order, with the same
// flags and chine texts, bit for bit.
#include "core/hydrostatics/vertex_stations.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

#include "core/hydrostatics/sections.h"
#include "core/model/chine_queries.h"

namespace kv {
namespace {

// The list as the exchange sorts made it.
std::vector<StationEntry> ReferenceList(const Design& d, int evenCount) {
  const int n0 = std::max(0, evenCount);
  std::vector<StationEntry> entries;
  for (int k = 0; k <= n0; ++k) entries.push_back({EvenStationX(n0, k), 0, " "});
  std::vector<int> points;
  for (int v = 1; v <= d.vertexCount(); ++v) {
    if (d.vertices[v].kind == 0) points.push_back(v);
  }
  const std::size_t np = points.size();
  for (std::size_t k = 0; k + 1 < np; ++k) {
    for (std::size_t f = k + 1; f < np; ++f) {
      if (d.vertices[points[k]].pos.x >= d.vertices[points[f]].pos.x) std::swap(points[k], points[f]);
    }
  }
  double previousX = 0.0;
  for (int v : points) {
    const double x = d.vertices[v].pos.x;
    if (x != previousX) {
      entries.push_back({x, -1, ChinesThroughVertex(d, v) + " "});
    } else {
      entries.back().text += " " + ChinesThroughVertex(d, v) + " ";
    }
    previousX = x;
  }
  if (d.modelScale != 0.0) {
    for (int j = 1; j <= d.jointCount(); ++j) {
      entries.push_back({d.puzzleJoints[j].topPoint.x / d.modelScale, 0, " "});
      entries.push_back({d.puzzleJoints[j].bottomPoint.x / d.modelScale, 0, " "});
    }
  }
  for (std::size_t k = 0; k + 1 < entries.size(); ++k) {
    for (std::size_t g = k + 1; g < entries.size(); ++g) {
      if (entries[k].x > entries[g].x) std::swap(entries[k], entries[g]);
    }
  }
  // Drop the second of two equal neighbours and scan again from the start.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t l = 0; l + 1 < entries.size(); ++l) {
      if (entries[l].x == entries[l + 1].x) {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(l) + 1);
        again = true;
        break;
      }
    }
  }
  return entries;
}

// A design of random curve points and handles on a few x values, some of
// them even station positions, with chines of random segments (cut ones
// too) over them and joints at the same few x.
Design RandomDesign(std::mt19937& rng, int evenCount, bool withNaN) {
  Design d;
  d.designLoaded = true;
  d.modelScale = 200.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> xs = {
      0.0,  -0.0, 0.5, 0.25, 1.0, EvenStationX(evenCount, 3),        0.3, 0.1 + 0.2,
      -0.1, 1.2,  0.7, 0.3,  0.5, EvenStationX(evenCount, evenCount)};
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const int vertices = 1 + pick(40);
  for (int v = 1; v <= vertices; ++v) {
    Vertex vx;
    // Now and then an id that is not the vertex's index: texts go by the id.
    vx.id = static_cast<std::int16_t>(pick(10) == 0 ? 1 + pick(vertices) : v);
    vx.pos.x =
        withNaN && pick(8) == 0 ? nan : xs[static_cast<std::size_t>(pick(static_cast<int>(xs.size())))];
    vx.pos.y = 0.01 * pick(5);
    vx.pos.z = 0.01 * pick(5);
    vx.kind = static_cast<std::int16_t>(pick(4) == 0 ? 1 : 0);
    d.vertices.push_back(vx);
  }
  const int segments = pick(12);
  for (int s = 1; s <= segments; ++s) {
    ChineSegment seg;
    seg.startVertex = static_cast<std::int16_t>(pick(vertices + 2));
    seg.startHandle = static_cast<std::int16_t>(1 + pick(vertices));
    seg.endHandle = static_cast<std::int16_t>(1 + pick(vertices));
    seg.endVertex = static_cast<std::int16_t>(pick(vertices + 2));
    seg.cutType = static_cast<std::int16_t>(pick(3));
    seg.cutVertex1 = static_cast<std::int16_t>(1 + pick(vertices));
    seg.cutVertex2 = static_cast<std::int16_t>(1 + pick(vertices));
    d.chineSegments.push_back(seg);
  }
  const int chines = pick(6);
  for (int c = 1; c <= chines; ++c) {
    Chine chine;
    for (int k = pick(4); k > 0; --k) chine.segments.push_back(static_cast<std::int16_t>(pick(segments + 2)));
    chine.hasPlanList = static_cast<std::int16_t>(pick(2));
    for (int k = pick(3); k > 0; --k)
      chine.planSegments.push_back(static_cast<std::int16_t>(pick(segments + 1)));
    d.chines.push_back(chine);
  }
  const int joints = pick(6);
  for (int j = 1; j <= joints; ++j) {
    PuzzleJoint joint;
    joint.topPoint.x = xs[static_cast<std::size_t>(pick(static_cast<int>(xs.size())))] * d.modelScale;
    joint.bottomPoint.x =
        withNaN && pick(6) == 0 ? nan : xs[static_cast<std::size_t>(pick(5))] * d.modelScale;
    d.puzzleJoints.push_back(joint);
  }
  return d;
}

void ExpectSameList(const std::vector<StationEntry>& want, const std::vector<StationEntry>& got) {
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(want[k].x), std::bit_cast<std::uint64_t>(got[k].x))
        << "entry " << k;
    EXPECT_EQ(want[k].flag, got[k].flag) << "entry " << k;
    EXPECT_EQ(want[k].text, got[k].text) << "entry " << k;
  }
}

TEST(VertexStationList, MatchesTheExchangeSortsOnRandomDesigns) {
  std::mt19937 rng(13);
  for (int trial = 0; trial < 3000; ++trial) {
    const int evenCount = std::uniform_int_distribution<int>(0, 12)(rng);
    const bool withNaN = trial % 10 == 9;
    const Design d = RandomDesign(rng, std::max(evenCount, 1), withNaN);
    SCOPED_TRACE(::testing::Message() << "trial " << trial);
    ExpectSameList(ReferenceList(d, evenCount), VertexStationList(d, evenCount));
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(VertexStationList, ChineTextsOfEveryVertexAreThoseOfEachVertex) {
  std::mt19937 rng(17);
  for (int trial = 0; trial < 500; ++trial) {
    const Design d = RandomDesign(rng, 10, false);
    const std::vector<std::string> texts = ChinesThroughEveryVertex(d);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(d.vertexCount()) + 1);
    for (int v = 0; v <= d.vertexCount(); ++v) EXPECT_EQ(texts[v], ChinesThroughVertex(d, v)) << v;
  }
}

// Many joints at the x of an even station and of a curve point, ahead of
// and behind smaller x values: the entry the sort puts first survives.
TEST(VertexStationList, CoincidingJointsAndStationsOnALongList) {
  Design d;
  d.designLoaded = true;
  d.modelScale = 100.0;
  for (int v = 1; v <= 300; ++v) {
    Vertex vx;
    vx.id = static_cast<std::int16_t>(v);
    vx.pos.x = (v % 7) / 10.0 - 0.05 * (v % 3);
    d.vertices.push_back(vx);
  }
  for (int j = 1; j <= 200; ++j) {
    PuzzleJoint joint;
    joint.topPoint.x = (j % 5) / 10.0 * d.modelScale;
    joint.bottomPoint.x = EvenStationX(20, j % 21) * d.modelScale;
    d.puzzleJoints.push_back(joint);
  }
  ExpectSameList(ReferenceList(d, 20), VertexStationList(d, 20));
}

}  // namespace
}  // namespace kv
