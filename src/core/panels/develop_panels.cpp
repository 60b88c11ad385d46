#include "core/panels/develop_panels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/sections.h"
#include "core/model/joint_points.h"
#include "core/model/panel_chines.h"
#include "core/panels/developed_panels.h"
#include "core/panels/flat_transoms.h"
#include "core/panels/joint_placement.h"
#include "core/panels/panel_strips.h"
#include "core/panels/plates.h"
#include "core/panels/strip_unfolding.h"

namespace kv {
namespace {

// A strip of 2 stationCount + 3 points, and every index into the flat edges
// that a joint or a plate stores, must fit 16 bits.
constexpr int kMaxDevelopedStationCount = 16382;

std::optional<std::string> transomProblem(const Design& d, const Transom& t, const char* name) {
  for (std::int16_t id : t.vertices) {
    if (!d.validVertex(id)) return std::string("The ") + name + " names a vertex the design does not have.";
  }
  return std::nullopt;
}

// What the stages index without looking, checked once before any of them
// runs.
std::optional<std::string> inputProblem(const Design& d, std::span<const Station> stations) {
  if (auto numbering = CheckPanelChineNumbering(d)) return numbering;
  const int panels = d.panelCount();
  if (stations.empty()) return "There are no stations to develop the panels from.";
  if (static_cast<int>(stations.size()) - 1 > kMaxDevelopedStationCount) {
    return "The design has too many stations to develop its panels.";
  }
  for (int p = 1; p <= panels; ++p) {
    for (int end = 1; end <= 2; ++end) {
      const auto& ends = d.panelEndVertices[static_cast<std::size_t>(end)];
      if (static_cast<int>(ends.size()) <= p || !d.validVertex(ends[static_cast<std::size_t>(p)])) {
        return "Panel " + std::to_string(p) + " has no end vertex; the panels cannot be developed.";
      }
    }
  }
  for (const Station& st : stations) {
    if (panels >= 1 && static_cast<int>(st.points.size()) < panels + 2) {
      return "The stations do not reach every chine; the panels cannot be developed.";
    }
  }
  if (d.bowTransomPresent == 1) {
    if (auto t = transomProblem(d, d.bowTransom, "bow transom")) return t;
  }
  if (d.sternTransomPresent == 1) {
    if (auto t = transomProblem(d, d.sternTransom, "stern transom")) return t;
  }
  if (d.bulkheadCount() >= 1 && !d.validVertex(d.endVertices[1])) {
    return "The bow end vertex is missing; the bulkheads cannot be placed.";
  }
  for (int j = 1; j <= d.jointCount(); ++j) {
    const PuzzleJoint& joint = d.puzzleJoints[static_cast<std::size_t>(j)];
    if (!d.validPanel(joint.panel)) {
      return "Joint " + std::to_string(j) + " lies on no panel of this design; the plates cannot be cut.";
    }
    if (joint.segmentCount() < 1) {
      return "Joint " + std::to_string(j) + " has no shape; the plates cannot be cut.";
    }
  }
  // A joint the hull has left behind (a file may hold one) would be cut from
  // whatever strip point lies nearest to where its chine has no point.
  if (auto off = FindJointOffChines(d)) {
    return "Joint " + std::to_string(off->joint) + " of panel " + std::to_string(off->panel) +
           " lies off its chines: " + off->reason +
           ". Move it onto the panel or remove it in Edit > Puzzle Joints; the plates cannot be cut.";
  }
  return std::nullopt;
}

int percentDone(int p, int panels) {
  return static_cast<int>(std::floor(static_cast<double>(p) / panels * 100.0));
}

// The strips with their marks, unfolded, read back as the developed panels
// with the joints met on their flat edges. The joint lists must hold an
// element per panel.
JointEdgeHits developStrips(Design& work, std::span<const Station> stations,
                            const std::function<void(int)>& progress, PanelDevelopment& built) {
  const int panels = work.panelCount();
  BuildPanelStrips(work, stations, built);
  MarkJointPoints(work, built);
  for (int p = 1; p <= panels; ++p) {
    UnfoldPanelStrip(built.panelStrip[static_cast<std::size_t>(p)],
                     built.panelStripCounts[static_cast<std::size_t>(p)]);
    if (progress) progress(percentDone(p, panels));
  }
  return BuildDevelopedPanels(work, built);
}

}  // namespace

std::optional<std::string> CheckJointPlacement(const Design& d, HydroSettings settings, int panel,
                                               double topPosition, double bottomPosition) {
  if (auto off = JointPointsProblem(d, panel, topPosition, bottomPosition)) return off;
  // The panel developed with this joint alone, as the layout develops it:
  // other joints of the panel are weighed against it only at the way out.
  Design work = d;
  work.puzzleJoints.assign(1, PuzzleJoint{});
  work.platesStale = -1;
  AddPuzzleJoint(work, panel, topPosition, bottomPosition);
  HydroState hydro;
  makesectionsWITHVERTICES(work, hydro, settings);
  if (auto problem = inputProblem(work, hydro.stations)) return problem;
  PanelDevelopment built;
  const JointEdgeHits hits = developStrips(work, hydro.stations, {}, built);
  if (auto problem = CheckJointCrossesPanel(work, hits, 1)) {
    // Named as the user knows it: the joint being placed, not the trial's id.
    return "The joint does not cross panel " + std::to_string(panel) +
           " once from edge to edge there; the plates could not be cut. Move it where the panel is wider.";
  }
  const PlateWalk walk = WalkPlates(work, built);
  if (walk.emptyPlate) {
    return "The joint would leave a plate of panel " + std::to_string(panel) +
           " without area there; the plates could not be cut. Move it further onto the panel.";
  }
  if (walk.problem) return walk.problem;
  return std::nullopt;
}

PanelDevelopmentOutcome DevelopPanels(Design& d, std::span<const Station> stations,
                                      const PanelDevelopmentInputs& inputs, PanelDevelopment& dev) {
  PanelDevelopmentOutcome outcome;
  if (auto problem = inputProblem(d, stations)) {
    outcome.message = *problem;
    return outcome;
  }
  // The stages write into copies; the design and the last development are
  // replaced only when every stage has gone through.
  Design work = d;
  PanelDevelopment built;
  const int panels = work.panelCount();
  const std::size_t perPanel = static_cast<std::size_t>(panels) + 1;
  if (work.panelJointCounts.size() < perPanel) work.panelJointCounts.resize(perPanel, 0);
  if (work.panelJointLists.size() < perPanel) work.panelJointLists.resize(perPanel);

  DevelopTransoms(work);
  PlaceBulkheads(work, inputs.maxTracedBeam);
  const JointEdgeHits hits = developStrips(work, stations, inputs.progress, built);
  if (auto problem = CheckJointsOnPanels(work, hits)) {
    outcome.message = *problem;
    return outcome;
  }

  PlateBuild plates;
  if (work.platesStale == -1) {
    work.platesStale = 0;
    plates = createPlateMeshes(work, built, inputs.jointGapExponent);
  } else {
    plates = updatePlateMeshes(work, built, inputs.jointGapExponent);
  }
  if (plates.problem) {
    outcome.message = *plates.problem;
    return outcome;
  }
  outcome.developed = true;
  outcome.plateLayoutReset = plates.layoutReset;
  d = std::move(work);
  dev = std::move(built);
  return outcome;
}

PanelDevelopmentOutcome DevelopPanelsForLayout(Design& d, HydroState& s, HydroSettings& settings,
                                               bool highQuality, int blueprintStationCount,
                                               PanelDevelopmentInputs inputs, PanelDevelopment& dev) {
  if (!d.designLoaded) return PanelDevelopmentOutcome{false, "There is no design to develop.", false};
  if (highQuality) d.stationCount = blueprintStationCount;
  makesectionsWITHVERTICES(d, s, settings);
  GetCalculations(d, s, settings);
  inputs.maxTracedBeam = s.maxTracedBeam;
  return DevelopPanels(d, s.stations, inputs, dev);
}

}  // namespace kv
