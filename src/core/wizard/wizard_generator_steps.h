// The wizard generator's inner parts, shared by its files: the record
// builder, the lines it adds, and the one context that the generator's steps
// fill in order (wizard_generators.cpp; the covered-ends decks in
// wizard_covered_ends.cpp, the imported hull in wizard_imported_hull.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/generated_design.h"
#include "core/wizard/imported_hull_lines.h"
#include "core/wizard/wizard_state.h"

namespace kv::generator {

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

struct Locks {
  int x, y, z;
};
inline constexpr Locks kFree{0, 0, 0};
inline constexpr Locks kCentrePlane{0, 0, 1};
inline constexpr Locks kTip{1, 0, 1};
inline constexpr Locks kSlidesLengthwise{0, 1, 1};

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
  // The id the next vertex will get.
  int nextVertex() const { return static_cast<int>(d_.vertices.size()) + 1; }
  int lastVertex() const { return static_cast<int>(d_.vertices.size()); }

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
Line addLine(Builder& b, const std::array<Point3D, 7>& p, int ownBow, int ownStern, LineLocks lk);

// A segment's four vertices: start, its handle, the end's handle, end.
using Quad = std::array<int, 4>;
inline Quad forwardQuad(const Line& l) { return {l.c[0], l.c[1], l.c[2], l.c[3]}; }
inline Quad aftQuad(const Line& l) { return {l.c[3], l.c[4], l.c[5], l.c[6]}; }
inline int segment(Builder& b, const Quad& q, int cutType = 0, int cutVertex = 0) {
  return b.segment(q[0], q[1], q[2], q[3], cutType, cutVertex);
}

// The hull's chine lines: chine point i of the widest section (0 the sheer,
// n the keel) with its handles, its two ends on the bow and stern profiles
// (or on the transom) and the handles next to them.
struct HullLines {
  std::vector<Point3D> mid, fwd, aft, bowEnd, sternEnd, bowHandle, sternHandle;
  std::array<Point3D, 5> bow{}, stern{};  // profile control points 1..4
};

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

// One generation: the wizard's state and the style's row, what follows from
// them, and the records as the steps add them, each step in the file's order.
struct Generation {
  Generation(const WizardState& state, const GeneratorRow& styleRow);
  Generation(const Generation&) = delete;
  Generation& operator=(const Generation&) = delete;

  const WizardState& s;
  const GeneratorRow& row;
  int n = 0;              // hull panels
  int D = 0;              // deck panels
  std::size_t N = 0;      // hull lines with the sheer and the keel: n + 1
  std::size_t seams = 0;  // D - 1
  bool transom = false;
  bool outer = false;  // the deck lines start at the outer edge
  // A recessed cockpit is a kayak cockpit whose opening is the recess
  // round the cockpit; the cockpit's own rim lies inside it.
  bool recessed = false;
  bool kayak = false;
  bool ends = false;  // covered ends
  // The hull comes from the open design's imported hull.
  bool importedHull = false;

  // Which seams end on the transom's top edge and which run into the cockpit.
  std::vector<bool> onTransom, cut;
  ImportedHullLines yakLines;
  HullLines h;

  GeneratedDesign d;
  Builder b{d};

  // Points.
  DeckCentre centre;
  int bow = 0, stern = 0;
  Line sheer;
  int corner = 0;  // the transom's top corner, or the stern tip
  std::array<int, 11> sheerPlanPoints{};
  std::vector<SeamIds> seam;
  int p2 = 0, p3 = 0;  // the bow profile's handles
  Line keel;
  int q3 = 0, q2 = 0;      // the stern profile's handles
  std::vector<Line> hull;  // hull lines 1..n-1
  std::vector<std::vector<Quad>> hullQuads;
  std::array<int, 7> rim{};  // a recessed cockpit's own rim

  // Segments. The transom's outline: its straight pieces in the order they
  // are written (each runs from its point toward the middle of the top
  // edge, to the point of the piece before it), and the piece that leaves
  // each point. Position 0 of the list stays empty.
  std::vector<std::int16_t> edges{0};
  std::vector<int> edgeFrom;
  std::vector<int> centreSegs;
  int s1 = 0, s2 = 0;  // the sheer's two segments
  std::vector<int> sheerPlan;
  int edgePoint = 0;  // the outermost point of the transom's top edge so far
  int cornerLink = 0;
  std::vector<std::vector<int>> seamSegs;
  // Covered ends from the outer edge with a transom: the sheer line is
  // written as the two pieces outside the open middle.
  bool sheerPieces = false;
  std::vector<std::vector<int>> hullSegs;
  std::vector<int> rimPlan;

  // Chines.
  int centreChine = 0;
  std::vector<int> endChine;
  int sheerChine = 0;
  int keelChine = 0;

  // A straight piece of the transom's outline.
  int edge(int from, int to);
  // A chine whose last segment ends on the transom's outline, with the
  // outline's pieces from there to the middle of the top edge.
  std::vector<int> toStern(std::vector<int> c) const;
};

// ---- covered ends (wizard_covered_ends.cpp) ----

// A seam whose stern end lies level with the transom's corner.
bool cornerSeam(const WizardState& s, std::size_t seams);
// The deck's outline round the open middle, its points in id order.
DeckCentre coveredEndsCentre(Builder& b, const WizardState& s, const Point3D& sternCentre);
// The deck chines, fore and aft parts stepping outward by turns; returns
// the sheer chine, the last.
int coveredEndsChines(Generation& g);
// The sliding points of a covered-ends deck.
void coveredEndsFloaters(Generation& g, int originChine);

// ---- the imported hull (wizard_imported_hull.cpp) ----

// Why the imported-hull style cannot be built; empty when it can.
std::string importedHullRefusal(const WizardState& s);
// The imported hull's lines in g.yakLines, or why not.
std::string buildImportedLines(Generation& g);
// The file's length, water and imported block.
void setUpImportedDesign(Generation& g);
// The keel and the profiles of an imported hull in the places the drawn
// hulls keep them.
HullLines importedHullLines(const ImportedHullLines& y, std::size_t N);
// An imported hull line with its three segments' quads.
Line addImportedLine(Builder& b, const std::array<Point3D, 11>& p, std::vector<Quad>& quads);
// The imported sheer in plan, a plan list of its own.
std::array<int, 11> addImportedSheerPlanPoints(Builder& b, const ImportedDesign& yak);
std::vector<int> addImportedSheerPlanSegments(Builder& b, const std::array<int, 11>& c);

}  // namespace kv::generator
