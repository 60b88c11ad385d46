/*
 * Tests the offsets table export: numbers written in decimal inches, inch fractions or
 * centimetres, and the text for a small layout of two panels, one bulkhead and a stern transom.
 * Lines end in CR LF, and the expected strings match spacing and trailing commas exactly. When the
 * input is short, offsetsTableText returns empty text and sets the error string.
 */
#include "core/export/offsets_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(OffsetsTable, NumberFormats) {
  struct Case {
    double v;
    OffsetsFormat f;
    const char* text;
  };
  // Decimals show at most two places, so 3.125 becomes 3.12. Fractions round to the nearest
  // sixteenth: 0.02 × 16 = 0.32 rounds to 0, giving 12; 0.97 × 16 = 15.52 rounds to 16, giving 13.
  // Centimetres multiply by 2.54, so 12.34 becomes 31.3436.
  const Case cases[] = {
      {7, OffsetsFormat::InchDecimals, "7"},
      {0.25, OffsetsFormat::InchDecimals, "0.25"},
      {-1.5, OffsetsFormat::InchDecimals, "-1.5"},
      {3.125, OffsetsFormat::InchDecimals, "3.12"},
      {12.375, OffsetsFormat::InchFractions, "12  3/8"},
      {12.02, OffsetsFormat::InchFractions, "12"},
      {12.97, OffsetsFormat::InchFractions, "13"},
      {0.06, OffsetsFormat::InchFractions, "0  1/16"},
      {-2.5, OffsetsFormat::InchFractions, "-2  1/2"},
      {10, OffsetsFormat::Centimetres, "25.4"},
      {12.34, OffsetsFormat::Centimetres, "31.3436"},
  };
  for (const Case& c : cases) EXPECT_EQ(offsetsNumber(c.v, c.f), c.text) << c.v;
}

// Builds a strip point with its two marks; the top line lists points whose tag2 is -1.
Point3D sp(double x, double y, int tag1 = 0, int tag2 = 0) {
  Point3D p;
  p.x = x;
  p.y = y;
  p.tag1 = static_cast<std::int16_t>(tag1);
  p.tag2 = static_cast<std::int16_t>(tag2);
  return p;
}

// Builds a bulkhead section point, which has only y and z.
Point3D sec(double y, double z) {
  Point3D p;
  p.y = y;
  p.z = z;
  return p;
}

Point2D p2(double x, double y) {
  Point2D p;
  p.x = x;
  p.y = y;
  return p;
}

// Fixed input shared by the tests below; each test changes one part of it.
OffsetsInput smallLayout() {
  OffsetsInput in;
  in.modelScale = 100;
  in.waterLevel = 4;
  in.lastDeckPanel = 1;
  in.origin = p2(2, 3);
  // Two panels; panel 1's strip has a point with both marks, written once,
  // and a bottom edge that begins at (0, 1), a corner without a mark.
  OffsetsPanel a;
  a.layoutX = 10;
  a.layoutY = 20;
  a.strip = {Point3D{},         sp(0, 0, 0, -1), sp(0, 1),       sp(5, 0.5, -1, -1),
             sp(5, 1.5, -1, 0), sp(9, 0, 0, -1), sp(9, 1, 0, -1)};
  OffsetsPanel b = a;
  b.layoutY = 30;
  in.panels = {a, b};
  // Chines 0..3: the deck/hull chine shares its height with the sheer.
  OffsetsBulkhead bh;
  bh.placement = p2(50, 40);
  bh.points = {sec(0, 0), sec(0.1, 0.12), sec(0.1, 0.1), sec(-0.05, 0)};
  in.bulkheads = {bh};
  in.sternTransom = true;
  in.transomLayoutPos = p2(80, 40);
  in.transomFlat = {p2(0, 0), p2(0.1, 0.05), p2(0.08, 0.12)};
  return in;
}

TEST(OffsetsTable, SmallLayoutInInchDecimals) {
  std::string error;
  const std::string text = offsetsTableText(smallLayout(), OffsetsFormat::InchDecimals, error);
  EXPECT_EQ(error, "");
  const std::string panel1 =
      "Panel  1\r\n"
      "Top Line, X Values,10, 15, 19, 19\r\n"
      "Top Line, Y Values,20, 20.5, 20, 21\r\n"
      "Bottom Line, X Values,10, 10, 15, \r\n"
      "Bottom Line, Y Values,20, 21, 21.5, \r\n";
  // Each top-line point is shifted by the panel's layout position, so (5, 0.5) becomes 15 and
  // 20.5, and (9, 1) becomes 19 and 21.
  EXPECT_NE(text.find("Panels\r\n" + panel1 + "Panel  2\r\n"), std::string::npos) << text;
  // Both sides keep the corner at chine 2 (same height as chine 1), the
  // keel point lies on the centre line once.
  const std::string bulkhead =
      ",,\r\n,,\r\nBulkheads\r\n,,\r\n"
      "Bulkhead  1\r\n"
      ",X Values,48, 60, 58, 48, 38, 36, 48, \r\n"
      ",Y Values,43, 43, 43, 28, 43, 43, 43, \r\n"
      " \r\n,Center Waterline Point\r\n,,X Value, 48\r\n,,Y Value, 37\r\n"
      " \r\n,Gunwale Center Point\r\n,,X Value, 48\r\n,,Y Value, 43\r\n";
  EXPECT_NE(text.find(bulkhead), std::string::npos) << text;
  const std::string transom =
      "Transom  2\r\n"
      ",X Values,78, 83, 90, 83, 78, \r\n"
      ",Y Values,37, 47, 45, 27, 37, \r\n";
  // The transom's block ends the text, numbered after the one bulkhead.
  EXPECT_EQ(text.substr(text.size() - transom.size()), transom);
}

TEST(OffsetsTable, MetricAndFractionUnitsLine) {
  std::string error;
  EXPECT_NE(offsetsTableText(smallLayout(), OffsetsFormat::Centimetres, error)
                .find("All units are cm. 1 cm = 0.393700787 in\r\n"),
            std::string::npos);
  const std::string frac = offsetsTableText(smallLayout(), OffsetsFormat::InchFractions, error);
  EXPECT_NE(frac.find("All units are inches. 1 inch = 2.54 cm\r\n"), std::string::npos);
  // 20.5 in fractions becomes "20  1/2", with two spaces between the whole number and the
  // fraction.
  EXPECT_NE(frac.find("Top Line, Y Values,20, 20  1/2, 20, 21\r\n"), std::string::npos);
}

TEST(OffsetsTable, IncompleteInputGivesAMessage) {
  std::string error;
  OffsetsInput shortSection = smallLayout();
  // Three points where the bulkhead needs four chines.
  shortSection.bulkheads[0].points.resize(3);
  EXPECT_EQ(offsetsTableText(shortSection, OffsetsFormat::InchDecimals, error), "");
  EXPECT_NE(error, "");
  OffsetsInput shortStrip = smallLayout();
  // Panel 2's strip is cut to two points.
  shortStrip.panels[1].strip.resize(2);
  EXPECT_EQ(offsetsTableText(shortStrip, OffsetsFormat::InchDecimals, error), "");
  EXPECT_NE(error, "");
  OffsetsInput noFlat = smallLayout();
  // An empty transom shape with sternTransom still set.
  noFlat.transomFlat.clear();
  EXPECT_EQ(offsetsTableText(noFlat, OffsetsFormat::InchDecimals, error), "");
  EXPECT_NE(error, "");
}

}  // namespace
}  // namespace kv
