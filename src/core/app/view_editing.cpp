/*
 * Mouse and arrow-key editing on the side, top and bottom views. A Select press picks a transom
 * handle, the waterline, a bulkhead, a compartment, a seat or a vertex, marks it held (tag1 or
 * picked set to -1) and snapshots it into ws.moveSnapshot and ws.editStart. Moves drag the held
 * item, and the release clamps it, records an undo entry and checks the design against
 * ws.editStart. Arrow keys nudge the selected vertex, or the side view's bulkhead, in runs: the
 * first key takes the snapshots, every tenth key refreshes the pictures, and the key's release
 * records and checks the run. Pan and zoom build deltas while dragging, and CommitPanZoom folds
 * them in at release.
 */
#include "core/app/view_editing.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/app/design_guard.h"
#include "core/geometry/vectors.h"
#include "core/hydrostatics/placement.h"
#include "core/model/chine_queries.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

// The arrow key codes run left, up, right, down in consecutive order, so isArrow only needs a
// range check.
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

bool isArrow(int key) { return key >= kLeft && key <= kDown; }

// Side and Top map to their own pictures; every other view, Bottom included, maps to the bottom
// picture.
Change pictureOf(ViewId view) {
  switch (view) {
    case ViewId::Side:
      return Change::SidePicture;
    case ViewId::Top:
      return Change::TopPicture;
    default:
      return Change::BottomPicture;
  }
}

constexpr Change kAllPictures = Change::SidePicture | Change::TopPicture | Change::BottomPicture;

// Everything a committed edit touched: the views, the stations, the
// read-outs, the selection and the undo menu all follow.
constexpr Change kCommitted = Change::Design | Change::Sections | Change::Hydrostatics | Change::Selection |
                              Change::Undo | Change::View;

// Each main view has its own pan/zoom drag, indexed by MainViewIndex; at() throws for an index
// past the table.
PanZoomDrag& dragOf(Workspace& ws, ViewId view) {
  return ws.edit.drags.at(static_cast<std::size_t>(MainViewIndex(view)));
}

Vertex* vertexAt(Design& d, int id) {
  return d.validVertex(id) ? &d.vertices[static_cast<std::size_t>(id)] : nullptr;
}

// End vertices 1 and 2 give the bow and stern x in design units. This returns false when either is
// not a valid vertex, and the limits that rely on it then do nothing.
bool endXs(const Design& d, double& bow, double& stern) {
  if (!d.validVertex(d.endVertices[1]) || !d.validVertex(d.endVertices[2])) return false;
  bow = d.vertices[static_cast<std::size_t>(d.endVertices[1])].pos.x;
  stern = d.vertices[static_cast<std::size_t>(d.endVertices[2])].pos.x;
  return true;
}

// With no valid end vertices, no point counts as outside, so nothing is put back.
bool outsideHull(const Design& d, const Point3D& p) {
  double bow = 0.0;
  double stern = 0.0;
  if (!endXs(d, bow, stern)) return false;
  return p.x < bow || p.x > stern;
}

// The value is scaled by the display factor and rounded half-even to two places, then the suffix
// is added; with a factor of 2.54, 10 becomes 25.4 plus the suffix.
std::string cursorText(double v, const DisplayUnits& u) {
  return formatShownNumber(roundHalfEven(v * u.lengthUnitFactor, 2)) + u.unitSuffix;
}

// Every held flag down: the handles, the bulkheads, compartments and seats,
// the dragged vertex.
void dropHeldItems(Workspace& ws) {
  Design& d = ws.design;
  ws.view.waterlineHandle.tag1 = 0;
  d.bowTransom.handle.tag1 = 0;
  d.sternTransom.handle.tag1 = 0;
  for (Point2D& h : d.bulkheadHandles) h.picked = 0;
  d.bowFlotationCompartment.picked = 0;
  d.sternFlotationCompartment.picked = 0;
  for (Seat& s : d.seats) s.picked = 0;
  // -1 means no vertex is held; ViewMouseMove tests this value to choose between a vertex drag and
  // the side view's other items.
  ws.draggedVertex = -1;
}

// The snapshot of a handle's point before the drag: element 1's position.
void snapshotPoint(MoveSnapshot& snap, const Point3D& p) {
  // Slot 0 stays unused: readers take the handle's start point from slot 1, as they do for a
  // vertex snapshot.
  snap.dragStartVertices.assign(2, Vertex{});
  snap.dragStartVertices[1].pos = p;
}

// A snapshot shorter than two slots yields a static zero point, so the release code never reads
// past the vector.
const Point3D& snapshotPos(const MoveSnapshot& snap) {
  static const Point3D none;
  return snap.dragStartVertices.size() >= 2 ? snap.dragStartVertices[1].pos : none;
}

// The vertex grabbed by a Select press.
void grabVertex(Workspace& ws, int v) {
  Design& d = ws.design;
  // tag1 -1 marks the vertex as held; in the plan views a move drags it only while this mark
  // stands.
  d.vertices[static_cast<std::size_t>(v)].pos.tag1 = -1;
  ws.selectedVertex = v;
  ws.draggedVertex = v;
  SnapshotVertex(d, v, ws.moveSnapshot, true);
}

void grabSeat(Workspace& ws, Seat& s) {
  // A seat's x and height are stored as the snapshot point's x and y, which the release and the
  // undo entries read back.
  ws.moveSnapshot.dragStartVertices.assign(2, Vertex{});
  ws.moveSnapshot.dragStartVertices[1].pos.x = s.x;
  ws.moveSnapshot.dragStartVertices[1].pos.y = s.height;
  s.picked = -1;
}

void pickAt(Workspace& ws, ViewId view, double x, double y) {
  Design& d = ws.design;
  // A Select press ends the previous selection, whatever it hits.
  ws.view.activeView = view;
  ws.edit.dragMoved = false;
  // Index 0 is unused, so marks are cleared from 1; every vertex loses its held mark, not only the
  // one selected before.
  for (std::size_t i = 1; i < d.vertices.size(); ++i) d.vertices[i].pos.tag1 = 0;
  ws.selectedVertex = -1;
  ws.view.selectedBulkhead = -1;
  dropHeldItems(ws);
  ws.edit.lastX = x;
  ws.edit.lastY = y;

  // The side view has its own pick order; the top and bottom views only pick vertices of their
  // panels' chines.
  const PickHit hit =
      view == ViewId::Side ? PickInSideView(d, ws.view, x, y) : PickInPlanView(d, ws.view, view, x, y);
  switch (hit.kind) {
    case PickKind::None:
      break;
    case PickKind::BowTransom:
      snapshotPoint(ws.moveSnapshot, d.bowTransom.handle);
      d.bowTransom.handle.tag1 = -1;
      break;
    case PickKind::SternTransom:
      snapshotPoint(ws.moveSnapshot, d.sternTransom.handle);
      d.sternTransom.handle.tag1 = -1;
      break;
    case PickKind::Waterline:
      snapshotPoint(ws.moveSnapshot, ws.view.waterlineHandle);
      ws.view.waterlineHandle.tag1 = -1;
      break;
    case PickKind::Bulkhead:
      SnapshotBulkhead(d, hit.index, ws.moveSnapshot);
      d.bulkheadHandles[static_cast<std::size_t>(hit.index)].picked = -1;
      ws.view.selectedBulkhead = hit.index;
      break;
    case PickKind::BowCompartment:
      grabSeat(ws, d.bowFlotationCompartment);
      break;
    case PickKind::SternCompartment:
      grabSeat(ws, d.sternFlotationCompartment);
      break;
    case PickKind::Seat:
      grabSeat(ws, d.seats[static_cast<std::size_t>(hit.index)]);
      ws.edit.selectedSeat = hit.index;
      break;
    case PickKind::Vertex:
      grabVertex(ws, hit.index);
      break;
  }
  // Any hit sets dragActive, which makes ViewKeyDown ignore arrow keys until the release. The
  // design is also marked modified before anything moves.
  if (hit.kind != PickKind::None) {
    ws.view.dragActive = true;
    d.designModified = true;
    // Kept for the release, should the drag leave the design unusable.
    ws.editStart = TakeCommitSnapshot(ws);
  }
  ws.notify(Change::Selection | Change::View);
}

// One step of the held vertex to the mouse point (inches) in the view's plane.
void dragVertex(Workspace& ws, ViewId view, double x, double y) {
  Design& d = ws.design;
  // Mouse positions are in view inches and are divided by modelScale; with modelScale 200, a mouse
  // x of 100 gives a target x of 0.5.
  const double L = d.modelScale;
  VertexMoveRules rules;
  rules.oppositeHandleDistance = ws.moveSnapshot.childParentDistance;
  if (view == ViewId::Side) {
    rules.axes = {true, true, false};
    rules.target = Point3D{x / L, y / L, 0.0};
  } else {
    // Plan views move x and z: the picture's vertical coordinate becomes the design's z.
    rules.axes = {true, false, true};
    rules.target = Point3D{x / L, 0.0, y / L};
    rules.keepPointOffCentreLine = true;
    rules.floaterRule = FloaterRule::AtStation;
  }
  MoveVertex(d, ws.draggedVertex, rules, ws.moveSnapshot);
  PositionFloaters(d);
  // Plan-view drags rebuild the stations on every step; the side view leaves that to
  // releaseVertex.
  if (view != ViewId::Side) ws.makesections();
  RepositionJointPoints(d);
}

// The held handles, bulkheads, compartments and seats of the side view;
// true when any moved.
bool dragSideItems(Workspace& ws, double x, double y) {
  Design& d = ws.design;
  const double p = x / d.modelScale;
  bool changed = false;
  if (d.bowTransom.handle.tag1 == -1) {
    // The bow handle never goes forward of the transom's end point: with endPoint.x 0.02 and p
    // 0.01, it is placed at 0.021.
    d.bowTransom.handle.x = p >= d.bowTransom.endPoint.x ? p : d.bowTransom.endPoint.x + 0.001;
    RepositionJointPoints(d);
    changed = true;
  }
  if (d.sternTransom.handle.tag1 == -1) {
    d.sternTransom.handle.x = p <= d.sternTransom.endPoint.x ? p : d.sternTransom.endPoint.x - 0.001;
    RepositionJointPoints(d);
    changed = true;
  }
  if (ws.view.waterlineHandle.tag1 == -1) {
    // The waterline takes the mouse y unscaled, in view units.
    d.waterLevel = y;
    ws.view.waterlineHandle.y = y;
    changed = true;
  }
  for (int i = 1; i <= d.bulkheadCount() && i < static_cast<int>(d.bulkheadHandles.size()); ++i) {
    Point2D& h = d.bulkheadHandles[static_cast<std::size_t>(i)];
    if (h.picked != -1) continue;
    h.x = x;
    d.bulkheads[static_cast<std::size_t>(i)].x = p;
    changed = true;
    // Only the first held bulkhead follows the mouse; the loop stops there.
    break;
  }
  if (d.flotationSwitch == 1) {
    auto follow = [&](Seat& s) {
      // Compartments and seats snap to whole view units as they follow.
      s.x = roundHalfEven(x);
      s.height = roundHalfEven(y);
      changed = true;
    };
    if (d.bowCompartmentOn != 0 && d.bowFlotationCompartment.picked != 0) follow(d.bowFlotationCompartment);
    if (d.sternCompartmentOn != 0 && d.sternFlotationCompartment.picked != 0)
      follow(d.sternFlotationCompartment);
    for (std::size_t i = 1; i < d.seats.size(); ++i) {
      if (d.seats[i].picked == -1) follow(d.seats[i]);
    }
  }
  return changed;
}

// Anything of the vertex or its children differs from the snapshot.
bool movedSinceSnapshot(const Design& d, int v, const MoveSnapshot& snap) {
  const Vertex& vx = d.vertices[static_cast<std::size_t>(v)];
  // Positions are compared exactly, so any change at all, however small, counts as moved.
  auto differs = [](const Point3D& a, const Point3D& b) { return a.x != b.x || a.y != b.y || a.z != b.z; };
  if (snap.dragStartVertices.size() < 2 || differs(vx.pos, snap.dragStartVertices[1].pos)) return true;
  // A handle (kind not 0) is judged by its own position only; a point's child k is compared with
  // snapshot slot k+1.
  if (vx.kind != 0) return false;
  for (int k = 1; k <= vx.childCount(); ++k) {
    const int c = vx.children[static_cast<std::size_t>(k)];
    const std::size_t e = static_cast<std::size_t>(k) + 1;
    if (!d.validVertex(c) || e >= snap.dragStartVertices.size()) continue;
    if (differs(d.vertices[static_cast<std::size_t>(c)].pos, snap.dragStartVertices[e].pos)) return true;
  }
  return false;
}

void releaseSideItems(Workspace& ws) {
  Design& d = ws.design;
  const bool moved = ws.edit.dragMoved;
  const Point3D& start = snapshotPos(ws.moveSnapshot);
  if (ws.view.waterlineHandle.tag1 == -1) {
    // The waterline entry is recorded as new value, then start value; autoDetect is switched off
    // even when the handle did not move.
    if (moved) ws.undo.recordParameterChange(ParamOp::WaterLevelDragged, ws.view.waterlineHandle.y, start.y);
    ws.autoDetect = false;
    d.designModified = true;
  }
  if (d.bowTransomPresent == 1 && d.bowTransom.handle.tag1 != 0 && moved) {
    ws.undo.recordTransomMove(0, d.bowTransom.handle.x, start.x);
    d.designModified = true;
  }
  if (d.sternTransomPresent == 1 && d.sternTransom.handle.tag1 != 0 && moved) {
    ws.undo.recordTransomMove(1, d.sternTransom.handle.x, start.x);
    d.designModified = true;
  }
  // With auto-positioned cockpits, every side-view release repositions the cockpits and redoes the
  // hydrostatics and stations.
  if (ws.passInputs.autoPositionCockpits) {
    PositionCockpits(d, ws.hydro);
    ws.GetCalculations();
    ws.makesections();
  }
  for (int i = 1; i <= d.bulkheadCount() && i < static_cast<int>(d.bulkheadHandles.size()); ++i) {
    if (d.bulkheadHandles[static_cast<std::size_t>(i)].picked != -1 || !moved) continue;
    // The bulkhead is clamped before it is recorded, so Undo and Redo replay only positions inside
    // the hull.
    KeepBulkheadInsideHull(d, i);
    ws.undo.recordBulkheadMove(i, d.bulkheadHandles[static_cast<std::size_t>(i)].x, start.x);
    d.designModified = true;
  }
  if (d.flotationSwitch == 1) {
    // Every seat and compartment is clamped at release, held or not; KeepSeatInsideHull also
    // clears their picked flags.
    if (d.bowCompartmentOn != 0) KeepSeatInsideHull(d, d.bowFlotationCompartment, SeatKind::BowCompartment);
    if (d.sternCompartmentOn != 0)
      KeepSeatInsideHull(d, d.sternFlotationCompartment, SeatKind::SternCompartment);
    for (std::size_t i = 1; i < d.seats.size(); ++i) KeepSeatInsideHull(d, d.seats[i], SeatKind::Seat);
  }
}

void releaseVertex(Workspace& ws, ViewId view) {
  Design& d = ws.design;
  const int v = ws.draggedVertex;
  if (!d.validVertex(v)) return;
  // Only a vertex still marked held is checked against the hull ends.
  if (d.vertices[static_cast<std::size_t>(v)].pos.tag1 == -1) {
    ws.autoDetect = false;
    PutBackOutsideHull(d, v, ws.moveSnapshot);
  }
  // Recorded with the positions the limits left, and only when something
  // moved: Undo and Redo never put a vertex outside the hull.
  if (ws.edit.dragMoved && movedSinceSnapshot(d, v, ws.moveSnapshot)) {
    ws.undo.recordVertexMove(d, v, ws.moveSnapshot.dragStartVertices);
    d.designModified = true;
  }
  if (view == ViewId::Side) PositionFloaters(d);
  RepositionJointPoints(d);
  ws.GetCalculations();
  ws.makesections();
}

// 0.1 display units expressed in design units: with modelScale 200 and a factor of 1, the step is
// 0.0005.
double nudgeStep(const Workspace& ws) { return 0.1 / ws.design.modelScale / ws.units.lengthUnitFactor; }

// One arrow key on the selected vertex: the key table, then the linked
// vertices by the move rules with the nudge's differences.
void nudgeVertex(Workspace& ws, ViewId view, int key) {
  Design& d = ws.design;
  const int v = ws.selectedVertex;
  const Point3D pos = d.vertices[static_cast<std::size_t>(v)].pos;
  const double step = nudgeStep(ws);
  VertexMoveRules rules;
  rules.target = pos;
  rules.oppositeHandleDistance = ws.moveSnapshot.childParentDistance;
  rules.oppositeHandlePlane = view == ViewId::Side ? "XY" : "XZ";
  const bool side = view == ViewId::Side;
  double bow = 0.0;
  double stern = 0.0;
  const bool ends = endXs(d, bow, stern);
  // Left and right move along x in every view; up and down move along y in the side view and along
  // z in the plan views.
  switch (key) {
    case kLeft:
      // In the side view the end vertices stop a step outward.
      if (side && ends && !(bow + step < pos.x)) return;
      rules.axes[0] = true;
      rules.target.x = pos.x - step;
      break;
    case kRight:
      if (side && ends && !(stern - step > pos.x)) return;
      rules.axes[0] = true;
      rules.target.x = pos.x + step;
      break;
    case kUp:
    case kDown: {
      const int a = side ? 1 : 2;
      rules.axes[static_cast<std::size_t>(a)] = true;
      double& t = a == 1 ? rules.target.y : rules.target.z;
      t += key == kUp ? step : -step;
      break;
    }
    default:
      return;
  }
  MoveVertex(d, v, rules, ws.moveSnapshot);
}

}  // namespace

// ---- picking ----------------------------------------------------------------------------

PickHit PickInSideView(const Design& d, const ViewState& view, double x, double y) {
  const double L = d.modelScale;
  // The pick radius is twice the view's marker size, in view inches. The transoms are tested in
  // design units, so the radius is divided by L there.
  if (!(L > 0.0)) return {};
  const double r = 2.0 * view.main(ViewId::Side).markerSize;
  const double px = x / L;
  const double py = y / L;
  if (d.bowTransomPresent == 1 && Distance2D(px, py, d.bowTransom.handle.x, d.bowTransom.handle.y) < r / L)
    return {PickKind::BowTransom, 0};
  if (d.sternTransomPresent == 1 &&
      Distance2D(px, py, d.sternTransom.handle.x, d.sternTransom.handle.y) < r / L)
    return {PickKind::SternTransom, 0};
  if (Distance2D(x, y, view.waterlineHandle.x, view.waterlineHandle.y) < r) return {PickKind::Waterline, 0};
  // The first hit wins, in this order: transoms, waterline, bulkheads, compartments, seats,
  // vertices. A handle covering a vertex therefore takes the press.
  for (int i = 1; i <= d.bulkheadCount() && i < static_cast<int>(d.bulkheadHandles.size()); ++i) {
    if (Distance2D(x, y, d.bulkheadHandles[static_cast<std::size_t>(i)].x,
                   d.bulkheadHandles[static_cast<std::size_t>(i)].y) < r)
      return {PickKind::Bulkhead, i};
  }
  if (d.flotationSwitch == 1) {
    auto near = [&](const Seat& s) { return Distance2D(x, y, s.x, s.height) < r; };
    if (d.bowCompartmentOn != 0 && near(d.bowFlotationCompartment)) return {PickKind::BowCompartment, 0};
    if (d.sternCompartmentOn != 0 && near(d.sternFlotationCompartment))
      return {PickKind::SternCompartment, 0};
    for (int i = 1; i <= d.seatCount(); ++i) {
      if (near(d.seats[static_cast<std::size_t>(i)])) return {PickKind::Seat, i};
    }
  }
  for (int i = 1; i <= d.vertexCount(); ++i) {
    const Vertex& v = d.vertices[static_cast<std::size_t>(i)];
    // Vertices locked in both X and Y cannot be picked in the side view.
    if (ScreenDistanceToVertex(L, x, y, v.pos, "XY") < r && !(v.lockX == 1 && v.lockY == 1))
      return {PickKind::Vertex, i};
  }
  return {};
}

PickHit PickInPlanView(const Design& d, const ViewState& view, ViewId which, double x, double y) {
  const double L = d.modelScale;
  if (!(L > 0.0) || (which != ViewId::Top && which != ViewId::Bottom)) return {};
  const double r = 2.0 * view.main(which).markerSize;
  // The top view searches panels whose isHull is 0 and the bottom view those whose isHull is 1. A
  // vertex is picked only if it lies on that panel's first chine and is not locked in both X and
  // Z.
  const int wantHull = which == ViewId::Top ? 0 : 1;
  for (int p = 1; p <= d.panelCount(); ++p) {
    const Panel& panel = d.panels[static_cast<std::size_t>(p)];
    if (panel.isHull != wantHull || !d.validChine(panel.chine1)) continue;
    for (int v = 1; v <= d.vertexCount(); ++v) {
      const Vertex& vx = d.vertices[static_cast<std::size_t>(v)];
      if (vx.lockX == 1 && vx.lockZ == 1) continue;
      if (ScreenDistanceToVertex(L, x, y, vx.pos, "XZ") < r && ChineHasVertex(d, v, panel.chine1))
        return {PickKind::Vertex, v};
    }
  }
  return {};
}

// ---- limits -------------------------------------------------------------------------------

bool PutBackOutsideHull(Design& d, int vertexId, const MoveSnapshot& snap) {
  Vertex* v = vertexAt(d, vertexId);
  if (!v || snap.dragStartVertices.size() < 2) return false;
  // For a point, the point and its children go back together when any one of them is past a hull
  // end. Children are restored from slot k+1 of the snapshot.
  if (v->kind == 0) {
    bool outside = outsideHull(d, v->pos);
    for (int k = 1; k <= v->childCount() && !outside; ++k) {
      const Vertex* c = vertexAt(d, v->children[static_cast<std::size_t>(k)]);
      if (c && outsideHull(d, c->pos)) outside = true;
    }
    if (!outside) return false;
    *v = snap.dragStartVertices[1];
    for (int k = 1; k <= v->childCount(); ++k) {
      const std::size_t e = static_cast<std::size_t>(k) + 1;
      Vertex* c = vertexAt(d, v->children[static_cast<std::size_t>(k)]);
      if (c && e < snap.dragStartVertices.size()) *c = snap.dragStartVertices[e];
    }
    // A floater put back takes its place on its chine again: the place the
    // drag left (none, past the chine's end) would hold it off the chine
    // from now on, and opening the saved design would move it.
    if (IsFloater(d, vertexId) != -1) FloaterSegmentID(d, vertexId);
    return true;
  }
  const Vertex* opposite = vertexAt(d, v->oppositeHandle);
  const bool smooth = v->smoothHandle == 1;
  // For a handle, a smooth handle's opposite counts too; after the handle is restored, the
  // opposite is lined up with it again.
  if (!outsideHull(d, v->pos) && !(smooth && opposite && outsideHull(d, opposite->pos))) return false;
  *v = snap.dragStartVertices[1];
  if (smooth) RealignOppositeHandle(d, vertexId);
  return true;
}

void KeepBulkheadInsideHull(Design& d, int bulkhead) {
  double bow = 0.0;
  double stern = 0.0;
  if (bulkhead < 1 || bulkhead > d.bulkheadCount() ||
      bulkhead >= static_cast<int>(d.bulkheadHandles.size()) || !endXs(d, bow, stern))
    return;
  double& x = d.bulkheads[static_cast<std::size_t>(bulkhead)].x;
  // The x is in design units and is clamped to the bow–stern range. With bow 0 and x -0.01, x
  // becomes 0 and its view handle becomes 0.
  if (x >= bow && x <= stern) return;
  x = x < bow ? bow : stern;
  d.bulkheadHandles[static_cast<std::size_t>(bulkhead)].x = x * d.modelScale;
}

void KeepSeatInsideHull(const Design& d, Seat& seat, SeatKind kind) {
  const double L = d.modelScale;
  double bow = 0.0;
  double stern = 0.0;
  // The picked flag is cleared first, so a seat is let go even when the limits below cannot be
  // applied.
  seat.picked = 0;
  if (!(L > 0.0) || !endXs(d, bow, stern) || d.chineCount() < 2) return;
  double& x = seat.x;
  // Each kind puts an x past either limit back at a fixed fraction of modelScale or of the hull
  // end.
  switch (kind) {
    case SeatKind::BowCompartment:
      if (x / L < bow) x = L * bow;
      if (x / L >= 1.0) x = 0.1 * L;
      break;
    case SeatKind::SternCompartment:
      if (x / L < bow) x = 0.9 * L;
      if (x / L >= 1.0) x = 0.99 * L * stern;
      break;
    case SeatKind::Seat:
      if (x / L < bow) x = 0.9 * L + seat.length / 2;
      if (x / L >= 1.0) x = 0.99 * L * stern - seat.length / 2;
      break;
  }
  // The height is kept below chine 1's height at the seat's station. Below the last chine, it is
  // set to the height of the chine before last.
  const Point3D top = ChinePointAtStation(d, 1, x / L);
  if (seat.height / L > top.y) seat.height = top.y * L;
  const Point3D bottom = ChinePointAtStation(d, d.chineCount(), x / L);
  if (seat.height / L < bottom.y) seat.height = ChinePointAtStation(d, d.chineCount() - 1, x / L).y * L;
}

// ---- pan and zoom ------------------------------------------------------------------------

int CursorUnits(int pixels, double twipsPerPixel) {
  // Screen pixels become the rounded cursor units the drags compare: 100 pixels at 15 twips per
  // pixel gives 200/15 = 13.33, which rounds to 13.
  return toInt(roundHalfEven(pixels * 2.0 / twipsPerPixel));
}

void PanStep(MainViewState& v, bool sideView, const PanZoomDrag& drag, int cursorX, int cursorY,
             const PictureMetrics& m) {
  const ViewWindow& w = v.window;
  // The side view's window runs x1 to x2 in the reverse direction, so its width is x1 - x2. Zero
  // pixel sizes are treated as 1 to avoid dividing by zero.
  const double width = sideView ? static_cast<double>(w.x1) - w.x2 : static_cast<double>(w.x2) - w.x1;
  const double height = static_cast<double>(w.y1) - w.y2;
  const double pxW = m.widthPixels > 0 ? m.widthPixels : 1;
  const double pxH = m.heightPixels > 0 ? m.heightPixels : 1;
  // The delta is computed from the press point, not from the previous move, so each step replaces
  // panDelta instead of adding to it.
  v.panDelta.x = 0.5 * m.twipsPerPixelX * (drag.panStartX - cursorX) * width / pxW;
  v.panDelta.y = 0.5 * m.twipsPerPixelY * (cursorY - drag.panStartY) * height / pxH;
}

void CommitPanZoom(MainViewState& v, PanZoomDrag& drag) {
  v.pan.x += v.panDelta.x;
  v.pan.y += v.panDelta.y;
  v.zoom.y += v.zoomDelta.y;
  // The committed zoom is clamped to -0.9..3.0: 2.8 plus a delta of 0.5 gives 3.0.
  if (v.zoom.y < -0.9) v.zoom.y = -0.9;
  if (v.zoom.y > 3.0) v.zoom.y = 3.0;
  v.panDelta = {};
  v.zoomDelta = {};
  // The zoom centre stays: the committed zoom is applied about it.
  drag = PanZoomDrag{};
}

// ---- the handlers -------------------------------------------------------------------------

void ViewMouseDown(Workspace& ws, ViewId view, const MouseEvent& e, const PictureMetrics& m) {
  // The plan views record the press point before any check, with or without a design.
  if (!IsMainView(view)) return;
  if (view != ViewId::Side) {
    ws.edit.lastX = e.x;
    ws.edit.lastY = e.y;
  }
  // A press outside any design, or during a run of arrow keys, does nothing.
  if (!ws.designLoaded() || ws.nudgeActive || e.buttonIs(MouseButton::Right)) return;
  MainViewState& v = ws.view.main(view);
  PanZoomDrag& drag = dragOf(ws, view);
  const int cx = CursorUnits(e.px, m.twipsPerPixelX);
  const int cy = CursorUnits(e.py, m.twipsPerPixelY);
  // The middle button always pans, whatever the view's mouse mode.
  const MouseMode mode = e.buttonIs(MouseButton::Middle) ? MouseMode::Pan : v.mouseMode;
  if (mode == MouseMode::Pan) {
    drag.panning = true;
    drag.panStartX = cx;
    drag.panStartY = cy;
  } else if (mode == MouseMode::Zoom) {
    drag.zooming = true;
    drag.zoomStartX = cx;
    drag.zoomStartY = cy;
    v.zoomCentre = {e.x, e.y};
  } else if (mode == MouseMode::Select && !ws.viewsReadOnly()) {
    // While the panel layout is open the hull stays as its plans show it:
    // the views still pan and zoom, but nothing is picked.
    pickAt(ws, view, e.x, e.y);
  }
}

namespace {
void showCursorAt(Workspace& ws, double x, double y) {
  ws.edit.lastX = x;
  ws.edit.lastY = y;
  ws.edit.cursorTexts = {cursorText(x, ws.units), cursorText(y, ws.units)};
}
}  // namespace

void StationsMouseMove(Workspace& ws, double x, double y) {
  showCursorAt(ws, x, y);
  ws.notify(Change::Cursor);
}

void ViewMouseMove(Workspace& ws, ViewId view, const MouseEvent& e, const PictureMetrics& m) {
  if (!IsMainView(view)) return;
  // The side view's read-out follows the mouse even without a design.
  if (view != ViewId::Side && !ws.designLoaded()) return;
  showCursorAt(ws, e.x, e.y);
  if (!ws.designLoaded()) {
    ws.notify(Change::Cursor);
    return;
  }
  MainViewState& v = ws.view.main(view);
  PanZoomDrag& drag = dragOf(ws, view);
  // Panning takes priority over zooming, and zooming over selecting.
  if (drag.panning) {
    PanStep(v, view == ViewId::Side, drag, CursorUnits(e.px, m.twipsPerPixelX),
            CursorUnits(e.py, m.twipsPerPixelY), m);
    ws.notify(Change::Cursor | pictureOf(view));
    return;
  }
  if (v.mouseMode == MouseMode::Zoom && drag.zooming) {
    // The zoom grows by 0.02 per cursor unit dragged: 50 units downward gives a zoomDelta of 1.0.
    v.zoomDelta.y = (CursorUnits(e.py, m.twipsPerPixelY) - drag.zoomStartY) * 0.02;
    ws.notify(Change::Cursor | pictureOf(view));
    return;
  }
  if (v.mouseMode != MouseMode::Select || !(ws.design.modelScale > 0.0)) {
    ws.notify(Change::Cursor);
    return;
  }
  // Any Select-mode move with a design sets dragMoved, even with nothing held. The release also
  // checks movedSinceSnapshot before recording a vertex.
  ws.edit.dragMoved = true;
  Change changed = Change::None;
  if (view == ViewId::Side) {
    if (ws.draggedVertex != -1) {
      dragVertex(ws, view, e.x, e.y);
      changed = Change::SidePicture;
    } else if (dragSideItems(ws, e.x, e.y)) {
      changed = Change::SidePicture;
    }
  } else {
    const Vertex* held = vertexAt(ws.design, ws.draggedVertex);
    // The plan views drag only a vertex still marked held; the side view drags whatever
    // draggedVertex names.
    if (held && held->pos.tag1 == -1) {
      dragVertex(ws, view, e.x, e.y);
      changed = pictureOf(view) | Change::SidePicture;
    }
  }
  ws.notify(Change::Cursor | changed);
}

void ViewMouseUp(Workspace& ws, ViewId view) {
  if (!IsMainView(view)) return;
  ws.view.dragActive = false;
  if (!ws.designLoaded()) {
    ws.edit.dragMoved = false;
    return;
  }
  // Order at release: pan/zoom committed, side items released, vertex released, soundness check,
  // then everything dropped and the recompute timer armed.
  CommitPanZoom(ws.view.main(view), dragOf(ws, view));
  if (view == ViewId::Side) releaseSideItems(ws);
  releaseVertex(ws, view);
  // A drag that would leave the design unusable goes back to where it
  // began, without an undo entry.
  if (ws.editStart) {
    // editStart is taken out and reset before the check, so a later release finds no snapshot to
    // check against.
    std::optional<CommitSnapshot> start = std::move(ws.editStart);
    ws.editStart.reset();
    if (!KeepIfSound(ws, std::move(*start), "This move")) dropHeldItems(ws);
  }
  // Every release lets go of everything held.
  dropHeldItems(ws);
  ws.edit.dragMoved = false;
  ws.notify(kCommitted);
  if (ws.port()) ws.port()->startRecomputeTimer();
}

void ViewKeyDown(Workspace& ws, ViewId view, const KeyEvent& e) {
  // Arrow keys are ignored during a mouse drag and while the views are read-only.
  if (!IsMainView(view) || !isArrow(e.keyCode) || !ws.designLoaded() || !(ws.design.modelScale > 0.0) ||
      ws.view.dragActive || ws.viewsReadOnly())
    return;
  Design& d = ws.design;
  // A run belongs to the view it began in.
  if (ws.nudgeActive && ws.edit.nudgeView != view) return;
  ViewEditState& ed = ws.edit;
  Change refresh = Change::None;
  const int b = ws.view.selectedBulkhead;
  const bool bulkhead = view == ViewId::Side && b >= 1 && b <= d.bulkheadCount() &&
                        b < static_cast<int>(d.bulkheadHandles.size());
  if (bulkhead) {
    const double step = nudgeStep(ws);
    if (e.keyCode == kLeft || e.keyCode == kRight) {
      if (!ws.nudgeActive) {
        ws.editStart = TakeCommitSnapshot(ws);
        SnapshotBulkhead(d, b, ws.moveSnapshot);
        ws.nudgeActive = true;
        ed.nudgeBulkhead = b;
        ed.nudgeView = view;
      }
      double& x = d.bulkheads[static_cast<std::size_t>(b)].x;
      x += e.keyCode == kRight ? step : -step;
      d.bulkheadHandles[static_cast<std::size_t>(b)].x = d.modelScale * x;
    }
    // Every arrow key counts toward the refresh, up and down included; the pictures refresh on
    // each tenth key.
    ed.keyRepeatCount = (ed.keyRepeatCount + 1) % 10;
    if (ed.keyRepeatCount == 0) refresh = kAllPictures | Change::Cursor;
  }
  if (d.validVertex(ws.selectedVertex)) {
    // A pending Timer1 pass is cancelled so it does not run in the middle of the run.
    if (ws.port()) ws.port()->stopRecomputeTimer();
    // Selecting another vertex during a run retakes its move snapshot, but editStart stays the one
    // taken at the run's first key.
    if (!ws.nudgeActive || ed.nudgeVertex != ws.selectedVertex) {
      // The handle's opposite distance is measured here, at the first key of
      // the run: a selection made by Undo measured nothing.
      if (!ws.nudgeActive) ws.editStart = TakeCommitSnapshot(ws);
      SnapshotVertex(d, ws.selectedVertex, ws.moveSnapshot, true);
      ws.nudgeActive = true;
      ed.nudgeVertex = ws.selectedVertex;
      ed.nudgeView = view;
    }
    nudgeVertex(ws, view, e.keyCode);
    ed.keyRepeatCount = (ed.keyRepeatCount + 1) % 10;
    if (ed.keyRepeatCount == 0) {
      PositionFloaters(d);
      if (view == ViewId::Side) {
        ws.GetCalculations();
        ws.makesections();
        refresh = refresh | kViewPictureChanges | Change::Cursor;
        if (ws.port()) ws.port()->startRecomputeTimer();
      } else {
        ws.makesections();
        refresh = refresh | pictureOf(view) | Change::Cursor;
      }
    }
  }
  if (refresh != Change::None) ws.notify(refresh);
}

void ViewKeyUp(Workspace& ws, ViewId view, const KeyEvent& e) {
  // Under X11 a held key sends releases between its repeats: not releases.
  if (!IsMainView(view) || !isArrow(e.keyCode) || e.autoRepeat) return;
  ViewEditState& ed = ws.edit;
  if (ws.nudgeActive && ed.nudgeView != view) return;
  // The run's state is cleared before the design check, so a release without a design still ends
  // the run.
  ws.nudgeActive = false;
  const int vertex = ed.nudgeVertex;
  const int bulkhead = ed.nudgeBulkhead;
  ed.nudgeVertex = -1;
  ed.nudgeBulkhead = -1;
  ed.nudgeView = ViewId::None;
  Design& d = ws.design;
  if (!ws.designLoaded()) return;
  Change changed = Change::None;
  // Only the item whose snapshot this run took is recorded.
  if (vertex != -1 && vertex == ws.selectedVertex && d.validVertex(vertex)) {
    PositionFloaters(d);
    ws.undo.recordVertexMove(d, vertex, ws.moveSnapshot.dragStartVertices);
    RepositionJointPoints(d);
    d.designModified = true;
    ws.refreshDelayTicks = 0;
    ed.keyRepeatCount = 0;
    if (ws.port()) ws.port()->startNudgeRecomputeTimer();
    changed = changed | Change::Undo | Change::Cursor |
              (view == ViewId::Side  ? Change::Design
               : view == ViewId::Top ? Change::TopPicture
                                     : Change::None);
  }
  if (view == ViewId::Side && bulkhead != -1 && bulkhead == ws.view.selectedBulkhead &&
      (e.keyCode == kLeft || e.keyCode == kRight) && bulkhead <= d.bulkheadCount() &&
      bulkhead < static_cast<int>(d.bulkheadHandles.size())) {
    KeepBulkheadInsideHull(d, bulkhead);
    ws.makesections();
    ws.undo.recordBulkheadMove(bulkhead, d.bulkheadHandles[static_cast<std::size_t>(bulkhead)].x,
                               snapshotPos(ws.moveSnapshot).x);
    d.designModified = true;
    ws.refreshDelayTicks = 0;
    ed.keyRepeatCount = 0;
    changed = changed | Change::Design | Change::Sections | Change::Selection | Change::Undo;
  }
  if (ws.editStart) {
    std::optional<CommitSnapshot> start = std::move(ws.editStart);
    ws.editStart.reset();
    // The run is tried on through what the nudge timer's pass does after
    // it: a run that would leave the design unusable goes back to where it
    // began, without an undo entry.
    Design probe = d;
    PositionFloaters(probe);
    RepositionTransomVertices(probe);
    if (changed != Change::None && !KeepIfSound(ws, std::move(*start), probe, "This move")) return;
  }
  if (changed != Change::None) ws.notify(changed);
}

// Losing focus mid-run sends a synthetic, non-repeating left-arrow release, which records and
// checks the run. A left key also meets the bulkhead's left-or-right condition.
void ViewFocusLost(Workspace& ws, ViewId view) {
  if (!ws.nudgeActive || ws.edit.nudgeView != view) return;
  ViewKeyUp(ws, view, KeyEvent{kLeft, 0, false});
}

}  // namespace kv
