// What panel development derives from the hull model: the panel strips, the
// developed (flat) panels and the outlines of the plates. None of it is
// stored in a design file; every development builds it afresh. What the
// design file does store of the plates (their panel, joints, ranges, place,
// turn and pick flag) lives in the model's Plate records, and the joint
// lists and a joint's places on the flat edges in the model's joint records.
#pragma once

#include <vector>

#include "core/geometry/points.h"

namespace kv {

// Bounding boxes start inside out and grow by strict comparisons, each
// coordinate on its own.
inline constexpr Point2D kBoxMinStart{1000.0, 1000.0, 0};
inline constexpr Point2D kBoxMaxStart{-1000.0, -1000.0, 0};

// Widens a box with a point: x above, y above, x below, y below, in that
// order.
template <class P>
void GrowBox(Point2D& boxMin, Point2D& boxMax, const P& q) {
  if (q.x > boxMax.x) boxMax.x = q.x;
  if (q.y > boxMax.y) boxMax.y = q.y;
  if (q.x < boxMin.x) boxMin.x = q.x;
  if (q.y < boxMin.y) boxMin.y = q.y;
}

// One panel unfolded into the plane z = 0, in inches: edge 1 along its upper
// chine (Panel.chine1), edge 2 along its lower chine, both used from element
// 1. The first end point lies at the origin, the second on +x, edge 2 on the
// +y side of edge 1.
struct DevelopedPanel {
  std::vector<Point3D> edge1{Point3D{}};
  std::vector<Point3D> edge2{Point3D{}};
  Point2D boxMin = kBoxMinStart;
  Point2D boxMax = kBoxMaxStart;

  int edge1Count() const { return static_cast<int>(edge1.size()) - 1; }
  int edge2Count() const { return static_cast<int>(edge2.size()) - 1; }
};

// The outline of one plate or mirrored plate in plate coordinates (inches,
// origin at the plate's first point on developed edge 1, as turned by the
// plate's rotation): its two stretches of flat edge and the cuts along the
// joints at its two ends. Each list holds count + 1 elements, the samples
// in 0..count - 1 and a zero element after them; an end without a joint
// keeps an empty list and a count of 0.
struct PlateOutline {
  Point2D boxMin = kBoxMinStart;
  Point2D boxMax = kBoxMaxStart;
  int edge1PieceCount = 0;
  int edge2PieceCount = 0;
  int startJointCount = 0;
  int endJointCount = 0;
  std::vector<Point3D> edge1Piece;
  std::vector<Point3D> edge2Piece;
  std::vector<Point3D> startJointOutline;
  std::vector<Point3D> endJointOutline;
};

// Everything one development builds, indexed like the model's lists
// (element 0 of the per-panel and per-plate lists is never data).
struct PanelDevelopment {
  // Strip points per panel (2 stationCount + 2 for every panel).
  std::vector<int> panelStripCounts{0};
  int longestStripPanel = 0;
  // panelStrip[p][k], points 0..panelStripCounts[longestStripPanel]; after
  // the unfolding the points lie flat, in inches.
  std::vector<std::vector<Point3D>> panelStrip{std::vector<Point3D>{}};
  std::vector<DevelopedPanel> developedPanels{DevelopedPanel{}};
  // The outlines of plates[k] and mirroredPlates[k] of the design.
  std::vector<PlateOutline> plateOutlines{PlateOutline{}};
  std::vector<PlateOutline> mirroredPlateOutlines{PlateOutline{}};
  // The half gap of the last joint outline sample made, inches.
  double jointGapHalfWidth = 0.0;

  int panelCount() const { return static_cast<int>(developedPanels.size()) - 1; }
};

}  // namespace kv
