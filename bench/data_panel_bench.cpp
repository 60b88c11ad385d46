// The data panel's long step and the undo ring: the water line search on
// the 8-panel kayak with its hydrostatics passes (no repaints), and one
// record and restore of a vertex move in the ring (without the recompute
// that follows it).
#include <benchmark/benchmark.h>

#include "core/app/workspace.h"
#include "core/datapanel/waterline_search.h"
#include "core/editing/vertex_move.h"
#include "core/model/design_file_reader.h"
#include "core/undo/undo_ring.h"

namespace {

kv::Design Kayak() {
  kv::DesignReadResult r = kv::ReadDesignFile(KORVANEL_FIXTURES "/kayak8.KVL", kv::DesignVersions::All);
  r.design.designLoaded = true;
  return r.design;
}

// Searches from `start` in every iteration and reports the last search.
void SearchFrom(benchmark::State& state, kv::Workspace& ws, double start) {
  kv::WaterlineSearch r;
  for (auto _ : state) {
    ws.design.waterLevel = start;
    ws.GetCalculations();
    r = kv::FindWaterLevel(ws.design, ws.hydro, [&ws] { ws.GetCalculations(); });
    // Not DoNotOptimize on a double: GCC may pass it through a general
    // register and write garbage back.
    benchmark::ClobberMemory();
  }
  state.counters["steps"] = r.steps;
  state.counters["balanced"] = r.balanced;
  state.counters["level"] = ws.design.waterLevel;
}

// From a level 2 inches too high: the search steps down, turns back and
// settles to two decimals of a pound.
void BM_WaterlineSearch(benchmark::State& state) {
  kv::Workspace ws;
  ws.design = Kayak();
  SearchFrom(state, ws, ws.design.waterLevel + 2);
}
BENCHMARK(BM_WaterlineSearch)->Unit(benchmark::kMillisecond);

// The longest search: a load the hull cannot carry takes all 41 steps and
// one more pass at the level kept.
void BM_WaterlineSearchUnreachable(benchmark::State& state) {
  kv::Workspace ws;
  ws.design = Kayak();
  ws.design.cargoWeight = 5000;
  SearchFrom(state, ws, ws.design.waterLevel);
}
BENCHMARK(BM_WaterlineSearchUnreachable)->Unit(benchmark::kMillisecond);

// The pass alone, for the search's count of passes.
void BM_OneSearchPass(benchmark::State& state) {
  kv::Workspace ws;
  ws.design = Kayak();
  for (auto _ : state) {
    ws.GetCalculations();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OneSearchPass)->Unit(benchmark::kMillisecond);

// A curve point with two handles moved and recorded, then undone: the
// entry's before values back in the vertices.
void BM_UndoRingRecordAndRestore(benchmark::State& state) {
  kv::Design d = Kayak();
  kv::UndoRing ring;
  kv::MoveSnapshot snap;
  const int v = 2;
  for (auto _ : state) {
    kv::SnapshotVertex(d, v, snap, false);
    ring.recordVertexMove(d, v, snap.dragStartVertices);
    const kv::UndoEntry* e = ring.stepBack();
    const kv::Vertex& point = d.vertices[v];
    d.vertices[v].pos = e->before[1];
    for (int i = 1; i <= point.childCount(); ++i) d.vertices[point.children[i]].pos = e->before[i + 1];
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UndoRingRecordAndRestore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
