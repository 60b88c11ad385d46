// Dragging a vertex of the 8-panel kayak in the side view at 1600 x 900: one
// drag step (the move rules, the floaters and joints, the side view's
// repaint) and a whole release (undo entry, limits, the recompute chain and
// the repaints of the three main views and the stations window). The
// repaints are the frames' own calls, made from the workspace's announcements.
#include <benchmark/benchmark.h>

#include "../tests/core/app/draggable_point.h"
#include "core/app/design_commands.h"
#include "core/app/view_editing.h"
#include "core/hydrostatics/placement.h"
#include "core/views/plan_view_painter.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_painter.h"
#include "gui_bench_main.h"
#include "platform/image_surface.h"

namespace {

// Matches the 1600 × 900 side surface that the mouse calls map onto.
constexpr kv::PictureMetrics kPicture{1600, 900, 15.0, 15.0};

// Holds the workspace with kayak8 and the surfaces the workspace's change announcements repaint;
// vertex stays -1 when opening fails or no point passes the pick test.
struct Scene {
  kv::Workspace ws;
  kv::platform::ImageSurface side{1600, 900};
  kv::platform::ImageSurface top{1600, 900};
  kv::platform::ImageSurface bottom{1600, 900};
  kv::platform::ImageSurface front{800, 900};
  kv::platform::ImageSurface section{800, 900};
  int vertex = -1;

  Scene() {
    if (!kv::OpenDesign(ws, std::string(KORVANEL_FIXTURES) + "/kayak8.KVL")) return;
    // Subscribes before the first repaint so that every later mouse call repaints here; the
    // callback captures this, so a Scene must stay where it was built.
    ws.subscribe([this](kv::Change what) { repaint(what); });
    repaint(kv::kViewPictureChanges);
    // A curve point with handles that a press on it picks.
    const kv::Design& d = ws.design;
    // Vertices run from 1 to vertexCount, and the loop stops at the first one found.
    for (int v = 1; v <= d.vertexCount() && vertex == -1; ++v) {
      const kv::Vertex& vx = d.vertices[static_cast<std::size_t>(v)];
      if (!kv::test::DraggablePoint(d, v)) continue;
      // Kept only when a press at the vertex's own scaled position picks that same vertex rather
      // than a nearby handle or point.
      if (kv::PickInSideView(d, ws.view, vx.pos.x * d.modelScale, vx.pos.y * d.modelScale) ==
          kv::PickHit{kv::PickKind::Vertex, v})
        vertex = v;
    }
  }
  void repaint(kv::Change what) {
    const kv::HydroSettings settings = ws.hydroSettings();
    // Any picture-wide change repaints all four windows; otherwise only the views whose flags are
    // set are repainted.
    const bool all = kv::any(what, kv::kViewPictureChanges);
    if (all || kv::any(what, kv::Change::SidePicture))
      kv::StoreSideViewResult(ws.view, ws.design,
                              kv::drawRIGHTVIEWscreen(side, ws.design, ws.hydro, settings, ws.view));
    const kv::PlanViewContext ctx{ws.design, ws.hydro, settings, ws.view};
    if (all || kv::any(what, kv::Change::TopPicture))
      kv::StorePlanViewResult(ws.view, kv::DrawPlanView(kv::PlanSide::Top, top, ctx));
    if (all || kv::any(what, kv::Change::BottomPicture))
      kv::StorePlanViewResult(ws.view, kv::DrawPlanView(kv::PlanSide::Bottom, bottom, ctx));
    if (all)
      kv::StoreStationsViewResult(
          ws.view, kv::drawSECTIONscreens(front, section, ws.design, ws.hydro, settings, ws.view));
  }
  // Button-1 event at the vertex's current position, offset by dy in y; because it reads the
  // current position, the next press follows a released vertex.
  kv::MouseEvent at(double dy) const {
    const kv::Point3D& p = ws.design.vertices[static_cast<std::size_t>(vertex)].pos;
    kv::MouseEvent e;
    e.button = 1;
    e.x = p.x * ws.design.modelScale;
    e.y = p.y * ws.design.modelScale + dy;
    return e;
  }
};

void BM_SideDragStep(benchmark::State& state) {
  Scene s;
  if (s.vertex == -1) {
    state.SkipWithError("no vertex to drag");
    return;
  }
  const kv::MouseEvent press = s.at(0);
  kv::ViewMouseDown(s.ws, kv::ViewId::Side, press, kPicture);
  // The sign of dy flips each step, so the drag swings back and forth around the press point
  // without drifting.
  double dy = 0.5;
  for (auto _ : state) {
    kv::MouseEvent e = press;
    e.y += dy;
    dy = -dy;
    kv::ViewMouseMove(s.ws, kv::ViewId::Side, e, kPicture);
    benchmark::DoNotOptimize(s.side.pixel(800, 450));
  }
  // Releases after timing so the drag ends cleanly.
  kv::ViewMouseUp(s.ws, kv::ViewId::Side);
}
BENCHMARK(BM_SideDragStep)->Unit(benchmark::kMillisecond);

void BM_SideDragRelease(benchmark::State& state) {
  Scene s;
  if (s.vertex == -1) {
    state.SkipWithError("no vertex to drag");
    return;
  }
  double dy = 0.5;
  for (auto _ : state) {
    // The press and the move are untimed; only the release is measured.
    state.PauseTiming();
    kv::ViewMouseDown(s.ws, kv::ViewId::Side, s.at(0), kPicture);
    kv::ViewMouseMove(s.ws, kv::ViewId::Side, s.at(dy), kPicture);
    dy = -dy;
    state.ResumeTiming();
    kv::ViewMouseUp(s.ws, kv::ViewId::Side);
    benchmark::DoNotOptimize(s.side.pixel(800, 450));
  }
}
BENCHMARK(BM_SideDragRelease)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kv::bench::RunBenchmarksWithGui(argc, argv); }
