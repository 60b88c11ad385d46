// The recompute chain's two passes on an 8-panel kayak: the hydrostatics
// pass and the stations at the usual 101, and the stations with a station at
// every curve point at the plan count of 2001.
#include <benchmark/benchmark.h>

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

void BM_MakesectionsWithVertices2001(benchmark::State& state) {
  kv::Design d = kv::testhulls::Kayak8(204, 5);
  kv::HydroState s;
  kv::HydroSettings u;
  for (auto _ : state) {
    d.stationCount = 2001;
    kv::makesectionsWITHVERTICES(d, s, u);
    benchmark::DoNotOptimize(s.stations.data());
  }
}
BENCHMARK(BM_MakesectionsWithVertices2001)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
