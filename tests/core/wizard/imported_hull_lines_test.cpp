// The hull lines of a kayak on an imported hull, on the imported-hull fixture.
#include "core/wizard/imported_hull_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/design_file_reader.h"
#include "core/model/imported_sections.h"
#include "core/model/model_test_util.h"

namespace kv {
namespace {

ImportedDesign fixtureHull() {
  const DesignReadResult r = ReadDesignFile(test::fixturePath("imported_kayak.KVL"));
  EXPECT_TRUE(r.ok) << r.problem;
  return r.ok ? *r.design.imported : ImportedDesign{};
}

Point3D inches(const Point3D& mm) { return Point3D{mm.x / 25.4, -mm.y / 25.4, 0}; }

TEST(ImportedHullLines, KeelAndEndsComeFromTheImportedKeelCurve) {
  const ImportedDesign yak = fixtureHull();
  for (int n : {1, 3, 6}) {
    SCOPED_TRACE(n);
    unsigned fell = 0;
    const ImportedHullLinesResult r = BuildImportedHullLines(yak, n, &fell);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(fell, 0u);
    const ImportedHullLines& h = r.hull;
    // The keel line's eleven inner points are the keel curve's points 2..12.
    const Point3D keel[11] = {h.bowProfile[2],   h.bowProfile[3],   h.bowProfile[4],  h.keelMiddle[0],
                              h.keelMiddle[1],   h.keelMiddle[2],   h.keelMiddle[3],  h.keelMiddle[4],
                              h.sternProfile[4], h.sternProfile[3], h.sternProfile[2]};
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(keel[k], inches(yak.yakHull[k + 2])) << k;
    ASSERT_EQ(h.lines.size(), static_cast<std::size_t>(n) + 1);
    // Line 0 runs from the stem's top to the stern's, line n from the keel's
    // joints with the stem and the stern.
    EXPECT_EQ(h.lines[0][1], inches(yak.yakHull[1]));
    EXPECT_EQ(h.lines[0][10], inches(yak.yakHull[13]));
    EXPECT_NEAR(h.lines[static_cast<std::size_t>(n)][1].x, inches(yak.yakHull[4]).x, 1e-9);
    EXPECT_NEAR(h.lines[static_cast<std::size_t>(n)][10].y, inches(yak.yakHull[10]).y, 1e-9);
    for (const auto& line : h.lines) {
      for (std::size_t k = 1; k <= 10; ++k) {
        EXPECT_TRUE(std::isfinite(line[k].x) && std::isfinite(line[k].y) && std::isfinite(line[k].z));
      }
    }
  }
}

TEST(ImportedHullLines, LinesFollowTheSheerInPlanAndTheSections) {
  const ImportedDesign yak = fixtureHull();
  const int n = 4;
  const ImportedHullLinesResult r = BuildImportedHullLines(yak, n, nullptr);
  ASSERT_TRUE(r.ok) << r.message;
  const auto& sheer = r.hull.lines[0];
  // The sheer line is as long as the keel curve: its x are the sheer in
  // plan's, from the bow end.
  for (std::size_t k = 2; k <= 9; ++k) {
    EXPECT_NEAR(sheer[k].x, yak.yakSheerZ[k].x / 25.4 - yak.yakSheerZ[1].x / 25.4, 1e-9) << k;
  }
  // On it, point 4 is the imported sheer of its section; on the keel line it
  // lies on the centre line.
  const YakSection s4 = YakSectionAt(yak, sheer[4].x / yak.yakLength);
  EXPECT_NEAR(sheer[4].z, s4.curve[4].x, 1e-9);
  EXPECT_NEAR(sheer[4].y, s4.curve[4].y, 1e-9);
  EXPECT_NEAR(r.hull.lines[n][4].z, 0.0, 1e-9);
  // Lines further down lie further in, and the handles beside points 4 and
  // 7 are level with them.
  for (int i = 1; i <= n; ++i) {
    const auto& line = r.hull.lines[static_cast<std::size_t>(i)];
    EXPECT_LT(line[4].z, r.hull.lines[static_cast<std::size_t>(i - 1)][4].z) << i;
    EXPECT_EQ(line[3].y, line[4].y);
    EXPECT_EQ(line[5].y, line[4].y);
    EXPECT_EQ(line[6].y, line[7].y);
    EXPECT_EQ(line[8].y, line[7].y);
  }
}

TEST(ImportedHullLines, RefusedWhereItWouldDivideByZero) {
  const struct {
    const char* what;
    int n;
    void (*spoil)(ImportedDesign&);
  } cases[] = {
      {"no hull panel", 0, [](ImportedDesign&) {}},
      {"keel curve of no length", 3, [](ImportedDesign& y) { y.yakHull[13].x = y.yakHull[1].x; }},
      {"no length in inches", 3, [](ImportedDesign& y) { y.yakLength = 0; }},
      {"no breadth at point 4", 3, [](ImportedDesign& y) { y.yakSheerZ[4].y = 0; }},
      {"no breadth at point 7", 3, [](ImportedDesign& y) { y.yakSheerZ[7].y = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ImportedDesign y = fixtureHull();
    c.spoil(y);
    const ImportedHullLinesResult r = BuildImportedHullLines(y, c.n, nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
  }
}

}  // namespace
}  // namespace kv
