// How much memory the exports take on a large design: a kayak of n chines
// (the design of open_design_bench), its high-quality panel layout, then
// every export written to a file in a scratch folder. Each benchmark
// reports the peak resident memory its step added (peak_MB, from the
// kernel's high-water mark, which the step resets first) and the file's
// size. The 3D DXFs are measured twice: streamed to the file as they are
// written, and with the whole text built in memory first.
//
// Run it on a quiet machine, one benchmark at a time for clean peaks:
//   export_memory_bench --benchmark_filter=Model/500
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../tests/core/hydrostatics/test_hulls.h"
#include "core/app/design_commands.h"
#include "core/app/panel_exports.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/view3d_commands.h"
#include "core/hydrostatics/sections.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/whole_file.h"
#include "core/render3d/dxf_3d.h"
#include "offscreen_main.h"
#include "platform/image_surface.h"

namespace {

namespace fs = std::filesystem;

// The resident set's high-water mark in bytes, and its reset.
double PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb * 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0.0;
}
double Resident() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb * 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0.0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A kayak of n chines opened as File > Open does it.
std::unique_ptr<kv::Workspace> OpenKayak(int chines) {
  auto ws = std::make_unique<kv::Workspace>();
  const std::string text =
      kv::WriteDesignText(kv::testhulls::Kayak(chines, std::max(1, chines / 3), 204.0, 5.0));
  kv::DesignReadResult read = kv::ReadDesignText(text);
  if (!read.ok) return nullptr;
  kv::OpenReadDesign(*ws, std::move(read), "kayak.KVL");
  return ws;
}

struct Scratch {
  fs::path folder = fs::temp_directory_path() / ("korvanel_export_memory_" + std::to_string(::getpid()));
  Scratch() { fs::create_directories(folder); }
  ~Scratch() { fs::remove_all(folder); }
  std::string file(const char* name) const { return (folder / name).string(); }
};

// Runs `step` once per iteration and reports the peak memory it added above
// what was resident before it, and the size of `path` afterwards.
template <class Step>
void Measure(benchmark::State& state, const std::string& path, Step&& step) {
  double peak = 0;
  for (auto _ : state) {
    // Freed memory goes back to the system first, so that the step's own
    // allocations show in the high-water mark.
    ::malloc_trim(0);
    const double before = Resident();
    ResetPeak();
    if (!step()) {
      state.SkipWithError("the export failed");
      return;
    }
    peak = std::max(peak, PeakResident() - before);
  }
  std::error_code ec;
  const auto size = path.empty() ? 0 : fs::file_size(path, ec);
  state.counters["peak_MB"] = peak / 1048576.0;
  state.counters["file_MB"] = static_cast<double>(ec ? 0 : size) / 1048576.0;
}

void BM_HighQualityLayout(benchmark::State& state) {
  const auto ws = OpenKayak(static_cast<int>(state.range(0)));
  Measure(state, "", [&] {
    const bool opened = kv::OpenPanelLayout(*ws, true, 1200, 700);
    kv::ClosePanelLayout(*ws);
    return opened;
  });
}

// The panel exports of the open high-quality layout with every box ticked
// and a print area round the whole layout.
enum class PanelKind { Dxf, Offsets, Image };
void BM_PanelExport(benchmark::State& state, PanelKind kind) {
  const auto ws = OpenKayak(static_cast<int>(state.range(0)));
  if (!kv::OpenPanelLayout(*ws, true, 1200, 700)) {
    state.SkipWithError("the layout did not open");
    return;
  }
  kv::PanelLayout& l = ws->panelLayout;
  for (int b = 0; b < kv::kLayoutBoxCount; ++b) l.boxes[static_cast<std::size_t>(b)] = true;
  l.printAreaA = kv::Point2D{-48, 192, 0};
  l.printAreaB = kv::Point2D{264, -48, 0};
  Scratch scratch;
  const std::string path = scratch.file("export");
  kv::FullSizeImagePlan plan;
  kv::PlanFullSizeImage(l, 2, plan);
  kv::platform::ImageSurface tile(std::max(plan.tileWidth, 1), std::max(plan.tileHeight, 1));
  Measure(state, path, [&] {
    switch (kind) {
      case PanelKind::Dxf:
        return kv::ExportPanelDxf(*ws, path).empty();
      case PanelKind::Offsets:
        return kv::ExportPanelOffsets(*ws, path, kv::OffsetsFormat::InchDecimals).empty();
      case PanelKind::Image:
        return kv::ExportFullSizeImage(*ws, tile, plan, path).empty();
    }
    return false;
  });
  kv::ClosePanelLayout(*ws);
}

// The two 3D DXFs: as the program writes them (streamed), and with the
// whole text built first and written in one go.
void BM_Model3D(benchmark::State& state, bool streamed) {
  const auto ws = OpenKayak(static_cast<int>(state.range(0)));
  Scratch scratch;
  const std::string path = scratch.file("model.dxf");
  Measure(state, path, [&] {
    if (streamed) return kv::Export3DModel(*ws, kv::MeshOptions{}, path).written;
    kv::Design design = ws->design;
    design.stationCount =
        ws->hydro.uniformStationCount > 0 ? ws->hydro.uniformStationCount : ws->stationCount();
    kv::HydroState hydro;
    kv::HydroSettings settings = ws->hydroSettings();
    kv::makesectionsWITHVERTICES(design, hydro, settings);
    kv::MeshStore mesh;
    if (!kv::InitKayakVerts(design, hydro.stations, kv::MeshOptions{}, mesh).ok()) return false;
    return static_cast<bool>(kv::ReplaceFileContents(path, kv::dxfModelText(mesh, design)));
  });
}

void BM_WireFrame3D(benchmark::State& state, bool streamed) {
  const auto ws = OpenKayak(static_cast<int>(state.range(0)));
  Scratch scratch;
  const std::string path = scratch.file("wire.dxf");
  Measure(state, path, [&] {
    if (streamed) return kv::Export3DWireFrame(*ws, path).written;
    kv::Design design = ws->design;
    design.stationCount = 300;
    kv::HydroState hydro;
    kv::HydroSettings settings = ws->hydroSettings();
    kv::makesectionsWITHVERTICES(design, hydro, settings);
    return static_cast<bool>(kv::ReplaceFileContents(path, kv::dxfWireFrameText(design, hydro.stations)));
  });
}

#define KV_SIZES ->Arg(100)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kSecond)->Iterations(1)
BENCHMARK(BM_HighQualityLayout) KV_SIZES;
BENCHMARK_CAPTURE(BM_PanelExport, Dxf, PanelKind::Dxf) KV_SIZES;
BENCHMARK_CAPTURE(BM_PanelExport, Offsets, PanelKind::Offsets) KV_SIZES;
BENCHMARK_CAPTURE(BM_PanelExport, Image, PanelKind::Image) KV_SIZES;
BENCHMARK_CAPTURE(BM_Model3D, Streamed, true) KV_SIZES;
BENCHMARK_CAPTURE(BM_Model3D, InMemory, false) KV_SIZES;
BENCHMARK_CAPTURE(BM_WireFrame3D, Streamed, true) KV_SIZES;
BENCHMARK_CAPTURE(BM_WireFrame3D, InMemory, false) KV_SIZES;

}  // namespace

KORVANEL_OFFSCREEN_BENCHMARK_MAIN()
