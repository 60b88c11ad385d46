// Puzzle joints placed on the panels: a joint is put across one panel by
// its two positions along the boat (at the panel's top and bottom chine),
// moved by them and removed; the joints of one panel must lie one clearly
// ahead of the next. The shape of a joint is edited elsewhere
// (joint_shape.h); here a new joint gets one empty segment, which the plate
// code lays straight.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/model/hull_model.h"

namespace kv {

// The range of the two position sliders for a panel: the whole inches along
// the boat from its first end vertex to its second (the first rounded up,
// the second down, so neither lies off the panel), kept to where both of
// the panel's chines exist (a chine may end short of the panel's end, as
// kayak chines end one after another along the stem). A panel whose end
// vertices are missing gets 0..0.
struct JointSliderRange {
  int min = 0;
  int max = 0;
  friend bool operator==(const JointSliderRange&, const JointSliderRange&) = default;
};
JointSliderRange JointSliderRangeOf(const Design& d, int panel);

// Where a slider stands when it is centred on its range: the minimum plus
// half the span, rounded down.
int CentredSliderValue(const JointSliderRange& r);

// The joint's two points on the panel's chines at these positions, inches.
// A panel the design does not have gives two zero points.
std::pair<Point3D, Point3D> JointPointsAt(const Design& d, int panel, double topPosition,
                                          double bottomPosition);

// Why a joint at these positions would not stand on panel p: its top point
// must lie on the panel's chine1 and its bottom point on chine2, within the
// panel's ends (JointOffChinesReason). nullopt when both do.
std::optional<std::string> JointPointsProblem(const Design& d, int panel, double topPosition,
                                              double bottomPosition);

// "Add Joint": appends a joint across the panel at the two positions, never
// shaped yet (one all-zero segment), marks the design modified and the plates
// to be made anew, and empties the per-panel joint lists and the plate lists
// (panel development rebuilds them). Returns the new joint's id.
int AddPuzzleJoint(Design& d, int panel, double topPosition, double bottomPosition);

// "Remove Joint": joint j goes, the later ones take ids one lower; the
// design is modified and the plates are made anew at the next development.
// false, changing nothing, when there is no joint j.
bool RemovePuzzleJoint(Design& d, int j);

// A position slider moved with joint j selected: its positions and points
// follow and it is marked as placed anew, so its chain's ends are put back
// on the flat edges. Its panel stays; false when there is no joint j.
bool MovePuzzleJoint(Design& d, int j, double topPosition, double bottomPosition);

// Two joints of one panel are accepted only when one lies strictly ahead of
// the other at both edges: equal positions at an edge count as touching,
// crossing lines as overlapping. Joints of different panels never meet.
bool JointsDoNotOverlap(const Design& d);
inline constexpr const char* kJointsOverlapMessage = "Joints cannot overlap or touch.";

// The joint gap label for a gap of 1/2^k inch: the denominator, the gap in
// inches and in millimetres, each number with its sign place, as in
// `1/ 128",  .0078125" ( .1984375mm) ` for k = 7.
std::string JointGapText(int k);

}  // namespace kv
