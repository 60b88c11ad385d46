// The panel layout's exports on the 8-panel kayak, read back by independent
// readers where they are installed.
#include "core/app/panel_exports.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "core/app/design_commands.h"
#include "core/app/panel_layout_commands.h"
#include "core/app/recording_port.h"
#include "core/app/temp_folder.h"
#include "core/app/view3d_commands.h"
#include "core/export/dxf_2d.h"
#include "core/hydrostatics/sections.h"
#include "core/model/model_test_util.h"
#include "core/numbers/numbers.h"
#include "core/render3d/dxf_3d.h"

namespace kv {
namespace {

// The 8-panel kayak by default; the drawing also on a design with a stern
// transom. Two bulkheads are added, so that their outlines are written.
class PanelExports : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ws.setPort(&port);
    ASSERT_TRUE(OpenDesign(ws, test::fixturePath(fixture())));
    ws.addBulkhead();
    ws.addBulkhead();
    ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
    for (int b = 0; b < kLayoutBoxCount; ++b) ws.panelLayout.boxes[static_cast<std::size_t>(b)] = true;
    // A print area round everything the layout places.
    ws.panelLayout.printAreaA = Point2D{-6, 132, 0};
    ws.panelLayout.printAreaB = Point2D{246, -18, 0};
  }
  void TearDown() override { ClosePanelLayout(ws); }
  static const char* fixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info->value_param() ? GetParam() : "kayak8.KVL";
  }

  // Runs a Python script with the system interpreter; its output, or
  // nullopt when `module` is not installed.
  std::optional<std::string> python(const std::string& module, const std::string& script,
                                    const std::string& arg) {
    if (std::system(("/usr/bin/python3 -c 'import " + module + "' >/dev/null 2>&1").c_str()) != 0)
      return std::nullopt;
    dir.write("read.py", script);
    const std::string cmd =
        "/usr/bin/python3 '" + dir.file("read.py") + "' '" + arg + "' > '" + dir.file("out.txt") + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << dir.read("out.txt");
    return dir.read("out.txt");
  }

  Workspace ws;
  test::Recorder port;
  test::TempFolder dir;
};

TEST(PanelExportNames, ProposedForTheCurrentDesignBesideIt) {
  const struct {
    PanelExport kind;
    const char* design;
    const char* expected;
  } cases[] = {
      {PanelExport::Image, "/boats/Tern.KVL", "/boats/Tern.gif"},
      {PanelExport::Dxf, "/boats/Sea Kayak.KVL", "/boats/Sea Kayak_panels.dxf"},
      {PanelExport::Offsets, "/boats/a.b/Skiff.kvl", "/boats/a.b/Skiff_panels.csv"},
      {PanelExport::Dxf, "/boats/K", "/boats/K_panels.dxf"},
      {PanelExport::Image, "", "/home/me/Documents/Panels.gif"},
      {PanelExport::Dxf, "", "/home/me/Documents/Panels.dxf"},
      {PanelExport::Offsets, "", "/home/me/Documents/Panels.csv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DefaultPanelExportPath(c.kind, c.design, "/home/me/Documents"), c.expected) << c.design;
}

// ezdxf audits the drawing and reads back every polyline: the plates'
// outlines are the layout's, shifted to the print area's corner, in inches.
TEST_P(PanelExports, DxfReadsBackAuditedAndMeasuresTrue) {
  const std::string path = dir.file("kayak8_panels.dxf");
  ASSERT_EQ(ExportPanelDxf(ws, path), "");
  const auto out = python("ezdxf",
                          "import ezdxf,sys\n"
                          "doc=ezdxf.readfile(sys.argv[1])\n"
                          "print('errors',len(doc.audit().errors))\n"
                          "for e in doc.modelspace():\n"
                          "  if e.dxftype()=='POLYLINE':\n"
                          "    v=[p.dxf.location for p in e.vertices]\n"
                          "    print('poly',e.dxf.layer,len(v),v[0].x,v[0].y,v[-1].x,v[-1].y,"
                          "min(p.x for p in v),max(p.x for p in v))\n"
                          "  else:\n"
                          "    print(e.dxftype(),e.dxf.layer)\n",
                          path);
  if (!out) GTEST_SKIP() << "python3-ezdxf is not installed";
  std::istringstream in(*out);
  std::string word;
  in >> word;
  ASSERT_EQ(word, "errors");
  int errors = -1;
  in >> errors;
  EXPECT_EQ(errors, 0);

  const Design& d = ws.design;
  const Point2D o = printAreaOrigin(ws.panelLayout.printAreaA, ws.panelLayout.printAreaB);
  int plateOutlines = 0, stitches = 0, bulkheads = 0, transoms = 0, profile = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("poly Panel", 0) == 0) {
      // Which plate: the first vertex is its first point on edge 1.
      std::istringstream f(line.substr(line.find("Panel") + 8));
      int n = 0;
      double x0, y0, x1, y1, xmin, xmax;
      f >> n >> x0 >> y0 >> x1 >> y1 >> xmin >> xmax;
      EXPECT_EQ(x0, x1);  // closed
      EXPECT_EQ(y0, y1);
      for (bool mirrored : {false, true}) {
        const auto& plates = mirrored ? d.mirroredPlates : d.plates;
        const auto& outlines =
            mirrored ? ws.panelLayout.dev.mirroredPlateOutlines : ws.panelLayout.dev.plateOutlines;
        for (int p = 1; p <= d.plateCount(); ++p) {
          const auto pts = plateOutlinePoints(outlines[static_cast<std::size_t>(p)],
                                              plates[static_cast<std::size_t>(p)].layoutPos);
          if (pts.size() != static_cast<std::size_t>(n) || std::abs(pts[0].x - o.x - x0) > 1e-9 ||
              std::abs(pts[0].y - o.y - y0) > 1e-9)
            continue;
          ++plateOutlines;
          double lo = 1e9, hi = -1e9;
          for (const auto& q : pts) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
          EXPECT_NEAR(xmax - xmin, hi - lo, 1e-9);
        }
      }
      // The kayak's plates are its whole panels, each spanning nearly the
      // whole 204-inch hull.
      if (fixture() == std::string("kayak8.KVL")) {
        EXPECT_GT(xmax - xmin, 195.0);
        EXPECT_LT(xmax - xmin, 215.0);
      }
    } else if (line.rfind("POINT Plate", 0) == 0 || line.rfind("POINT Mirror Plate", 0) == 0) {
      ++stitches;
    } else if (line.rfind("poly Bulkhead", 0) == 0) {
      ++bulkheads;
    } else if (line.rfind("poly Stern Transom", 0) == 0) {
      ++transoms;
    } else if (line.rfind("poly Center Line Profile", 0) == 0) {
      ++profile;
    }
  }
  EXPECT_EQ(plateOutlines, 2 * d.plateCount());
  EXPECT_GT(stitches, 0);
  EXPECT_EQ(bulkheads, 2);
  EXPECT_EQ(transoms, std::string(GetParam()).find("transom") != std::string::npos ? 1 : 0);
  EXPECT_EQ(profile, 3 + d.bulkheadCount());
}

TEST_F(PanelExports, OffsetsRowsParseInEveryFormat) {
  const struct {
    OffsetsFormat format;
    double factor;
    double tolerance;  // the printed precision
  } cases[] = {{OffsetsFormat::InchDecimals, 1.0, 0.005},
               {OffsetsFormat::InchFractions, 1.0, 0.005 + 1.0 / 32},
               {OffsetsFormat::Centimetres, 2.54, 0.005}};
  const auto& strip = ws.panelLayout.dev.panelStrip[1];
  const int m = ws.panelLayout.dev.panelStripCounts[1];
  const double x0 = ws.panelLayout.places.panelX[1];
  const double y0 = ws.panelLayout.places.panelY[1];
  for (const auto& c : cases) {
    const std::string path = dir.file("kayak8_panels.csv");
    ASSERT_EQ(ExportPanelOffsets(ws, path, c.format), "");
    // Every row parses; panel 1's top rows end at the stern end point, its
    // bottom rows start at the bow end point.
    const auto out = python("csv",
                            "import csv,sys\n"
                            "from fractions import Fraction\n"
                            "def num(s):\n"
                            "  p=s.split(); w=float(p[0]); f=float(Fraction(p[1])) if len(p)>1 else 0\n"
                            "  return w-f if p[0].startswith('-') else w+f\n"
                            "rows=list(csv.reader(open(sys.argv[1],newline='')))\n"
                            "i=[r[0] if r else '' for r in rows].index('Panel  1')\n"
                            "t=[num(x) for x in rows[i+1][2:]]\n"
                            "u=[num(x) for x in rows[i+2][2:]]\n"
                            "b=[num(x) for x in rows[i+3][2:] if x.strip()]\n"
                            "print(len(rows),len(t),len(u),repr(t[-1]),repr(u[-1]),repr(b[0]))\n",
                            path);
    ASSERT_TRUE(out);
    std::istringstream in(*out);
    int rows = 0, xs = 0, ys = 0;
    double lastX = 0, lastY = 0, firstX = 0;
    in >> rows >> xs >> ys >> lastX >> lastY >> firstX;
    EXPECT_GT(rows, 7 + 5 * 8);
    EXPECT_EQ(xs, ys);
    EXPECT_GT(xs, 2);
    EXPECT_NEAR(lastX / c.factor, x0 + strip[static_cast<std::size_t>(m)].x, c.tolerance);
    EXPECT_NEAR(lastY / c.factor, y0 + strip[static_cast<std::size_t>(m)].y, c.tolerance);
    EXPECT_NEAR(firstX / c.factor, x0 + strip[1].x, c.tolerance);
  }
}

TEST_F(PanelExports, AWriteFailureLeavesNothingAndNamesTheFile) {
  dir.write("plain", "x");
  const std::string path = dir.file("plain") + "/kayak8_panels.dxf";
  const std::string message = ExportPanelDxf(ws, path);
  EXPECT_NE(message.find(path), std::string::npos) << message;
  EXPECT_NE(ExportPanelOffsets(ws, path, OffsetsFormat::InchFractions).find(path), std::string::npos);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
  EXPECT_EQ(dir.read("plain"), "x");
}

TEST_F(PanelExports, NothingIsWrittenFromAClosedLayout) {
  ClosePanelLayout(ws);
  EXPECT_NE(ExportPanelDxf(ws, dir.file("a.dxf")), "");
  EXPECT_FALSE(dir.exists("a.dxf"));
}

// The kayak's high-quality layout, only the plates ticked.
struct PlatesOnlyLayout {
  Workspace ws;
  test::Recorder port;
  test::TempFolder dir;
  PlatesOnlyLayout() {
    ws.setPort(&port);
    EXPECT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
    EXPECT_TRUE(OpenPanelLayout(ws, true, 800, 450));
    ws.panelLayout.boxes.fill(false);
    for (LayoutBox b : {LayoutBox::DeckPlates, LayoutBox::MirrorDeckPlates, LayoutBox::HullPlates,
                        LayoutBox::MirrorHullPlates})
      ws.panelLayout.setBox(b, true);
  }
};

int Occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(PanelExportMessages, TheDrawingSaysHowManyTickedItemsItLeftOut) {
  PlatesOnlyLayout k;
  // The default print area holds only some of the plates.
  const std::string path = k.dir.file("kayak8_panels.dxf");
  ASSERT_EQ(ExportPanelDxf(k.ws, path), "");
  const int written = Occurrences(k.dir.read("kayak8_panels.dxf"), "\r\nPOLYLINE\r\n");
  const int ticked = 2 * k.ws.design.plateCount();
  ASSERT_GT(written, 0);
  ASSERT_LT(written, ticked);
  EXPECT_EQ(PanelExportDoneMessage(k.ws, PanelExport::Dxf),
            "Done\n\n" + std::to_string(ticked - written) +
                " ticked items lay outside the print area and were left out.");
  // The profile too, once ticked outside the area; a single item is told as one.
  PanelLayout& l = k.ws.panelLayout;
  l.boxes.fill(false);
  l.setBox(LayoutBox::CenterLineProfile, true);
  l.places.profile = Point2D{-500, -500, 0};
  EXPECT_EQ(PanelExportDoneMessage(k.ws, PanelExport::Dxf),
            "Done\n\n1 ticked item lay outside the print area and was left out.");
  // Nothing outside: the plain message.
  l.setBox(LayoutBox::CenterLineProfile, false);
  l.setBox(LayoutBox::HullPlates, true);
  l.printAreaA = Point2D{-1e4, 1e4, 0};
  l.printAreaB = Point2D{1e4, -1e4, 0};
  EXPECT_EQ(PanelExportDoneMessage(k.ws, PanelExport::Dxf), "Done");
  EXPECT_EQ(PanelExportDoneMessage(k.ws, PanelExport::Offsets), "Done!");
}

TEST(PanelExportMessages, TheImageSaysHowManyTickedItemsItCut) {
  PlatesOnlyLayout k;
  PanelLayout& l = k.ws.panelLayout;
  // One sheet far from everything: every ticked plate is outside it.
  l.printAreaA = Point2D{-1200, -1200, 0};
  l.printAreaB = Point2D{-1200 + l.sheetWidth, -1200 + l.sheetHeight, 0};
  const int plates = 2 * k.ws.design.plateCount();
  EXPECT_EQ(
      PanelExportDoneMessage(k.ws, PanelExport::Image, 4),
      "Done!\n\n" + std::to_string(plates) +
          " ticked items lay wholly or partly outside the print area's whole sheets and were cut at the "
          "edge.");
  // Whole sheets round every plate: nothing is cut.
  const double w = l.sheetWidth, h = l.sheetHeight;
  l.printAreaA = Point2D{-10 * w, 20 * h, 0};
  l.printAreaB = Point2D{50 * w, -20 * h, 0};
  EXPECT_EQ(PanelExportDoneMessage(k.ws, PanelExport::Image, 4), "Done!");
}

// The offsets table writes each run of identical consecutive points once,
// along the top and the bottom edge alike: panel 8 of the kayak ends in a
// point its strip repeats.
TEST(PanelExportOffsets, ARunOfIdenticalPointsIsWrittenOnce) {
  PlatesOnlyLayout k;
  const std::string path = k.dir.file("kayak8_panels.csv");
  ASSERT_EQ(ExportPanelOffsets(k.ws, path, OffsetsFormat::InchDecimals), "");
  std::istringstream in(k.dir.read("kayak8_panels.csv"));
  std::string line;
  while (std::getline(in, line) && line != "Panel  8\r") {
  }
  ASSERT_FALSE(in.eof());
  // The values of a row: the fields after its two leading ones.
  auto values = [&]() {
    std::string row;
    std::getline(in, row);
    if (!row.empty() && row.back() == '\r') row.pop_back();
    std::vector<std::string> out;
    std::istringstream f(row);
    std::string field;
    for (int i = 0; std::getline(f, field, ','); ++i)
      if (i >= 2 && !field.empty() && field != " ") out.push_back(field);
    return out;
  };
  const auto& strip = k.ws.panelLayout.dev.panelStrip[8];
  int stripRepeats = 0;
  for (int j = 3; j <= k.ws.panelLayout.dev.panelStripCounts[8]; ++j)
    if (strip[static_cast<std::size_t>(j)].x == strip[static_cast<std::size_t>(j - 2)].x &&
        strip[static_cast<std::size_t>(j)].y == strip[static_cast<std::size_t>(j - 2)].y)
      ++stripRepeats;
  EXPECT_GT(stripRepeats, 0) << "the development's own list keeps its points";
  for (const char* edge : {"top", "bottom"}) {
    SCOPED_TRACE(edge);
    const auto xs = values();
    const auto ys = values();
    ASSERT_EQ(xs.size(), ys.size());
    ASSERT_GT(xs.size(), 2u);
    for (std::size_t i = 1; i < xs.size(); ++i)
      EXPECT_FALSE(xs[i] == xs[i - 1] && ys[i] == ys[i - 1])
          << "value " << i << ": " << xs[i] << ", " << ys[i];
  }
}

// The wizard kayak's panels start and end in straight cuts (a deck panel
// behind the cockpit, the hull panels at the transom), whose far corners
// carry no vertex or stitch mark. The offsets table writes them all the
// same: each of its edges measures what the drawing's plate edge measures.
TEST(PanelExportOffsets, TheWizardKayaksTableMeasuresTheDrawingsPlateEdges) {
  Workspace ws;
  test::Recorder port;
  test::TempFolder dir;
  ws.setPort(&port);
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("wizard_kayak_cockpit_transom.kvl")));
  ASSERT_TRUE(OpenPanelLayout(ws, false, 800, 450));
  PanelLayout& l = ws.panelLayout;
  l.boxes.fill(false);
  l.setBox(LayoutBox::DeckPlates, true);
  l.setBox(LayoutBox::HullPlates, true);
  l.printAreaA = Point2D{-1e4, 1e4, 0};
  l.printAreaB = Point2D{1e4, -1e4, 0};
  ASSERT_EQ(ExportPanelDxf(ws, dir.file("w.dxf")), "");
  ASSERT_EQ(ExportPanelOffsets(ws, dir.file("w.csv"), OffsetsFormat::InchDecimals), "");

  using Line = std::vector<Point2D>;
  auto length = [](const Line& line) {
    double sum = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
      sum += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return sum;
  };
  // The drawing: each plate's outline, on its panel's layer, as its group
  // codes and values read; the plates come before their mirrored twins.
  std::map<std::string, Line> outlines;
  {
    std::istringstream in(dir.read("w.dxf"));
    std::string code, value, layer, entity;
    Line line;
    auto trimmed = [](std::string t) {
      while (!t.empty() && (t.back() == '\r' || t.back() == ' ')) t.pop_back();
      while (!t.empty() && t.front() == ' ') t.erase(0, 1);
      return t;
    };
    while (std::getline(in, code) && std::getline(in, value)) {
      code = trimmed(code);
      value = trimmed(value);
      if (code == "0") {
        if (value == "SEQEND" && entity == "POLYLINE" && !outlines.count(layer)) outlines[layer] = line;
        if (value == "POLYLINE") line.clear(), entity = value;
        if (value != "VERTEX" && value != "POLYLINE") entity.clear();
      } else if (code == "8" && !entity.empty() && value != "0") {
        layer = value;
      } else if (code == "10") {
        line.push_back(Point2D{std::stod(value), 0, 0});
      } else if (code == "20") {
        line.back().y = std::stod(value);
      }
    }
  }
  // The table: each panel's top and bottom rows.
  std::map<std::string, std::array<Line, 2>> table;
  {
    std::istringstream in(dir.read("w.csv"));
    std::string row, panel;
    auto values = [](const std::string& text) {
      std::vector<double> v;
      std::istringstream f(text);
      std::string field;
      for (int i = 0; std::getline(f, field, ','); ++i)
        if (i >= 2 && field.find_first_of("0123456789") != std::string::npos) v.push_back(std::stod(field));
      return v;
    };
    while (std::getline(in, row)) {
      if (row.rfind("Panel ", 0) == 0) panel = row.substr(0, row.find('\r'));
      for (int edge = 0; edge < 2; ++edge) {
        if (row.rfind(edge == 0 ? "Top Line, X" : "Bottom Line, X", 0) != 0) continue;
        std::string ys;
        std::getline(in, ys);
        const std::vector<double> x = values(row), y = values(ys);
        ASSERT_EQ(x.size(), y.size()) << panel;
        for (std::size_t i = 0; i < x.size(); ++i)
          table[panel][static_cast<std::size_t>(edge)].push_back(Point2D{x[i], y[i], 0});
      }
    }
  }

  // Where the marks alone cannot follow the edge: two top edges bend between
  // stitch marks (panel 1's round the front of the cockpit, panel 5's beside
  // it), and the table, writing only marked points there, comes out short by
  // the bends' chords. The corners are another matter: panel 2's top and
  // panel 5's bottom fall 1.00" and 0.91" short without theirs.
  const std::map<std::pair<int, int>, double> bends = {{{1, 0}, 0.112}, {{5, 0}, 0.013}};
  const Design& d = ws.design;
  ASSERT_EQ(d.plateCount(), d.panelCount());
  for (int p = 1; p <= d.panelCount(); ++p) {
    const std::string name = "Panel " + formatSignedInt(p);
    SCOPED_TRACE(name);
    ASSERT_EQ(outlines.count(name), 1u);
    ASSERT_EQ(table.count(name), 1u);
    // Plate p is panel p whole: its outline is edge 1, then edge 2 backwards.
    const PlateOutline& o = l.dev.plateOutlines[static_cast<std::size_t>(p)];
    const Line& drawn = outlines[name];
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(o.edge1PieceCount + o.edge2PieceCount + 1));
    const auto split = drawn.begin() + o.edge1PieceCount;
    const std::array<Line, 2> edges = {Line(drawn.begin(), split), Line(split, drawn.end() - 1)};
    for (int edge = 0; edge < 2; ++edge) {
      const auto bend = bends.find({p, edge});
      EXPECT_NEAR(
          length(edges[static_cast<std::size_t>(edge)]) - length(table[name][static_cast<std::size_t>(edge)]),
          bend == bends.end() ? 0.0 : bend->second, 0.01)
          << (edge == 0 ? "top" : "bottom");
    }
  }
}

// The 3D wire frame is written chine by chine without the stations' table,
// and comes out as the table of the section pass gives it.
TEST(View3DExports, TheWireFrameIsTheSectionPassesOne) {
  for (const char* fixture : {"kayak8.KVL", "v1_5.KVL", "wizard_covered_ends_transom_edges.kvl"}) {
    SCOPED_TRACE(fixture);
    Workspace ws;
    test::TempFolder dir;
    ASSERT_TRUE(OpenDesign(ws, test::fixturePath(fixture)));
    const std::string path = dir.file("wire.dxf");
    const ExportResult r = Export3DWireFrame(ws, path);
    ASSERT_TRUE(r.written) << r.message;
    EXPECT_EQ(r.message, "Done!");
    Design copy = ws.design;
    copy.stationCount = 300;
    HydroState hydro;
    HydroSettings settings = ws.hydroSettings();
    makesectionsWITHVERTICES(copy, hydro, settings);
    EXPECT_EQ(dir.read("wire.dxf"), dxfWireFrameText(copy, hydro.stations));
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, PanelExports,
                         ::testing::Values("kayak8.KVL", "wizard_kayak_cockpit_transom.kvl"));

}  // namespace
}  // namespace kv
