// The wizard's section view follows the mouse: every drag step respaces the
// chine points of three sections and redraws the picture.
#include <benchmark/benchmark.h>

#include "core/wizard/wizard_editors.h"
#include "core/wizard/wizard_generators.h"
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

// The finish's generator: the design of a deck style built, checked and
// written as its file text (a kayak cockpit, 4 hull and 5 deck panels; a
// covered-ends deck with a transom).
void BM_GenerateDesignText(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  kv::WizardState s;
  for (const kv::DeckStyleRow& row : kv::DeckStyleTable()) {
    if (row.code != code) continue;
    s.sternIndex = row.sternIsTransom ? 1 : 0;
    s.deckOption = row.option;
    s.deckLines = row.lines;
  }
  kv::SeedHull(s, nullptr);
  s.sliderDeckPanels = 5;
  kv::WizardDeckScreensInit(s, 1.0);
  kv::DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  s.deckStyle = code;
  s.hullPanelCount = 4;
  kv::UpdateSectionChines(s);
  s.stationFwd.assign(5, kv::Point3D{});
  s.stationAft = s.stationFwd;
  s.beamStationFraction = s.sliderBeamAtLengthPercent / 100.0;
  for (auto _ : state) {
    const kv::GeneratorResult r = kv::BuildWizardDesign(s);
    if (!r.design) {
      state.SkipWithError(r.message.c_str());
      break;
    }
    benchmark::DoNotOptimize(kv::WriteGeneratedDesignText(*r.design).size());
  }
}
BENCHMARK(BM_GenerateDesignText)->Arg(7)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
