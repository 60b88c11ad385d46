/*
 * Writes a two-colour GIF. writeTwoColourGif sends the header and the image descriptor, then pulls
 * pixel rows in order and gives each pixel to GifLzwEncoder. The encoder builds LZW codes in a
 * binary trie, packs them least significant bit first and passes them to the sink in sub-blocks of
 * at most 255 bytes. It stops writing after the first refused piece, and finish() must be called
 * once, after the last pixel, to send the open string, the end code and the last partial byte.
 * checkGifTiles and gifTileRow let a grid of drawn tiles serve as the row source.
 */
#include "core/export/gif_writer.h"

namespace kv {

namespace {

// With the minimum code size of 2 written in the header, the clear code is 4 and the end code 5,
// new codes start at 6, and the first codes are 3 bits wide; 12 bits is the widest code the format
// allows and 255 bytes its largest sub-block.
constexpr int kClearCode = 4;
constexpr int kEndCode = 5;
constexpr int kFirstWidth = 3;
constexpr int kMaxWidth = 12;
constexpr std::size_t kBlockSize = 255;

// A 16-bit value with its low byte first, the way GIF stores widths, heights and positions.
void putWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

GifLzwEncoder::GifLzwEncoder(const ByteSink& sink) : sink_(sink) {
  // Room for codes 0 through 2048, the highest code assigned before reset() starts afresh.
  trie_.reserve(2049);
  reset();
  put(kClearCode, kFirstWidth);
}

void GifLzwEncoder::reset() {
  width_ = kFirstWidth;
  last_ = kEndCode;
  // One trie node per code, each with a child for pixel 0 and one for pixel 1 (-1 for none); codes
  // 0 and 1 are the single-pixel strings, and nodes 2 to 5 are never walked.
  trie_.assign(kEndCode + 1, {std::int16_t{-1}, std::int16_t{-1}});
}

void GifLzwEncoder::add(std::uint8_t index) {
  // Any palette index other than 0 becomes colour 1.
  const int k = index == 0 ? 0 : 1;
  // A negative prefix means that no string is open yet, so this pixel starts one.
  if (prefix_ < 0) {
    prefix_ = k;
    return;
  }
  // The open string followed by this pixel already has a code: the string grows, and the next
  // pixel decides.
  const int child = trie_[static_cast<std::size_t>(prefix_)][static_cast<std::size_t>(k)];
  if (child >= 0) {
    prefix_ = child;
    return;
  }
  // Otherwise the open string is sent, and the string with this pixel added gets the next code.
  put(prefix_, width_);
  const int m = ++last_;
  trie_[static_cast<std::size_t>(prefix_)][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(m);
  trie_.push_back({std::int16_t{-1}, std::int16_t{-1}});
  // The width grows when the new code reaches a power of two: codes 6 and 7 fit in 3 bits, and
  // assigning 8 makes the following codes 4 bits wide.
  if ((1 << width_) == m) ++width_;
  if (width_ >= kMaxWidth) {
    // Code 2048 was just assigned: start afresh rather than use 12-bit codes.
    put(kClearCode, width_);
    reset();
  }
  // The pixel that ended the string starts the next one.
  prefix_ = k;
}

void GifLzwEncoder::put(int code, int width) {
  // Codes are packed least significant bit first; each call leaves fewer than 8 bits behind, so
  // adding at most 12 more cannot overflow the 32-bit buffer.
  bitBuffer_ |= static_cast<std::uint32_t>(code) << bitCount_;
  bitCount_ += width;
  while (bitCount_ >= 8) {
    pending_.push_back(static_cast<std::uint8_t>(bitBuffer_ & 0xFF));
    bitBuffer_ >>= 8;
    bitCount_ -= 8;
  }
  flushFullBlocks();
}

void GifLzwEncoder::writeBlock(std::size_t count) {
  // After a refusal the sink is not called again, and the bytes are discarded so that pending_
  // stays small.
  if (!ok_) {
    pending_.clear();
    return;
  }
  std::uint8_t length = static_cast<std::uint8_t>(count);
  // A sub-block is its length byte followed by that many bytes.
  ok_ = sink_(&length, 1) && sink_(pending_.data(), count);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

// While encoding, only full 255-byte sub-blocks go out; the shorter rest waits for finish().
void GifLzwEncoder::flushFullBlocks() {
  while (pending_.size() >= kBlockSize) writeBlock(kBlockSize);
}

bool GifLzwEncoder::finish() {
  if (prefix_ >= 0) {
    put(prefix_, width_);
    // A decoder counts this last string as a new code too and widens its
    // codes when that count reaches the next power of two; the end code must
    // follow at the width the decoder then reads.
    if (last_ + 1 == (1 << width_) && width_ < kMaxWidth) ++width_;
  }
  put(kEndCode, width_);
  // The last partial byte goes out with its unused high bits set to zero.
  if (bitCount_ > 0) {
    pending_.push_back(static_cast<std::uint8_t>(bitBuffer_ & 0xFF));
    bitBuffer_ = 0;
    bitCount_ = 0;
  }
  // Everything through the byte that holds the end code's last bit, and not
  // a byte more.
  while (!pending_.empty()) writeBlock(pending_.size() < kBlockSize ? pending_.size() : kBlockSize);
  return ok_;
}

std::string writeTwoColourGif(int width, int height, const GifRowSource& rows, const ByteSink& sink) {
  // A side of zero or less, or one above kGifMaxSide, is refused before any byte reaches the sink.
  if (width <= 0 || height <= 0) return "The image is empty: there is nothing to write.";
  if (width > kGifMaxSide || height > kGifMaxSide)
    return "The image is too large for a GIF file (at most 65535 pixels a side): choose a smaller "
           "scale or print area.";
  const std::string writeError = "The image file could not be written.";

  std::vector<std::uint8_t> head = {'G', 'I', 'F', '8', '9', 'a'};
  putWord(head, width);
  putWord(head, height);
  const std::uint8_t screen[] = {0x91, 0,  0,  0,    0,    0, 255, 255, 255, 155, 155, 155,
                                 55,   55, 55, 0x21, 0xF9, 4, 0,   0,   0,   0,   0,   0x2C};
  head.insert(head.end(), std::begin(screen), std::end(screen));
  // The image descriptor places the image at 0, 0 with the screen's full width and height.
  putWord(head, 0);
  putWord(head, 0);
  putWord(head, width);
  putWord(head, height);
  head.push_back(0);  // no local colour table, not interlaced
  head.push_back(2);  // LZW minimum code size
  if (!sink(head.data(), head.size())) return writeError;

  GifLzwEncoder encoder(sink);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
  // Rows are asked for strictly in order, once each; the loop stops early once the encoder's sink
  // has failed, and the rows not yet read are never asked for.
  for (int y = 0; y < height && encoder.ok(); ++y) {
    rows(y, row.data());
    for (std::uint8_t index : row) encoder.add(index);
  }
  if (!encoder.finish()) return writeError;
  // A zero-length sub-block ends the image data, and then the trailer byte ends the file.
  const std::uint8_t tail[] = {0, 0x3B};
  if (!sink(tail, sizeof tail)) return writeError;
  return "";
}

std::string checkGifTiles(const GifTileStore& store, int width, int height) {
  if (width <= 0 || height <= 0 || store.tileWidth <= 0 || store.tileHeight <= 0 || store.tilesAcross <= 0 ||
      store.tiles.empty())
    return "There are no tiles to write: the print area is empty.";
  if (store.bytesPerPixel <= 0) return "The rendered tiles hold no pixels.";
  // The count of tiles needed, rounded up: a width of 1000 with 300-pixel tiles needs 999 / 300 +
  // 1 = 4 across.
  const long long across = (static_cast<long long>(width) - 1) / store.tileWidth + 1;
  const long long down = (static_cast<long long>(height) - 1) / store.tileHeight + 1;
  if (across > store.tilesAcross) return "The rendered tiles do not cover the image.";
  // Every tile needed must be full size, the edge tiles included, because gifTileRow indexes tiles
  // without checking them.
  const std::size_t tileBytes = static_cast<std::size_t>(store.tileWidth) *
                                static_cast<std::size_t>(store.tileHeight) *
                                static_cast<std::size_t>(store.bytesPerPixel);
  for (long long r = 0; r < down; ++r) {
    for (long long c = 0; c < across; ++c) {
      // Tiles are stored row by row, tilesAcross of them to a row.
      const std::size_t i = static_cast<std::size_t>(c + r * store.tilesAcross);
      if (i >= store.tiles.size() || store.tiles[i].size() < tileBytes)
        return "The rendered tiles do not cover the image.";
    }
  }
  return "";
}

void gifTileRow(const GifTileStore& store, int width, int y, std::uint8_t* row) {
  // The store must cover width pixels and row y, as checkGifTiles tests; only the first byte of
  // each pixel is read, with 0 giving black and anything else white.
  const int tileRow = y / store.tileHeight;
  const std::size_t inTileRow = static_cast<std::size_t>(y % store.tileHeight);
  for (int x = 0; x < width; ++x) {
    const auto& tile =
        store.tiles[static_cast<std::size_t>(x / store.tileWidth + tileRow * store.tilesAcross)];
    const std::size_t at = (static_cast<std::size_t>(store.tileWidth) * inTileRow +
                            static_cast<std::size_t>(x % store.tileWidth)) *
                           static_cast<std::size_t>(store.bytesPerPixel);
    row[x] = tile[at] == 0 ? kGifBlack : kGifWhite;
  }
}

}  // namespace kv
