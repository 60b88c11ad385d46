#include "core/wizard/wizard_generators.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"
#include "core/model/text_file.h"
#include "core/wizard/wizard_generator_steps.h"

namespace kv {

int PositionInArray(const std::vector<std::int16_t>& list, std::int16_t value) {
  int found = -1;
  for (std::size_t p = 1; p < list.size() && p <= kMaxGeneratedIds; ++p) {
    if (list[p] == value) found = static_cast<int>(p);
  }
  return found;
}

namespace generator {

namespace {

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

}  // namespace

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

Generation::Generation(const WizardState& state, const GeneratorRow& styleRow)
    : s(state),
      row(styleRow),
      n(state.hullPanelCount),
      D(state.deckPanelCount),
      N(static_cast<std::size_t>(state.hullPanelCount) + 1),
      seams(static_cast<std::size_t>(std::max(state.deckPanelCount - 1, 0))),
      transom(styleRow.transom),
      outer(styleRow.lines == DeckLines::OuterEdge),
      recessed(styleRow.family == DeckOption::RecessedKayakCockpit),
      kayak(styleRow.family == DeckOption::KayakCockpit || recessed),
      ends(styleRow.family == DeckOption::CoveredEnds),
      importedHull(styleRow.code == kImportedHullDeckStyle) {}

int Generation::edge(int from, int to) {
  const int id = b.straight(from, to);
  edges.push_back(static_cast<std::int16_t>(id));
  edgeFrom[static_cast<std::size_t>(from)] = id;
  return id;
}

std::vector<int> Generation::toStern(std::vector<int> c) const {
  const int v = b.seg(c.back()).to();
  if (v == stern || v < 1 || static_cast<std::size_t>(v) >= edgeFrom.size() ||
      !edgeFrom[static_cast<std::size_t>(v)]) {
    return c;
  }
  const auto leaving = static_cast<std::int16_t>(edgeFrom[static_cast<std::size_t>(v)]);
  for (int p = PositionInArray(edges, leaving); p >= 1; --p) c.push_back(edges[static_cast<std::size_t>(p)]);
  return c;
}

namespace {

// ---- the checks before anything is built ----

// Why the wizard's state cannot be built at all.
std::string inputRefusal(const Generation& g) {
  const WizardState& s = g.s;
  if (!s.seamError.empty()) return s.seamError;
  if (g.importedHull) {
    if (std::string why = importedHullRefusal(s); !why.empty()) return why;
  }
  if (g.n < 1 || g.D < 1 || (!g.importedHull && s.stationMid.size() < g.N) ||
      (g.transom && s.stationStern.size() < g.N)) {
    return "The sections of the boat are not complete.";
  }
  for (const auto* list : {&s.seamFwdEnd, &s.seamFwdHandle, &s.seamMidFwdHandle, &s.seamMid, &s.seamMidAft,
                           &s.seamMidAftHandle, &s.seamAftHandle, &s.seamAftEnd}) {
    if (list->size() < g.seams) return "The deck seams are not complete.";
  }
  if (!(s.boatLength > 0.0) || !std::isfinite(s.boatLength)) {
    return "The boat length is not a positive number.";
  }
  // A transom without width at its top has no outline to walk: its corner
  // would sit on the centre plane with the middle of its top edge.
  if (g.transom && !(s.stp1.z > 0.0)) return kFlatTransomMessage;
  return {};
}

// Which seams run into the cockpit, and which end on the transom's top
// edge rather than on the line they start from. Each kind must form one
// group: the seams into the cockpit are the inner ones; those on the
// transom the outer ones when the deck lines start at the centre line,
// the inner ones when they start at the edge. Otherwise the panels could
// not be told apart and the transom's outline not walked in order.
std::string sortSeams(Generation& g) {
  const WizardState& s = g.s;
  g.onTransom.assign(g.seams, false);
  g.cut.assign(g.seams, false);
  for (std::size_t j = 0; j < g.seams; ++j) {
    const double z = s.seamAftEnd[j].z;
    const bool belowCorner = g.row.cornerIsTransom ? z <= s.sheerStern.z : z < s.sheerStern.z;
    g.onTransom[j] = g.transom && (g.outer ? belowCorner : z != 0.0);
    g.cut[j] = g.ends || (g.kayak && !(s.seamMid[j].z > s.rimSide.z));
  }
  if (g.ends && g.transom && g.outer && cornerSeam(s, g.seams)) return kSeamOrderMessage;
  for (std::size_t j = 1; j < g.seams; ++j) {
    const bool transomOrder =
        g.outer ? (g.onTransom[j] && !g.onTransom[j - 1]) : (!g.onTransom[j] && g.onTransom[j - 1]);
    if (transomOrder || (g.cut[j] && !g.cut[j - 1])) return kSeamOrderMessage;
  }
  return {};
}

// The hull's lines and the file's length, weights and water.
void setUpDesign(Generation& g) {
  const WizardState& s = g.s;
  g.h = g.importedHull ? importedHullLines(g.yakLines, g.N) : hullLines(s, g.transom);
  g.d.length = s.boatLength;
  if (g.importedHull) setUpImportedDesign(g);
  g.d.paddler1 = s.wizardPaddlerWeight;
  g.d.paddler2 = s.wizardPaddler2Weight;
  g.d.cargo = s.wizardCargoWeight;
}

// ---- points ----

// A kayak's deck centre line: bow tip, fore deck to the cockpit's front, the
// rim out to its side and back in to the cockpit's back, after deck to the
// stern. On a transom the centre line ends on the centre plane.
DeckCentre kayakCentre(Generation& g, const Point3D& sternCentre) {
  const WizardState& s = g.s;
  Builder& b = g.b;
  Point3D sternHandle = s.deckSternHandle;
  Point3D sternEnd = sternCentre;
  if (g.transom) sternHandle.z = sternEnd.z = 0.0;
  // A recess's ends may move lengthwise and its side anywhere; the
  // cockpit inside it keeps its size.
  const Locks openingEnds = g.recessed ? kCentrePlane : kTip;
  const Locks openingSide = g.recessed ? kFree : kCentrePlane;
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
  return DeckCentre{v1,  v13, {v1, v2, v3, v4}, {v10, v11, v12, v13}, {v4, v5, v6, v7}, {v7, v8, v9, v10},
                    true};
}

// The deck centre line and the sheer, which shares its bow (and its stern
// when there is no transom).
void addCentreAndSheer(Generation& g) {
  const WizardState& s = g.s;
  const Point3D sternCentre = g.transom ? s.deckSternCrown : s.sheerStern;
  if (g.kayak) {
    g.centre = kayakCentre(g, sternCentre);
  } else if (g.ends) {
    g.centre = coveredEndsCentre(g.b, s, sternCentre);
  } else {
    const Line l = addLine(g.b,
                           {s.sheerBow, s.deckBowHandle, s.frontDeckHandle, s.frontDeck, s.deckBackHandle,
                            s.deckSternHandle, sternCentre},
                           0, 0, {kTip, kCentrePlane, kTip});
    g.centre = DeckCentre{l.first(), l.last(), forwardQuad(l), aftQuad(l), {}, {}, false};
  }
  g.bow = g.centre.bow;
  g.stern = g.centre.stern;
  g.sheer = addLine(g.b,
                    {s.sheerBow, s.sheerBowHandle, s.sheerWidestFwd, s.sheerWidest, s.sheerWidestAft,
                     s.sheerSternHandle, s.sheerStern},
                    g.bow, g.transom ? 0 : g.stern, {kFree, kFree, kFree});
  g.corner = g.sheer.last();
  if (g.importedHull) g.sheerPlanPoints = addImportedSheerPlanPoints(g.b, *s.imported);
}

// The deck seams' points; a seam into the cockpit has a point on each side
// of the rim.
void addSeamPoints(Generation& g) {
  const WizardState& s = g.s;
  Builder& b = g.b;
  const Locks seamEnds = g.transom ? kFree : kSlidesLengthwise;
  const Locks seamStarts = g.row.seamStartSlides ? kSlidesLengthwise : kFree;
  g.seam.assign(g.seams, SeamIds{});
  const int firstSeamVertex = b.nextVertex();
  for (std::size_t j = 0; j < g.seams; ++j) {
    SeamIds& m = g.seam[j];
    m.cut = g.cut[j];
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
  if (g.importedHull) b.exclude(firstSeamVertex, b.lastVertex(), 1);
}

// The profiles' handles, the keel, the hull lines between the sheer and the
// keel, and a recessed cockpit's own rim.
void addHullPoints(Generation& g) {
  const HullLines& h = g.h;
  const std::size_t N = g.N;
  Builder& b = g.b;
  g.p2 = b.handle(h.bow[2], kCentrePlane, g.bow);
  g.p3 = b.handle(h.bow[3], kCentrePlane, 0);
  const std::size_t k = N - 1;  // the keel
  g.keel = addLine(b, {h.bow[4], h.bowHandle[k], h.fwd[k], h.mid[k], h.aft[k], h.sternHandle[k], h.stern[4]},
                   0, 0, {kCentrePlane, kCentrePlane, kCentrePlane});
  b.attach(g.p3, g.keel.first());
  if (!g.transom) {
    g.q3 = b.handle(h.stern[3], kCentrePlane, g.keel.last());
    g.q2 = b.handle(h.stern[2], kCentrePlane, g.stern);
  }
  g.hull.assign(N, Line{});
  g.hullQuads.assign(N, {});
  for (std::size_t i = 1; i + 1 < N; ++i) {
    if (g.importedHull) {
      const int first = b.nextVertex();
      g.hull[i] = addImportedLine(b, g.yakLines.lines[i], g.hullQuads[i]);
      b.exclude(first, b.lastVertex(), 2);
      continue;
    }
    g.hull[i] = addLine(
        b, {h.bowEnd[i], h.bowHandle[i], h.fwd[i], h.mid[i], h.aft[i], h.sternHandle[i], h.sternEnd[i]}, 0, 0,
        {kCentrePlane, kFree, g.transom ? kFree : kCentrePlane});
    g.hullQuads[i] = {forwardQuad(g.hull[i]), aftQuad(g.hull[i])};
  }
  if (g.recessed) g.rim = addCockpitRim(b, g.s);
}

// ---- segments, in the file's order ----

// The deck centre line's segments and, without a transom, the sheer's.
void addCentreSegments(Generation& g) {
  Builder& b = g.b;
  const DeckCentre& centre = g.centre;
  g.edgeFrom.assign(g.d.vertices.size() + 1, 0);
  g.centreSegs = {segment(b, centre.fore)};
  if (centre.cockpit) {
    g.centreSegs.push_back(segment(b, centre.rimFore));
    if (g.ends) {
      // Across the open middle the deck's outline follows the sheer.
      g.centreSegs.push_back(segment(b, forwardQuad(g.sheer), 2, centre.rimFore[3]));
      g.centreSegs.push_back(segment(b, aftQuad(g.sheer), 1, centre.rimAft[0]));
    }
    g.centreSegs.push_back(segment(b, centre.rimAft));
    // The rim of an imported hull's cockpit lies on the imported deck.
    if (g.importedHull) {
      b.follow(g.centreSegs[1], 1);
      b.follow(g.centreSegs[2], 1);
    }
  }
  g.centreSegs.push_back(segment(b, centre.aft));
  if (!g.transom) {
    g.s1 = segment(b, forwardQuad(g.sheer));
    g.s2 = segment(b, aftQuad(g.sheer));
  }
  if (g.importedHull) g.sheerPlan = addImportedSheerPlanSegments(b, g.sheerPlanPoints);
}

// Every seam's segments: from the line it starts on, its curves (round the
// rim when it runs into the cockpit), and on to the line or the transom's
// edge it ends on; then, with a transom, the sheer's segments.
void addSeamSegments(Generation& g) {
  Builder& b = g.b;
  const DeckCentre& centre = g.centre;
  const Quad originFore = g.outer ? forwardQuad(g.sheer) : centre.fore;
  const Quad originAft = g.outer ? aftQuad(g.sheer) : centre.aft;
  g.edgePoint = g.stern;
  g.seamSegs.assign(g.seams, {});
  for (std::size_t j = 0; j < g.seams; ++j) {
    const SeamIds& m = g.seam[j];
    auto& segs = g.seamSegs[j];
    segs.push_back(segment(b, originFore, 1, m.start));
    segs.push_back(b.segment(m.start, m.startHandle, m.midFwd, m.mid));
    if (m.cut) {
      segs.push_back(segment(b, centre.rimFore, 2, m.mid));
      segs.push_back(segment(b, centre.rimAft, 1, m.rimAft));
      segs.push_back(b.segment(m.rimAft, m.midAft, m.endHandle, m.end));
    } else {
      segs.push_back(b.segment(m.mid, m.midAft, m.endHandle, m.end));
    }
    if (g.onTransom[j]) {
      segs.push_back(g.edge(m.end, g.edgePoint));
      g.edgePoint = m.end;
    } else {
      segs.push_back(segment(b, originAft, 2, m.end));
      if (g.transom && g.outer && !g.cornerLink) g.cornerLink = g.edge(g.corner, g.edgePoint);
    }
    // Between the centre line's two ends a seam lies on the imported deck.
    for (std::size_t k = 1; g.importedHull && k + 1 < segs.size(); ++k) b.follow(segs[k], 1);
  }
  g.sheerPieces = g.ends && g.transom && g.outer;
  if (g.transom) {
    g.s1 = segment(b, forwardQuad(g.sheer), g.sheerPieces ? 1 : 0, g.sheerPieces ? centre.rimFore[3] : 0);
    g.s2 = segment(b, aftQuad(g.sheer), g.sheerPieces ? 2 : 0, g.sheerPieces ? centre.rimAft[0] : 0);
    if (!g.cornerLink) g.cornerLink = g.edge(g.corner, g.edgePoint);
  }
}

// A hull line's own segments: along the bow profile to its bow end, its
// curves, and back along the stern profile (standard stern) or up the
// transom's side to the line above (transom).
void addHullLineSegments(Generation& g, std::size_t i, const Line& l, bool isKeel) {
  Builder& b = g.b;
  auto& segs = g.hullSegs[i];
  segs.push_back(isKeel ? b.segment(g.bow, g.p2, g.p3, g.keel.first())
                        : b.segment(g.bow, g.p2, g.p3, g.keel.first(), 1, l.first()));
  if (isKeel) {
    segs.push_back(segment(b, forwardQuad(l)));
    segs.push_back(segment(b, aftQuad(l)));
  }
  for (const Quad& q : isKeel ? std::vector<Quad>{} : g.hullQuads[i]) {
    segs.push_back(segment(b, q));
    if (g.importedHull) b.follow(segs.back(), 2);
  }
  if (g.transom) {
    segs.push_back(g.edge(l.last(), i == 1 ? g.corner : g.hull[i - 1].last()));
  } else {
    segs.push_back(isKeel ? b.segment(g.keel.last(), g.q3, g.q2, g.stern)
                          : b.segment(g.keel.last(), g.q3, g.q2, g.stern, 2, l.last()));
  }
}

// The hull lines' segments (the keel's first when a standard stern has a
// deck centre line of its own), then a recessed cockpit's rim seen from
// above: from the bow along the centre line to the rim's front, round it,
// and on to the stern.
void addHullSegments(Generation& g) {
  const std::size_t N = g.N;
  g.hullSegs.assign(N, {});
  if (!g.transom && !g.ends) addHullLineSegments(g, N - 1, g.keel, true);
  for (std::size_t i = 1; i + 1 < N; ++i) addHullLineSegments(g, i, g.hull[i], false);
  if (g.transom || g.ends) addHullLineSegments(g, N - 1, g.keel, true);
  if (g.recessed) {
    Builder& b = g.b;
    const DeckCentre& centre = g.centre;
    const std::array<int, 7>& rim = g.rim;
    g.rimPlan = {b.segment(g.bow, centre.fore[1], centre.fore[2], rim[0]),
                 b.segment(rim[0], rim[1], rim[2], rim[3]), b.segment(rim[3], rim[4], rim[5], rim[6]),
                 b.segment(rim[6], centre.aft[1], centre.aft[2], g.stern)};
  }
}

// ---- chines ----

// The deck's chines from the centre line out: the centre line (twice round
// a recess, the first the cockpit's rim from above), every seam (a seam
// into the cockpit with the strip ahead of the cockpit before it), the sheer;
// then the hull lines down to the keel.
void addChines(Generation& g) {
  Builder& b = g.b;
  const std::vector<int> centreIds = g.centreSegs;
  if (g.recessed) {
    // The recess lies between two chines of the centre line's heights; the
    // first is the cockpit's rim from above.
    g.d.planLists = true;
    g.d.plans = {g.rimPlan};
    b.chine(centreIds);
  }
  g.centreChine = b.chine(g.centreSegs);
  int cutBefore = 0;  // the cut seams so far
  g.endChine.assign(g.seams, 0);
  for (std::size_t j = 0; j < g.seams && !g.ends; ++j) {
    const auto& segs = g.seamSegs[j];
    if (g.seam[j].cut) {
      // Before the opening the seam bounds the strip ahead of the cockpit; it
      // goes on round the rim and along the inner cut seam's (or the centre
      // line's) after part.
      std::vector<int> fore{segs[0], segs[1], segs[2]};
      if (j > 0 && g.seam[j - 1].cut) {
        const auto& p = g.seamSegs[j - 1];
        fore.insert(fore.end(), {p[3], p[4], p[5]});
      } else {
        fore.insert(fore.end(), {centreIds[2], centreIds[3]});
      }
      b.chine(g.toStern(fore));
      ++cutBefore;
    }
    b.chine(g.toStern(segs));
    // Outer-edge deck lines: an inner cut seam's end slides on the chine of
    // the next seam out, which runs along the sheer there.
    g.endChine[j] = g.outer ? g.D + g.centreChine + cutBefore : g.centreChine;
  }
  g.sheerChine = g.ends ? coveredEndsChines(g) : b.chine(g.toStern({g.s1, g.s2}));
  if (g.importedHull) {
    g.d.plans.resize(static_cast<std::size_t>(g.sheerChine));
    g.d.plans.back() = g.sheerPlan;
  }
  for (std::size_t i = 1; i + 1 < g.N; ++i) b.chine(g.toStern(g.hullSegs[i]));
  g.keelChine = b.chine(g.toStern(g.hullSegs[g.N - 1]));
}

// ---- panels: deck panels from the centre line out, then the hull ----

// A deck panel is known by the ends of the seam on its outer side when the
// deck lines start at the centre line, of the one on its inner side when
// they start at the edge; one next to a seam that ends on the transom by
// the point inward of that seam's end. A seam into the cockpit splits its
// panel at its two rim points; with covered ends the open middle splits the
// outermost deck panel in two.
void addPanels(Generation& g) {
  GeneratedDesign& d = g.d;
  const int panelCount = static_cast<int>(d.chines.size()) - 1;
  for (int p = 1; p <= panelCount; ++p) {
    d.panels.emplace_back(p, p + 1);
    d.panelIsHull.push_back(p > panelCount - g.n ? 1 : 0);
  }
  SeamIds opening;
  opening.mid = g.centre.rimFore[3];
  opening.rimAft = g.centre.rimAft[0];
  opening.cut = true;
  const SeamIds* openingSplit = g.ends ? &opening : nullptr;
  auto panel = [&](int a, int z, const SeamIds* splitBy) {
    if (splitBy && splitBy->cut) {
      d.panelEnds.emplace_back(a, splitBy->mid);
      d.panelEnds.emplace_back(splitBy->rimAft, z);
    } else {
      d.panelEnds.emplace_back(a, z);
    }
  };
  if (g.outer) {
    for (std::size_t a = 0; a <= g.seams; ++a) {
      const int from = a == 0 ? g.bow : g.seam[a - 1].start;
      const int to = a == 0 ? g.stern : g.seam[a - 1].end;
      panel(from, to, a < g.seams ? &g.seam[a] : openingSplit);
    }
  } else {
    for (std::size_t j = 0; j < g.seams; ++j) {
      panel(g.seam[j].start, g.onTransom[j] ? g.b.seg(g.seamSegs[j].back()).to() : g.seam[j].end, &g.seam[j]);
    }
    panel(g.bow, g.edgePoint, openingSplit);
  }
  if (g.recessed) d.panelEnds.insert(d.panelEnds.begin(), {g.centre.rimFore[0], g.centre.rimAft[3]});
  d.panelEnds.emplace_back(g.bow, g.corner);
  for (std::size_t i = 1; i + 1 < g.N; ++i) d.panelEnds.emplace_back(g.hull[i].first(), g.hull[i].last());
}

// ---- sliding points ----

void addFloaters(Generation& g) {
  GeneratedDesign& d = g.d;
  const std::size_t seams = g.seams;
  const int originChine = g.outer ? g.sheerChine : g.centreChine;
  auto rimFloaters = [&](const SeamIds& m) {
    if (!m.cut) return;
    d.floaters.emplace_back(m.mid, g.centreChine);
    d.floaters.emplace_back(m.rimAft, g.centreChine);
  };
  // Round a recess every seam from the edge ends on the sheer, where it
  // started.
  if (g.recessed && g.outer) std::fill(g.endChine.begin(), g.endChine.end(), g.sheerChine);
  if (g.ends) {
    coveredEndsFloaters(g, originChine);
  } else if (g.row.floatersByPanel) {
    for (std::size_t a = 0; a <= seams && seams > 0; ++a) {
      if (a > 0) d.floaters.emplace_back(g.seam[a - 1].start, originChine);
      if (a < seams) rimFloaters(g.seam[a]);
      if (a > 0 && !g.onTransom[a - 1]) d.floaters.emplace_back(g.seam[a - 1].end, g.sheerChine);
    }
  } else {
    for (std::size_t j = 0; j < seams; ++j) {
      d.floaters.emplace_back(g.seam[j].start, originChine);
      rimFloaters(g.seam[j]);
      if (!g.onTransom[j]) d.floaters.emplace_back(g.seam[j].end, g.endChine[j]);
    }
  }
  for (std::size_t i = 1; i + 1 < g.N; ++i) {
    d.floaters.emplace_back(g.hull[i].first(), g.keelChine);
    if (!g.transom) d.floaters.emplace_back(g.hull[i].last(), g.keelChine);
  }
  d.sheerChine = g.sheerChine;
  d.endVertex1 = g.bow;
  d.endVertex2 = g.stern;
}

// ---- the cockpit: its rim is the centre line's rim part with the rim
// points of the seams that run into it. Its sizes are measured from the
// points as the deck editors left them, so the read-back, which places
// the rim's front from the length, keeps a dragged front where it is. ----
void addCockpit(Generation& g) {
  const WizardState& s = g.s;
  const DeckCentre& centre = g.centre;
  GenCockpit c;
  if (g.recessed) {
    // The rim itself comes first, its front and back at places 2 and 8,
    // then the recess it carries along.
    c.rimVertices.push_back(centre.fore[2]);
    c.rimVertices.insert(c.rimVertices.end(), g.rim.begin(), g.rim.end());
    c.rimVertices.push_back(centre.aft[1]);
    for (int v = centre.rimFore[0]; v <= centre.rimAft[3]; ++v) c.rimVertices.push_back(v);
  } else {
    for (int v = centre.rimFore[0] - 1; v <= centre.rimAft[3] + 1; ++v) c.rimVertices.push_back(v);
  }
  for (const SeamIds& m : g.seam) {
    if (m.cut) c.rimVertices.insert(c.rimVertices.end(), {m.midFwd, m.mid, m.rimAft, m.midAft});
  }
  const Point3D& front = g.recessed ? s.innerRimFront : s.frontDeck;
  const Point3D& back = g.recessed ? s.innerRimBack : s.deckBack;
  const Point3D& side = g.recessed ? s.innerRimSide : s.rimSide;
  // The imported hull is widest where its sheer's two halves meet.
  c.aftToCG = back.x - (g.importedHull ? s.sheerWidest.x : s.beamStationFraction * s.boatLength);
  c.length = back.x - front.x;
  c.width = 2.0 * side.z;
  g.d.cockpit = std::move(c);
}

// ---- the transom: half its outline, from the middle of its top edge
// round to the keel foot ----
void addTransom(Generation& g) {
  const HullLines& h = g.h;
  const std::size_t N = g.N;
  GenTransom t;
  t.endPoint = h.sternEnd[0];
  t.handle =
      Point3D{h.sternEnd[0].x / g.d.length - 0.05, h.mid[N - 1].y / g.d.length, h.mid[N - 1].z / g.d.length};
  t.vertices.push_back(g.stern);
  for (std::size_t j = 0; j < g.seams; ++j) {
    if (g.onTransom[j]) t.vertices.push_back(g.seam[j].end);
  }
  t.vertices.push_back(g.corner);
  for (std::size_t i = 1; i + 1 < N; ++i) t.vertices.push_back(g.hull[i].last());
  t.vertices.push_back(g.keel.last());
  g.d.sternTransom = std::move(t);
}

GeneratorResult buildDesign(const WizardState& s, const GeneratorRow& row) {
  Generation g(s, row);
  GeneratorResult r;
  r.message = inputRefusal(g);
  if (r.message.empty()) r.message = sortSeams(g);
  if (r.message.empty() && g.importedHull) r.message = buildImportedLines(g);
  if (!r.message.empty()) return r;
  setUpDesign(g);
  addCentreAndSheer(g);
  addSeamPoints(g);
  addHullPoints(g);
  addCentreSegments(g);
  addSeamSegments(g);
  addHullSegments(g);
  addChines(g);
  addPanels(g);
  addFloaters(g);
  if (g.kayak) addCockpit(g);
  if (g.transom) addTransom(g);
  r.message = CheckGeneratedDesign(g.d);
  if (r.message.empty()) r.design = std::move(g.d);
  return r;
}

}  // namespace
}  // namespace generator

bool HasWizardGenerator(int code) { return generator::findRow(code) != nullptr; }

GeneratorResult BuildWizardDesign(const WizardState& s) {
  const generator::GeneratorRow* row = generator::findRow(s.deckStyle);
  if (!row) return GeneratorResult{std::nullopt, "This deck style cannot be built yet."};
  return generator::buildDesign(s, *row);
}

FileWriteResult GenerateWizardDesign(const WizardState& s, const std::string& path) {
  const GeneratorResult r = BuildWizardDesign(s);
  if (!r.design) return {kWriteNotMade};
  return writeTextFile(path, WriteGeneratedDesignText(*r.design));
}

}  // namespace kv
