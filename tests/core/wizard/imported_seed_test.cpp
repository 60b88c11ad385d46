// The seed the wizard takes from an imported design: its widest section, not
// its bow end.
#include "core/wizard/imported_seed.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/design_file_reader.h"
#include "core/model/imported_sections.h"
#include "core/model/model_test_util.h"
#include "core/wizard/wizard_editors.h"

namespace kv {
namespace {

TEST(ImportedSeed, TheWidestSectionSeedsTheSection) {
  const DesignReadResult r = ReadDesignFile(test::fixturePath("imported_kayak.KVL"));
  ASSERT_TRUE(r.ok) << r.problem;
  const ImportedDesign& yak = *r.design.imported;
  // The bow end of a pointed hull has no breadth at all.
  EXPECT_EQ(YakSectionAt(yak, 0.0).curve[4].x, 0.0);
  // This hull is widest amidships, where its sheer in plan runs through
  // (259 + 3 * 282 + 3 * 282 + 259) / 8 = 276.25 mm.
  EXPECT_NEAR(YakWidestSectionFraction(yak), 0.5, 0.01);
  const ImportedSeed seed = ImportedSeedOf(yak);
  ASSERT_TRUE(seed.section.has_value());
  EXPECT_NEAR((*seed.section)[0].x, 276.25 / 25.4, 1e-6);  // the sheer
  EXPECT_EQ((*seed.section)[3].x, 0.0);                    // the keel, on the centre line
  EXPECT_GT((*seed.section)[0].y, (*seed.section)[3].y);
  EXPECT_EQ(seed.yakLength, 204);
  EXPECT_EQ(seed.yakHull, yak.yakHull);
  EXPECT_EQ(TakeImportedCurveFallThrough(), 0u);
}

// The wizard's views of an imported hull are as wide as its sheer in plan,
// whatever the beam slider says, and what they draw can be picked.
TEST(ImportedSeed, TheViewsTakeTheImportedBeam) {
  const DesignReadResult r = ReadDesignFile(test::fixturePath("imported_kayak.KVL"));
  ASSERT_TRUE(r.ok) << r.problem;
  const ImportedDesign& yak = *r.design.imported;
  EXPECT_NEAR(YakHalfBeamMm(yak), 276.25, 1e-9);
  WizardState s;
  s.sliderBeam = 40;
  const ImportedSeed seed = ImportedSeedOf(yak);
  SeedHull(s, &seed);
  s.imported = std::make_shared<const ImportedDesign>(yak);
  SetFrontViewScale(s);
  EXPECT_NEAR(s.previewBeam, 2 * 276.25 / 25.4, 1e-9);
  SectionMouseMove(s, s.hp1.z, s.hp1.y);
  EXPECT_TRUE(SectionMouseDown(s));
  EXPECT_EQ(s.sectionPicked, SectionPoint::hp1);
}

}  // namespace
}  // namespace kv
