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
kv::Design tenPanels() {
  kv::testhulls::HullBuilder b(204.0);
  const double pi = 3.14159265358979;
  for (int i = 1; i <= 11; ++i) {
    const double f = (i - 1) / 10.0;
    const double phi = f * pi / 2;
    const double z = 0.055 * std::cos(phi);
    const double y = 0.075 * (1 - std::sin(phi));
    const double yEnd = 0.09 - 0.06 * f;
    const int bow = b.vertex({0.0 + 0.01 * f, yEnd, 0.0});
    const int mid = b.vertex({0.48, y, z});
    const int stern = b.vertex({1.0 - 0.01 * f, yEnd + 0.005, 0.0});
    const int s1 = b.segment(bow, {0.12, yEnd - 0.3 * (yEnd - y), z * 0.55}, {0.33, y, z}, mid);
    const int s2 = b.segment(mid, {0.65, y, z}, {0.86, yEnd - 0.3 * (yEnd - y), z * 0.5}, stern);
    b.addChine({static_cast<std::int16_t>(s1), static_cast<std::int16_t>(s2)}, bow, stern);
  }
  b.d.sheerChine = 3;
  b.panelsBetweenAllChines(3);
  b.d.waterLevel = 5.0;
  b.d.stationCount = 101;
  return b.d;
}

void BM_Frame1000(benchmark::State& state) {
  kv::Workspace ws;
  ws.design = tenPanels();
  const auto opening = kv::Open3DView(ws);
  kv::frmRender view(ws, *opening);
  view.show();
  kv::RenderPicture* picture = view.Picture1();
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
