// The wizard's design generators: the worked boats' records as tables, the
// file of one boat of each kind line by line, and for every style, hull and
// deck panel count a design whose counts, links and lines hold together and
// which reads back, floats and develops.
#include "core/wizard/wizard_generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "core/app/design_commands.h"
#include "core/app/wizard_finish.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/design_file_yak.h"
#include "core/model/model_test_util.h"
#include "core/model/panel_chines.h"
#include "core/panels/develop_panels.h"
#include "core/wizard/deck_styles.h"
#include "support/deck_style_state.h"
#include "support/message_port.h"

namespace kv {
namespace {

constexpr int kBuiltCodes[] = {
    0, 1, 9, 10, 7, 8, 16, 17, 701, 801, 1601, 1701, 2, 3, 11, 12, kImportedHullDeckStyle};
constexpr bool recessedCode(int code) { return code == 701 || code == 801 || code == 1601 || code == 1701; }

bool coveredEnds(int code) { return DeckStyleShapeOf(code)->family == DeckOption::CoveredEnds; }

// The imported hull of the "1.5" fixture, read once.
std::shared_ptr<const ImportedDesign> FixtureHull() {
  static const std::shared_ptr<const ImportedDesign> yak = [] {
    const DesignReadResult r = ReadDesignFile(test::fixturePath("imported_kayak.KVL"));
    return r.ok && r.design.imported ? std::make_shared<const ImportedDesign>(*r.design.imported) : nullptr;
  }();
  return yak;
}

// The wizard at the deck page for `code`, with n hull and D deck panels, as
// the finish hands it to the generator.
WizardState FinishedState(int code, int n, int D) {
  WizardState s = code == kImportedHullDeckStyle ? test::ImportedDeckStyleState(FixtureHull(), D)
                                                 : test::DeckStyleState(code, D);
  s.deckStyle = code;
  s.hullPanelCount = n;
  UpdateSectionChines(s);
  s.stationFwd.assign(static_cast<std::size_t>(n) + 1, Point3D{});
  s.stationAft = s.stationFwd;
  s.beamStationFraction = s.sliderBeamAtLengthPercent / 100.0;
  s.wizardPaddlerWeight = 180;
  s.wizardCargoWeight = 20;
  return s;
}

GeneratedDesign Build(const WizardState& s) {
  GeneratorResult r = BuildWizardDesign(s);
  EXPECT_TRUE(r.design) << r.message;
  return r.design ? *r.design : GeneratedDesign{};
}

using Pairs = std::vector<std::pair<int, int>>;
using Seg = std::array<int, 6>;  // start, handles, end, cut type, cut vertex (0 when uncut)

std::vector<Seg> segments(const GeneratedDesign& d) {
  std::vector<Seg> out;
  for (const GenSegment& g : d.segments) {
    out.push_back({g.start, g.startHandle, g.endHandle, g.end, g.cutType, g.cutType ? g.cutVertex : 0});
  }
  return out;
}

// Seam j's stern end on the centre plane (z = 0), on the transom's top edge
// or beyond its corner, as a worked example asks.
void putSeamEnd(WizardState& s, std::size_t j, double z) { s.seamAftEnd[j].z = z; }

struct Worked {
  const char* name;
  int code, n, D;
  std::vector<double> seamEndZ;   // forced stern-end z per seam (empty: as placed)
  std::vector<bool> intoCockpit;  // forced: the seam runs into the cockpit (empty: as placed)
  std::size_t vertices;
  std::vector<Seg> firstSegments;  // compared from segment 1 on
  std::size_t segmentCount;
  std::vector<std::vector<int>> chines;
  Pairs panelEnds;
  Pairs floaters;
  int sheerChine;
  std::vector<int> transom;
  std::vector<int> rim = {};
  std::vector<int> rimPlan = {};  // the first chine's plan (recessed cockpits)
};

// A segment list of `from` to `from + count - 1` as a chine's or plan's ids.
std::vector<int> run(int from, int count) {
  std::vector<int> out;
  for (int k = 0; k < count; ++k) out.push_back(from + k);
  return out;
}
// The rim list of a recessed cockpit: its own rim r + 1 .. r + 7 between the
// centre line's handles 3 and 11, the recess 4 .. 10, then the rim points of
// the seams it cuts.
std::vector<int> recessRim(int r, std::vector<int> seamPoints) {
  std::vector<int> out{3};
  for (int v = r + 1; v <= r + 7; ++v) out.push_back(v);
  out.push_back(11);
  for (int v = 4; v <= 10; ++v) out.push_back(v);
  out.insert(out.end(), seamPoints.begin(), seamPoints.end());
  return out;
}

// The chines of the kayak n = 4, D = 3 with seam 0 into the cockpit, for
// either deck-line origin.
const std::vector<std::vector<int>> kKayakChines = {{1, 2, 3, 4},     {7, 8, 9, 3, 4},  {7, 8, 9, 10, 11, 12},
                                                    {13, 14, 15, 16}, {5, 6},           {21, 22, 23, 24},
                                                    {25, 26, 27, 28}, {29, 30, 31, 32}, {17, 18, 19, 20}};

// A and then b.
template <class T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The first segments of the kayak n = 4, D = 3 with seam 0 into the cockpit:
// every segment up to the second hull line with deck lines from the centre
// line, the deck's from the edge. A recess adds its segments after them.
const std::vector<Seg> kKayakSegments = {
    {1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},     {7, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
    {1, 14, 15, 16, 0, 0},  {16, 17, 18, 13, 0, 0}, {1, 2, 3, 4, 1, 19},    {19, 20, 21, 22, 0, 0},
    {4, 5, 6, 7, 2, 22},    {7, 8, 9, 10, 1, 23},   {23, 24, 25, 26, 0, 0}, {10, 11, 12, 13, 2, 26},
    {1, 2, 3, 4, 1, 27},    {27, 28, 29, 30, 0, 0}, {30, 31, 32, 33, 0, 0}, {10, 11, 12, 13, 2, 33},
    {1, 34, 35, 36, 0, 0},  {36, 37, 38, 39, 0, 0}, {39, 40, 41, 42, 0, 0}, {42, 43, 44, 13, 0, 0},
    {1, 34, 35, 36, 1, 45}, {45, 46, 47, 48, 0, 0}, {48, 49, 50, 51, 0, 0}, {42, 43, 44, 13, 2, 51}};
const std::vector<Seg> kKayakEdgeSegments = {
    {1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},     {7, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
    {1, 14, 15, 16, 0, 0},  {16, 17, 18, 13, 0, 0}, {1, 14, 15, 16, 1, 19}, {19, 20, 21, 22, 0, 0},
    {4, 5, 6, 7, 2, 22},    {7, 8, 9, 10, 1, 23},   {23, 24, 25, 26, 0, 0}, {16, 17, 18, 13, 2, 26},
    {1, 14, 15, 16, 1, 27}, {27, 28, 29, 30, 0, 0}, {30, 31, 32, 33, 0, 0}, {16, 17, 18, 13, 2, 33}};

const Worked kWorked[] = {
    {"covered n3 D2",
     0,
     3,
     2,
     {},
     {},
     44,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 8, 9, 10, 0, 0},
      {10, 11, 12, 7, 0, 0},
      {1, 2, 3, 4, 1, 13},
      {13, 14, 15, 16, 0, 0},
      {16, 17, 18, 19, 0, 0},
      {4, 5, 6, 7, 2, 19},
      {1, 20, 21, 22, 0, 0},
      {22, 23, 24, 25, 0, 0},
      {25, 26, 27, 28, 0, 0},
      {28, 29, 30, 7, 0, 0},
      {1, 20, 21, 22, 1, 31}},
     20,
     {{1, 2}, {5, 6, 7, 8}, {3, 4}, {13, 14, 15, 16}, {17, 18, 19, 20}, {9, 10, 11, 12}},
     {{13, 19}, {1, 7}, {1, 7}, {31, 37}, {38, 44}},
     {{13, 1}, {19, 1}, {31, 6}, {37, 6}, {38, 6}, {44, 6}},
     3,
     {}},
    {"covered n1 D1",
     0,
     1,
     1,
     {},
     {},
     23,
     {},
     8,
     {{1, 2}, {3, 4}, {5, 6, 7, 8}},
     {{1, 7}, {1, 7}},
     {},
     2,
     {}},
    {"covered edges n3 D2",
     1,
     3,
     2,
     {},
     {},
     44,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 8, 9, 10, 0, 0},
      {10, 11, 12, 7, 0, 0},
      {1, 8, 9, 10, 1, 13},
      {13, 14, 15, 16, 0, 0},
      {16, 17, 18, 19, 0, 0},
      {10, 11, 12, 7, 2, 19}},
     20,
     {{1, 2}, {5, 6, 7, 8}, {3, 4}, {13, 14, 15, 16}, {17, 18, 19, 20}, {9, 10, 11, 12}},
     {{1, 7}, {13, 19}, {1, 7}, {31, 37}, {38, 44}},
     {{13, 3}, {19, 3}, {31, 6}, {37, 6}, {38, 6}, {44, 6}},
     3,
     {}},
    {"covered transom n2 D3",
     9,
     2,
     3,
     {0.0, 2.0},
     {},
     43,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},     {1, 2, 3, 4, 1, 14},    {14, 15, 16, 17, 0, 0},
      {17, 18, 19, 20, 0, 0}, {4, 5, 6, 7, 2, 20},    {1, 2, 3, 4, 1, 21},    {21, 22, 23, 24, 0, 0},
      {24, 25, 26, 27, 0, 0}, {27, 27, 7, 7, 0, 0},   {1, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
      {13, 13, 27, 27, 0, 0}, {1, 28, 29, 30, 1, 37}, {37, 38, 39, 40, 0, 0}, {40, 41, 42, 43, 0, 0},
      {43, 43, 13, 13, 0, 0}, {1, 28, 29, 30, 0, 0},  {30, 31, 32, 33, 0, 0}, {33, 34, 35, 36, 0, 0},
      {36, 36, 43, 43, 0, 0}},
     21,
     {{1, 2},
      {3, 4, 5, 6},
      {7, 8, 9, 10},
      {11, 12, 13, 10},
      {14, 15, 16, 17, 13, 10},
      {18, 19, 20, 21, 17, 13, 10}},
     {{14, 20}, {21, 7}, {1, 27}, {1, 13}, {37, 43}},
     {{14, 1}, {20, 1}, {21, 1}, {37, 6}},
     4,
     {7, 27, 13, 43, 36}},
    {"covered transom n1 D1",
     9,
     1,
     1,
     {},
     {},
     22,
     {},
     9,
     {{1, 2}, {3, 4, 5}, {6, 7, 8, 9, 5}},
     {{1, 7}, {1, 13}},
     {},
     2,
     {7, 13, 22}},
    {"covered transom edges n2 D3",
     10,
     2,
     3,
     {1.0, 20.0},
     {},
     43,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},      {1, 8, 9, 10, 1, 14},   {14, 15, 16, 17, 0, 0},
      {17, 18, 19, 20, 0, 0}, {20, 20, 7, 7, 0, 0},    {1, 8, 9, 10, 1, 21},   {21, 22, 23, 24, 0, 0},
      {24, 25, 26, 27, 0, 0}, {10, 11, 12, 13, 2, 27}, {13, 13, 20, 20, 0, 0}, {1, 8, 9, 10, 0, 0},
      {10, 11, 12, 13, 0, 0}, {1, 28, 29, 30, 1, 37},  {37, 38, 39, 40, 0, 0}, {40, 41, 42, 43, 0, 0},
      {43, 43, 13, 13, 0, 0}, {1, 28, 29, 30, 0, 0},   {30, 31, 32, 33, 0, 0}, {33, 34, 35, 36, 0, 0},
      {36, 36, 43, 43, 0, 0}},
     21,
     {{1, 2},
      {3, 4, 5, 6},
      {7, 8, 9, 10, 11, 6},
      {12, 13, 11, 6},
      {14, 15, 16, 17, 11, 6},
      {18, 19, 20, 21, 17, 11, 6}},
     {{1, 7}, {14, 20}, {21, 27}, {1, 13}, {37, 43}},
     {{14, 4}, {21, 4}, {27, 4}, {37, 6}},
     4,
     {7, 20, 13, 43, 36}},
    {"kayak n4 D3",
     7,
     4,
     3,
     {},
     {true, false},
     65,
     kKayakSegments,
     32,
     kKayakChines,
     {{19, 22}, {23, 26}, {27, 33}, {1, 13}, {1, 13}, {45, 51}, {52, 58}, {59, 65}},
     {{19, 1},
      {22, 1},
      {23, 1},
      {26, 1},
      {27, 1},
      {33, 1},
      {45, 9},
      {51, 9},
      {52, 9},
      {58, 9},
      {59, 9},
      {65, 9}},
     5,
     {},
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24}},
    {"kayak edges n4 D3",
     8,
     4,
     3,
     {},
     {true, false},
     65,
     kKayakEdgeSegments,
     32,
     kKayakChines,
     {{1, 22}, {23, 13}, {19, 26}, {27, 33}, {1, 13}, {45, 51}, {52, 58}, {59, 65}},
     {{19, 5},
      {22, 1},
      {23, 1},
      {26, 5},
      {27, 5},
      {33, 5},
      {45, 9},
      {51, 9},
      {52, 9},
      {58, 9},
      {59, 9},
      {65, 9}},
     5,
     {},
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24}},
    {"kayak edges D3 both seams cut",
     8,
     2,
     3,
     {},
     {true, true},
     7 * 2 + 7 * 3 + 15 + 2,
     {},
     4 * 2 + 4 * 3 + 2 + 2 * 2,
     {{1, 2, 3, 4},
      {7, 8, 9, 3, 4},
      {7, 8, 9, 10, 11, 12},
      {13, 14, 15, 10, 11, 12},
      {13, 14, 15, 16, 17, 18},
      {5, 6},
      {23, 24, 25, 26},
      {19, 20, 21, 22}},
     {{1, 22}, {23, 13}, {19, 30}, {31, 26}, {27, 34}, {1, 13}, {46, 52}},
     {{19, 6}, {22, 1}, {23, 1}, {26, 5}, {27, 6}, {30, 1}, {31, 1}, {34, 6}, {46, 8}, {52, 8}},
     6,
     {},
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24, 29, 30, 31, 32}},
    {"kayak transom n4 D3",
     16,
     4,
     3,
     {0.0, 2.0},
     {true, false},
     64,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},      {7, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
      {1, 2, 3, 4, 1, 20},    {20, 21, 22, 23, 0, 0},  {4, 5, 6, 7, 2, 23},    {7, 8, 9, 10, 1, 24},
      {24, 25, 26, 27, 0, 0}, {10, 11, 12, 13, 2, 27}, {1, 2, 3, 4, 1, 28},    {28, 29, 30, 31, 0, 0},
      {31, 32, 33, 34, 0, 0}, {34, 34, 13, 13, 0, 0},  {1, 14, 15, 16, 0, 0},  {16, 17, 18, 19, 0, 0},
      {19, 19, 34, 34, 0, 0}, {1, 35, 36, 37, 1, 44},  {44, 45, 46, 47, 0, 0}, {47, 48, 49, 50, 0, 0},
      {50, 50, 19, 19, 0, 0}, {1, 35, 36, 37, 1, 51}},
     33,
     {{1, 2, 3, 4},
      {5, 6, 7, 3, 4},
      {5, 6, 7, 8, 9, 10},
      {11, 12, 13, 14},
      {15, 16, 17, 14},
      {18, 19, 20, 21, 17, 14},
      {22, 23, 24, 25, 21, 17, 14},
      {26, 27, 28, 29, 25, 21, 17, 14},
      {30, 31, 32, 33, 29, 25, 21, 17, 14}},
     {{20, 23}, {24, 27}, {28, 13}, {1, 34}, {1, 19}, {44, 50}, {51, 57}, {58, 64}},
     {{20, 1}, {23, 1}, {24, 1}, {27, 1}, {28, 1}, {44, 9}, {51, 9}, {58, 9}},
     5,
     {13, 34, 19, 50, 57, 64, 43},
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24, 25}},
    {"kayak transom edges n4 D3",
     17,
     4,
     3,
     {1.0, 20.0},
     {true, false},
     64,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},      {7, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
      {1, 14, 15, 16, 1, 20}, {20, 21, 22, 23, 0, 0},  {4, 5, 6, 7, 2, 23},    {7, 8, 9, 10, 1, 24},
      {24, 25, 26, 27, 0, 0}, {27, 27, 13, 13, 0, 0},  {1, 14, 15, 16, 1, 28}, {28, 29, 30, 31, 0, 0},
      {31, 32, 33, 34, 0, 0}, {16, 17, 18, 19, 2, 34}, {19, 19, 27, 27, 0, 0}, {1, 14, 15, 16, 0, 0},
      {16, 17, 18, 19, 0, 0}, {1, 35, 36, 37, 1, 44},  {44, 45, 46, 47, 0, 0}, {47, 48, 49, 50, 0, 0},
      {50, 50, 19, 19, 0, 0}, {1, 35, 36, 37, 1, 51},  {51, 52, 53, 54, 0, 0}, {54, 55, 56, 57, 0, 0},
      {57, 57, 50, 50, 0, 0}, {1, 35, 36, 37, 1, 58},  {58, 59, 60, 61, 0, 0}, {61, 62, 63, 64, 0, 0},
      {64, 64, 57, 57, 0, 0}, {1, 35, 36, 37, 0, 0},   {37, 38, 39, 40, 0, 0}, {40, 41, 42, 43, 0, 0},
      {43, 43, 64, 64, 0, 0}},
     33,
     {{1, 2, 3, 4},
      {5, 6, 7, 3, 4},
      {5, 6, 7, 8, 9, 10},
      {11, 12, 13, 14, 15, 10},
      {16, 17, 15, 10},
      {18, 19, 20, 21, 15, 10},
      {22, 23, 24, 25, 21, 15, 10},
      {26, 27, 28, 29, 25, 21, 15, 10},
      {30, 31, 32, 33, 29, 25, 21, 15, 10}},
     {{1, 23}, {24, 13}, {20, 27}, {28, 34}, {1, 19}, {44, 50}, {51, 57}, {58, 64}},
     {{23, 1}, {24, 1}, {20, 5}, {28, 5}, {34, 5}, {44, 9}, {51, 9}, {58, 9}},
     5,
     {13, 27, 19, 50, 57, 64, 43},
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24, 25}},
    {"recessed n4 D3",
     701,
     4,
     3,
     {},
     {true, false},
     72,
     joined(kKayakSegments, {{1, 34, 35, 36, 1, 52},
                             {52, 53, 54, 55, 0, 0},
                             {55, 56, 57, 58, 0, 0},
                             {42, 43, 44, 13, 2, 58},
                             {1, 34, 35, 36, 1, 59},
                             {59, 60, 61, 62, 0, 0},
                             {62, 63, 64, 65, 0, 0},
                             {42, 43, 44, 13, 2, 65},
                             {1, 2, 3, 66, 0, 0},
                             {66, 67, 68, 69, 0, 0},
                             {69, 70, 71, 72, 0, 0},
                             {72, 11, 12, 13, 0, 0}}),
     36,
     joined({{1, 2, 3, 4}}, kKayakChines),
     {{4, 10}, {19, 22}, {23, 26}, {27, 33}, {1, 13}, {1, 13}, {45, 51}, {52, 58}, {59, 65}},
     {{19, 2},
      {22, 2},
      {23, 2},
      {26, 2},
      {27, 2},
      {33, 2},
      {45, 10},
      {51, 10},
      {52, 10},
      {58, 10},
      {59, 10},
      {65, 10}},
     6,
     {},
     recessRim(65, {21, 22, 23, 24}),
     run(33, 4)},
    {"recessed n1 D1",
     701,
     1,
     1,
     {},
     {},
     36,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {7, 8, 9, 10, 0, 0},
      {10, 11, 12, 13, 0, 0},
      {1, 14, 15, 16, 0, 0},
      {16, 17, 18, 13, 0, 0},
      {1, 19, 20, 21, 0, 0},
      {21, 22, 23, 24, 0, 0},
      {24, 25, 26, 27, 0, 0},
      {27, 28, 29, 13, 0, 0},
      {1, 2, 3, 30, 0, 0},
      {30, 31, 32, 33, 0, 0},
      {33, 34, 35, 36, 0, 0},
      {36, 11, 12, 13, 0, 0}},
     14,
     {{1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6}, run(7, 4)},
     {{4, 10}, {1, 13}, {1, 13}},
     {},
     3,
     {},
     recessRim(29, {}),
     run(11, 4)},
    {"recessed n3 D4 every seam cut",
     701,
     3,
     4,
     {},
     {true, true, true},
     74,
     {},
     40,
     {{1, 2, 3, 4},
      {1, 2, 3, 4},
      {7, 8, 9, 3, 4},
      run(7, 6),
      {13, 14, 15, 10, 11, 12},
      run(13, 6),
      {19, 20, 21, 16, 17, 18},
      run(19, 6),
      {5, 6},
      run(29, 4),
      run(33, 4),
      run(25, 4)},
     {{4, 10},
      {19, 22},
      {23, 26},
      {27, 30},
      {31, 34},
      {35, 38},
      {39, 42},
      {1, 13},
      {1, 13},
      {54, 60},
      {61, 67}},
     {{19, 2},
      {22, 2},
      {23, 2},
      {26, 2},
      {27, 2},
      {30, 2},
      {31, 2},
      {34, 2},
      {35, 2},
      {38, 2},
      {39, 2},
      {42, 2},
      {54, 12},
      {60, 12},
      {61, 12},
      {67, 12}},
     9,
     {},
     recessRim(67, {21, 22, 23, 24, 29, 30, 31, 32, 37, 38, 39, 40}),
     run(37, 4)},
    {"recessed edges n4 D3",
     801,
     4,
     3,
     {},
     {true, false},
     72,
     kKayakEdgeSegments,
     36,
     joined({{1, 2, 3, 4}}, kKayakChines),
     {{4, 10}, {1, 22}, {23, 13}, {19, 26}, {27, 33}, {1, 13}, {45, 51}, {52, 58}, {59, 65}},
     {{19, 6},
      {22, 2},
      {23, 2},
      {26, 6},
      {27, 6},
      {33, 6},
      {45, 10},
      {51, 10},
      {52, 10},
      {58, 10},
      {59, 10},
      {65, 10}},
     6,
     {},
     recessRim(65, {21, 22, 23, 24}),
     run(33, 4)},
    {"recessed edges n4 D4 two seams cut",
     801,
     4,
     4,
     {},
     {true, true, false},
     80,
     {},
     42,
     {{1, 2, 3, 4},
      {1, 2, 3, 4},
      {7, 8, 9, 3, 4},
      run(7, 6),
      {13, 14, 15, 10, 11, 12},
      run(13, 6),
      run(19, 4),
      {5, 6},
      run(27, 4),
      run(31, 4),
      run(35, 4),
      run(23, 4)},
     {{4, 10},
      {1, 22},
      {23, 13},
      {19, 30},
      {31, 26},
      {27, 34},
      {35, 41},
      {1, 13},
      {53, 59},
      {60, 66},
      {67, 73}},
     {{19, 8},
      {22, 2},
      {23, 2},
      {26, 8},
      {27, 8},
      {30, 2},
      {31, 2},
      {34, 8},
      {35, 8},
      {41, 8},
      {53, 12},
      {59, 12},
      {60, 12},
      {66, 12},
      {67, 12},
      {73, 12}},
     8,
     {},
     recessRim(73, {21, 22, 23, 24, 29, 30, 31, 32}),
     run(39, 4)},
    {"recessed transom n1 D1",
     1601,
     1,
     1,
     {},
     {},
     35,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {7, 8, 9, 10, 0, 0},
      {10, 11, 12, 13, 0, 0},
      {1, 14, 15, 16, 0, 0},
      {16, 17, 18, 19, 0, 0},
      {19, 19, 13, 13, 0, 0},
      {1, 20, 21, 22, 0, 0},
      {22, 23, 24, 25, 0, 0},
      {25, 26, 27, 28, 0, 0},
      {28, 28, 19, 19, 0, 0},
      {1, 2, 3, 29, 0, 0},
      {29, 30, 31, 32, 0, 0},
      {32, 33, 34, 35, 0, 0},
      {35, 11, 12, 13, 0, 0}},
     15,
     {{1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6, 7}, {8, 9, 10, 11, 7}},
     {{4, 10}, {1, 13}, {1, 19}},
     {},
     3,
     {13, 19, 28},
     recessRim(28, {}),
     run(12, 4)},
    {"recessed transom n2 D3",
     1601,
     2,
     3,
     {0.0, 2.0},
     {true, false},
     57,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},      {7, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
      {1, 2, 3, 4, 1, 20},    {20, 21, 22, 23, 0, 0},  {4, 5, 6, 7, 2, 23},    {7, 8, 9, 10, 1, 24},
      {24, 25, 26, 27, 0, 0}, {10, 11, 12, 13, 2, 27}, {1, 2, 3, 4, 1, 28},    {28, 29, 30, 31, 0, 0},
      {31, 32, 33, 34, 0, 0}, {34, 34, 13, 13, 0, 0},  {1, 14, 15, 16, 0, 0},  {16, 17, 18, 19, 0, 0},
      {19, 19, 34, 34, 0, 0}, {1, 35, 36, 37, 1, 44},  {44, 45, 46, 47, 0, 0}, {47, 48, 49, 50, 0, 0},
      {50, 50, 19, 19, 0, 0}, {1, 35, 36, 37, 0, 0},   {37, 38, 39, 40, 0, 0}, {40, 41, 42, 43, 0, 0},
      {43, 43, 50, 50, 0, 0}, {1, 2, 3, 51, 0, 0},     {51, 52, 53, 54, 0, 0}, {54, 55, 56, 57, 0, 0},
      {57, 11, 12, 13, 0, 0}},
     29,
     {{1, 2, 3, 4},
      {1, 2, 3, 4},
      {5, 6, 7, 3, 4},
      run(5, 6),
      run(11, 4),
      {15, 16, 17, 14},
      {18, 19, 20, 21, 17, 14},
      {22, 23, 24, 25, 21, 17, 14}},
     {{4, 10}, {20, 23}, {24, 27}, {28, 13}, {1, 34}, {1, 19}, {44, 50}},
     {{20, 2}, {23, 2}, {24, 2}, {27, 2}, {28, 2}, {44, 8}},
     6,
     {13, 34, 19, 50, 43},
     recessRim(50, {22, 23, 24, 25}),
     run(26, 4)},
    {"recessed transom edges n2 D3",
     1701,
     2,
     3,
     {1.0, 20.0},
     {true, false},
     57,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},      {7, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
      {1, 14, 15, 16, 1, 20}, {20, 21, 22, 23, 0, 0},  {4, 5, 6, 7, 2, 23},    {7, 8, 9, 10, 1, 24},
      {24, 25, 26, 27, 0, 0}, {27, 27, 13, 13, 0, 0},  {1, 14, 15, 16, 1, 28}, {28, 29, 30, 31, 0, 0},
      {31, 32, 33, 34, 0, 0}, {16, 17, 18, 19, 2, 34}, {19, 19, 27, 27, 0, 0}, {1, 14, 15, 16, 0, 0},
      {16, 17, 18, 19, 0, 0}, {1, 35, 36, 37, 1, 44},  {44, 45, 46, 47, 0, 0}, {47, 48, 49, 50, 0, 0},
      {50, 50, 19, 19, 0, 0}, {1, 35, 36, 37, 0, 0},   {37, 38, 39, 40, 0, 0}, {40, 41, 42, 43, 0, 0},
      {43, 43, 50, 50, 0, 0}, {1, 2, 3, 51, 0, 0},     {51, 52, 53, 54, 0, 0}, {54, 55, 56, 57, 0, 0},
      {57, 11, 12, 13, 0, 0}},
     29,
     {{1, 2, 3, 4},
      {1, 2, 3, 4},
      {5, 6, 7, 3, 4},
      run(5, 6),
      {11, 12, 13, 14, 15, 10},
      {16, 17, 15, 10},
      {18, 19, 20, 21, 15, 10},
      {22, 23, 24, 25, 21, 15, 10}},
     {{4, 10}, {1, 23}, {24, 13}, {20, 27}, {28, 34}, {1, 19}, {44, 50}},
     {{23, 2}, {24, 2}, {20, 6}, {28, 6}, {34, 6}, {44, 8}},
     6,
     {13, 27, 19, 50, 43},
     recessRim(50, {22, 23, 24, 25}),
     run(26, 4)},
};

void expectWorked(const Worked& w) {
  SCOPED_TRACE(w.name);
  WizardState s = FinishedState(w.code, w.n, w.D);
  for (std::size_t j = 0; j < w.seamEndZ.size(); ++j) putSeamEnd(s, j, w.seamEndZ[j]);
  for (std::size_t j = 0; j < w.intoCockpit.size(); ++j)
    s.seamMid[j].z = s.rimSide.z + (w.intoCockpit[j] ? -1.0 : 1.0);
  const GeneratedDesign d = Build(s);
  EXPECT_EQ(d.vertices.size(), w.vertices);
  EXPECT_EQ(d.segments.size(), w.segmentCount);
  const std::vector<Seg> segs = segments(d);
  ASSERT_GE(segs.size(), w.firstSegments.size());
  for (std::size_t k = 0; k < w.firstSegments.size(); ++k)
    EXPECT_EQ(segs[k], w.firstSegments[k]) << "segment " << k + 1;
  EXPECT_EQ(d.chines, w.chines);
  EXPECT_EQ(d.panelEnds, w.panelEnds);
  EXPECT_EQ(d.floaters, w.floaters);
  EXPECT_EQ(d.sheerChine, w.sheerChine);
  EXPECT_EQ(d.sternTransom.has_value(), !w.transom.empty());
  EXPECT_EQ(d.sternTransom ? d.sternTransom->vertices : std::vector<int>{}, w.transom);
  EXPECT_EQ(d.cockpit.has_value(), !w.rim.empty());
  EXPECT_EQ(d.cockpit ? d.cockpit->rimVertices : std::vector<int>{}, w.rim);
  // Only a recessed cockpit's first chine has a plan of its own.
  EXPECT_EQ(d.planLists, !w.rimPlan.empty());
  EXPECT_EQ(d.plans.empty() ? std::vector<int>{} : d.plans[0], w.rimPlan);
}

TEST(WizardGenerators, WorkedBoatsRecords) {
  for (const Worked& w : kWorked) expectWorked(w);
}

// Covered ends: the deck's outline with the sheer across the open middle,
// every seam running into it, and with a transom its one seam ending on the
// transom's top edge or on the ridge or sheer.
const Worked kCoveredEndsWorked[] = {
    {"covered ends n3 D2",
     2,
     3,
     2,
     {},
     {},
     52,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},      {1, 15, 16, 17, 2, 7},  {17, 18, 19, 14, 1, 8},
      {8, 9, 10, 11, 0, 0},   {11, 12, 13, 14, 0, 0},  {1, 15, 16, 17, 0, 0},  {17, 18, 19, 14, 0, 0},
      {1, 2, 3, 4, 1, 20},    {20, 21, 22, 23, 0, 0},  {4, 5, 6, 7, 2, 23},    {8, 9, 10, 11, 1, 24},
      {24, 25, 26, 27, 0, 0}, {11, 12, 13, 14, 2, 27}, {1, 28, 29, 30, 1, 39}, {39, 40, 41, 42, 0, 0},
      {42, 43, 44, 45, 0, 0}, {36, 37, 38, 14, 2, 45}, {1, 28, 29, 30, 1, 46}, {46, 47, 48, 49, 0, 0},
      {49, 50, 51, 52, 0, 0}, {36, 37, 38, 14, 2, 52}, {1, 28, 29, 30, 0, 0},  {30, 31, 32, 33, 0, 0},
      {33, 34, 35, 36, 0, 0}, {36, 37, 38, 14, 0, 0}},
     26,
     {{1, 2, 3, 4, 5, 6},
      {9, 10, 11, 3, 4, 5, 6},
      {9, 10, 11, 3, 4, 12, 13, 14},
      {7, 4, 12, 13, 14},
      {7, 8},
      {15, 16, 17, 18},
      {19, 20, 21, 22},
      {23, 24, 25, 26}},
     {{20, 23}, {24, 27}, {1, 7}, {8, 14}, {1, 14}, {39, 45}, {46, 52}},
     {{20, 1}, {23, 1}, {24, 1}, {27, 1}, {7, 5}, {8, 5}, {39, 8}, {45, 8}, {46, 8}, {52, 8}},
     5,
     {}},
    {"covered ends edges n4 D3",
     3,
     4,
     3,
     {},
     {},
     67,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},      {1, 15, 16, 17, 2, 7},  {17, 18, 19, 14, 1, 8},
      {8, 9, 10, 11, 0, 0},   {11, 12, 13, 14, 0, 0},  {1, 15, 16, 17, 0, 0},  {17, 18, 19, 14, 0, 0},
      {1, 15, 16, 17, 1, 20}, {20, 21, 22, 23, 0, 0},  {4, 5, 6, 7, 2, 23},    {8, 9, 10, 11, 1, 24},
      {24, 25, 26, 27, 0, 0}, {17, 18, 19, 14, 2, 27}, {1, 15, 16, 17, 1, 28}, {28, 29, 30, 31, 0, 0},
      {4, 5, 6, 7, 2, 31},    {8, 9, 10, 11, 1, 32},   {32, 33, 34, 35, 0, 0}, {17, 18, 19, 14, 2, 35}},
     36,
     {{1, 2, 3, 4, 5, 6},
      {9, 10, 11, 3, 4, 5, 6},
      {9, 10, 11, 3, 4, 12, 13, 14},
      {15, 16, 17, 3, 4, 12, 13, 14},
      {15, 16, 17, 3, 4, 18, 19, 20},
      {7, 4, 18, 19, 20},
      {7, 8},
      {21, 22, 23, 24},
      {25, 26, 27, 28},
      {29, 30, 31, 32},
      {33, 34, 35, 36}},
     {{1, 23}, {24, 14}, {20, 31}, {32, 27}, {28, 7}, {8, 35}, {1, 14}, {47, 53}, {54, 60}, {61, 67}},
     {{20, 7},
      {23, 1},
      {24, 1},
      {27, 7},
      {28, 7},
      {31, 1},
      {32, 1},
      {35, 7},
      {7, 7},
      {8, 7},
      {47, 11},
      {53, 11},
      {54, 11},
      {60, 11},
      {61, 11},
      {67, 11}},
     7,
     {}},
    {"covered ends transom n3 D2 seam on the transom",
     11,
     3,
     2,
     {2.0},
     {},
     51,
     {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},     {1, 15, 16, 17, 2, 7},  {17, 18, 19, 20, 1, 8},
      {8, 9, 10, 11, 0, 0},   {11, 12, 13, 14, 0, 0}, {1, 2, 3, 4, 1, 21},    {21, 22, 23, 24, 0, 0},
      {4, 5, 6, 7, 2, 24},    {8, 9, 10, 11, 1, 25},  {25, 26, 27, 28, 0, 0}, {28, 28, 14, 14, 0, 0},
      {1, 15, 16, 17, 0, 0},  {17, 18, 19, 20, 0, 0}, {20, 20, 28, 28, 0, 0}, {1, 29, 30, 31, 1, 38},
      {38, 39, 40, 41, 0, 0}, {41, 42, 43, 44, 0, 0}, {44, 44, 20, 20, 0, 0}, {1, 29, 30, 31, 1, 45},
      {45, 46, 47, 48, 0, 0}, {48, 49, 50, 51, 0, 0}, {51, 51, 44, 44, 0, 0}, {1, 29, 30, 31, 0, 0},
      {31, 32, 33, 34, 0, 0}, {34, 35, 36, 37, 0, 0}, {37, 37, 51, 51, 0, 0}},
     27,
     {{1, 2, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 10, 11, 12},
      {13, 4, 10, 11, 12},
      {13, 14, 15, 12},
      {16, 17, 18, 19, 15, 12},
      {20, 21, 22, 23, 19, 15, 12},
      {24, 25, 26, 27, 23, 19, 15, 12}},
     {{21, 24}, {25, 14}, {1, 7}, {8, 28}, {1, 20}, {38, 44}, {45, 51}},
     {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 1}, {38, 8}, {45, 8}},
     5,
     {14, 28, 20, 44, 51, 37}},
    {"covered ends transom n3 D2 seam on the ridge",
     11,
     3,
     2,
     {0.0},
     {},
     51,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 15, 16, 17, 2, 7},
      {17, 18, 19, 20, 1, 8},
      {8, 9, 10, 11, 0, 0},
      {11, 12, 13, 14, 0, 0},
      {1, 2, 3, 4, 1, 21},
      {21, 22, 23, 24, 0, 0},
      {4, 5, 6, 7, 2, 24},
      {8, 9, 10, 11, 1, 25},
      {25, 26, 27, 28, 0, 0},
      {11, 12, 13, 14, 2, 28},
      {1, 15, 16, 17, 0, 0},
      {17, 18, 19, 20, 0, 0},
      {20, 20, 14, 14, 0, 0}},
     27,
     {{1, 2, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 10, 11, 12},
      {13, 4, 10, 11, 12},
      {13, 14, 15},
      {16, 17, 18, 19, 15},
      {20, 21, 22, 23, 19, 15},
      {24, 25, 26, 27, 23, 19, 15}},
     {{21, 24}, {25, 28}, {1, 7}, {8, 14}, {1, 20}, {38, 44}, {45, 51}},
     {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 1}, {28, 1}, {38, 8}, {45, 8}},
     5,
     {14, 20, 44, 51, 37}},
    {"covered ends transom edges n3 D2 seam on the transom",
     12,
     3,
     2,
     {1.0},
     {},
     51,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 15, 16, 17, 2, 7},
      {17, 18, 19, 20, 1, 8},
      {8, 9, 10, 11, 0, 0},
      {11, 12, 13, 14, 0, 0},
      {1, 15, 16, 17, 1, 21},
      {21, 22, 23, 24, 0, 0},
      {4, 5, 6, 7, 2, 24},
      {8, 9, 10, 11, 1, 25},
      {25, 26, 27, 28, 0, 0},
      {28, 28, 14, 14, 0, 0},
      {1, 15, 16, 17, 1, 7},
      {17, 18, 19, 20, 2, 8},
      {20, 20, 28, 28, 0, 0},
      {1, 29, 30, 31, 1, 38}},
     27,
     {{1, 2, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 10, 11, 12},
      {13, 3, 4, 10, 11, 12},
      {13, 3, 4, 14, 15, 12},
      {16, 17, 18, 19, 15, 12},
      {20, 21, 22, 23, 19, 15, 12},
      {24, 25, 26, 27, 23, 19, 15, 12}},
     {{1, 24}, {25, 14}, {21, 7}, {8, 28}, {1, 20}, {38, 44}, {45, 51}},
     {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 5}, {38, 8}, {45, 8}},
     5,
     {14, 28, 20, 44, 51, 37}},
    {"covered ends transom edges n3 D2 seam on the sheer",
     12,
     3,
     2,
     {20.0},
     {},
     51,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 15, 16, 17, 2, 7},
      {17, 18, 19, 20, 1, 8},
      {8, 9, 10, 11, 0, 0},
      {11, 12, 13, 14, 0, 0},
      {1, 15, 16, 17, 1, 21},
      {21, 22, 23, 24, 0, 0},
      {4, 5, 6, 7, 2, 24},
      {8, 9, 10, 11, 1, 25},
      {25, 26, 27, 28, 0, 0},
      {17, 18, 19, 20, 2, 28},
      {20, 20, 14, 14, 0, 0},
      {1, 15, 16, 17, 1, 7},
      {17, 18, 19, 20, 2, 8},
      {1, 29, 30, 31, 1, 38}},
     27,
     {{1, 2, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 5, 6},
      {7, 8, 9, 3, 4, 10, 11, 12, 13},
      {14, 3, 4, 10, 11, 12, 13},
      {14, 3, 4, 15, 13},
      {16, 17, 18, 19, 13},
      {20, 21, 22, 23, 19, 13},
      {24, 25, 26, 27, 23, 19, 13}},
     {{1, 24}, {25, 14}, {21, 7}, {8, 28}, {1, 20}, {38, 44}, {45, 51}},
     {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 5}, {28, 5}, {38, 8}, {45, 8}},
     5,
     {14, 20, 44, 51, 37}},
    {"covered ends n1 D1",
     2,
     1,
     1,
     {},
     {},
     30,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 15, 16, 17, 2, 7},
      {17, 18, 19, 14, 1, 8},
      {8, 9, 10, 11, 0, 0},
      {11, 12, 13, 14, 0, 0},
      {1, 15, 16, 17, 0, 0},
      {17, 18, 19, 14, 0, 0},
      {1, 20, 21, 22, 0, 0},
      {22, 23, 24, 25, 0, 0},
      {25, 26, 27, 28, 0, 0},
      {28, 29, 30, 14, 0, 0}},
     12,
     {{1, 2, 3, 4, 5, 6}, {7, 4, 5, 6}, {7, 8}, {9, 10, 11, 12}},
     {{1, 7}, {8, 14}, {1, 14}},
     {{7, 3}, {8, 3}},
     3,
     {}},
    {"covered ends transom n1 D1",
     11,
     1,
     1,
     {},
     {},
     29,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 15, 16, 17, 2, 7},
      {17, 18, 19, 20, 1, 8},
      {8, 9, 10, 11, 0, 0},
      {11, 12, 13, 14, 0, 0},
      {1, 15, 16, 17, 0, 0},
      {17, 18, 19, 20, 0, 0},
      {20, 20, 14, 14, 0, 0},
      {1, 21, 22, 23, 0, 0},
      {23, 24, 25, 26, 0, 0},
      {26, 27, 28, 29, 0, 0},
      {29, 29, 20, 20, 0, 0}},
     13,
     {{1, 2, 3, 4, 5, 6}, {7, 4, 5, 6}, {7, 8, 9}, {10, 11, 12, 13, 9}},
     {{1, 7}, {8, 14}, {1, 20}},
     {{7, 3}, {8, 3}},
     3,
     {14, 20, 29}},
    {"covered ends transom edges n1 D1",
     12,
     1,
     1,
     {},
     {},
     29,
     {{1, 2, 3, 4, 0, 0},
      {4, 5, 6, 7, 0, 0},
      {1, 15, 16, 17, 2, 7},
      {17, 18, 19, 20, 1, 8},
      {8, 9, 10, 11, 0, 0},
      {11, 12, 13, 14, 0, 0},
      {1, 15, 16, 17, 1, 7},
      {17, 18, 19, 20, 2, 8},
      {20, 20, 14, 14, 0, 0}},
     13,
     {{1, 2, 3, 4, 5, 6}, {7, 3, 4, 5, 6}, {7, 3, 4, 8, 9}, {10, 11, 12, 13, 9}},
     {{1, 7}, {8, 14}, {1, 20}},
     {{7, 3}, {8, 3}},
     3,
     {14, 20, 29}},
};

TEST(WizardGenerators, CoveredEndsWorkedBoatsRecords) {
  for (const Worked& w : kCoveredEndsWorked) expectWorked(w);
}

// The covered-ends vertex blocks: who is whose handle, and which axes each
// point may not move along (the tips only up and down, the ridges on the
// centre plane, a seam's outer points only lengthwise without a transom).
TEST(WizardGenerators, CoveredEndsVertexLinksAndLocks) {
  const struct {
    int code, id;
    std::vector<int> children;  // of a point; for a handle: its parent
    std::array<int, 3> locks;
  } kCases[] = {
      {2, 1, {2, 15, 28}, {1, 0, 1}},   {2, 4, {3, 5}, {0, 0, 1}},       {2, 7, {6}, {0, 0, 0}},
      {2, 8, {9}, {0, 0, 0}},           {2, 10, {11}, {0, 0, 0}},        {2, 11, {10, 12}, {0, 0, 1}},
      {2, 14, {13, 19, 38}, {1, 0, 1}}, {2, 17, {16, 18}, {0, 0, 0}},    {2, 19, {14}, {0, 0, 0}},
      {2, 20, {21}, {0, 1, 1}},         {2, 22, {23}, {0, 0, 0}},        {2, 27, {26}, {0, 1, 1}},
      {2, 37, {36}, {0, 0, 1}},         {2, 38, {14}, {0, 0, 1}},        {2, 39, {40}, {0, 0, 1}},
      {2, 45, {44}, {0, 0, 1}},         {11, 1, {2, 15, 29}, {1, 0, 1}}, {11, 14, {13}, {1, 0, 1}},
      {11, 19, {20}, {0, 0, 0}},        {11, 20, {19}, {0, 0, 0}},       {11, 21, {22}, {0, 1, 1}},
      {11, 28, {27}, {0, 0, 0}},        {11, 37, {36}, {0, 0, 1}},       {11, 44, {43}, {0, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " vertex " << c.id);
    const GeneratedDesign d = Build(FinishedState(c.code, 3, 2));
    const GenVertex& v = d.vertices[static_cast<std::size_t>(c.id - 1)];
    EXPECT_EQ(v.kind == 0 ? d.childrenOf(c.id) : std::vector<int>{v.parent}, c.children);
    EXPECT_EQ((std::array<int, 3>{v.lockX, v.lockY, v.lockZ}), c.locks);
  }
  const GeneratedDesign d = Build(FinishedState(2, 3, 2));
  for (auto [a, b] : {std::pair{16, 18}, {32, 34}}) {
    const GenVertex& v = d.vertices[static_cast<std::size_t>(a - 1)];
    EXPECT_EQ(std::tie(v.smooth, v.opposite), std::make_tuple(1, b)) << a;
  }
}

// With one deck panel there is no seam, and where the deck lines start
// changes nothing on a pointed stern.
TEST(WizardGenerators, CoveredEndsWithOneDeckPanelIgnoreTheSeamsOrigin) {
  for (int n : {1, 3}) {
    EXPECT_EQ(WriteGeneratedDesignText(Build(FinishedState(3, n, 1))),
              WriteGeneratedDesignText(Build(FinishedState(2, n, 1))))
        << n;
  }
}

// The covered-ends hull of the worked boat: 192 long, widest at half
// length, three chine points at the widest station.
TEST(WizardGenerators, CoveredEndsWorkedHull) {
  WizardState s = FinishedState(2, 2, 1);
  s.boatLength = 192;
  s.beamStationFraction = 0.5;
  s.stationMid = {Point3D{0, 9.1, 14}, Point3D{0, 3, 11}, Point3D{0, 0, 0}};
  s.btp1.y = 14;
  s.btp4.y = 0.7;
  s.stp1.y = 12.6;
  s.stp4.y = 1.26;
  const GeneratedDesign d = Build(s);
  // K = 19: the keel block is 20 to 30, line 1 is 31 to 37.
  const struct {
    int id;
    double x, y, z;
  } kCases[] = {
      {20, 2.1517, 8.5718, 0},       {21, 13.3618, 0.8064, 0},      {22, 19.2, 0.7, 0},
      {23, 51.1947, 0.1167, 0},      {24, 73.5973, 0, 0},           {25, 96, 0, 0},
      {26, 118.4086, 0, 0},          {27, 140.8172, 0.2103, 0},     {28, 172.8, 1.26, 0},
      {29, 178.3717, 1.4429, 0},     {30, 189.1501, 7.8088, 0},     {31, 8.2176, 5.3543, 0},
      {32, 39.1836, 3.6656, 7.8903}, {33, 67.5918, 3, 11},          {34, 96, 3, 11},
      {35, 124.2287, 3, 11},         {36, 152.4575, 3.616, 7.9226}, {37, 183.4207, 5.2019, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const Point3D& p = d.vertices[static_cast<std::size_t>(c.id - 1)].pos;
    EXPECT_NEAR(p.x, c.x, 5e-5);
    EXPECT_NEAR(p.y, c.y, 5e-5);
    EXPECT_NEAR(p.z, c.z, 5e-5);
  }
}

// The kayak with a transom and deck lines from the edge: a seam's start
// slides only along the sheer while the rest of it is free, and a seam that
// ends level with the transom's top corner ends on the transom.
TEST(WizardGenerators, KayakTransomEdgesSeamEnds) {
  WizardState s = FinishedState(17, 2, 3);
  s.seamMid[0].z = s.seamMid[1].z = s.rimSide.z + 1.0;
  putSeamEnd(s, 0, s.sheerStern.z);
  putSeamEnd(s, 1, s.sheerStern.z + 1.0);
  const GeneratedDesign d = Build(s);
  auto locks = [&](int id) {
    const GenVertex& v = d.vertices[static_cast<std::size_t>(id - 1)];
    return std::array<int, 3>{v.lockX, v.lockY, v.lockZ};
  };
  for (int first : {20, 27}) {
    EXPECT_EQ(locks(first), (std::array<int, 3>{0, 1, 1})) << first;
    for (int id = first + 1; id < first + 7; ++id) EXPECT_EQ(locks(id), (std::array<int, 3>{0, 0, 0})) << id;
  }
  ASSERT_TRUE(d.sternTransom);
  EXPECT_EQ(d.sternTransom->vertices, (std::vector<int>{13, 26, 19, 49, 42}));
  EXPECT_EQ(d.floaters, (Pairs{{20, 4}, {27, 4}, {33, 4}, {43, 6}}));
}

// A recess's ends slide lengthwise on the centre plane and its side is free;
// the cockpit inside it keeps its front and back lengthwise, its widest point
// at its half-breadth. The transom's corner and the seam ends on it are free.
TEST(WizardGenerators, RecessedCockpitLocks) {
  struct Case {
    int code, id;
    std::array<int, 3> locks;
  };
  // n = 2, D = 3, seam 1 into the recess: rim 52 .. 58 (standard), 51 .. 57 (transom).
  const Case kCases[] = {
      {701, 1, {1, 0, 1}},   {701, 4, {0, 0, 1}},   {701, 5, {0, 0, 0}},   {701, 6, {0, 0, 0}},
      {701, 7, {0, 0, 0}},   {701, 8, {0, 0, 0}},   {701, 10, {0, 0, 1}},  {701, 11, {0, 0, 1}},
      {701, 13, {1, 0, 1}},  {701, 19, {0, 1, 1}},  {701, 26, {0, 1, 1}},  {701, 33, {0, 1, 1}},
      {701, 52, {1, 0, 1}},  {701, 53, {0, 0, 0}},  {701, 54, {0, 0, 1}},  {701, 55, {0, 0, 1}},
      {701, 56, {0, 0, 1}},  {701, 57, {0, 0, 0}},  {701, 58, {1, 0, 1}},  {1601, 13, {1, 0, 1}},
      {1601, 19, {0, 0, 0}}, {1601, 20, {0, 1, 1}}, {1601, 27, {0, 0, 0}}, {1601, 51, {1, 0, 1}},
      {1601, 57, {1, 0, 1}}, {1701, 20, {0, 1, 1}}, {1701, 34, {0, 0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " vertex " << c.id);
    WizardState s = FinishedState(c.code, 2, 3);
    s.seamMid[0].z = s.rimSide.z - 1.0;
    s.seamMid[1].z = s.rimSide.z + 1.0;
    const GeneratedDesign d = Build(s);
    ASSERT_EQ(d.vertices.size(), c.code == 701 ? 58u : 57u);
    const GenVertex& v = d.vertices[static_cast<std::size_t>(c.id - 1)];
    EXPECT_EQ((std::array<int, 3>{v.lockX, v.lockY, v.lockZ}), c.locks);
  }
  // The rim's handles: one each at its ends, a smooth pair at its side.
  const GeneratedDesign d = Build(FinishedState(701, 2, 3));
  const int r = static_cast<int>(d.vertices.size()) - 7;
  EXPECT_EQ(d.childrenOf(r + 1), (std::vector<int>{r + 2}));
  EXPECT_EQ(d.childrenOf(r + 4), (std::vector<int>{r + 3, r + 5}));
  EXPECT_EQ(d.childrenOf(r + 7), (std::vector<int>{r + 6}));
  EXPECT_EQ(d.vertices[static_cast<std::size_t>(r + 2)].opposite, r + 5);
}

// A recessed cockpit's file is a "1.4.1" one: the chines say whether they
// have a plan, and the plates' three lines close it.
TEST(WizardGenerators, RecessedCockpitFileVersionAndTail) {
  for (int code : {701, 1601}) {
    SCOPED_TRACE(code);
    const std::string text = WriteGeneratedDesignText(Build(FinishedState(code, 2, 3)));
    EXPECT_TRUE(text.starts_with("1.4.1\r\n204\r\n"));
    EXPECT_TRUE(text.ends_with("\r\n0\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n"));
  }
  const std::string plain = WriteGeneratedDesignText(Build(FinishedState(7, 2, 3)));
  EXPECT_TRUE(plain.starts_with("1.3.1\r\n"));
  EXPECT_TRUE(plain.ends_with("\r\n0\r\n0\r\n0\r\n"));
  EXPECT_FALSE(plain.ends_with("-1\r\n0\r\n0\r\n"));
}

TEST(WizardGenerators, CoveredDeckVertexLinks) {
  const GeneratedDesign d = Build(FinishedState(0, 3, 2));
  EXPECT_EQ(d.childrenOf(1), (std::vector<int>{2, 8, 20}));
  EXPECT_EQ(d.childrenOf(7), (std::vector<int>{6, 12, 30}));
  EXPECT_EQ(d.childrenOf(22), (std::vector<int>{21, 23}));
  // Locks: the tips move only up and down, the seam ends only lengthwise,
  // the centre and keel lines stay on the centre plane.
  auto locks = [&](int id) {
    const GenVertex& v = d.vertices[static_cast<std::size_t>(id - 1)];
    return std::array<int, 3>{v.lockX, v.lockY, v.lockZ};
  };
  EXPECT_EQ(locks(1), (std::array<int, 3>{1, 0, 1}));
  EXPECT_EQ(locks(13), (std::array<int, 3>{0, 1, 1}));
  EXPECT_EQ(locks(25), (std::array<int, 3>{0, 0, 1}));
  EXPECT_EQ(locks(34), (std::array<int, 3>{0, 0, 0}));
  const GenVertex& fwd = d.vertices[24 - 1];  // stationFwd(n), smooth with 26
  EXPECT_EQ(std::tie(fwd.kind, fwd.parent, fwd.smooth, fwd.opposite), std::make_tuple(1, 25, 1, 26));
  const GeneratedDesign t = Build(FinishedState(9, 3, 2));
  EXPECT_EQ(t.childrenOf(7), (std::vector<int>{6}));
  // With a transom the seam ends and the transom's corner move freely.
  for (int id : {13, 14, 20}) EXPECT_EQ(t.vertices[static_cast<std::size_t>(id - 1)].lockY, 0) << id;
}

// The bow profile of the worked hull: 200 long, widest at half length, keel
// point on the base line, bow 20 high with its foot at 2.
TEST(WizardGenerators, WorkedBowAndSternProfile) {
  WizardState s = FinishedState(0, 1, 1);
  s.boatLength = 200;
  s.beamStationFraction = 0.5;
  s.stationMid.back() = Point3D{100, 0, 0};
  s.btp1.y = 20;
  s.sheerBow.y = 20;
  s.btp4.y = 2;
  s.stp1.y = 18;
  s.stp4.y = 3;
  const GeneratedDesign d = Build(s);
  // The keel line's own points follow vertex 12 (K = 12).
  auto at = [&](int id) { return d.vertices[static_cast<std::size_t>(id - 1)].pos; };
  const struct {
    int id;
    double x, y;
  } kCases[] = {{13, 1.04, 13.354},  {14, 13.282, 2.336},  {15, 20, 2},
                {16, 53.292, 0.334}, {17, 76.646, 0},      {18, 100, 0},
                {21, 180, 3},        {22, 186.232, 3.468}, {23, 197.806, 12.148}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_NEAR(at(c.id).x, c.x, 5e-4);
    EXPECT_NEAR(at(c.id).y, c.y, 5e-4);
    EXPECT_EQ(at(c.id).z, 0.0);
  }
  // The bow tip is written as fractions of the length: (0, 0.1, 0).
  const std::string text = WriteGeneratedDesignText(d);
  EXPECT_TRUE(text.starts_with("1.3.1\r\n200\r\n23\r\n0\r\n0.1\r\n0\r\n1\r\n")) << text.substr(0, 40);
}

TEST(WizardGenerators, SeamsOutOfOrderAreRefusedAndNothingIsWritten) {
  test::ScratchDir dir;
  const std::string path = (dir.path() / "boat.kvl").string();
  { std::ofstream(path) << "earlier"; }
  for (int code : {9, 10, 11, 12, -12}) {
    SCOPED_TRACE(code);
    WizardState s = FinishedState(std::abs(code), 2, 4);
    // An inner seam reaching the transom's edge while an outer one does not
    // (centre line), or the other way round (outer edge).
    const bool centre = code == 9 || code == 11;
    putSeamEnd(s, 0, centre ? 2.0 : 20.0);
    putSeamEnd(s, 1, centre ? 0.0 : 1.0);
    // Covered ends from the outer edge: a seam that ends level with the
    // transom's corner, neither on the transom nor on the sheer.
    if (code == -12) {
      putSeamEnd(s, 0, s.sheerStern.z - 1.0);
      putSeamEnd(s, 1, s.sheerStern.z);
    }
    const GeneratorResult r = BuildWizardDesign(s);
    EXPECT_FALSE(r.design);
    EXPECT_EQ(r.message, kSeamOrderMessage);
    EXPECT_FALSE(GenerateWizardDesign(s, path));
  }
  // Through the finish the wizard stays open and says why.
  {
    test::MessagePort port;
    Workspace ws;
    ws.setPort(&port);
    WizardState s = FinishedState(9, 2, 4);
    putSeamEnd(s, 0, 2.0);
    putSeamEnd(s, 1, 0.0);
    s.wizardDesignPath = path;
    EXPECT_EQ(FinishWizard(ws, s, FindWizardGenerator(9), [](const std::string&) { return true; }),
              FinishOutcome::NotWritten);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], "The design could not be written to '" + path + "'\n" + kSeamOrderMessage);
    EXPECT_FALSE(ws.designLoaded());
  }
  std::ifstream in(path);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "earlier");
  WizardState s = FinishedState(0, 2, 3);
  s.seamError = "no seams";
  EXPECT_EQ(BuildWizardDesign(s).message, "no seams");
  s = FinishedState(0, 2, 3);
  s.stationMid.resize(2);
  EXPECT_FALSE(BuildWizardDesign(s).design);
  s = FinishedState(5, 2, 3);
  EXPECT_FALSE(BuildWizardDesign(s).design);
}

// A seam into the recess outside one that passes it leaves the recess's
// panels without their chines.
TEST(WizardGenerators, RecessedSeamsOutOfOrderAreRefused) {
  for (int code : {701, 801, 1601, 1701}) {
    SCOPED_TRACE(code);
    WizardState s = FinishedState(code, 2, 4);
    s.seamMid[0].z = s.rimSide.z + 1.0;
    s.seamMid[1].z = s.rimSide.z - 1.0;
    EXPECT_EQ(BuildWizardDesign(s).message, kSeamOrderMessage);
  }
}

// Two points of a transom's outline in one place would give the transom an
// edge of no length: the design is refused and nothing is written.
TEST(WizardGenerators, ATransomWithPointsOnOneAnotherIsRefused) {
  test::ScratchDir dir;
  const std::string path = dir.file("boat.kvl");
  { std::ofstream(path) << "earlier"; }
  for (int code : {9, 16, 17, 1601, 1701}) {
    SCOPED_TRACE(code);
    WizardState s = FinishedState(code, 3, 3);
    ASSERT_TRUE(BuildWizardDesign(s).design);
    s.stationStern[1] = s.stationStern[0];  // the first hull line ends in the transom's corner
    EXPECT_EQ(BuildWizardDesign(s).message, kTransomPointsMessage);
    EXPECT_FALSE(GenerateWizardDesign(s, path));
  }
  std::ifstream in(path);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "earlier");
}

TEST(WizardGenerators, ATransomWithoutWidthOrWithPointsInOnePlaceIsRefused) {
  test::ScratchDir dir;
  const std::string path = dir.file("boat.kvl");
  { std::ofstream(path) << "earlier"; }
  for (int code : {9, 10, 16, 17, 11, 12, 1601, 1701}) {
    SCOPED_TRACE(code);
    WizardState s = FinishedState(code, 3, 3);
    s.stp1.z = 0.0;
    EXPECT_EQ(BuildWizardDesign(s).message, kFlatTransomMessage);
    EXPECT_FALSE(GenerateWizardDesign(s, path));
    // Two chine lines ending in one place on the transom.
    s = FinishedState(code, 3, 3);
    s.stationStern[2] = s.stationStern[1];
    EXPECT_EQ(BuildWizardDesign(s).message, kTransomPointsMessage);
    EXPECT_FALSE(GenerateWizardDesign(s, path));
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "earlier");
  }
}

// An imported design leaves the boat's length apart from the slider's; the
// file is that of the boat's length whatever the slider holds.
TEST(WizardGenerators, TheBoatLengthNotTheSliderSizesTheFile) {
  for (int code : kBuiltCodes) {
    SCOPED_TRACE(code);
    WizardState s = FinishedState(code, 3, 3);
    const std::string want = WriteGeneratedDesignText(Build(s));
    s.sliderLength = s.sliderLength == 100 ? 300 : 100;
    const std::string text = WriteGeneratedDesignText(Build(s));
    EXPECT_EQ(text, want);
    std::istringstream in(text);
    std::string version, length;
    std::getline(in, version);
    std::getline(in, length);
    EXPECT_EQ(std::stod(length), s.boatLength);
  }
}

// A kayak on an imported hull: the counts of its records for s seams into
// the cockpit, the imported curves its deck seams (1) and hull lines (2)
// follow, and a "1.5" file that brings the imported hull back unchanged with
// the water at its waterline.
TEST(WizardGenerators, ImportedHullBoat) {
  const ImportedDesign& yak = *FixtureHull();
  for (auto [n, D] : {std::pair{3, 2}, {1, 1}, {1, 4}, {4, 1}, {5, 6}}) {
    SCOPED_TRACE(testing::Message() << "n " << n << " D " << D);
    const WizardState st = FinishedState(kImportedHullDeckStyle, n, D);
    const GeneratedDesign g = Build(st);
    const int s = st.seamTally;
    EXPECT_EQ(g.vertices.size(), static_cast<std::size_t>(10 * n + 7 * D + 22 + s));
    EXPECT_EQ(g.segments.size(), static_cast<std::size_t>(4 * D + 5 * n + 2 * s + 4));
    EXPECT_EQ(g.panels.size(), static_cast<std::size_t>(n + D + s));
    EXPECT_EQ(g.floaters.size(), static_cast<std::size_t>(2 * (D - 1) + 2 * s + 2 * (n - 1)));
    ASSERT_TRUE(g.cockpit);
    EXPECT_EQ(g.cockpit->rimVertices.size(), static_cast<std::size_t>(9 + 4 * s));
    EXPECT_EQ(g.sheerChine, D + s + 1);
    auto countOf = [](const auto& list, int value, auto field) {
      return std::count_if(list.begin(), list.end(), [&](const auto& e) { return field(e) == value; });
    };
    auto excluded = [](const GenVertex& v) { return v.excluded; };
    auto follows = [](const GenSegment& g) { return g.follows; };
    EXPECT_EQ(countOf(g.vertices, 1, excluded), 7 * (D - 1) + s);
    EXPECT_EQ(countOf(g.vertices, 2, excluded), 10 * (n - 1));
    EXPECT_EQ(countOf(g.segments, 1, follows), 2 + 2 * (D - 1) + 2 * s);
    EXPECT_EQ(countOf(g.segments, 2, follows), 3 * (n - 1));

    const std::string text = WriteGeneratedDesignText(g);
    EXPECT_EQ(text.substr(0, 5), "1.5\r\n");
    const DesignReadResult back = ReadDesignText(text);
    ASSERT_TRUE(back.ok) << back.problem;
    const Design& d = back.design;
    EXPECT_EQ(d.modelScale, yak.yakLength);
    EXPECT_DOUBLE_EQ(d.waterLevel, -yak.yakWaterline / 25.4);
    ASSERT_TRUE(d.imported);
    EXPECT_TRUE(*d.imported == yak);
    for (std::size_t k = 0; k < g.vertices.size(); ++k)
      EXPECT_EQ(d.vertices[k + 1].excluded, g.vertices[k].excluded);
    for (std::size_t k = 0; k < g.segments.size(); ++k) {
      EXPECT_EQ(d.chineSegments[k + 1].followsImportedCurve, g.segments[k].follows);
    }
    ASSERT_EQ(d.cockpitCount, 1);
    EXPECT_EQ(d.cockpits[1].rimCount(), 9 + 4 * s);
    EXPECT_EQ(d.chines[static_cast<std::size_t>(g.sheerChine)].planSegmentCount(), 3);
  }
}

// The kayak on an imported hull, n = 3 and D = 2, numbered as its file
// lays it out: the deck and sheer (1 to 18), the sheer in plan (19 to 28 and
// segments 7 to 9), the seam, the keel, the hull lines; the plate count
// closes the records before the imported block.
TEST(WizardGenerators, ImportedHullBoatNumbering) {
  const struct {
    bool intoCockpit;
    std::size_t vertices;
    std::vector<Seg> segments;
    std::vector<std::vector<int>> chines;
    Pairs panelEnds;
    std::vector<int> rim;
    Pairs floaters;
    int sheerChine;
    int plates;
  } cases[] = {
      {true,
       67,
       {{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},     {7, 8, 9, 10, 0, 0},     {10, 11, 12, 13, 0, 0},
        {1, 14, 15, 16, 0, 0},  {16, 17, 18, 13, 0, 0}, {19, 20, 21, 22, 0, 0},  {22, 23, 24, 25, 0, 0},
        {25, 26, 27, 28, 0, 0}, {1, 2, 3, 4, 1, 29},    {29, 30, 31, 32, 0, 0},  {4, 5, 6, 7, 2, 32},
        {7, 8, 9, 10, 1, 33},   {33, 34, 35, 36, 0, 0}, {10, 11, 12, 13, 2, 36}, {1, 37, 38, 39, 0, 0},
        {39, 40, 41, 42, 0, 0}, {42, 43, 44, 45, 0, 0}, {45, 46, 47, 13, 0, 0},  {1, 37, 38, 39, 1, 48},
        {48, 49, 50, 51, 0, 0}, {51, 52, 53, 54, 0, 0}, {54, 55, 56, 57, 0, 0},  {45, 46, 47, 13, 2, 57},
        {1, 37, 38, 39, 1, 58}, {58, 59, 60, 61, 0, 0}, {61, 62, 63, 64, 0, 0},  {64, 65, 66, 67, 0, 0},
        {45, 46, 47, 13, 2, 67}},
       {{1, 2, 3, 4}, {10, 11, 12, 3, 4}, run(10, 6), {5, 6}, run(20, 5), run(25, 5), run(16, 4)},
       {{29, 32}, {33, 36}, {1, 13}, {1, 13}, {48, 57}, {58, 67}},
       {3, 4, 5, 6, 7, 8, 9, 10, 11, 31, 32, 33, 34},
       {{29, 1}, {32, 1}, {33, 1}, {36, 1}, {48, 7}, {57, 7}, {58, 7}, {67, 7}},
       4,
       6},
      {false,
       66,
       {{1, 2, 3, 4, 0, 0},      {4, 5, 6, 7, 0, 0},      {7, 8, 9, 10, 0, 0},    {10, 11, 12, 13, 0, 0},
        {1, 14, 15, 16, 0, 0},   {16, 17, 18, 13, 0, 0},  {19, 20, 21, 22, 0, 0}, {22, 23, 24, 25, 0, 0},
        {25, 26, 27, 28, 0, 0},  {1, 2, 3, 4, 1, 29},     {29, 30, 31, 32, 0, 0}, {32, 33, 34, 35, 0, 0},
        {10, 11, 12, 13, 2, 35}, {1, 36, 37, 38, 0, 0},   {38, 39, 40, 41, 0, 0}, {41, 42, 43, 44, 0, 0},
        {44, 45, 46, 13, 0, 0},  {1, 36, 37, 38, 1, 47},  {47, 48, 49, 50, 0, 0}, {50, 51, 52, 53, 0, 0},
        {53, 54, 55, 56, 0, 0},  {44, 45, 46, 13, 2, 56}, {1, 36, 37, 38, 1, 57}, {57, 58, 59, 60, 0, 0},
        {60, 61, 62, 63, 0, 0},  {63, 64, 65, 66, 0, 0},  {44, 45, 46, 13, 2, 66}},
       {{1, 2, 3, 4}, run(10, 4), {5, 6}, run(18, 5), run(23, 5), run(14, 4)},
       {{29, 35}, {1, 13}, {1, 13}, {47, 56}, {57, 66}},
       {3, 4, 5, 6, 7, 8, 9, 10, 11},
       {{29, 1}, {35, 1}, {47, 6}, {56, 6}, {57, 6}, {66, 6}},
       3,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.intoCockpit);
    WizardState st = FinishedState(kImportedHullDeckStyle, 3, 2);
    st.seamMid[0].z = st.rimSide.z + (c.intoCockpit ? -1.0 : 1.0);
    const GeneratedDesign d = Build(st);
    ASSERT_EQ(d.vertices.size(), c.vertices);
    EXPECT_EQ(segments(d), c.segments);
    EXPECT_EQ(d.chines, c.chines);
    ASSERT_EQ(d.plans.size(), static_cast<std::size_t>(c.sheerChine));
    EXPECT_EQ(d.plans.back(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(d.panelEnds, c.panelEnds);
    ASSERT_TRUE(d.cockpit);
    EXPECT_EQ(d.cockpit->rimVertices, c.rim);
    EXPECT_EQ(d.floaters, c.floaters);
    EXPECT_EQ(d.sheerChine, c.sheerChine);
    const int h = c.intoCockpit ? 36 : 35;
    EXPECT_EQ(d.childrenOf(1), (std::vector<int>{2, 14, h + 1}));
    EXPECT_EQ(d.childrenOf(13), (std::vector<int>{12, 18, h + 11}));
    // The sheer in plan: its ends fixed, the rest held in the plan (y 0),
    // the stern on the centre plane at the hull's length.
    for (int id = 19; id <= 28; ++id) {
      const GenVertex& v = d.vertices[static_cast<std::size_t>(id - 1)];
      const bool end = id == 19 || id == 28;
      EXPECT_EQ((std::array<int, 4>{v.lockX, v.lockY, v.lockZ, v.excluded}),
                (std::array<int, 4>{end ? 1 : 0, 1, end ? 1 : 0, 0}))
          << id;
      EXPECT_EQ(v.kind, id == 19 || id == 22 || id == 25 || id == 28 ? 0 : 1) << id;
      EXPECT_EQ(v.pos.y, 0.0) << id;
    }
    EXPECT_EQ(d.vertices[27].pos, (Point3D{d.length, 0.0, 0.0}));
    EXPECT_EQ(d.vertices[28].excluded, 1);  // the seam's first point
    // The plate count, a plate a panel, is the last line before the imported block.
    std::string block;
    WriteYakBlock(*d.imported, block);
    const std::string text = WriteGeneratedDesignText(d);
    const std::string tail = "\r\n-1\r\n0\r\n" + std::to_string(c.plates) + "\r\n" + block;
    EXPECT_TRUE(text.ends_with(tail));
  }
}

// Every style's seam starts and ends: on the line they leave or reach they
// slide only lengthwise (0 1 1); a transom's seams end free, as they may end
// on its top edge, and the covered deck's on a transom start free as well.
TEST(WizardGenerators, SeamLocks) {
  const struct {
    int code;
    std::array<int, 3> start, end;
  } cases[] = {
      {0, {0, 1, 1}, {0, 1, 1}},    {1, {0, 1, 1}, {0, 1, 1}},   {7, {0, 1, 1}, {0, 1, 1}},
      {8, {0, 1, 1}, {0, 1, 1}},    {701, {0, 1, 1}, {0, 1, 1}}, {801, {0, 1, 1}, {0, 1, 1}},
      {907, {0, 1, 1}, {0, 1, 1}},  {9, {0, 0, 0}, {0, 0, 0}},   {10, {0, 0, 0}, {0, 0, 0}},
      {16, {0, 1, 1}, {0, 0, 0}},   {17, {0, 1, 1}, {0, 0, 0}},  {1601, {0, 1, 1}, {0, 0, 0}},
      {1701, {0, 1, 1}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const WizardState s = FinishedState(c.code, 3, 4);
    const GeneratedDesign d = Build(s);
    auto locksAt = [&](const Point3D& p) {
      for (const GenVertex& v : d.vertices) {
        if (v.kind == 0 && v.pos == p) return std::array<int, 3>{v.lockX, v.lockY, v.lockZ};
      }
      ADD_FAILURE() << "no point at " << p.x << " " << p.y << " " << p.z;
      return std::array<int, 3>{-1, -1, -1};
    };
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_EQ(locksAt(s.seamFwdEnd[j]), c.start) << j;
      EXPECT_EQ(locksAt(s.seamAftEnd[j]), c.end) << j;
    }
  }
}

// Without the imported hull, or with a deck whose rim could not be set up,
// nothing is built.
TEST(WizardGenerators, ImportedHullBoatRefusals) {
  WizardState s = FinishedState(kImportedHullDeckStyle, 3, 3);
  s.imported = nullptr;
  EXPECT_EQ(BuildWizardDesign(s).message, kNoImportedHullMessage);
  s = FinishedState(kImportedHullDeckStyle, 3, 3);
  s.importedDeckError = kImportedRimMessage;
  EXPECT_EQ(BuildWizardDesign(s).message, kImportedRimMessage);
}

TEST(WizardGenerators, CheckFindsBrokenRecords) {
  const GeneratedDesign good = Build(FinishedState(9, 2, 3));
  ASSERT_EQ(CheckGeneratedDesign(good), "");
  const std::vector<std::function<void(GeneratedDesign&)>> faults = {
      [](GeneratedDesign& d) { d.segments[3].end = 9999; },
      [](GeneratedDesign& d) { d.chines[1].pop_back(); },
      [](GeneratedDesign& d) { std::swap(d.chines[2][0], d.chines[2][1]); },
      [](GeneratedDesign& d) { d.vertices[1].parent = 2; },
      [](GeneratedDesign& d) { d.vertices[2].opposite = 2; },
      [](GeneratedDesign& d) { d.panels[0].second = 99; },
      [](GeneratedDesign& d) { d.floaters[0].first = 0; },
      [](GeneratedDesign& d) { d.sternTransom->vertices.push_back(-1); },
      [](GeneratedDesign& d) { d.vertices[5].pos.y = NAN; },
      [](GeneratedDesign& d) { d.panelIsHull.pop_back(); },
  };
  for (std::size_t k = 0; k < faults.size(); ++k) {
    GeneratedDesign d = good;
    faults[k](d);
    EXPECT_NE(CheckGeneratedDesign(d), "") << "fault " << k;
  }
  // A plan is a chain of its own, and only a file with plan lists has one.
  const GeneratedDesign recessed = Build(FinishedState(701, 2, 3));
  ASSERT_EQ(CheckGeneratedDesign(recessed), "");
  GeneratedDesign d = recessed;
  std::swap(d.plans[0][1], d.plans[0][2]);
  EXPECT_NE(CheckGeneratedDesign(d), "");
  d = recessed;
  d.planLists = false;
  EXPECT_NE(CheckGeneratedDesign(d), "");
}

TEST(WizardGenerators, PositionInArray) {
  using L = std::vector<std::int16_t>;
  EXPECT_EQ(PositionInArray(L{0, 4, 5, 6}, 9), -1);
  EXPECT_EQ(PositionInArray(L{0, 1, 2, 9, 4, 5, 6, 9, 8}, 9), 7);
  EXPECT_EQ(PositionInArray(L{9, 1, 2}, 9), -1);
  EXPECT_EQ(PositionInArray(L{9}, 9), -1);
  EXPECT_EQ(PositionInArray(L{}, 9), -1);
  EXPECT_EQ(PositionInArray(L{0, 9}, 9), 1);
  EXPECT_EQ(PositionInArray(L{0, 3, -5}, -5), 2);
}

// Every count written equals the records that follow it, because the file
// is read back to the same records.
void expectReadsBackTheRecords(const GeneratedDesign& g, const Design& d) {
  ASSERT_EQ(d.vertexCount(), static_cast<int>(g.vertices.size()));
  ASSERT_EQ(d.chineSegmentCount(), static_cast<int>(g.segments.size()));
  ASSERT_EQ(d.chineCount(), static_cast<int>(g.chines.size()));
  ASSERT_EQ(d.panelCount(), static_cast<int>(g.panels.size()));
  ASSERT_EQ(d.floaterCount(), static_cast<int>(g.floaters.size()));
}

TEST(WizardGenerators, EveryStyleAndPanelCountMakesASoundDesign) {
  test::ScratchDir dir;
  for (int code : kBuiltCodes) {
    for (int n = 1; n <= 10; ++n) {
      for (int D = 1; D <= 10; ++D) {
        SCOPED_TRACE(testing::Message() << "code " << code << " n " << n << " D " << D);
        const WizardState s = FinishedState(code, n, D);
        const GeneratorResult r = BuildWizardDesign(s);
        ASSERT_TRUE(r.design) << r.message;
        const GeneratedDesign& g = *r.design;
        EXPECT_EQ(CheckGeneratedDesign(g), "");
        // One chine more for every seam into the cockpit, and one for a
        // recess, whose first chine is the cockpit's rim from above; with
        // covered ends every seam runs into the open middle.
        const int cutSeams = coveredEnds(code) ? D : s.seamTally;
        const bool recessed = recessedCode(code);
        const bool imported = code == kImportedHullDeckStyle;
        EXPECT_EQ(g.chines.size(), static_cast<std::size_t>(n + D + 1 + cutSeams + (recessed ? 1 : 0)));
        // The imported hull's file is no wizard read-back's: it opens as any.
        const DesignReadResult back = ReadDesignText(WriteGeneratedDesignText(g),
                                                     imported ? DesignVersions::All : DesignVersions::Wizard);
        ASSERT_TRUE(back.ok) << back.problem;
        expectReadsBackTheRecords(g, back.design);
        // The imported sheer's plan is a list of its own.
        for (int c = 1; c <= back.design.chineCount(); ++c) {
          const Chine& chine = back.design.chines[static_cast<std::size_t>(c)];
          EXPECT_EQ(chine.hasPlanList, (recessed && c == 1) || (imported && c == g.sheerChine) ? 1 : 0) << c;
        }
        EXPECT_EQ(back.design.imported.has_value(), imported);
        if (recessed) {
          EXPECT_EQ(back.design.chines[1].planSegments,
                    (std::vector<std::int16_t>{0, static_cast<std::int16_t>(g.segments.size() - 3),
                                               static_cast<std::int16_t>(g.segments.size() - 2),
                                               static_cast<std::int16_t>(g.segments.size() - 1),
                                               static_cast<std::int16_t>(g.segments.size())}));
          ASSERT_EQ(back.design.cockpitCount, 1);
          EXPECT_EQ(back.design.cockpits[1].rimCount(), 16 + 4 * s.seamTally);
        }
        EXPECT_FALSE(CheckPanelChineNumbering(back.design).has_value());
      }
    }
  }
}

// Through the finish: the design opens, floats, develops, and its saved file
// opens again to the same design.
TEST(WizardGenerators, FinishedDesignsFloatDevelopAndReopenUnchanged) {
  test::ScratchDir dir;
  for (int code : kBuiltCodes) {
    for (auto [n, D] : {std::pair{1, 1}, {2, 3}, {4, 5}, {10, 10}}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " n " << n << " D " << D);
      WizardState s = FinishedState(code, n, D);
      s.deckStyle = code;
      s.wizardDesignPath = (dir.path() / "boat.kvl").string();
      Workspace ws;
      ASSERT_EQ(FinishWizard(ws, s, FindWizardGenerator(code), [](const std::string&) { return true; }),
                FinishOutcome::Opened);
      EXPECT_TRUE(std::isfinite(ws.hydro.displacement));
      EXPECT_GT(ws.hydro.displacement, 0.0);
      // The read-back saved the design at once; that file reads back to it.
      // The imported hull's design is opened as it was written; saved, it
      // reads back to itself.
      const DesignReadResult again = code == kImportedHullDeckStyle
                                         ? ReadDesignText(WriteDesignText(ws.design))
                                         : ReadDesignFile(s.wizardDesignPath);
      ASSERT_TRUE(again.ok);
      EXPECT_EQ(WriteDesignText(again.design), WriteDesignText(ws.design));

      Design copy = ws.design;
      HydroState hs;
      HydroSettings u;
      PanelDevelopment dev;
      const PanelDevelopmentOutcome out = DevelopPanelsForLayout(copy, hs, u, false, 1001, {}, dev);
      EXPECT_TRUE(out.developed) << out.message;
    }
  }
}

// The read-back places the rim's front one cockpit length ahead of its back,
// so the length written is the one the rim points have: a front dragged
// forward stays where it was dragged.
TEST(WizardGenerators, TheCockpitKeepsADraggedFront) {
  test::ScratchDir dir;
  WizardState s = FinishedState(7, 2, 3);
  s.frontDeck.x -= 6.0;
  s.rimFrontHandle.x -= 6.0;
  s.rimSide.z = 8.0;
  const GeneratedDesign g = Build(s);
  ASSERT_TRUE(g.cockpit);
  EXPECT_EQ(g.cockpit->length, 39.0);  // 33 typed, 6 dragged
  EXPECT_EQ(g.cockpit->width, 16.0);
  EXPECT_EQ(g.cockpit->aftToCG, 11.0);
  s.wizardDesignPath = (dir.path() / "boat.kvl").string();
  Workspace ws;
  ASSERT_EQ(FinishWizard(ws, s, FindWizardGenerator(7), nullptr), FinishOutcome::Opened);
  // The cockpit may be moved as a whole to the boat's balance; its front
  // stays 39 ahead of its back.
  auto x = [&](int id) {
    return ws.design.vertices[static_cast<std::size_t>(id)].pos.x * ws.design.modelScale;
  };
  EXPECT_NEAR(x(10) - x(4), 39.0, 1e-9);
  EXPECT_NEAR(x(10) - x(5), 39.0, 1e-9);
}

// The recessed cockpit's sizes are its rim's: the read-back puts the rim's
// front one cockpit length ahead of its back, where the rim already is.
TEST(WizardGenerators, TheRecessedCockpitKeepsItsRim) {
  test::ScratchDir dir;
  WizardState s = FinishedState(701, 2, 3);
  const GeneratedDesign g = Build(s);
  ASSERT_TRUE(g.cockpit);
  EXPECT_EQ(g.cockpit->length, 33.0);
  EXPECT_EQ(g.cockpit->width, 18.0);
  EXPECT_EQ(g.cockpit->aftToCG, 11.0);
  s.wizardDesignPath = (dir.path() / "boat.kvl").string();
  Workspace ws;
  ASSERT_EQ(FinishWizard(ws, s, FindWizardGenerator(701), nullptr), FinishOutcome::Opened);
  const int r = static_cast<int>(g.vertices.size()) - 7;
  auto x = [&](int id) {
    return ws.design.vertices[static_cast<std::size_t>(id)].pos.x * ws.design.modelScale;
  };
  EXPECT_NEAR(x(r + 7) - x(r + 1), 33.0, 1e-9);
  EXPECT_NEAR(x(r + 1) - x(4), s.innerRimFront.x - s.frontDeck.x, 1e-9);
}

// One boat of each kind against its file: a change to a generator shows as a
// changed line.
TEST(WizardGenerators, FilesMatchTheirFixtures) {
  for (const auto& [code, name] : {std::pair{0, "wizard_covered_deck.kvl"},
                                   {9, "wizard_covered_deck_transom.kvl"},
                                   {7, "wizard_kayak_cockpit.kvl"},
                                   {16, "wizard_kayak_cockpit_transom.kvl"},
                                   {17, "wizard_kayak_cockpit_transom_edges.kvl"},
                                   {701, "wizard_recessed_cockpit.kvl"},
                                   {1701, "wizard_recessed_cockpit_transom_edges.kvl"},
                                   {2, "wizard_covered_ends.kvl"},
                                   {12, "wizard_covered_ends_transom_edges.kvl"}}) {
    SCOPED_TRACE(name);
    const GeneratedDesign g = Build(FinishedState(code, 3, 3));
    const std::string text = WriteGeneratedDesignText(g);
    const std::string path = test::fixturePath(name);
    if (std::getenv("KORVANEL_WRITE_FIXTURES")) std::ofstream(path, std::ios::binary) << text;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream want;
    want << in.rdbuf();
    std::istringstream a(text), b(want.str());
    std::string la, lb;
    for (int line = 1; std::getline(b, lb); ++line) {
      ASSERT_TRUE(std::getline(a, la)) << "the file ends before line " << line;
      EXPECT_EQ(la, lb) << "line " << line;
    }
    EXPECT_FALSE(std::getline(a, la)) << "the file is longer than its fixture";
  }
}

// A generated file with plan lists ("1.4.1", "1.5") is in the saved
// design's own form: read back and saved, it comes out byte for byte.
TEST(WizardGenerators, APlanListFileSavesAsItWasGenerated) {
  for (int code : {701, 801, 1601, 1701, kImportedHullDeckStyle}) {
    for (const auto& [n, D] : {std::pair{1, 1}, {3, 3}, {2, 5}}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " n " << n << " D " << D);
      const std::string text = WriteGeneratedDesignText(Build(FinishedState(code, n, D)));
      const DesignReadResult back = ReadDesignText(text, DesignVersions::All);
      ASSERT_TRUE(back.ok) << back.problem;
      EXPECT_EQ(WriteDesignText(back.design), text);
    }
  }
}

TEST(WizardGenerators, FinishFindsTheBuiltStyles) {
  for (const DeckStyleRow& row : DeckStyleTable()) {
    const bool built =
        std::find(std::begin(kBuiltCodes), std::end(kBuiltCodes), row.code) != std::end(kBuiltCodes);
    EXPECT_EQ(FindWizardGenerator(row.code) != nullptr, built) << row.code;
  }
}

}  // namespace
}  // namespace kv
