// The numbers a design may hold. Every value a design file carries must be
// able to describe a boat: a file beyond these bounds is refused as corrupt,
// so that no pass, painter or read-out ever meets a hull 1e308 inches long, a
// denormal length or a coordinate that turns into infinity once it is scaled.
// The bounds are generous for any real design.
#pragma once

#include <cmath>

#include "core/model/hull_model.h"

namespace kv {

// Hull length (modelScale), inches: from a one-inch model to a hull of
// 10,000 inches (833 feet).
inline constexpr double kMinHullLength = 1.0;
inline constexpr double kMaxHullLength = 10000.0;

// Positions kept in hull lengths (vertices, transom end points and handles,
// bulkheads): within ten hull lengths of the origin on every axis. The
// placements (transoms, cockpits, floaters) keep the vertices they move
// within these bounds too, so that every design saved reads back.
inline constexpr double kMaxHullLengths = 10.0;
inline bool WithinHullLengths(double v) { return std::fabs(v) <= kMaxHullLengths; }  // false for NaN
inline bool WithinHullLengths(const Point3D& p) {
  return WithinHullLengths(p.x) && WithinHullLengths(p.y) && WithinHullLengths(p.z);
}

// Lengths kept in inches (water level, stitch mark length, cockpits,
// compartments, seats, puzzle joints): within ten lengths of the longest
// hull, whatever the hull's own length, so that a design scaled down to a
// model keeps its cockpits.
inline constexpr double kMaxBoatInches = kMaxHullLengths * kMaxHullLength;

// Weights, pounds: paddlers and cargo, either sign (the data panel takes any
// number), up to 100,000 pounds; the panel material up to 1,000 pounds per
// square foot.
inline constexpr double kMaxWeight = 100000.0;
inline constexpr double kMaxArealWeight = 1000.0;

// Places (inches) and turns (radians) of plates in the panel layout.
inline constexpr double kMaxLayoutValue = 1.0e6;

// Every double that a design file holds is finite: what the writer needs to
// write a file that reads back to the same design.
bool StoredValuesFinite(const Design& d);
// Every double of the design, stored or worked out by the passes, is finite.
bool DesignIsFinite(const Design& d);

}  // namespace kv
