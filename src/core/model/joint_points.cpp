/*
 * Recomputes each puzzle joint's points on its panel's chines from the joint's stored positions,
 * and says whether a joint still lies on its panel. Positions are inches along the boat. Dividing
 * by modelScale gives the station in hull lengths that the chine queries take, and the points they
 * return are multiplied back into inches. JointOffChinesReason tests the chines' own ends first,
 * then the panel's end vertices. FindJointOffChines runs it over the joints in id order and stops
 * at the first with a reason.
 */
#include "core/model/joint_points.h"

#include <algorithm>
#include <utility>

#include "core/model/chine_queries.h"

namespace kv {
namespace {

// Only x, y and z are scaled; with scale 200, (0.5, 0.1, 0.02) becomes (100, 20, 4).
Point3D inInches(Point3D p, double scale) {
  p.x *= scale;
  p.y *= scale;
  p.z *= scale;
  return p;
}

// Why station x (hull lengths) is no place of the chine for the joint's end.
std::optional<std::string> offChine(const Design& d, int chine, double x, const char* end) {
  // The start is inclusive and the end exclusive: x equal to last.x counts as beyond, and so does
  // a NaN x, since !(x < last.x) holds for it.
  const std::string on = std::string("its ") + end + " lies ";
  const std::string name = "chine " + std::to_string(chine);
  const ChineProfileEnd start = ChineProfileStartOf(d, chine);
  const ChineProfileEnd last = ChineProfileEndOf(d, chine);
  // Tested before the comparisons, so an end that does not reach is never compared with x.
  if (!start.reaches || !last.reaches) return on + "on " + name + ", which has no curve";
  if (x < start.x) return on + "ahead of the start of " + name;
  if (!(x < last.x)) return on + "beyond the end of " + name;
  return std::nullopt;
}

}  // namespace

void RecomputeJointPoints(const Design& d, PuzzleJoint& joint) {
  // An invalid panel leaves the joint's points as they were.
  if (!d.validPanel(joint.panel)) return;
  const Panel& panel = d.panels[static_cast<std::size_t>(joint.panel)];
  const double s = d.modelScale;
  // A topPosition of 100 with modelScale 200 queries station 0.5, and the point is scaled back
  // into inches.
  joint.topPoint = inInches(ChinePointAtStation(d, panel.chine1, joint.topPosition / s), s);
  joint.bottomPoint = inInches(ChinePointAtStation(d, panel.chine2, joint.bottomPosition / s), s);
}

void RecomputeAllJointPoints(Design& d) {
  // Starts at 1, as FindJointOffChines numbers joints 1 to jointCount; joints of invalid panels
  // keep their points.
  for (std::size_t i = 1; i < d.puzzleJoints.size(); ++i) RecomputeJointPoints(d, d.puzzleJoints[i]);
}

std::optional<std::string> JointOffChinesReason(const Design& d, int panel, double topPosition,
                                                double bottomPosition) {
  if (!d.validPanel(panel)) return std::nullopt;
  const Panel& p = d.panels[static_cast<std::size_t>(panel)];
  const double s = d.modelScale;
  const double top = topPosition / s;
  const double bottom = bottomPosition / s;
  // Chine reasons win over panel-end reasons, and top over bottom.
  if (auto off = offChine(d, p.chine1, top, "top")) return off;
  if (auto off = offChine(d, p.chine2, bottom, "bottom")) return off;
  // The panel's ends, where its end vertices are there to say.
  const auto endX = [&](int end) -> std::optional<double> {
    const auto& ends = d.panelEndVertices[static_cast<std::size_t>(end)];
    if (panel >= static_cast<int>(ends.size())) return std::nullopt;
    const int v = ends[static_cast<std::size_t>(panel)];
    if (!d.validVertex(v)) return std::nullopt;
    return d.vertices[static_cast<std::size_t>(v)].pos.x;
  };
  const std::optional<double> first = endX(1), second = endX(2);
  // Without both end vertices the joint is accepted once it passes the chine checks.
  if (!first || !second) return std::nullopt;
  // The two ends may be stored either way round, and both bounds are inclusive: with ends at 0.9
  // and 0.1, a top at 0.95 lies beyond the panel's end.
  const double from = std::min(*first, *second), to = std::max(*first, *second);
  for (const auto& [x, end] : {std::pair{top, "top"}, std::pair{bottom, "bottom"}}) {
    if (x < from) return std::string("its ") + end + " lies ahead of the panel's start";
    if (x > to) return std::string("its ") + end + " lies beyond the panel's end";
  }
  return std::nullopt;
}

std::optional<JointOffChines> FindJointOffChines(const Design& d) {
  for (int j = 1; j <= d.jointCount(); ++j) {
    const PuzzleJoint& joint = d.puzzleJoints[static_cast<std::size_t>(j)];
    if (auto reason = JointOffChinesReason(d, joint.panel, joint.topPosition, joint.bottomPosition))
      return JointOffChines{j, joint.panel, std::move(*reason)};
  }
  return std::nullopt;
}

}  // namespace kv
