#include "core/datapanel/hull_scaling.h"

#include <cmath>
#include <vector>

#include "core/model/joint_points.h"

namespace kv {

namespace {

// The rake handle's distance ahead of (or aft of) its transom's end vertex
// scaled by `factor`, so that the transom keeps its angle when the hull's
// length or height changes: the transom's vertices are put back on the line
// from the end vertex to the handle by the next pass.
void ScaleRake(Design& d, Transom& t, int endVertex, double factor) {
  const double endX =
      d.validVertex(endVertex) ? d.vertices[static_cast<std::size_t>(endVertex)].pos.x : t.endPoint.x;
  t.handle.x = endX - (endX - t.handle.x) * factor;
}

void ScaleRakes(Design& d, double factor) {
  if (d.bowTransomPresent == 1) ScaleRake(d, d.bowTransom, d.endVertices[1], factor);
  if (d.sternTransomPresent == 1) ScaleRake(d, d.sternTransom, d.endVertices[2], factor);
}

// The cockpits the design has, at most the three records there are.
int CockpitsHeld(const Design& d) { return d.cockpitCount < 0 ? 0 : d.cockpitCount > 3 ? 3 : d.cockpitCount; }

// The vertex at a position of a cockpit's rim, or 0 when the rim has no
// such position or it names no vertex.
int RimVertex(const Design& d, int cockpit, int position) {
  const Cockpit& c = d.cockpits[static_cast<std::size_t>(cockpit)];
  if (position < 1 || position > c.rimCount()) return 0;
  const int v = c.rimVertices[static_cast<std::size_t>(position)];
  return d.validVertex(v) ? v : 0;
}

// The vertices whose heights shape the hull. A segment that follows an
// imported curve takes its heights from the imported design, so on such a
// hull only the control points of the segments with curves of their own,
// the floaters placed on their chines and the cockpits' rims give the hull
// a height. Scaling any other vertex would change nothing the pass
// measures, and every Set Height after it would scale it again by the same
// ratio, without end. On a hull without imported curves every vertex scales.
std::vector<bool> HeightsThatShapeTheHull(const Design& d) {
  bool imported = false;
  for (std::size_t i = 1; i < d.chineSegments.size(); ++i)
    imported |= d.chineSegments[i].followsImportedCurve != 0;
  if (!imported || d.importedCurveHeight == nullptr) return std::vector<bool>(d.vertices.size(), true);
  std::vector<bool> shapes(d.vertices.size(), false);
  const auto mark = [&](int v) {
    if (d.validVertex(v)) shapes[static_cast<std::size_t>(v)] = true;
  };
  for (std::size_t i = 1; i < d.chineSegments.size(); ++i) {
    const ChineSegment& s = d.chineSegments[i];
    if (s.followsImportedCurve != 0) continue;
    for (const int v : {s.startVertex, s.startHandle, s.endHandle, s.endVertex}) mark(v);
  }
  for (std::size_t i = 1; i < d.floaters.size(); ++i) {
    const int v = d.floaters[i].vertex;
    if (d.validVertex(v) && d.vertices[static_cast<std::size_t>(v)].excluded == 0) mark(v);
  }
  for (int k = 1; k <= CockpitsHeld(d); ++k) {
    for (int p = 1; p <= d.cockpits[static_cast<std::size_t>(k)].rimCount(); ++p) mark(RimVertex(d, k, p));
  }
  return shapes;
}

}  // namespace

void StretchHullLength(Design& d, double newLength) {
  const double old = d.modelScale;
  d.modelScale = newLength;
  // Bulkheads keep their distance from the bow in inches; their handles are
  // in inches already.
  for (std::size_t i = 1; i < d.bulkheads.size(); ++i) d.bulkheads[i].x = d.bulkheads[i].x * old / newLength;
  if (d.bowCompartmentOn == 1) {
    d.bowFlotationCompartment.x = std::floor(d.bowFlotationCompartment.x * newLength / old);
  }
  if (d.sternCompartmentOn == 1) {
    d.sternFlotationCompartment.x = std::floor(d.sternFlotationCompartment.x * newLength / old);
  }
  for (std::size_t i = 1; i < d.seats.size(); ++i) d.seats[i].x = std::floor(d.seats[i].x * newLength / old);
  // Heights and half-breadths keep their inches while the hull stretches.
  for (std::size_t i = 1; i < d.vertices.size(); ++i) {
    Point3D& p = d.vertices[i].pos;
    p.y = p.y * old / newLength;
    p.z = p.z * old / newLength;
  }
  ScaleRakes(d, old / newLength);
}

void StretchJoints(Design& d, double oldLength, double newLength) {
  for (std::size_t j = 1; j < d.puzzleJoints.size(); ++j) {
    PuzzleJoint& joint = d.puzzleJoints[j];
    joint.topPosition = std::floor(newLength * joint.topPosition / oldLength);
    joint.bottomPosition = std::floor(newLength * joint.bottomPosition / oldLength);
    RecomputeJointPoints(d, joint);
    for (std::size_t s = 1; s < joint.segments.size(); ++s) {
      JointSegment& seg = joint.segments[s];
      for (Point3D* p : {&seg.p0, &seg.p1, &seg.p2, &seg.p3}) p->x = p->x * newLength / oldLength;
    }
  }
}

void ScaleHullWidth(Design& d, double oldWidth, double newWidth) {
  // The rim's sides (3 and 7) hold the opening's own width; the rim rule
  // below places the rest of the rim.
  std::vector<bool> kept(d.vertices.size(), false);
  const int cockpits = CockpitsHeld(d);
  for (int k = 1; k <= cockpits; ++k) {
    for (const int position : {3, 7}) kept[static_cast<std::size_t>(RimVertex(d, k, position))] = true;
  }
  for (std::size_t i = 1; i < d.vertices.size(); ++i) {
    if (!kept[i]) d.vertices[i].pos.z = d.vertices[i].pos.z / oldWidth * newWidth;
  }
  for (int k = 1; k <= cockpits; ++k) PlaceCockpitRimWidth(d, k);
}

void PlaceCockpitRimWidth(Design& d, int cockpit) {
  if (cockpit < 1 || cockpit > 3 || d.modelScale == 0.0) return;
  const double z = d.cockpits[static_cast<std::size_t>(cockpit)].width / 2 / d.modelScale;
  for (const int position : {4, 5, 6}) {
    if (const int v = RimVertex(d, cockpit, position)) d.vertices[static_cast<std::size_t>(v)].pos.z = z;
  }
}

void ScaleHullHeight(Design& d, double oldHeight, double newHeight) {
  const std::vector<bool> shapes = HeightsThatShapeTheHull(d);
  for (std::size_t i = 1; i < d.vertices.size(); ++i) {
    if (!shapes[i]) continue;
    Point3D& p = d.vertices[i].pos;
    p.y = newHeight * p.y / oldHeight;
  }
  ScaleRakes(d, newHeight / oldHeight);
}

}  // namespace kv
