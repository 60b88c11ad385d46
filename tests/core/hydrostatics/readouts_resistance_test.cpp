// The read-out texts, the resistance curves and the two painters.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/hydrostatics/hydrostatics_pass.h"
#include "core/hydrostatics/readouts.h"
#include "core/hydrostatics/resistance.h"
#include "core/hydrostatics/volume_graph.h"
#include "support/readout_check.h"
#include "support/recording_surface.h"
#include "test_hulls.h"

namespace kv {
namespace {

TEST(ReadOuts, TextsByControl) {
  Design d;
  d.cockpits[1].frontDepth = 10.12345;
  d.paddlerWeights = {0, 180.25, 0};
  d.cargoWeight = 20;
  d.woodWeightPerSqFt = 0.3;
  d.waterLevel = 4.123456;
  d.seats.resize(3);
  HydroState s;
  s.waterlineStartX = 10;
  s.waterlineEndX = 110;
  s.waterlineLength = 100;
  s.midshipPosition = 60;
  s.lengthOverAll = 120.5;
  s.hullHeight = 12.3456;
  s.maxTracedBeam = 24.0004;
  s.waterlineBeam = 20;
  s.draft = 4.0005;  // 4.0005 is a hair below in binary: 4
  s.boatWeight = 30.12345;
  s.targetDisplacement = 230.125;
  s.totalVolume = 17280;  // 10 cubic feet
  s.wetVolume = 1728;
  s.displacement = 64.005;
  s.totalSurfaceArea = 1440;
  s.wettedSurface = 144;
  s.waterplaneArea = 288;
  s.lengthBeamRatio = 5;
  s.wsaVolumeRatio = 1.23456;
  s.hullSpeed = 4.2345;
  s.maxSectionArea = 80.0625;
  s.blockCoefficient = 0.1234567894;
  s.lcbOffset = 52.12345;
  s.lcbFraction = 0.5212345;
  s.lcfOffset = 50;
  s.lcfFraction = 0.5;
  HydroSettings u;
  WriteDepthReadOuts(d, s, u);
  WriteReadOuts(d, s, u);
  const std::pair<ReadOuts::Text ReadOuts::*, const char*> expected[] = {
      {&ReadOuts::frontDepth1, "10.123\""},
      {&ReadOuts::rearDepth2, "0\""},
      {&ReadOuts::midship, "50\""},
      {&ReadOuts::seatCount, "2"},
      {&ReadOuts::hullLength, "120.5"},
      {&ReadOuts::waterlineLength, "100\""},
      {&ReadOuts::hullHeight, "12.346"},
      {&ReadOuts::beamOverAll, "24\""},
      {&ReadOuts::hullWidth, "24"},
      {&ReadOuts::waterlineBeam, "20\""},
      {&ReadOuts::paddler1Weight, "180.25"},
      {&ReadOuts::paddler2Weight, "0"},
      {&ReadOuts::cargoWeight, "20"},
      {&ReadOuts::materialWeight, "0.3"},
      {&ReadOuts::boatWeight, "30.123"},
      {&ReadOuts::targetDisplacement, "230.12"},
      {&ReadOuts::totalVolume, "10 ft^3"},
      {&ReadOuts::wetVolume, "1 ft^3"},
      {&ReadOuts::wetVolumeGallons, "7.481 Gal"},
      {&ReadOuts::displacement, "64 lbs"},
      {&ReadOuts::waterLevel, "4.12346"},
      {&ReadOuts::totalSurfaceArea, "10 ft^2"},
      {&ReadOuts::wettedSurface, "1 ft^2"},
      {&ReadOuts::waterplaneArea, "2 ft^2"},
      {&ReadOuts::lengthBeamRatio, "5"},
      {&ReadOuts::wsaDisplacementRatio, "1.235"},
      {&ReadOuts::topSpeed, "4.23 Knots"},
      {&ReadOuts::maxSectionArea, "80.062 in^2"},
      {&ReadOuts::blockCoefficient, "0.123456789"},
      {&ReadOuts::midshipCoefficient, "0"},
      {&ReadOuts::lcb, "52.1234\""},
      {&ReadOuts::lcbPercent, "52.12%"},
      {&ReadOuts::lcf, "50\""},
      {&ReadOuts::lcfPercent, "50%"},
      {&ReadOuts::lcbForm, "Swede Form"},
      {&ReadOuts::waterlineStart, "10\""},
      {&ReadOuts::waterlineEnd, "110\""},
      {&ReadOuts::flare, "2\""},
  };
  for (const auto& [control, text] : expected) {
    ASSERT_TRUE((s.readOuts.*control).has_value()) << text;
    EXPECT_EQ((s.readOuts.*control).value(), text) << text;
  }
  // Exactly half: a fish form.
  s.lcbFraction = 0.5;
  WriteReadOuts(d, s, u);
  EXPECT_EQ(s.readOuts.lcbForm.value(), "Fish Form");
}

TEST(ReadOuts, MetricLengths) {
  Design d;
  HydroState s;
  s.waterlineLength = 100;
  HydroSettings u;
  u.lengthUnitFactor = 2.54;
  u.unitSuffix = " cm";
  WriteReadOuts(d, s, u);
  EXPECT_EQ(s.readOuts.waterlineLength.value(), "254 cm");
}

TEST(ReadOuts, AValueThatIsNoNumberShowsZero) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
    EXPECT_EQ(ReadOutText(v, 3, " ft^3"), "0 ft^3");
    EXPECT_EQ(ReadOutText(v, -1), "0");
  }
  Design d;
  HydroState s;
  s.totalVolume = inf;
  s.displacement = std::numeric_limits<double>::quiet_NaN();
  s.wsaVolumeRatio = -inf;
  WriteReadOuts(d, s, HydroSettings{});
  EXPECT_EQ(s.readOuts.totalVolume.value(), "0 ft^3");
  EXPECT_EQ(s.readOuts.displacement.value(), "0 lbs");
  EXPECT_TRUE(test::NonNumberReadOuts(s).empty());
}

TEST(ReadOuts, AHullTracedTheWrongWayRoundShowsNumbers) {
  // Half-breadths on the other side of the centre plane give whole sections
  // of negative area: under water to the deck, the wet volume comes out
  // below 0, which has no power of 2/3 for the surface to volume ratio.
  Design d = testhulls::BoxBarge(100, 20, 20, 25);
  for (Vertex& v : d.vertices) v.pos.z = -v.pos.z;
  HydroState s;
  GetCalculations(d, s, HydroSettings{});
  ASSERT_LT(s.wetVolume, 0.0);
  EXPECT_EQ(s.wsaVolumeRatio, 0.0);
  EXPECT_EQ(s.readOuts.wsaDisplacementRatio.value(), "0");
  EXPECT_EQ(test::NonNumberReadOuts(s), std::vector<std::string>{});
}

TEST(ReadOuts, TracedBeamIsMeasuredByThePass) {
  // The box barge is 20 in wide everywhere: the beam over all comes from the
  // pass itself, not from a painter that may not have run.
  Design d = testhulls::BoxBarge(100, 20, 20, 5);
  HydroState s;
  HydroSettings u;
  GetCalculations(d, s, u);
  EXPECT_NEAR(s.maxTracedBeam, 20, 1e-12);
  EXPECT_EQ(s.readOuts.beamOverAll.value(), "20\"");
  EXPECT_EQ(s.readOuts.flare.value(), "0\"");
  // A kayak: its widest point at 0.055 hull lengths on chine 1.
  Design k = testhulls::Kayak8(200, 5);
  GetCalculations(k, s, u);
  EXPECT_GT(s.maxTracedBeam, 15);
  EXPECT_LE(s.maxTracedBeam, 2 * 0.055 * 200 + 1e-9);
}

TEST(Resistance, WorkedExample) {
  // Waterline 16 ft (192 in), 4000 sq in wetted: at 4 knots r = 1,
  // residual 0.584 lb, frictional 3.82 lb.
  const ResistancePoint p = ResistanceAt(4, 192, 4000);
  EXPECT_NEAR(p.residual, 0.584, 1e-9);
  EXPECT_NEAR(p.frictional, 3.82, 0.005);
  EXPECT_DOUBLE_EQ(p.total, p.residual + p.frictional);
  const double hullSpeed = std::sqrt(192.0 / 12) * 1.34;
  EXPECT_DOUBLE_EQ(hullSpeed, 5.36);
  const auto curves = ResistanceCurves(192, 4000, hullSpeed);
  ASSERT_GE(curves.size(), 1072u);
  EXPECT_LE(curves.back().speed, hullSpeed);
  EXPECT_EQ(curves.front().speed, 0.0);
  // Out of the water: no curves rather than a division by zero.
  EXPECT_TRUE(ResistanceCurves(0, 0, 0).empty());
}

// A picture that records what is drawn on it.
using test::RecordingSurface;

TEST(VolumeGraph, BarsAndDottedMarks) {
  Design d = testhulls::BoxBarge(100, 20, 20, 5);
  HydroState s;
  HydroSettings u;
  GetCalculations(d, s, u);
  RecordingSurface pic;
  PaintVolumeDistribution(pic, s);
  EXPECT_EQ(pic.clears, 1);
  EXPECT_EQ(pic.scale[0], 0);
  EXPECT_EQ(pic.scale[1], 25);
  EXPECT_EQ(pic.scale[2], 100);
  EXPECT_EQ(pic.scale[3], -2);
  ASSERT_EQ(pic.lines.size(), 1000u);  // only the bars with both boxes clear
  EXPECT_EQ(pic.lines[10].colour, rgb(100, 100, 255));
  EXPECT_FLOAT_EQ(pic.lines[10].y1, 10.0f);
  EXPECT_EQ(pic.lines[10].y2, 0.0);
  u.lcbVisible = true;
  u.lcfVisible = true;
  GetCalculations(d, s, u);
  PaintVolumeDistribution(pic, s);
  ASSERT_EQ(pic.lines.size(), 1002u);
  EXPECT_EQ(pic.lines[1000].colour, rgb(225, 0, 0));
  EXPECT_EQ(pic.lines[1000].style, DrawStyle::Dotted);
  EXPECT_EQ(pic.lines[1001].colour, rgb(0, 0, 255));
  EXPECT_EQ(pic.style, DrawStyle::Solid);
}

TEST(ResistanceChart, LabelsTicksAndCurves) {
  RecordingSurface pic;
  PaintResistanceChart(pic, true, 192, 4000, 5.36);
  EXPECT_EQ(pic.scale[0], 1.5);
  EXPECT_EQ(pic.scale[1], 30);
  EXPECT_EQ(pic.scale[2], 5.36);
  EXPECT_EQ(pic.scale[3], -3);
  const std::vector<std::string> want{" 0lbs",  " 5lbs",   " 10lbs",  " 15lbs",  " 20lbs",  " 25lbs",
                                      " 30lbs", " 1Knots", " 2Knots", " 3Knots", " 4Knots", " 5Knots"};
  EXPECT_EQ(pic.texts, want);
  EXPECT_EQ(pic.circles.size() % 3, 0u);
  EXPECT_GE(pic.circles.size(), 3 * 1072u);
  // No design: nothing is drawn.
  RecordingSurface none;
  PaintResistanceChart(none, false, 192, 4000, 5.36);
  EXPECT_TRUE(none.texts.empty());
  EXPECT_EQ(none.clears, 0);
}

TEST(Resistance, TheCurvesStopAtAHundredKnots) {
  // A hull speed no boat has must not decide how long the chart works.
  for (double hullSpeed : {1e12, 1e22, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(hullSpeed);
    const auto curves = ResistanceCurves(1e6, 1e6, hullSpeed);
    EXPECT_LE(curves.size(), 20001u);
    if (!curves.empty()) {
      EXPECT_LE(curves.back().speed, 100.0);
    }
    RecordingSurface pic;
    PaintResistanceChart(pic, true, 1e6, 1e6, hullSpeed);
    EXPECT_LE(pic.texts.size(), 7u + 100u);  // the pound labels and at most 100 speed labels
    EXPECT_LE(pic.circles.size(), 3 * 20001u);
  }
  EXPECT_TRUE(ResistanceCurves(192, 4000, std::numeric_limits<double>::quiet_NaN()).empty());
}

}  // namespace
}  // namespace kv
