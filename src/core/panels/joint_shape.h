// Shaping a puzzle joint with the mouse in the joint editor: picking a
// control point of its chain of Bezier segments and dragging it, splitting a
// segment in two ("Add Vertex") and merging two into one ("Remove Vertex").
// Positions are inches in the plane of the joint's developed panel, as the
// editor's picture maps them. The joint's first and last points stay on the
// panel's flat edges: they are never picked.
#pragma once

#include <optional>
#include <string>

#include "core/geometry/points.h"
#include "core/model/hull_model.h"

namespace kv {

// The plates sample a joint segment once per 0.01 inch of its length, so a
// segment shorter than half a step cannot be cut.
bool JointSegmentCuttable(const JointSegment& s);

// The editor's state for one joint: the picked control point (0 none; 4s the
// start point p0 of segment s, s at least 2; 4s + 1 its handle p1; 4s + 2
// its handle p2), the two modes (never on together) and the drag's memory.
struct JointEditState {
  int dragTarget = 0;
  bool addVertexMode = false;
  bool removeVertexMode = false;
  double oppositeHandleLength = 0.0;
  Point3D dragAnchor;
  // The joint as it was at the press, put back when a drag leaves a segment
  // too short to cut.
  PuzzleJoint atPress;
  // The width in inches of the panel area the editor shows: the pick radii
  // are fractions of it.
  double viewWidth = 0.0;
};

// The hit radii: handles viewWidth / 160, interior vertices viewWidth / 80;
// a press splits a segment whose curve passes within viewWidth / 100.
double JointHandlePickRadius(double viewWidth);
double JointVertexPickRadius(double viewWidth);
double JointSplitReach(double viewWidth);

// The two mode buttons: each turns its own mode on or off and the other off.
void ToggleAddVertexMode(JointEditState& e);
void ToggleRemoveVertexMode(JointEditState& e);

struct JointPressResult {
  // Segments were split or merged: the plates must follow.
  bool shapeChanged = false;
  // A split refused because a piece would be too short to cut.
  std::optional<std::string> refusal;
};

// A press at (x, y). Picks the control point under the mouse (a handle wins
// over a vertex, the last handle hit over earlier ones, the first vertex hit
// over later ones); in "Remove Vertex" mode every interior vertex hit is
// merged away, keeping the curve; in "Add Vertex" mode the segment whose
// curve passes nearest, within reach, is split at the nearest sampled point
// (the same curve, a new vertex). Ignored while a drag is under way.
JointPressResult PressJoint(PuzzleJoint& joint, JointEditState& e, double x, double y);

// A mouse move to (x, y): the picked point follows. An interior vertex
// carries its two handles along; a handle of an interior vertex keeps the
// opposite handle in line through the vertex at the length it had at the
// press. Returns true when the joint changed.
bool DragJoint(PuzzleJoint& joint, JointEditState& e, double x, double y);

struct JointReleaseResult {
  // A point was dragged: the plates must follow.
  bool shapeChanged = false;
  // The drag left a segment too short to cut and was taken back.
  std::optional<std::string> refusal;
};
JointReleaseResult ReleaseJoint(PuzzleJoint& joint, JointEditState& e);

// Splits segment s at t (de Casteljau): the two new segments trace the old
// curve. s must be a segment of the joint.
void SplitJointSegment(PuzzleJoint& joint, int s, double t);
// Merges segments s - 1 and s (s at least 2) into one: the first keeps its
// start and start handle and takes the second's end handle and end, as they
// are (the curve in general differs from the two it replaces). Its arc
// length is left as it was; the plates measure their segments themselves.
void MergeJointSegments(PuzzleJoint& joint, int s);

inline constexpr const char* kJointSplitTooShortMessage =
    "A point so close to the end of a segment would leave a piece too short to cut. The joint is left as it "
    "was.";
inline constexpr const char* kJointDragTooShortMessage =
    "The drag brought two points of the joint too close together to cut. The joint is put back as it was.";

}  // namespace kv
