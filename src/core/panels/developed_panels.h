// Developed panels and joint lists: the unfolded strips read back as every
// panel's two flat edges and box, the puzzle joints found on each panel in
// their order along edge 1, and every joint's places on the two flat edges.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/hull_model.h"
#include "core/panels/panel_records.h"

namespace kv {

// How often each joint's id was met on the flat edges (element j for joint
// j): a joint that cuts its panel is met once on each edge.
struct JointEdgeHits {
  std::vector<int> edge1;
  std::vector<int> edge2;
};

// Builds dev.developedPanels from the unfolded strips (edge 1: strip points
// 1, 3, ..., N - 1 and N; edge 2: points 1, 2, 4, ..., N - 2), and rewrites
// the design's panelJointCounts and panelJointLists (each id with one blank
// in front, in the order along edge 1) for panels 1..panelCount and the
// edge indices of every joint met. The joint lists must hold an element
// per panel.
JointEdgeHits BuildDevelopedPanels(Design& d, PanelDevelopment& dev);

// Before plates are cut, every joint must be met exactly once on each flat
// edge of its panel, and the joints of a panel must follow each other along
// both edges without crossing or touching. nullopt when they do, else the
// message naming the joint.
std::optional<std::string> CheckJointsOnPanels(const Design& d, const JointEdgeHits& hits);
// The first half of it for joint j alone: met once on each flat edge.
std::optional<std::string> CheckJointCrossesPanel(const Design& d, const JointEdgeHits& hits, int j);

// The ids of a panel's joint list, in order: the text split at single blanks,
// the empty piece before the leading blank skipped, each piece read as a
// number and rounded half to even.
std::vector<int> ParsePanelJointList(std::string_view text);

}  // namespace kv
