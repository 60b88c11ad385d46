// The wizard's design generators: the chosen deck style, the section points
// and the deck editor's points become a complete design file.
//
// One generator serves every deck style it builds. A row of settings per
// style code (the deck family, where the deck lines start, the stern) picks
// the few places where the styles differ; the records are collected in a
// GeneratedDesign (core/model/generated_design.h) first, checked, and only
// then written, so a file's counts always agree with the records that follow
// them. The generator runs in named steps over one context
// (wizard_generator_steps.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/generated_design.h"
#include "core/model/whole_file.h"
#include "core/wizard/wizard_state.h"

namespace kv {

// The deck style that builds a kayak on the open design's imported hull.
inline constexpr int kImportedHullDeckStyle = 907;

struct GeneratorResult {
  std::optional<GeneratedDesign> design;
  std::string message;  // why there is none
};

// The design of the wizard's current state for its deck style.
GeneratorResult BuildWizardDesign(const WizardState& s);

// Builds, checks and writes the design to `path` (through a temporary file,
// so a failure leaves an earlier file as it was); says why when nothing was
// written (kWriteNotMade when no design could be built).
FileWriteResult GenerateWizardDesign(const WizardState& s, const std::string& path);

// Whether the generator builds the deck style `code`.
bool HasWizardGenerator(int code);

// The last position p (1 <= p < list.size()) holding `value`, or -1. Position
// 0 is never looked at.
int PositionInArray(const std::vector<std::int16_t>& list, std::int16_t value);

inline constexpr const char* kFlatTransomMessage =
    "The transom has no width at its top. Widen the stern section before finishing.";

inline constexpr const char* kSeamOrderMessage =
    "The deck seams do not meet the stern in order. Move the deck points back toward their starting places.";

}  // namespace kv
