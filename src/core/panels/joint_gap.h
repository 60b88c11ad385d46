// The cutting gap of a puzzle joint as it is drawn: two polylines, one on
// each side of a joint segment's curve, half the gap away from it, the gap
// narrowing to nothing along a cosine ramp where the joint meets a panel
// edge. The plates' own cut outlines are built in joint_outlines.h.
#pragma once

#include <array>

#include "core/geometry/points.h"
#include "core/model/hull_model.h"

namespace kv {

// The taper of segment i of a joint of n segments: 3 for the only segment
// (closed at both ends), 1 for the first of several (opening), 2 for the
// last (closing), 0 between (full width).
int JointTaperMode(int i, int n);

// The half gap of a 1/2^k inch gap, inches.
double JointHalfGap(int k);

// The ramp that multiplies the half gap at curve parameter t; a mode other
// than 1, 2 or 3 is full width.
double JointTaper(int taperMode, double t);

// The two outlines of one segment: 101 points each, the start point and
// one per sample. The samples run from `step` in steps of `step` (a running
// sum) while t does not pass `end`; every sample is pushed sideways along
// the normal of the chord that ends at it. The start points are pushed along
// the normal of the first control leg (not at all in modes 1 and 3, or when
// that leg has no length). lastHalfGap is the half gap of the last sample.
struct JointGapOutline {
  static constexpr int kPoints = 101;
  std::array<Point2D, kPoints> a{};
  std::array<Point2D, kPoints> b{};
  int count = 0;
  double lastHalfGap = 0.0;
};
JointGapOutline JointGapOutlineOf(const JointSegment& segment, int taperMode, int gapExponent,
                                  double step = 0.01, double end = 1.01);

}  // namespace kv
