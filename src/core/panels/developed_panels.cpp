/*
 * Splits each unfolded panel strip into its two flat edges and ties the joints to them.
 * BuildDevelopedPanels deals the strip points alternately onto edge 1 and edge 2, stores each met
 * joint's edge index in the design, rebuilds the panel's joint count and list text, and counts the
 * hits for each joint. CheckJointsOnPanels then demands one hit on each edge for every joint and
 * rising edge indices along each list, which it reads back through ParsePanelJointList.
 */
#include "core/panels/developed_panels.h"

#include "core/numbers/numbers.h"

namespace kv {

JointEdgeHits BuildDevelopedPanels(Design& d, PanelDevelopment& dev) {
  const int panels = d.panelCount();
  const int joints = d.jointCount();
  JointEdgeHits hits;
  // Indexed by joint id; slot 0 stays unused, since a tag4 of 0 marks a point with no joint.
  hits.edge1.assign(static_cast<std::size_t>(joints) + 1, 0);
  hits.edge2.assign(static_cast<std::size_t>(joints) + 1, 0);
  dev.developedPanels.assign(static_cast<std::size_t>(panels) + 1, DevelopedPanel{});

  for (int p = 1; p <= panels; ++p) {
    const std::vector<Point3D>& s = dev.panelStrip[static_cast<std::size_t>(p)];
    const int n = dev.panelStripCounts[static_cast<std::size_t>(p)];
    DevelopedPanel& panel = dev.developedPanels[static_cast<std::size_t>(p)];
    // Odd points 1..n - 1 and point n on edge 1; point 1 and the even points
    // 2..n - 1 on edge 2.
    const int odd = n / 2;
    // For n = 7, odd = 3 and even = 3: edge 1 gets points 1, 3, 5, 7 and edge 2 gets points 1, 2,
    // 4, 6, each at indices 1..4 with slot 0 unused.
    const int even = n >= 1 ? (n - 1) / 2 : 0;
    panel.edge1.assign(static_cast<std::size_t>(1 + odd) + 1, Point3D{});
    panel.edge2.assign(static_cast<std::size_t>(1 + even) + 1, Point3D{});

    std::int16_t& jointCount = d.panelJointCounts[static_cast<std::size_t>(p)];
    std::string& jointList = d.panelJointLists[static_cast<std::size_t>(p)];
    // Cleared first so that a repeated development does not append to the previous list.
    jointCount = 0;
    jointList.clear();
    if (n < 1) continue;

    // Tag 5 and 6 stay behind; the stitch, vertex and joint marks come along.
    auto copied = [](const Point3D& from) {
      Point3D q;
      q.x = from.x;
      q.y = from.y;
      q.z = from.z;
      q.tag1 = from.tag1;
      q.tag2 = from.tag2;
      q.tag3 = from.tag3;
      q.tag4 = from.tag4;
      return q;
    };
    auto onEdge1 = [&](int j1, const Point3D& point) {
      panel.edge1[static_cast<std::size_t>(j1)] = copied(point);
      const int joint = point.tag4;
      if (joint == 0) return;
      // The station limit checked before development keeps this index within 16 bits.
      d.puzzleJoints[static_cast<std::size_t>(joint)].edge1Index = static_cast<std::int16_t>(j1);
      // Only edge 1 writes the list, in walk order, so a joint met once appears once: joints 3
      // then 7 give " 3 7".
      jointList += formatSignedInt(joint);
      ++jointCount;
      ++hits.edge1[static_cast<std::size_t>(joint)];
    };
    auto onEdge2 = [&](int j2, const Point3D& point) {
      panel.edge2[static_cast<std::size_t>(j2)] = copied(point);
      const int joint = point.tag4;
      if (joint == 0) return;
      d.puzzleJoints[static_cast<std::size_t>(joint)].edge2Index = static_cast<std::int16_t>(j2);
      ++hits.edge2[static_cast<std::size_t>(joint)];
    };
    auto widen = [&](const Point3D& point) { GrowBox(panel.boxMin, panel.boxMax, point); };

    // Point 1 starts edge 2 here and starts edge 1 at k = 1, so both edges begin at the same
    // point.
    onEdge2(1, s[1]);
    int j1 = 0;
    int j2 = 1;
    for (int k = 1; k <= n - 1; ++k) {
      const Point3D& point = s[static_cast<std::size_t>(k)];
      if (k % 2 == 1) {
        onEdge1(++j1, point);
      } else {
        onEdge2(++j2, point);
      }
      widen(point);
    }
    // The last point closes edge 1 whatever the parity of n.
    onEdge1(++j1, s[static_cast<std::size_t>(n)]);
    widen(s[static_cast<std::size_t>(n)]);
  }
  return hits;
}

std::optional<std::string> CheckJointCrossesPanel(const Design& d, const JointEdgeHits& hits, int j) {
  // Zero hits or two hits on either edge both refuse the joint.
  if (hits.edge1[static_cast<std::size_t>(j)] != 1 || hits.edge2[static_cast<std::size_t>(j)] != 1) {
    return "Joint " + std::to_string(j) + " does not cross panel " +
           std::to_string(d.puzzleJoints[static_cast<std::size_t>(j)].panel) +
           " once from edge to edge; the plates cannot be cut.";
  }
  return std::nullopt;
}

std::optional<std::string> CheckJointsOnPanels(const Design& d, const JointEdgeHits& hits) {
  for (int j = 1; j <= d.jointCount(); ++j) {
    if (auto problem = CheckJointCrossesPanel(d, hits, j)) return problem;
  }
  for (int p = 1; p <= d.panelCount(); ++p) {
    const std::vector<int> ids = ParsePanelJointList(d.panelJointLists[static_cast<std::size_t>(p)]);
    for (int id : ids) {
      // Checked before any id indexes puzzleJoints below.
      if (id < 1 || id > d.jointCount())
        return "Panel " + std::to_string(p) + " lists a joint it does not have.";
    }
    for (std::size_t i = 1; i < ids.size(); ++i) {
      const PuzzleJoint& before = d.puzzleJoints[static_cast<std::size_t>(ids[i - 1])];
      const PuzzleJoint& after = d.puzzleJoints[static_cast<std::size_t>(ids[i])];
      // After BuildDevelopedPanels a list follows edge 1's order, so a joint whose edge 2 index
      // does not rise past its predecessor's crosses or touches it.
      if (after.edge1Index <= before.edge1Index || after.edge2Index <= before.edge2Index) {
        return "Joint " + std::to_string(ids[i]) + " crosses or touches joint " + std::to_string(ids[i - 1]) +
               " on panel " + std::to_string(p) + "; the plates cannot be cut.";
      }
    }
  }
  return std::nullopt;
}

std::vector<int> ParsePanelJointList(std::string_view text) {
  std::vector<int> ids;
  std::size_t start = 0;
  bool first = true;
  while (true) {
    const std::size_t blank = text.find(' ', start);
    const std::string_view piece =
        text.substr(start, blank == std::string_view::npos ? text.npos : blank - start);
    // The text before the first blank is skipped: " 3 7" splits into "", "3", "7" and yields {3,
    // 7}; a doubled blank yields 0, which CheckJointsOnPanels refuses.
    if (!first) ids.push_back(toInt(leadingNumber(piece)));
    first = false;
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return ids;
}

}  // namespace kv
