// The GIF coder on a full-size plans image: mostly white with thin black
// outlines, as a 96 x 48 inch print area at 72 pixels per inch gives it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/export/gif_writer.h"

namespace {

constexpr int kWidth = 96 * 72;
constexpr int kHeight = 48 * 72;

void plansRow(int y, std::uint8_t* row) {
  for (int x = 0; x < kWidth; ++x) {
    // A grid line every inch, a dotted ruler and a few slanted outlines.
    const bool grid = x % 72 == 0 || y % 72 == 0;
    const bool ruler = y < 20 && x % 9 == 0;
    const bool outline = (x + 3 * y) % 2000 == 0 || (2 * x - y) % 3100 == 0;
    row[x] = (grid || ruler || outline) ? kv::kGifBlack : kv::kGifWhite;
  }
}

void BM_GifPlansImage(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    kv::ByteSink sink = [&](const std::uint8_t*, std::size_t n) {
      bytes += n;
      return true;
    };
    benchmark::DoNotOptimize(kv::writeTwoColourGif(kWidth, kHeight, plansRow, sink));
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["ns_per_pixel"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GifPlansImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
