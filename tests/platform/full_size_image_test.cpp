// The full-size image of the 8-panel kayak: drawn through the picture
// surface, written as a GIF and decoded by ImageMagick, pixel for pixel
// against the tiles drawn again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/panel_exports.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/puzzle_joint_commands.h"
#include "platform/image_surface.h"

namespace kv {
namespace {

using platform::ImageSurface;

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FullSizeImageRender, Kayak8DecodesToTheDrawnTiles) {
  Workspace ws;
  ASSERT_TRUE(OpenDesign(ws, std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  PanelLayout& l = ws.panelLayout;
  l.boxes.fill(true);
  FullSizeImagePlan plan;
  ASSERT_EQ(PlanFullSizeImage(l, 2, plan), "");
  ASSERT_EQ(plan.tileWidth, 108);

  const auto dir = std::filesystem::temp_directory_path() / ("korvanel-image-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto gif = dir / "kayak8.gif";
  ImageSurface tile(plan.tileWidth, plan.tileHeight);
  std::vector<int> told;
  ASSERT_EQ(ExportFullSizeImage(ws, tile, plan, gif.string(), [&](int p) { told.push_back(p); }), "");
  ASSERT_EQ(static_cast<int>(told.size()), plan.tilesY);
  EXPECT_EQ(told.back(), 100);

  // Every pixel again, tile by tile, as the surface draws it.
  const auto w = static_cast<std::size_t>(plan.width);
  std::vector<std::uint8_t> expected(w * static_cast<std::size_t>(plan.height));
  LayoutTile t;
  t.stamp = FullSizeImageStamp(ws);
  t.stampAt = {l.printAreaA.x + 5, std::max(l.printAreaA.y, l.printAreaB.y) - 0.25, 0};
  std::size_t black = 0;
  for (int r = 0; r < plan.tilesY; ++r) {
    for (int n = 0; n < plan.tilesX; ++n) {
      t.left = plan.xMin + n * l.sheetWidth;
      t.right = t.left + l.sheetWidth;
      t.top = plan.yMax - r * l.sheetHeight;
      t.bottom = t.top - l.sheetHeight;
      RenderLayoutTile(tile, l, ws.design, ws.hydro, PanelLayoutDrawInputs(ws), t);
      const QImage& img = tile.image();
      for (int y = 0; y < plan.tileHeight; ++y)
        for (int x = 0; x < plan.tileWidth; ++x) {
          const QRgb c = img.pixel(x, y);
          // Black and white only: no antialiased grey reaches the file.
          ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << " " << y;
          const bool isBlack = qBlue(c) == 0;
          black += isBlack;
          expected[(static_cast<std::size_t>(r * plan.tileHeight + y)) * w +
                   static_cast<std::size_t>(n * plan.tileWidth + x)] = isBlack ? 0 : 255;
        }
    }
  }
  EXPECT_GT(black, 1000u);

  // Three independent decoders, each skipped where it is not installed.
  const struct {
    const char* name;
    const char* probe;
    std::string decode;
    std::size_t bytesPerPixel;
  } readers[] = {
      {"ImageMagick", "/usr/bin/convert -version", "/usr/bin/convert IN -depth 8 gray:OUT", 1},
      {"giflib", "test -x /usr/bin/gif2rgb", "/usr/bin/gif2rgb -1 -o OUT IN", 3},
      {"Pillow", "/usr/bin/python3 -c 'import PIL'",
       "/usr/bin/python3 -c \"import sys; from PIL import Image; "
       "open(sys.argv[2],'wb').write(Image.open(sys.argv[1]).convert('L').tobytes())\" IN OUT",
       1},
  };
  for (const auto& reader : readers) {
    if (std::system((std::string(reader.probe) + " >/dev/null 2>&1").c_str()) != 0) {
      std::cout << reader.name << " is not installed: not read\n";
      continue;
    }
    const auto raw = dir / "decoded.raw";
    std::string cmd = reader.decode;
    cmd.replace(cmd.find("IN"), 2, "'" + gif.string() + "'");
    cmd.replace(cmd.find("OUT"), 3, "'" + raw.string() + "'");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << reader.name;
    const std::string decoded = readFile(raw);
    ASSERT_EQ(decoded.size(), expected.size() * reader.bytesPerPixel) << reader.name;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
      differ += static_cast<std::uint8_t>(decoded[i * reader.bytesPerPixel]) != expected[i];
    EXPECT_EQ(differ, 0u) << reader.name;
  }
  std::filesystem::remove_all(dir);
  ClosePanelLayout(ws);
}

// Tiles at scale 1 (432 pixels for a 6-inch sheet) with every drawing off:
// the rulers run along the axes only, the dotted grid needs "Render Grid",
// and the maker's line stands in the tile 5 inches right of corner A.
TEST(FullSizeImageRender, RulersGridAndMakersLine) {
  Workspace ws;
  ASSERT_TRUE(OpenDesign(ws, std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  PanelLayout& l = ws.panelLayout;
  l.boxes.fill(false);
  l.printAreaA = {6, 54, 0};
  l.printAreaB = {102, 6, 0};
  const struct {
    double left, top;
    bool grid;
    bool stamp;
    bool black;
  } cases[] = {
      {0, 6, false, false, true},     // the corner of the axes: rulers
      {30, 30, false, false, false},  // far from the axes: white
      {30, 30, true, false, true},    // the dotted sheet grid on its edges
      {6, 54, false, true, true},     // the maker's line, A.x + 5 and just below the top
      {6, 48, false, true, false},    // a sheet lower: not there
  };
  ImageSurface tile(432, 432);
  for (const auto& c : cases) {
    l.setBox(LayoutBox::RenderGrid, c.grid);
    LayoutTile t;
    t.left = c.left;
    t.right = c.left + 6;
    t.top = c.top;
    t.bottom = c.top - 6;
    if (c.stamp) {
      t.stamp = FullSizeImageStamp(ws);
      t.stampAt = {l.printAreaA.x + 5, l.printAreaA.y - 0.25, 0};
    }
    RenderLayoutTile(tile, l, ws.design, ws.hydro, PanelLayoutDrawInputs(ws), t);
    int black = 0;
    for (int y = 0; y < 432; ++y)
      for (int x = 0; x < 432; ++x) black += tile.pixel(x, y) == 0;
    EXPECT_EQ(black > 0, c.black) << c.left << " " << c.top << " " << black;
  }
  ClosePanelLayout(ws);
}

// The kayak made 600 inches long: its file with another hull length, in `dir`.
std::string longKayak(const std::filesystem::path& dir) {
  std::string text = readFile(std::string(KORVANEL_FIXTURES) + "/kayak8.KVL");
  const std::size_t first = text.find('\n');
  const std::size_t second = text.find('\n', first + 1);
  text.replace(first + 1, second - first - 1, "600");
  const auto path = dir / "long.KVL";
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// Whole images of several boats, scales and settings, each kept as the
// FNV-1a hash of its file: a tile draws only what reaches it, and every byte
// stays what drawing everything into every tile gives.
TEST(FullSizeImageRender, EveryImageKeepsItsBytes) {
  const auto dir = std::filesystem::temp_directory_path() / ("korvanel-bytes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fixtures = KORVANEL_FIXTURES;
  const std::string longHull = longKayak(dir);
  enum Setting { Everything, Axes };
  const struct {
    std::string file;
    bool highQuality;
    int scale;
    Setting setting;
    std::uint64_t hash;
    int joint = 60;  // inches along the boat, on panel 2
  } cases[] = {
      {fixtures + "/kayak8.KVL", false, 2, Everything, 0x4bd990e93416866dull},
      {fixtures + "/kayak8.KVL", true, 2, Axes, 0x425b5606d6ea51ceull},
      {fixtures + "/kayak8.KVL", false, 4, Axes, 0x72a459e0b4a7c789ull},
      {longHull, false, 2, Everything, 0x84ac412b62fff471ull},
      {longHull, false, 4, Axes, 0x2928ba265e1fa2d5ull},
      {fixtures + "/wizard_kayak_cockpit_transom_edges.kvl", false, 1, Everything, 0x428df207182e8fcfull},
      // Its panel 2 runs from 162" to the stern.
      {fixtures + "/wizard_covered_ends_transom_edges.kvl", false, 3, Axes, 0x60ef3cd43e27987aull, 180},
      {fixtures + "/imported_kayak.KVL", false, 2, Everything, 0xda5e5b7f42336d3cull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " at scale exponent " + std::to_string(c.scale));
    Workspace ws;
    ASSERT_TRUE(OpenDesign(ws, c.file));
    if (c.setting == Axes) {
      // A joint on panel 2, so that its gap and the plates' cuts are drawn.
      SelectJointPanel(ws, 2);
      ASSERT_NE(AddJointAtSliders(ws, c.joint, c.joint), 0);
      CloseJointPlacement(ws);
    }
    ASSERT_TRUE(OpenPanelLayout(ws, c.highQuality, 1000, 560));
    PanelLayout& l = ws.panelLayout;
    LayoutDrawInputs in = PanelLayoutDrawInputs(ws);
    l.boxes.fill(true);
    if (c.setting == Everything) {
      l.setBox(LayoutBox::RenderGrid, false);
    } else {
      // Zoomed and scrolled, the print area over both axes with their
      // rulers and labels, the side view partly left of the y axis, the
      // buttocks shown and a metric grid (but at full scale).
      SetPanelLayoutZoom(ws, 3, 1000, 560);
      l.hScroll = 80;
      l.vScroll = 90;
      l.printAreaA = {-24, 54, 0};
      l.printAreaB = {l.sheetWidth * 20 - 24, -18, 0};
      l.places.sideView = {-20, 30, 0};
      in.showButtocks = true;
      if (c.scale != 0) in.lengthUnitFactor = 2.54;
    }
    FullSizeImagePlan plan;
    ASSERT_EQ(PlanFullSizeImage(l, c.scale, plan), "");
    ImageSurface tile(plan.tileWidth, plan.tileHeight);
    std::uint64_t hash = 1469598103934665603ull;
    const ByteSink sink = [&](const std::uint8_t* p, std::size_t n) {
      for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
      return true;
    };
    // The maker's line as this version writes it, whatever the version.
    ASSERT_EQ(WriteFullSizeImage(tile, plan, l, ws.design, ws.hydro, in, "Korvanel 1.4.1", {}, sink,
                                 [&](int y, std::uint8_t* blue) { tile.blueRow(y, blue); }),
              "");
    EXPECT_EQ(hash, c.hash) << std::hex << hash;
    ClosePanelLayout(ws);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kv
