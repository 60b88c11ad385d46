// One repaint of the top and of the bottom view, 1600 x 900 pixels, of an
// eight-panel kayak drawn into an image: the frame, ticks, panels, bulkheads,
// current station, waterplane outline, the editing overlay of the active
// view and the centre and half-angle lines.
#include <benchmark/benchmark.h>

#include "../tests/core/views/plan_view_test_design.h"
#include "core/views/plan_view_painter.h"
#include "offscreen_main.h"
#include "platform/image_surface.h"

namespace {

struct Scene {
  kv::Design design = kv::plan_test::MakeKayak();
  kv::HydroState hydro = kv::plan_test::MakeHydro(design);
  kv::HydroSettings settings;
  kv::ViewState view = kv::plan_test::MakeViewState();
  kv::PlanViewContext ctx{design, hydro, settings, view};

  explicit Scene(kv::ViewId activeView) {
    kv::plan_test::Decorate(design, hydro, settings, view);
    // A second bulkhead like the first, at 0.7 of the length.
    kv::Station second = design.bulkheads.back();
    second.x = 0.7;
    design.bulkheads.push_back(second);
    settings.currentStation = 10;
    view.showPanelNumbers = true;
    view.activeView = activeView;
  }
};

void BM_TopViewRepaint(benchmark::State& state) {
  Scene scene(kv::ViewId::Top);
  kv::platform::ImageSurface picture(1600, 900);
  for (auto _ : state) {
    const kv::PlanViewResult r = kv::drawTOPVIEWSCREEN(picture, scene.ctx);
    kv::StorePlanViewResult(scene.view, r);
    benchmark::DoNotOptimize(r.status);
  }
}
BENCHMARK(BM_TopViewRepaint)->Unit(benchmark::kMillisecond);

void BM_BottomViewRepaint(benchmark::State& state) {
  Scene scene(kv::ViewId::Bottom);
  kv::platform::ImageSurface picture(1600, 900);
  for (auto _ : state) {
    const kv::PlanViewResult r = kv::drawBOTTOMVIEWSCREEN(picture, scene.ctx);
    kv::StorePlanViewResult(scene.view, r);
    benchmark::DoNotOptimize(r.status);
  }
}
BENCHMARK(BM_BottomViewRepaint)->Unit(benchmark::kMillisecond);

// The repaint of a view that does not hold the editing focus (no overlay).
void BM_BottomViewRepaintInactive(benchmark::State& state) {
  Scene scene(kv::ViewId::None);
  kv::platform::ImageSurface picture(1600, 900);
  for (auto _ : state) {
    const kv::PlanViewResult r = kv::drawBOTTOMVIEWSCREEN(picture, scene.ctx);
    kv::StorePlanViewResult(scene.view, r);
    benchmark::DoNotOptimize(r.status);
  }
}
BENCHMARK(BM_BottomViewRepaintInactive)->Unit(benchmark::kMillisecond);

}  // namespace

KORVANEL_OFFSCREEN_BENCHMARK_MAIN()
