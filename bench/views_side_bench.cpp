// Repaints of the side view and the stations window at 1600 x 900 for an
// 8-panel kayak, on the QImage picture surface.
#include <benchmark/benchmark.h>

#include "../tests/core/views/side_test_design.h"
#include "core/hydrostatics/sections.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_painter.h"
#include "offscreen_main.h"
#include "platform/image_surface.h"

namespace {

struct Scene {
  kv::Design design = kv::testing::MakeKayak(8);
  kv::HydroState hydro;
  kv::HydroSettings settings;
  kv::ViewState view;
  explicit Scene(bool buttocks = false) {
    design.stationCount = 50;
    settings.currentStation = 20;
    settings.showButtocks = buttocks;
    view.viewWaterLine = true;
    view.showPanelNumbers = true;
    kv::makesections(design, hydro, settings);
  }
};

// Arguments: the active view (1 adds the editing overlay), buttock lines on.
void BM_SideViewRepaint(benchmark::State& state) {
  Scene s(state.range(1) != 0);
  s.view.activeView = state.range(0) != 0 ? kv::ViewId::Side : kv::ViewId::None;
  kv::platform::ImageSurface picture(1600, 900);
  for (auto _ : state) {
    kv::StoreSideViewResult(s.view, s.design,
                            kv::drawRIGHTVIEWscreen(picture, s.design, s.hydro, s.settings, s.view));
    benchmark::DoNotOptimize(picture.pixel(800, 450));
  }
}
BENCHMARK(BM_SideViewRepaint)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// Argument: buttock lines on.
void BM_StationsWindowRepaint(benchmark::State& state) {
  Scene s(state.range(0) != 0);
  kv::platform::ImageSurface front(800, 900);
  kv::platform::ImageSurface section(800, 900);
  for (auto _ : state) {
    kv::StoreStationsViewResult(
        s.view, kv::drawSECTIONscreens(front, section, s.design, s.hydro, s.settings, s.view));
    benchmark::DoNotOptimize(front.pixel(400, 450));
  }
}
BENCHMARK(BM_StationsWindowRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

KORVANEL_OFFSCREEN_BENCHMARK_MAIN()
