// The finish tries the generated design before it writes: a design that could
// not be opened again ends in a message before the replace question, with
// the open design and every file as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/wizard_finish.h"
#include "core/model/model_test_util.h"
#include "core/wizard/wizard_generators.h"
#include "support/deck_style_state.h"
#include "support/message_port.h"

namespace kv {
namespace {

using Port = test::MessagePort;

// The kayak-cockpit style on the deck page, at the wizard's defaults.
WizardState KayakCockpit() {
  WizardState s = test::DeckStyleState(7);
  s.deckStyle = 7;
  s.hullPanelCount = 4;
  UpdateSectionChines(s);
  s.wizardPaddlerWeight = 180;
  s.wizardCargoWeight = 20;
  return s;
}

// The cockpit's back point put at `y` as no drag can put it (the side view
// refuses a crown at or below the sheer), and the deck drawn anew.
void PlaceDeckBack(WizardState& s, double y) {
  s.deckBack.y = y;
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
}

TEST(WizardSoundFinish, TheSideViewKeepsTheCockpitsBackAboveTheSheer) {
  WizardState s = KayakCockpit();
  const Point3D before = s.deckBack;
  s.mouseX = s.deckBack.x;
  s.mouseY = s.deckBack.y;
  ASSERT_TRUE(SideMouseDown(s));
  EXPECT_FALSE(SideMouseMove(s, s.deckBack.x, s.sheerWidest.y - 0.05));
  SideMouseUp(s);
  EXPECT_EQ(s.deckBack.y, before.y);
}

TEST(WizardSoundFinish, WhatCouldNotBeOpenedAgainIsNeverWritten) {
  struct Case {
    const char* what;
    void (*change)(WizardState&);
  };
  const Case cases[] = {
      {"a paddler of 200000 pounds", [](WizardState& s) { s.wizardPaddlerWeight = 200000; }},
      {"cargo of 1e9 pounds", [](WizardState& s) { s.wizardCargoWeight = 1e9; }},
      {"a paddler of 1e308 pounds", [](WizardState& s) { s.wizardPaddlerWeight = 1e308; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    Port port;
    Workspace ws;
    ws.setPort(&port);
    ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
    const Design open = ws.design;
    WizardState s = KayakCockpit();
    c.change(s);
    s.wizardDesignPath = (dir.path() / "boat.kvl").string();
    test::writeBytes(s.wizardDesignPath, "an earlier design\r\n");
    int asked = 0;
    const FinishOutcome r = FinishWizard(ws, s, FindWizardGenerator(7), [&](const std::string&) {
      ++asked;
      return true;
    });
    EXPECT_EQ(r, FinishOutcome::NotWritten);
    EXPECT_EQ(asked, 0);  // refused before the replace question
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].find("would not open again"), std::string::npos) << port.messages[0];
    EXPECT_EQ(test::readBytes(s.wizardDesignPath), "an earlier design\r\n");
    EXPECT_TRUE(ws.design == open);
  }
}

TEST(WizardSoundFinish, ASeamEndNeverComesFromBeyondItsRidge) {
  // The back point dragged far forward puts the aft ridge's start ahead of
  // where the centre-line seams begin: their ends stay on the ridge.
  WizardState s = KayakCockpit();
  PlaceDeckBack(s, s.sheerWidest.y - 0.05);
  for (const Point3D& e : s.seamAftEnd) {
    EXPECT_TRUE(std::isfinite(e.y));
    EXPECT_LT(std::fabs(e.y), 10 * s.previewLength);
  }
}

}  // namespace
}  // namespace kv
