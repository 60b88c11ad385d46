// Designs and strips for the panel development tests: closed-form surfaces
// sampled into strips, small hulls built in code, joints added the way "Add
// Joint" adds them, and one call that develops a design from its stations.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "core/geometry/vectors.h"
#include "core/hydrostatics/sections.h"
#include "core/hydrostatics/test_hulls.h"
#include "core/model/joint_points.h"
#include "core/panels/develop_panels.h"
#include "support/points.h"

namespace kv::testpanels {

using testhulls::HullBuilder;

// A strip as the strip builder lays it out: element 0 unused, then upper and
// lower points of each station in turn (odd upper, even lower).
inline std::vector<Point3D> zigzag(int stations, const std::function<Point3D(int)>& upper,
                                   const std::function<Point3D(int)>& lower) {
  std::vector<Point3D> s(1);
  for (int k = 0; k < stations; ++k) {
    s.push_back(upper(k));
    s.push_back(lower(k));
  }
  return s;
}

inline int lastIndex(const std::vector<Point3D>& s) { return static_cast<int>(s.size()) - 1; }

// Twice the signed area of the outline from point 1 along the odd points to
// point n and back along the even ones: positive when it turns
// counterclockwise.
inline double outlineArea2(const std::vector<Point3D>& s, int n) {
  std::vector<Point3D> ring;
  for (int k = 1; k <= n; k += 2) ring.push_back(s[static_cast<std::size_t>(k)]);
  ring.push_back(s[static_cast<std::size_t>(n)]);
  for (int k = (n % 2 == 0 ? n - 2 : n - 1); k >= 2; k -= 2) ring.push_back(s[static_cast<std::size_t>(k)]);
  double a = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point3D& p = ring[i];
    const Point3D& q = ring[(i + 1) % ring.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

// Vertical sides (sheer at 10 inches, bilge at 0) and a flat bottom, 200
// inches long, with curve points every 10 inches. In plan the side runs
// straight at `side` x 10 inches from the bow to 60 inches and then curves in
// towards the stern. side -1 builds the hull on the other side of the centre
// line. With 40 stations every curve point falls on an even station (give or
// take a rounding), so stations repeat.
inline Design VerticalSideHull(double side, int stations) {
  HullBuilder b(200.0);
  std::vector<testhulls::P> sheer;
  std::vector<testhulls::P> bilge;
  std::vector<testhulls::P> keel;
  for (int i = 0; i <= 20; ++i) {
    const double x = i / 20.0;
    const double f = x <= 0.3 ? 0.0 : (x - 0.3) / 0.7;
    const double z = side * 0.05 * (1.0 - 0.6 * f * f);
    sheer.push_back({x, 0.05, z});
    bilge.push_back({x, 0.0, z});
    keel.push_back({x, 0.0, 0.0});
  }
  b.polyChine(sheer);
  b.polyChine(bilge);
  b.polyChine(keel);
  b.panelsBetweenAllChines();
  b.d.stationCount = stations;
  return b.d;
}

// A joint as "Add Joint" makes it: its positions along the panel's two
// chines (inches), one segment of zero points, never shaped; the plates are
// to be made anew.
inline int AddJoint(Design& d, int panel, double topPosition, double bottomPosition) {
  PuzzleJoint j;
  j.panel = static_cast<std::int16_t>(panel);
  j.topPosition = topPosition;
  j.bottomPosition = bottomPosition;
  j.active = -1;
  j.segments.assign(2, JointSegment{});
  RecomputeJointPoints(d, j);
  d.puzzleJoints.push_back(j);
  d.panelJointCounts.assign(static_cast<std::size_t>(d.panelCount()) + 1, 0);
  d.panelJointLists.assign(static_cast<std::size_t>(d.panelCount()) + 1, std::string{});
  d.platesStale = -1;
  return d.jointCount();
}

// Develops the design as the layout window does, from stations rebuilt at
// every vertex and joint end, and puts the station count back afterwards.
struct Development {
  PanelDevelopment dev;
  PanelDevelopmentOutcome outcome;
  std::vector<int> progress;
  HydroState hydro;
  // The design as DevelopPanels was given it (the station pass writes its
  // own results into the design), with the caller's station count.
  Design handedOver;
};

inline Development Develop(Design& d, int jointGapExponent = 7) {
  Development r;
  const int stations = d.stationCount;
  HydroSettings u;
  makesectionsWITHVERTICES(d, r.hydro, u);
  r.handedOver = d;
  r.handedOver.stationCount = stations;
  PanelDevelopmentInputs in;
  in.maxTracedBeam = 30.0;
  in.jointGapExponent = jointGapExponent;
  in.progress = [&r](int percent) { r.progress.push_back(percent); };
  r.outcome = DevelopPanels(d, r.hydro.stations, in, r.dev);
  d.stationCount = stations;
  return r;
}

}  // namespace kv::testpanels
