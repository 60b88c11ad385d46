// The recompute chain's two passes on an 8-panel kayak: the hydrostatics
// pass and the stations at the usual 101, and the stations with a station at
// every curve point at the plan count of 2001 (on the kayak, and on a hull
// of many curve points). The design does not change from one iteration to
// the next, so the passes after the first keep every chine's sections;
// drag_step_bench.cpp times passes after an edit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../tests/core/hydrostatics/test_hulls.h"
#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/sections.h"

namespace {

void BM_GetCalculations(benchmark::State& state) {
  kv::Design d = kv::testhulls::Kayak8(204, 5);
  kv::HydroState s;
  kv::HydroSettings u;
  for (auto _ : state) {
    kv::GetCalculations(d, s, u);
    benchmark::DoNotOptimize(s.wetVolume);
  }
}
BENCHMARK(BM_GetCalculations)->Unit(benchmark::kMicrosecond);

void BM_Makesections101(benchmark::State& state) {
  kv::Design d = kv::testhulls::Kayak8(204, 5);
  d.stationCount = 101;
  kv::HydroState s;
  kv::HydroSettings u;
  for (auto _ : state) {
    kv::makesections(d, s, u);
    benchmark::DoNotOptimize(s.stations.data());
  }
}
BENCHMARK(BM_Makesections101)->Unit(benchmark::kMicrosecond);

// The pair as the recompute chain runs it after every edit.
void BM_RecomputePair101(benchmark::State& state) {
  kv::Design d = kv::testhulls::Kayak8(204, 5);
  d.stationCount = 101;
  kv::HydroState s;
  kv::HydroSettings u;
  for (auto _ : state) {
    kv::GetCalculations(d, s, u);
    kv::makesections(d, s, u);
    benchmark::DoNotOptimize(s.stations.data());
  }
}
BENCHMARK(BM_RecomputePair101)->Unit(benchmark::kMicrosecond);

// A 32-panel hull of 33 chines, each a chain of 140 straight segments:
// 4,653 curve points, 33 at every x, for the stations at every curve point
// at the plan count of 2001.
kv::Design ManyPointHull() {
  kv::testhulls::HullBuilder b(204.0);
  const double pi = 3.14159265358979;
  for (int i = 1; i <= 33; ++i) {
    const double f = (i - 1) / 32.0;
    std::vector<kv::testhulls::P> points;
    for (int j = 0; j <= 140; ++j) {
      const double x = j / 140.0;
      const double bulge = std::sin(pi * x);
      points.push_back(
          {x, 0.09 - 0.06 * f - 0.075 * std::sin(f * pi / 2) * bulge, 0.055 * std::cos(f * pi / 2) * bulge});
    }
    b.polyChine(points);
  }
  b.panelsBetweenAllChines(3);
  return b.d;
}

// The stations at every curve point at the plan count of 2001; argument 0
// the kayak, 1 the hull of many curve points.
void BM_MakesectionsWithVertices2001(benchmark::State& state) {
  kv::Design d = state.range(0) == 0 ? kv::testhulls::Kayak8(204, 5) : ManyPointHull();
  kv::HydroState s;
  kv::HydroSettings u;
  for (auto _ : state) {
    d.stationCount = 2001;
    kv::makesectionsWITHVERTICES(d, s, u);
    benchmark::DoNotOptimize(s.stations.data());
  }
}
BENCHMARK(BM_MakesectionsWithVertices2001)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
