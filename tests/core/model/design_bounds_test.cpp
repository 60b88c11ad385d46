// Which values of a design must be finite: those a file holds, for the save;
// every one, for a design the passes have worked on.
#include "core/model/design_bounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/model/design_file_reader.h"
#include "model_test_util.h"

namespace kv {
namespace {

// Each case reads a fixture, checks that it starts fully finite, writes one NaN into one field and
// then asks both checks: StoredValuesFinite must turn false only for fields the file holds, while
// DesignIsFinite must turn false for every case.
TEST(DesignBounds, TheFiniteChecksTellStoredValuesFromWorkedOutOnes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    const char* fixture;
    bool stored;
    // Edits the freshly read design in place; the indices it uses assume the fixture's lists reach
    // that far.
    std::function<void(Design&)> spoil;
  } cases[] = {
      {"a vertex", "v1_4_1.KVL", true, [&](Design& d) { d.vertices[4].pos.z = nan; }},
      {"a cockpit's length", "v1_4_1.KVL", true, [&](Design& d) { d.cockpits[1].length = nan; }},
      {"a seat's height", "v1_4_1.KVL", true, [&](Design& d) { d.seats[1].height = nan; }},
      {"a joint's shape", "v1_4_1.KVL", true, [&](Design& d) { d.puzzleJoints[1].segments[1].p2.y = nan; }},
      {"a plate's turn", "v1_4_1.KVL", true, [&](Design& d) { d.mirroredPlates[2].rotation = nan; }},
      {"the water level", "v1_4_1.KVL", true, [&](Design& d) { d.waterLevel = nan; }},
      {"an imported section", "v1_5.KVL", true,
       [&](Design& d) { d.imported->yakSections[2].controls[3].x = nan; }},
      {"a panel number's place", "v1_4_1.KVL", false, [&](Design& d) { d.panels[2].labelPos.y = nan; }},
      {"a cockpit's depth", "v1_4_1.KVL", false, [&](Design& d) { d.cockpits[1].frontDepth = nan; }},
      {"a seat's outline", "v1_4_1.KVL", false,
       [&](Design& d) {
         // Replaces the whole outline with two points whose x is NaN.
         d.seats[1].outline.assign(2, Point2D{nan, 0, 0});
       }},
      {"an imported station", "v1_5.KVL", false,
       [&](Design& d) { d.imported->yakStations[4].points[5].z = nan; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignReadResult r = ReadDesignFile(test::fixturePath(c.fixture));
    ASSERT_TRUE(r.ok) << r.problem;
    EXPECT_TRUE(DesignIsFinite(r.design));
    c.spoil(r.design);
    // With stored true this expects false, and with stored false it expects true, so one line
    // covers both kinds of field.
    EXPECT_EQ(StoredValuesFinite(r.design), !c.stored);
    EXPECT_FALSE(DesignIsFinite(r.design));
  }
}

}  // namespace
}  // namespace kv
