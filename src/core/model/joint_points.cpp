#include "core/model/joint_points.h"

#include "core/model/chine_queries.h"

namespace kv {
namespace {

Point3D inInches(Point3D p, double scale) {
  p.x *= scale;
  p.y *= scale;
  p.z *= scale;
  return p;
}

}  // namespace

void RecomputeJointPoints(const Design& d, PuzzleJoint& joint) {
  if (!d.validPanel(joint.panel)) return;
  const Panel& panel = d.panels[static_cast<std::size_t>(joint.panel)];
  const double s = d.modelScale;
  joint.topPoint = inInches(ChinePointAtStation(d, panel.chine1, joint.topPosition / s), s);
  joint.bottomPoint = inInches(ChinePointAtStation(d, panel.chine2, joint.bottomPosition / s), s);
}

void RecomputeAllJointPoints(Design& d) {
  for (std::size_t i = 1; i < d.puzzleJoints.size(); ++i) RecomputeJointPoints(d, d.puzzleJoints[i]);
}

}  // namespace kv
