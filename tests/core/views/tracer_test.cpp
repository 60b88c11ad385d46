#include <gtest/gtest.h>

#include <cmath>

#include "core/hydrostatics/traced_beam.h"
#include "core/views/segment_tracer.h"
#include "side_test_design.h"

namespace kv {
namespace {

using testing::addVertex;

// A design with one segment whose x runs linearly 0 .. 1 (control x at
// thirds) and a cut vertex at x = 0.5.
struct OneSegment {
  Design d;
  ChineSegment seg;
  std::int16_t cut = 0;
  OneSegment() {
    d.modelScale = 100;
    seg.startVertex = addVertex(d, 0, 0.1, 0.0);
    seg.startHandle = addVertex(d, 1.0 / 3, 0.2, 0.1);
    seg.endHandle = addVertex(d, 2.0 / 3, 0.2, 0.1);
    seg.endVertex = addVertex(d, 1, 0.1, 0.0);
    cut = addVertex(d, 0.5, 0, 0);
  }
};

std::vector<IntPoint> trace(const Design& d, const ChineSegment& s, ViewId view, bool reversed, bool mirrored,
                            double& beam, TraceResult* result = nullptr) {
  std::vector<IntPoint> out;
  const TraceResult r = TraceSegment(d, s, view, reversed, mirrored, {d.modelScale, 0.1}, beam, out);
  if (result) *result = r;
  return out;
}

TEST(Tracer, WholeSegmentGivesElevenSamplesInEitherDirection) {
  OneSegment f;
  double beam = -1;
  const auto fwd = trace(f.d, f.seg, ViewId::Side, false, false, beam);
  ASSERT_EQ(fwd.size(), 11u);
  EXPECT_EQ(fwd.front().x, 0);
  EXPECT_EQ(fwd.front().y, 200);  // 0.1 x 100 x 20
  // The accumulated step ends a hair short of 1: still the end after rounding.
  EXPECT_EQ(fwd.back().x, 2000);
  const auto back = trace(f.d, f.seg, ViewId::Side, true, false, beam);
  ASSERT_EQ(back.size(), 11u);
  EXPECT_EQ(back.front().x, 2000);  // a reversed trace starts exactly at the far end
  EXPECT_EQ(back.back().x, 0);
  // Amidships the segment reaches z = 0.075: the beam is twice that in inches.
  EXPECT_DOUBLE_EQ(beam, 2 * 0.075 * 100);
}

TEST(Tracer, CutSegmentsStopOrStartAtTheCut) {
  OneSegment f;
  double beam = -1;
  f.seg.cutType = 1;
  f.seg.cutVertex1 = f.cut;
  auto pts = trace(f.d, f.seg, ViewId::Side, false, false, beam);
  ASSERT_FALSE(pts.empty());
  EXPECT_EQ(pts.front().x, 0);
  EXPECT_LE(pts.back().x, 1000);
  EXPECT_GE(pts.back().x, 900);

  f.seg.cutType = 2;
  f.seg.cutVertex2 = f.cut;
  pts = trace(f.d, f.seg, ViewId::Side, false, false, beam);
  ASSERT_FALSE(pts.empty());
  EXPECT_EQ(pts.front().x, 1000);  // a trace from the cut starts exactly on it
  EXPECT_EQ(pts.back().x, 2000);
}

TEST(Tracer, ViewsChooseThePlaneAndMirrorOnlyThePlanCoordinate) {
  OneSegment f;
  double beam = -1;
  const auto side = trace(f.d, f.seg, ViewId::Side, false, false, beam);
  const auto sideMirrored = trace(f.d, f.seg, ViewId::Side, false, true, beam);
  EXPECT_EQ(side.size(), sideMirrored.size());
  for (std::size_t i = 0; i < side.size(); ++i) EXPECT_EQ(side[i].y, sideMirrored[i].y);

  const auto top = trace(f.d, f.seg, ViewId::Top, false, false, beam);
  const auto topMirrored = trace(f.d, f.seg, ViewId::Top, false, true, beam);
  const auto bottom = trace(f.d, f.seg, ViewId::Bottom, false, false, beam);
  ASSERT_EQ(top.size(), 11u);
  EXPECT_EQ(top[5].y, 150);  // z = 0.075 at t = 0.5
  for (std::size_t i = 0; i < top.size(); ++i) {
    EXPECT_EQ(topMirrored[i].y, -top[i].y);
    EXPECT_EQ(bottom[i].y, top[i].y);
  }
}

TEST(Tracer, OtherViewsRaiseTheBeamWithoutPoints) {
  OneSegment f;
  double beam = -1;
  const auto none = trace(f.d, f.seg, ViewId::None, false, false, beam);
  EXPECT_TRUE(none.empty());
  EXPECT_DOUBLE_EQ(beam, 15);
  // The mirrored tracer measures the unmirrored z.
  double mirroredBeam = -1;
  trace(f.d, f.seg, ViewId::Top, false, true, mirroredBeam);
  EXPECT_DOUBLE_EQ(mirroredBeam, 15);
}

TEST(Tracer, UnknownCutTypeAddsNothing) {
  OneSegment f;
  f.seg.cutType = 3;
  double beam = -1;
  TraceResult r;
  EXPECT_TRUE(trace(f.d, f.seg, ViewId::Side, false, false, beam, &r).empty());
  EXPECT_EQ(r, TraceResult::Ok);
  EXPECT_EQ(beam, -1);
}

TEST(Tracer, BadIdsAndAbsurdRangesAreFaultsNotCrashes) {
  OneSegment f;
  double beam = -1;
  TraceResult r;
  ChineSegment bad = f.seg;
  bad.endHandle = 99;
  EXPECT_TRUE(trace(f.d, bad, ViewId::Side, false, false, beam, &r).empty());
  EXPECT_EQ(r, TraceResult::Fault);

  bad = f.seg;
  bad.cutType = 1;
  bad.cutVertex1 = -4;
  trace(f.d, bad, ViewId::Side, false, false, beam, &r);
  EXPECT_EQ(r, TraceResult::Fault);

  // A cut far beyond the segment's end on a segment whose x is a true cubic:
  // its one real root lies far outside 0..1.
  f.d.vertices[f.seg.startHandle].pos.x = 0.5;
  f.d.vertices[f.seg.endHandle].pos.x = 0.5;
  f.d.vertices[f.cut].pos.x = 1e18;
  bad = f.seg;
  bad.cutType = 1;
  bad.cutVertex1 = f.cut;
  trace(f.d, bad, ViewId::Side, false, false, beam, &r);
  EXPECT_EQ(r, TraceResult::Fault);

  // A coordinate beyond 32 bits.
  Design huge = f.d;
  huge.modelScale = 1e12;
  std::vector<IntPoint> out;
  EXPECT_EQ(TraceSegment(huge, f.seg, ViewId::Side, false, false, {huge.modelScale, 0.1}, beam, out),
            TraceResult::Fault);

  // A step of zero would never end.
  EXPECT_EQ(TraceSegment(f.d, f.seg, ViewId::Side, false, false, {f.d.modelScale, 0}, beam, out),
            TraceResult::Fault);
}

TEST(Tracer, BufferIsAppendedToAndKeepsItsCapacity) {
  OneSegment f;
  double beam = -1;
  std::vector<IntPoint> out;
  out.reserve(64);
  const auto* data = out.data();
  TraceSegment(f.d, f.seg, ViewId::Side, false, false, {100, 0.1}, beam, out);
  TraceSegment(f.d, f.seg, ViewId::Side, true, false, {100, 0.1}, beam, out);
  EXPECT_EQ(out.size(), 22u);
  EXPECT_EQ(out.data(), data);
}

TEST(Tracer, BeamAgreesWithTheHydrostaticsSampling) {
  // The pass measures the beam the way the panel painters trace: chine1
  // forward, chine2 backward, over every panel.
  for (int panels : {2, 4, 8}) {
    const Design d = testing::MakeKayak(panels);
    double beam = -1;
    std::vector<IntPoint> none;
    for (int p = 1; p <= d.panelCount(); ++p) {
      const Panel& panel = d.panels[p];
      for (int k = 1; k <= d.chines[panel.chine1].segmentCount(); ++k) {
        TraceSegment(d, d.chineSegments[d.chines[panel.chine1].segments[k]], ViewId::Top, false, false,
                     {d.modelScale, 0.1}, beam, none);
      }
      for (int k = d.chines[panel.chine2].segmentCount(); k >= 1; --k) {
        TraceSegment(d, d.chineSegments[d.chines[panel.chine2].segments[k]], ViewId::Top, true, false,
                     {d.modelScale, 0.1}, beam, none);
      }
    }
    EXPECT_EQ(beam, SampleTracedBeam(d, 0.1)) << panels;
    EXPECT_GT(beam, 0);
  }
}

}  // namespace
}  // namespace kv
