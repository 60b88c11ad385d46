// Small designs built in code for the side view and stations window tests:
// a kayak of n hull panels whose chines each run as one Bezier segment from
// a point at the bow to a point at the stern.
#pragma once

#include <cmath>

#include "core/model/hull_model.h"

namespace kv::testing {

inline std::int16_t addVertex(Design& d, double x, double y, double z, std::int16_t kind = 0) {
  Vertex v;
  v.id = static_cast<std::int16_t>(d.vertices.size());
  v.pos = Point3D{.x = x, .y = y, .z = z};
  v.kind = kind;
  d.vertices.push_back(v);
  return v.id;
}

// A kayak 200 in long with `panels` hull panels between panels + 1 chines:
// chine 1 the sheer, the last the keel. Heights run from 0.03 (sheer) to
// -0.02 (keel) hull lengths amidships, the half-breadth from 0.05 to 0; the
// ends rise and close on the centreline. Water level 0, 20 stations, one
// bulkhead at 0.3 of the length.
inline Design MakeKayak(int panels = 4) {
  Design d;
  d.modelScale = 200;
  d.stationCount = 20;
  d.designLoaded = true;
  d.waterLevel = 0;
  const int chines = panels + 1;
  for (int c = 1; c <= chines; ++c) {
    const double a = static_cast<double>(c - 1) / (chines - 1);  // 0 sheer .. 1 keel
    const double theta = a * 1.5707963267948966;
    const double zMid = 0.05 * std::cos(theta);
    const double yMid = 0.05 * (1 - std::sin(theta)) - 0.02;
    const double yBow = 0.04 - 0.03 * a;
    const double yStern = 0.035 - 0.025 * a;
    ChineSegment s;
    s.startVertex = addVertex(d, 0.0, yBow, 0.0);
    s.startHandle = addVertex(d, 0.2, yMid, zMid, 1);
    s.endHandle = addVertex(d, 0.75, yMid, zMid, 1);
    s.endVertex = addVertex(d, 1.0, yStern, 0.0);
    d.chineSegments.push_back(s);
    Chine chine;
    chine.segments.push_back(static_cast<std::int16_t>(d.chineSegments.size() - 1));
    chine.planSegments = chine.segments;
    d.chines.push_back(chine);
  }
  for (int p = 1; p <= panels; ++p) {
    Panel panel;
    panel.chine1 = static_cast<std::int16_t>(p);
    panel.chine2 = static_cast<std::int16_t>(p + 1);
    panel.isHull = 1;
    d.panels.push_back(panel);
  }
  d.sheerChine = 1;
  Station bulkhead;
  bulkhead.x = 0.3;
  d.bulkheads.push_back(bulkhead);
  d.bulkheadHandles.push_back(Point2D{0.3 * d.modelScale, 0, 0});
  d.bulkheadPrintPlacement.push_back(Point2D{});
  return d;
}

}  // namespace kv::testing
