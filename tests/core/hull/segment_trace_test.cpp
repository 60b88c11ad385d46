/*
 * Checks TraceSegmentSamples, which walks one chine segment's Bezier curve by a fixed parameter
 * step and hands each point to a callback, and also checks RaiseTracedBeam. The OneSegment fixture
 * builds the vertices and the segment. Its trace method collects what the callback receives, and
 * at gives the reference Bezier point for a parameter, so samples can be compared exactly. The
 * tests cover forward and reversed order, cut segments, faults that stop the trace, and the beam
 * update.
 */
#include "core/hull/segment_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/geometry/segment_solve.h"

namespace kv {
namespace {

// One segment from (0, 0, 0) to (1, 1, 0.5) with a cut vertex at x = 0.25.
struct OneSegment : ::testing::Test {
  Design d;
  ChineSegment seg;
  void SetUp() override {
    // The rows are the start, the two handles, the end and the cut vertex. The at method reads
    // vertices 1 to 4 by index, so each id must equal its place in the list.
    const double xs[5][3] = {{0, 0, 0}, {0.3, 0.2, 0.4}, {0.7, 0.8, 0.6}, {1, 1, 0.5}, {0.25, 0, 0}};
    for (const auto& c : xs) {
      Vertex v;
      v.id = static_cast<std::int16_t>(d.vertices.size());
      v.pos.x = c[0];
      v.pos.y = c[1];
      v.pos.z = c[2];
      d.vertices.push_back(v);
    }
    seg.startVertex = 1;
    seg.startHandle = 2;
    seg.endHandle = 3;
    seg.endVertex = 4;
    seg.cutVertex1 = 5;
    seg.cutVertex2 = 5;
  }
  // The curve points of the samples, in order.
  std::vector<Point3D> trace(bool reversed, double step, SegmentTraceStatus& status) const {
    std::vector<Point3D> out;
    // Returning true lets the trace go on; returning false is how the callback can end it.
    status = TraceSegmentSamples(d, seg, reversed, step, [&](double x, double y, double z) {
      Point3D p;
      p.x = x;
      p.y = y;
      p.z = z;
      out.push_back(p);
      return true;
    });
    return out;
  }
  Point3D at(double t) const {
    const auto& v = d.vertices;
    return BezierPoint(v[1].pos, v[2].pos, v[3].pos, v[4].pos, t);
  }
};

TEST_F(OneSegment, SamplesAddTheStepToADouble) {
  SegmentTraceStatus status;
  std::vector<Point3D> fwd = trace(false, 0.1, status);
  EXPECT_EQ(status, SegmentTraceStatus::Ok);
  // 0, 0.1, ..., 0.9999999999999999: eleven samples, the last a hair short
  // of the end.
  ASSERT_EQ(fwd.size(), 11u);
  EXPECT_EQ(fwd.front(), at(0.0));
  // Repeats the trace's own sum. Ten additions of 0.1 give 0.9999999999999999, which is below 1,
  // so the eleventh sample falls a hair short of the end point.
  double t = 0.0;
  for (int k = 0; k < 10; ++k) t += 0.1;
  EXPECT_LT(t, 1.0);
  EXPECT_EQ(fwd.back(), at(t));
  // Reversed: from the end down by the step.
  std::vector<Point3D> back = trace(true, 0.1, status);
  ASSERT_EQ(back.size(), 11u);
  EXPECT_EQ(back.front(), at(1.0));
  EXPECT_EQ(back[1], at(1.0 - 0.1));
}

TEST_F(OneSegment, CutSegmentsSampleTheirUsedPart) {
  // This is the parameter where the curve's x reaches the cut vertex's 0.25, found from the x
  // values of the four control points.
  const double tc = BezierParamAtX(0, 0.3, 0.7, 1, 0.25);
  SegmentTraceStatus status;
  seg.cutType = 1;  // cut at the end: 0 .. tc
  std::vector<Point3D> p = trace(false, 0.01, status);
  EXPECT_EQ(status, SegmentTraceStatus::Ok);
  EXPECT_EQ(p.front(), at(0.0));
  EXPECT_LE(p.back().x, 0.25 + 1e-12);
  EXPECT_GT(p.back().x, 0.24);
  seg.cutType = 2;  // cut at the start: tc .. 1
  p = trace(false, 0.01, status);
  EXPECT_EQ(p.front(), at(tc));
  p = trace(true, 0.01, status);
  EXPECT_EQ(p.front(), at(1.0));
  // Reversed, the cut-at-start trace runs down from 1 and stops at or just above x 0.25.
  EXPECT_GE(p.back().x, 0.25 - 1e-12);
  // Any other cut type gives nothing, and no fault.
  seg.cutType = 7;
  EXPECT_TRUE(trace(false, 0.1, status).empty());
  EXPECT_EQ(status, SegmentTraceStatus::Ok);
}

TEST_F(OneSegment, FaultsStopTheTrace) {
  SegmentTraceStatus status;
  const struct {
    const char* what;
    int vertex;  // the start vertex id
    int cutType;
    int cutVertex;
    double step;
  } faults[] = {
      {"start vertex names nothing", 9, 0, 5, 0.1},
      {"cut vertex names nothing", 1, 1, 0, 0.1},
      {"step of zero", 1, 0, 5, 0.0},
      {"step that is not a number", 1, 0, 5, std::numeric_limits<double>::quiet_NaN()},
      {"more samples than allowed", 1, 0, 5, 1e-6},
  };
  // Each row breaks one thing while the rest stays valid, and the trace must give no points and
  // report Fault. A step of 1e-6 would need about a million samples.
  for (const auto& f : faults) {
    seg.startVertex = static_cast<std::int16_t>(f.vertex);
    seg.cutType = static_cast<std::int16_t>(f.cutType);
    seg.cutVertex1 = static_cast<std::int16_t>(f.cutVertex);
    EXPECT_TRUE(trace(false, f.step, status).empty()) << f.what;
    EXPECT_EQ(status, SegmentTraceStatus::Fault) << f.what;
  }
  // A sample that refuses its point ends the trace there.
  seg = ChineSegment{};
  seg.startVertex = 1;
  seg.startHandle = 2;
  seg.endHandle = 3;
  seg.endVertex = 4;
  int calls = 0;
  // The callback refuses on its third call. That call still happens, and the trace reports Fault.
  EXPECT_EQ(TraceSegmentSamples(d, seg, false, 0.1, [&](double, double, double) { return ++calls < 3; }),
            SegmentTraceStatus::Fault);
  EXPECT_EQ(calls, 3);
}

TEST(TracedBeam, RaisedToTwiceTheScaledHalfBreadth) {
  double beam = -1.0;
  // 2 x 0.05 x 200 = 20. The smaller half-breadth 0.04 would give 16 and the negative one -200,
  // and neither lowers the beam.
  RaiseTracedBeam(beam, 0.05, 200.0);
  EXPECT_EQ(beam, 20.0);
  RaiseTracedBeam(beam, 0.04, 200.0);
  EXPECT_EQ(beam, 20.0);
  RaiseTracedBeam(beam, -0.5, 200.0);
  EXPECT_EQ(beam, 20.0);
}

}  // namespace
}  // namespace kv
