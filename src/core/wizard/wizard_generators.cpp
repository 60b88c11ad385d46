#include "core/wizard/wizard_generators.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"
#include "core/model/design_file_text.h"
#include "core/model/design_file_yak.h"
#include "core/model/text_file.h"
#include "core/wizard/deck_styles.h"
#include "core/wizard/imported_hull_lines.h"

namespace kv {

// ---- the records -----------------------------------------------------------------------------

std::vector<int> GeneratedDesign::childrenOf(int id) const {
  std::vector<int> out;
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    if (vertices[k].kind == 1 && vertices[k].parent == id) out.push_back(static_cast<int>(k) + 1);
  }
  return out;
}

namespace {

bool finitePoint(const Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Ids are 16-bit in the file and its readers.
constexpr std::size_t kMaxIds = 32767;

// The transom is developed from its outline, point to point: two points
// in one place would give it an edge of no length.
std::string transomOutlineFault(const GeneratedDesign& d) {
  // The points are compared across the transom: the read-back moves them
  // lengthwise onto its rake, so two at one height and half-breadth meet.
  const std::vector<int>& t = d.sternTransom->vertices;
  for (std::size_t a = 0; a < t.size(); ++a) {
    for (std::size_t b = a + 1; b < t.size(); ++b) {
      const Point3D& p = d.vertices[static_cast<std::size_t>(t[a] - 1)].pos;
      const Point3D& q = d.vertices[static_cast<std::size_t>(t[b] - 1)].pos;
      if (p.y == q.y && p.z == q.z) return kTransomPointsMessage;
    }
  }
  return {};
}

}  // namespace

std::string CheckGeneratedDesign(const GeneratedDesign& d) {
  const int nv = static_cast<int>(d.vertices.size());
  const int ns = static_cast<int>(d.segments.size());
  const int nc = static_cast<int>(d.chines.size());
  if (!(d.length > 0.0) || !std::isfinite(d.length)) return "The boat length is not a positive number.";
  if (d.vertices.size() > kMaxIds || d.segments.size() > kMaxIds || d.chines.size() > kMaxIds) {
    return "The design has more points than a design file can hold.";
  }
  auto vertexOk = [&](int id) { return id >= 1 && id <= nv; };
  auto curvePoint = [&](int id) {
    return vertexOk(id) && d.vertices[static_cast<std::size_t>(id - 1)].kind == 0;
  };
  for (int id = 1; id <= nv; ++id) {
    const GenVertex& v = d.vertices[static_cast<std::size_t>(id - 1)];
    if (!finitePoint(v.pos)) return "A point of the design could not be computed.";
    if (v.kind == 1) {
      if (!curvePoint(v.parent)) return "A handle of the design has no point to belong to.";
      if (v.opposite != 0) {
        if (!vertexOk(v.opposite)) return "A handle of the design names no opposite handle.";
        const GenVertex& o = d.vertices[static_cast<std::size_t>(v.opposite - 1)];
        if (o.kind != 1 || o.opposite != id || o.parent != v.parent) {
          return "A pair of handles of the design does not agree.";
        }
      }
    }
  }
  for (const GenSegment& g : d.segments) {
    if (!vertexOk(g.start) || !vertexOk(g.startHandle) || !vertexOk(g.endHandle) || !vertexOk(g.end) ||
        g.cutType < 0 || g.cutType > 2 || (g.cutType != 0 && !vertexOk(g.cutVertex))) {
      return "A line segment of the design names a point it does not have.";
    }
  }
  // A chine, and a chine's plan, is one chain of segments from the bow to
  // the stern.
  // A plan of its own (the imported sheer's) may run between points of its
  // own.
  auto chainFault = [&](const std::vector<int>& c, bool ownEnds = false) -> std::string {
    if (c.empty()) return "A line of the design has no segments.";
    for (std::size_t k = 0; k < c.size(); ++k) {
      if (c[k] < 1 || c[k] > ns) return "A line of the design names a segment it does not have.";
      const GenSegment& g = d.segments[static_cast<std::size_t>(c[k] - 1)];
      if (k == 0 && !ownEnds && g.from() != d.endVertex1)
        return "A line of the design does not start at the bow.";
      if (k > 0 && d.segments[static_cast<std::size_t>(c[k - 1] - 1)].to() != g.from()) {
        return "A line of the design is broken.";
      }
      if (k + 1 == c.size() && !ownEnds && g.to() != d.endVertex2)
        return "A line of the design does not reach the stern.";
    }
    return {};
  };
  for (const std::vector<int>& c : d.chines) {
    if (std::string fault = chainFault(c); !fault.empty()) return fault;
  }
  if (d.plans.size() > d.chines.size() || (!d.plans.empty() && !d.planLists)) {
    return "A plan of the design belongs to no line.";
  }
  for (const std::vector<int>& c : d.plans) {
    if (c.empty()) continue;
    if (c.size() > kMaxIds) return "The design has more points than a design file can hold.";
    if (std::string fault = chainFault(c, d.imported.has_value()); !fault.empty()) return fault;
  }
  if (d.panelEnds.size() != d.panels.size() || d.panelIsHull.size() != d.panels.size()) {
    return "The panels of the design are incomplete.";
  }
  for (std::size_t p = 0; p < d.panels.size(); ++p) {
    const auto [c1, c2] = d.panels[p];
    if (c1 < 1 || c1 > nc || c2 < 1 || c2 > nc) return "A panel of the design names a line it does not have.";
    if (!vertexOk(d.panelEnds[p].first) || !vertexOk(d.panelEnds[p].second)) {
      return "A panel of the design names a point it does not have.";
    }
  }
  for (const auto& [v, c] : d.floaters) {
    if (!vertexOk(v) || c < 1 || c > nc)
      return "A sliding point of the design names a point or line it does not have.";
  }
  if (d.sheerChine < 1 || d.sheerChine > nc || !curvePoint(d.endVertex1) || !curvePoint(d.endVertex2)) {
    return "The sheer or the ends of the design are missing.";
  }
  if (d.cockpit) {
    for (int v : d.cockpit->rimVertices) {
      if (!vertexOk(v)) return "The cockpit of the design names a point it does not have.";
    }
    if (!std::isfinite(d.cockpit->aftToCG) || !std::isfinite(d.cockpit->length) ||
        !std::isfinite(d.cockpit->width)) {
      return "The cockpit of the design could not be measured.";
    }
  }
  if (d.sternTransom) {
    if (!finitePoint(d.sternTransom->endPoint) || !finitePoint(d.sternTransom->handle)) {
      return "The transom of the design could not be computed.";
    }
    for (int v : d.sternTransom->vertices) {
      if (!vertexOk(v)) return "The transom of the design names a point it does not have.";
    }
    if (std::string fault = transomOutlineFault(d); !fault.empty()) return fault;
  }
  return {};
}

std::string WriteGeneratedDesignText(const GeneratedDesign& d) {
  std::string out;
  const double L = d.length;
  auto whole = [&](long long v) { AppendDesignInteger(out, v); };
  auto real = [&](double v) { AppendDesignNumber(out, v); };
  auto count = [&](std::size_t v) { whole(static_cast<long long>(v)); };

  const bool v15 = d.imported.has_value();
  AppendDesignLine(out, v15           ? kGeneratedImportedDesignVersion
                        : d.planLists ? kGeneratedPlanDesignVersion
                                      : kGeneratedDesignVersion);
  real(L);
  count(d.vertices.size());
  for (std::size_t k = 0; k < d.vertices.size(); ++k) {
    const GenVertex& v = d.vertices[k];
    real(v.pos.x / L);
    real(v.pos.y / L);
    real(v.pos.z / L);
    whole(v.lockX);
    whole(v.lockY);
    whole(v.lockZ);
    whole(v.kind);
    if (v.kind == 0) {
      const std::vector<int> children = d.childrenOf(static_cast<int>(k) + 1);
      count(children.size());
      for (int c : children) whole(c);
    } else {
      whole(v.parent);
      whole(v.smooth);
      whole(v.opposite);
    }
    if (v15) {
      whole(v.excluded);
      whole(0);
    }
  }
  count(d.segments.size());
  for (const GenSegment& g : d.segments) {
    for (int v : {g.start, g.startHandle, g.endHandle, g.end, g.cutType}) whole(v);
    if (g.cutType == 1 || g.cutType == 2) whole(g.cutVertex);
    if (v15) {
      whole(g.follows);
      whole(0);
    }
  }
  count(d.chines.size());
  for (std::size_t k = 0; k < d.chines.size(); ++k) {
    count(d.chines[k].size());
    for (int id : d.chines[k]) whole(id);
    if (d.planLists) {
      const bool ownPlan = k < d.plans.size() && !d.plans[k].empty();
      whole(ownPlan ? 1 : 0);
      if (ownPlan) {
        count(d.plans[k].size());
        for (int id : d.plans[k]) whole(id);
      }
    }
  }
  count(d.panels.size());
  for (const auto& [c1, c2] : d.panels) {
    whole(c1);
    whole(c2);
  }
  for (const auto& [v1, v2] : d.panelEnds) {
    whole(v1);
    whole(v2);
  }
  for (int h : d.panelIsHull) whole(h);
  // A new design's fixed values: 101 stations, the typed weights, a pound
  // of wood a square foot, the water 4 inches up, stitches every 4 inches
  // marked a quarter inch long.
  whole(101);
  real(d.paddler1);
  real(d.paddler2);
  real(d.cargo);
  whole(1);
  if (d.waterLevel) {
    real(*d.waterLevel);
  } else {
    whole(4);
  }
  whole(4);
  real(0.25);
  if (d.cockpit) {
    const GenCockpit& c = *d.cockpit;
    whole(1);
    count(c.rimVertices.size());
    for (int v : c.rimVertices) whole(v);
    real(c.aftToCG);
    real(c.length);
    real(c.width);
    whole(60);  // the distance to a second cockpit
  } else {
    whole(0);
    whole(0);
  }
  whole(0);  // no bulkheads
  count(d.floaters.size());
  for (const auto& [v, c] : d.floaters) {
    whole(v);
    whole(c);
  }
  whole(d.sheerChine);
  whole(d.endVertex1);
  whole(d.endVertex2);
  whole(0);  // flotation switch
  whole(0);  // no bow transom
  if (d.sternTransom) {
    const GenTransom& t = *d.sternTransom;
    whole(1);
    real(t.endPoint.x / L);
    real(t.endPoint.y / L);
    real(t.endPoint.z / L);
    real(t.handle.x);
    real(t.handle.y);
    real(t.handle.z);
    count(t.vertices.size());
    for (int v : t.vertices) whole(v);
  } else {
    whole(0);
  }
  whole(0);  // no flotation compartments
  whole(0);
  whole(0);  // no seats
  if (d.planLists) {
    whole(-1);  // the plates are to be made
    whole(0);   // no joints
    // An imported hull's file counts a plate a panel, none of them written
    // while they are to be made; the others count none.
    count(v15 ? d.panels.size() : 0);
  }
  if (v15) WriteYakBlock(*d.imported, out);
  return out;
}

int PositionInArray(const std::vector<std::int16_t>& list, std::int16_t value) {
  int found = -1;
  for (std::size_t p = 1; p < list.size() && p <= kMaxIds; ++p) {
    if (list[p] == value) found = static_cast<int>(p);
  }
  return found;
}

// ---- the generator ---------------------------------------------------------------------------

namespace {

// What differs between the deck styles the generator builds.
struct GeneratorRow {
  int code;
  DeckOption family;
  DeckLines lines;
  bool transom;
  // A seam's start slides only along the boat (held across and up).
  bool seamStartSlides;
  // A seam that ends level with the transom's top corner ends on the
  // transom's top edge rather than on the sheer.
  bool cornerIsTransom;
  // The sliding points are listed deck panel by deck panel (the inner
  // seam's start, the rim points that split the panel, the inner seam's
  // end), and every seam end that reaches the sheer slides on the sheer.
  bool floatersByPanel;
};
constexpr GeneratorRow kGeneratorRows[] = {
    {0, DeckOption::CoveredDeck, DeckLines::Centerline, false, true, false, false},
    {1, DeckOption::CoveredDeck, DeckLines::OuterEdge, false, true, false, false},
    {9, DeckOption::CoveredDeck, DeckLines::Centerline, true, false, false, false},
    {10, DeckOption::CoveredDeck, DeckLines::OuterEdge, true, false, false, false},
    {7, DeckOption::KayakCockpit, DeckLines::Centerline, false, true, false, false},
    {8, DeckOption::KayakCockpit, DeckLines::OuterEdge, false, true, false, false},
    {16, DeckOption::KayakCockpit, DeckLines::Centerline, true, true, false, false},
    {17, DeckOption::KayakCockpit, DeckLines::OuterEdge, true, true, true, true},
    {701, DeckOption::RecessedKayakCockpit, DeckLines::Centerline, false, true, false, false},
    {801, DeckOption::RecessedKayakCockpit, DeckLines::OuterEdge, false, true, false, false},
    {1601, DeckOption::RecessedKayakCockpit, DeckLines::Centerline, true, true, false, false},
    {1701, DeckOption::RecessedKayakCockpit, DeckLines::OuterEdge, true, true, true, true},
    {2, DeckOption::CoveredEnds, DeckLines::Centerline, false, true, false, false},
    {3, DeckOption::CoveredEnds, DeckLines::OuterEdge, false, true, false, false},
    {11, DeckOption::CoveredEnds, DeckLines::Centerline, true, true, false, false},
    {12, DeckOption::CoveredEnds, DeckLines::OuterEdge, true, true, false, false},
    // Code 7's deck on the open design's imported hull.
    {kImportedHullDeckStyle, DeckOption::KayakCockpit, DeckLines::Centerline, false, true, false, false},
};

const GeneratorRow* findRow(int code) {
  for (const GeneratorRow& r : kGeneratorRows) {
    if (r.code == code) return &r;
  }
  return nullptr;
}

Point3D minus(const Point3D& a, const Point3D& b) { return Point3D{a.x - b.x, a.y - b.y, a.z - b.z}; }

// The hull's chine lines: chine point i of the widest section (0 the sheer,
// n the keel) with its handles, its two ends on the bow and stern profiles
// (or on the transom) and the handles next to them.
struct HullLines {
  std::vector<Point3D> mid, fwd, aft, bowEnd, sternEnd, bowHandle, sternHandle;
  std::array<Point3D, 5> bow{}, stern{};  // profile control points 1..4
};

// A profile from the tip at deck height down to the keel foot. It meets the
// keel line without a kink: its handle at the foot continues the keel's
// handle (the widest station's handle mirrored to the foot) through the
// foot, and its handle at the tip mirrors that one across the chord, kept
// within the boat's length.
std::array<Point3D, 5> endProfile(const Point3D& tip, const Point3D& foot, const Point3D& keelMid,
                                  const Point3D& keelHandle, double endX) {
  std::array<Point3D, 5> p{};
  p[1] = tip;
  p[4] = foot;
  const Point3D m = MirrorAcrossMidplane(foot, keelMid, keelHandle);
  const Point3D u = Normalize(minus(foot, m));
  const double r = 0.25 * Distance3D(foot, tip);
  p[3] = Point3D{foot.x + r * u.x, foot.y + r * u.y, 0.0};
  p[2] = MirrorAcrossMidplane(tip, foot, p[3]);
  if (endX == 0.0 ? p[2].x < 0.0 : p[2].x > endX) p[2].x = endX;
  return p;
}

HullLines hullLines(const WizardState& s, bool transom) {
  const int n = s.hullPanelCount;
  const double L = s.boatLength;
  const auto N = static_cast<std::size_t>(n) + 1;
  HullLines h;
  h.mid.assign(s.stationMid.begin(), s.stationMid.begin() + static_cast<std::ptrdiff_t>(N));
  h.fwd.resize(N);
  h.aft.resize(N);
  for (std::size_t i = 0; i < N; ++i) {
    h.mid[i].x = s.beamStationFraction * L;
    h.fwd[i] = Point3D{h.mid[i].x - L / 6.0, h.mid[i].y, h.mid[i].z};
    h.aft[i] = Point3D{h.mid[i].x + L / 6.0, h.mid[i].y, h.mid[i].z};
  }
  const Point3D& keelMid = h.mid[N - 1];

  h.bow =
      endProfile(Point3D{0.0, s.btp1.y, 0.0}, Point3D{0.1 * L, s.btp4.y, 0.0}, keelMid, h.fwd[N - 1], 0.0);
  if (transom) {
    h.stern[4] = Point3D{0.95 * L, s.stp4.y, 0.0};
  } else {
    h.stern =
        endProfile(Point3D{L, s.stp1.y, 0.0}, Point3D{0.9 * L, s.stp4.y, 0.0}, keelMid, h.aft[N - 1], L);
  }
  const auto& P = h.bow;
  const auto& Q = h.stern;

  h.bowEnd.resize(N);
  h.sternEnd.resize(N);
  h.bowHandle.resize(N);
  h.sternHandle.resize(N);
  for (std::size_t i = 0; i < N; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    h.bowEnd[i] = BezierPoint(P[1], P[2], P[3], P[4], t);
    h.bowHandle[i] = MirrorAcrossMidplane(h.bowEnd[i], h.mid[i], h.fwd[i]);
    if (transom) {
      // The line ends on its own point of the transom; its last handle
      // heads from the widest station toward that point.
      h.sternEnd[i] = Point3D{L, s.stationStern[i].y, s.stationStern[i].z};
      const double r = Distance3D(h.sternEnd[i], h.aft[i]) / 2.0;
      const Point3D u = Normalize(minus(h.sternEnd[i], h.mid[i]));
      h.sternHandle[i] = Point3D{h.aft[i].x + r * u.x, h.aft[i].y + r * u.y, h.aft[i].z + r * u.z};
    } else {
      h.sternEnd[i] = BezierPoint(Q[1], Q[2], Q[3], Q[4], t);
      h.sternHandle[i] = MirrorAcrossMidplane(h.mid[i], h.sternEnd[i], h.aft[i]);
    }
  }
  // The handles beside the widest station sit halfway, lengthwise, to the
  // end handles of their segments.
  for (std::size_t i = 0; i < N; ++i) {
    h.fwd[i].x = h.bowHandle[i].x + (h.mid[i].x - h.bowHandle[i].x) / 2.0;
    h.aft[i].x = h.mid[i].x + (h.sternHandle[i].x - h.mid[i].x) / 2.0;
  }
  return h;
}

struct Locks {
  int x, y, z;
};
constexpr Locks kFree{0, 0, 0};
constexpr Locks kCentrePlane{0, 0, 1};
constexpr Locks kTip{1, 0, 1};
constexpr Locks kSlidesLengthwise{0, 1, 1};

// Collects the records; every id is the record's place in its list.
class Builder {
 public:
  explicit Builder(GeneratedDesign& d) : d_(d) {}

  int point(const Point3D& p, Locks l) { return add(p, l, 0); }
  int handle(const Point3D& p, Locks l, int parent) {
    const int id = add(p, l, 1);
    at(id).parent = parent;
    return id;
  }
  void attach(int h, int parent) { at(h).parent = parent; }
  // Two handles of one point kept in line.
  void smooth(int a, int b) {
    at(a).smooth = 1;
    at(a).opposite = b;
    at(b).smooth = 1;
    at(b).opposite = a;
  }
  int segment(int a, int ha, int hb, int b, int cutType = 0, int cutVertex = 0) {
    d_.segments.push_back(GenSegment{a, ha, hb, b, cutType, cutVertex});
    return static_cast<int>(d_.segments.size());
  }
  int straight(int a, int b) { return segment(a, a, b, b); }
  // The imported curve that points from..to (ids) and segment `id` follow.
  void exclude(int from, int to, int curve) {
    for (int v = from; v <= to; ++v) at(v).excluded = curve;
  }
  void follow(int id, int curve) { d_.segments[static_cast<std::size_t>(id - 1)].follows = curve; }
  const GenSegment& seg(int id) const { return d_.segments[static_cast<std::size_t>(id - 1)]; }
  int chine(std::vector<int> segments) {
    d_.chines.push_back(std::move(segments));
    return static_cast<int>(d_.chines.size());
  }

 private:
  int add(const Point3D& p, Locks l, int kind) {
    GenVertex v;
    v.pos = p;
    v.lockX = l.x;
    v.lockY = l.y;
    v.lockZ = l.z;
    v.kind = kind;
    d_.vertices.push_back(v);
    return static_cast<int>(d_.vertices.size());
  }
  GenVertex& at(int id) { return d_.vertices[static_cast<std::size_t>(id - 1)]; }
  GeneratedDesign& d_;
};

// A line of two segments: its bow end c[0] with its handle, the middle point
// c[3] with its two smooth handles, the stern end c[6] with its handle.
struct Line {
  std::array<int, 7> c{};
  int first() const { return c[0]; }
  int last() const { return c[6]; }
};
struct LineLocks {
  Locks ends, inner;
  Locks sternEnd;
};

// Adds a line's points in role order; an end that another line already owns
// is passed as its id and not added again.
Line addLine(Builder& b, const std::array<Point3D, 7>& p, int ownBow, int ownStern, LineLocks lk) {
  Line l;
  l.c[0] = ownBow ? ownBow : b.point(p[0], lk.ends);
  l.c[1] = b.handle(p[1], lk.inner, l.c[0]);
  l.c[2] = b.handle(p[2], lk.inner, 0);
  l.c[3] = b.point(p[3], lk.inner);
  l.c[4] = b.handle(p[4], lk.inner, l.c[3]);
  l.c[5] = b.handle(p[5], lk.inner, 0);
  l.c[6] = ownStern ? ownStern : b.point(p[6], lk.sternEnd);
  b.attach(l.c[2], l.c[3]);
  b.attach(l.c[5], l.c[6]);
  b.smooth(l.c[2], l.c[4]);
  return l;
}

}  // namespace

namespace {
// A segment's four vertices: start, its handle, the end's handle, end.
using Quad = std::array<int, 4>;
Quad forwardQuad(const Line& l) { return {l.c[0], l.c[1], l.c[2], l.c[3]}; }
Quad aftQuad(const Line& l) { return {l.c[3], l.c[4], l.c[5], l.c[6]}; }
int segment(Builder& b, const Quad& q, int cutType = 0, int cutVertex = 0) {
  return b.segment(q[0], q[1], q[2], q[3], cutType, cutVertex);
}

// The deck centre line: the curve that seams leave and rejoin near the bow
// (fore) and the stern (aft); on a kayak it runs round one half of the
// cockpit's rim between them.
struct DeckCentre {
  int bow = 0, stern = 0;
  Quad fore{}, aft{};
  Quad rimFore{}, rimAft{};  // kayak: cockpit front to the rim's side, side to back
  bool cockpit = false;
};

// A deck seam: a cut seam runs into the cockpit, ends on the rim's forward
// curve (mid) and starts again on its aft curve (rimAft).
struct SeamIds {
  int start = 0, startHandle = 0, midFwd = 0, mid = 0, rimAft = 0, midAft = 0, endHandle = 0, end = 0;
  bool cut = false;
};

// The cockpit's rim inside a recess, from its front on the centre plane
// round its widest point to its back; front and back keep their place
// lengthwise, the cockpit moves them as a whole.
std::array<int, 7> addCockpitRim(Builder& b, const WizardState& s) {
  std::array<int, 7> c{};
  c[0] = b.point(s.innerRimFront, kTip);
  c[1] = b.handle(s.innerRimFrontHandle, kFree, c[0]);
  c[2] = b.handle(s.innerRimSideFwdHandle, kCentrePlane, 0);
  c[3] = b.point(s.innerRimSide, kCentrePlane);
  c[4] = b.handle(s.innerRimSideAftHandle, kCentrePlane, c[3]);
  c[5] = b.handle(s.innerRimBackHandle, kFree, 0);
  c[6] = b.point(s.innerRimBack, kTip);
  b.attach(c[2], c[3]);
  b.smooth(c[2], c[4]);
  b.attach(c[5], c[6]);
  return c;
}

// ---- covered ends: a deck over the bow and the stern, open between ----

// The deck's outline, its points in id order: the fore ridge to the front
// deck's inner end, the front deck's edge out to the opening's front corner
// on the sheer; from the opening's back corner the back deck's edge in to
// the back ridge, and the ridge to the stern (or to the middle of the
// transom's top). For each: where it comes from (none: the stern's centre),
// its locks, and for a handle the place in the list of its point.
struct OutlinePoint {
  Point3D WizardState::*from;
  Locks locks;
  int parent;
};
constexpr OutlinePoint kCoveredEndsOutline[] = {
    {&WizardState::sheerBow, kTip, 0},
    {&WizardState::deckBowHandle, kCentrePlane, 1},
    {&WizardState::frontDeckHandle, kCentrePlane, 4},
    {&WizardState::frontDeck, kCentrePlane, 0},
    {&WizardState::rimFrontHandle, kFree, 4},
    {&WizardState::rimSideFwdHandle, kFree, 7},
    {&WizardState::rimSide, kFree, 0},
    {&WizardState::rimSideAft, kFree, 0},
    {&WizardState::rimSideAftHandle, kFree, 8},
    {&WizardState::rimBackHandle, kFree, 11},
    {&WizardState::deckBack, kCentrePlane, 0},
    {&WizardState::deckBackHandle, kCentrePlane, 11},
    {&WizardState::deckSternHandle, kCentrePlane, 14},
    {nullptr, kTip, 0},
};

DeckCentre coveredEndsCentre(Builder& b, const WizardState& s, const Point3D& sternCentre) {
  int base = -1;  // the id before the first point
  for (const OutlinePoint& o : kCoveredEndsOutline) {
    const Point3D& p = o.from ? s.*o.from : sternCentre;
    const int id = o.parent ? b.handle(p, o.locks, 0) : b.point(p, o.locks);
    if (base < 0) base = id - 1;
  }
  for (std::size_t k = 0; k < std::size(kCoveredEndsOutline); ++k) {
    const int parent = kCoveredEndsOutline[k].parent;
    if (parent) b.attach(base + static_cast<int>(k) + 1, base + parent);
  }
  auto quad = [&](int a) { return Quad{base + a, base + a + 1, base + a + 2, base + a + 3}; };
  return DeckCentre{base + 1, base + 14, quad(1), quad(11), quad(4), quad(8), true};
}

// The deck chines after the outline. Each runs from the bow along a fore
// part (the ridge, a seam's forward curve or the sheer) to the opening,
// through it along the sheer, and along an aft part to the stern; the fore
// and aft parts step outward by turns, so a panel lies between neighbours
// in front or behind and they coincide elsewhere. Returns the sheer chine,
// the last.
template <typename ToStern>
int coveredEndsChines(Builder& b, const std::vector<int>& outline,
                      const std::vector<std::vector<int>>& seamSegs, int sheerFore, int sheerAft,
                      bool sheerPieces, const ToStern& toStern) {
  const int in1 = outline[2], in2 = outline[3];  // the sheer along the opening
  std::vector<std::vector<int>> fore{{outline[0], outline[1], in1}}, aft{{in2, outline[4], outline[5]}};
  for (const std::vector<int>& g : seamSegs) {
    fore.push_back({g[0], g[1], g[2], in1});
    aft.push_back({in2, g[3], g[4], g[5]});
  }
  fore.push_back(sheerPieces ? std::vector<int>{sheerFore, in1} : std::vector<int>{sheerFore});
  aft.push_back(sheerPieces ? std::vector<int>{in2, sheerAft} : std::vector<int>{sheerAft});
  int id = 0;
  for (std::size_t c = 1; c + 1 < 2 * fore.size(); ++c) {
    std::vector<int> chine = fore[(c + 1) / 2];
    const std::vector<int>& a = aft[c / 2];
    chine.insert(chine.end(), a.begin(), a.end());
    id = b.chine(toStern(std::move(chine)));
  }
  return id;
}

// A seam whose stern end lies level with the transom's corner: it is
// neither on the transom's top edge nor on the sheer behind the corner, so
// neither outline can take it.
bool cornerSeam(const WizardState& s, std::size_t seams) {
  for (std::size_t j = 0; j < seams; ++j) {
    if (s.seamAftEnd[j].z == s.sheerStern.z) return true;
  }
  return false;
}

// The keel and the profiles of an imported hull in the places the drawn
// hulls keep them; the lines between have three segments of their own.
HullLines importedHullLines(const ImportedHullLines& y, std::size_t N) {
  HullLines h;
  h.bow = y.bowProfile;
  h.stern = y.sternProfile;
  for (auto* list : {&h.mid, &h.fwd, &h.aft, &h.bowHandle, &h.sternHandle, &h.bowEnd, &h.sternEnd}) {
    list->assign(N, Point3D{});
  }
  h.bowHandle[N - 1] = y.keelMiddle[0];
  h.fwd[N - 1] = y.keelMiddle[1];
  h.mid[N - 1] = y.keelMiddle[2];
  h.aft[N - 1] = y.keelMiddle[3];
  h.sternHandle[N - 1] = y.keelMiddle[4];
  return h;
}

// An imported hull line: ends on the profiles, two points between, every
// handle beside its point; its segments follow the imported section.
Line addImportedLine(Builder& b, const std::array<Point3D, 11>& p, std::vector<Quad>& quads) {
  std::array<int, 11> c{};
  c[1] = b.point(p[1], kCentrePlane);
  c[2] = b.handle(p[2], kFree, c[1]);
  c[3] = b.handle(p[3], kFree, 0);
  c[4] = b.point(p[4], kFree);
  c[5] = b.handle(p[5], kFree, c[4]);
  c[6] = b.handle(p[6], kFree, 0);
  c[7] = b.point(p[7], kFree);
  c[8] = b.handle(p[8], kFree, c[7]);
  c[9] = b.handle(p[9], kFree, 0);
  c[10] = b.point(p[10], kCentrePlane);
  b.attach(c[3], c[4]);
  b.smooth(c[3], c[5]);
  b.attach(c[6], c[7]);
  b.smooth(c[6], c[8]);
  b.attach(c[9], c[10]);
  quads = {Quad{c[1], c[2], c[3], c[4]}, Quad{c[4], c[5], c[6], c[7]}, Quad{c[7], c[8], c[9], c[10]}};
  Line l;
  l.c[0] = c[1];
  l.c[6] = c[10];
  return l;
}

// The imported sheer in plan, as a plan list of its own: its points 1 to 9
// and the stern on the centre plane, the handles beside their points. The
// points follow the sheer's own; the three segments follow the sheer's two.
std::array<int, 11> addImportedSheerPlanPoints(Builder& b, const ImportedDesign& yak) {
  constexpr Locks kPlanEnd{1, 1, 1};
  constexpr Locks kInPlan{0, 1, 0};
  std::array<int, 11> c{};
  auto at = [&](std::size_t k) {
    return Point3D{yak.yakSheerZ[k].x / kMmPerInch, 0.0, yak.yakSheerZ[k].y / kMmPerInch};
  };
  c[1] = b.point(at(1), kPlanEnd);
  c[2] = b.handle(at(2), kInPlan, c[1]);
  c[3] = b.handle(at(3), kInPlan, 0);
  c[4] = b.point(at(4), kInPlan);
  c[5] = b.handle(at(5), kInPlan, c[4]);
  c[6] = b.handle(at(6), kInPlan, 0);
  c[7] = b.point(at(7), kInPlan);
  c[8] = b.handle(at(8), kInPlan, c[7]);
  c[9] = b.handle(at(9), kInPlan, 0);
  c[10] = b.point(Point3D{yak.yakLength, 0.0, 0.0}, kPlanEnd);
  b.attach(c[3], c[4]);
  b.smooth(c[3], c[5]);
  b.attach(c[6], c[7]);
  b.smooth(c[6], c[8]);
  b.attach(c[9], c[10]);
  return c;
}

std::vector<int> addImportedSheerPlanSegments(Builder& b, const std::array<int, 11>& c) {
  return {b.segment(c[1], c[2], c[3], c[4]), b.segment(c[4], c[5], c[6], c[7]),
          b.segment(c[7], c[8], c[9], c[10])};
}

GeneratorResult buildDesign(const WizardState& s, const GeneratorRow& row) {
  const int n = s.hullPanelCount;
  const int D = s.deckPanelCount;
  const bool transom = row.transom;
  const bool outer = row.lines == DeckLines::OuterEdge;
  // A recessed cockpit is a kayak cockpit whose opening is the recess
  // round the cockpit; the cockpit's own rim lies inside it.
  const bool recessed = row.family == DeckOption::RecessedKayakCockpit;
  const bool kayak = row.family == DeckOption::KayakCockpit || recessed;
  const bool ends = row.family == DeckOption::CoveredEnds;
  // The hull comes from the open design's imported hull.
  const bool importedHull = row.code == kImportedHullDeckStyle;
  GeneratorResult r;
  if (!s.seamError.empty()) {
    r.message = s.seamError;
    return r;
  }
  if (importedHull && !s.importedDeckError.empty()) {
    r.message = s.importedDeckError;
    return r;
  }
  if (importedHull && !s.imported) {
    r.message = kNoImportedHullMessage;
    return r;
  }
  const auto N = static_cast<std::size_t>(n) + 1;
  const auto seams = static_cast<std::size_t>(std::max(D - 1, 0));
  if (n < 1 || D < 1 || (!importedHull && s.stationMid.size() < N) ||
      (transom && s.stationStern.size() < N)) {
    r.message = "The sections of the boat are not complete.";
    return r;
  }
  for (const auto* list : {&s.seamFwdEnd, &s.seamFwdHandle, &s.seamMidFwdHandle, &s.seamMid, &s.seamMidAft,
                           &s.seamMidAftHandle, &s.seamAftHandle, &s.seamAftEnd}) {
    if (list->size() < seams) {
      r.message = "The deck seams are not complete.";
      return r;
    }
  }
  if (!(s.boatLength > 0.0) || !std::isfinite(s.boatLength)) {
    r.message = "The boat length is not a positive number.";
    return r;
  }
  // A transom without width at its top has no outline to walk: its corner
  // would sit on the centre plane with the middle of its top edge.
  if (transom && !(s.stp1.z > 0.0)) {
    r.message = kFlatTransomMessage;
    return r;
  }

  // Which seams run into the cockpit, and which end on the transom's top
  // edge rather than on the line they start from. Each kind must form one
  // group: the seams into the cockpit are the inner ones; those on the
  // transom the outer ones when the deck lines start at the centre line,
  // the inner ones when they start at the edge. Otherwise the panels could
  // not be told apart and the transom's outline not walked in order.
  std::vector<bool> onTransom(seams, false), cut(seams, false);
  for (std::size_t j = 0; j < seams; ++j) {
    const double z = s.seamAftEnd[j].z;
    const bool belowCorner = row.cornerIsTransom ? z <= s.sheerStern.z : z < s.sheerStern.z;
    onTransom[j] = transom && (outer ? belowCorner : z != 0.0);
    cut[j] = ends || (kayak && !(s.seamMid[j].z > s.rimSide.z));
  }
  if (ends && transom && outer && cornerSeam(s, seams)) {
    r.message = kSeamOrderMessage;
    return r;
  }
  for (std::size_t j = 1; j < seams; ++j) {
    const bool transomOrder =
        outer ? (onTransom[j] && !onTransom[j - 1]) : (!onTransom[j] && onTransom[j - 1]);
    if (transomOrder || (cut[j] && !cut[j - 1])) {
      r.message = kSeamOrderMessage;
      return r;
    }
  }

  ImportedHullLines yakLines;
  if (importedHull) {
    ImportedHullLinesResult lines = BuildImportedHullLines(*s.imported, n, nullptr);
    if (!lines.ok) {
      r.message = lines.message;
      return r;
    }
    yakLines = std::move(lines.hull);
  }
  const HullLines h = importedHull ? importedHullLines(yakLines, N) : hullLines(s, transom);
  GeneratedDesign d;
  // Every coordinate of an imported hull's file is a share of its own length.
  d.length = importedHull ? s.imported->yakLength : s.boatLength;
  if (importedHull) {
    d.imported = *s.imported;
    d.waterLevel = -s.imported->yakWaterline / kMmPerInch;
    d.planLists = true;
  }
  d.paddler1 = s.wizardPaddlerWeight;
  d.paddler2 = s.wizardPaddler2Weight;
  d.cargo = s.wizardCargoWeight;
  Builder b(d);

  // ---- points ----
  const Point3D sternCentre = transom ? s.deckSternCrown : s.sheerStern;
  DeckCentre centre;
  if (kayak) {
    // Bow tip, fore deck to the cockpit's front, the rim out to its side and
    // back in to the cockpit's back, after deck to the stern. On a transom
    // the centre line ends on the centre plane.
    Point3D sternHandle = s.deckSternHandle;
    Point3D sternEnd = sternCentre;
    if (transom) sternHandle.z = sternEnd.z = 0.0;
    // A recess's ends may move lengthwise and its side anywhere; the
    // cockpit inside it keeps its size.
    const Locks openingEnds = recessed ? kCentrePlane : kTip;
    const Locks openingSide = recessed ? kFree : kCentrePlane;
    const int v1 = b.point(s.sheerBow, kTip);
    const int v2 = b.handle(s.deckBowHandle, kCentrePlane, v1);
    const int v3 = b.handle(s.frontDeckHandle, kCentrePlane, 0);
    const int v4 = b.point(s.frontDeck, openingEnds);
    const int v5 = b.handle(s.rimFrontHandle, kFree, v4);
    const int v6 = b.handle(s.rimSideFwdHandle, openingSide, 0);
    const int v7 = b.point(s.rimSide, openingSide);
    const int v8 = b.handle(s.rimSideAftHandle, openingSide, v7);
    const int v9 = b.handle(s.rimBackHandle, kFree, 0);
    const int v10 = b.point(s.deckBack, openingEnds);
    const int v11 = b.handle(s.deckBackHandle, kCentrePlane, v10);
    const int v12 = b.handle(sternHandle, kCentrePlane, 0);
    const int v13 = b.point(sternEnd, kTip);
    b.attach(v3, v4);
    b.attach(v6, v7);
    b.smooth(v6, v8);
    b.attach(v9, v10);
    b.attach(v12, v13);
    centre = DeckCentre{v1,  v13, {v1, v2, v3, v4}, {v10, v11, v12, v13}, {v4, v5, v6, v7}, {v7, v8, v9, v10},
                        true};
  } else if (ends) {
    centre = coveredEndsCentre(b, s, sternCentre);
  } else {
    const Line l = addLine(b,
                           {s.sheerBow, s.deckBowHandle, s.frontDeckHandle, s.frontDeck, s.deckBackHandle,
                            s.deckSternHandle, sternCentre},
                           0, 0, {kTip, kCentrePlane, kTip});
    centre = DeckCentre{l.first(), l.last(), forwardQuad(l), aftQuad(l), {}, {}, false};
  }
  const int bow = centre.bow;
  const int stern = centre.stern;
  const Line sheer = addLine(b,
                             {s.sheerBow, s.sheerBowHandle, s.sheerWidestFwd, s.sheerWidest, s.sheerWidestAft,
                              s.sheerSternHandle, s.sheerStern},
                             bow, transom ? 0 : stern, {kFree, kFree, kFree});
  const int corner = sheer.last();  // the transom's top corner, or the stern tip
  const std::array<int, 11> sheerPlanPoints =
      importedHull ? addImportedSheerPlanPoints(b, *s.imported) : std::array<int, 11>{};
  const Locks seamEnds = transom ? kFree : kSlidesLengthwise;
  const Locks seamStarts = row.seamStartSlides ? kSlidesLengthwise : kFree;
  std::vector<SeamIds> seam(seams);
  const int firstSeamVertex = static_cast<int>(d.vertices.size()) + 1;
  for (std::size_t j = 0; j < seams; ++j) {
    SeamIds& m = seam[j];
    m.cut = cut[j];
    if (!m.cut) {
      const Line l = addLine(b,
                             {s.seamFwdEnd[j], s.seamFwdHandle[j], s.seamMidFwdHandle[j], s.seamMid[j],
                              s.seamMidAftHandle[j], s.seamAftHandle[j], s.seamAftEnd[j]},
                             0, 0, {seamStarts, kFree, seamEnds});
      m = SeamIds{l.c[0], l.c[1], l.c[2], l.c[3], 0, l.c[4], l.c[5], l.c[6], false};
      continue;
    }
    m.start = b.point(s.seamFwdEnd[j], seamStarts);
    m.startHandle = b.handle(s.seamFwdHandle[j], kFree, m.start);
    m.midFwd = b.handle(s.seamMidFwdHandle[j], kFree, 0);
    m.mid = b.point(s.seamMid[j], kFree);
    m.rimAft = b.point(s.seamMidAft[j], kFree);
    m.midAft = b.handle(s.seamMidAftHandle[j], kFree, m.rimAft);
    m.endHandle = b.handle(s.seamAftHandle[j], kFree, 0);
    m.end = b.point(s.seamAftEnd[j], seamEnds);
    b.attach(m.midFwd, m.mid);
    b.attach(m.endHandle, m.end);
  }
  // Seam points take their heights from the imported deck.
  if (importedHull) b.exclude(firstSeamVertex, static_cast<int>(d.vertices.size()), 1);
  const int p2 = b.handle(h.bow[2], kCentrePlane, bow);
  const int p3 = b.handle(h.bow[3], kCentrePlane, 0);
  const Line keel = addLine(b,
                            {h.bow[4], h.bowHandle[N - 1], h.fwd[N - 1], h.mid[N - 1], h.aft[N - 1],
                             h.sternHandle[N - 1], h.stern[4]},
                            0, 0, {kCentrePlane, kCentrePlane, kCentrePlane});
  b.attach(p3, keel.first());
  int q3 = 0, q2 = 0;
  if (!transom) {
    q3 = b.handle(h.stern[3], kCentrePlane, keel.last());
    q2 = b.handle(h.stern[2], kCentrePlane, stern);
  }
  std::vector<Line> hull(N);  // hull lines 1..n-1
  std::vector<std::vector<Quad>> hullQuads(N);
  for (std::size_t i = 1; i + 1 < N; ++i) {
    if (importedHull) {
      const int first = static_cast<int>(d.vertices.size()) + 1;
      hull[i] = addImportedLine(b, yakLines.lines[i], hullQuads[i]);
      b.exclude(first, static_cast<int>(d.vertices.size()), 2);
      continue;
    }
    hull[i] = addLine(
        b, {h.bowEnd[i], h.bowHandle[i], h.fwd[i], h.mid[i], h.aft[i], h.sternHandle[i], h.sternEnd[i]}, 0, 0,
        {kCentrePlane, kFree, transom ? kFree : kCentrePlane});
    hullQuads[i] = {forwardQuad(hull[i]), aftQuad(hull[i])};
  }
  const std::array<int, 7> rim = recessed ? addCockpitRim(b, s) : std::array<int, 7>{};

  // ---- segments, in the file's order ----
  // The transom's outline: its straight pieces in the order they are
  // written (each runs from its point toward the middle of the top edge,
  // to the point of the piece before it), and the piece that leaves each
  // point. Position 0 of the list stays empty.
  std::vector<std::int16_t> edges{0};
  std::vector<int> edgeFrom(d.vertices.size() + 1, 0);
  auto edge = [&](int from, int to) {
    const int id = b.straight(from, to);
    edges.push_back(static_cast<std::int16_t>(id));
    edgeFrom[static_cast<std::size_t>(from)] = id;
    return id;
  };
  std::vector<int> centreSegs{segment(b, centre.fore)};
  if (centre.cockpit) {
    centreSegs.push_back(segment(b, centre.rimFore));
    if (ends) {
      // Across the open middle the deck's outline follows the sheer.
      centreSegs.push_back(segment(b, forwardQuad(sheer), 2, centre.rimFore[3]));
      centreSegs.push_back(segment(b, aftQuad(sheer), 1, centre.rimAft[0]));
    }
    centreSegs.push_back(segment(b, centre.rimAft));
    // The rim of an imported hull's cockpit lies on the imported deck.
    if (importedHull) {
      b.follow(centreSegs[1], 1);
      b.follow(centreSegs[2], 1);
    }
  }
  centreSegs.push_back(segment(b, centre.aft));
  int s1 = 0, s2 = 0;
  if (!transom) {
    s1 = segment(b, forwardQuad(sheer));
    s2 = segment(b, aftQuad(sheer));
  }
  const std::vector<int> sheerPlan =
      importedHull ? addImportedSheerPlanSegments(b, sheerPlanPoints) : std::vector<int>{};
  const Quad originFore = outer ? forwardQuad(sheer) : centre.fore;
  const Quad originAft = outer ? aftQuad(sheer) : centre.aft;
  int edgePoint = stern;  // the outermost point of the transom's top edge so far
  int cornerLink = 0;
  std::vector<std::vector<int>> seamSegs(seams);
  for (std::size_t j = 0; j < seams; ++j) {
    const SeamIds& m = seam[j];
    auto& g = seamSegs[j];
    g.push_back(segment(b, originFore, 1, m.start));
    g.push_back(b.segment(m.start, m.startHandle, m.midFwd, m.mid));
    if (m.cut) {
      g.push_back(segment(b, centre.rimFore, 2, m.mid));
      g.push_back(segment(b, centre.rimAft, 1, m.rimAft));
      g.push_back(b.segment(m.rimAft, m.midAft, m.endHandle, m.end));
    } else {
      g.push_back(b.segment(m.mid, m.midAft, m.endHandle, m.end));
    }
    if (onTransom[j]) {
      g.push_back(edge(m.end, edgePoint));
      edgePoint = m.end;
    } else {
      g.push_back(segment(b, originAft, 2, m.end));
      if (transom && outer && !cornerLink) cornerLink = edge(corner, edgePoint);
    }
    // Between the centre line's two ends a seam lies on the imported deck.
    for (std::size_t k = 1; importedHull && k + 1 < g.size(); ++k) b.follow(g[k], 1);
  }
  // Covered ends from the outer edge with a transom: the sheer line is
  // written as the two pieces outside the open middle.
  const bool sheerPieces = ends && transom && outer;
  if (transom) {
    s1 = segment(b, forwardQuad(sheer), sheerPieces ? 1 : 0, sheerPieces ? centre.rimFore[3] : 0);
    s2 = segment(b, aftQuad(sheer), sheerPieces ? 2 : 0, sheerPieces ? centre.rimAft[0] : 0);
    if (!cornerLink) cornerLink = edge(corner, edgePoint);
  }
  // A hull line's own segments: along the bow profile to its bow end, its two
  // curves, and back along the stern profile (standard stern) or up the
  // transom's side to the line above (transom).
  std::vector<std::vector<int>> hullSegs(N);
  auto hullLine = [&](std::size_t i, const Line& l, bool isKeel) {
    auto& g = hullSegs[i];
    g.push_back(isKeel ? b.segment(bow, p2, p3, keel.first())
                       : b.segment(bow, p2, p3, keel.first(), 1, l.first()));
    if (isKeel) {
      g.push_back(segment(b, forwardQuad(l)));
      g.push_back(segment(b, aftQuad(l)));
    }
    for (const Quad& q : isKeel ? std::vector<Quad>{} : hullQuads[i]) {
      g.push_back(segment(b, q));
      if (importedHull) b.follow(g.back(), 2);
    }
    if (transom) {
      g.push_back(edge(l.last(), i == 1 ? corner : hull[i - 1].last()));
    } else {
      g.push_back(isKeel ? b.segment(keel.last(), q3, q2, stern)
                         : b.segment(keel.last(), q3, q2, stern, 2, l.last()));
    }
  };
  if (!transom && !ends) hullLine(N - 1, keel, true);
  for (std::size_t i = 1; i + 1 < N; ++i) hullLine(i, hull[i], false);
  if (transom || ends) hullLine(N - 1, keel, true);
  // The cockpit's rim seen from above: from the bow along the centre line to
  // the rim's front, round it, and on to the stern.
  std::vector<int> rimPlan;
  if (recessed) {
    rimPlan = {b.segment(bow, centre.fore[1], centre.fore[2], rim[0]),
               b.segment(rim[0], rim[1], rim[2], rim[3]), b.segment(rim[3], rim[4], rim[5], rim[6]),
               b.segment(rim[6], centre.aft[1], centre.aft[2], stern)};
  }

  // ---- chines ----
  // A chine whose last segment ends on the transom's outline takes over
  // the outline's pieces from there to the middle of the top edge.
  auto toStern = [&](std::vector<int> c) {
    const int v = b.seg(c.back()).to();
    if (v == stern || v < 1 || static_cast<std::size_t>(v) >= edgeFrom.size() ||
        !edgeFrom[static_cast<std::size_t>(v)]) {
      return c;
    }
    for (int p = PositionInArray(edges, static_cast<std::int16_t>(edgeFrom[static_cast<std::size_t>(v)]));
         p >= 1; --p) {
      c.push_back(edges[static_cast<std::size_t>(p)]);
    }
    return c;
  };
  const std::vector<int> centreIds = centreSegs;
  if (recessed) {
    // The recess lies between two chines of the centre line's heights; the
    // first is the cockpit's rim from above.
    d.planLists = true;
    d.plans = {rimPlan};
    b.chine(centreIds);
  }
  const int centreChine = b.chine(std::move(centreSegs));
  int cutBefore = 0;  // the cut seams so far
  std::vector<int> endChine(seams, 0);
  for (std::size_t j = 0; j < seams && !ends; ++j) {
    const auto& g = seamSegs[j];
    if (seam[j].cut) {
      // Before the opening the seam bounds the strip ahead of the cockpit; it
      // goes on round the rim and along the inner cut seam's (or the centre
      // line's) after part.
      std::vector<int> fore{g[0], g[1], g[2]};
      if (j > 0 && seam[j - 1].cut) {
        const auto& p = seamSegs[j - 1];
        fore.insert(fore.end(), {p[3], p[4], p[5]});
      } else {
        fore.insert(fore.end(), {centreIds[2], centreIds[3]});
      }
      b.chine(toStern(fore));
      ++cutBefore;
    }
    b.chine(toStern(g));
    // Outer-edge deck lines: an inner cut seam's end slides on the chine of
    // the next seam out, which runs along the sheer there.
    endChine[j] = outer ? D + centreChine + cutBefore : centreChine;
  }
  const int sheerChine = ends ? coveredEndsChines(b, centreIds, seamSegs, s1, s2, sheerPieces, toStern)
                              : b.chine(toStern({s1, s2}));
  if (importedHull) {
    d.plans.resize(static_cast<std::size_t>(sheerChine));
    d.plans.back() = sheerPlan;
  }
  for (std::size_t i = 1; i + 1 < N; ++i) b.chine(toStern(hullSegs[i]));
  const int keelChine = b.chine(toStern(hullSegs[N - 1]));

  // ---- panels: deck panels from the centre line out, then the hull ----
  const int panelCount = static_cast<int>(d.chines.size()) - 1;
  for (int p = 1; p <= panelCount; ++p) {
    d.panels.emplace_back(p, p + 1);
    d.panelIsHull.push_back(p > panelCount - n ? 1 : 0);
  }
  // A deck panel is known by the ends of the seam on its outer side when the
  // deck lines start at the centre line, of the one on its inner side when
  // they start at the edge; one next to a seam that ends on the transom by
  // the point inward of that seam's end. A seam into the cockpit splits its
  // panel at its two rim points.
  // Covered ends: the open middle splits the outermost deck panel in two.
  SeamIds opening;
  opening.mid = centre.rimFore[3];
  opening.rimAft = centre.rimAft[0];
  opening.cut = true;
  const SeamIds* openingSplit = ends ? &opening : nullptr;
  auto panel = [&](int a, int z, const SeamIds* splitBy) {
    if (splitBy && splitBy->cut) {
      d.panelEnds.emplace_back(a, splitBy->mid);
      d.panelEnds.emplace_back(splitBy->rimAft, z);
    } else {
      d.panelEnds.emplace_back(a, z);
    }
  };
  if (outer) {
    for (std::size_t a = 0; a <= seams; ++a) {
      const int from = a == 0 ? bow : seam[a - 1].start;
      const int to = a == 0 ? stern : seam[a - 1].end;
      panel(from, to, a < seams ? &seam[a] : openingSplit);
    }
  } else {
    for (std::size_t j = 0; j < seams; ++j) {
      panel(seam[j].start, onTransom[j] ? b.seg(seamSegs[j].back()).to() : seam[j].end, &seam[j]);
    }
    panel(bow, edgePoint, openingSplit);
  }
  if (recessed) d.panelEnds.insert(d.panelEnds.begin(), {centre.rimFore[0], centre.rimAft[3]});
  d.panelEnds.emplace_back(bow, corner);
  for (std::size_t i = 1; i + 1 < N; ++i) d.panelEnds.emplace_back(hull[i].first(), hull[i].last());

  // ---- sliding points ----
  const int originChine = outer ? sheerChine : centreChine;
  auto rimFloaters = [&](const SeamIds& m) {
    if (!m.cut) return;
    d.floaters.emplace_back(m.mid, centreChine);
    d.floaters.emplace_back(m.rimAft, centreChine);
  };
  // Round a recess every seam from the edge ends on the sheer, where it
  // started.
  if (recessed && outer) std::fill(endChine.begin(), endChine.end(), sheerChine);
  if (ends) {
    // Covered ends: the seams' points on the opening's edges slide on the
    // deck outline and the opening's corners on the sheer; a seam's start
    // and end slide on the line it leaves. With a standard stern each seam's
    // four come together; with a transom the edges' points come first.
    for (const SeamIds& m : seam) {
      if (!transom) d.floaters.emplace_back(m.start, originChine);
      rimFloaters(m);
      if (!transom) d.floaters.emplace_back(m.end, originChine);
    }
    d.floaters.emplace_back(centre.rimFore[3], sheerChine);
    d.floaters.emplace_back(centre.rimAft[0], sheerChine);
    for (std::size_t j = 0; j < seams && transom; ++j) {
      d.floaters.emplace_back(seam[j].start, originChine);
      if (!onTransom[j]) d.floaters.emplace_back(seam[j].end, originChine);
    }
  } else if (row.floatersByPanel) {
    for (std::size_t a = 0; a <= seams && seams > 0; ++a) {
      if (a > 0) d.floaters.emplace_back(seam[a - 1].start, originChine);
      if (a < seams) rimFloaters(seam[a]);
      if (a > 0 && !onTransom[a - 1]) d.floaters.emplace_back(seam[a - 1].end, sheerChine);
    }
  } else {
    for (std::size_t j = 0; j < seams; ++j) {
      d.floaters.emplace_back(seam[j].start, originChine);
      rimFloaters(seam[j]);
      if (!onTransom[j]) d.floaters.emplace_back(seam[j].end, endChine[j]);
    }
  }
  for (std::size_t i = 1; i + 1 < N; ++i) {
    d.floaters.emplace_back(hull[i].first(), keelChine);
    if (!transom) d.floaters.emplace_back(hull[i].last(), keelChine);
  }
  d.sheerChine = sheerChine;
  d.endVertex1 = bow;
  d.endVertex2 = stern;

  // ---- the cockpit: its rim is the centre line's rim part with the rim
  // points of the seams that run into it. Its sizes are measured from the
  // points as the deck editors left them, so the read-back, which places
  // the rim's front from the length, keeps a dragged front where it is. ----
  if (kayak) {
    GenCockpit c;
    if (recessed) {
      // The rim itself comes first, its front and back at places 2 and 8,
      // then the recess it carries along.
      c.rimVertices.push_back(centre.fore[2]);
      c.rimVertices.insert(c.rimVertices.end(), rim.begin(), rim.end());
      c.rimVertices.push_back(centre.aft[1]);
      for (int v = centre.rimFore[0]; v <= centre.rimAft[3]; ++v) c.rimVertices.push_back(v);
    } else {
      for (int v = centre.rimFore[0] - 1; v <= centre.rimAft[3] + 1; ++v) c.rimVertices.push_back(v);
    }
    for (const SeamIds& m : seam) {
      if (m.cut) c.rimVertices.insert(c.rimVertices.end(), {m.midFwd, m.mid, m.rimAft, m.midAft});
    }
    const Point3D& front = recessed ? s.innerRimFront : s.frontDeck;
    const Point3D& back = recessed ? s.innerRimBack : s.deckBack;
    const Point3D& side = recessed ? s.innerRimSide : s.rimSide;
    // The imported hull is widest where its sheer's two halves meet.
    c.aftToCG = back.x - (importedHull ? s.sheerWidest.x : s.beamStationFraction * s.boatLength);
    c.length = back.x - front.x;
    c.width = 2.0 * side.z;
    d.cockpit = std::move(c);
  }

  // ---- the transom: half its outline, from the middle of its top edge
  // round to the keel foot ----
  if (transom) {
    GenTransom t;
    t.endPoint = h.sternEnd[0];
    t.handle =
        Point3D{h.sternEnd[0].x / d.length - 0.05, h.mid[N - 1].y / d.length, h.mid[N - 1].z / d.length};
    t.vertices.push_back(stern);
    for (std::size_t j = 0; j < seams; ++j) {
      if (onTransom[j]) t.vertices.push_back(seam[j].end);
    }
    t.vertices.push_back(corner);
    for (std::size_t i = 1; i + 1 < N; ++i) t.vertices.push_back(hull[i].last());
    t.vertices.push_back(keel.last());
    d.sternTransom = std::move(t);
  }

  const std::string fault = CheckGeneratedDesign(d);
  if (!fault.empty()) {
    r.message = fault;
    return r;
  }
  r.design = std::move(d);
  return r;
}

}  // namespace

bool HasWizardGenerator(int code) { return findRow(code) != nullptr; }

GeneratorResult BuildWizardDesign(const WizardState& s) {
  const GeneratorRow* row = findRow(s.deckStyle);
  if (!row) return GeneratorResult{std::nullopt, "This deck style cannot be built yet."};
  return buildDesign(s, *row);
}

FileWriteResult GenerateWizardDesign(const WizardState& s, const std::string& path) {
  const GeneratorResult r = BuildWizardDesign(s);
  if (!r.design) return {kWriteNotMade};
  return writeTextFile(path, WriteGeneratedDesignText(*r.design));
}

}  // namespace kv
