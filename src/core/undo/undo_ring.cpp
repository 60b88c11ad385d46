#include "core/undo/undo_ring.h"

namespace kv {

UndoEntry& UndoRing::next() {
  position_ = (position_ + 1) % kSlots;
  newest_ = position_;
  // Full: the slot just taken was the one before the oldest entry, so the
  // oldest entry goes.
  if (position_ == oldest_) oldest_ = (oldest_ + 1) % kSlots;
  return slots_[static_cast<std::size_t>(position_)];
}

void UndoRing::recordVertexMove(const Design& d, int vertexId, const std::vector<Vertex>& dragStartVertices) {
  if (!d.validVertex(vertexId)) return;
  const Vertex& v = d.vertices[static_cast<std::size_t>(vertexId)];
  const int n = v.childCount();
  UndoEntry& e = next();
  e.kind = UndoKind::VertexMove;
  e.count = static_cast<std::int16_t>(n + 1);
  e.op = static_cast<std::int16_t>(vertexId);
  e.after.assign(static_cast<std::size_t>(n) + 2, Point3D{});
  e.before.assign(static_cast<std::size_t>(n) + 2, Point3D{});
  for (int i = 0; i <= n; ++i) {
    const int id = i == 0 ? vertexId : v.children[static_cast<std::size_t>(i)];
    const std::size_t k = static_cast<std::size_t>(i) + 1;
    if (d.validVertex(id)) e.after[k] = d.vertices[static_cast<std::size_t>(id)].pos;
    e.before[k] = k < dragStartVertices.size() ? dragStartVertices[k].pos : e.after[k];
  }
}

void UndoRing::recordValue(UndoKind kind, int op, double newValue, double oldValue) {
  UndoEntry& e = next();
  e.kind = kind;
  e.op = static_cast<std::int16_t>(op);
  e.after.assign(2, Point3D{});
  e.before.assign(2, Point3D{});
  e.after[1].x = newValue;
  e.before[1].x = oldValue;
}

void UndoRing::recordParameterChange(ParamOp op, double newValue, double oldValue) {
  recordValue(UndoKind::ParameterChange, static_cast<int>(op), newValue, oldValue);
}

void UndoRing::recordBulkheadMove(int bulkhead, double newPosition, double oldPosition) {
  recordValue(UndoKind::BulkheadMove, bulkhead, newPosition, oldPosition);
}

void UndoRing::recordTransomMove(int which, double newX, double oldX) {
  recordValue(UndoKind::TransomMove, which, newX, oldX);
}

// The held entries are the slots oldest + 1 .. newest, counting on with the
// wrap; Undo needs the position on one of them, Redo an entry after it. All
// three positions are equal only in an empty ring, where the tests below
// would both say yes.
bool UndoRing::empty() const { return position_ == oldest_ && position_ == newest_; }

bool UndoRing::canUndo() const {
  if (empty()) return false;
  const int p = position_;
  if (newest_ > oldest_) return oldest_ < p && p <= newest_;
  return (oldest_ < p && p <= kSlots - 1) || (0 <= p && p <= newest_);
}

bool UndoRing::canRedo() const {
  if (empty()) return false;
  const int p = position_;
  if (newest_ > oldest_) return oldest_ <= p && p < newest_;
  return (oldest_ <= p && p <= kSlots - 1) || (0 <= p && p < newest_);
}

const UndoEntry* UndoRing::stepBack() {
  if (!canUndo()) return nullptr;
  const UndoEntry* e = &slots_[static_cast<std::size_t>(position_)];
  position_ = position_ == 0 ? kSlots - 1 : position_ - 1;
  return e;
}

const UndoEntry* UndoRing::stepForward() {
  if (!canRedo()) return nullptr;
  position_ = (position_ + 1) % kSlots;
  return &slots_[static_cast<std::size_t>(position_)];
}

void UndoRing::reset() {
  position_ = 0;
  newest_ = 0;
  oldest_ = 0;
  replaying = false;
}

}  // namespace kv
