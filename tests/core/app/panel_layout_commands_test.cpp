// Opening and closing the panel layout on the 8-panel kayak, and dragging
// a plate through the workspace.
#include "core/app/panel_layout_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/recording_port.h"
#include "core/model/model_test_util.h"

namespace kv {
namespace {

class PanelLayoutCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ws.setPort(&port);
    ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
    ws.prefs.blueprintStationCount = 400;
    normal = ws.stationCount();
  }
  Workspace ws;
  test::Recorder port;
  int normal = 0;
};

TEST_F(PanelLayoutCommands, HighQualityTakesThePlanCountAndClosingGivesItBackOnce) {
  ASSERT_TRUE(OpenPanelLayout(ws, true, 800, 450));
  EXPECT_TRUE(ws.viewsReadOnly());
  // The plan count, and a station more at every vertex.
  EXPECT_GE(ws.stationCount(), 400);
  EXPECT_TRUE(ws.highQualityPanels);
  // The stations window keeps drawing about the normal count of outlines.
  EXPECT_EQ(ws.hydroSettings().outlineCount, normal);
  EXPECT_EQ(ws.panelLayout.dev.panelCount(), 8);
  EXPECT_EQ(ws.panelLayout.view.width, 229);  // a 204-inch hull plus 25
  EXPECT_EQ(ws.panelLayout.view.height, 129);
  EXPECT_TRUE(ws.panelLayout.box(LayoutBox::Deck));
  EXPECT_FALSE(ws.panelLayout.box(LayoutBox::Hull));
  EXPECT_FALSE(OpenPanelLayout(ws, false, 800, 450));  // already open

  ClosePanelLayout(ws);
  EXPECT_FALSE(ws.viewsReadOnly());
  EXPECT_EQ(ws.stationCount(), normal);
  EXPECT_FALSE(ws.highQualityPanels);
  EXPECT_EQ(ws.hydroSettings().outlineCount, 0);
  ws.design.stationCount = 7;  // a second close must not touch it
  ClosePanelLayout(ws);
  EXPECT_EQ(ws.stationCount(), 7);
}

TEST_F(PanelLayoutCommands, QuickPreviewKeepsTheStationCount) {
  ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  EXPECT_GE(ws.stationCount(), normal);
  EXPECT_LT(ws.stationCount(), 400);
  ClosePanelLayout(ws);
  EXPECT_EQ(ws.stationCount(), normal);
}

TEST_F(PanelLayoutCommands, DraggingAPlateMarksTheDesignAndPicksAreDropped) {
  ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  ASSERT_GE(ws.design.plateCount(), 1);
  ws.panelLayout.setBox(LayoutBox::DeckPlates, true);
  ws.panelLayout.setBox(LayoutBox::HullPlates, true);
  const Point2D at = ws.design.plates[1].layoutPos;
  EXPECT_EQ(ws.designModified(), false);

  MouseEvent e;
  e.button = 1;
  e.x = at.x + 0.5;
  e.y = at.y;
  const LayoutItem item = PanelLayoutPress(ws, e);
  EXPECT_EQ(item, (LayoutItem{LayoutItemKind::Plate, 1}));
  EXPECT_EQ(PanelLayoutTreeRow(ws.design, item), 9);
  EXPECT_EQ(ws.design.plates[1].picked, -1);
  e.x = 100;
  e.y = 30;
  EXPECT_TRUE(PanelLayoutMove(ws, e));
  PanelLayoutRelease(ws);
  EXPECT_EQ(ws.design.plates[1].picked, 0);
  EXPECT_EQ(ws.design.plates[1].layoutPos.x, 100);
  EXPECT_TRUE(ws.designModified());
  EXPECT_FALSE(PanelLayoutMove(ws, e));  // nothing held after the release
}

TEST_F(PanelLayoutCommands, ANewDesignPutsTheDrawingsBack) {
  ws.panelLayout.places.sideView = {1, 2, 0};
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
  EXPECT_EQ(ws.panelLayout.places.sideView.x, 25);
  EXPECT_EQ(ws.panelLayout.places.sideView.y, 60);
}

// Whatever runs while the layout opens (a timer tick let through by the
// progress window, a message box's own loop) must never show the views a
// half-opened layout: the station count already raised, the layout not yet
// open. Every announcement and every message finds the workspace whole.
TEST_F(PanelLayoutCommands, NoWindowHearsOfAHalfOpenedLayout) {
  struct Seen {
    std::string what;
    bool open;
    int stations;
  };
  std::vector<Seen> seen;
  ws.subscribe([&](Change) { seen.push_back({"announced", ws.panelLayout.open, ws.stationCount()}); });
  struct Port : test::Recorder {
    std::function<void()> onMessage;
    void showMessage(const std::string& text, bool exclamation) override {
      onMessage();
      Recorder::showMessage(text, exclamation);
    }
  } messages;
  messages.onMessage = [&] { seen.push_back({"message", ws.panelLayout.open, ws.stationCount()}); };
  ws.setPort(&messages);
  // Stored plates that no longer match: the opening lays them out anew and says so.
  ws.design.platesStale = 0;
  ws.design.plates.resize(1);
  ws.design.mirroredPlates.resize(1);

  int ticks = 0;
  ASSERT_TRUE(OpenPanelLayout(ws, true, 800, 450, [&](int) {
    if (++ticks == 2) ws.timer1Pass();
  }));
  ASSERT_GE(ticks, 2);
  ASSERT_EQ(messages.messages.size(), 1u);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.front().what, "announced");
  EXPECT_EQ(seen.back().what, "message");
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.open) << s.what;
    EXPECT_GE(s.stations, 400) << s.what;
  }
}

TEST(PanelLayoutWithoutDesign, OpensNothing) {
  Workspace ws;
  EXPECT_FALSE(OpenPanelLayout(ws, true, 800, 450));
  EXPECT_FALSE(ws.viewsReadOnly());
}

}  // namespace
}  // namespace kv
