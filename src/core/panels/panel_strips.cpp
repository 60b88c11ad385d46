#include "core/panels/panel_strips.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/geometry/vectors.h"
#include "core/model/chine_queries.h"

namespace kv {
namespace {

Point3D inInches(const Point3D& p, double scale) {
  Point3D q;
  q.x = p.x * scale;
  q.y = p.y * scale;
  q.z = p.z * scale;
  return q;
}

void setCoordinates(Point3D& target, const Point3D& from) {
  target.x = from.x;
  target.y = from.y;
  target.z = from.z;
}

// Stitch holes every stitchSpacing inches: every stitchInterval-th station,
// the quotient rounded down; 0 marks none.
long long stitchIntervalOf(const Design& d, int stationCount) {
  const double interval = std::floor(d.stitchSpacing / (d.modelScale / stationCount));
  if (!(interval >= 1.0)) return 0;  // 0, negative or not a number
  if (interval > static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<long long>(interval);
}

// The chine number as a whole word of the station's vertex text, between
// blanks: " 1 " is not found in "  11 ".
bool chineAtVertex(const Station& st, int chine) {
  const std::string digits = std::to_string(chine);
  const std::string& text = st.chinesAtVertex;
  for (std::size_t at = text.find(digits); at != std::string::npos; at = text.find(digits, at + 1)) {
    const std::size_t after = at + digits.size();
    if (at > 0 && text[at - 1] == ' ' && after < text.size() && text[after] == ' ') return true;
  }
  return false;
}

}  // namespace

void BuildPanelStrips(const Design& d, std::span<const Station> stations, PanelDevelopment& dev) {
  const int panels = d.panelCount();
  const int stationCount = static_cast<int>(stations.size()) - 1;
  const double scale = d.modelScale;
  const int count = 2 * stationCount + 2;

  dev.panelStripCounts.assign(static_cast<std::size_t>(panels) + 1, 0);
  for (int p = 1; p <= panels; ++p) dev.panelStripCounts[static_cast<std::size_t>(p)] = count;
  dev.longestStripPanel = 1;
  for (int p = 1; p <= panels; ++p) {
    if (dev.panelStripCounts[static_cast<std::size_t>(dev.longestStripPanel)] <
        dev.panelStripCounts[static_cast<std::size_t>(p)]) {
      dev.longestStripPanel = p;
    }
  }
  const int last = panels >= 1 ? dev.panelStripCounts[static_cast<std::size_t>(dev.longestStripPanel)] : 0;

  std::vector<Point3D> e1(static_cast<std::size_t>(panels) + 1);
  std::vector<Point3D> e2(static_cast<std::size_t>(panels) + 1);
  dev.panelStrip.assign(static_cast<std::size_t>(panels) + 1, std::vector<Point3D>{});
  for (int p = 1; p <= panels; ++p) {
    e1[p] = d.vertices[static_cast<std::size_t>(d.panelEndVertices[1][static_cast<std::size_t>(p)])].pos;
    e2[p] = d.vertices[static_cast<std::size_t>(d.panelEndVertices[2][static_cast<std::size_t>(p)])].pos;
    dev.panelStrip[static_cast<std::size_t>(p)].assign(static_cast<std::size_t>(last) + 1,
                                                       inInches(e2[p], scale));
  }

  // A chine may end short of its panel's second end (kayak chines end one
  // after another along the stem), and past its end the sections hold its
  // end's height and half-breadth at the station's x, which is no point of
  // the chine. The strip takes the chine's own end point at the first such
  // station and no pairs after it, and no point where both chines have
  // ended, so no point past a chine's end becomes part of a panel and no two
  // facets in a row collapse.
  std::vector<ChineProfileEnd> chineEnds(static_cast<std::size_t>(panels) + 2);
  for (int c = 1; c <= panels + 1; ++c) chineEnds[static_cast<std::size_t>(c)] = ChineProfileEndOf(d, c);
  std::vector<char> chineRanOut(static_cast<std::size_t>(panels) + 1, 0);

  const long long stitchInterval = stitchIntervalOf(d, stationCount);
  std::vector<int> fillIndex(static_cast<std::size_t>(panels) + 1, 1);
  for (int s = 0; s <= stationCount; ++s) {
    const Station& st = stations[static_cast<std::size_t>(s)];
    const bool stitch = stitchInterval != 0 && s % stitchInterval == 0;
    for (int p = 1; p <= panels; ++p) {
      std::vector<Point3D>& strip = dev.panelStrip[static_cast<std::size_t>(p)];
      int& at = fillIndex[static_cast<std::size_t>(p)];
      const Point3D& upper = st.points[static_cast<std::size_t>(p)];
      const Point3D& lower = st.points[static_cast<std::size_t>(p) + 1];
      const ChineProfileEnd& upperEnd = chineEnds[static_cast<std::size_t>(p)];
      const ChineProfileEnd& lowerEnd = chineEnds[static_cast<std::size_t>(p) + 1];
      const bool upperOut = upperEnd.reaches && upper.x >= upperEnd.x;
      const bool lowerOut = lowerEnd.reaches && lower.x >= lowerEnd.x;
      // Both chines have ended, or they meet here: the panel has no width to
      // sample.
      if (upperOut && lowerOut) continue;
      if (!upperOut && !lowerOut && upper.y == lower.y && upper.z == lower.z) continue;
      if (upper.x <= e1[p].x) {
        setCoordinates(strip[static_cast<std::size_t>(at)], inInches(e1[p], scale));
      } else if (upper.x >= e2[p].x) {
        setCoordinates(strip[static_cast<std::size_t>(at)], inInches(e2[p], scale));
        ++at;
      } else {
        if (!upperEnd.reaches || !lowerEnd.reaches) continue;
        if (upperOut || lowerOut) {
          char& ranOut = chineRanOut[static_cast<std::size_t>(p)];
          if (ranOut != 0) continue;
          ranOut = 1;
        }
        const Panel& panel = d.panels[static_cast<std::size_t>(p)];
        Point3D& u = strip[static_cast<std::size_t>(at)];
        setCoordinates(u, inInches(upperOut ? upperEnd.point : upper, scale));
        if (stitch) u.tag1 = -1;
        if (st.isVertexStation != 0 && chineAtVertex(st, panel.chine1)) u.tag2 = -1;
        ++at;
        Point3D& l = strip[static_cast<std::size_t>(at)];
        setCoordinates(l, inInches(lowerOut ? lowerEnd.point : lower, scale));
        if (st.isVertexStation != 0 && chineAtVertex(st, panel.chine2)) l.tag2 = -1;
        if (stitch) l.tag1 = -1;
        ++at;
      }
    }
  }

  for (int p = 1; p <= panels; ++p) {
    std::vector<Point3D>& strip = dev.panelStrip[static_cast<std::size_t>(p)];
    if (last >= 1) {
      setCoordinates(strip[1], inInches(e1[p], scale));
      strip[1].tag2 = -1;
    }
    // From the last point the fill wrote to the end: the second end vertex.
    for (int k = fillIndex[static_cast<std::size_t>(p)] - 1; k <= last; ++k) {
      setCoordinates(strip[static_cast<std::size_t>(k)], inInches(e2[p], scale));
      strip[static_cast<std::size_t>(k)].tag2 = -1;
    }
  }
}

void MarkJointPoints(const Design& d, PanelDevelopment& dev) {
  const int joints = d.jointCount();
  if (joints == 0) return;
  std::vector<int> topIndex(static_cast<std::size_t>(joints) + 1, 1);
  std::vector<int> bottomIndex(static_cast<std::size_t>(joints) + 1, 1);
  for (int j = 1; j <= joints; ++j) {
    const PuzzleJoint& joint = d.puzzleJoints[static_cast<std::size_t>(j)];
    const std::vector<Point3D>& strip = dev.panelStrip[static_cast<std::size_t>(joint.panel)];
    const int n = dev.panelStripCounts[static_cast<std::size_t>(joint.panel)];
    double bestTop = 1000.0;
    double bestBottom = 1000.0;
    for (int k = 1; k <= n; ++k) {
      const Point3D& point = strip[static_cast<std::size_t>(k)];
      const double toBottom = Distance3D(point, joint.bottomPoint);
      if (toBottom <= bestBottom) {
        bestBottom = toBottom;
        bottomIndex[static_cast<std::size_t>(j)] = k;
      }
      const double toTop = Distance3D(point, joint.topPoint);
      if (toTop <= bestTop) {
        bestTop = toTop;
        topIndex[static_cast<std::size_t>(j)] = k;
      }
    }
  }
  for (int j = 1; j <= joints; ++j) {
    std::vector<Point3D>& strip =
        dev.panelStrip[static_cast<std::size_t>(d.puzzleJoints[static_cast<std::size_t>(j)].panel)];
    if (strip.size() < 2) continue;  // a panel without strip points has nothing to mark
    strip[static_cast<std::size_t>(topIndex[static_cast<std::size_t>(j)])].tag4 =
        static_cast<std::int16_t>(j);
    strip[static_cast<std::size_t>(bottomIndex[static_cast<std::size_t>(j)])].tag4 =
        static_cast<std::int16_t>(j);
  }
}

}  // namespace kv
