// Every design-file version opens with the values its version lacks
// supplied, and every design saves and reopens to the same model.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "model_test_util.h"

namespace kv {
namespace {

using test::fixturePath;
using test::kFixtures;

// Reads a fixture by name and records a non-fatal failure carrying the reader's problem text when
// it does not open. The design is returned either way, so the caller's checks still run and report
// what differs.
Design readFixture(const std::string& name) {
  const DesignReadResult r = ReadDesignFile(fixturePath(name));
  EXPECT_TRUE(r.ok) << name << ": " << r.problem;
  return r.design;
}

// Copies one end's panel end-vertex list without its element 0, leaving one entry per panel in the
// 1-based numbering the tests use. For the oldest files ends(d, 1) is {1, 18, 1}, the end-1 vertex
// of panels 1, 2 and 3.
std::vector<std::int16_t> ends(const Design& d, int end) {
  return {d.panelEndVertices[static_cast<std::size_t>(end)].begin() + 1,
          d.panelEndVertices[static_cast<std::size_t>(end)].end()};
}

// Each fixture is read, written and read again. The reread model must equal the first, and writing
// it again must give byte-identical text.
TEST(DesignFileVersions, EveryFixtureSavesAndReopensToTheSameModel) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    const Design first = readFixture(name);
    const std::string text = WriteDesignText(first);
    const DesignReadResult again = ReadDesignText(text);
    ASSERT_TRUE(again.ok) << again.problem;
    EXPECT_TRUE(again.design == first);
    EXPECT_EQ(WriteDesignText(again.design), text);  // the text is stable too
    // Each fixture is saved as "1.4.1", except that a design with an imported block, or the v1_5
    // fixture, is saved as "1.5". The || is evaluated before the ?:, so either condition picks
    // "1.5".
    EXPECT_EQ(again.versionRead, first.imported || std::string(name) == "v1_5.KVL" ? "1.5" : "1.4.1");
    // CRLF everywhere, no bare LF.
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Every LF must follow a CR; the i > 0 check keeps text[i - 1] inside the string should the
      // text start with LF.
      if (text[i] == '\n') {
        ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "at " << i;
      }
    }
  }
}

// The fixtures other than v1_5 hold the same hull, so every hull item must read the same across
// versions. v1_5 is an imported design of five vertices and is checked on its own below.
TEST(DesignFileVersions, HullItemsReadAlikeInEveryVersion) {
  for (const char* name : kFixtures) {
    if (std::string(name) == "v1_5.KVL") continue;
    SCOPED_TRACE(name);
    const Design d = readFixture(name);
    EXPECT_EQ(d.modelScale, 204);
    ASSERT_EQ(d.vertexCount(), 23);
    EXPECT_EQ(d.vertices[7].id, 7);
    EXPECT_EQ(d.vertices[1].children, (std::vector<std::int16_t>{0, 2}));
    EXPECT_EQ(d.vertices[2].parent, 1);
    EXPECT_EQ(d.vertices[4].oppositeHandle, 5);
    // Doubles come back to the last digit.
    EXPECT_EQ(d.vertices[21].pos.x, 0.123456789012345);
    EXPECT_EQ(d.vertices[21].pos.y, 0.3333333333333333);
    EXPECT_EQ(d.vertices[21].pos.z, 1e-05);
    EXPECT_EQ(d.vertices[18].pos.y, 0.030000000000000002);
    EXPECT_EQ(d.vertices[21].lockY, 0);
    EXPECT_EQ(d.vertices[21].lockZ, 1);
    ASSERT_EQ(d.chineSegmentCount(), 3);
    EXPECT_EQ(d.chineSegments[2].startHandle, 4);
    EXPECT_EQ(d.chineSegments[2].endHandle, 5);
    EXPECT_EQ(d.chineSegments[2].endVertex, 14);
    ASSERT_EQ(d.chineCount(), 3);
    EXPECT_EQ(d.panelCount(), 3);
    EXPECT_EQ(d.panels[2].chine1, 2);
    EXPECT_EQ(d.stationCount, 50);
    EXPECT_EQ(d.paddlerWeights[1], 180);
    EXPECT_EQ(d.waterLevel, 4.25);
    EXPECT_EQ(d.stitchSpacing, 6);
    ASSERT_EQ(d.cockpitCount, 1);
    EXPECT_EQ(d.cockpits[1].rimCount(), 9);
    // The offsets list is one longer than the rim count reports, 10 against 9.
    EXPECT_EQ(d.cockpits[1].rimOffsets.size(), 10u);
    EXPECT_EQ(d.cockpits[1].distanceToNext, 30.5);  // stored whatever the count
    ASSERT_EQ(d.bulkheadCount(), 2);
    // Expected 153, that is 0.75 of the model scale 204 checked above.
    EXPECT_EQ(d.bulkheadHandles[2].x, 0.75 * 204);
    // There are three placements for the two bulkheads counted above, one more than the count.
    EXPECT_EQ(d.bulkheadPrintPlacement.size(), 3u);
  }
}

// Files 1.0.0 and 1.0.1 carry no panel ends, panel kinds, floaters, sheer chine or end vertices.
// The reader fills in one fixed layout, so both files give the same model.
TEST(DesignFileVersions, OldestFilesTakeTheFixedLayout) {
  const Design d100 = readFixture("v1_0_0.KVL");
  EXPECT_TRUE(d100 == readFixture("v1_0_1.KVL"));
  // In that layout, end 1 of panels 1 to 3 is vertex 1, 18 and 1, end 2 is 14, 23 and 14, and only
  // panel 3 is marked as hull.
  EXPECT_EQ(ends(d100, 1), (std::vector<std::int16_t>{1, 18, 1}));
  EXPECT_EQ(ends(d100, 2), (std::vector<std::int16_t>{14, 23, 14}));
  EXPECT_EQ(d100.panels[1].isHull, 0);
  EXPECT_EQ(d100.panels[2].isHull, 0);
  EXPECT_EQ(d100.panels[3].isHull, 1);
  ASSERT_EQ(d100.floaterCount(), 2);
  EXPECT_EQ(d100.floaters[1].vertex, 18);
  EXPECT_EQ(d100.floaters[2].vertex, 23);
  EXPECT_EQ(d100.floaters[2].chine, 3);
  EXPECT_EQ(d100.sheerChine, 3);
  EXPECT_EQ(d100.endVertices[1], 1);
  EXPECT_EQ(d100.endVertices[2], 14);

  // "1.2.0" stores its own panel ends and kinds, but not the floaters.
  const Design d120 = readFixture("v1_2_0.KVL");
  // Its own lists put vertices 18 and 23 on panel 3 and mark panel 2 as hull, unlike the fixed
  // layout. Floater 2 and the sheer chine still take the fixed values 23 and 3.
  EXPECT_EQ(ends(d120, 1), (std::vector<std::int16_t>{1, 1, 18}));
  EXPECT_EQ(ends(d120, 2), (std::vector<std::int16_t>{14, 14, 23}));
  EXPECT_EQ(d120.panels[1].isHull, 0);
  EXPECT_EQ(d120.panels[2].isHull, 1);
  EXPECT_EQ(d120.floaters[2].vertex, 23);
  EXPECT_EQ(d120.sheerChine, 3);

  // Items that appear only in later versions take their defaults in both files: switches and
  // transoms off, no seats or joints, and platesStale -1. Each chine has no plan list, and its
  // plan segments are copied from its own segments.
  for (const Design* d : {&d100, &d120}) {
    EXPECT_EQ(d->flotationSwitch, 0);
    EXPECT_EQ(d->bowTransomPresent, 0);
    EXPECT_EQ(d->sternTransomPresent, 0);
    EXPECT_EQ(d->seatCount(), 0);
    EXPECT_EQ(d->platesStale, -1);
    EXPECT_EQ(d->jointCount(), 0);
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(d->chines[static_cast<std::size_t>(c)].hasPlanList, 0);
      EXPECT_EQ(d->chines[static_cast<std::size_t>(c)].planSegments,
                d->chines[static_cast<std::size_t>(c)].segments);
    }
  }
}

// Each block reads one version and checks both what that version adds and that the next version's
// items are still defaulted.
TEST(DesignFileVersions, EachVersionAddsItsItems) {
  const Design d121 = readFixture("v1_2_1.KVL");
  // From 1.2.1 the floaters and sheer chine are stored, so they differ from the fixed 23 and 3.
  EXPECT_EQ(d121.floaters[2].vertex, 22);
  EXPECT_EQ(d121.sheerChine, 1);
  EXPECT_EQ(d121.flotationSwitch, 0);
  EXPECT_EQ(d121.sternTransomPresent, 0);

  const Design d13 = readFixture("v1_3.KVL");  // written with LF line ends
  EXPECT_EQ(d13.flotationSwitch, 1);
  EXPECT_EQ(d13.bowTransomPresent, 0);
  EXPECT_EQ(d13.bowTransom.side, 0);
  ASSERT_EQ(d13.sternTransomPresent, 1);
  EXPECT_EQ(d13.sternTransom.side, 1);
  EXPECT_EQ(d13.sternTransom.handle.x, 1.05);
  EXPECT_EQ(d13.sternTransom.vertices, (std::vector<std::int16_t>{19, 20}));
  EXPECT_EQ(d13.sternTransom.flatOutline.size(), 3u);
  // The compartments arrive only in 1.3.1, so 1.3 leaves them off and has no seats.
  EXPECT_EQ(d13.bowCompartmentOn, 0);
  EXPECT_EQ(d13.seatCount(), 0);

  const Design d131 = readFixture("v1_3_1.KVL");
  EXPECT_EQ(d131.bowCompartmentOn, 1);
  EXPECT_EQ(d131.bowFlotationCompartment.x, 30);
  EXPECT_EQ(d131.bowFlotationCompartment.height, 10);
  EXPECT_EQ(d131.sternCompartmentOn, 0);
  EXPECT_EQ(d131.sternFlotationCompartment.x, 0);
  ASSERT_EQ(d131.seatCount(), 1);
  EXPECT_EQ(d131.seats[1].length, 10);
  // Joints and the plate flag arrive only in 1.4, so 1.3.1 still has platesStale -1 and no joints.
  EXPECT_EQ(d131.platesStale, -1);
  EXPECT_EQ(d131.jointCount(), 0);

  const Design d14 = readFixture("v1_4.KVL");
  EXPECT_EQ(d14.platesStale, 0);
  ASSERT_EQ(d14.jointCount(), 1);
  const PuzzleJoint& j = d14.puzzleJoints[1];
  EXPECT_EQ(j.edge2Index, 12);
  EXPECT_EQ(j.edge1Index, 11);
  EXPECT_EQ(j.topPosition, 100);
  EXPECT_EQ(j.bottomPosition, 102.5);
  // -1 is how the reader holds a set flag, as the flag-line test below shows.
  EXPECT_EQ(j.active, -1);
  EXPECT_EQ(j.reserved1, 7);
  EXPECT_EQ(j.panel, 1);
  ASSERT_EQ(j.segmentCount(), 1);
  EXPECT_EQ(j.segments[1].p3.x, 1.5);
  EXPECT_EQ(j.segments[1].p1.y, 1);
  EXPECT_EQ(j.segments[1].arcLength, 3.4);
  // The points on the chines come from the hull, never from the file's 99s.
  EXPECT_NE(j.topPoint.x, 99);
  // The top and bottom points are recomputed at the stored positions 100 and 102.5, to within
  // 1e-9.
  EXPECT_NEAR(j.topPoint.x, 100, 1e-9);
  EXPECT_NEAR(j.bottomPoint.x, 102.5, 1e-9);
  EXPECT_EQ(j.topPoint.tag4, 0);
  // The joint list is held as text with a leading blank, " 1", alongside its count.
  EXPECT_EQ(d14.panelJointLists[1], " 1");
  EXPECT_EQ(d14.panelJointCounts[1], 1);
  ASSERT_EQ(d14.plateCount(), 2);
  EXPECT_EQ(d14.plates[1].layoutPos.x, 10.25);
  EXPECT_EQ(d14.plates[1].endJoint, 1);
  EXPECT_EQ(d14.plates[2].endJoint, -2);
  EXPECT_EQ(d14.mirroredPlates[2].rotation, 3.141592653589793);
  EXPECT_EQ(d14.chines[2].hasPlanList, 0);

  const Design d141 = readFixture("v1_4_1.KVL");
  EXPECT_EQ(d141.chines[2].hasPlanList, 1);
  EXPECT_EQ(d141.chines[2].planSegments, (std::vector<std::int16_t>{0, 2}));
  // The same design apart from the plan-list flags.
  Design same = d14;
  same.chines[2].hasPlanList = 1;
  EXPECT_TRUE(same == d141);
}

// Only the version text is swapped: substr from the first CR keeps the rest of the 1.4 file byte
// for byte.
TEST(DesignFileVersions, OlderLinesUnderANewerVersionLineReadOutOfStep) {
  const std::string bytes = test::readBytes(fixturePath("v1_4.KVL"));
  const DesignReadResult r = ReadDesignText("1.4.1" + bytes.substr(bytes.find('\r')));
  // Either a refused file or a different model passes; only the 1.4 model read back unchanged
  // fails.
  EXPECT_FALSE(r.ok && r.design == readFixture("v1_4.KVL"));
}

TEST(DesignFileVersions, ImportedDesignFile) {
  const Design d = readFixture("v1_5.KVL");
  ASSERT_EQ(d.vertexCount(), 5);
  EXPECT_EQ(d.vertices[2].excluded, 1);
  EXPECT_EQ(d.vertices[2].smoothHandle, 1);
  EXPECT_EQ(d.vertices[5].kind, 2);  // no kind items, still the two values
  EXPECT_EQ(d.vertices[5].excluded, -1);
  EXPECT_EQ(d.vertices[5].excludedData, 7);
  EXPECT_EQ(d.chineSegments[1].followsImportedCurve, 1);
  EXPECT_EQ(d.chineSegments[2].cutVertex2, 5);
  EXPECT_EQ(d.chineSegments[2].followsImportedCurve, 2);
  EXPECT_EQ(d.chineSegments[2].importedCurve, 1);
  EXPECT_EQ(d.chines[1].planSegments, (std::vector<std::int16_t>{0, 1}));
  EXPECT_EQ(d.platesStale, -1);
  // Stale plates are not in the file, only their count: they are held empty,
  // so that the design saves the same count again.
  EXPECT_EQ(d.plateCount(), 1);
  EXPECT_TRUE(d.plates[1] == Plate{});
  EXPECT_TRUE(d.mirroredPlates[1] == Plate{});

  ASSERT_TRUE(d.imported.has_value());
  EXPECT_EQ(d.yakLoaded(), -1);
  const ImportedDesign& y = *d.imported;
  // The integer set keeps the negative value and 32767, the top of std::int16_t, unchanged.
  EXPECT_EQ(y.yakIntegerSet, (std::vector<std::int16_t>{0, -5, 32767}));
  ASSERT_EQ(y.yakSectionCount(), 2);
  EXPECT_EQ(y.yakFormLayoutCount, 3);
  EXPECT_EQ(y.yakHeaderText1, "Imported kayak");
  EXPECT_EQ(y.yakHeaderText3, "");
  EXPECT_EQ(y.yakHeaderInteger, 13);  // 12.6, rounded
  EXPECT_EQ(y.yakLengthMm, 5000);
  EXPECT_EQ(y.yakLength, 197);
  EXPECT_EQ(y.yakHeaderIntegers[14], 14);
  EXPECT_EQ(y.yakHeaderReals[4], 3.3333333333333335);
  EXPECT_EQ(y.yakSections[2].stationX, 75);
  EXPECT_EQ(y.yakSections[2].controls[4].y, 160);
  EXPECT_EQ(y.yakCurve3[4].y, 300);
  EXPECT_EQ(y.yakDeckSegmentCount, 2);
  EXPECT_EQ(y.yakDeckSegmentB.name, "Middle");
  EXPECT_EQ(y.yakDeckSegmentB.integers[5], 5);
  EXPECT_EQ(y.yakDeckSegmentC.end.x, 500);
  EXPECT_EQ(y.yakDeckStart[1].tag5, 10);
  EXPECT_EQ(y.yakDeckStart[4].x, 200);
  EXPECT_EQ(y.yakDeckEnd[4].tag5, 4500);
  EXPECT_EQ(y.yakDeckEnd[4].tag6, 30);
  EXPECT_EQ(y.yakSheerZ[10].x, 900);
  EXPECT_EQ(y.yakHull[1].x, 100);
  EXPECT_EQ(y.yakHull[13].x, 4800);
  EXPECT_EQ(y.yakSheer[7].y, 70);
  EXPECT_EQ(y.yakStations.size(), 11u);
}

TEST(DesignFileVersions, WholeNumbersOfTheImportedBlockAreRounded) {
  // 204.7 -> 205, 204.5 -> 204, 205.5 -> 206, -2.5 -> -2.
  std::vector<std::string> lines = test::splitLines(test::readBytes(fixturePath("v1_5.KVL")));
  // The block's first line sits four lines above the header text "Imported kayak". Both flag and
  // length are iterators into lines, so writing through them edits the text that is read.
  const auto flag = std::find(lines.begin(), lines.end(), "Imported kayak") - 4;
  const auto length = flag + 9;  // block line 10: yakLength
  // Halves go to the even neighbour, while 204.7 goes to the nearer whole number.
  for (auto [text, value] : {std::pair{"204.7", 205}, {"204.5", 204}, {"205.5", 206}, {"-2.5", -2}}) {
    *length = text;
    const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
    ASSERT_TRUE(r.ok) << r.problem;
    EXPECT_EQ(r.design.imported->yakLength, value) << text;
  }
  // A first block line of 0 carries no imported design; -1 does.
  *length = "197";
  *flag = "-1";
  EXPECT_TRUE(ReadDesignText(test::joinCrlf(lines)).design.imported.has_value());
  // Everything after the flag is erased before it is set to 0, leaving a block of that single
  // line. flag stays valid because erase invalidates only iterators from flag + 1 on.
  lines.erase(flag + 1, lines.end());
  *flag = "0";
  const DesignReadResult none = ReadDesignText(test::joinCrlf(lines));
  ASSERT_TRUE(none.ok) << none.problem;
  EXPECT_FALSE(none.design.imported.has_value());
  // Its vertices still refer to an imported curve, so it is saved as "1.5"
  // with an empty block, and reopens the same.
  const std::string text = WriteDesignText(none.design);
  // The first five bytes are the version and its CRLF.
  EXPECT_EQ(text.substr(0, 5), "1.5\r\n");
  EXPECT_TRUE(ReadDesignText(text).design == none.design);
}

// Blanks and tabs around numbers, and quotes around the version, must not change the model read.
TEST(DesignFileVersions, BlanksAroundNumbersAndTheQuotedVersion) {
  std::vector<std::string> lines = test::splitLines(test::readBytes(fixturePath("v1_4_1.KVL")));
  const Design plain = ReadDesignText(test::joinCrlf(lines)).design;
  lines[0] = "  \"1.4.1\"";
  lines[1] = " 204 ";
  lines[2] = "\t23";
  const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.versionRead, "1.4.1");
  EXPECT_TRUE(r.design == plain);
  // From item 27 on a flag line holding any non-zero number reads as -1, and
  // one not beginning with a number as 0.
  lines = test::splitLines(test::readBytes(fixturePath("v1_4_1.KVL")));
  // The index is counted from the end, 94 lines before it, so it depends only on the tail of the
  // file. The assert checks that the line still holds the joint's flag.
  const std::size_t jointActive = lines.size() - 112 + 18;  // item 29: the joint's value 11
  ASSERT_EQ(lines[jointActive], "-1");
  // 3.5 is non-zero and reads as -1; "yes" does not begin with a number and reads as 0.
  lines[jointActive] = "3.5";
  EXPECT_EQ(ReadDesignText(test::joinCrlf(lines)).design.puzzleJoints[1].active, -1);
  lines[jointActive] = "yes";
  EXPECT_EQ(ReadDesignText(test::joinCrlf(lines)).design.puzzleJoints[1].active, 0);
}

// Only the first comma-separated item of the first line is read as the version. The rest of that
// line is dropped, and the hull length comes from the second line.
TEST(DesignFileVersions, TheVersionItemEndsAtACommaAndTheFirstLineIsSkipped) {
  std::vector<std::string> lines = test::splitLines(test::readBytes(fixturePath("v1_4_1.KVL")));
  const Design plain = ReadDesignText(test::joinCrlf(lines)).design;
  // Whatever follows the comma is not read: the hull length is still the
  // second line's.
  for (const char* first : {"1.4.1,x", "\"1.4.1\",x", "1.4.1,204", "1.4.1 , 99", "  \"1.4.1\" , \"1.3\"",
                            "1.4.1,", "\"1.4.1\"", "\t1.4.1"}) {
    SCOPED_TRACE(first);
    lines[0] = first;
    const DesignReadResult r = ReadDesignText(test::joinCrlf(lines));
    ASSERT_TRUE(r.ok) << r.problem;
    EXPECT_EQ(r.versionRead, "1.4.1");
    EXPECT_TRUE(r.design == plain);
  }
  // The item decides the version, not what follows it.
  for (const char* first : {"1.4.2,1.4.1", "x,1.4.1", ",1.4.1", "\"1.4\".1", "\"1.4.1,\""}) {
    SCOPED_TRACE(first);
    lines[0] = first;
    EXPECT_FALSE(ReadDesignText(test::joinCrlf(lines)).ok);
  }
}

// A decimal comma and a thousands point, as many users have.
struct CommaPoint : std::numpunct<char> {
  // Numbers formatted through a stream with this facet show 1234.5 as 1.234,5: a comma for the
  // point and a point between groups of three digits.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(DesignFileVersions, DecimalPointWhateverTheLocale) {
  const Design plain = readFixture("v1_4_1.KVL");
  const std::string text = WriteDesignText(plain);
  // The C library's numbers follow a system locale with a decimal comma when
  // one is installed; the C++ streams always get one.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nb_NO.UTF-8"}) {
    // The first installed locale name is kept. When none is installed, the C library keeps its
    // current locale and only the C++ streams are put to the test.
    if (std::setlocale(LC_ALL, name)) break;
  }
  // std::locale::global returns the previous global locale, kept in before. The new locale takes
  // charge of the CommaPoint facet created with new.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const Design inLocale = readFixture("v1_4_1.KVL");
  const std::string textInLocale = WriteDesignText(inLocale);
  // Both locales are put back before the checks, so later tests run under the classic and "C"
  // locales.
  std::locale::global(before);
  std::setlocale(LC_ALL, "C");
  // Reading and writing under the comma locale must give the same model and the same text as under
  // the classic one.
  EXPECT_TRUE(inLocale == plain);
  EXPECT_EQ(textInLocale, text);
}

}  // namespace
}  // namespace kv
