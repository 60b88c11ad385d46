// The two-colour GIF89a image of the full-size panel plans: black lines on
// white, written through a byte sink so that the encoder needs neither a file
// nor a window. The image is read one pixel row at a time, so memory beyond
// the caller's pixels stays small and fixed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv {

// Receives the file's bytes in order; returns false when they could not be
// written, which ends the image at once.
using ByteSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// Colour index of a pixel: 0 is black, 1 is white.
inline constexpr std::uint8_t kGifBlack = 0;
inline constexpr std::uint8_t kGifWhite = 1;

// GIF sides are 16-bit numbers.
inline constexpr int kGifMaxSide = 65535;

// The LZW coder of the image data, with the minimum code size 2: clear code 4,
// end code 5, codes growing from 3 bits, a fresh start (clear code at 12
// bits) when code 2048 is assigned. Packed codes leave as 255-byte data
// sub-blocks as soon as they are complete; finish() writes the rest.
class GifLzwEncoder {
 public:
  explicit GifLzwEncoder(const ByteSink& sink);

  // Feeds the next pixel in raster order (index 0 or 1).
  void add(std::uint8_t index);
  // Writes the pending string, the end code and the closing sub-block(s).
  // Returns false when the sink failed at any point.
  bool finish();

  bool ok() const { return ok_; }

 private:
  void reset();
  void put(int code, int width);
  void flushFullBlocks();
  void writeBlock(std::size_t count);

  const ByteSink& sink_;
  std::vector<std::array<std::int16_t, 2>> trie_;
  int width_ = 3;
  int last_ = 5;
  int prefix_ = -1;
  std::uint32_t bitBuffer_ = 0;
  int bitCount_ = 0;
  std::vector<std::uint8_t> pending_;  // complete bytes not yet sent
  bool ok_ = true;
};

// Fills row y (0 at the top) with `width` colour indexes.
using GifRowSource = std::function<void(int y, std::uint8_t* row)>;

// Writes the whole file: header, four-entry colour table (black, white and
// two unused greys), the graphic control extension, one image and the
// trailer. Returns "" on success or the message to show; on a message the
// sink may hold a partial file, which the caller discards.
std::string writeTwoColourGif(int width, int height, const GifRowSource& rows, const ByteSink& sink);

// The rendered tiles of the plans: tile (column, row) is tiles[column + row *
// tilesAcross], each stored row by row from its top, bytesPerPixel bytes a
// pixel. A pixel whose first byte is 0 is black, any other white.
struct GifTileStore {
  int tileWidth = 0;
  int tileHeight = 0;
  int tilesAcross = 0;
  int bytesPerPixel = 4;
  std::vector<std::vector<std::uint8_t>> tiles;
};

// Checks that every pixel of a width x height image lies in a stored tile of
// full size; returns "" or the message to show.
std::string checkGifTiles(const GifTileStore& store, int width, int height);

// Row y of the image assembled from the tiles (checked with checkGifTiles).
void gifTileRow(const GifTileStore& store, int width, int y, std::uint8_t* row);

}  // namespace kv
