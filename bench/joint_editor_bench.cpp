// The joint editor on the 8-panel kayak at high quality (1000 plan
// stations), one joint across panel 6 split into two segments: a drag step
// (the vertex moved and the editor's picture redrawn, 569 x 441 pixels, as
// every mouse move does) and a release (the layout's plates cut anew along
// the joint and the layout repainted at 1600 x 900).
#include <benchmark/benchmark.h>

#include <string>

#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/puzzle_joint_commands.h"
#include "core/geometry/bezier.h"
#include "core/layout/draw_panels.h"
#include "gui_bench_main.h"
#include "platform/image_surface.h"

namespace {

kv::MouseEvent at(double x, double y) {
  kv::MouseEvent e;
  e.button = 1;
  e.x = x;
  e.y = y;
  return e;
}

struct Editing {
  kv::Workspace ws;
  kv::JointEditor ed;
  kv::platform::ImageSurface editor{569, 441};
  kv::Point3D vertex;

  Editing() {
    ws.prefs.blueprintStationCount = 1000;
    if (!kv::OpenDesign(ws, std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"))
      throw std::runtime_error("kayak8");
    kv::SelectJointPanel(ws, 6);
    kv::AddJointAtSliders(ws, 80, 80);
    if (!kv::OpenPanelLayout(ws, true, 1600, 900) || !kv::OpenJointEditor(ws, ed))
      throw std::runtime_error("open");
    kv::RedrawJointEditor(ws, ed, editor);
    const kv::JointSegment g = ws.design.puzzleJoints[1].segments[1];
    vertex = kv::BezierPoint(g.p0, g.p1, g.p2, g.p3, 0.5);
    kv::ToggleAddVertexMode(ed.edit);
    kv::JointEditorPress(ws, ed, at(vertex.x, vertex.y));
    kv::JointEditorRelease(ws, ed);
    kv::ToggleAddVertexMode(ed.edit);
    vertex = ws.design.puzzleJoints[1].segments[2].p0;
  }
};

void BM_JointDragStep(benchmark::State& state) {
  Editing e;
  kv::JointEditorPress(e.ws, e.ed, at(e.vertex.x, e.vertex.y));
  double dx = 0.0;
  for (auto _ : state) {
    dx = dx > 1.0 ? 0.0 : dx + 0.01;
    kv::JointEditorMove(e.ws, e.ed, at(e.vertex.x + dx, e.vertex.y));
    kv::RedrawJointEditor(e.ws, e.ed, e.editor);
    benchmark::DoNotOptimize(e.editor.pixel(10, 10));
  }
}
BENCHMARK(BM_JointDragStep)->Unit(benchmark::kMicrosecond);

void BM_JointDragRelease(benchmark::State& state) {
  Editing e;
  kv::platform::ImageSurface layout(1600, 900);
  for (auto _ : state) {
    kv::JointEditorPress(e.ws, e.ed, at(e.vertex.x, e.vertex.y));
    kv::JointEditorMove(e.ws, e.ed, at(e.vertex.x + 0.5, e.vertex.y));
    kv::JointEditorRelease(e.ws, e.ed);
    kv::drawpanels(layout, e.ws.panelLayout, e.ws.design, e.ws.hydro, kv::PanelLayoutDrawInputs(e.ws));
    benchmark::DoNotOptimize(layout.pixel(10, 10));
  }
}
BENCHMARK(BM_JointDragRelease)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kv::bench::RunBenchmarksWithGui(argc, argv); }
