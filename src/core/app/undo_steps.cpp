// Edit > Undo and Edit > Redo: an entry of the undo ring put back into the
// design, and the derived data brought in line with it.
#include <utility>
#include <vector>

#include "core/app/data_panel_commands.h"
#include "core/app/design_guard.h"
#include "core/app/workspace.h"
#include "core/editing/vertex_move.h"
#include "core/hydrostatics/placement.h"

namespace kv {

namespace {

// The selected vertex loses its mark and the selection.
void clearVertexSelection(Workspace& ws) {
  Design& d = ws.design;
  if (d.validVertex(ws.selectedVertex)) d.vertices[static_cast<std::size_t>(ws.selectedVertex)].pos.tag1 = 0;
  ws.selectedVertex = -1;
}

// A vertex and its children back at the values held. Returns what changed.
Change applyVertexMove(Workspace& ws, int v, const std::vector<Point3D>& values) {
  Design& d = ws.design;
  // An entry whose vertex is gone is skipped.
  if (!d.validVertex(v) || values.size() < 2) return Change::None;
  clearVertexSelection(ws);
  Vertex& vx = d.vertices[static_cast<std::size_t>(v)];
  // The whole point, tags included: the vertex comes back with the mark it
  // had when it was recorded.
  vx.pos = values[1];
  if (vx.kind == 0) {
    for (int i = 1; i <= vx.childCount(); ++i) {
      const int c = vx.children[static_cast<std::size_t>(i)];
      const std::size_t k = static_cast<std::size_t>(i) + 1;
      if (d.validVertex(c) && k < values.size()) d.vertices[static_cast<std::size_t>(c)].pos = values[k];
    }
  } else {
    // The opposite handle was never recorded: it goes back in line, at its
    // own distance from the parent.
    RealignOppositeHandle(d, v);
  }
  ws.selectedVertex = v;
  if (IsFloater(d, v) != -1) FloaterSegmentID(d, v);
  RepositionTransomVertices(d);
  PositionFloaters(d);
  ws.makesections();
  ws.GetCalculations();
  RepositionJointPoints(d);
  d.designModified = true;
  return Change::Design | Change::Sections | Change::Hydrostatics | Change::Selection;
}

Change applyBulkheadMove(Workspace& ws, int b, double inches) {
  Design& d = ws.design;
  // Bulkheads removed since the entry was recorded are skipped.
  if (b < 1 || b > d.bulkheadCount() || b >= static_cast<int>(d.bulkheadHandles.size()) ||
      !(d.modelScale > 0.0))
    return Change::None;
  clearVertexSelection(ws);
  d.bulkheads[static_cast<std::size_t>(b)].x = inches / d.modelScale;
  d.bulkheadHandles[static_cast<std::size_t>(b)].x = inches;
  ws.view.selectedBulkhead = b;
  d.designModified = true;
  // Timer1 rebuilds the bulkhead's section.
  return Change::Design | Change::Selection;
}

Change applyTransomMove(Workspace& ws, int which, double x) {
  Design& d = ws.design;
  if (which != 0 && which != 1) return Change::None;
  clearVertexSelection(ws);
  (which == 0 ? d.bowTransom : d.sternTransom).handle.x = x;
  RepositionJointPoints(d);
  RepositionTransomVertices(d);
  PositionFloaters(d);
  d.designModified = true;
  return Change::Design | Change::Selection;
}

// Puts the entry's `before` (undo) or `after` (redo) values back.
Change applyEntry(Workspace& ws, const UndoEntry& e, bool undoing) {
  const std::vector<Point3D>& values = undoing ? e.before : e.after;
  const double value = values.size() >= 2 ? values[1].x : 0.0;
  switch (e.kind) {
    case UndoKind::VertexMove:
      return applyVertexMove(ws, e.op, values);
    case UndoKind::ParameterChange:
      if (e.op < kFirstParamOp || e.op > kLastParamOp || values.size() < 2) return Change::None;
      // The Set button does what it does for a typed value but records
      // nothing; it announces what it changed itself.
      ws.undo.replaying = true;
      ApplyParameter(ws, static_cast<ParamOp>(e.op), value);
      ws.undo.replaying = false;
      return Change::None;
    case UndoKind::BulkheadMove:
      return applyBulkheadMove(ws, e.op, value);
    case UndoKind::TransomMove:
      return applyTransomMove(ws, e.op, value);
  }
  return Change::None;
}

// One step either way: the entry the ring gives (none: only the menu hears),
// its values put back, Timer1 for the pass that follows.
void step(Workspace& ws, CommitSnapshot&& before, const UndoEntry* entry, bool undoing) {
  if (!entry) {
    ws.notify(Change::Undo);
    return;
  }
  // A copy: the replay of a parameter runs a whole Set button.
  const UndoEntry e = *entry;
  const Change changed = applyEntry(ws, e, undoing);
  // A step that would leave the design unusable is not taken: the design
  // and the ring stay where they were.
  if (!KeepIfSound(ws, std::move(before), undoing ? "This undo" : "This redo")) return;
  if (ws.port()) ws.port()->startRecomputeTimer();
  ws.notify(changed | Change::Undo);
}

}  // namespace

// Undo and Redo wait while a drag or a run of arrow keys holds an item: its
// release records the edit.
void Workspace::undoStep() {
  if (editInProgress()) return;
  CommitSnapshot before = TakeCommitSnapshot(*this);
  step(*this, std::move(before), undo.stepBack(), true);
}

void Workspace::redoStep() {
  if (editInProgress()) return;
  CommitSnapshot before = TakeCommitSnapshot(*this);
  step(*this, std::move(before), undo.stepForward(), false);
}

}  // namespace kv
