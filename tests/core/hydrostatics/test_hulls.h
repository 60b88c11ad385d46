// Small designs built in code for the hydrostatics tests and benchmark: a
// builder of chines from straight or curved cubic segments, and the closed-
// form hulls (box barge, V-hull, wedge) and an 8-panel kayak.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "core/model/hull_model.h"

namespace kv::testhulls {

struct P {
  double x, y, z;
};

class HullBuilder {
 public:
  explicit HullBuilder(double modelScale) {
    d.modelScale = modelScale;
    d.designLoaded = true;
    d.stationCount = 10;
    d.sheerChine = 1;
    for (auto& list : d.panelEndVertices) list.assign(1, 0);
  }

  int vertex(P p, int kind = 0, int parent = 0) {
    Vertex v;
    v.id = static_cast<std::int16_t>(d.vertices.size());
    v.pos.x = p.x;
    v.pos.y = p.y;
    v.pos.z = p.z;
    v.kind = static_cast<std::int16_t>(kind);
    v.parent = static_cast<std::int16_t>(parent);
    d.vertices.push_back(v);
    if (kind == 1 && parent != 0) d.vertices[parent].children.push_back(v.id);
    return v.id;
  }

  // A cubic segment from curve point a to curve point b with the given
  // handles (new handle vertices, children of a and b).
  int segment(int a, P ha, P hb, int b) {
    ChineSegment s;
    s.startVertex = static_cast<std::int16_t>(a);
    s.startHandle = static_cast<std::int16_t>(vertex(ha, 1, a));
    s.endHandle = static_cast<std::int16_t>(vertex(hb, 1, b));
    s.endVertex = static_cast<std::int16_t>(b);
    d.chineSegments.push_back(s);
    return static_cast<int>(d.chineSegments.size()) - 1;
  }

  // A straight segment: handles at the thirds, so the curve runs uniformly.
  int straight(int a, int b) {
    const Point3D pa = d.vertices[a].pos;
    const Point3D pb = d.vertices[b].pos;
    auto at = [&](double f) {
      return P{pa.x + (pb.x - pa.x) * f, pa.y + (pb.y - pa.y) * f, pa.z + (pb.z - pa.z) * f};
    };
    return segment(a, at(1.0 / 3), at(2.0 / 3), b);
  }

  // A chine of straight segments through the points, bow to stern.
  int polyChine(const std::vector<P>& points) {
    std::vector<int> ids;
    for (const P& p : points) ids.push_back(vertex(p));
    Chine c;
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
      c.segments.push_back(static_cast<std::int16_t>(straight(ids[i], ids[i + 1])));
    }
    c.planSegments = c.segments;
    d.chines.push_back(c);
    firstVertex.push_back(ids.front());
    lastVertex.push_back(ids.back());
    return static_cast<int>(d.chines.size()) - 1;
  }

  int addChine(const std::vector<std::int16_t>& segments, int first, int last) {
    Chine c;
    for (auto s : segments) c.segments.push_back(s);
    c.planSegments = c.segments;
    d.chines.push_back(c);
    firstVertex.push_back(first);
    lastVertex.push_back(last);
    return static_cast<int>(d.chines.size()) - 1;
  }

  int panel(int chine1, int chine2, int isHull) {
    Panel p;
    p.chine1 = static_cast<std::int16_t>(chine1);
    p.chine2 = static_cast<std::int16_t>(chine2);
    p.isHull = static_cast<std::int16_t>(isHull);
    d.panels.push_back(p);
    d.panelEndVertices[1].push_back(static_cast<std::int16_t>(firstVertex[chine1 - 1]));
    d.panelEndVertices[2].push_back(static_cast<std::int16_t>(lastVertex[chine1 - 1]));
    return static_cast<int>(d.panels.size()) - 1;
  }

  // Panels between every pair of neighbouring chines; the bow and stern end
  // vertices are those of the last chine.
  void panelsBetweenAllChines(int firstHullPanel = 1) {
    for (int c = 1; c + 1 <= d.chineCount(); ++c) panel(c, c + 1, c >= firstHullPanel ? 1 : 0);
    d.endVertices[1] = static_cast<std::int16_t>(firstVertex.back());
    d.endVertices[2] = static_cast<std::int16_t>(lastVertex.back());
  }

  Design d;
  std::vector<int> firstVertex;  // per chine, from chine 1
  std::vector<int> lastVertex;
};

// Box barge: length L inches, beam B, depth D (all inches), vertical sides
// and a flat bottom. Chines: sheer, bilge, keel centre line.
inline Design BoxBarge(double L, double B, double D, double waterLevel) {
  HullBuilder b(L);
  const double hb = B / 2 / L;
  const double h = D / L;
  b.polyChine({{0, h, hb}, {1, h, hb}});
  b.polyChine({{0, 0, hb}, {1, 0, hb}});
  b.polyChine({{0, 0, 0}, {1, 0, 0}});
  b.panelsBetweenAllChines();
  b.d.waterLevel = waterLevel;
  return b.d;
}

// V-hull: a triangular section of beam B at the sheer, height D, the same
// over the whole length. Chines: sheer, keel.
inline Design VHull(double L, double B, double D, double waterLevel) {
  HullBuilder b(L);
  b.polyChine({{0, D / L, B / 2 / L}, {1, D / L, B / 2 / L}});
  b.polyChine({{0, 0, 0}, {1, 0, 0}});
  b.panelsBetweenAllChines();
  b.d.waterLevel = waterLevel;
  return b.d;
}

// Wedge: a box section whose beam grows linearly from 0 at the bow to B at
// the stern: vertical sides, flat bottom, a triangular plan.
inline Design Wedge(double L, double B, double D, double waterLevel) {
  HullBuilder b(L);
  const double hb = B / 2 / L;
  b.polyChine({{0, D / L, 0}, {1, D / L, hb}});
  b.polyChine({{0, 0, 0}, {1, 0, hb}});
  b.polyChine({{0, 0, 0}, {1, 0, 0}});
  b.panelsBetweenAllChines();
  b.d.waterLevel = waterLevel;
  return b.d;
}

// A kayak of `chines` chines (at least 2) of curved segments, 2 per chine,
// from the sheer round to the keel: panels above `sheerChine` are deck
// panels, the rest hull panels. Each chine below the first begins and ends
// `endStagger` x its share of the way down further in from the hull's ends,
// as a kayak's chines end one after another along the stems; at 0 every
// chine runs from end to end.
inline Design Kayak(int chines, int sheerChine, double L, double waterLevel, double endStagger = 0.01) {
  HullBuilder b(L);
  const double pi = 3.14159265358979;
  for (int i = 1; i <= chines; ++i) {
    const double f = (i - 1) / static_cast<double>(chines - 1);
    const double phi = f * pi / 2;
    const double z = 0.055 * std::cos(phi);
    const double y = 0.075 * (1 - std::sin(phi));
    const double yEnd = 0.09 - 0.06 * f;
    const int bow = b.vertex({0.0 + endStagger * f, yEnd, 0.0});
    const int mid = b.vertex({0.48, y, z});
    const int stern = b.vertex({1.0 - endStagger * f, yEnd + 0.005, 0.0});
    const int s1 = b.segment(bow, {0.12, yEnd - 0.3 * (yEnd - y), z * 0.55}, {0.33, y, z}, mid);
    const int s2 = b.segment(mid, {0.65, y, z}, {0.86, yEnd - 0.3 * (yEnd - y), z * 0.5}, stern);
    b.addChine({static_cast<std::int16_t>(s1), static_cast<std::int16_t>(s2)}, bow, stern);
  }
  b.d.sheerChine = static_cast<std::int16_t>(sheerChine);
  b.panelsBetweenAllChines(sheerChine);
  b.d.waterLevel = waterLevel;
  b.d.stationCount = 101;
  return b.d;
}

// A kayak of `panels` panels (panels + 1 chines): the panels above chine
// 1 + panels / 4 are deck panels. The benchmarks take it at 4, 8, 16 and 32
// panels.
inline Design KayakOfPanels(int panels, double L = 204.0, double waterLevel = 5.0) {
  return Kayak(panels + 1, 1 + panels / 4, L, waterLevel);
}

// The 8-panel kayak (9 chines): deck panels 1 and 2 above the sheer (chine
// 3), hull panels below.
inline Design Kayak8(double L = 204.0, double waterLevel = 5.0) { return KayakOfPanels(8, L, waterLevel); }

}  // namespace kv::testhulls
