// The panel layout of the 8-panel kayak rendered offscreen and compared
// with exact golden images (support/golden.h).
#include <gtest/gtest.h>

#include <string>

#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/layout/draw_panels.h"
#include "platform/image_surface.h"
#include "support/golden.h"

namespace kv {
namespace {

using platform::ImageSurface;

// The picture size is passed both to the layout and to the surface, so the drawings land in the
// same pixels the layout was sized for.
constexpr int kWidth = 1000;
constexpr int kHeight = 560;

// One rendering: the golden image name, whether the layout is opened in high quality, and whether
// every box is shown with the drawings spread out instead of the hull alone.
struct LayoutCase {
  const char* golden;
  bool highQuality;
  bool everything;
};

class PanelLayoutRender : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayoutRender, MatchesGolden) {
  const LayoutCase c = GetParam();
  Workspace ws;
  ws.prefs.blueprintStationCount = 1000;
  ASSERT_TRUE(OpenDesign(ws, std::string(KORVANEL_FIXTURES) + "/kayak8.KVL"));
  ASSERT_TRUE(OpenPanelLayout(ws, c.highQuality, kWidth, kHeight));
  PanelLayout& l = ws.panelLayout;
  if (c.everything) {
    l.boxes.fill(true);
    // Spread the drawings so that each can be seen.
    l.places.sideView = {20, 100, 0};
    l.places.topView = {20, 130, 0};
    l.places.bottomView = {20, 155, 0};
    l.places.waterline = {230, 130, 0};
    l.places.profile = {230, 100, 0};
    // Zoom is set after the places are moved, with the same picture size that OpenPanelLayout was
    // given.
    SetPanelLayoutZoom(ws, 16, kWidth, kHeight);
  } else {
    l.setBox(LayoutBox::Hull, true);
  }
  ImageSurface picture(kWidth, kHeight);
  // Fifteen twips to a pixel is 96 pixels an inch, a twip being 1/1440 inch.
  picture.setTwipsPerPixel(15.0, 15.0);
  drawpanels(picture, l, ws.design, ws.hydro, PanelLayoutDrawInputs(ws));
  test::ExpectGolden(picture.image(), c.golden);
  ClosePanelLayout(ws);
}

// Three goldens: quick and high-quality hull panels, and high quality with everything shown.
INSTANTIATE_TEST_SUITE_P(Kayak8, PanelLayoutRender,
                         ::testing::Values(LayoutCase{"layout_kayak_quick_panels", false, false},
                                           LayoutCase{"layout_kayak_high_panels", true, false},
                                           LayoutCase{"layout_kayak_high_everything", true, true}));

}  // namespace
}  // namespace kv
