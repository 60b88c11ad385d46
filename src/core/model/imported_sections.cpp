#include "core/model/imported_sections.h"

#include <atomic>
#include <cmath>

#include "core/geometry/segment_solve.h"

namespace kv {
namespace {

// The section control values are ten-thousandths of the local breadth and
// depths.
constexpr double kControlUnit = 0.0001;

enum class Member { Whole, Upper, Lower };

// The lines that fell through in ImportedCurveHeight's evaluations, until the workspace
// takes them. Or-ed from any thread.
std::atomic<unsigned> gFellThrough{0};

// A profile point as a plain x, y point: the imported lists carry tags that
// the solvers must not see.
Point3D xy(double x, double y) {
  Point3D p;
  p.x = x;
  p.y = y;
  return p;
}
Point3D xy(const Point3D& p) { return xy(p.x, p.y); }
Point3D xy(const Point2D& p) { return xy(p.x, p.y); }

// P + (P - Q) / h * k, x and y apart: the direction from Q to P continued
// beyond P by k.
Point3D beyond(const Point2D& p, const Point3D& q, double h, double k) {
  return xy(p.x + (p.x - q.x) / h * k, p.y + (p.y - q.y) / h * k);
}

struct Piece {
  Point3D p1, p2, p3, p4;
};

// The deck line's piece that holds x, in the order the pieces are tried; false
// when none does. `strict` makes the first two tests strict (the upper
// section's reading).
bool deckPiece(const ImportedDesign& y, double x, bool strict, Piece& out) {
  const auto& ds = y.yakDeckStart;
  const auto& de = y.yakDeckEnd;
  const YakDeckSegment& A = y.yakDeckSegmentA;
  const YakDeckSegment& B = y.yakDeckSegmentB;
  const YakDeckSegment& C = y.yakDeckSegmentC;
  const double hS = y.yakDeckStartHandle;
  const double hE = y.yakDeckEndHandle;
  const bool bUsed = B.kind == 1;
  const bool cUsed = C.kind == 1;
  if (strict ? x < ds[4].x : x <= ds[4].x) {
    out = {xy(ds[1]), xy(ds[2]), xy(ds[3]), xy(ds[4])};
    return true;
  }
  if (strict ? x < A.end.x : x <= A.end.x) {
    const Point3D p3 = bUsed ? xy(A.end.x - (A.end.x - A.start.x) / 3 * 1.001, A.end.y)
                             : beyond(A.end, de[2], hE, y.yakDeckSegmentHandleA);
    out = {xy(A.start), beyond(A.start, ds[3], hS, y.yakDeckSegmentHandleA), p3, xy(A.end)};
    return true;
  }
  if (bUsed && x <= B.start.x) {
    out = {xy(A.end), xy(A.end.x + (B.start.x - A.end.x) * 0.999 / 3, A.end.y),
           xy(A.end.x + (B.start.x - A.end.x) * 2 / 3 * 1.001, B.start.y), xy(B.start)};
    return true;
  }
  if (bUsed && x <= B.end.x) {
    const Point3D p3 = cUsed ? xy(B.end.x - (B.end.x - B.start.x) / 3 * 1.001, B.end.y)
                             : beyond(B.end, de[2], hE, y.yakDeckSegmentHandleB);
    out = {xy(B.start), xy(B.start.x + (B.end.x - B.start.x) / 3 * 1.001, B.start.y), p3, xy(B.end)};
    return true;
  }
  // The link to C and the old program's slightly other factors (0.99, 1.01).
  if (cUsed && x <= C.start.x) {
    out = {xy(B.end), xy(B.end.x + (C.start.x - B.end.x) * 0.99 / 3, B.end.y),
           xy(B.end.x + (C.start.x - B.end.x) * 2 * 1.01 / 3, C.start.y), xy(C.start)};
    return true;
  }
  if (cUsed && x <= C.end.x) {
    out = {xy(C.start), xy(C.start.x + (C.end.x - C.start.x) / 3 * 1.001, C.start.y),
           beyond(C.end, de[2], hE, y.yakDeckSegmentHandleC), xy(C.end)};
    return true;
  }
  if (x <= de[4].x) {
    out = {xy(de[1]), xy(de[2]), xy(de[3]), xy(de[4])};
    return true;
  }
  return false;
}

template <std::size_t N>
Piece pieceOf(const std::array<Point3D, N>& curve, std::size_t first) {
  return {xy(curve[first]), xy(curve[first + 1]), xy(curve[first + 2]), xy(curve[first + 3])};
}

double heightOn(const Piece& p, double x) { return SegmentYAtX(p.p1, p.p2, p.p3, p.p4, x); }

YakSection sectionAt(const ImportedDesign& y, double fraction, Member m, unsigned* fellThrough) {
  unsigned fell = 0;
  const bool whole = m == Member::Whole;
  const bool lower = m == Member::Lower;
  double x = (y.yakHull[13].x - y.yakHull[1].x) * fraction;
  if (!lower && x < y.yakDeckStart[1].x) x = y.yakDeckStart[1].x;

  YakSection s;
  Point3D& deck = s.points[0];
  Point3D& sheer = s.points[1];
  Point3D& keel = s.points[2];

  if (!lower) {
    deck = xy(x, 0);
    Piece p;
    if (deckPiece(y, x, m == Member::Upper, p)) {
      deck = SegmentPointAtX(p.p1, p.p2, p.p3, p.p4, x);
    } else {
      fell |= kYakFellOffDeck;
    }
  }

  // The sheer's height in profile: the lower section takes its first piece
  // only strictly before the joint.
  sheer = xy(x, 0);
  const auto& sp = y.yakSheer;
  if (lower ? x < sp[4].x : x <= sp[4].x) {
    sheer.y = heightOn(pieceOf(sp, 1), x);
  } else if (x <= sp[7].x) {
    sheer.y = heightOn(pieceOf(sp, 4), x);
  } else {
    fell |= kYakFellOffSheer;
  }

  // The sheer's half-breadth in plan.
  const auto& sz = y.yakSheerZ;
  bool inZ1 = false, inZ2 = false, inZ3 = false;
  if (whole) {
    inZ1 = sz[1].x <= x && x <= sz[4].x;
    inZ2 = !inZ1 && sz[4].x <= x && x <= sz[7].x;
    inZ3 = !inZ1 && !inZ2 && sz[7].x <= x && x <= sz[10].x;
  } else if (lower) {
    inZ1 = x < sz[4].x;
    inZ2 = !inZ1 && x < sz[7].x;
    inZ3 = !inZ1 && !inZ2 && x <= sz[10].x;
  } else {
    inZ1 = x <= sz[4].x;
    inZ2 = !inZ1 && x <= sz[7].x;
    inZ3 = !inZ1 && !inZ2 && x <= sz[10].x;
  }
  if (inZ1) {
    sheer.z = heightOn(pieceOf(sz, 1), x);
  } else if (inZ2) {
    sheer.z = heightOn(pieceOf(sz, 4), x);
  } else if (inZ3) {
    sheer.z = heightOn(pieceOf(sz, 7), x);
  } else {
    fell |= kYakFellOffSheerZ;
  }

  if (!(m == Member::Upper)) {
    keel = xy(x, 0);
    const auto& h = y.yakHull;
    auto before = [&](std::size_t i) { return lower ? x < h[i].x : x <= h[i].x; };
    std::size_t first = 0;
    if (before(4)) {
      first = 1;
    } else if (before(7)) {
      first = 4;
    } else if (before(10)) {
      first = 7;
    } else if (x <= h[13].x) {
      first = 10;
    }
    if (first != 0) {
      const Piece p = pieceOf(h, first);
      keel = SegmentPointAtX(p.p1, p.p2, p.p3, p.p4, x);
    } else {
      fell |= kYakFellOffHull;
    }
  }

  // The four control values, read off the station chains where their z is x.
  const int n = y.yakSectionCount();
  const int firstK = lower ? 1 : (whole ? 1 : 3);
  const int lastK = lower ? 2 : 4;
  const std::size_t chainEnd = y.yakStations.size();
  for (int i = 0; i <= n; ++i) {
    const auto knot = static_cast<std::size_t>(3 * i + 3);
    if (knot >= chainEnd) break;
    const double z = y.yakStations[knot].points[3].z;
    if (lower ? x < z : x <= z) {
      for (int k = firstK; k <= lastK; ++k) {
        const auto e = static_cast<std::size_t>(3 * i);
        const auto c = static_cast<std::size_t>(2 + k);
        const Point3D& a = y.yakStations[e].points[c];
        const Point3D& b = y.yakStations[e + 1].points[c];
        const Point3D& d = y.yakStations[e + 2].points[c];
        const Point3D& f = y.yakStations[e + 3].points[c];
        s.controls[static_cast<std::size_t>(k)].x = std::floor(SegmentXAtZ(a, b, d, f, x));
        s.controls[static_cast<std::size_t>(k)].y = std::floor(SegmentYAtZ(a, b, d, f, x));
      }
      break;
    }
  }

  // The handles: ten-thousandths of the sheer's half-breadth and of the
  // depths from the sheer to the keel and to the deck.
  const double Sy = sheer.y, Sz = sheer.z;
  const double dD = deck.y - Sy;
  const double dH = Sy - keel.y;
  const auto& c = s.controls;
  auto handle = [&](double hy, double hz) {
    Point3D p;
    p.x = x;
    p.y = hy;
    p.z = hz;
    return p;
  };
  if (!(m == Member::Upper)) {
    s.points[3] = handle(keel.y - c[1].y * kControlUnit * dH, c[1].x * kControlUnit * Sz);
    s.points[4] = handle(Sy - c[2].y * kControlUnit * dH, (c[2].x * kControlUnit + 1) * Sz);
  }
  if (!lower) {
    s.points[5] = handle(Sy - c[3].y * kControlUnit * dD, (c[3].x * kControlUnit + 1) * Sz);
    s.points[6] = handle(deck.y - c[4].y * kControlUnit * dD, c[4].x * kControlUnit * Sz);
  }

  // The curve in inches, y up: deck, upper handles, sheer, lower handles, keel.
  s.curve.assign(8, Point3D{});
  auto inches = [&](const Point3D& p) {
    Point3D q;
    q.x = p.z / kMmPerInch;
    q.y = -p.y / kMmPerInch;
    q.z = x;
    return q;
  };
  if (!lower) {
    s.curve[1] = inches(deck);
    s.curve[2] = inches(s.points[6]);
    s.curve[3] = inches(s.points[5]);
  }
  s.curve[4] = inches(sheer);
  if (!(m == Member::Upper)) {
    s.curve[5] = inches(s.points[4]);
    s.curve[6] = inches(s.points[3]);
    s.curve[7] = inches(keel);
  }
  if (fellThrough != nullptr) {
    *fellThrough |= fell;
  } else if (fell != 0) {
    gFellThrough.fetch_or(fell, std::memory_order_relaxed);
  }
  return s;
}

}  // namespace

std::vector<std::string> YakFallThroughMessages(unsigned mask) {
  std::vector<std::string> out;
  if ((mask & kYakFellOffDeck) != 0) out.emplace_back("fall thru on deck");
  if ((mask & kYakFellOffSheer) != 0) out.emplace_back("fall thru on sheer");
  if ((mask & kYakFellOffSheerZ) != 0) out.emplace_back("fall thru on sheer z");
  if ((mask & kYakFellOffHull) != 0) out.emplace_back("fall thru on hull");
  return out;
}

YakSection YakSectionAt(const ImportedDesign& yak, double fraction, unsigned* fellThrough) {
  return sectionAt(yak, fraction, Member::Whole, fellThrough);
}

YakSection YakUpperSectionAt(const ImportedDesign& yak, double fraction, unsigned* fellThrough) {
  return sectionAt(yak, fraction, Member::Upper, fellThrough);
}

YakSection YakLowerSectionAt(const ImportedDesign& yak, double fraction, unsigned* fellThrough) {
  return sectionAt(yak, fraction, Member::Lower, fellThrough);
}

double YakCurveValueAt(const ImportedDesign& yak, double modelScale, double x, double position,
                       std::int16_t selector, std::uint8_t skip, unsigned* fellThrough) {
  if (skip != 0 || modelScale == 0.0) return 0.0;
  const double v = modelScale * position;
  // Inside the centre line the curve's centre height (deck or keel), beyond
  // the sheer the sheer's; between, the curve solved in the order it runs.
  const bool upper = selector == 1;
  const YakSection s =
      upper ? YakUpperSectionAt(yak, x, fellThrough) : YakLowerSectionAt(yak, x, fellThrough);
  const auto& c = s.curve;
  const Point3D& centre = upper ? c[1] : c[7];
  double value = 0.0;
  if (v <= centre.x) {
    value = centre.y;
  } else if (v >= c[4].x) {
    value = c[4].y;
  } else {
    value = upper ? SegmentYAtX(c[1], c[2], c[3], c[4], v) : SegmentYAtX(c[4], c[5], c[6], c[7], v);
  }
  return value / modelScale;
}

double ImportedCurveHeight(const Design& d, double x, double position, std::int16_t selector,
                           std::uint8_t skip) {
  // A design without an imported hull has nothing to follow.
  if (!d.imported) return 0.0;
  return YakCurveValueAt(*d.imported, d.modelScale, x, position, selector, skip);
}

unsigned TakeImportedCurveFallThrough() { return gFellThrough.exchange(0, std::memory_order_relaxed); }

std::string ImportedDesignProblem(const ImportedDesign& yak) {
  const int n = yak.yakSectionCount();
  if (n < 1) return "imported design without sections";
  const double start = yak.yakHull[1].x;
  const double end = yak.yakHull[13].x;
  if (!(end > start)) return "imported hull of no length";
  double before = start;
  for (int i = 1; i <= n; ++i) {
    const double at = yak.yakSections[static_cast<std::size_t>(i)].stationX;
    if (at < 0 || at > 100) return "imported section outside the hull";
    const double z = (end - start) * (at / 100);
    // Sections must follow one another along the hull; the first may sit on
    // the hull's start and the last on its end.
    if (i == 1 ? z < before : !(z > before)) return "imported sections out of order";
    before = z;
  }
  if (before > end) return "imported section beyond the hull";
  // The deck's middle pieces are continued from the start and end curves by
  // these handle lengths.
  if (yak.yakDeckStartHandle == 0.0 || yak.yakDeckEndHandle == 0.0) return "imported deck line of no length";
  return {};
}

}  // namespace kv
