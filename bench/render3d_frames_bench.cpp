// Frames of the 3D view window for a 10-panel boat on a 1000 x 1000
// picture: each iteration asks for one frame and waits until it is drawn.
// Run under a virtual X server with Mesa's software renderer:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build-bench/bench/render3d_frames_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "../tests/core/hydrostatics/test_hulls.h"
#include "core/app/view3d_commands.h"
#include "ui/render3d/frm_render.h"
#include "ui/render3d/render_picture.h"

namespace {

// Ten panels between eleven chines, as the 8-panel kayak of the tests.
kv::Design tenPanels() { return kv::testhulls::Kayak(11, 3, 204.0, 5.0); }

void BM_Frame1000(benchmark::State& state) {
  kv::Workspace ws;
  ws.design = tenPanels();
  const auto opening = kv::Open3DView(ws);
  kv::frmRender view(ws, *opening);
  view.show();
  kv::RenderPicture* picture = view.picture();
  picture->setContinuous(false);
  view.findChild<QWidget*>("Picture1Box")->resize(1000, 1000);
  QApplication::processEvents();
  for (auto _ : state) {
    const long long before = picture->framesDrawn();
    picture->update();
    while (picture->framesDrawn() == before) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
