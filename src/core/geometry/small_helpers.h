// Small helpers for single corners of the program: the crown circle of a
// deck section, the vertex list of the covered-deck generator and the
// whole-and-fraction texts of the offsets table.
#pragma once

#include <string>
#include <string_view>

#include "core/geometry/points.h"

namespace kv {

// A circle in the cross-section (y-z) plane.
struct SectionCircle {
  double centreZ = 0.0;
  double centreY = 0.0;
  double radius = 0.0;

  friend bool operator==(const SectionCircle&, const SectionCircle&) = default;
};

// The circle through the (y, z) positions of three points (x is ignored).
// Three points on one line (a flat deck) have no circle: the result then has
// radius 0, centreY at q's height and centreZ midway between p and r, so the
// crown adds no height to the deck.
SectionCircle CircleThrough3Points(const Point3D& p, const Point3D& q, const Point3D& r);

// Height of the upper half of a circle centred on the centre line above its
// centre at the across position z: sqrt(radius^2 - z^2). A position beyond
// the circle gives 0, the height of the circle's widest point above its
// centre, so the crown ends level instead of jumping.
double CircleProfileHeight(const SectionCircle& circle, double z);

// The comma-separated (and comma-ended) vertex ids of the covered-deck
// generator for n deck panels and m of them lowered (1..n); 2n + 1 ids. An n
// below 1 gives the empty text; m is kept within 0..n.
std::string CoveredDeckIndexList(int n, int m);

// A value as whole part and reduced fraction of `denominator`: "12  3/8"
// (dash false: two blanks) or "12-3/8" (dash true); "7" when no fraction is
// left; a fraction that rounds up to a whole unit carries ("13"). A negative
// value is written as its magnitude with "-" in front ("-2  1/2"); a value
// whose text is "0" has no sign. A value that is not a number (NaN,
// infinite, or a text that is not one number) gives the empty text. A
// denominator below 1 gives the whole part alone.
std::string FormatFraction(double value, int denominator, bool dash);
std::string FormatFraction(std::string_view value, int denominator, bool dash);

}  // namespace kv
