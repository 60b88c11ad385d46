// Panel development of the 8-panel kayak of tests/fixtures/kayak8.KVL, all
// stages (transoms, strips, unfolding, developed panels, plates), on stations
// rebuilt at every curve point: "Quick Preview" at the usual 100 stations
// (the Plans menu's pass and the layout's own), and "High Quality" at 1001,
// 2001 and 4001 stations. The stations themselves are built outside the
// timing; the whole road of the layout's opening is timed once on its own.
#include <benchmark/benchmark.h>

#include <string>

#include "core/hydrostatics/sections.h"
#include "core/model/design_file_reader.h"
#include "core/model/joint_points.h"
#include "core/panels/develop_panels.h"

namespace {

kv::Design kayak() {
  kv::DesignReadResult r = kv::ReadDesignFile(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL");
  if (!r.ok) throw std::runtime_error(r.problem);
  r.design.designLoaded = true;
  return r.design;
}

// Two joints on every hull panel, as a long kayak is cut to fit its sheets.
void addJoints(kv::Design& d) {
  for (int p = 3; p <= d.panelCount(); ++p) {
    for (const double at : {0.35, 0.65}) {
      kv::PuzzleJoint j;
      j.panel = static_cast<std::int16_t>(p);
      j.topPosition = at * d.modelScale;
      j.bottomPosition = at * d.modelScale + 1;
      j.active = -1;
      j.segments.assign(2, kv::JointSegment{});
      kv::RecomputeJointPoints(d, j);
      d.puzzleJoints.push_back(j);
    }
  }
  d.panelJointCounts.assign(static_cast<std::size_t>(d.panelCount()) + 1, 0);
  d.panelJointLists.assign(static_cast<std::size_t>(d.panelCount()) + 1, std::string{});
}

void developAt(benchmark::State& state, int stationCount, int passes, bool joints) {
  kv::Design d = kayak();
  if (joints) addJoints(d);
  kv::HydroState s;
  kv::HydroSettings u;
  d.stationCount = stationCount;
  for (int i = 0; i < passes; ++i) kv::makesectionsWITHVERTICES(d, s, u);
  kv::PanelDevelopmentInputs in;
  in.maxTracedBeam = 24;
  int developed = 0;
  for (auto _ : state) {
    kv::Design work = d;
    kv::PanelDevelopment dev;
    developed += kv::DevelopPanels(work, s.stations, in, dev).developed ? 1 : 0;
    benchmark::DoNotOptimize(dev.developedPanels.data());
  }
  if (developed != static_cast<int>(state.iterations())) state.SkipWithError("not developed");
  state.counters["stations"] = static_cast<double>(d.stationCount);
}

void BM_DevelopQuickPreview(benchmark::State& state) { developAt(state, 100, 2, false); }
BENCHMARK(BM_DevelopQuickPreview)->Unit(benchmark::kMillisecond);

void BM_DevelopHighQuality(benchmark::State& state) {
  developAt(state, static_cast<int>(state.range(0)), 1, false);
}
BENCHMARK(BM_DevelopHighQuality)->Arg(1001)->Arg(2001)->Arg(4001)->Unit(benchmark::kMillisecond);

void BM_DevelopHighQualityWithJoints(benchmark::State& state) { developAt(state, 2001, 1, true); }
BENCHMARK(BM_DevelopHighQualityWithJoints)->Unit(benchmark::kMillisecond);

// The layout's opening without the window: stations at 2001 plus the curve
// points, the hydrostatics, then the development.
void BM_LayoutRoadHighQuality(benchmark::State& state) {
  const kv::Design base = kayak();
  for (auto _ : state) {
    kv::Design d = base;
    kv::HydroState s;
    kv::HydroSettings u;
    kv::PanelDevelopment dev;
    benchmark::DoNotOptimize(kv::DevelopPanelsForLayout(d, s, u, true, 2001, {}, dev).developed);
  }
}
BENCHMARK(BM_LayoutRoadHighQuality)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
