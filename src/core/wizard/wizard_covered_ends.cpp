// The covered-ends decks: a deck over the bow and one over the stern, open
// between. The deck's outline runs round the opening along the sheer; every
// seam runs into the opening, and each deck chine is a fore part and an aft
// part stepping outward by turns.
#include <cstddef>
#include <iterator>
#include <vector>

#include "core/wizard/wizard_generator_steps.h"

namespace kv::generator {

namespace {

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

}  // namespace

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
int coveredEndsChines(Generation& g) {
  const std::vector<int>& outline = g.centreSegs;
  const int sheerFore = g.s1, sheerAft = g.s2;
  const bool sheerPieces = g.sheerPieces;
  const int in1 = outline[2], in2 = outline[3];  // the sheer along the opening
  std::vector<std::vector<int>> fore{{outline[0], outline[1], in1}}, aft{{in2, outline[4], outline[5]}};
  for (const std::vector<int>& s : g.seamSegs) {
    fore.push_back({s[0], s[1], s[2], in1});
    aft.push_back({in2, s[3], s[4], s[5]});
  }
  fore.push_back(sheerPieces ? std::vector<int>{sheerFore, in1} : std::vector<int>{sheerFore});
  aft.push_back(sheerPieces ? std::vector<int>{in2, sheerAft} : std::vector<int>{sheerAft});
  int id = 0;
  for (std::size_t c = 1; c + 1 < 2 * fore.size(); ++c) {
    std::vector<int> chine = fore[(c + 1) / 2];
    const std::vector<int>& a = aft[c / 2];
    chine.insert(chine.end(), a.begin(), a.end());
    id = g.b.chine(g.toStern(std::move(chine)));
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

// The seams' points on the opening's edges slide on the deck outline and
// the opening's corners on the sheer; a seam's start and end slide on the
// line it leaves. With a standard stern each seam's four come together;
// with a transom the edges' points come first.
void coveredEndsFloaters(Generation& g, int originChine) {
  GeneratedDesign& d = g.d;
  for (const SeamIds& m : g.seam) {
    if (!g.transom) d.floaters.emplace_back(m.start, originChine);
    if (m.cut) {
      d.floaters.emplace_back(m.mid, g.centreChine);
      d.floaters.emplace_back(m.rimAft, g.centreChine);
    }
    if (!g.transom) d.floaters.emplace_back(m.end, originChine);
  }
  d.floaters.emplace_back(g.centre.rimFore[3], g.sheerChine);
  d.floaters.emplace_back(g.centre.rimAft[0], g.sheerChine);
  for (std::size_t j = 0; j < g.seams && g.transom; ++j) {
    d.floaters.emplace_back(g.seam[j].start, originChine);
    if (!g.onTransom[j]) d.floaters.emplace_back(g.seam[j].end, originChine);
  }
}

}  // namespace kv::generator
