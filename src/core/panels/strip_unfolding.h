// Strip unfolding: a panel strip, a chain of flat triangles (facets) between
// its upper and its lower chine, unrolled into one plane without changing
// any facet's shape, then laid into z = 0 with its first end point at the
// origin and its second on +x.
#pragma once

#include <span>

#include "core/geometry/points.h"

namespace kv {

// Unfolds strip points 1..count in place (point 0 is not touched); keeps
// tag1, tag2 and tag4 of every point and clears the other tags.
//
// Facet m (m = 3..count) is the triangle of points m - 2, m - 1 and m. Each
// step m = 4..count turns points 1..m - 3 about the edge that facet m shares
// with the facet before it, by the angle between their normals, measured on
// the strip as built; the turns are composed into one motion per point, so a
// strip costs time in proportion to its length. A facet without a sound
// normal (corners that coincide, lie on a line, or nearly so, as at a
// station repeated a rounding apart) folds nothing: the next sound facet
// folds against the last sound one. Then the plane of the first sound facet
// is turned onto z = 0 (a panel whose normal points exactly down is turned
// over, so that every panel comes out with edge 2 on the +y side), the
// chord from the first to the last point is turned onto +x about z, and the
// first point is moved to the origin.
void UnfoldPanelStrip(std::span<Point3D> strip, int count);

}  // namespace kv
