// The model's side of the plates and panels: the chine numbering that panel
// development and the 3D hull rely on, and plates' pick flags in design files.
#include <gtest/gtest.h>

#include "core/hydrostatics/test_hulls.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/panel_chines.h"
#include "model_test_util.h"

namespace kv {
namespace {

TEST(PanelChineNumbering, PanelPMustLieBetweenChinesPAndPPlusOne) {
  const struct {
    const char* what;
    int panel;   // 0: leave the kayak as built
    int chine1;  // the panel's new chines
    int chine2;
    int dropChines;  // chines taken off the end
    const char* message;
  } cases[] = {
      {"as built", 0, 0, 0, 0, nullptr},
      {"panel 2 between chines 2 and 4", 2, 2, 4, 0,
       "Panel 2 does not lie between chines 2 and 3; the panels cannot be developed."},
      {"chines swapped", 5, 6, 5, 0,
       "Panel 5 does not lie between chines 5 and 6; the panels cannot be developed."},
      {"a chine short", 0, 0, 0, 1,
       "This design has 8 panels but only 8 chines; its panels cannot be developed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = testhulls::Kayak8();
    if (c.panel != 0) {
      d.panels[c.panel].chine1 = static_cast<std::int16_t>(c.chine1);
      d.panels[c.panel].chine2 = static_cast<std::int16_t>(c.chine2);
    }
    d.chines.resize(d.chines.size() - static_cast<std::size_t>(c.dropChines));
    const auto problem = CheckPanelChineNumbering(d);
    if (c.message == nullptr) {
      EXPECT_FALSE(problem);
    } else {
      EXPECT_EQ(problem.value_or(""), c.message);
    }
  }
  EXPECT_FALSE(CheckPanelChineNumbering(Design{}));  // no panels, nothing to number
  // One panel on one chine: the words in the singular.
  Design one = testhulls::Kayak8();
  one.panels.resize(2);
  one.chines.resize(2);
  EXPECT_EQ(CheckPanelChineNumbering(one).value_or(""),
            "This design has 1 panel but only 1 chine; its panels cannot be developed.");
  // The first files' third panel runs between chines 1 and 3.
  const DesignReadResult old = ReadDesignFile(test::fixturePath("v1_4_1.KVL"));
  ASSERT_TRUE(old.ok);
  EXPECT_TRUE(CheckPanelChineNumbering(old.design));
}

// A stored pick flag would make the plate follow every mouse move once the
// layout opens: plates and their places are read and written unpicked.
TEST(PlatePickFlags, AreReadAndWrittenAsZero) {
  std::vector<std::string> lines = test::splitLines(test::readBytes(test::fixturePath("v1_4_1.KVL")));
  // The last mirrored plate: its picked flag and its place's flag.
  const std::size_t picked = lines.size() - 8;
  const std::size_t placePicked = lines.size() - 5;
  ASSERT_EQ(lines[picked], "0");
  ASSERT_EQ(lines[placePicked], "0");
  lines[picked] = "-1";
  lines[placePicked] = "-1";
  const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
  ASSERT_TRUE(r.ok) << r.problem;
  const Plate& plate = r.design.mirroredPlates[2];
  EXPECT_EQ(plate.picked, 0);
  EXPECT_EQ(plate.layoutPos.picked, 0);
  EXPECT_EQ(plate.layoutPos.x, 40.0);  // the lines around them still read

  Design held = r.design;
  held.plates[1].picked = -1;
  held.plates[1].layoutPos.picked = -1;
  const std::vector<std::string> written = test::splitLines(WriteDesignText(held));
  const std::vector<std::string> plain = test::splitLines(WriteDesignText(r.design));
  EXPECT_EQ(written, plain);
}

}  // namespace
}  // namespace kv
