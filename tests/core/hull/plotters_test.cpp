#include "core/hull/plotters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/bezier.h"
#include "support/points.h"
#include "support/recording_surface.h"

namespace kv {
namespace {

using LineRecorder = test::RecordingSurface;

using test::P;

// A design whose one segment has all four control points at one place.
Design PointSegmentDesign(const Point3D& at) {
  Design d;
  d.modelScale = 200;
  d.waterLevel = 4;
  for (int i = 1; i <= 4; ++i) {
    Vertex v;
    v.id = static_cast<std::int16_t>(i);
    v.pos = at;
    d.vertices.push_back(v);
  }
  ChineSegment s;
  s.startVertex = 1;
  s.startHandle = 2;
  s.endHandle = 3;
  s.endVertex = 4;
  d.chineSegments.push_back(s);
  return d;
}

void ExpectAllAt(const LineRecorder& r, double x, double y) {
  ASSERT_EQ(r.lines.size(), 12u);  // 11 samples from 0 by 0.1, then the closing line
  for (const auto& l : r.lines) {
    EXPECT_EQ(l.x1, x);
    EXPECT_EQ(l.y1, y);
    EXPECT_EQ(l.x2, x);
    EXPECT_EQ(l.y2, y);
    EXPECT_EQ(l.colour, basicColour(0));
  }
}

TEST(Plotters, PlacementOfTheThreeSegmentPlotters) {
  const Design d = PointSegmentDesign(P(0.5, 0.1, 0.05));
  const Point2D origin{10, 50, 0};
  LineRecorder xy, xz, mirrored;
  PlotSegmentXY(xy, d, d.chineSegments[1], origin, kDefaultCurveStep);
  PlotSegmentXZ(xz, d, d.chineSegments[1], origin, kDefaultCurveStep);
  PlotSegmentXZMirrored(mirrored, d, d.chineSegments[1], origin, kDefaultCurveStep);
  ExpectAllAt(xy, 110, 66);
  ExpectAllAt(xz, 110, 60);
  ExpectAllAt(mirrored, 110, 40);
}

TEST(Plotters, Bezier2DNeitherScalesNorShifts) {
  LineRecorder r;
  const Point3D q = P(2, 3, 7);
  PlotBezier2D(r, q, q, q, q, Point2D{10, 50, 0}, 0.1);
  ExpectAllAt(r, 12, 53);
}

TEST(Plotters, ChainFollowsTheCurveAndEndsAtTheEnd) {
  const Point3D p0 = P(0, 0, 0), p1 = P(1, 2, 0), p2 = P(3, 2, 0), p3 = P(4, 0, 0);
  LineRecorder r;
  PlotBezier2D(r, p0, p1, p2, p3, Point2D{0, 0, 0}, 0.1);
  ASSERT_EQ(r.lines.size(), 12u);
  // Each line starts where the last one ended; the first has zero length.
  EXPECT_EQ(r.lines[0].x1, r.lines[0].x2);
  for (std::size_t i = 1; i < r.lines.size(); ++i) {
    EXPECT_EQ(r.lines[i].x1, r.lines[i - 1].x2);
    EXPECT_EQ(r.lines[i].y1, r.lines[i - 1].y2);
  }
  // The last sample is 0.9999999999999999, a hair short of the end; the
  // closing line joins it to p3. Coordinates are single precision.
  const Point3D last = BezierPoint(p0, p1, p2, p3, 0.9999999999999999);
  EXPECT_EQ(r.lines[10].x2, static_cast<float>(last.x));
  EXPECT_EQ(r.lines[11].x2, 4.0);
  EXPECT_EQ(r.lines[11].y2, 0.0);
  const Point3D mid = BezierPoint(p0, p1, p2, p3, 0.5);
  EXPECT_EQ(r.lines[5].x2, static_cast<float>(mid.x));
  EXPECT_EQ(r.lines[5].y2, static_cast<float>(mid.y));
}

TEST(Plotters, CutSegmentIsDrawnWholeAndBadStepsEnd) {
  Design d = PointSegmentDesign(P(0, 0, 0));
  d.vertices[4].pos = P(1, 0, 0);
  d.chineSegments[1].cutType = 1;
  d.chineSegments[1].cutVertex1 = 2;
  LineRecorder whole;
  PlotSegmentXZ(whole, d, d.chineSegments[1], Point2D{}, 0.1);
  ASSERT_EQ(whole.lines.size(), 12u);
  EXPECT_EQ(whole.lines.back().x2, 200.0);
  // A step that never reaches the end draws the closing line alone.
  for (double step : {0.0, -0.1, std::nan("")}) {
    LineRecorder r;
    PlotSegmentXZ(r, d, d.chineSegments[1], Point2D{}, step);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].x1, 0.0);
    EXPECT_EQ(r.lines[0].x2, 200.0);
  }
  // A segment naming a missing vertex draws nothing.
  d.chineSegments[1].endVertex = 99;
  LineRecorder none;
  PlotSegmentXY(none, d, d.chineSegments[1], Point2D{}, 0.1);
  EXPECT_TRUE(none.lines.empty());
}

}  // namespace
}  // namespace kv
