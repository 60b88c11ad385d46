// Panel development: the hull model turned into its flat, buildable form,
// stage by stage: the flat transoms and the bulkheads' layout places, the
// panel strips with their marks, the unfolding of every strip, the developed
// panels with their joint lists, and the plates.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/panels/panel_records.h"

namespace kv {

struct PanelDevelopmentInputs {
  // The beam over all, inches, as the last section and hydrostatics passes
  // measured it (HydroState::maxTracedBeam): the bulkheads' layout x.
  double maxTracedBeam = -1.0;
  // The joint gap is 1/2^jointGapExponent inch (5, 6 or 7; anything else
  // is taken as 7).
  int jointGapExponent = 7;
  // Told the percentage done, (p / panelCount) x 100 rounded down, right
  // after panel p is unfolded; the "Working" window's bar. Nothing else runs
  // while the panels develop.
  std::function<void(int percent)> progress;
};

struct PanelDevelopmentOutcome {
  // The design and dev were changed only when developed is true; otherwise
  // message says why the layout cannot open.
  bool developed = false;
  std::string message;
  // The stored plates did not match the panels and joints and were laid out
  // anew (tell the user kPlateLayoutResetMessage).
  bool plateLayoutReset = false;
};

// Develops every panel of the design from the stations (0..stationCount as
// makesectionsWITHVERTICES left them: a station at every vertex and at both
// ends of every joint). Writes the transoms' flat outlines and places, the
// bulkheads' places, the joint lists and every joint's edge indices and
// pinned chain, and the plates (created when platesStale is -1, which it
// clears, else updated) into the design, and the strips, developed panels
// and plate outlines into dev. Refuses, changing nothing, when the panels do
// not lie between chines p and p + 1, an end vertex, transom vertex or joint
// panel is missing, a joint lies off its chines (JointOffChinesReason), or a
// joint does not cut its panel cleanly (met once on each flat edge, in order
// with its neighbours, not too long, leaving no plate without area).
PanelDevelopmentOutcome DevelopPanels(Design& d, std::span<const Station> stations,
                                      const PanelDevelopmentInputs& inputs, PanelDevelopment& dev);

// Whether a joint placed across panel p at these positions (inches along
// the boat) could be cut as the layout cuts it: its top and bottom points lie
// on the panel's two chines, and developed from stations at every vertex and
// at the joint's ends the panel meets it once on each flat edge and leaves
// a plate with area on either side of it. nullopt when so, else the message
// why not. The design is not changed.
std::optional<std::string> CheckJointPlacement(const Design& d, HydroSettings settings, int panel,
                                               double topPosition, double bottomPosition);

// What the panel layout window runs as it opens, without the window: the
// station count becomes blueprintStationCount for a high-quality layout,
// the stations are rebuilt at every vertex and joint end, the hydrostatics
// recomputed (for the beam over all), then DevelopPanels. The caller keeps
// the station count to restore (RestoreStationCount) when the layout closes
// or does not open, and shows the views again.
PanelDevelopmentOutcome DevelopPanelsForLayout(Design& d, HydroState& s, HydroSettings& settings,
                                               bool highQuality, int blueprintStationCount,
                                               PanelDevelopmentInputs inputs, PanelDevelopment& dev);

}  // namespace kv
