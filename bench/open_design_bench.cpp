// How large a design the program opens and shows within 2 s: a kayak of n
// chines (two curved segments each, n - 1 panels) read from its file text,
// opened (the post-load steps and both passes), drawn in the side, top,
// bottom, stations and volume windows, then Timer1's pass and the drawing
// once more, as File > Open does it. The argument is n; 4,000 chines take
// 28,000 vertices, near the 32,767 a design file can count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "../tests/core/hydrostatics/test_hulls.h"
#include "core/app/design_commands.h"
#include "core/hydrostatics/volume_graph.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/views/plan_view_painter.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_painter.h"
#include "offscreen_main.h"
#include "platform/image_surface.h"

namespace {

// The kayak of the hydrostatics tests with n chines, a third of them above
// the sheer, as a design file's text.
std::string KayakText(int n) {
  return kv::WriteDesignText(kv::testhulls::Kayak(n, std::max(1, n / 3), 204.0, 5.0));
}

// The view windows at the sizes of a full-HD screen's default layout.
struct Windows {
  kv::platform::ImageSurface side{1200, 350};
  kv::platform::ImageSurface top{1200, 300};
  kv::platform::ImageSurface bottom{1200, 300};
  kv::platform::ImageSurface front{500, 300};
  kv::platform::ImageSurface section{300, 300};
  kv::platform::ImageSurface volume{600, 200};

  void draw(kv::Workspace& ws) {
    const kv::HydroSettings settings = ws.hydroSettings();
    const kv::PlanViewContext ctx{ws.design, ws.hydro, settings, ws.view};
    kv::StorePlanViewResult(ws.view, kv::drawBOTTOMVIEWSCREEN(bottom, ctx));
    kv::StorePlanViewResult(ws.view, kv::drawTOPVIEWSCREEN(top, ctx));
    kv::StoreSideViewResult(ws.view, ws.design,
                            kv::drawRIGHTVIEWscreen(side, ws.design, ws.hydro, settings, ws.view));
    kv::StoreStationsViewResult(
        ws.view, kv::drawSECTIONscreens(front, section, ws.design, ws.hydro, settings, ws.view));
    kv::PaintVolumeDistribution(volume, ws.hydro);
  }
};

void BM_OpenAndShowDesign(benchmark::State& state) {
  const int chines = static_cast<int>(state.range(0));
  const std::string text = KayakText(chines);
  Windows windows;
  for (auto _ : state) {
    kv::Workspace ws;
    kv::DesignReadResult read = kv::ReadDesignText(text);
    if (!read.ok) {
      state.SkipWithError(read.problem.c_str());
      return;
    }
    kv::OpenReadDesign(ws, std::move(read), "kayak.KVL");
    windows.draw(ws);
    ws.timer1Pass();
    windows.draw(ws);
    benchmark::DoNotOptimize(windows.side.pixel(600, 175));
  }
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_OpenAndShowDesign)
    ->Arg(9)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(3000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

KORVANEL_OFFSCREEN_BENCHMARK_MAIN()
