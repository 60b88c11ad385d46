// A wizard taken to the deck page with one deck style at the wizard's
// defaults: the sliders and cockpit boxes as they start, the hull seeded by
// the bow-and-stern page, the deck's starting points placed and previewed.
#pragma once

#include <memory>

#include "core/wizard/imported_seed.h"
#include "core/wizard/wizard_editors.h"
#include "core/wizard/wizard_pages.h"

namespace kv::test {

inline WizardState DeckStyleState(int code, int deckPanels = kSliderDeckPanels.defaultValue) {
  WizardState s;
  for (const DeckStyleRow& row : DeckStyleTable()) {
    if (row.code != code) continue;
    s.sternIndex = row.sternIsTransom ? 1 : 0;
    s.deckOption = row.option;
    s.deckLines = row.lines;
  }
  SeedHull(s, nullptr);
  s.sliderDeckPanels = deckPanels;
  NudgeSectionHeights(s);
  WizardDeckScreensInit(s, 1.0);
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  return s;
}

// The same for the imported-hull style: the wizard on a design that carries
// `yak`, its hull seeded from it.
inline WizardState ImportedDeckStyleState(std::shared_ptr<const ImportedDesign> yak,
                                          int deckPanels = kSliderDeckPanels.defaultValue) {
  WizardState s;
  s.deckOption = DeckOption::KayakCockpit;
  s.deckLines = DeckLines::Centerline;
  const ImportedSeed seed = ImportedSeedOf(*yak);
  SeedHull(s, &seed);
  UpdateDeckStyle(s, true);
  s.imported = std::move(yak);
  s.sliderDeckPanels = deckPanels;
  WizardDeckScreensInit(s, 1.0);
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  return s;
}

}  // namespace kv::test
