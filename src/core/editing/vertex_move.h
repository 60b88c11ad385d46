// The vertex move rules: how a moved vertex carries the vertices linked to
// it. A curve point carries its handles, a floater stays on its host chine
// and carries its handles, a smooth handle keeps its opposite handle in line
// through the parent. Dragging, arrow-key nudging and typed coordinates all
// move vertices through MoveVertex; what differs between them is said in
// VertexMoveRules.
//
// Also here: the snapshot a move is measured from (and undone to), putting
// an opposite handle back in line, and re-placing the puzzle joints on the
// chines after a move.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/model/hull_model.h"

namespace kv {

// The state of the moved item before the move. Element 0 of both lists is
// never used.
struct MoveSnapshot {
  // Element 1: the moved vertex as it was; element k + 1: its k-th child as
  // it was. For a bulkhead, element 1's x and y are its handle's x and y
  // (inches).
  std::vector<Vertex> dragStartVertices{Vertex{}};
  // Element k: the moved curve point's position minus its k-th child's.
  std::vector<Point3D> dragChildOffsets{Point3D{}};
  // A picked handle: its parent's distance to its opposite handle (hull
  // lengths), which a drag keeps.
  double childParentDistance = 0.0;
};

// Takes the snapshot of a vertex before it moves: the vertex, and for a
// curve point its children and their offsets. A handle's picked by the
// mouse also measures childParentDistance (withOppositeDistance); a typed
// coordinate leaves that and the offsets as they were. Nothing for an id
// that names no vertex.
void SnapshotVertex(const Design& d, int vertexId, MoveSnapshot& snap, bool withOppositeDistance);

// Takes the snapshot of a bulkhead (1..bulkheadCount) before it moves: its
// handle's x and y in element 1.
void SnapshotBulkhead(const Design& d, int bulkhead, MoveSnapshot& snap);

// How a floater finds its place on its host chine after a move.
enum class FloaterRule {
  // The chine's point at the new x nearest to the vertex's new position; the
  // handles follow on all three axes (side view, typed coordinates).
  NearestToTarget,
  // The chine's point at the new x; the handles follow on x and z unless the
  // floater's lock holds them, and keep their height (top and bottom views).
  AtStation,
};

struct VertexMoveRules {
  // The axes (x, y, z) the move sets, and the values they take (hull
  // lengths). The other coordinates stay, unless a rule says otherwise.
  std::array<bool, 3> axes{};
  Point3D target;
  // A lock byte that is not 0 holds its axis (a drag or a nudge). A typed
  // coordinate moves its axis regardless: the Set button is offered only
  // where the lock allows it.
  bool locksHold = true;
  // A curve point never crosses the centre line: a z below 0 becomes 0 (the
  // top and bottom views).
  bool keepPointOffCentreLine = false;
  FloaterRule floaterRule = FloaterRule::NearestToTarget;
  // A smooth handle's opposite handle is put at this distance from the
  // parent (a drag keeps the distance taken at the press); without one, at
  // the distance it has now.
  std::optional<double> oppositeHandleDistance;
  // Where the opposite handle's direction is measured: in space, setting all
  // three coordinates (a drag, typed coordinates), or in the view's plane,
  // setting only the plane's two (an arrow key: "XY" side, "XZ" plan views).
  const char* oppositeHandlePlane = nullptr;
};

// Moves the vertex and the vertices linked to it by the rules; the snapshot
// must be the vertex's, taken before the move (children move by its
// offsets). The floaters of other vertices, the transom vertices and the
// puzzle joints are not re-placed here. Ids that name nothing are skipped.
void MoveVertex(Design& d, int vertexId, const VertexMoveRules& rules, const MoveSnapshot& snap);

// Puts a handle's opposite handle on the line from the handle through the
// parent, beyond the parent, at the distance from the parent it has now (or
// at `distance`). A handle that lies on its parent gives no direction: the
// opposite handle then stays where it is.
void RealignOppositeHandle(Design& d, int handleId, std::optional<double> distance = std::nullopt);

// The same in a view's plane ("XY" or "XZ"): the direction and the distance
// are measured in the plane and only its two coordinates change; the third
// stays. A handle on its parent in the plane leaves the opposite handle.
void RealignOppositeHandleInPlane(Design& d, int handleId, double distance, const char* plane);

// Every puzzle joint's two points back on its panel's chines at its stored
// positions, marked as recomputed. A joint whose panel names nothing keeps
// its points.
void RepositionJointPoints(Design& d);

}  // namespace kv
