// A small kayak built in code for the plan-view tests and the benchmark:
// nine chines from the deck ridge to the keel, each two Bezier segments from
// a shared bow point through the middle to a shared stern point, giving
// eight panels (three deck panels above the sheer chine 4, five hull panels
// below it). 200 inches long, 24 inches of beam.
#pragma once

#include <array>
#include <vector>

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"
#include "core/views/view_state.h"

namespace kv::plan_test {

inline constexpr int kKayakChines = 9;
inline constexpr std::array<double, kKayakChines> kMidHalfBreadth = {0.0,  0.035, 0.052, 0.06, 0.058,
                                                                     0.05, 0.038, 0.022, 0.0};
inline constexpr std::array<double, kKayakChines> kMidHeight = {0.08,  0.075, 0.065, 0.055, 0.04,
                                                                0.025, 0.012, 0.004, 0.0};

inline int AddVertex(Design& d, double x, double y, double z) {
  Vertex v;
  v.id = static_cast<std::int16_t>(d.vertices.size());
  v.pos.x = x;
  v.pos.y = y;
  v.pos.z = z;
  d.vertices.push_back(v);
  return v.id;
}

inline int AddSegment(Design& d, int p0, int p1, int p2, int p3) {
  ChineSegment s;
  s.startVertex = static_cast<std::int16_t>(p0);
  s.startHandle = static_cast<std::int16_t>(p1);
  s.endHandle = static_cast<std::int16_t>(p2);
  s.endVertex = static_cast<std::int16_t>(p3);
  d.chineSegments.push_back(s);
  return static_cast<int>(d.chineSegments.size()) - 1;
}

// The kayak with `chineCount` chines (panels between neighbours); the middle
// half-breadths and heights are taken from the tables above when chineCount
// is 9, else spread evenly.
inline Design MakeKayak(int chineCount = kKayakChines) {
  Design d;
  d.modelScale = 200.0;
  d.designLoaded = true;
  d.stationCount = 20;
  const int bow = AddVertex(d, 0.0, 0.09, 0.0);
  const int stern = AddVertex(d, 1.0, 0.085, 0.0);
  d.endVertices = {0, static_cast<std::int16_t>(bow), static_cast<std::int16_t>(stern)};
  for (int c = 1; c <= chineCount; ++c) {
    double w = 0.0;
    double y = 0.0;
    if (chineCount == kKayakChines) {
      w = kMidHalfBreadth[c - 1];
      y = kMidHeight[c - 1];
    } else {
      const double f = chineCount == 1 ? 0.0 : (c - 1.0) / (chineCount - 1.0);
      w = 0.06 * (1.0 - (2.0 * f - 1.0) * (2.0 * f - 1.0)) + 0.0;
      y = 0.08 * (1.0 - f);
    }
    const int h1 = AddVertex(d, 0.15, y, w * 0.6);
    const int h2 = AddVertex(d, 0.35, y, w);
    const int mid = AddVertex(d, 0.5, y, w);
    const int h3 = AddVertex(d, 0.65, y, w);
    const int h4 = AddVertex(d, 0.85, y, w * 0.6);
    d.vertices[h1].kind = d.vertices[h2].kind = d.vertices[h3].kind = d.vertices[h4].kind = 1;
    Chine chine;
    chine.segments.push_back(static_cast<std::int16_t>(AddSegment(d, bow, h1, h2, mid)));
    chine.segments.push_back(static_cast<std::int16_t>(AddSegment(d, mid, h3, h4, stern)));
    chine.planSegments = chine.segments;
    d.chines.push_back(chine);
  }
  d.sheerChine = static_cast<std::int16_t>(chineCount >= 4 ? 4 : 1);
  for (int p = 1; p < chineCount; ++p) {
    Panel panel;
    panel.chine1 = static_cast<std::int16_t>(p);
    panel.chine2 = static_cast<std::int16_t>(p + 1);
    panel.isHull = static_cast<std::int16_t>(p >= d.sheerChine ? 1 : 0);
    // The middle between the two chines at the middle of the hull, inches.
    const Point3D& a = d.vertices[d.chineSegments[d.chines[p].segments[1]].endVertex].pos;
    const Point3D& b = d.vertices[d.chineSegments[d.chines[p + 1].segments[1]].endVertex].pos;
    panel.labelPos.x = 0.5 * d.modelScale;
    panel.labelPos.y = (a.y + b.y) / 2.0 * d.modelScale;
    panel.labelPos.z = (a.z + b.z) / 2.0 * d.modelScale;
    d.panels.push_back(panel);
  }
  return d;
}

// Stations at l / stationCount, and the state a repaint reads, with nothing
// optional switched on.
inline HydroState MakeHydro(const Design& d) {
  HydroState h;
  h.stations.resize(d.stationCount + 1);
  for (int l = 0; l <= d.stationCount; ++l) h.stations[l].x = static_cast<double>(l) / d.stationCount;
  h.waterplaneSamples = 1000;
  h.waterplaneTop.assign(1001, 0.0);
  h.waterplaneBottom.assign(1001, 0.0);
  return h;
}

// A screen 1600 pixels wide, the solid draw mode.
inline ViewState MakeViewState() {
  ViewState v;
  v.screenWidthPixels = 1600.0;
  v.drawSolid = true;
  return v;
}

// The optional marks of a full repaint switched on: a bulkhead at 0.3 of the
// length, the waterline with a waterplane outline, the LCB and LCF lines and
// both half-angle lines. The golden images and the benchmark draw this scene.
inline void Decorate(Design& d, HydroState& h, HydroSettings& s, ViewState& v) {
  Station b;
  b.x = 0.3;
  b.points.resize(d.chineCount() + 1);
  b.points[d.sheerChine].z = 0.055;
  d.bulkheads.push_back(b);
  v.viewWaterLine = true;
  for (int i = 60; i <= 950; ++i) {
    const double t = (i - 60) / 890.0;
    h.waterplaneBottom[i] = 20.0 * t * (1.0 - t) * 2.0;
  }
  h.waterlineStartX = 12.0;
  h.waterlineEndX = 190.0;
  h.lcbPosition.x = 96.0;
  h.lcfOffset = 90.0;
  h.entryAngleStation = 36.0;
  h.exitAngleStation = 36.0;
  h.entryHalfWidth = 6.5;
  h.exitHalfWidth = 5.0;
  s.lcbVisible = true;
  s.lcfVisible = true;
  v.entryHalfAngleVisible = true;
  v.exitHalfAngleVisible = true;
}

}  // namespace kv::plan_test
