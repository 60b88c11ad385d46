// One repaint of the top and of the bottom view, 1600 x 900 pixels, of an
// eight-panel kayak drawn into an image: the frame, ticks, panels, bulkheads,
// current station, waterplane outline, the editing overlay of the active
// view and the centre and half-angle lines.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "../tests/core/views/plan_view_test_design.h"
#include "core/views/plan_view_painter.h"
#include "platform/image_surface.h"

namespace {

struct Scene {
  kv::Design design = kv::plan_test::MakeKayak();
  kv::HydroState hydro = kv::plan_test::MakeHydro(design);
  kv::HydroSettings settings;
  kv::ViewState view = kv::plan_test::MakeViewState();
  kv::PlanViewContext ctx{design, hydro, settings, view};

  explicit Scene(int activeView) {
    kv::Station b;
    b.x = 0.3;
    b.points.resize(design.chineCount() + 1);
    b.points[design.sheerChine].z = 0.055;
    design.bulkheads.push_back(b);
    design.bulkheads.push_back(b);
    design.bulkheads.back().x = 0.7;
    settings.currentStation = 10;
    view.viewWaterLine = true;
    for (int i = 60; i <= 950; ++i) {
      const double t = (i - 60) / 890.0;
      hydro.waterplaneBottom[i] = 40.0 * t * (1.0 - t);
    }
    hydro.waterlineStartX = 12.0;
    hydro.waterlineEndX = 190.0;
    hydro.lcbPosition.x = 96.0;
    hydro.lcfOffset = 90.0;
    hydro.entryAngleStation = 36.0;
    hydro.exitAngleStation = 36.0;
    hydro.entryHalfWidth = 6.5;
    hydro.exitHalfWidth = 5.0;
    settings.lcbVisible = true;
    settings.lcfVisible = true;
    view.entryHalfAngleVisible = true;
    view.exitHalfAngleVisible = true;
    view.showPanelNumbers = true;
    view.activeView = activeView;
  }
};

void BM_TopViewRepaint(benchmark::State& state) {
  Scene scene(kv::kTopView);
  kv::platform::ImageSurface picture(1600, 900);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::drawTOPVIEWSCREEN(picture, scene.ctx));
  }
}
BENCHMARK(BM_TopViewRepaint)->Unit(benchmark::kMillisecond);

void BM_BottomViewRepaint(benchmark::State& state) {
  Scene scene(kv::kBottomView);
  kv::platform::ImageSurface picture(1600, 900);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::drawBOTTOMVIEWSCREEN(picture, scene.ctx));
  }
}
BENCHMARK(BM_BottomViewRepaint)->Unit(benchmark::kMillisecond);

// The repaint of a view that does not hold the editing focus (no overlay).
void BM_BottomViewRepaintInactive(benchmark::State& state) {
  Scene scene(0);
  kv::platform::ImageSurface picture(1600, 900);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::drawBOTTOMVIEWSCREEN(picture, scene.ctx));
  }
}
BENCHMARK(BM_BottomViewRepaintInactive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
