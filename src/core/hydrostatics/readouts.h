// The data panel's read-outs of the hydrostatics pass, as the exact texts
// each control shows.
#pragma once

#include <string>
#include <vector>

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"

namespace kv {

// value x factor, rounded to `decimals` places (halves to even; a negative
// count leaves it unrounded), in its shortest form, then the suffix. A value
// that is not finite shows as 0.
std::string ReadOutText(double valueTimesFactor, int decimals, const std::string& suffix = "");

// Every read-out by a name of its own, for code that goes through them all.
struct ReadOutField {
  const char* name;
  ReadOuts::Text ReadOuts::*text;
};
const std::vector<ReadOutField>& readOutFields();

// The four cockpit depth labels.
void WriteDepthReadOuts(const Design& d, HydroState& s, const HydroSettings& settings);
// Every other read-out of the pass, in the data panel's order.
void WriteReadOuts(const Design& d, HydroState& s, const HydroSettings& settings);

}  // namespace kv
