/*
 * Checks the 2D DXF writer and its helpers. These cover the number form and layer names, the
 * print-area origin and strict inside test, and the prologue and epilogue in CRLF lines. They also
 * cover entity coordinates shifted by the writer's origin, the joining of a plate's edges and end
 * joint into one closed outline, and the failure on a non-finite coordinate. A final test writes a
 * drawing and has ezdxf, run by the system Python, audit it and read back every vertex and point.
 */
#include "core/export/dxf_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kv {
namespace {

Point2D pt(double x, double y) {
  Point2D p;
  p.x = x;
  p.y = y;
  return p;
}

TEST(Dxf2d, NumberForm) {
  // Non-negative numbers start with a space where negatives carry the minus, and a zero integer
  // part is dropped (0.5 gives " .5") except for zero itself. Whole numbers have no point, 1/3
  // keeps 15 digits and 1e6 is written without an exponent.
  const std::pair<double, const char*> cases[] = {
      {0, " 0"},        {12, " 12"},      {12.5, " 12.5"},
      {0.5, " .5"},     {-0.25, "-.25"},  {1.5, " 1.5"},
      {-3, "-3"},       {0.125, " .125"}, {1.0 / 3, " .333333333333333"},
      {1e6, " 1000000"}};
  for (auto [v, text] : cases) EXPECT_EQ(dxfNumber(v), text) << v;
  // The name and the number are parted by two spaces, and the optional suffix is added as given
  // with its own leading space.
  EXPECT_EQ(dxfLayer("Plate", 12, " Stitch Marks"), "Plate  12 Stitch Marks");
  EXPECT_EQ(dxfLayer("Panel", 3), "Panel  3");
}

TEST(Dxf2d, PrintAreaOriginAndInsideTest) {
  const Point2D a = pt(100, 10), b = pt(4, 58);
  // The origin takes the smaller x and the smaller y from the two corners: x 4 from b and y 10
  // from a.
  const Point2D o = printAreaOrigin(a, b);
  EXPECT_EQ(o.x, 4);
  EXPECT_EQ(o.y, 10);
  EXPECT_TRUE(insidePrintArea(pt(50, 20), a, b));
  EXPECT_TRUE(insidePrintArea(pt(50, 20), b, a));
  // The test is strict, so a point on any border is outside, and the order of the corners does not
  // matter.
  EXPECT_FALSE(insidePrintArea(pt(4, 20), a, b));   // on the border
  EXPECT_FALSE(insidePrintArea(pt(50, 58), a, b));  // on the border
  EXPECT_FALSE(insidePrintArea(pt(101, 20), a, b));
  // An area with no width holds nothing.
  EXPECT_FALSE(insidePrintArea(pt(4, 20), pt(4, 10), pt(4, 58)));
}

// Splits only at CRLF, so a lone newline would stay inside a line, where the check in the
// empty-drawing test finds it.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(text.substr(at));  // an unterminated last line
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

TEST(Dxf2d, EmptyDrawingHoldsPrologueAndEpilogueInCrLfLines) {
  Dxf2dWriter w(pt(0, 0));
  const std::string text = w.finish();
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const auto ls = lines(text);
  ASSERT_GE(ls.size(), 10u);
  EXPECT_EQ(ls[0], "999");
  EXPECT_EQ(ls[1], "Ostervale LLC");
  EXPECT_EQ(ls[3], "DXF file created with Korvanel");
  const std::vector<std::string> tail(ls.end() - 6, ls.end());
  // The last six lines close the entities section and the file as code and value pairs.
  EXPECT_EQ(tail, (std::vector<std::string>{"2", "ENTITIES", " 0 ", "ENDSEC", " 0 ", "EOF"}));
  for (const auto& l : ls) EXPECT_EQ(l.find('\n'), std::string::npos);
}

TEST(Dxf2d, EntitiesAreShiftedByTheOrigin) {
  Dxf2dWriter w(pt(4, 10));
  w.polyline("Panel  1", {pt(5, 11), pt(6.5, 10.75), pt(5, 11)});
  w.stitchPoint("Plate  1 Stitch Marks", pt(4.5, 9));
  const auto ls = lines(w.finish());
  std::vector<std::string> coords;
  // Keeps the value line after each group code 10 (x) or 20 (y).
  for (std::size_t i = 0; i + 1 < ls.size(); ++i)
    if (ls[i] == "10" || ls[i] == "20") coords.push_back(ls[i + 1]);
  // The header's extents and limits come first, then the entities.
  const std::vector<std::string> ents(coords.end() - 8, coords.end());
  EXPECT_EQ(ents, (std::vector<std::string>{" 1", " 1", " 2.5", " .75", " 1", " 1", " .5", "-1"}));
}

Point3D p3(double x, double y) {
  Point3D p;
  p.x = x;
  p.y = y;
  return p;
}

TEST(Dxf2d, PlateOutlineRunsRoundTheEdgesAndJointsAndCloses) {
  PlateOutline plate;
  plate.edge1Piece = {p3(0, 0), p3(10, 0), p3(20, 0), p3(99, 99)};  // a spare element
  plate.edge1PieceCount = 3;
  plate.endJointOutline = {p3(21, 1), p3(21, 2)};
  plate.endJointCount = 2;
  plate.edge2Piece = {p3(0, 3), p3(20, 3)};
  plate.edge2PieceCount = 2;
  // The outline runs along edge 1 in order and then along the end joint. It comes back along edge
  // 2 reversed, so (20, 3) comes before (0, 3), and closes on its first point, all shifted by
  // (100, 50).
  const auto pts = plateOutlinePoints(plate, pt(100, 50));
  std::vector<std::pair<double, double>> got;
  for (const auto& q : pts) got.emplace_back(q.x, q.y);
  EXPECT_EQ(got,
            (std::vector<std::pair<double, double>>{
                {100, 50}, {110, 50}, {120, 50}, {121, 51}, {121, 52}, {120, 53}, {100, 53}, {100, 50}}));
  PlateOutline bad = plate;
  // A count larger than its list, or an edge count of zero, gives no points at all.
  bad.endJointCount = 3;  // more than the list holds
  EXPECT_TRUE(plateOutlinePoints(bad, pt(0, 0)).empty());
  bad = plate;
  bad.edge1PieceCount = 0;
  EXPECT_TRUE(plateOutlinePoints(bad, pt(0, 0)).empty());
}

TEST(Dxf2d, NonFiniteCoordinateGivesAMessageAndNoText) {
  Dxf2dWriter w(pt(0, 0));
  w.polyline("Panel  1", {pt(1, 1), pt(std::nan(""), 2)});
  // A NaN anywhere makes finish return empty text and leaves a message in error().
  EXPECT_EQ(w.finish(), "");
  EXPECT_NE(w.error(), "");
}

// An independent reader: ezdxf loads and audits the file and lists every
// vertex and point it finds (the system Python, which Debian's python3-ezdxf
// serves). Skipped where python3-ezdxf is not installed.
TEST(Dxf2d, EzdxfReadsAndAuditsTheDrawing) {
  // The import fails, and system returns nonzero, if the interpreter or the module is absent.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed";
  const auto dir = std::filesystem::temp_directory_path() / "korvanel_dxf2d_test";
  std::filesystem::create_directories(dir);
  const auto dxf = dir / "plates.dxf";
  const auto out = dir / "read.txt";
  // After the shift by (4, 10), the closed outline reads back as 6 10, 54.25 11.5, 53 20.125, 6.5
  // 18 and again 6 10.
  const std::vector<Point2D> outline = {pt(10, 20), pt(58.25, 21.5), pt(57, 30.125), pt(10.5, 28),
                                        pt(10, 20)};
  {
    Dxf2dWriter w(pt(4, 10));
    w.polyline("Panel  2", outline);
    w.stitchPoint("Plate  1 Stitch Marks", pt(12, 21));
    w.bulkheadPoint("Bulkhead  1", pt(30, 40));
    // Binary mode writes the CRLF endings unchanged.
    std::ofstream f(dxf, std::ios::binary);
    f << w.finish();
  }
  // For each POLYLINE and POINT, the script prints the layer and its coordinates with %r, so the
  // floats show as 6.0 and so on.
  const std::string script =
      "import ezdxf,sys\n"
      "doc=ezdxf.readfile(sys.argv[1])\n"
      "a=doc.audit()\n"
      "print('errors',len(a.errors))\n"
      "for e in doc.modelspace():\n"
      "  if e.dxftype()=='POLYLINE':\n"
      "    print('poly',e.dxf.layer,' '.join('%r %r'%(v.dxf.location.x,v.dxf.location.y) for v in "
      "e.vertices))\n"
      "  elif e.dxftype()=='POINT':\n"
      "    print('point',e.dxf.layer,'%r %r'%(e.dxf.location.x,e.dxf.location.y))\n";
  const auto py = dir / "read.py";
  std::ofstream(py) << script;
  const std::string cmd =
      "/usr/bin/python3 " + py.string() + " " + dxf.string() + " > " + out.string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(),
            "errors 0\n"
            "poly Panel  2 6.0 10.0 54.25 11.5 53.0 20.125 6.5 18.0 6.0 10.0\n"
            "point Plate  1 Stitch Marks 8.0 11.0\n"
            "point Bulkhead  1 26.0 30.0\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kv
