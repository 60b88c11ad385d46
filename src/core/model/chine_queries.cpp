#include "core/model/chine_queries.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/segment_solve.h"
#include "core/geometry/vectors.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

// The segment with id `id` when it and its four control vertices exist.
const ChineSegment* segmentById(const Design& d, int id) {
  if (!d.validSegment(id)) return nullptr;
  const ChineSegment& s = d.chineSegments[static_cast<std::size_t>(id)];
  return d.validControls(s) ? &s : nullptr;
}

const Point3D& pos(const Design& d, int vertexId) {
  return d.vertices[static_cast<std::size_t>(vertexId)].pos;
}

// A cut vertex that names nothing stands at the origin; the reader checks
// cut vertices, so this only keeps a damaged design from reading past a list.
Point3D cutPos(const Design& d, int vertexId) {
  return d.validVertex(vertexId) ? pos(d, vertexId) : Point3D{};
}

struct Controls {
  const Point3D& p0;
  const Point3D& p1;
  const Point3D& p2;
  const Point3D& p3;
};

Controls controlsOf(const Design& d, const ChineSegment& s) {
  return Controls{pos(d, s.startVertex), pos(d, s.startHandle), pos(d, s.endHandle), pos(d, s.endVertex)};
}

bool followsImported(const Design& d, const ChineSegment& s) {
  return d.takesImportedHeight(s.followsImportedCurve);
}

double importedHeight(const Design& d, const ChineSegment& s, const Point3D& at) {
  return d.importedCurveAt(at.x, at.z, s.followsImportedCurve, s.importedCurve);
}

// The x range of the used part of a segment, both ends included.
bool spansX(const Design& d, const ChineSegment& s, double x) {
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

namespace {

// The profile segment that holds station x: the first whose bound (its end,
// or its cut vertex when cut at the end) lies beyond x.
double profileBound(const Design& d, const ChineSegment& s) {
  return s.cutType == 1 ? cutPos(d, s.cutVertex1).x : pos(d, s.endVertex).x;
}

// Where the chine's profile ends: at its greatest segment bound (the first of
// equal ones), at the vertex there (the cut vertex of a segment cut at its
// end).
ChineProfileEnd profileEndOf(const Design& d, const Chine& chine) {
  ChineProfileEnd end;
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    if (s == nullptr) continue;
    const double bound = profileBound(d, *s);
    if (!end.reaches || bound > end.x) {
      end.reaches = true;
      end.x = bound;
      const Point3D& at = s->cutType == 1 ? cutPos(d, s->cutVertex1) : pos(d, s->endVertex);
      end.point = Point3D{at.x, at.y, at.z};
    }
  }
  return end;
}

// A station at or beyond the end of a chine's profile, where no segment holds
// it. The readers of a section take its points as points of the hull (the
// hydrostatics, the stations drawn, the buttocks, the compartments), and the
// origin there would be a hull point under the water: the chine keeps the
// height and half-breadth it ends with, as ahead of its start its first
// segment gives its start.
Point3D pastProfileEnd(const ChineProfileEnd& end, double x) {
  return end.reaches ? Point3D{x, end.point.y, end.point.z} : Point3D{};
}

// The profile segment's point at x, the imported curve's height where the
// segment follows one.
Point3D profilePoint(const Design& d, const ChineSegment& s, Point3D result) {
  if (followsImported(d, s)) result.y = importedHeight(d, s, result);
  return result;
}

// The plan list's share of the point at station x: z from the plan segment
// that spans x (and y from an imported curve a plan segment follows).
Point3D withPlanList(const Design& d, const Chine& chine, double x, Point3D result) {
  if (chine.hasPlanList == 1) {
    for (std::size_t i = 1; i < chine.planSegments.size(); ++i) {
      const ChineSegment* s = segmentById(d, chine.planSegments[i]);
      if (s == nullptr) continue;
      const Controls c = controlsOf(d, *s);
      switch (s->cutType) {
        case 1:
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
          if (c.p0.x <= x && x <= c.p3.x) result.z = SegmentZAtX(c.p0, c.p1, c.p2, c.p3, x);
          break;
      }
      if (followsImported(d, *s)) {
        result.y = importedHeight(d, *s, result);
        return result;
      }
    }
  }
  return result;
}

}  // namespace

Point3D ChinePointAtStation(const Design& d, const Chine& chine, double x) {
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    if (s == nullptr) continue;
    if (profileBound(d, *s) > x) {
      const Controls c = controlsOf(d, *s);
      return withPlanList(d, chine, x, profilePoint(d, *s, SegmentPointAtX(c.p0, c.p1, c.p2, c.p3, x)));
    }
  }
  return withPlanList(d, chine, x, pastProfileEnd(profileEndOf(d, chine), x));
}

ChineStationCutter::ChineStationCutter(const Design& d) : d_(d) {
  const int n = d.chineCount();
  firstEntry_.assign(static_cast<std::size_t>(std::max(n, 0)) + 2, 0);
  profileEnds_.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, ChineProfileEnd{});
  for (int k = 1; k <= n; ++k) {
    firstEntry_[static_cast<std::size_t>(k)] = entries_.size();
    const Chine& chine = d.chines[static_cast<std::size_t>(k)];
    profileEnds_[static_cast<std::size_t>(k)] = profileEndOf(d, chine);
    if (chine.hasPlanList == 1) {
      for (std::size_t i = 1; i < chine.planSegments.size(); ++i) {
        const ChineSegment* s = segmentById(d, chine.planSegments[i]);
        if (s != nullptr && s->followsImportedCurve != 0) followsImported_ = true;
      }
    }
    for (std::size_t i = 1; i < chine.segments.size(); ++i) {
      const ChineSegment* s = segmentById(d, chine.segments[i]);
      if (s == nullptr) continue;
      if (s->followsImportedCurve != 0) followsImported_ = true;
      const Controls c = controlsOf(d, *s);
      entries_.push_back(Entry{profileBound(d, *s), s, SegmentXSolver(c.p0, c.p1, c.p2, c.p3)});
    }
  }
  if (n >= 0) firstEntry_[static_cast<std::size_t>(n) + 1] = entries_.size();
}

Point3D ChineStationCutter::pointAt(int chine, double x) const {
  if (!d_.validChine(chine)) return Point3D{};
  Point3D result = pastProfileEnd(profileEnds_[static_cast<std::size_t>(chine)], x);
  const std::size_t end = firstEntry_[static_cast<std::size_t>(chine) + 1];
  for (std::size_t e = firstEntry_[static_cast<std::size_t>(chine)]; e < end; ++e) {
    const Entry& entry = entries_[e];
    if (entry.bound > x) {
      result = entry.solver.pointAt(x);
      if (entry.segment->followsImportedCurve != 0) result = profilePoint(d_, *entry.segment, result);
      break;
    }
  }
  const Chine& c = d_.chines[static_cast<std::size_t>(chine)];
  return c.hasPlanList == 1 ? withPlanList(d_, c, x, result) : result;
}

ChineProfileEnd ChineProfileEndOf(const Design& d, int chine) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr ? profileEndOf(d, *c) : ChineProfileEnd{};
}

ChineProfileEnd ChineProfileStartOf(const Design& d, int chine) {
  ChineProfileEnd start;
  const Chine* c = chineByNumber(d, chine);
  if (c == nullptr) return start;
  for (std::size_t i = 1; i < c->segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, c->segments[i]);
    if (s == nullptr) continue;
    const Point3D at = s->cutType == 2 ? cutPos(d, s->cutVertex2) : pos(d, s->startVertex);
    if (!start.reaches || at.x < start.x) {
      start.reaches = true;
      start.x = at.x;
      start.point = Point3D{at.x, at.y, at.z};
    }
  }
  return start;
}

std::vector<ChineProfileEnd> ChineProfileEnds(const Design& d) {
  std::vector<ChineProfileEnd> ends(static_cast<std::size_t>(std::max(d.chineCount(), 0)) + 1);
  for (int k = 1; k <= d.chineCount(); ++k) ends[static_cast<std::size_t>(k)] = ChineProfileEndOf(d, k);
  return ends;
}

std::vector<ChineProfileSpan> ChineProfileSpans(const Design& d) {
  std::vector<ChineProfileSpan> spans(static_cast<std::size_t>(std::max(d.chineCount(), 0)) + 1);
  for (int k = 1; k <= d.chineCount(); ++k) {
    spans[static_cast<std::size_t>(k)] = ChineProfileSpan{ChineProfileStartOf(d, k), ChineProfileEndOf(d, k)};
  }
  return spans;
}

bool ChineEndedAtStation(const Station& st, const ChineProfileEnd& end) {
  return end.reaches && st.x >= end.x;
}

bool ChineNotStartedAtStation(const Station& st, const ChineProfileEnd& start) {
  return start.reaches && st.x <= start.x;
}

Point3D StationPointOnChine(const Station& st, int chine, const ChineProfileSpan& span) {
  if (ChineEndedAtStation(st, span.end)) return span.end.point;
  if (ChineNotStartedAtStation(st, span.start)) return span.start.point;
  const Point3D& q = st.points[static_cast<std::size_t>(chine)];
  return Point3D{q.x, q.y, q.z};
}

bool ChineReachesStation(const Design& d, int chine, double x) {
  const ChineProfileEnd start = ChineProfileStartOf(d, chine);
  const ChineProfileEnd end = ChineProfileEndOf(d, chine);
  return start.reaches && end.reaches && start.x <= x && x < end.x;
}

Point3D ChinePointAtStation(const Design& d, int chine, double x) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr ? ChinePointAtStation(d, *c, x) : Point3D{};
}

void ChineStationCutter::pointsAtStations(const std::vector<double>& xs, std::vector<Point3D>& out) const {
  const int n = std::max(d_.chineCount(), 0);
  const std::size_t width = static_cast<std::size_t>(n) + 1;
  out.assign(xs.size() * width, Point3D{});
  for (std::size_t k = 0; k < xs.size(); ++k) {
    for (int i = 1; i <= n; ++i) out[k * width + static_cast<std::size_t>(i)] = pointAt(i, xs[k]);
  }
}

bool ChineStationInputs(const Design& d, int chine, std::vector<double>& inputs) {
  const Chine* c = chineByNumber(d, chine);
  if (c == nullptr) return true;  // no chine: the origin everywhere
  bool own = true;
  // Every segment of a list: whether it is usable, then its control points,
  // kind of cut and cut positions.
  auto addList = [&](const std::vector<std::int16_t>& list) {
    inputs.push_back(static_cast<double>(list.size()));
    for (std::size_t i = 1; i < list.size(); ++i) {
      const ChineSegment* s = segmentById(d, list[i]);
      inputs.push_back(s != nullptr ? 1.0 : 0.0);
      if (s == nullptr) continue;
      const Controls p = controlsOf(d, *s);
      for (const Point3D* q : {&p.p0, &p.p1, &p.p2, &p.p3}) inputs.insert(inputs.end(), {q->x, q->y, q->z});
      // A profile cut at its end keeps the cut vertex's height and
      // half-breadth beyond it.
      const Point3D& cut1 = cutPos(d, s->cutVertex1);
      inputs.insert(inputs.end(),
                    {static_cast<double>(s->cutType), cut1.x, cut1.y, cut1.z, cutPos(d, s->cutVertex2).x});
      if (s->followsImportedCurve != 0) own = false;
    }
  };
  addList(c->segments);
  inputs.push_back(static_cast<double>(c->hasPlanList));
  if (c->hasPlanList == 1) addList(c->planSegments);
  return own;
}

namespace {

// The last segment of `list` that spans x and its parameter there; both stay
// as they were when none does.
void lastSegmentAtX(const Design& d, const std::vector<std::int16_t>& list, double x, std::int16_t& segment,
                    double& t) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    const ChineSegment* s = segmentById(d, list[i]);
    if (s == nullptr || !spansX(d, *s, x)) continue;
    const Controls c = controlsOf(d, *s);
    segment = list[i];
    t = BezierParamAtX(c.p0.x, c.p1.x, c.p2.x, c.p3.x, x);
  }
}

}  // namespace

ChinePlace ChinePlaceAtStation(const Design& d, const Chine& chine, double x) {
  ChinePlace place;
  lastSegmentAtX(d, chine.segments, x, place.segment, place.t);
  if (chine.hasPlanList == 1) lastSegmentAtX(d, chine.planSegments, x, place.planSegment, place.planT);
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
  return result;
}

Point3D ChineBowCrossingAtHeight(const Design& d, int chine, double y) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr ? ChineBowCrossingAtHeight(d, *c, y) : Point3D{};
}

Point3D ChineSternCrossingAtHeight(const Design& d, const Chine& chine, double y) {
  Point3D best;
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
  Point3D none;
  none.x = -1000.0;
  return none;
}

int ChineHasVertex(const Design& d, int vertexId, int chine) {
  const Chine* c = chineByNumber(d, chine);
  return c != nullptr && chineUsesVertex(d, *c, vertexId) ? -1 : 0;
}

int PanelHasVertex(const Design& d, int vertexId, const Panel& panel) {
  const Chine* c1 = chineByNumber(d, panel.chine1);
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

namespace {

void appendChineNumber(std::string& text, int k) {
  text += ' ';
  text += formatSignedInt(k);
  text += ' ';
}

}  // namespace

std::string ChinesThroughVertex(const Design& d, const Vertex& vertex) {
  std::string text = " ";
  for (int k = 1; k <= d.chineCount(); ++k) {
    if (ChinePassesThroughVertex(d, vertex, k) != 0) appendChineNumber(text, k);
  }
  return text;
}

std::string ChinesThroughVertex(const Design& d, int vertexId) {
  if (!d.validVertex(vertexId)) return " ";
  return ChinesThroughVertex(d, d.vertices[static_cast<std::size_t>(vertexId)]);
}

std::vector<std::string> ChinesThroughEveryVertex(const Design& d) {
  // Every (vertex id, chine) pair a segment runs through, by id and then
  // chine: a vertex's chines are then one run, in ascending order.
  std::vector<std::pair<int, int>> through;
  auto addList = [&](const std::vector<std::int16_t>& list, int k) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (!d.validSegment(list[i])) continue;
      const ChineSegment& s = d.chineSegments[static_cast<std::size_t>(list[i])];
      if (s.cutType != 2) through.emplace_back(s.startVertex, k);
      if (s.cutType != 1) through.emplace_back(s.endVertex, k);
    }
  };
  for (int k = 1; k <= d.chineCount(); ++k) {
    const Chine& c = d.chines[static_cast<std::size_t>(k)];
    addList(c.segments, k);
    if (c.hasPlanList == 1) addList(c.planSegments, k);
  }
  std::sort(through.begin(), through.end());
  through.erase(std::unique(through.begin(), through.end()), through.end());

  std::vector<std::string> texts(static_cast<std::size_t>(std::max(d.vertexCount(), 0)) + 1, " ");
  for (int v = 1; v <= d.vertexCount(); ++v) {
    // The comparison is by the vertex's own id, as ChinePassesThroughVertex makes it.
    const int id = d.vertices[static_cast<std::size_t>(v)].id;
    auto it = std::lower_bound(through.begin(), through.end(), std::make_pair(id, 0));
    for (; it != through.end() && it->first == id; ++it)
      appendChineNumber(texts[static_cast<std::size_t>(v)], it->second);
  }
  return texts;
}

int AlwaysTrue(const Station&) { return -1; }

Point3D NearestChinePointAtStation(const Design& d, const Chine& chine, const Point3D& p) {
  Point3D best;
  double bestDistance = 10000.0;
  for (std::size_t i = 1; i < chine.segments.size(); ++i) {
    const ChineSegment* s = segmentById(d, chine.segments[i]);
    if (s == nullptr) continue;
    const Controls c = controlsOf(d, *s);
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
