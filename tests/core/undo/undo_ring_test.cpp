// The undo ring's positions and limits: the worked sequences of records,
// undos and redos, the wrap from slot 999 to 0 and back, the limit of 999
// entries, and what a vertex move entry holds.
#include "core/undo/undo_ring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kv {
namespace {

struct Positions {
  int p, nw, od;
  bool canUndo, canRedo;
};

void expectAt(const UndoRing& r, const Positions& want, const std::string& what) {
  EXPECT_EQ(r.position(), want.p) << what;
  EXPECT_EQ(r.newest(), want.nw) << what;
  EXPECT_EQ(r.oldest(), want.od) << what;
  EXPECT_EQ(r.canUndo(), want.canUndo) << what;
  EXPECT_EQ(r.canRedo(), want.canRedo) << what;
}

enum class Step { Record, Undo, Redo, Reset };

TEST(UndoRing, WorkedSequence) {
  struct Case {
    Step step;
    Positions after;
    double appliedOld;  // the before (undo) or after (redo) value applied; NaN for none
  };
  const double none = std::nan("");
  const Case cases[] = {
      {Step::Record, {1, 1, 0, true, false}, none},  // edit 1: 10 -> 11
      {Step::Record, {2, 2, 0, true, false}, none},  // edit 2: 20 -> 21
      {Step::Undo, {1, 2, 0, true, true}, 20},       // edit 2's before
      {Step::Undo, {0, 2, 0, false, true}, 10},      // edit 1's before
      {Step::Undo, {0, 2, 0, false, true}, none},    // nothing left: no step
      {Step::Redo, {1, 2, 0, true, true}, 11},       // edit 1's after
      {Step::Record, {2, 2, 0, true, false}, none},  // edit 3: edit 2 is lost
      {Step::Redo, {2, 2, 0, true, false}, none},    // nothing to redo
      {Step::Reset, {0, 0, 0, false, false}, none},
      {Step::Undo, {0, 0, 0, false, false}, none},
      {Step::Redo, {0, 0, 0, false, false}, none},
      {Step::Record, {1, 1, 0, true, false}, none},  // the first edit after a reset
  };
  UndoRing r;
  expectAt(r, {0, 0, 0, false, false}, "start");
  int edit = 0;
  int i = 0;
  for (const Case& c : cases) {
    const std::string what = "step " + std::to_string(i++);
    const UndoEntry* e = nullptr;
    switch (c.step) {
      case Step::Record:
        ++edit;
        r.recordParameterChange(ParamOp::WaterLevel, edit * 10 + 1, edit * 10);
        break;
      case Step::Undo:
        e = r.stepBack();
        break;
      case Step::Redo:
        e = r.stepForward();
        break;
      case Step::Reset:
        r.reset();
        break;
    }
    if (std::isnan(c.appliedOld)) {
      EXPECT_EQ(e, nullptr) << what;
    } else {
      ASSERT_NE(e, nullptr) << what;
      EXPECT_EQ((c.step == Step::Undo ? e->before : e->after)[1].x, c.appliedOld) << what;
    }
    expectAt(r, c.after, what);
  }
}

TEST(UndoRing, HoldsTheLast999AndWrapsBothWays) {
  UndoRing r;
  for (int i = 1; i <= 999; ++i) r.recordBulkheadMove(1, i, i - 1);
  expectAt(r, {999, 999, 0, true, false}, "999 records");
  // The 1000th goes to slot 0 and drops the first.
  r.recordBulkheadMove(1, 1000, 999);
  expectAt(r, {0, 0, 1, true, false}, "1000 records");
  EXPECT_EQ(r.slot(0).after[1].x, 1000);
  // Undoing from slot 0 wraps to 999; exactly 999 entries come back, newest
  // first.
  int undone = 0;
  double expected = 1000;
  while (const UndoEntry* e = r.stepBack()) {
    EXPECT_EQ(e->after[1].x, expected);
    expected -= 1;
    ++undone;
    if (undone == 1) {
      EXPECT_EQ(r.position(), 999);
    }
  }
  EXPECT_EQ(undone, 999);
  expectAt(r, {1, 0, 1, false, true}, "all undone");
  // And all of them redo, wrapping from 999 to 0.
  int redone = 0;
  while (r.stepForward()) ++redone;
  EXPECT_EQ(redone, 999);
  expectAt(r, {0, 0, 1, true, false}, "all redone");
}

TEST(UndoRing, EveryFurtherRecordDropsTheOldest) {
  UndoRing r;
  for (int i = 1; i <= 2500; ++i) r.recordTransomMove(0, i, 0);
  EXPECT_EQ(r.position(), 2500 % 1000);
  EXPECT_EQ(r.oldest(), (2500 + 1) % 1000);
  int undone = 0;
  while (r.stepBack()) ++undone;
  EXPECT_EQ(undone, 999);
}

TEST(UndoRing, EntriesHoldTheirKindAndValues) {
  UndoRing r;
  r.recordParameterChange(ParamOp::Cockpit2Width, 18.5, 17);
  r.recordBulkheadMove(3, 40, 36);
  r.recordTransomMove(1, 0.98, 0.97);
  const UndoEntry& t = r.slot(3);
  EXPECT_EQ(t.kind, UndoKind::TransomMove);
  EXPECT_EQ(t.op, 1);
  EXPECT_EQ(r.slot(2).kind, UndoKind::BulkheadMove);
  EXPECT_EQ(r.slot(2).op, 3);
  EXPECT_EQ(r.slot(1).kind, UndoKind::ParameterChange);
  EXPECT_EQ(r.slot(1).op, static_cast<int>(ParamOp::Cockpit2Width));
  EXPECT_EQ(r.slot(1).before[1].x, 17);
  EXPECT_EQ(r.slot(1).after[1].x, 18.5);
}

// A curve point with two handles, the handles as children.
Design pointWithHandles() {
  Design d;
  for (int i = 1; i <= 3; ++i) {
    Vertex v;
    v.id = static_cast<std::int16_t>(i);
    v.pos.x = i;
    v.kind = i == 1 ? 0 : 1;
    v.parent = i == 1 ? 0 : 1;
    d.vertices.push_back(v);
  }
  d.vertices[1].children = {0, 2, 3};
  return d;
}

TEST(UndoRing, VertexMoveHoldsThePointAndItsChildren) {
  Design d = pointWithHandles();
  std::vector<Vertex> before = {Vertex{}, d.vertices[1], d.vertices[2], d.vertices[3]};
  for (std::size_t i = 1; i < d.vertices.size(); ++i) d.vertices[i].pos.y = 5;
  d.vertices[1].pos.tag1 = -1;  // selected when recorded

  UndoRing r;
  r.recordVertexMove(d, 1, before);
  const UndoEntry& e = r.slot(1);
  EXPECT_EQ(e.kind, UndoKind::VertexMove);
  EXPECT_EQ(e.op, 1);
  EXPECT_EQ(e.count, 3);
  ASSERT_EQ(e.after.size(), 4u);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(e.before[i], before[i].pos);
    EXPECT_EQ(e.after[i], d.vertices[i].pos);
  }
  EXPECT_EQ(e.after[1].tag1, -1);

  // A handle holds itself alone.
  r.recordVertexMove(d, 2, {Vertex{}, before[2]});
  EXPECT_EQ(r.slot(2).count, 1);
  EXPECT_EQ(r.slot(2).after.size(), 2u);

  // A snapshot shorter than the children, or a vertex that is not there,
  // reads nothing beyond what exists.
  r.recordVertexMove(d, 1, {Vertex{}, before[1]});
  EXPECT_EQ(r.slot(3).before[3], d.vertices[3].pos);
  r.recordVertexMove(d, 9, before);
  EXPECT_EQ(r.position(), 3);
}

}  // namespace
}  // namespace kv
