/*
 * Plans and writes the full-size layout image. PlanFullSizeImage turns the print area, the sheet
 * size and the scale into a count of whole tiles and their pixel sizes. WriteFullSizeImage then
 * gives writeTwoColourGif a row source that draws one row of sheets onto the tile surface, copies
 * their blue components into a single band and serves rows from it. A band is drawn only when the
 * encoder first asks for a row inside it. The plan and the tile surface must have the same tile
 * size before writing.
 */
#include "core/export/full_size_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

// Clamps the exponent to 0..4 before halving: s = 3 gives 0.125, while s = -1 gives 1 and s = 9
// gives 1/16.
double scaleOf(int s) { return 1.0 / std::pow(2.0, std::clamp(s, 0, kImageScaleSteps - 1)); }

}  // namespace

std::string PlanFullSizeImage(const PanelLayout& l, int s, FullSizeImagePlan& plan) {
  // The plan is cleared first, so a returned message leaves the tile counts and sizes at zero, and
  // WriteFullSizeImage refuses such a plan.
  plan = {};
  const double k = scaleOf(s);
  plan.k = k;
  const Point2D a = l.printAreaA, b = l.printAreaB;
  const double w = std::abs(b.x - a.x);
  const double h = std::abs(a.y - b.y);
  // Written as !(x > 0) so that a sheet size that is NaN fails too.
  if (!std::isfinite(w) || !std::isfinite(h) || !(l.sheetWidth > 0) || !(l.sheetHeight > 0))
    return "The print area holds no whole sheet: there is nothing to render.";
  plan.xMin = roundHalfEven(std::min(a.x, b.x));
  plan.yMax = roundHalfEven(std::max(a.y, b.y));
  // Only whole sheets count: a 200 by 100 inch area with 96 by 48 inch sheets gives 2 across and 2
  // down, and the strip left over is not drawn.
  const double across = std::floor(w / l.sheetWidth);
  const double down = std::floor(h / l.sheetHeight);
  if (across < 1 || down < 1) return "The print area holds no whole sheet: there is nothing to render.";
  // 72 pixels per inch at the scale, cut to whole pixels: at s = 1 a 96 by 48 inch sheet gives
  // floor(0.5 * 96 * 72) = 3456 by 1728, so 2 by 2 tiles make 6912 by 3456.
  const double tw = std::floor(k * l.sheetWidth * 72);
  const double th = std::floor(k * l.sheetHeight * 72);
  // Sides in whole tiles: a sheet of a fraction of a pixel is cut to its
  // whole pixels, so the tiles cover the image exactly.
  const double width = across * tw;
  const double height = down * th;
  // This is checked before the size limit, because a zero tile makes both sides zero.
  if (tw < 1 || th < 1) return "The sheets are smaller than a pixel at this scale: choose a larger scale.";
  if (width > kGifMaxSide || height > kGifMaxSide)
    return "The image would be larger than a GIF file can hold (65535 pixels a side): choose a smaller scale "
           "or print area.";
  plan.tilesX = static_cast<int>(across);
  plan.tilesY = static_cast<int>(down);
  plan.tileWidth = static_cast<int>(tw);
  plan.tileHeight = static_cast<int>(th);
  plan.width = static_cast<int>(width);
  plan.height = static_cast<int>(height);
  return "";
}

std::string FullSizeImageSizeText(const PanelLayout& l, int s, double lengthUnitFactor) {
  const double k = scaleOf(s);
  // Measures the whole print area, not only the whole sheets that the plan keeps.
  const double w = k * std::abs(l.printAreaA.x - l.printAreaB.x);
  const double h = k * std::abs(l.printAreaA.y - l.printAreaB.y);
  if (lengthUnitFactor != 1.0)
    return formatShownNumber(roundHalfEven(w * 0.0254, 4)) + "m X " +
           formatShownNumber(roundHalfEven(h * 0.0254, 4)) + "m";
  auto feetInches = [](double v) {
    // Whole feet by floor division, and the rest in inches: 100 inches give 8 feet and 4 inches.
    const double feet = std::floor(v / 12);
    return formatShownNumber(feet) + "'" + formatShownNumber(roundHalfEven(v - 12 * feet, 2)) + "\"";
  };
  return feetInches(w) + " X " + feetInches(h);
}

// The scale is rounded to two places before it becomes a percentage: 0.125 gives 0.12 and so 12,
// and 0.0625 gives 0.06 and so 6.
std::string FullSizeImagePercent(int s) { return formatShownNumber(100 * roundHalfEven(scaleOf(s), 2)); }

std::string WriteFullSizeImage(PictureSurface& tile, const FullSizeImagePlan& plan, const PanelLayout& l,
                               const Design& d, const HydroState& hydro, const LayoutDrawInputs& in,
                               const std::string& stamp, const std::function<void(int)>& progress,
                               const ByteSink& sink, const TileRowReader& readRow) {
  // A plan from a failed PlanFullSizeImage has zero counts and is turned away here.
  if (plan.tilesX < 1 || plan.tilesY < 1 || plan.width < 1 || plan.height < 1)
    return "The print area holds no whole sheet: there is nothing to render.";
  if (tile.pixelWidth() != plan.tileWidth || tile.pixelHeight() != plan.tileHeight)
    return "The drawing surface does not have the size of a tile.";
  // One row of tiles, one byte a pixel: pixel x of band row y is band[y *
  // width + x].
  GifTileStore band;
  // The band is a store one tile across whose single tile is the full image width, so gifTileRow
  // reads band row y directly.
  band.tileWidth = plan.width;
  band.tileHeight = plan.tileHeight;
  band.tilesAcross = 1;
  band.bytesPerPixel = 1;
  band.tiles.assign(1, std::vector<std::uint8_t>(static_cast<std::size_t>(plan.width) *
                                                 static_cast<std::size_t>(plan.tileHeight)));
  std::vector<std::uint8_t>& pixels = band.tiles[0];
  std::vector<std::uint8_t> row(static_cast<std::size_t>(plan.tileWidth));
  LayoutTile t;
  t.stamp = stamp;
  t.stampAt.x = l.printAreaA.x + 5;
  t.stampAt.y = std::max(l.printAreaA.y, l.printAreaB.y) - 0.25;
  // -1 means that no band has been drawn yet, so the first row asked for draws band 0.
  int bandRow = -1;
  auto renderBand = [&](int r) {
    for (int n = 0; n < plan.tilesX; ++n) {
      // Tile n of band r covers one sheet, counted rightward from xMin and downward from yMax,
      // because image rows run from the top of the print area down.
      t.left = plan.xMin + n * l.sheetWidth;
      t.right = t.left + l.sheetWidth;
      t.top = plan.yMax - r * l.sheetHeight;
      t.bottom = t.top - l.sheetHeight;
      RenderLayoutTile(tile, l, d, hydro, in, t);
      for (int y = 0; y < plan.tileHeight; ++y) {
        if (readRow) {
          // Either path fills row with the blue components of row y of the tile just drawn;
          // gifTileRow later turns 0 into black and any other value into white.
          readRow(y, row.data());
        } else {
          for (int x = 0; x < plan.tileWidth; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(blueOf(tile.pixel(x, y)));
        }
        // Row y of tile n goes at byte y * width + n * tileWidth of the band: with 3456-pixel
        // tiles and a 6912-pixel image, row 2 of tile 1 starts at 2 * 6912 + 3456 = 17280.
        std::copy(row.begin(), row.end(),
                  pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * plan.width +
                                                               static_cast<std::size_t>(n) * plan.tileWidth));
      }
    }
    bandRow = r;
    // The whole percentage done after each band, by integer division: with 3 bands it reports 33,
    // 66 and 100.
    if (progress) progress((r + 1) * 100 / plan.tilesY);
  };
  const GifRowSource rows = [&](int y, std::uint8_t* out) {
    // writeTwoColourGif asks for rows 0 to height - 1 in order, so each band is drawn once, when
    // its first row is asked for.
    const int r = y / plan.tileHeight;
    if (r != bandRow) renderBand(r);
    gifTileRow(band, plan.width, y % plan.tileHeight, out);
  };
  return writeTwoColourGif(plan.width, plan.height, rows, sink);
}

}  // namespace kv
