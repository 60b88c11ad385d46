#include "core/panels/joint_placement.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/model/chine_queries.h"
#include "core/model/joint_points.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

// Int() of a slider bound: the whole inch at or below the value.
int wholeInchBelow(double inches) {
  const double f = std::floor(inches);
  if (!(f > -2147483648.0)) return 0;
  if (f > 2147483647.0) return 2147483647;
  return static_cast<int>(f);
}

double endVertexX(const Design& d, int end, int panel) {
  const auto& ends = d.panelEndVertices[static_cast<std::size_t>(end)];
  if (panel < 0 || panel >= static_cast<int>(ends.size())) return 0.0;
  const int v = ends[static_cast<std::size_t>(panel)];
  if (!d.validVertex(v)) return 0.0;
  return d.vertices[static_cast<std::size_t>(v)].pos.x;
}

// The first whole inch whose station (the inch over the hull length, as the
// joint points work it out) is not ahead of x.
int firstWholeInchFrom(double x, double s) {
  int first = wholeInchBelow(x * s);
  while (static_cast<double>(first) / s < x && first < 2147483647) ++first;
  return first;
}

// The last whole inch whose station is not beyond x, or, `strictly`, short
// of it.
int lastWholeInchTo(double x, double s, bool strictly) {
  int last = wholeInchBelow(x * s);
  const auto within = [&](int inch) {
    const double at = static_cast<double>(inch) / s;
    return strictly ? at < x : at <= x;
  };
  while (!within(last) && last > -2147483647) --last;
  return last;
}

// The whole inches at which a joint point lies on the chine: from the first
// whose station is not ahead of the chine's start to the last whose station
// is short of its end (ChineReachesStation).
void narrowToChine(const Design& d, int chine, JointSliderRange& r) {
  const ChineProfileEnd start = ChineProfileStartOf(d, chine);
  const ChineProfileEnd end = ChineProfileEndOf(d, chine);
  // A chine without a profile has no place to give; placing refuses it.
  if (!start.reaches || !end.reaches) return;
  r.min = std::max(r.min, firstWholeInchFrom(start.x, d.modelScale));
  r.max = std::min(r.max, lastWholeInchTo(end.x, d.modelScale, true));
}

}  // namespace

JointSliderRange JointSliderRangeOf(const Design& d, int panel) {
  if (!d.validPanel(panel)) return {};
  // The whole inches on the panel, at the start as at the end: an inch
  // ahead of the panel's first end vertex would cut a plate of nothing.
  JointSliderRange r{firstWholeInchFrom(endVertexX(d, 1, panel), d.modelScale),
                     lastWholeInchTo(endVertexX(d, 2, panel), d.modelScale, false)};
  const Panel& p = d.panels[static_cast<std::size_t>(panel)];
  narrowToChine(d, p.chine1, r);
  narrowToChine(d, p.chine2, r);
  return r;
}

std::optional<std::string> JointPointsProblem(const Design& d, int panel, double topPosition,
                                              double bottomPosition) {
  if (!d.validPanel(panel)) return std::string("There is no panel to place the joint on.");
  if (auto reason = JointOffChinesReason(d, panel, topPosition, bottomPosition)) {
    return "The joint would not lie on panel " + std::to_string(panel) + ": " + *reason +
           ". Place it where both chines of the panel reach.";
  }
  return std::nullopt;
}

int CentredSliderValue(const JointSliderRange& r) {
  return r.min + wholeInchBelow((static_cast<double>(r.max) - r.min) * 0.5);
}

std::pair<Point3D, Point3D> JointPointsAt(const Design& d, int panel, double topPosition,
                                          double bottomPosition) {
  PuzzleJoint j;
  j.panel = static_cast<std::int16_t>(d.validPanel(panel) ? panel : 0);
  j.topPosition = topPosition;
  j.bottomPosition = bottomPosition;
  RecomputeJointPoints(d, j);
  return {j.topPoint, j.bottomPoint};
}

int AddPuzzleJoint(Design& d, int panel, double topPosition, double bottomPosition) {
  d.platesStale = -1;
  d.designModified = true;
  PuzzleJoint j;
  j.active = -1;
  j.topPosition = topPosition;
  j.bottomPosition = bottomPosition;
  j.panel = static_cast<std::int16_t>(panel);
  std::tie(j.topPoint, j.bottomPoint) = JointPointsAt(d, panel, topPosition, bottomPosition);
  j.segments.assign(2, JointSegment{});
  d.puzzleJoints.push_back(std::move(j));
  const std::size_t perPanel = static_cast<std::size_t>(d.panelCount()) + 1;
  d.panelJointCounts.assign(perPanel, 0);
  d.panelJointLists.assign(perPanel, std::string{});
  // Every plate is made anew at the next development.
  const std::size_t plates = static_cast<std::size_t>(d.panelCount() + d.jointCount()) + 1;
  d.plates.assign(plates, Plate{});
  d.mirroredPlates.assign(plates, Plate{});
  return d.jointCount();
}

bool RemovePuzzleJoint(Design& d, int j) {
  if (j < 1 || j > d.jointCount()) return false;
  d.platesStale = -1;
  d.designModified = true;
  d.puzzleJoints.erase(d.puzzleJoints.begin() + j);
  return true;
}

bool MovePuzzleJoint(Design& d, int j, double topPosition, double bottomPosition) {
  if (j < 1 || j > d.jointCount()) return false;
  PuzzleJoint& joint = d.puzzleJoints[static_cast<std::size_t>(j)];
  d.designModified = true;
  joint.topPosition = topPosition;
  joint.bottomPosition = bottomPosition;
  std::tie(joint.topPoint, joint.bottomPoint) = JointPointsAt(d, joint.panel, topPosition, bottomPosition);
  joint.pointsRecomputed = -1;
  return true;
}

bool JointsDoNotOverlap(const Design& d) {
  const int n = d.jointCount();
  for (int i = 1; i < n; ++i) {
    const PuzzleJoint& a = d.puzzleJoints[static_cast<std::size_t>(i)];
    for (int k = i + 1; k <= n; ++k) {
      const PuzzleJoint& b = d.puzzleJoints[static_cast<std::size_t>(k)];
      if (a.panel != b.panel) continue;
      const bool aheadAtTopOrLevel = a.topPosition >= b.topPosition && a.bottomPosition <= b.bottomPosition;
      const bool behindAtTopOrLevel = a.topPosition <= b.topPosition && a.bottomPosition >= b.bottomPosition;
      if (aheadAtTopOrLevel || behindAtTopOrLevel) return false;
    }
  }
  return true;
}

std::string JointGapText(int k) {
  const double denominator = std::pow(2.0, k);
  return "1/" + formatSignedNumber(denominator) + "\"," + " " + formatSignedNumber(1.0 / denominator) +
         "\" (" + formatSignedNumber(25.4 / denominator) + "mm) ";
}

}  // namespace kv
