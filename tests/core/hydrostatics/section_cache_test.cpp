// Sections kept from pass to pass: after any edit the passes give, bit for
// bit, what they give on a state that keeps nothing.
#include "core/hydrostatics/section_cache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <utility>

#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/sections.h"
#include "test_hulls.h"

namespace kv {
namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every result of the two passes, compared bit for bit.
void ExpectSameResults(const HydroState& want, const HydroState& got) {
  static constexpr double HydroState::*kNumbers[] = {&HydroState::wetVolume,
                                                     &HydroState::totalVolume,
                                                     &HydroState::totalSurfaceArea,
                                                     &HydroState::wettedSurface,
                                                     &HydroState::waterplaneArea,
                                                     &HydroState::maxSectionArea,
                                                     &HydroState::waterlineStartX,
                                                     &HydroState::waterlineEndX,
                                                     &HydroState::waterlineLength,
                                                     &HydroState::waterlineBeam,
                                                     &HydroState::maxChineHeight,
                                                     &HydroState::minChineHeight,
                                                     &HydroState::hullHeight,
                                                     &HydroState::draft,
                                                     &HydroState::lcbOffset,
                                                     &HydroState::lcfOffset,
                                                     &HydroState::lcbFraction,
                                                     &HydroState::lcfFraction,
                                                     &HydroState::runningVolume,
                                                     &HydroState::runningWaterplaneArea,
                                                     &HydroState::midshipPosition,
                                                     &HydroState::lengthBeamRatio,
                                                     &HydroState::wsaVolumeRatio,
                                                     &HydroState::blockCoefficient,
                                                     &HydroState::midshipCoefficient,
                                                     &HydroState::prismaticCoefficient,
                                                     &HydroState::waterplaneCoefficient,
                                                     &HydroState::hullSpeed,
                                                     &HydroState::displacement,
                                                     &HydroState::boatWeight,
                                                     &HydroState::targetDisplacement,
                                                     &HydroState::entryHalfWidth,
                                                     &HydroState::exitHalfWidth,
                                                     &HydroState::entryHalfAngle,
                                                     &HydroState::exitHalfAngle,
                                                     &HydroState::maxTracedBeam};
  for (std::size_t i = 0; i < std::size(kNumbers); ++i) {
    EXPECT_TRUE(SameBits(want.*kNumbers[i], got.*kNumbers[i]))
        << "result " << i << ": " << want.*kNumbers[i] << " against " << got.*kNumbers[i];
  }
  EXPECT_TRUE(SameBits(want.lcbPosition.x, got.lcbPosition.x));
  EXPECT_EQ(want.waterplaneTop, got.waterplaneTop);
  EXPECT_EQ(want.waterplaneBottom, got.waterplaneBottom);
  ASSERT_EQ(want.volumeBars.size(), got.volumeBars.size());
  for (std::size_t i = 0; i < want.volumeBars.size(); ++i) {
    EXPECT_TRUE(want.volumeBars[i].x == got.volumeBars[i].x &&
                want.volumeBars[i].height == got.volumeBars[i].height);
  }
  EXPECT_EQ(want.readOuts, got.readOuts);
  EXPECT_EQ(want.stations, got.stations);
  EXPECT_EQ(want.hullMin, got.hullMin);
  EXPECT_EQ(want.hullMax, got.hullMax);
}

// One recompute, as Timer1 runs it.
void Recompute(Design& d, HydroState& s) {
  HydroSettings u;
  GetCalculations(d, s, u);
  makesections(d, s, u);
}

// A hull with a cut segment and a plan list of its own besides the kayak's
// plain chines.
Design KayakWithCutsAndPlanList() {
  Design d = testhulls::KayakOfPanels(4);
  ChineSegment& first = d.chineSegments[d.chines[2].segments[1]];
  first.cutType = 1;
  first.cutVertex1 = first.endHandle;
  Chine& c = d.chines[3];
  c.hasPlanList = 1;
  c.planSegments = {0, d.chines[4].segments[1], d.chines[4].segments[2]};
  return d;
}

// Random edits of the kind the program makes between passes: a vertex
// moved (one coordinate, often the height of one point), the water level,
// the station count, a chine's cut or plan list, a pass with no edit. Each
// pass on the state that keeps its sections must equal a pass on a new one.
TEST(SectionCache, KeptSectionsGiveAFreshPassResultsAfterEveryEdit) {
  std::mt19937 rng(7);
  for (Design start : {testhulls::Kayak8(), testhulls::KayakOfPanels(16), KayakWithCutsAndPlanList(),
                       testhulls::BoxBarge(100, 20, 20, 5), testhulls::Wedge(120, 24, 18, 6)}) {
    Design d = std::move(start);
    HydroState kept;
    Recompute(d, kept);
    for (int step = 0; step < 40; ++step) {
      auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
      switch (pick(6)) {
        case 0:
        case 1: {
          Vertex& v = d.vertices[1 + pick(d.vertexCount())];
          const double by = (pick(2) == 0 ? 1 : -1) * 0.001 * (1 + pick(5));
          (pick(3) == 0 ? v.pos.x : pick(2) == 0 ? v.pos.y : v.pos.z) += by;
          break;
        }
        case 2:
          d.waterLevel += pick(2) == 0 ? 0.5 : -0.5;
          break;
        case 3:
          d.stationCount = 11 + pick(91);
          break;
        case 4: {
          Chine& c = d.chines[1 + pick(d.chineCount())];
          if (pick(2) == 0) {
            c.hasPlanList = c.hasPlanList == 1 ? 0 : 1;
          } else {
            ChineSegment& s = d.chineSegments[c.segments[1]];
            s.cutType = static_cast<std::int16_t>(pick(3));
            s.cutVertex1 = s.endHandle;
            s.cutVertex2 = s.startHandle;
          }
          break;
        }
        default:
          break;  // the same design again
      }
      SCOPED_TRACE(::testing::Message() << "step " << step);
      Design fresh = d;
      HydroState none;
      Recompute(fresh, none);
      Recompute(d, kept);
      EXPECT_EQ(fresh, d);
      ExpectSameResults(none, kept);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A chine whose profile ends at a cut vertex of another chine keeps that
// vertex's height and half-breadth beyond it: moving the vertex changes the
// chine's sections there too.
TEST(SectionCache, AProfileEndingAtACutFollowsItsCutVertex) {
  Design d = testhulls::KayakOfPanels(4);
  ChineSegment& last = d.chineSegments[d.chines[2].segments[2]];
  last.cutType = 1;
  last.cutVertex1 = d.chineSegments[d.chines[3].segments[2]].endVertex;  // at x = 0.995
  HydroState kept;
  Recompute(d, kept);
  d.vertices[last.cutVertex1].pos.y += 0.01;
  d.vertices[last.cutVertex1].pos.z += 0.01;
  Recompute(d, kept);
  HydroState none;
  Design fresh = d;
  Recompute(fresh, none);
  ExpectSameResults(none, kept);
}

double ImportedHeightA(const Design&, double x, double, std::int16_t, std::uint8_t) { return 0.01 * x; }
double ImportedHeightB(const Design&, double x, double, std::int16_t, std::uint8_t) { return 0.02 * x; }

// A chine that follows an imported curve takes its heights from outside the
// design: they are never kept beyond the pass.
TEST(SectionCache, AChineOnAnImportedCurveIsCutEveryPass) {
  Design d = testhulls::KayakOfPanels(4);
  d.chineSegments[d.chines[5].segments[1]].followsImportedCurve = 1;
  d.importedCurveHeight = ImportedHeightA;
  HydroState kept;
  Recompute(d, kept);
  d.importedCurveHeight = ImportedHeightB;
  Recompute(d, kept);
  HydroState none;
  Design fresh = d;
  Recompute(fresh, none);
  ExpectSameResults(none, kept);
}

// The cache on its own: stations asked for in order, again at other x
// (forgetting from there on), out of order, and taken over from another
// cache at an equal x.
TEST(SectionCache, SectionsAreTheCuttersAtEveryStation) {
  Design d = testhulls::Kayak8();
  const ChineStationCutter cutter(d);
  auto expectCut = [&](const SectionSample& sec, double x) {
    for (int i = 1; i <= d.chineCount(); ++i) {
      const Point3D p = cutter.pointAt(i, x);
      ASSERT_TRUE(SameBits(sec.y[i], p.y) && SameBits(sec.z[i], p.z)) << "chine " << i << " at " << x;
    }
  };
  SectionCache cache;
  SectionSample sec;
  for (int pass = 0; pass < 3; ++pass) {
    cache.begin(d);
    for (std::size_t k = 0; k < 20; ++k) {
      // The second pass moves the stations from 12 on.
      const double x = 0.05 * k + (pass == 1 && k >= 12 ? 0.001 : 0.0);
      cache.section(cutter, k, x, sec);
      expectCut(sec, x);
    }
  }
  cache.section(cutter, 40, 0.3, sec);  // out of order
  expectCut(sec, 0.3);

  SectionCache other;
  other.begin(d);
  other.section(cutter, 0, 0.25, sec, &cache, 5);  // cache's station 5 is at 0.25
  expectCut(sec, 0.25);
  other.section(cutter, 1, 0.2501, sec, &cache, 6);  // not at station 6's x
  expectCut(sec, 0.2501);
}

}  // namespace
}  // namespace kv
