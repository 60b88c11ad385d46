// The full-size image of the panel layout: the print area drawn tile by tile
// (one sheet a tile) at 72 pixels per layout inch times a scale of 1, 1/2,
// 1/4, 1/8 or 1/16, and written as a two-colour GIF. The tiles are drawn
// and encoded one row of tiles at a time, so memory holds one band of the
// image, one byte a pixel, whatever the print area's size.
#pragma once

#include <functional>
#include <string>

#include "core/draw/picture_surface.h"
#include "core/export/gif_writer.h"
#include "core/layout/draw_panels.h"

namespace kv {

inline constexpr int kImageScaleSteps = 5;  // scale exponents 0..4

struct FullSizeImagePlan {
  double k = 1.0;     // the scale, 1 / 2^exponent
  double xMin = 0.0;  // the print area's left edge, whole inches
  double yMax = 0.0;  // its top edge, whole inches
  int tilesX = 0;     // whole sheets across and down
  int tilesY = 0;
  int tileWidth = 0;  // pixels of one tile
  int tileHeight = 0;
  int width = 0;  // pixels of the whole image
  int height = 0;
};

// The plan of an image at scale exponent s (0..4). "" or the message to show
// when there is no whole sheet in the print area or the image would be too
// large for the format.
std::string PlanFullSizeImage(const PanelLayout& layout, int scaleExponent, FullSizeImagePlan& plan);

// The printed size of the print area at the scale: feet and inches
// ("8'0\" X 4'0\"") for inches, metres ("2.4384m X 1.2192m") otherwise.
std::string FullSizeImageSizeText(const PanelLayout& layout, int scaleExponent, double lengthUnitFactor);
// The scale as a whole percentage: 100, 50, 25, 12, 6.
std::string FullSizeImagePercent(int scaleExponent);

// Reads the blue components of one pixel row of the tile surface; a surface
// may do it faster than pixel() by pixel().
using TileRowReader = std::function<void(int y, std::uint8_t* blue)>;

// Draws every tile of the plan onto `tile` (a surface of the plan's tile
// size, which the function leaves as the last tile), reads it back with
// `readRow` (pixel() when empty) and writes the image to `sink`. `progress` is told the whole percent done
// after each row of tiles. The maker's line `stamp` stands 5 inches right of the print area's corner A, just
// below its top edge. "" or the message to show.
std::string WriteFullSizeImage(PictureSurface& tile, const FullSizeImagePlan& plan, const PanelLayout& layout,
                               const Design& d, const HydroState& hydro, const LayoutDrawInputs& in,
                               const std::string& stamp, const std::function<void(int)>& progress,
                               const ByteSink& sink, const TileRowReader& readRow = {});

}  // namespace kv
