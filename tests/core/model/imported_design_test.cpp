// The imported hull's stations and deck handle lengths, derived when a "1.5"
// design is read.
#include "core/model/imported_design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/design_file_reader.h"
#include "model_test_util.h"

namespace kv {
namespace {

ImportedDesign oneSection() {
  ImportedDesign y;
  y.yakSections.assign(2, YakSection{});
  y.yakSections[1].stationX = 40;
  for (std::size_t k = 1; k <= 4; ++k) y.yakSections[1].controls[k] = Point2D{10.0 * k, 100.0 + k, 0};
  y.yakHull[1].x = 0;
  y.yakHull[13].x = 5000;
  return y;
}

const Point3D& chain(const ImportedDesign& y, int element, int k) {
  return y.yakStations[static_cast<std::size_t>(element)].points[static_cast<std::size_t>(2 + k)];
}

TEST(ImportedDesign, OneSectionCarriesItsShapeAlongTheHull) {
  ImportedDesign y = oneSection();
  BuildYakStations(y);
  ASSERT_EQ(y.yakStations.size(), 8u);
  const double z0 = 0, z3 = 2000, z6 = 5000;
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    for (int e = 0; e <= 6; ++e) {
      EXPECT_EQ(chain(y, e, k).x, 10.0 * k);
      EXPECT_EQ(chain(y, e, k).y, 100.0 + k);
    }
    EXPECT_EQ(chain(y, 0, k).z, z0);
    EXPECT_EQ(chain(y, 3, k).z, z3);
    EXPECT_EQ(chain(y, 6, k).z, z6);
    EXPECT_NEAR(chain(y, 2, k).z, z3 - 0.033333 * (z3 - z0), 1e-9);
    EXPECT_NEAR(chain(y, 1, k).z, z0 + 0.033333 * (z3 - z0), 1e-9);
    EXPECT_NEAR(chain(y, 4, k).z, z3 + 0.033333 * (z6 - z3), 1e-9);
    EXPECT_NEAR(chain(y, 5, k).z, z6 - 0.033333 * (z6 - z3), 1e-9);
    EXPECT_EQ(chain(y, 7, k), Point3D{});
    // Entries 0 to 2 of the points and every other field stay zero.
    EXPECT_EQ(y.yakStations[3].points[0], Point3D{});
    EXPECT_EQ(y.yakStations[3].stationX, 0);
    EXPECT_TRUE(y.yakStations[3].curve.empty());
  }
}

TEST(ImportedDesign, TwoSectionsFromTheFixture) {
  const DesignReadResult r = ReadDesignFile(test::fixturePath("v1_5.KVL"));
  ASSERT_TRUE(r.ok) << r.problem;
  const ImportedDesign& y = *r.design.imported;
  ASSERT_EQ(y.yakStations.size(), 11u);
  // Knots: the hull's start at its own x; the sections at the hull length
  // times their per cent, measured from zero; the hull's end.
  EXPECT_EQ(chain(y, 0, 1).z, 100);
  EXPECT_EQ(chain(y, 3, 1).z, 4700 * 0.25);
  EXPECT_EQ(chain(y, 6, 1).z, 4700 * 0.75);
  EXPECT_EQ(chain(y, 9, 1).z, 4800);
  EXPECT_EQ(chain(y, 10, 1), Point3D{});
  for (int k = 1; k <= 4; ++k) {
    const Point2D& s1 = y.yakSections[1].controls[static_cast<std::size_t>(k)];
    const Point2D& s2 = y.yakSections[2].controls[static_cast<std::size_t>(k)];
    for (int e = 0; e <= 3; ++e) EXPECT_EQ(chain(y, e, k).x, s1.x);
    for (int e = 6; e <= 9; ++e) EXPECT_EQ(chain(y, e, k).y, s2.y);
    // Handle 4 lies on the line through knot 1 along knot 0 -> knot 2, at
    // 0.033333 of the distance from knot 1 to knot 2.
    const Point3D& k0 = chain(y, 0, k);
    const Point3D& k1 = chain(y, 3, k);
    const Point3D& k2 = chain(y, 6, k);
    const Point3D& h = chain(y, 4, k);
    const double dist = std::sqrt((k2.x - k1.x) * (k2.x - k1.x) + (k2.y - k1.y) * (k2.y - k1.y) +
                                  (k2.z - k1.z) * (k2.z - k1.z));
    const double span = std::sqrt((k2.x - k0.x) * (k2.x - k0.x) + (k2.y - k0.y) * (k2.y - k0.y) +
                                  (k2.z - k0.z) * (k2.z - k0.z));
    EXPECT_NEAR(h.x, k1.x + (k2.x - k0.x) / span * 0.033333 * dist, 1e-9);
    EXPECT_NEAR(h.z, k1.z + (k2.z - k0.z) / span * 0.033333 * dist, 1e-9);
    // End handle 1 mirrors handle 2 across the middle of knots 0 and 1.
    EXPECT_NEAR(chain(y, 1, k).z, chain(y, 0, k).z + chain(y, 3, k).z - chain(y, 2, k).z, 1e-9);
  }
  // Deck handles: "XY" distances and the segments' length / 3.01; the third
  // segment is not counted, so its handle keeps its value.
  EXPECT_EQ(y.yakDeckStartHandle, std::sqrt(193.0 * 193.0 + 52.0 * 52.0));
  EXPECT_EQ(y.yakDeckEndHandle, std::sqrt(2700.0 * 2700.0 + 30.0 * 30.0));
  EXPECT_EQ(y.yakDeckSegmentHandleA, std::sqrt(100.0 * 100.0 + 50.0 * 50.0) / 3.01);
  EXPECT_EQ(y.yakDeckSegmentHandleB, std::sqrt(300.0 * 300.0 + 30.0 * 30.0) / 3.01);
  EXPECT_EQ(y.yakDeckSegmentHandleC, 0);
}

TEST(ImportedDesign, DeckSegmentCountDecidesWhichHandlesAreRecomputed) {
  ImportedDesign y;
  y.yakDeckSegmentA.end = Point2D{3.01, 0, 0};
  y.yakDeckSegmentB.end = Point2D{6.02, 0, 0};
  y.yakDeckSegmentC.end = Point2D{9.03, 0, 0};
  for (int count : {0, 1, 2, 3}) {
    y.yakDeckSegmentHandleA = y.yakDeckSegmentHandleB = y.yakDeckSegmentHandleC = -7;
    y.yakDeckSegmentCount = static_cast<std::int16_t>(count);
    ComputeYakDeckHandles(y);
    EXPECT_EQ(y.yakDeckSegmentHandleA, 1) << count;
    EXPECT_EQ(y.yakDeckSegmentHandleB, count >= 2 ? 2 : -7) << count;
    EXPECT_EQ(y.yakDeckSegmentHandleC, count >= 3 ? 3 : -7) << count;
  }
  // Points 3 and 4 that differ in z only give a start handle of 0.
  y.yakDeckStart[3].z = 5;
  ComputeYakDeckHandles(y);
  EXPECT_EQ(y.yakDeckStartHandle, 0);
}

TEST(ImportedDesign, DegenerateBlocksStayFinite) {
  // No sections at all, coinciding knots, a section at the hull's start.
  ImportedDesign none;
  BuildYakStations(none);
  EXPECT_EQ(none.yakStations.size(), 5u);
  ImportedDesign flat = oneSection();
  flat.yakSections[1].stationX = 0;
  flat.yakHull[13].x = 0;
  BuildYakStations(flat);
  for (const YakSection& s : flat.yakStations) {
    for (const Point3D& p : s.points)
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

}  // namespace
}  // namespace kv
