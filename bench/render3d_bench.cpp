// The 3D view's mesh rebuild (InitKayakVerts) for the 8-panel kayak at the
// usual 101 stations plus its vertex stations, plain and stress-coloured, and
// the list of one frame's draws.
#include <benchmark/benchmark.h>

#include "../tests/core/hydrostatics/test_hulls.h"
#include "core/hydrostatics/sections.h"
#include "core/render3d/frame_scene.h"
#include "core/render3d/mesh_store.h"

namespace {

struct Kayak {
  kv::Design d = kv::testhulls::Kayak8(204, 5);
  kv::HydroState s;
  Kayak() {
    kv::HydroSettings u;
    kv::makesectionsWITHVERTICES(d, s, u);
  }
};

void BM_MeshRebuild(benchmark::State& state) {
  Kayak k;
  kv::MeshOptions o;
  o.stress = state.range(0) != 0;
  kv::MeshStore m;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::InitKayakVerts(k.d, k.s.stations, o, m).ok());
  }
}
BENCHMARK(BM_MeshRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameDraws(benchmark::State& state) {
  Kayak k;
  kv::MeshStore m;
  kv::InitKayakVerts(k.d, k.s.stations, kv::MeshOptions{}, m);
  for (auto _ : state) {
    auto draws = kv::BuildFrame(m, k.d, kv::FrameOptions{});
    benchmark::DoNotOptimize(draws.data());
  }
}
BENCHMARK(BM_FrameDraws)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
