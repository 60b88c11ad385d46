// The undo ring: the last edits of the open design, each as the values it
// changed before and after, in a ring of 1000 slots that Edit > Undo and
// Edit > Redo step back and forth through.
//
// The ring only keeps entries and positions; putting an entry's values back
// into the design is the undo step's job (core/app/undo_steps.h), because it
// has to run the passes afterwards.
//
// Positions: `position` is the entry that Undo applies next (the one applied
// or recorded last), `newest` the limit for Redo, `oldest` the slot just
// before the oldest entry still held. The slot at `oldest` is never
// available, so at most 999 entries are held. All three are 0 when the ring
// is empty.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/model/hull_model.h"

namespace kv {

enum class UndoKind : std::int16_t { VertexMove = 0, ParameterChange = 1, BulkheadMove = 2, TransomMove = 3 };

// What a parameter entry changed: the data panel's Set buttons (1..17) and
// the water line dragged in the side view (18).
enum class ParamOp : std::int16_t {
  WaterLevel = 1,         // inches
  HullLength = 2,         // inches
  Width = 3,              // beam over all, inches
  Height = 4,             // inches
  EntryStation = 5,       // inches
  ExitStation = 6,        // inches
  Paddler1Weight = 7,     // pounds
  Paddler2Weight = 8,     // pounds
  CargoWeight = 9,        // pounds
  MaterialWeight = 10,    // pounds per square foot
  CockpitDistance = 11,   // inches
  Cockpit1Length = 12,    // inches
  Cockpit1Width = 13,     // inches
  Cockpit1AftToCG = 14,   // inches
  Cockpit2Length = 15,    // inches
  Cockpit2Width = 16,     // inches
  Cockpit2AftToCG = 17,   // inches
  WaterLevelDragged = 18  // inches
};
inline constexpr int kFirstParamOp = 1;
inline constexpr int kLastParamOp = 18;

struct UndoEntry {
  UndoKind kind = UndoKind::VertexMove;
  // Vertex moves: the points in each list, 1 + the vertex's children.
  std::int16_t count = 0;
  // Used from element 1. A vertex move holds the vertex's whole position
  // and then each child's; the other kinds hold one value in element 1's x.
  std::vector<Point3D> before;
  std::vector<Point3D> after;
  // The vertex id, the ParamOp, the bulkhead index or the transom (0 bow,
  // 1 stern).
  std::int16_t op = 0;
};

class UndoRing {
 public:
  static constexpr int kSlots = 1000;

  // A vertex and its children moved: the before values come from the move
  // snapshot (element 1 the vertex, element i + 1 its i-th child, as they
  // were), the after values from the design as it is now. A snapshot
  // shorter than the vertex's children, or a child id that names nothing,
  // records the point as it is now for that element.
  void recordVertexMove(const Design& d, int vertexId, const std::vector<Vertex>& dragStartVertices);
  // Both values in the op's own unit (inches, pounds, ...).
  void recordParameterChange(ParamOp op, double newValue, double oldValue);
  // Positions in inches along the hull.
  void recordBulkheadMove(int bulkhead, double newPosition, double oldPosition);
  // The rake handle's x, hull lengths; which: 0 bow, 1 stern.
  void recordTransomMove(int which, double newX, double oldX);

  bool canUndo() const;
  bool canRedo() const;
  // Nothing held (the state after a reset).
  bool empty() const;

  // The entry Undo applies, stepping the position back one slot (0 to 999).
  // nullptr, and nothing moves, when there is nothing to undo.
  const UndoEntry* stepBack();
  // Steps the position forward one slot and gives the entry Redo applies.
  // nullptr, and nothing moves, when there is nothing to redo.
  const UndoEntry* stepForward();

  // Empties the ring: the entries left in the slots are out of reach.
  void reset();

  int position() const { return position_; }
  int newest() const { return newest_; }
  int oldest() const { return oldest_; }
  // The entry in a slot (0..999), held or not.
  const UndoEntry& slot(int i) const { return slots_.at(static_cast<std::size_t>(i)); }

  // True while an undo or redo replays a parameter entry through its Set
  // button: the button then records nothing.
  bool replaying = false;

 private:
  // The next slot, filled afresh by the caller; drops the oldest entry when
  // the ring is full.
  UndoEntry& next();
  // Fills a one-value entry of the kind.
  void recordValue(UndoKind kind, int op, double newValue, double oldValue);

  std::array<UndoEntry, kSlots> slots_{};
  int position_ = 0;
  int newest_ = 0;
  int oldest_ = 0;
};

}  // namespace kv
