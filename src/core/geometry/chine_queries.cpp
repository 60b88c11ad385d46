/*
 * Answers geometric questions about a design's chines: the point or segment parameter at a station
 * x, where a chine crosses a height nearest the bow or stern, the nearest chine point at a
 * station, and whether a chine or panel uses or passes through a vertex. Each chine has a main
 * segment list and, when hasPlanList is 1, a plan list that supplies z. Both lists are read from
 * index 1, and ids that fail segmentById are skipped. A cutType of 1 limits a segment to
 * start..cutVertex1, and 2 limits it to cutVertex2..end. Yes/no answers are -1 and 0, and the
 * overloads taking a number return default values when it names no chine.
 */
#include "core/geometry/chine_queries.h"

#include <cstddef>
#include <vector>

#include "core/geometry/imported_curve_seam.h"
#include "core/geometry/segment_solve.h"
#include "core/geometry/vectors.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

// The segment with id `id` when it and its four control vertices exist.
const ChineSegment* segmentById(const Design& d, int id) {
  // Only the four control vertices are checked; cut vertices go through cutPos.
  if (!d.validSegment(id)) return nullptr;
  const ChineSegment& s = d.chineSegments[static_cast<std::size_t>(id)];
  if (!d.validVertex(s.startVertex) || !d.validVertex(s.startHandle) || !d.validVertex(s.endHandle) ||
      !d.validVertex(s.endVertex)) {
    return nullptr;
  }
  return &s;
}

// There is no bounds check: every caller passes an end or handle of a segment that segmentById has
// already accepted.
const Point3D& pos(const Design& d, int vertexId) {
  return d.vertices[static_cast<std::size_t>(vertexId)].pos;
}

// A cut vertex that names nothing stands at the origin; the reader checks
// cut vertices, so this only keeps a damaged design from reading past a list.
Point3D cutPos(const Design& d, int vertexId) {
  return d.validVertex(vertexId) ? pos(d, vertexId) : Point3D{};
}

// Controls holds references into d.vertices, so it is read at once and must not outlive a change
// to that list.
struct Controls {
  const Point3D& p0;
  const Point3D& p1;
  const Point3D& p2;
  const Point3D& p3;
};

Controls controlsOf(const Design& d, const ChineSegment& s) {
  return Controls{pos(d, s.startVertex), pos(d, s.startHandle), pos(d, s.endHandle), pos(d, s.endVertex)};
}

// A segment follows the imported curve only while one is installed; otherwise its own Bezier
// height stands.
bool followsImported(const ChineSegment& s) {
  return s.followsImportedCurve != 0 && ImportedCurveInstalled();
}

double importedHeight(const Design& d, const ChineSegment& s, const Point3D& at) {
  return YakCurveValueAt(d, at.x, at.z, s.followsImportedCurve, s.importedCurve);
}

// The x range of the used part of a segment, both ends included.
bool spansX(const Design& d, const ChineSegment& s, double x) {
  // The test needs start <= x <= end, so a segment whose end lies before its start in x spans no
  // x.
  switch (s.cutType) {
    case 1:
      return pos(d, s.startVertex).x <= x && x <= cutPos(d, s.cutVertex1).x;
    case 2:
      return cutPos(d, s.cutVertex2).x <= x && x <= pos(d, s.endVertex).x;
    default:
      return pos(d, s.startVertex).x <= x && x <= pos(d, s.endVertex).x;
  }
}

// The heights of the ends of the used part of a segment, in either order.
bool spansY(const Design& d, const ChineSegment& s, double y) {
  double a = 0.0;
  double b = 0.0;
  switch (s.cutType) {
    case 1:
      a = pos(d, s.startVertex).y;
      b = cutPos(d, s.cutVertex1).y;
      break;
    case 2:
      a = cutPos(d, s.cutVertex2).y;
      b = pos(d, s.endVertex).y;
      break;
    default:
      a = pos(d, s.startVertex).y;
      b = pos(d, s.endVertex).y;
      break;
  }
  return (a <= y && y <= b) || (b <= y && y <= a);
}

bool usesVertex(const ChineSegment& s, int vertexId) {
  return s.startVertex == vertexId || s.startHandle == vertexId || s.endHandle == vertexId ||
         s.endVertex == vertexId || s.cutVertex1 == vertexId || s.cutVertex2 == vertexId;
}

bool listUsesVertex(const Design& d, const std::vector<std::int16_t>& list, int vertexId) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (!d.validSegment(list[i])) continue;
    if (usesVertex(d.chineSegments[static_cast<std::size_t>(list[i])], vertexId)) return true;
  }
  return false;
}

bool chineUsesVertex(const Design& d, const Chine& c, int vertexId) {
  if (listUsesVertex(d, c.segments, vertexId)) return true;
  return c.hasPlanList == 1 && listUsesVertex(d, c.planSegments, vertexId);
}

// Only an end of the part in use counts: cut type 1 drops the end vertex, cut type 2 drops the
// start vertex, and handles never count.
bool runsThrough(const ChineSegment& s, int vertexId) {
  switch (s.cutType) {
    case 1:
      return s.startVertex == vertexId;
    case 2:
      return s.endVertex == vertexId;
    default:
      return s.startVertex == vertexId || s.endVertex == vertexId;
  }
}

bool listRunsThrough(const Design& d, const std::vector<std::int16_t>& list, int vertexId) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (!d.validSegment(list[i])) continue;
    if (runsThrough(d.chineSegments[static_cast<std::size_t>(list[i])], vertexId)) return true;
  }
  return false;
}

const Chine* chineByNumber(const Design& d, int chine) {
  return d.validChine(chine) ? &d.chines[static_cast<std::size_t>(chine)] : nullptr;
}

}  // namespace

Point3D ChinePointAtStation(const Design& d, const Chine& chine, double x) {
  Point3D result;
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    if (s == nullptr) continue;
    const double bound = s->cutType == 1 ? cutPos(d, s->cutVertex1).x : pos(d, s->endVertex).x;
    // The first segment in list order whose bound lies strictly beyond x answers. The start of the
    // segment is not tested. With bounds 10, 20 and 30, x = 15 uses the second segment, x = 20 the
    // third, and x = 35 none, which leaves the result at the origin.
    if (bound > x) {
      const Controls c = controlsOf(d, *s);
      result = SegmentPointAtX(c.p0, c.p1, c.p2, c.p3, x);
      if (followsImported(*s)) result.y = importedHeight(d, *s, result);
      break;
    }
  }
  // The plan list then replaces z only; without it, z comes from the main segment.
  if (chine.hasPlanList == 1) {
    for (std::size_t i = 1; i < chine.planSegments.size(); ++i) {
      const ChineSegment* s = segmentById(d, chine.planSegments[i]);
      if (s == nullptr) continue;
      const Controls c = controlsOf(d, *s);
      switch (s->cutType) {
        case 1:
          // A cut plan segment in range sets z and ends the search at once. Cut type 1 tests only
          // the upper bound, so it also takes every x before its cut.
          if (x <= cutPos(d, s->cutVertex1).x) {
            result.z = SegmentZAtX(c.p0, c.p1, c.p2, c.p3, x);
            return result;
          }
          break;
        case 2:
          if (cutPos(d, s->cutVertex2).x <= x && x <= c.p3.x) {
            result.z = SegmentZAtX(c.p0, c.p1, c.p2, c.p3, x);
            return result;
          }
          break;
        default:
          // An uncut plan segment in range sets z but the search goes on, so a later one in range
          // overwrites it.
          if (c.p0.x <= x && x <= c.p3.x) result.z = SegmentZAtX(c.p0, c.p1, c.p2, c.p3, x);
          break;
      }
      // The first plan segment that follows the imported curve and has not already returned ends
      // the search, whether or not it spanned x. Its y is taken at the point built so far.
      if (followsImported(*s)) {
        result.y = importedHeight(d, *s, result);
        return result;
      }
    }
  }
  return result;
}

Point3D ChinePointAtStation(const Design& d, int chine, double x) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr ? ChinePointAtStation(d, *c, x) : Point3D{};
}

ChinePlace ChinePlaceAtStation(const Design& d, const Chine& chine, double x) {
  ChinePlace place;
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    // Each spanning segment overwrites the previous one, so the last in list order wins. At a
    // shared end vertex, where both neighbours span x, that is the later segment.
    if (s == nullptr || !spansX(d, *s, x)) continue;
    const Controls c = controlsOf(d, *s);
    place.segment = chine.segments[i];
    place.t = BezierParamAtX(c.p0.x, c.p1.x, c.p2.x, c.p3.x, x);
  }
  // The plan list fills planSegment and planT the same way; without it they keep ChinePlace's
  // defaults.
  if (chine.hasPlanList == 1) {
    for (std::size_t i = 1; i < chine.planSegments.size(); ++i) {
      const ChineSegment* s = segmentById(d, chine.planSegments[i]);
      if (s == nullptr || !spansX(d, *s, x)) continue;
      const Controls c = controlsOf(d, *s);
      place.planSegment = chine.planSegments[i];
      place.planT = BezierParamAtX(c.p0.x, c.p1.x, c.p2.x, c.p3.x, x);
    }
  }
  return place;
}

ChinePlace ChinePlaceAtStation(const Design& d, int chine, double x) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr ? ChinePlaceAtStation(d, *c, x) : ChinePlace{};
}

Point3D ChineBowCrossingAtHeight(const Design& d, const Chine& chine, double y) {
  // Walked from the stern end, so the crossing nearest the bow is the last
  // one met.
  Point3D result;
  for (std::size_t i = chine.segments.size(); i-- > 1;) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    if (s == nullptr || !spansY(d, *s, y)) continue;
    const Controls c = controlsOf(d, *s);
    result = SegmentPointAtY(c.p0, c.p1, c.p2, c.p3, y);
  }
  // When no segment spans y, the result stays at the origin.
  return result;
}

Point3D ChineBowCrossingAtHeight(const Design& d, int chine, double y) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr ? ChineBowCrossingAtHeight(d, *c, y) : Point3D{};
}

Point3D ChineSternCrossingAtHeight(const Design& d, const Chine& chine, double y) {
  Point3D best;
  // An x of -1000 marks no crossing. The largest x wins, and a tie keeps the earlier segment.
  best.x = -1000.0;
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    if (s == nullptr || !spansY(d, *s, y)) continue;
    const Controls c = controlsOf(d, *s);
    const Point3D crossing = SegmentPointAtY(c.p0, c.p1, c.p2, c.p3, y);
    if (crossing.x > best.x) best = crossing;
  }
  return best;
}

Point3D ChineSternCrossingAtHeight(const Design& d, int chine, double y) {
  const Chine* c = chineByNumber(d, chine);
  if (c != nullptr) return ChineSternCrossingAtHeight(d, *c, y);
  // A number that names no chine gets the same -1000 marker as a chine with no crossing.
  Point3D none;
  none.x = -1000.0;
  return none;
}

int ChineHasVertex(const Design& d, int vertexId, int chine) {
  const Chine* c = chineByNumber(d, chine);
  // The answer is -1 when any segment of the main or plan list uses the vertex, handles and cut
  // vertices included.
  return c != nullptr && chineUsesVertex(d, *c, vertexId) ? -1 : 0;
}

int PanelHasVertex(const Design& d, int vertexId, const Panel& panel) {
  const Chine* c1 = chineByNumber(d, panel.chine1);
  // Either chine of the panel is enough; a chine number that names nothing counts as not using the
  // vertex.
  if (c1 != nullptr && chineUsesVertex(d, *c1, vertexId)) return -1;
  const Chine* c2 = chineByNumber(d, panel.chine2);
  if (c2 != nullptr && chineUsesVertex(d, *c2, vertexId)) return -1;
  return 0;
}

int PanelHasVertex(const Design& d, int vertexId, int panel) {
  if (!d.validPanel(panel)) return 0;
  return PanelHasVertex(d, vertexId, d.panels[static_cast<std::size_t>(panel)]);
}

int ChinePassesThroughVertex(const Design& d, const Vertex& vertex, int chineNumber) {
  const Chine* c = chineByNumber(d, chineNumber);
  if (c == nullptr) return 0;
  if (listRunsThrough(d, c->segments, vertex.id)) return -1;
  if (c->hasPlanList == 1 && listRunsThrough(d, c->planSegments, vertex.id)) return -1;
  return 0;
}

std::string ChinesThroughVertex(const Design& d, const Vertex& vertex) {
  // The text starts with one space. Each chine through the vertex, in order from 1 to chineCount,
  // adds formatSignedInt(k) between two more spaces.
  std::string text = " ";
  for (int k = 1; k <= d.chineCount(); ++k) {
    if (ChinePassesThroughVertex(d, vertex, k) != 0) {
      text += ' ';
      text += formatSignedInt(k);
      text += ' ';
    }
  }
  return text;
}

std::string ChinesThroughVertex(const Design& d, int vertexId) {
  // An invalid vertex id gives the same single space as a vertex on no chine.
  if (!d.validVertex(vertexId)) return " ";
  return ChinesThroughVertex(d, d.vertices[static_cast<std::size_t>(vertexId)]);
}

int AlwaysTrue(const Station&) { return -1; }

Point3D NearestChinePointAtStation(const Design& d, const Chine& chine, const Point3D& p) {
  Point3D best;
  // Candidates at 10000 or more are never taken, which leaves the origin.
  double bestDistance = 10000.0;
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    if (s == nullptr) continue;
    const Controls c = controlsOf(d, *s);
    // Every segment is evaluated at p.x with its full controls, whether or not it spans p.x and
    // whatever its cutType. The candidate's x is always p.x, the nearest by 3D distance wins, and
    // a tie keeps the earlier segment.
    const Point3D candidate = SegmentPointAtX(c.p0, c.p1, c.p2, c.p3, p.x);
    const double distance = Distance3D(candidate, p);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

Point3D NearestChinePointAtStation(const Design& d, int chine, const Point3D& p) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr ? NearestChinePointAtStation(d, *c, p) : Point3D{};
}

}  // namespace kv
