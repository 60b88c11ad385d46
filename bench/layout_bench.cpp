// The panel layout of the 8-panel kayak of tests/fixtures/kayak8.KVL at
// high quality (1000 plan stations): one full repaint of the layout with
// every panel, plate and mirrored plate shown on a 1600 x 900 picture, and
// the window's opening (development and the first repaint).
#include <benchmark/benchmark.h>

#include <string>

#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/layout/draw_panels.h"
#include "gui_bench_main.h"
#include "platform/image_surface.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;

void openKayak(kv::Workspace& ws) {
  ws.prefs.blueprintStationCount = 1000;
  if (!kv::OpenDesign(ws, std::string(KORVANEL_FIXTURES) + "/kayak8.KVL")) throw std::runtime_error("kayak8");
}

void showPanelsAndPlates(kv::PanelLayout& l) {
  using kv::LayoutBox;
  for (LayoutBox b : {LayoutBox::Deck, LayoutBox::Hull, LayoutBox::DeckPlates, LayoutBox::HullPlates,
                      LayoutBox::MirrorDeckPlates, LayoutBox::MirrorHullPlates})
    l.setBox(b, true);
}

void BM_DrawPanelsHighQuality(benchmark::State& state) {
  kv::Workspace ws;
  openKayak(ws);
  if (!kv::OpenPanelLayout(ws, true, kWidth, kHeight)) throw std::runtime_error("layout");
  showPanelsAndPlates(ws.panelLayout);
  kv::platform::ImageSurface picture(kWidth, kHeight);
  const kv::LayoutDrawInputs in = kv::PanelLayoutDrawInputs(ws);
  for (auto _ : state) {
    kv::drawpanels(picture, ws.panelLayout, ws.design, ws.hydro, in);
    benchmark::DoNotOptimize(picture.pixel(10, 10));
  }
}
BENCHMARK(BM_DrawPanelsHighQuality)->Unit(benchmark::kMillisecond);

void BM_OpenLayoutHighQuality(benchmark::State& state) {
  kv::Workspace ws;
  openKayak(ws);
  kv::platform::ImageSurface picture(kWidth, kHeight);
  for (auto _ : state) {
    if (!kv::OpenPanelLayout(ws, true, kWidth, kHeight)) throw std::runtime_error("layout");
    kv::drawpanels(picture, ws.panelLayout, ws.design, ws.hydro, kv::PanelLayoutDrawInputs(ws));
    state.PauseTiming();
    kv::ClosePanelLayout(ws);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenLayoutHighQuality)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kv::bench::RunBenchmarksWithGui(argc, argv); }
