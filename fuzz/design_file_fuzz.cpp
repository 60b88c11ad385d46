// Fuzz target: a design file through the whole road a user's file takes.
// Any bytes must give a read result without a crash, a leak, undefined
// behaviour or a hang. A design that was read must then
//  * save and read back to the same file text;
//  * open (the post-load steps and the passes, then a pass of Timer1) and
//    leave every value of the design finite and every read-out a number;
//  * be drawn by every painter on a small picture (the side, top and bottom
//    views, each also as the active view, the stations window and the volume
//    graph), and by the resistance chart, with finite coordinates only;
//  * save after all that and read back to the same file text;
//  * saved at once after opening, open again and save to the same text
//    (open, save, open, save is a fixed point);
//  * be developed as the quick preview opens its layout, and give the three
//    panel exports (offsets, 2D DXF, a small full-size image) and the 3D
//    mesh with finite numbers only.
// Run with a time limit per input (scripts/fuzz.sh: -timeout=5) and a memory
// limit, so that a slow path or a huge allocation is a finding too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/panel_exports.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/view3d_commands.h"
#include "core/app/workspace.h"
#include "core/hydrostatics/resistance.h"
#include "core/hydrostatics/volume_graph.h"
#include "core/model/design_bounds.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/render3d/mesh_store.h"
#include "core/views/plan_view_painter.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_painter.h"
#include "counting_surface.h"
#include "support/readout_check.h"

namespace {

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The design saves, and the file reads back to a design that saves the same.
void SavesAndReadsBack(const kv::Design& d, const char* when) {
  const std::string saved = kv::WriteDesignText(d);
  const kv::DesignReadResult again = kv::ReadDesignText(saved);
  if (!again.ok) Finding(std::string("a design saved ") + when + " does not read back: " + again.problem);
  if (kv::WriteDesignText(again.design) != saved)
    Finding(std::string("a design saved ") + when + " reads back to another design");
}

// Pictures without pixels: the painters' work, not the pixels, is what the
// road checks.
using Picture = kv::fuzz::CountingSurface;

void CheckPicture(const Picture& s, const char* painter) {
  if (s.nonFinite != 0) Finding(std::string(painter) + " drew at a coordinate that is not finite");
}

// Every painter on a small picture, as the view windows call them.
void PaintEverything(kv::Workspace& ws) {
  const kv::HydroSettings settings = ws.hydroSettings();
  for (const kv::ViewId active : {kv::ViewId::None, kv::ViewId::Side, kv::ViewId::Top, kv::ViewId::Bottom}) {
    ws.view.activeView = active;
    Picture side(160, 120);
    kv::StoreSideViewResult(ws.view, ws.design,
                            kv::drawRIGHTVIEWscreen(side, ws.design, ws.hydro, settings, ws.view));
    CheckPicture(side, "the side view");
    for (const kv::PlanSide plan : {kv::PlanSide::Top, kv::PlanSide::Bottom}) {
      Picture picture(160, 120);
      const kv::PlanViewContext ctx{ws.design, ws.hydro, settings, ws.view};
      kv::StorePlanViewResult(ws.view, kv::DrawPlanView(plan, picture, ctx));
      CheckPicture(picture, "a plan view");
    }
  }
  ws.view.activeView = kv::ViewId::None;
  Picture front(120, 60);
  Picture section(60, 60);
  kv::StoreStationsViewResult(ws.view,
                              kv::drawSECTIONscreens(front, section, ws.design, ws.hydro, settings, ws.view));
  CheckPicture(front, "the stations window");
  CheckPicture(section, "the stations window's section");
  Picture volume(160, 60);
  kv::PaintVolumeDistribution(volume, ws.hydro);
  CheckPicture(volume, "the volume graph");
}

void CheckFinite(const kv::Workspace& ws, const char* when) {
  if (!kv::DesignIsFinite(ws.design)) Finding(std::string("a value of the design is not finite ") + when);
  const std::vector<std::string> bad = kv::test::NonNumberReadOuts(ws.hydro);
  if (!bad.empty()) Finding(std::string("a read-out is not a number ") + when + ": " + bad.front());
}

// The design as saved right after it was opened opens to a design that
// saves the same text: opening settles a design once and for all.
void OpenSaveIsAFixedPoint(const std::string& saved) {
  kv::DesignReadResult r = kv::ReadDesignText(saved);
  if (!r.ok) Finding("a design saved after opening does not read back: " + r.problem);
  kv::Workspace again;
  if (!kv::OpenReadDesign(again, std::move(r), "again.KVL"))
    Finding("a design saved after opening does not open");
  again.timer1Pass();
  if (kv::WriteDesignText(again.design) != saved)
    Finding("open, save, open, save is not a fixed point: the second save differs");
}

bool Finite(const kv::LitVertex& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Plans > Quick Preview Panels with the exports of its window, then the 3D
// view's mesh. A design whose panels cannot be developed is told so and is
// no finding; a number that is not finite in any export is.
void DevelopAndExport(kv::Workspace& ws) {
  if (kv::OpenPanelLayout(ws, false, 160, 120)) {
    for (bool& box : ws.panelLayout.boxes) box = true;
    const kv::LayoutExportInputs inputs = kv::PanelLayoutExportInputs(ws);
    std::string error;
    kv::PanelLayoutDxf(ws.panelLayout, ws.design, inputs, error);
    if (error.find("not a number") != std::string::npos) Finding("the 2D DXF export: " + error);
    error.clear();
    kv::offsetsTableText(kv::PanelLayoutOffsets(ws.panelLayout, ws.design, inputs.lastDeckPanel),
                         kv::OffsetsFormat::InchDecimals, error);
    if (error.find("not a number") != std::string::npos) Finding("the offsets table: " + error);
    // The full-size image at its smallest scale, each tile drawn without
    // pixels and its rows read as blank.
    kv::FullSizeImagePlan plan;
    if (kv::PlanFullSizeImage(ws.panelLayout, kv::kImageScaleSteps - 1, plan).empty() &&
        static_cast<long>(plan.width) * plan.height <= 4L * 1024 * 1024) {
      Picture tile(plan.tileWidth, plan.tileHeight);
      kv::WriteFullSizeImage(
          tile, plan, ws.panelLayout, ws.design, ws.hydro, kv::PanelLayoutDrawInputs(ws), "fuzz", {},
          [](const std::uint8_t*, std::size_t) { return true; },
          [&](int, std::uint8_t* blue) { std::fill(blue, blue + plan.tileWidth, std::uint8_t{255}); });
      CheckPicture(tile, "the full-size image");
    }
    kv::ClosePanelLayout(ws);
  }
  const std::optional<kv::View3DOpening> opening = kv::Open3DView(ws);
  if (!opening) return;
  kv::MeshStore mesh;
  if (kv::InitKayakVerts(ws.design, ws.hydro.stations, kv::MeshOptions{}, mesh).ok()) {
    for (const auto* list : {&mesh.panelStripVerts, &mesh.lineRibbonVerts}) {
      for (const kv::LitVertex& v : *list)
        if (!Finite(v)) Finding("the 3D mesh holds a point that is not finite");
    }
  }
  kv::Close3DView(ws, *opening);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kv::DesignReadResult r = kv::ReadDesignText(bytes);

  // The wizard accepts a subset of the versions, never more.
  const kv::DesignReadResult wizard = kv::ReadDesignText(bytes, kv::DesignVersions::Wizard);
  if (wizard.ok && !r.ok) Finding("the wizard's read-back accepted a file that Open refuses");
  if (!r.ok) return 0;
  SavesAndReadsBack(r.design, "as read");

  // The open road, headless: the post-load steps and both passes, then the
  // pass of Timer1 that follows.
  kv::Workspace ws;
  if (!kv::OpenReadDesign(ws, std::move(r), "fuzz.KVL")) Finding("a design that was read does not open");
  ws.timer1Pass();
  CheckFinite(ws, "after opening");
  OpenSaveIsAFixedPoint(kv::WriteDesignText(ws.design));

  PaintEverything(ws);

  // View > Drag Curves: the pass, then the chart.
  ws.recalculate();
  CheckFinite(ws, "after the pass of the drag curves");
  Picture chart(160, 120);
  kv::PaintResistanceChart(chart, ws.designLoaded(), ws.hydro.waterlineLength, ws.hydro.wettedSurface,
                           ws.hydro.hullSpeed);
  CheckPicture(chart, "the resistance chart");

  DevelopAndExport(ws);
  CheckFinite(ws, "after the panel layout and the 3D view");

  SavesAndReadsBack(ws.design, "after opening, drawing and developing");
  return 0;
}
