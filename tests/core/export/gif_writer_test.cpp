/*
 * Tests the two-colour GIF writer and the tile reader that feeds it, using a strict decoder
 * written here. writeImage passes rows from a pixel vector through the writer's row callback and
 * collects the output through a sink that appends to a byte vector. decodeGif checks the fixed
 * header fields, gathers the data sub-blocks and replays the LZW codes, and returns the first
 * fault it finds as a string. Byte-level tests compare the bytes after the 44-byte header, and
 * round trips compare the decoded pixels, block sizes, clear codes and widest code. The tile tests
 * build rows with gifTileRow after checkGifTiles accepts the store.
 */
#include "core/export/gif_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A strict GIF reader of the kind image programs use: the code width grows
// when the decoder's running code count passes the next power of two, and
// the image data must end with the end code in its last byte.
struct Decoded {
  Decoded() = default;
  // Lets decodeGif report a fault by returning a brace-initialised string; every other field then
  // keeps its default.
  Decoded(std::string e) : error(std::move(e)) {}
  std::string error;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  // Length of each data sub-block in order, so tests can require every block but the last to be
  // full.
  std::vector<int> blockSizes;
  int clearCodes = 0;
  // Widest code read, in bits, including clear codes.
  int maxWidthSeen = 0;
};

Decoded decodeGif(const Bytes& f) {
  Decoded d;
  // Reads a 16-bit little-endian value, the byte order GIF uses for sizes.
  auto word = [&](std::size_t at) { return f[at] | (f[at + 1] << 8); };
  // 46 bytes is the 44-byte header plus at least a block terminator and the trailer.
  if (f.size() < 46 || std::string(f.begin(), f.begin() + 6) != "GIF89a") return {"header"};
  d.width = word(6);
  d.height = word(8);
  // Checks fixed positions: the screen flags at 10, the extension at 25 and 26, and the image
  // descriptor at 33, whose size at 38 and 40 must match the screen size; byte 43 must give a
  // minimum code size of 2.
  if (f[10] != 0x91 || f[25] != 0x21 || f[26] != 0xF9 || f[33] != 0x2C || word(38) != d.width ||
      word(40) != d.height || f[42] != 0 || f[43] != 2)
    return {"descriptor"};
  Bytes data;
  std::size_t at = 44;
  // Sub-blocks are a length byte followed by that many bytes, and a zero length ends them; their
  // contents are joined into one bit stream.
  while (true) {
    if (at >= f.size()) return {"blocks run off the file"};
    const int n = f[at++];
    if (n == 0) break;
    d.blockSizes.push_back(n);
    if (at + static_cast<std::size_t>(n) > f.size()) return {"short block"};
    data.insert(data.end(), f.begin() + static_cast<long>(at), f.begin() + static_cast<long>(at + n));
    at += static_cast<std::size_t>(n);
  }
  // The trailer must be the very last byte, so no bytes may follow it.
  if (at + 1 != f.size() || f[at] != 0x3B) return {"trailer"};

  std::vector<std::vector<std::uint8_t>> table;
  // With a minimum code size of 2, codes 0 and 1 are the two colours, 2 and 3 are unused colours,
  // 4 is clear and 5 is end; the placeholders keep new strings starting at code 6.
  auto resetTable = [&] {
    table.clear();
    table.push_back({0});
    table.push_back({1});
    table.push_back({});
    table.push_back({});
    table.push_back({});
    table.push_back({});
  };
  resetTable();
  // The first code width is the minimum code size plus one.
  int width = 3;
  std::size_t bit = 0;
  int prev = -1;
  bool ended = false;
  while (!ended) {
    if (bit + static_cast<std::size_t>(width) > data.size() * 8) return {"data ends before the end code"};
    int code = 0;
    // Codes are packed least significant bit first, and a code may straddle a byte boundary.
    for (int i = 0; i < width; ++i, ++bit) code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
    d.maxWidthSeen = std::max(d.maxWidthSeen, width);
    if (code == 4) {
      ++d.clearCodes;
      resetTable();
      width = 3;
      prev = -1;
      continue;
    }
    if (code == 5) {
      ended = true;
      break;
    }
    std::vector<std::uint8_t> entry;
    // A known code that is not 2 to 5 outputs its string and, after a previous code, adds that
    // code's string plus this string's first pixel.
    if (code < static_cast<int>(table.size()) && (code < 2 || code > 5)) {
      entry = table[static_cast<std::size_t>(code)];
      if (prev >= 0) {
        auto grown = table[static_cast<std::size_t>(prev)];
        grown.push_back(entry[0]);
        table.push_back(grown);
      }
    } else if (code == static_cast<int>(table.size()) && prev >= 0) {
      entry = table[static_cast<std::size_t>(prev)];
      entry.push_back(entry[0]);
      table.push_back(entry);
    } else {
      return {"bad code " + std::to_string(code)};
    }
    d.pixels.insert(d.pixels.end(), entry.begin(), entry.end());
    prev = code;
    // The width grows once the table holds 2^width entries, checked after each code, and stops at
    // 12 bits.
    if (static_cast<int>(table.size()) >= (1 << width) && width < 12) ++width;
  }
  // Rounding the bits read up to whole bytes must give exactly the data length, so the end code
  // must sit in the last byte; for example, an end code ending at bit 17 needs exactly 3 data
  // bytes.
  if ((bit + 7) / 8 != data.size()) return {"bytes after the end code"};
  if (d.pixels.size() != static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height))
    return {"pixel count"};
  return d;
}

Bytes writeImage(int w, int h, const std::vector<std::uint8_t>& px, std::string* message = nullptr) {
  Bytes out;
  ByteSink sink = [&](const std::uint8_t* p, std::size_t n) {
    out.insert(out.end(), p, p + n);
    return true;
  };
  const std::string m = writeTwoColourGif(
      w, h,
      [&](int y, std::uint8_t* row) {
        // The writer asks for row y and gives a w-byte buffer, which is filled from px in
        // row-major order.
        for (int x = 0; x < w; ++x) row[x] = px[static_cast<std::size_t>(y * w + x)];
      },
      sink);
  if (message) *message = m;
  return out;
}

// Skips the 44 header bytes, keeping the sub-blocks, the terminator and the trailer.
Bytes imageData(const Bytes& f) { return Bytes(f.begin() + 44, f.end()); }

TEST(GifLzw, OnePixelImagesAreClearPixelEndInOneTwoByteBlock) {
  // Clear 4, the pixel and end 5, each at 3 bits, least significant bit first.
  EXPECT_EQ(imageData(writeImage(1, 1, {0})), (Bytes{2, 0x44, 0x01, 0, 0x3B}));
  // Traced for pixel 1: code 4 in bits 0 to 2, code 1 shifted by 3 gives 8, and the low bit of 5
  // at bit 6 gives 64, so the first byte is 0x4C; the top bit of 5 becomes 0x01.
  EXPECT_EQ(imageData(writeImage(1, 1, {1})), (Bytes{2, 0x4C, 0x01, 0, 0x3B}));
}

TEST(GifLzw, FiveWhitePixelsGrowTheEndCodeToFourBits) {
  // Five white pixels: clear, 1, 6, 6 at 3 bits; the last string makes the
  // decoder's eighth code, so the end code comes at 4 bits.
  EXPECT_EQ(imageData(writeImage(5, 1, {1, 1, 1, 1, 1})), (Bytes{2, 0x8C, 0x5D, 0, 0x3B}));
}

TEST(GifLzw, HeaderAndColourTable) {
  // A width of 300 is written low byte first as 44 and 1, at positions 6 and 38.
  const Bytes f = writeImage(300, 2, std::vector<std::uint8_t>(600, 1));
  const Bytes head(f.begin(), f.begin() + 44);
  const Bytes want = {'G', 'I', 'F', '8',  '9', 'a', 44,  1,  2,  0,  0x91, 0,    0, 0, 0,
                      0,   255, 255, 255,  155, 155, 155, 55, 55, 55, 0x21, 0xF9, 4, 0, 0,
                      0,   0,   0,   0x2C, 0,   0,   0,   0,  44, 1,  2,    0,    0, 2};
  EXPECT_EQ(head, want);
}

// Builds test pixels. Kind 0 is all 1, kind 1 is all 0, kind 2 is stripes, kind 3 is sparse black
// and any other kind is even noise. The random generator advances on every pixel with a fixed
// seed, so each call gives the same image.
std::vector<std::uint8_t> pattern(int w, int h, int kind) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < px.size(); ++i) {
    const int x = static_cast<int>(i % static_cast<std::size_t>(w));
    const int y = static_cast<int>(i / static_cast<std::size_t>(w));
    seed = seed * 1664525u + 1013904223u;
    switch (kind) {
      case 0:
        px[i] = 1;
        break;
      case 1:
        px[i] = 0;
        break;
      case 2:
        px[i] = (x / 3 + y) % 2;
        break;  // stripes across rows
      case 3:
        // The top byte ranges from 0 to 255; values below 40 make about one pixel in six black.
        px[i] = (seed >> 24) < 40 ? 0 : 1;
        break;  // sparse black noise
      default:
        px[i] = (seed >> 31);
        break;  // even noise
    }
  }
  return px;
}

TEST(GifLzw, RoundTripsThroughAStrictDecoder) {
  struct Case {
    int w, h, kind;
  };
  // The cases cover one pixel, single rows and columns, each pattern kind and images large enough
  // to fill many sub-blocks.
  const Case cases[] = {{1, 1, 0},   {2, 1, 1},   {7, 1, 0},     {1, 9, 2},     {13, 11, 3},
                        {64, 64, 2}, {255, 3, 4}, {300, 300, 3}, {517, 263, 4}, {1000, 800, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " kind " + std::to_string(c.kind));
    const auto px = pattern(c.w, c.h, c.kind);
    const Decoded d = decodeGif(writeImage(c.w, c.h, px));
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.width, c.w);
    EXPECT_EQ(d.height, c.h);
    EXPECT_EQ(d.pixels, px);
    // The writer must fill each sub-block to 255 bytes before starting the next one.
    for (std::size_t i = 0; i + 1 < d.blockSizes.size(); ++i) EXPECT_EQ(d.blockSizes[i], 255);
  }
}

TEST(GifLzw, EveryLengthOfOneColourRowEndsCleanly) {
  // Runs of one colour walk the code count through every power of two, where
  // the end code's width changes.
  for (int n = 1; n <= 2200; n += (n < 300 ? 1 : 37)) {
    SCOPED_TRACE(n);
    const auto px = pattern(n, 1, 0);
    const Decoded d = decodeGif(writeImage(n, 1, px));
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.pixels, px);
  }
}

TEST(GifLzw, CodeWidthGrowsToElevenThenClearsAtTwelve) {
  const auto px = pattern(400, 400, 4);
  const Decoded d = decodeGif(writeImage(400, 400, px));
  ASSERT_EQ(d.error, "");
  EXPECT_EQ(d.pixels, px);
  EXPECT_GT(d.clearCodes, 2);     // the first one and fresh starts
  EXPECT_EQ(d.maxWidthSeen, 12);  // only the clear code is that wide
}

TEST(GifWriter, RefusesEmptyAndOversizeImagesWithoutWriting) {
  // GIF sizes are 16-bit, so 65536 and 70000 are too large; zero and negative sizes are refused as
  // well.
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 3}, {65536, 1}, {1, 70000}}) {
    std::string m;
    const Bytes f = writeImage(w, h, std::vector<std::uint8_t>(10, 1), &m);
    EXPECT_NE(m, "") << w << "x" << h;
    EXPECT_TRUE(f.empty());
  }
}

TEST(GifWriter, SinkFailureStopsAndReports) {
  for (int failAt : {0, 1, 3, 8}) {
    int calls = 0;
    int callsAfterFailure = 0;
    bool failed = false;
    ByteSink sink = [&](const std::uint8_t*, std::size_t) {
      if (failed) ++callsAfterFailure;
      // The sink call numbered failAt, counting from 0, is the first to return false, and every
      // later call would also fail.
      if (calls++ == failAt) failed = true;
      return !failed;
    };
    const std::string m = writeTwoColourGif(
        600, 600,
        [](int y, std::uint8_t* row) {
          // This image must take more sink calls than the highest failAt, or the writer would
          // finish before the failure and return no message.
          for (int x = 0; x < 600; ++x) row[x] = ((x * 7 + y * 13) % 5) == 0 ? 0 : 1;
        },
        sink);
    EXPECT_EQ(m, "The image file could not be written.") << failAt;
    EXPECT_EQ(callsAfterFailure, 0) << failAt;
  }
}

TEST(GifTiles, PixelsAreReadAcrossTileBordersFromTheFirstByte) {
  // 2 x 2 tiles of 3 x 2 pixels, 4 bytes a pixel: black where the first
  // (blue) byte is 0, whatever the others hold.
  GifTileStore s{3, 2, 2, 4, {}};
  const int w = 5, h = 3;  // the right and bottom tiles are only partly used
  for (int t = 0; t < 4; ++t) {
    std::vector<std::uint8_t> tile(3 * 2 * 4, 0xFF);
    for (int p = 0; p < 6; ++p)
      if ((p + t) % 2 == 0) {
        tile[static_cast<std::size_t>(p * 4)] = 0;  // blue 0, red and green kept
      }
    s.tiles.push_back(tile);
  }
  ASSERT_EQ(checkGifTiles(s, w, h), "");
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y) {
    std::vector<std::uint8_t> row(w);
    gifTileRow(s, w, y, row.data());
    px.insert(px.end(), row.begin(), row.end());
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // For example, x = 4 and y = 2 give tile 3 and position 1 within it, so (1 + 3) % 2 = 0 and
      // the pixel is black.
      const int t = x / 3 + (y / 2) * 2;
      const int p = (y % 2) * 3 + x % 3;
      EXPECT_EQ(px[static_cast<std::size_t>(y * w + x)], (p + t) % 2 == 0 ? 0 : 1) << x << "," << y;
    }
  const Decoded d = decodeGif(writeImage(w, h, px));
  ASSERT_EQ(d.error, "");
  EXPECT_EQ(d.pixels, px);
}

TEST(GifTiles, MissingOrShortTilesAreRefused) {
  // Each tile is 4 by 4 pixels at 2 bytes a pixel, which is 32 bytes, and two tiles cover 8 pixels
  // in each direction.
  GifTileStore full{4, 4, 2, 2, std::vector<std::vector<std::uint8_t>>(4, std::vector<std::uint8_t>(32, 1))};
  EXPECT_EQ(checkGifTiles(full, 8, 8), "");
  EXPECT_NE(checkGifTiles(full, 8, 9), "");  // a third tile row is needed
  EXPECT_NE(checkGifTiles(full, 9, 8), "");  // a third tile column is needed
  GifTileStore shortTile = full;
  // One byte short of the 32 that a full tile needs.
  shortTile.tiles[3].resize(31);
  EXPECT_NE(checkGifTiles(shortTile, 8, 8), "");
  // At width 4 only the left tile column, tiles 0 and 2, is read.
  EXPECT_EQ(checkGifTiles(shortTile, 4, 8), "");  // tile 3 is not used
  GifTileStore none = full;
  none.tiles.clear();
  EXPECT_NE(checkGifTiles(none, 8, 8), "");
  GifTileStore zero = full;
  zero.tileWidth = 0;
  EXPECT_NE(checkGifTiles(zero, 8, 8), "");
}

}  // namespace
}  // namespace kv
