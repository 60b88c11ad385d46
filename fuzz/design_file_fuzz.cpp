// Fuzz target: a design file through the whole road a user's file takes.
// Any bytes must give a read result without a crash, a leak, undefined
// behaviour or a hang. A design that was read must then
//  * save and read back to the same file text;
//  * open (the post-load steps and the passes, then a pass of Timer1) and
//    leave every value of the design finite and every read-out a number;
//  * be drawn by every painter on a small picture (the side, top and bottom
//    views, each also as the active view, the stations window and the volume
//    graph), and by the resistance chart, with finite coordinates only;
//  * save after all that and read back to the same file text.
// Run with a time limit per input (scripts/fuzz.sh: -timeout=5) and a memory
// limit, so that a slow path or a huge allocation is a finding too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/workspace.h"
#include "core/hydrostatics/resistance.h"
#include "core/hydrostatics/volume_graph.h"
#include "core/model/design_bounds.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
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

  PaintEverything(ws);

  // View > Drag Curves: the pass, then the chart.
  ws.recalculate();
  CheckFinite(ws, "after the pass of the drag curves");
  Picture chart(160, 120);
  kv::PaintResistanceChart(chart, ws.designLoaded(), ws.hydro.waterlineLength, ws.hydro.wettedSurface,
                           ws.hydro.hullSpeed);
  CheckPicture(chart, "the resistance chart");

  SavesAndReadsBack(ws.design, "after opening and drawing");
  return 0;
}
