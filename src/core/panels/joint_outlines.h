// Puzzle joints on the flat panels: every joint's chain of Bezier segments
// pinned to the developed edges, and the plate ends cut along it with the
// cutting gap.
#pragma once

#include <optional>

#include "core/model/hull_model.h"
#include "core/panels/panel_records.h"

namespace kv {

enum class JointEnd { Start, End };

// The gap exponent g of a 1/2^g inch gap: 5, 6 or 7; anything else is 7.
int EffectiveJointGapExponent(int g);

// Puts the chain's first point on the developed edge-1 point at the joint's
// edge1Index and its last on the edge-2 point at edge2Index, both at z = 0;
// while the joint has never been shaped (active non-zero) its two end
// handles go on the line between them, at 0.33 of each end segment. The
// joint needs a segment and edge indices within the panel's edges.
void AnchorJoint(PuzzleJoint& joint, const DevelopedPanel& panel);
// AnchorJoint with the two edge points given. A shaped joint whose ends were
// placed anew (pointsRecomputed set) is carried whole onto the new ends.
void SeatJointEnds(PuzzleJoint& joint, const Point3D& e1, const Point3D& e2);
// AnchorJoint on every joint, on its own panel.
void AnchorJointEnds(Design& d, const PanelDevelopment& dev);

// The sampling steps of a joint segment of the given measured length: one
// per 0.01 inch, rounded half to even, and at least one (a segment shorter
// than a step still gets a sample, and no step of 1/0).
int JointSegmentSteps(double arcLength);

// One outline of a joint can hold at most this many samples (1000 inches
// of joint at the sampling step).
inline constexpr int kMaxJointOutlineSamples = 100000;

// The counting pass of a joint outline: measures every segment (the chord
// while the joint has never been shaped), stores its arcLength, and counts
// the samples of the start-joint or end-joint outline. A segment shorter
// than the sampling step still gets one step. nullopt when a length is not
// a number or the count would pass kMaxJointOutlineSamples.
std::optional<int> CountJointOutlineSamples(PuzzleJoint& joint, JointEnd which);

// The outline of plate i (and of its mirrored twin, y negated) along the
// joint at its start or its end: the chain sampled about every 0.01 inch of
// each segment, every sample pushed sideways into the plate by the half gap
// (ramped to 0 at both panel edges), in plate coordinates. Widens both
// plates' boxes and stores the half gap of each sample in
// dev.jointGapHalfWidth. The plate's joint must pass CountJointOutlineSamples.
void BuildJointOutline(Design& d, PanelDevelopment& dev, int i, JointEnd which, int jointGapExponent);

}  // namespace kv
