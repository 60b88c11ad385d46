// The full-size image of the 8-panel kayak's panel layout (the default print
// area with the deck and hull panels, plates and mirrored plates ticked):
// the whole export at scale 1 (drawing every tile and encoding), and the
// LZW coder on its pixels beside giflib's encoder on the same pixels. Beside
// it the same kayak made 600 inches long, whose default print area is a row
// of 102 sheets by 8: its image at scale 1/4 (9.5 million pixels in 816
// tiles), with the same boxes and with every drawing ticked.
// Run each benchmark on its own (--benchmark_filter) to read its peak
// memory (max_rss_mb, the process's high-water mark).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/panel_exports.h"
#include "core/app/panel_layout_commands.h"
#include "offscreen_main.h"
#include "platform/image_surface.h"
#ifdef KORVANEL_HAVE_GIFLIB
#include <gif_lib.h>
#endif

namespace {

using namespace kv;

// Holds the kayak with its design opened, its panel layout opened and the deck, hull, plate and
// mirrored-plate boxes ticked, and the full-size image plan made from that layout; the steps run
// in this order because each one reads what the one before it set up.
struct Kayak {
  Workspace ws;
  FullSizeImagePlan plan;
  explicit Kayak(const std::string& path = std::string(KORVANEL_FIXTURES) + "/kayak8.KVL", int scale = 0,
                 bool everything = false) {
    OpenDesign(ws, path);
    OpenPanelLayout(ws, true, 1000, 560);
    for (LayoutBox b : {LayoutBox::Deck, LayoutBox::Hull, LayoutBox::DeckPlates, LayoutBox::HullPlates,
                        LayoutBox::MirrorDeckPlates, LayoutBox::MirrorHullPlates})
      ws.panelLayout.setBox(b, true);
    if (everything) {
      // Every box is first set to true, and then RenderGrid alone is set back to false.
      ws.panelLayout.boxes.fill(true);
      ws.panelLayout.setBox(LayoutBox::RenderGrid, false);
    }
    // The plan is made last, so it sees the boxes as ticked above.
    PlanFullSizeImage(ws.panelLayout, scale, plan);
  }
};

// Built on the first call and shared by the scale-1 export, pixels() and both LZW coders, so
// opening the design is never part of a timing.
Kayak& kayak() {
  static Kayak k;
  return k;
}

// kayak8 with a hull length of 600 inches, written once to a temporary file.
std::string longKayakFile() {
  // The lambda runs once, so the file is written only once per process however many benchmarks use
  // it.
  static const std::string path = [] {
    std::ifstream in(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The second line of the text is the text between the first and the second newline; for
    // "A\nB\nC", first is 1, second is 3, and replace(2, 1, "600") gives "A\n600\nC".
    const std::size_t first = text.find('\n');
    const std::size_t second = text.find('\n', first + 1);
    text.replace(first + 1, second - first - 1, "600");
    const auto p = std::filesystem::temp_directory_path() / "korvanel_bench_long_kayak.KVL";
    // The unnamed stream is flushed and closed at the end of this statement, before the path is
    // returned, so a later OpenDesign reads the whole text.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }();
  return path;
}

// ru_maxrss is the process's peak resident size, which Linux reports in kilobytes, so dividing by
// 1024 gives megabytes; it includes every static Kayak and pixel image built earlier in the run.
double maxRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The image's pixels as colour indexes, drawn once.
const std::vector<std::uint8_t>& pixels() {
  // Renders tile by tile as the export does, then keeps one colour index per pixel in a width ×
  // height buffer that starts all white.
  static const std::vector<std::uint8_t> image = [] {
    Kayak& k = kayak();
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(k.plan.width) * static_cast<std::size_t>(k.plan.height));
    platform::ImageSurface tile(k.plan.tileWidth, k.plan.tileHeight);
    // Drawn here, so that the coders' timings hold no drawing.
    const auto w = static_cast<std::size_t>(k.plan.width);
    out.assign(w * static_cast<std::size_t>(k.plan.height), kGifWhite);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(k.plan.tileWidth));
    const PanelLayout& l = k.ws.panelLayout;
    LayoutTile t;
    for (int r = 0; r < k.plan.tilesY; ++r)
      for (int n = 0; n < k.plan.tilesX; ++n) {
        // Columns step right from xMin and rows step down from yMax, one sheet per tile; for n = 2
        // and a sheet width of 48, left is xMin + 96 and right is xMin + 144.
        t.left = k.plan.xMin + n * l.sheetWidth;
        t.right = t.left + l.sheetWidth;
        t.top = k.plan.yMax - r * l.sheetHeight;
        t.bottom = t.top - l.sheetHeight;
        RenderLayoutTile(tile, l, k.ws.design, k.ws.hydro, PanelLayoutDrawInputs(k.ws), t);
        // A blue value of 0 becomes black and any other value becomes white; tile (r, n) row y
        // lands at image row r·tileHeight + y and columns from n·tileWidth.
        for (int y = 0; y < k.plan.tileHeight; ++y) {
          tile.blueRow(y, row.data());
          for (int x = 0; x < k.plan.tileWidth; ++x)
            out[static_cast<std::size_t>(r * k.plan.tileHeight + y) * w +
                static_cast<std::size_t>(n * k.plan.tileWidth + x)] =
                row[static_cast<std::size_t>(x)] == 0 ? kGifBlack : kGifWhite;
        }
      }
    return out;
  }();
  return image;
}

// Each iteration builds a fresh tile surface and runs the whole export; the sink only counts bytes
// and always returns true, and the row reader hands over the tile's blue channel.
void runFullImage(benchmark::State& state, Kayak& k) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    platform::ImageSurface tile(k.plan.tileWidth, k.plan.tileHeight);
    // Reset each iteration, so file_bytes holds the size of the last export alone.
    bytes = 0;
    ByteSink sink = [&](const std::uint8_t*, std::size_t n) {
      bytes += n;
      return true;
    };
    benchmark::DoNotOptimize(WriteFullSizeImage(
        tile, k.plan, k.ws.panelLayout, k.ws.design, k.ws.hydro, PanelLayoutDrawInputs(k.ws),
        FullSizeImageStamp(k.ws), {}, sink, [&](int y, std::uint8_t* blue) { tile.blueRow(y, blue); }));
  }
  state.counters["width"] = k.plan.width;
  state.counters["height"] = k.plan.height;
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["max_rss_mb"] = maxRssMb();
}

void BM_FullImageScale1(benchmark::State& state) { runFullImage(state, kayak()); }
BENCHMARK(BM_FullImageScale1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongHullQuarterScale(benchmark::State& state) {
  // Opened once, on this benchmark's first run, with scale argument 2, so neither the file writing
  // nor the opening is timed.
  static Kayak k(longKayakFile(), 2);
  runFullImage(state, k);
}
BENCHMARK(BM_LongHullQuarterScale)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongHullQuarterScaleEverything(benchmark::State& state) {
  static Kayak k(longKayakFile(), 2, true);
  runFullImage(state, k);
}
BENCHMARK(BM_LongHullQuarterScaleEverything)->Unit(benchmark::kMillisecond)->Iterations(3);

// Encodes the pixels drawn once by pixels(), so the time covers only the coder: each row is copied
// out of that buffer.
void BM_LzwOwnCoder(benchmark::State& state) {
  const auto& px = pixels();
  const Kayak& k = kayak();
  const auto w = static_cast<std::size_t>(k.plan.width);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    ByteSink sink = [&](const std::uint8_t*, std::size_t n) {
      bytes += n;
      return true;
    };
    const GifRowSource rows = [&](int y, std::uint8_t* row) {
      std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w), w, row);
    };
    benchmark::DoNotOptimize(writeTwoColourGif(k.plan.width, k.plan.height, rows, sink));
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  // Iterations times pixel count, made a rate and then inverted, gives the time spent per pixel.
  state.counters["ns_per_pixel"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(px.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LzwOwnCoder)->Unit(benchmark::kMillisecond);

#ifdef KORVANEL_HAVE_GIFLIB
void BM_LzwGiflib(benchmark::State& state) {
  const auto& px = pixels();
  const Kayak& k = kayak();
  const auto w = static_cast<std::size_t>(k.plan.width);
  std::size_t bytes = 0;
  std::vector<GifPixelType> line(w);
  for (auto _ : state) {
    bytes = 0;
    int error = 0;
    // bytes is passed as giflib's user data; the write callback adds each block's length to it and
    // returns n, so giflib treats every block as written.
    GifFileType* gif = EGifOpen(
        &bytes,
        [](GifFileType* g, const GifByteType*, int n) {
          *static_cast<std::size_t*>(g->UserData) += static_cast<std::size_t>(n);
          return n;
        },
        &error);
    // A two-entry map: index 0 is black and index 1 is white.
    GifColorType colours[2] = {{0, 0, 0}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    // Selects GIF89.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, k.plan.width, k.plan.height, 1, 0, map);
    // A full-frame image that is not interlaced and has no local colour map.
    EGifPutImageDesc(gif, 0, 0, k.plan.width, k.plan.height, false, nullptr);
    for (int y = 0; y < k.plan.height; ++y) {
      std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w), w, line.begin());
      EGifPutLine(gif, line.data(), k.plan.width);
    }
    // The file is closed before the map is freed.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["ns_per_pixel"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(px.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LzwGiflib)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

KORVANEL_OFFSCREEN_BENCHMARK_MAIN();
