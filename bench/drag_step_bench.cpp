// One step of a vertex drag as the recompute chain runs it: the height of
// one curve point changes, GetCalculations and makesections recompute (101
// stations), and the side, top, bottom, stations and volume pictures are
// painted again. The main views and the volume graph are 1600 x 900 pixels,
// the stations window's two pictures 800 x 900 each.
//
// The designs are KayakOfPanels(n) of tests/core/hydrostatics/test_hulls.h:
// the 8-panel test kayak with its chines spread over n panels instead of 8
// (each chine two curved segments, a quarter of the panels deck panels), at
// n = 4, 8, 16 and 32. The dragged point is the middle curve point of the
// middle chine; it goes up and down by 0.1 inch on alternate steps.
//
// Benchmarks, each at the four panel counts:
//   BM_DragPass       the edit, GetCalculations and makesections;
//   BM_Paint<View>    one view's repaint after such a pass;
//   BM_DragStep       the whole step, the views painted one after another;
//   BM_DragStepParallel  the whole step, the views painted side by side as
//                     the view windows paint them (wall time);
//   BM_PassVsFloor    the pass and, in the same run, the floor: a tight loop
//                     of as many cubic solves as the pass makes (Newton from
//                     the chord guess on the same segments at the same x),
//                     with their ratio; /1 moves one point of every chine,
//                     so that no chine's cut can be kept.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "../tests/core/hydrostatics/test_hulls.h"
#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/sections.h"
#include "core/hydrostatics/volume_graph.h"
#include "core/views/plan_view_painter.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_painter.h"
#include "offscreen_main.h"
#include "platform/image_surface.h"
#include "platform/parallel_jobs.h"

namespace {

// The middle curve point of chine c: the joint of its two segments.
int MiddlePoint(const kv::Design& d, int c) { return d.chineSegments[d.chines[c].segments[1]].endVertex; }

struct DragScene {
  kv::Design design;
  kv::HydroState hydro;
  kv::HydroSettings settings;
  kv::ViewState view;
  kv::platform::ImageSurface side{1600, 900};
  kv::platform::ImageSurface top{1600, 900};
  kv::platform::ImageSurface bottom{1600, 900};
  kv::platform::ImageSurface front{800, 900};
  kv::platform::ImageSurface section{800, 900};
  kv::platform::ImageSurface volume{1600, 900};
  int step = 0;

  explicit DragScene(int panels) : design(kv::testhulls::KayakOfPanels(panels)) {
    design.stationCount = 101;
    settings.currentStation = 30;
    view.screenWidthPixels = 1600.0;
    view.drawSolid = true;
    view.viewWaterLine = true;
    view.activeView = kv::ViewId::Side;
    recompute();
    paintAll();
    // The drag holds the views' fit from here on.
    view.dragActive = true;
  }

  // Up and down by 0.1 inch on alternate steps; everyChine moves the middle
  // point of every chine instead of the middle chine's alone.
  void move(bool everyChine = false) {
    const double dy = (step++ % 2 == 0 ? 0.1 : -0.1) / design.modelScale;
    const int n = design.chineCount();
    for (int c = everyChine ? 1 : n / 2 + 1; c <= (everyChine ? n : n / 2 + 1); ++c) {
      design.vertices[MiddlePoint(design, c)].pos.y += dy;
    }
  }
  void recompute() {
    kv::GetCalculations(design, hydro, settings);
    kv::makesections(design, hydro, settings, view.dragActive);
  }
  void paintSide() {
    kv::StoreSideViewResult(view, design, kv::drawRIGHTVIEWscreen(side, design, hydro, settings, view));
  }
  void paintPlan(kv::PlanSide which) {
    const kv::PlanViewContext ctx{design, hydro, settings, view};
    kv::StorePlanViewResult(view, kv::DrawPlanView(which, which == kv::PlanSide::Top ? top : bottom, ctx));
  }
  void paintStations() {
    kv::StoreStationsViewResult(view, kv::drawSECTIONscreens(front, section, design, hydro, settings, view));
  }
  void paintVolume() { kv::PaintVolumeDistribution(volume, hydro); }
  void paintAll() {
    paintSide();
    paintPlan(kv::PlanSide::Top);
    paintPlan(kv::PlanSide::Bottom);
    paintStations();
    paintVolume();
  }
};

void PanelCounts(benchmark::internal::Benchmark* b) {
  for (int n : {4, 8, 16, 32}) b->Arg(n);
}

void BM_DragPass(benchmark::State& state) {
  DragScene s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.move();
    s.recompute();
    benchmark::DoNotOptimize(s.hydro.wetVolume);
  }
}
BENCHMARK(BM_DragPass)->Apply(PanelCounts)->Unit(benchmark::kMillisecond);

template <class Paint>
void PaintOnly(benchmark::State& state, Paint paint) {
  DragScene s(static_cast<int>(state.range(0)));
  s.move();
  s.recompute();
  for (auto _ : state) {
    paint(s);
    benchmark::ClobberMemory();
  }
}

void BM_PaintSide(benchmark::State& state) {
  PaintOnly(state, [](DragScene& s) { s.paintSide(); });
}
void BM_PaintTop(benchmark::State& state) {
  PaintOnly(state, [](DragScene& s) { s.paintPlan(kv::PlanSide::Top); });
}
void BM_PaintBottom(benchmark::State& state) {
  PaintOnly(state, [](DragScene& s) { s.paintPlan(kv::PlanSide::Bottom); });
}
void BM_PaintStations(benchmark::State& state) {
  PaintOnly(state, [](DragScene& s) { s.paintStations(); });
}
void BM_PaintVolume(benchmark::State& state) {
  PaintOnly(state, [](DragScene& s) { s.paintVolume(); });
}
BENCHMARK(BM_PaintSide)->Apply(PanelCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTop)->Apply(PanelCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBottom)->Apply(PanelCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintStations)->Apply(PanelCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintVolume)->Apply(PanelCounts)->Unit(benchmark::kMillisecond);

void BM_DragStep(benchmark::State& state) {
  DragScene s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.move();
    s.recompute();
    s.paintAll();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DragStep)->Apply(PanelCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

// The step as the view windows run it: the five repaints side by side
// (RunJobs, the stations window first as the longest), then their results
// kept in turn.
void BM_DragStepParallel(benchmark::State& state) {
  DragScene s(static_cast<int>(state.range(0)));
  kv::SideViewResult side;
  kv::PlanViewResult top;
  kv::PlanViewResult bottom;
  kv::StationsViewResult stations;
  const std::vector<std::function<void()>> jobs = {
      [&] { stations = kv::drawSECTIONscreens(s.front, s.section, s.design, s.hydro, s.settings, s.view); },
      [&] { side = kv::drawRIGHTVIEWscreen(s.side, s.design, s.hydro, s.settings, s.view); },
      [&] {
        top = kv::DrawPlanView(kv::PlanSide::Top, s.top, {s.design, s.hydro, s.settings, s.view});
      },
      [&] {
        bottom = kv::DrawPlanView(kv::PlanSide::Bottom, s.bottom, {s.design, s.hydro, s.settings, s.view});
      },
      [&] { s.paintVolume(); },
  };
  for (auto _ : state) {
    s.move();
    s.recompute();
    kv::platform::RunJobs(jobs);
    kv::StoreSideViewResult(s.view, s.design, side);
    kv::StorePlanViewResult(s.view, top);
    kv::StorePlanViewResult(s.view, bottom);
    kv::StoreStationsViewResult(s.view, stations);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DragStepParallel)->Apply(PanelCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the floor ------------------------------------------------------------------

// A curve point's x solved by plain Newton steps from the chord guess, then
// its height and half-breadth: the least a cut of one chine at one station
// can cost.
struct FloorSolve {
  double x[4], y[4], z[4];
  static double value(const double c[4], double t) {
    const double u = 1 - t;
    return u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
  }
  static double slope(const double c[4], double t) {
    const double u = 1 - t;
    return 3 * (u * u * (c[1] - c[0]) + 2 * u * t * (c[2] - c[1]) + t * t * (c[3] - c[2]));
  }
  double yz(double v) const {
    double t = x[3] != x[0] ? (v - x[0]) / (x[3] - x[0]) : 0.0;
    for (int i = 0; i < 8; ++i) {
      const double d = slope(x, t);
      if (d == 0.0) break;
      const double step = (value(x, t) - v) / d;
      t -= step;
      if (std::fabs(step) < 1e-15) break;
    }
    return value(y, t) + value(z, t);
  }
};

// The segments of every chine with the x beyond which each stops holding a
// station, and the x of every station the pass cuts: the hydrostatics'
// samples and makesections' stations.
struct FloorWork {
  std::vector<std::vector<std::pair<double, FloorSolve>>> chines;
  std::vector<double> xs;
  long long solves = 0;

  explicit FloorWork(const kv::Design& d) {
    for (int c = 1; c <= d.chineCount(); ++c) {
      auto& list = chines.emplace_back();
      for (std::size_t i = 1; i < d.chines[c].segments.size(); ++i) {
        const kv::ChineSegment& s = d.chineSegments[d.chines[c].segments[i]];
        const int ids[4] = {s.startVertex, s.startHandle, s.endHandle, s.endVertex};
        FloorSolve f{};
        for (int k = 0; k < 4; ++k) {
          f.x[k] = d.vertices[ids[k]].pos.x;
          f.y[k] = d.vertices[ids[k]].pos.y;
          f.z[k] = d.vertices[ids[k]].pos.z;
        }
        list.emplace_back(f.x[3], f);
      }
    }
    for (double x = 0.0; x <= 1; x += 0.001) xs.push_back(x);
    for (int l = 0; l <= d.stationCount; ++l) xs.push_back((1.0 / d.stationCount) * l);
  }
  double run() {
    double sum = 0.0;
    solves = 0;
    for (const auto& list : chines) {
      for (double x : xs) {
        for (const auto& [bound, f] : list) {
          if (bound > x) {
            sum += f.yz(x);
            ++solves;
            break;
          }
        }
      }
    }
    return sum;
  }
};

void BM_PassVsFloor(benchmark::State& state) {
  DragScene s(static_cast<int>(state.range(0)));
  const bool everyChine = state.range(1) != 0;
  FloorWork floor(s.design);
  using Clock = std::chrono::steady_clock;
  Clock::duration passTime{}, floorTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    s.move(everyChine);
    s.recompute();
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(floor.run());
    const auto t2 = Clock::now();
    passTime += t1 - t0;
    floorTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double pass = std::chrono::duration<double, std::milli>(passTime).count() / n;
  const double fl = std::chrono::duration<double, std::milli>(floorTime).count() / n;
  state.counters["pass_ms"] = pass;
  state.counters["floor_ms"] = fl;
  state.counters["ratio"] = pass / fl;
  state.counters["solves"] = static_cast<double>(floor.solves);
}
BENCHMARK(BM_PassVsFloor)
    ->ArgsProduct({{4, 8, 16, 32}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

KORVANEL_OFFSCREEN_BENCHMARK_MAIN()
