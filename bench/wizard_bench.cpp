// The wizard's section view follows the mouse: every drag step respaces the
// chine points of three sections and redraws the picture.
#include <benchmark/benchmark.h>

#include "core/wizard/wizard_editors.h"
#include "core/wizard/wizard_pages.h"
#include "platform/image_surface.h"

namespace {

kv::WizardState seeded(int panels) {
  kv::WizardState s;
  s.sternIndex = 1;
  kv::SeedHull(s, nullptr);
  s.hullPanelCount = panels;
  return s;
}

void BM_SectionChines(benchmark::State& state) {
  kv::WizardState s = seeded(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    kv::UpdateSectionChines(s);
    benchmark::DoNotOptimize(s.stationMid.data());
  }
}
BENCHMARK(BM_SectionChines)->Arg(1)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

// One drag step as the window runs it: the move, then the whole redraw.
void BM_SectionDragStep(benchmark::State& state) {
  kv::WizardState s = seeded(static_cast<int>(state.range(0)));
  kv::platform::ImageSurface picture(540, 420);
  s.dragging = true;
  s.sectionPicked = kv::SectionPoint::hp1;
  double z = 11.5;
  for (auto _ : state) {
    z = z > 13.0 ? 11.0 : z + 0.05;
    kv::SectionMouseMove(s, z, 7.5);
    kv::DrawWizardFrontView(s, picture, 1.0);
  }
}
BENCHMARK(BM_SectionDragStep)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
