#include "core/wizard/deck_styles.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/segment_solve.h"
#include "core/geometry/small_helpers.h"
#include "core/geometry/vectors.h"
#include "core/wizard/imported_seed.h"
#include "core/wizard/wizard_editors.h"
#include "core/wizard/wizard_pages.h"

namespace kv {

std::optional<DeckStyleShape> DeckStyleShapeOf(int deckStyle) {
  if (deckStyle == 907) return std::nullopt;
  for (const DeckStyleRow& row : DeckStyleTable()) {
    if (row.code == deckStyle) return DeckStyleShape{row.option, row.lines, row.sternIsTransom};
  }
  return std::nullopt;
}

namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kCyan = rgb(0, 255, 255);

using DO = DeckOption;

// One cubic Bezier segment of the deck, start, handles, end.
struct Curve {
  Point3D p0, p1, p2, p3;
};

bool finite(const Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The height of a crown circle's upper arc at the half-breadth z.
double arcY(const SectionCircle& k, double z) { return CircleProfileHeight(k, z) + k.centreY; }

// How far a crown of radius r rises from the half-breadth z to its top. A
// half-breadth beyond the radius rises by the whole radius, never by the root
// of a negative number.
double sagitta(double r, double z) {
  if (!(r > 0.0)) return 0.0;
  const double zz = std::min(std::abs(z), r);
  return r - std::sqrt(r * r - zz * zz);
}

double xWidest(const WizardState& s) { return s.sliderBeamAtLengthPercent / 100.0 * s.previewLength; }

Curve planSheerFwd(const WizardState& s) {
  return {s.sheerBow, s.sheerBowHandle, s.sheerWidestFwd, s.sheerWidest};
}
Curve planSheerAft(const WizardState& s) {
  return {s.sheerWidest, s.sheerWidestAft, s.sheerSternHandle, s.sheerStern};
}
Curve profileFwd(const WizardState& s) {
  return {s.centerBow, s.centerBowHandle, s.centerWidestFwd, s.centerWidest};
}
Curve profileAft(const WizardState& s) {
  return {s.centerWidest, s.centerWidestAft, s.centerSternHandle, s.centerStern};
}
Curve foreRidge(const WizardState& s) {
  return {s.sheerBow, s.deckBowHandle, s.frontDeckHandle, s.frontDeck};
}
// The afterdeck ridge: from the crest (covered deck) or the back deck point,
// to the transom's top on the centre line or the sheer's stern end.
Curve aftRidge(const WizardState& s, const DeckStyleShape& st) {
  const Point3D& start = st.family == DO::CoveredDeck ? s.frontDeck : s.deckBack;
  return {start, s.deckBackHandle, s.deckSternHandle, st.transom ? s.deckSternCrown : s.sheerStern};
}
// The edges of the opening: the rim of a kayak cockpit, the recess of a
// recessed one, the foredeck's aft edge of covered ends...
Curve openingFront(const WizardState& s) {
  return {s.frontDeck, s.rimFrontHandle, s.rimSideFwdHandle, s.rimSide};
}
// ... and its back edge, taken from its side toward the centre line.
Curve openingBack(const WizardState& s, const DeckStyleShape& st) {
  if (st.family == DO::CoveredEnds) return {s.rimSideAft, s.rimSideAftHandle, s.rimBackHandle, s.deckBack};
  return {s.rimSide, s.rimSideAftHandle, s.rimBackHandle, s.deckBack};
}

Point3D atX(const Curve& c, double x) { return SegmentPointAtX(c.p0, c.p1, c.p2, c.p3, x); }
Point3D atZ(const Curve& c, double z) { return SegmentPointAtZ(c.p0, c.p1, c.p2, c.p3, z); }
// A seam's end on a ridge at x, on the centre line: x is held to the ridge's
// ends, so that no end is ever taken from beyond the curve, where its
// cubic runs off without bound.
Point3D onRidge(const Curve& c, double x) {
  const double xx = std::clamp(x, std::min(c.p0.x, c.p3.x), std::max(c.p0.x, c.p3.x));
  return Point3D{xx, atX(c, xx).y, 0.0};
}

// ---- starting points ---------------------------------------------------------------------

void setUpSheer(WizardState& s, double xw) {
  const double L = s.previewLength;
  s.sheerBow = Point3D{0.0, s.btp1.y, s.btp1.z};
  s.sheerStern = Point3D{L, s.stp1.y, s.stp1.z};
  s.sheerSternMirror = Point3D{L, s.stp1.y, -s.stp1.z};
  s.sheerWidest = Point3D{xw, s.hp1.y, s.hp1.z};
  s.sheerWidestMirror = Point3D{xw, s.hp1.y, -s.hp1.z};
  s.sheerWidestFwd = Point3D{xw - L / 6.0, s.hp1.y, s.hp1.z};
  s.sheerWidestAft = Point3D{xw + L / 6.0, s.hp1.y, s.hp1.z};
  s.sheerBowHandle = MirrorAcrossMidplane(s.sheerWidest, s.sheerBow, s.sheerWidestFwd);
  s.sheerSternHandle = MirrorAcrossMidplane(s.sheerWidest, s.sheerStern, s.sheerWidestAft);
  s.centerBow = Point3D{s.btp1.x, s.btp1.y, 0.0};
  s.centerWidest = Point3D{xw, s.hp1.y, 0.0};
  s.centerWidestFwd = Point3D{xw - L / 6.0, s.hp1.y, 0.0};
  s.centerWidestAft = Point3D{xw + L / 6.0, s.hp1.y, 0.0};
  s.centerBowHandle = MirrorAcrossMidplane(s.centerWidest, s.centerBow, s.centerWidestFwd);
  s.centerStern = Point3D{L, s.stp1.y, 0.0};
  s.centerSternHandle = MirrorAcrossMidplane(s.centerWidest, s.centerStern, s.centerWidestAft);
}

struct CockpitSize {
  double length = 0.0, width = 0.0, aftToCG = 0.0;  // inches
};

// How far the bow's top stands from the sheer of the widest section.
double bowRise(const WizardState& s) { return std::abs(s.btp1.y - s.hp1.y); }

// The height the set-up gives the deck point that carries the crown
// (CrownPointOf): the covered deck's crest seven eighths of the bow's rise
// above the sheer, the covered ends' back point a third of the half-beam, a
// cockpit deck's back point a third of the rise. It never stands higher
// above the sheer than the half-beam: a crown beyond a half circle would not
// come down to the sheer points (a narrow section under a high bow).
double crownPointHeight(const WizardState& s, DeckOption family) {
  const double halfBeam = std::abs(s.hp1.z);
  switch (family) {
    case DO::CoveredDeck:
      return std::min(s.hp1.y + bowRise(s) * 7.0 / 8.0, s.hp1.y + halfBeam);
    case DO::CoveredEnds:
      return s.hp1.y + halfBeam / 3.0;
    case DO::KayakCockpit:
    case DO::RecessedKayakCockpit:
      break;
  }
  return std::min(s.hp1.y + bowRise(s) / 3.0, s.hp1.y + halfBeam);
}

// The deck ridge's points on the centre line: where the foredeck ends and
// the afterdeck begins, with their handles.
void setUpRidge(WizardState& s, const DeckStyleShape& st, double xw, const CockpitSize& c) {
  const double L = s.previewLength;
  const double rise = bowRise(s);
  const double high = s.hp1.y + rise * 7.0 / 8.0;
  switch (st.family) {
    case DO::CoveredDeck: {
      // One crest at the widest station; the ridge runs through it.
      const double crest = crownPointHeight(s, st.family);
      s.frontDeck = Point3D{xw, crest, 0.0};
      s.frontDeckHandle = Point3D{xw - L / 6.0, crest, 0.0};
      s.deckBackHandle = Point3D{xw + L / 6.0, crest, 0.0};
      s.deckSternHandle = MirrorAcrossMidplane(s.frontDeck, s.centerStern, s.deckBackHandle);
      break;
    }
    case DO::CoveredEnds: {
      const double low = crownPointHeight(s, st.family);
      s.frontDeck = Point3D{xw - L / 4.0, high, 0.0};
      s.deckBack = Point3D{xw + L / 4.0, low, 0.0};
      s.frontDeckHandle = Point3D{s.frontDeck.x - L / 10.0, low, 0.0};
      s.deckBackHandle = Point3D{s.deckBack.x + L / 12.0, low, 0.0};
      s.deckSternHandle = MirrorAcrossMidplane(s.deckBack, s.centerStern, s.deckBackHandle);
      break;
    }
    case DO::KayakCockpit:
    case DO::RecessedKayakCockpit: {
      // The paddler sits at the widest station; the cockpit's back is the
      // aft-to-CG distance behind it. A recess reaches a fifth of the cockpit
      // length behind the rim and a quarter ahead of it.
      const bool recessed = st.family == DO::RecessedKayakCockpit;
      const double back = xw + c.aftToCG;
      const double backY = crownPointHeight(s, st.family);
      if (recessed) {
        s.innerRimBack = Point3D{back, backY, 0.0};
        s.deckBack = Point3D{back + c.length / 5.0, backY, 0.0};
        s.innerRimFront = Point3D{back - c.length, s.hp1.y + rise / 2.0, 0.0};
        s.frontDeck = Point3D{s.innerRimFront.x - c.length / 4.0, high, 0.0};
      } else {
        s.deckBack = Point3D{back, backY, 0.0};
        s.frontDeck = Point3D{back - c.length, high, 0.0};
      }
      s.frontDeckHandle = Point3D{s.frontDeck.x - L / 12.0, s.frontDeck.y, 0.0};
      s.deckBackHandle = Point3D{s.deckBack.x + L / 12.0, s.deckBack.y, 0.0};
      s.deckSternHandle = MirrorAcrossMidplane(s.deckBack, s.sheerStern, s.deckBackHandle);
      break;
    }
  }
  s.deckBowHandle = MirrorAcrossMidplane(s.frontDeck, s.centerBow, s.frontDeckHandle);
  // A transom's top is crowned like the deck across the front deck point:
  // its middle stands above its corners by that crown's rise.
  const SectionCircle crown = CircleThrough3Points(s.sheerWidestMirror, s.frontDeck, s.sheerWidest);
  const double raise = st.transom ? sagitta(crown.radius, s.stp1.z) : 0.0;
  s.deckSternCrown = Point3D{L, s.stp1.y + raise, 0.0};
}

// The handles beside an opening's widest point: toward its front end by
// fwdMul/fwdDiv of the way, toward its back end by aftMul/aftDiv.
void sideHandles(const Point3D& side, double frontX, double backX, double fwdMul, double fwdDiv,
                 double aftMul, double aftDiv, Point3D& fwd, Point3D& aft) {
  fwd = Point3D{side.x - (side.x - frontX) * fwdMul / fwdDiv, side.y, side.z};
  aft = Point3D{side.x + (backX - side.x) * aftMul / aftDiv, side.y, side.z};
}

void setUpOpening(WizardState& s, const DeckStyleShape& st, double xw, const CockpitSize& c) {
  const double L = s.previewLength;
  const double w = c.width / 2.0;
  const SectionCircle back = CircleThrough3Points(s.sheerWidestMirror, s.deckBack, s.sheerWidest);
  switch (st.family) {
    case DO::CoveredDeck:
      return;
    case DO::KayakCockpit:
      s.rimSide = Point3D{xw, arcY(back, w), w};
      sideHandles(s.rimSide, s.frontDeck.x, s.deckBack.x, 1.0, 3.0, 1.0, 2.0, s.rimSideFwdHandle,
                  s.rimSideAftHandle);
      s.rimFrontHandle = Point3D{s.frontDeck.x, s.frontDeck.y, w / 2.0};
      s.rimBackHandle = Point3D{s.deckBack.x, s.deckBack.y, w / 2.0};
      return;
    case DO::RecessedKayakCockpit: {
      // The recess reaches halfway from the rim to the sheer; the rim sits
      // at the recess side's height.
      const double zr = (w + s.hp1.z) / 2.0;
      const double h = arcY(back, zr);
      s.innerRimSide = Point3D{xw, h, w};
      s.rimSide = Point3D{xw, h, zr};
      sideHandles(s.innerRimSide, s.frontDeck.x, s.deckBack.x, 1.0, 3.0, 1.0, 2.0, s.innerRimSideFwdHandle,
                  s.innerRimSideAftHandle);
      s.innerRimFrontHandle = Point3D{s.innerRimFront.x, s.innerRimFront.y, c.width / 4.0};
      s.innerRimBackHandle = Point3D{s.innerRimBack.x, s.innerRimBack.y, c.width / 4.0};
      sideHandles(s.rimSide, s.frontDeck.x, s.deckBack.x, 1.0, 2.0, 7.0, 8.0, s.rimSideFwdHandle,
                  s.rimSideAftHandle);
      // From the outer edge the recess's ends dip halfway to the rim.
      const bool edge = st.lines == DeckLines::OuterEdge;
      s.rimFrontHandle =
          Point3D{s.frontDeck.x, edge ? (s.frontDeck.y + s.innerRimFront.y) / 2.0 : s.frontDeck.y, zr / 2.0};
      s.rimBackHandle =
          Point3D{s.deckBack.x, edge ? (s.deckBack.y + s.innerRimBack.y) / 2.0 : s.deckBack.y, zr / 2.0};
      return;
    }
    case DO::CoveredEnds: {
      // The open middle's corners lie on the sheer, a sixth of the length
      // ahead of the widest station and a fifth behind it.
      const Point3D fore = atX(planSheerFwd(s), xw - L / 6.0);
      const Point3D aft = atX(planSheerAft(s), xw + L / 5.0);
      s.rimSide = Point3D{xw - L / 6.0, fore.y, fore.z};
      s.rimSideAft = Point3D{xw + L / 5.0, aft.y, aft.z};
      s.rimSideFwdHandle = Point3D{s.rimSide.x - (s.rimSide.x - s.frontDeck.x) / 3.0,
                                   s.rimSide.y + 0.1 * s.frontDeck.y, 0.9 * s.rimSide.z};
      s.rimSideAftHandle = Point3D{s.rimSideAft.x + (s.deckBack.x - s.rimSideAft.x) / 2.0,
                                   s.rimSideAft.y + 0.1 * s.deckBack.y, 0.9 * s.rimSideAft.z};
      // The handles next to the ridge points never reach over them toward
      // the open middle, nor above them.
      s.rimFrontHandle = MirrorAcrossMidplane(s.rimSide, s.frontDeck, s.rimSideFwdHandle);
      s.rimFrontHandle.x = std::max(s.rimFrontHandle.x, s.frontDeck.x);
      s.rimFrontHandle.y = std::min(s.rimFrontHandle.y, s.frontDeck.y);
      s.rimBackHandle = MirrorAcrossMidplane(s.rimSideAft, s.deckBack, s.rimSideAftHandle);
      s.rimBackHandle.x = std::min(s.rimBackHandle.x, s.deckBack.x);
      s.rimBackHandle.y = std::min(s.rimBackHandle.y, s.deckBack.y);
      return;
    }
  }
}

// ---- seams ---------------------------------------------------------------------------------

struct Seam {
  Point3D fwdEnd, fwdHandle, midFwdHandle, mid, midAft, midAftHandle, aftHandle, aftEnd;
  bool onRim = false;
  bool onTransom = false;

  bool allFinite() const {
    for (const Point3D* p :
         {&fwdEnd, &fwdHandle, &midFwdHandle, &mid, &midAft, &midAftHandle, &aftHandle, &aftEnd}) {
      if (!finite(*p)) return false;
    }
    return true;
  }
};

// What every seam of one pass shares.
struct SeamPass {
  const WizardState& s;
  DeckStyleShape st;
  int D;
  double L, xw;
  // Where a centre-line seam's aft ends start on the ridge (and for a
  // transom, the ridge's run to the stern before the path turns across the
  // transom's top).
  double aftStart = 0.0, aftRun = 0.0;
  SectionCircle transomTop{};

  SeamPass(const WizardState& state, const DeckStyleShape& shape, int d)
      : s(state), st(shape), D(d), L(state.previewLength), xw(state.sheerWidest.x) {
    const double crownX = s.deckSternCrown.x;
    if (!st.transom) {
      aftStart = st.family == DO::CoveredEnds ? s.deckBack.x : L - L / 4.0;
      aftRun = L - aftStart;
    } else {
      switch (st.family) {
        case DO::CoveredDeck:
          aftStart = 0.6 * L + 0.4 * L * 9.0 / 18.0;
          break;
        case DO::CoveredEnds:
          aftStart = s.deckBack.x + 0.4 * crownX * 9.0 / 36.0;
          break;
        case DO::KayakCockpit:
        case DO::RecessedKayakCockpit:
          aftStart = s.deckBack.x + 9.0 / 26.0 * 0.575 * crownX;
          break;
      }
      aftRun = crownX - aftStart;
      transomTop = CircleThrough3Points(s.sheerStern, s.deckSternCrown, s.sheerSternMirror);
    }
  }

  // The transom's top at the half-breadth z, held within its corners.
  Point3D onTransomTop(double z) const {
    const double zz = std::clamp(z, 0.0, std::max(s.stp1.z, 0.0));
    const double y = s.stp1.z > 0.0 ? arcY(transomTop, zz) : s.deckSternCrown.y;
    return Point3D{L, y, zz};
  }

  // The half-breadth step of seam i across a width.
  double step(double width, int i) const { return width / D * (i + 1); }

  void ends(Seam& m, int i, double zi) const {
    const bool ends = st.family == DO::CoveredEnds;
    if (st.lines == DeckLines::Centerline) {
      // Fanning out from the ridge: the fore ends divide the ridge's first
      // stretch into D steps, the innermost seam farthest aft.
      const double reach = ends && !st.transom ? s.frontDeck.x : L / 4.0;
      const double xF = reach - step(reach, i);
      m.fwdEnd = onRidge(foreRidge(s), xF);
      if (!st.transom) {
        const double xA = aftStart + step(aftRun, i);
        m.aftEnd = onRidge(aftRidge(s, st), xA);
        return;
      }
      // With a transom the aft ends walk along the ridge to the stern and on
      // across the transom's top toward its corner; a path that starts at or
      // behind the stern stops at the corner.
      const double along = (aftRun + s.stp1.z) * ((i + 1.0) / D);
      if (along < aftRun) {
        m.aftEnd = onRidge(aftRidge(s, st), aftStart + along);
      } else {
        m.aftEnd = onTransomTop(along - aftRun);
        m.onTransom = true;
      }
      return;
    }
    // From the outer edge: each seam starts and ends on the sheer at its own
    // half-breadth (covered ends: at that of its place on the deck edges).
    const double zF = ends ? step(s.rimSide.z, i) : zi;
    const Point3D f = atZ(planSheerFwd(s), zF);
    m.fwdEnd = Point3D{f.x, f.y, zF};
    double zA = ends && !st.transom ? step(s.rimSideAft.z, i) : zF;
    if (st.transom) {
      // A seam exactly at the transom's corner ends on the sheer just outside it.
      if (zA == s.stp1.z) zA *= 1.05;
      if (zA < s.stp1.z) {
        m.aftEnd = onTransomTop(zA);
        m.onTransom = true;
        return;
      }
    }
    const Point3D a = atZ(planSheerAft(s), zA);
    m.aftEnd = Point3D{a.x, a.y, zA};
  }

  // Where the seam crosses the widest station or meets the opening, with
  // the handles there.
  void middle(Seam& m, int i, double zi) const {
    const double span = (m.aftEnd.x - m.fwdEnd.x) / 6.0;
    auto acrossDeck = [&](const SectionCircle& crown, double z) {
      m.mid = Point3D{xw, arcY(crown, z), z};
      m.midAft = m.mid;
      m.midFwdHandle = Point3D{xw - span, m.mid.y, z};
      m.midAftHandle = Point3D{xw + span, m.mid.y, z};
    };
    auto quarterHandles = [&](double zFactor) {
      m.midFwdHandle = Point3D{m.mid.x + (m.fwdEnd.x - m.mid.x) / 4.0, m.mid.y, zFactor * m.mid.z};
      m.midAftHandle =
          Point3D{m.midAft.x + (m.aftEnd.x - m.midAft.x) / 4.0, m.midAft.y, zFactor * m.midAft.z};
    };
    switch (st.family) {
      case DO::CoveredDeck:
        acrossDeck(CircleThrough3Points(s.sheerWidestMirror, s.frontDeck, s.sheerWidest), zi);
        return;
      case DO::CoveredEnds: {
        const double zF = step(s.rimSide.z, i), zA = step(s.rimSideAft.z, i);
        const Point3D f = atZ(openingFront(s), zF), a = atZ(openingBack(s, st), zA);
        m.mid = Point3D{f.x, f.y, zF};
        m.midAft = Point3D{a.x, a.y, zA};
        quarterHandles(!st.transom && st.lines == DeckLines::Centerline ? 0.9 : 1.0);
        return;
      }
      case DO::KayakCockpit:
      case DO::RecessedKayakCockpit: {
        const double w = s.rimSide.z;
        // A seam exactly at the opening's side is moved inside it.
        const double z = zi == w ? w - 0.1 : zi;
        if (z > w) {
          acrossDeck(CircleThrough3Points(s.sheerWidestMirror, s.rimSide, s.sheerWidest), z);
          return;
        }
        m.onRim = true;
        const Point3D f = atZ(openingFront(s), z), a = atZ(openingBack(s, st), z);
        m.mid = Point3D{f.x, f.y, z};
        m.midAft = Point3D{a.x, a.y, z};
        if (st.family == DO::KayakCockpit && st.transom) {
          m.midFwdHandle = Point3D{xw - span, m.mid.y, z};
          m.midAftHandle = Point3D{xw + span, m.midAft.y, z};
        } else {
          quarterHandles(1.0);
        }
        return;
      }
    }
  }

  Seam seam(int i) const {
    Seam m;
    const double zi = step(s.hp1.z, i);
    ends(m, i, zi);
    middle(m, i, zi);
    // The covered deck from the outer edge lets its handles go where the
    // mirror puts them; every other style keeps them within the seam.
    const bool clamp = !(st.family == DO::CoveredDeck && st.lines == DeckLines::OuterEdge);
    if (clamp) {
      m.midFwdHandle.x = std::max(m.midFwdHandle.x, m.fwdEnd.x);
      m.midAftHandle.x = std::min(m.midAftHandle.x, m.aftEnd.x);
    }
    m.fwdHandle = MirrorAcrossMidplane(m.mid, m.fwdEnd, m.midFwdHandle);
    m.aftHandle = MirrorAcrossMidplane(m.midAft, m.aftEnd, m.midAftHandle);
    if (clamp) {
      if (m.fwdHandle.z > m.mid.z) m.fwdHandle.z = m.mid.z;
      if (m.aftHandle.z > m.midAft.z) m.aftHandle.z = m.midAft.z;
      if (m.fwdHandle.x < m.fwdEnd.x) m.fwdHandle.x = m.fwdEnd.x;
      if (m.aftHandle.x > m.aftEnd.x) m.aftHandle.x = m.aftEnd.x;
    }
    return m;
  }
};

// ---- drawing -------------------------------------------------------------------------------

void plan(PictureSurface* v, const Curve& c) {
  if (v) DrawBezierXZ(*v, c.p0, c.p1, c.p2, c.p3);
}
void profile(PictureSurface* v, const Curve& c) {
  if (v) DrawBezierXY(*v, c.p0, c.p1, c.p2, c.p3);
}
void circleXZ(PictureSurface* v, const Point3D& p, double r) {
  if (v) v->circle(p.x, p.z, r, kBlack);
}
void circleXY(PictureSurface* v, const Point3D& p, double r) {
  if (v) v->circle(p.x, p.y, r, kBlack);
}

void drawDeck(const WizardState& s, const DeckStyleShape& st, PictureSurface* top, PictureSurface* side) {
  for (PictureSurface* v : {top, side}) {
    if (!v) continue;
    v->setFillStyle(FillStyle::Solid);
    v->setFillColor(kCyan);
  }
  const double r = s.pickRadius;
  const bool covered = st.family == DO::CoveredDeck;
  plan(top, planSheerFwd(s));
  plan(top, planSheerAft(s));
  circleXZ(top, s.sheerBow, r);
  // A transom's top shows its middle in profile; a pointed stern its end in plan.
  if (st.transom && !covered) {
    circleXY(side, s.deckSternCrown, r);
  } else {
    circleXZ(top, s.sheerStern, r);
  }
  circleXZ(top, s.sheerWidest, r);
  circleXZ(top, s.sheerWidestMirror, r);
  profile(side, profileFwd(s));
  profile(side, profileAft(s));
  profile(side, foreRidge(s));
  profile(side, aftRidge(s, st));
  if (!covered) {
    const Curve back = st.family == DO::CoveredEnds
                           ? Curve{s.deckBack, s.rimBackHandle, s.rimSideAftHandle, s.rimSideAft}
                           : Curve{s.deckBack, s.rimBackHandle, s.rimSideAftHandle, s.rimSide};
    for (PictureSurface* v : {side, top}) {
      auto draw = v == side ? profile : plan;
      draw(v, openingFront(s));
      draw(v, back);
    }
    if (st.family == DO::RecessedKayakCockpit) {
      plan(top, Curve{s.innerRimFront, s.innerRimFrontHandle, s.innerRimSideFwdHandle, s.innerRimSide});
      plan(top, Curve{s.innerRimBack, s.innerRimBackHandle, s.innerRimSideAftHandle, s.innerRimSide});
    }
  }
  circleXY(side, s.frontDeck, r);
  circleXY(side, s.frontDeckHandle, r);
  if (!covered) circleXY(side, s.deckBack, r);
  circleXY(side, s.deckBackHandle, r);
  circleXY(side, s.deckBowHandle, r);
  circleXY(side, s.deckSternHandle, r);
  if (covered) return;
  circleXZ(top, s.frontDeck, r);
  circleXZ(top, s.deckBack, r);
  circleXZ(top, s.rimSide, r);
  circleXY(side, s.rimSide, r);
  if (st.family == DO::CoveredEnds) {
    circleXZ(top, s.rimSideAft, r);
    circleXY(side, s.rimSideAft, r);
  }
}

void drawSeam(const Seam& m, PictureSurface* top, PictureSurface* side) {
  const Curve fore{m.fwdEnd, m.fwdHandle, m.midFwdHandle, m.mid};
  const Curve aft{m.midAft, m.midAftHandle, m.aftHandle, m.aftEnd};
  plan(top, fore);
  plan(top, aft);
  profile(side, fore);
  profile(side, aft);
}

}  // namespace

void SetUpDeckStyle(WizardState& s, double lengthUnitFactor) {
  const std::optional<DeckStyleShape> st = DeckStyleShapeOf(s.deckStyle);
  if (!st) return;
  s.previewBeam = 2.0 * s.hp1.z;
  s.previewLength = s.boatLength;
  const double xw = xWidest(s);
  CockpitSize c;
  setUpSheer(s, xw);
  if (ReadsCockpitSize(s.deckStyle)) {
    // The pages refuse a cockpit that does not fit before the deck page
    // opens and the finish refuses it again; it leaves the deck's ridge and
    // opening unplaced.
    const CockpitCheck check = CheckCockpit(s, lengthUnitFactor);
    if (!check.ok) return;
    c = CockpitSize{check.length, check.width, check.aftToCG};
  }
  setUpRidge(s, *st, xw, c);
  setUpOpening(s, *st, xw, c);
}

std::optional<DeckCrown> SetUpCrownOf(const WizardState& s) {
  const std::optional<DeckStyleShape> st = DeckStyleShapeOf(s.deckStyle);
  if (!st) return std::nullopt;
  const bool cockpit = st->family == DO::KayakCockpit || st->family == DO::RecessedKayakCockpit;
  if (cockpit && !(s.hp1.z > 0.0)) return std::nullopt;
  const double xw = s.sliderBeamAtLengthPercent / 100.0 * s.boatLength;
  return DeckCrown{Point3D{xw, s.hp1.y, -s.hp1.z}, Point3D{xw, crownPointHeight(s, st->family), 0.0},
                   Point3D{xw, s.hp1.y, s.hp1.z}};
}

namespace {

void clearSeams(WizardState& s) {
  for (auto* list : {&s.seamFwdEnd, &s.seamFwdHandle, &s.seamAftEnd, &s.seamAftHandle, &s.seamMid,
                     &s.seamMidAft, &s.seamMidFwdHandle, &s.seamMidAftHandle}) {
    list->clear();
  }
  s.seamTally = 0;
  s.transomSeamCount = 0;
}

// The deck seams of a style, drawn into the views, with their counts.
void placeSeams(WizardState& s, const DeckStyleShape& st, PictureSurface* top, PictureSurface* side) {
  s.seamTally = 0;
  s.transomSeamCount = 0;
  const int D = s.deckPanelCount;
  const SeamPass pass(s, st, D);
  bool complete = true;
  for (int i = 0; i <= D - 2; ++i) {
    const Seam m = pass.seam(i);
    if (!m.allFinite()) {
      complete = false;
      continue;
    }
    const auto k = static_cast<std::size_t>(i);
    s.seamFwdEnd[k] = m.fwdEnd;
    s.seamFwdHandle[k] = m.fwdHandle;
    s.seamMidFwdHandle[k] = m.midFwdHandle;
    s.seamMid[k] = m.mid;
    s.seamMidAft[k] = m.midAft;
    s.seamMidAftHandle[k] = m.midAftHandle;
    s.seamAftHandle[k] = m.aftHandle;
    s.seamAftEnd[k] = m.aftEnd;
    if (m.onRim) ++s.seamTally;
    if (m.onTransom) ++s.transomSeamCount;
    drawSeam(m, top, side);
  }
  if (st.transom) {
    // One more than the seams that end on the transom: the first seam (from
    // 1) that ends beyond its corner, or D when none does.
    s.transomSeamSplit = D;
    for (std::size_t k = 0; k < s.seamAftEnd.size(); ++k) {
      if (s.seamAftEnd[k].z > s.stp1.z) {
        s.transomSeamSplit = static_cast<int>(k) + 1;
        break;
      }
    }
  }
  if (!complete) {
    clearSeams(s);
    s.seamError = kDeckSeamsMessage;
  }
}

}  // namespace

void PreviewDeckStyle(WizardState& s, PictureSurface* top, PictureSurface* side) {
  const std::optional<DeckStyleShape> st = DeckStyleShapeOf(s.deckStyle);
  if (!st) return;
  drawDeck(s, *st, top, side);
  placeSeams(s, *st, top, side);
}

// ---- the imported hull's deck ------------------------------------------------------------

namespace {

// The kayak cockpit with deck lines from the centre line on a standard
// stern: the deck the imported hull's style is built like.
constexpr DeckStyleShape kImportedDeckShape{DO::KayakCockpit, DeckLines::Centerline, false};

// An imported sheer or deck-line point in inches; its heights are kept
// downward.
Point3D fromImport(const Point3D& p) {
  return Point3D{p.x / kMmPerInch, -p.y / kMmPerInch, p.z / kMmPerInch};
}

// The imported curve that the first deck segment names as the cockpit's
// rim: a straight segment named "A", "B" or "C"; none otherwise.
const std::array<Point3D, 5>* importedRimCurve(const ImportedDesign& yak) {
  const YakDeckSegment& a = yak.yakDeckSegmentA;
  if (a.kind != 1) return nullptr;
  if (a.name == "A") return &yak.yakCurve1;
  if (a.name == "B") return &yak.yakCurve2;
  if (a.name == "C") return &yak.yakCurve3;
  return nullptr;
}

Point3D half(const Point3D& a, const Point3D& b) {
  return Point3D{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

}  // namespace

void SetUpImportedDeck(WizardState& s, double /*lengthUnitFactor*/) {
  s.importedDeckError.clear();
  if (!s.imported) {
    s.importedDeckError = kNoImportedHullMessage;
    return;
  }
  const ImportedDesign& yak = *s.imported;
  const double L = s.boatLength;
  s.previewBeam = YakHalfBeamMm(yak);
  s.previewLength = L;
  std::array<Point3D, 8> S{};
  for (std::size_t k = 1; k <= 7; ++k) S[k] = fromImport(yak.yakSheer[k]);
  s.sheerBow = Point3D{0.0, s.btp1.y, s.btp1.z};
  s.sheerStern = Point3D{L, s.stp1.y, s.stp1.z};
  s.sheerSternMirror = Point3D{L, s.stp1.y, -s.stp1.z};
  // The sheer is widest where the imported sheer's two halves meet, as wide
  // as the seeded section.
  s.sheerWidest = Point3D{S[4].x, S[4].y, s.hp1.z};
  s.sheerWidestMirror = Point3D{S[4].x, S[4].y, -s.hp1.z};
  s.sheerWidestFwd = Point3D{S[3].x, S[3].y, s.hp1.z};
  s.sheerWidestAft = Point3D{S[5].x, S[5].y, s.hp1.z};
  s.sheerBowHandle = MirrorAcrossMidplane(s.sheerWidest, s.sheerBow, s.sheerWidestFwd);
  s.sheerBowHandle.x = S[2].x;
  s.sheerBowHandle.y = S[2].y;
  s.sheerSternHandle = MirrorAcrossMidplane(s.sheerWidest, s.sheerStern, s.sheerWidestAft);
  s.sheerSternHandle.x = S[6].x;
  s.sheerSternHandle.y = S[6].y;
  s.centerBow = S[1];
  s.centerBowHandle = S[2];
  s.centerWidestFwd = S[3];
  s.centerWidest = S[4];
  s.centerWidestAft = S[5];
  s.centerSternHandle = S[6];
  s.centerStern = S[7];
  s.frontDeck = fromImport(yak.yakDeckStart[4]);
  s.frontDeckHandle = fromImport(yak.yakDeckStart[3]);
  s.deckBowHandle = fromImport(yak.yakDeckStart[2]);
  s.deckBack = fromImport(yak.yakDeckEnd[1]);
  s.deckBackHandle = fromImport(yak.yakDeckEnd[2]);
  s.deckSternHandle = fromImport(yak.yakDeckEnd[3]);
  s.deckSternCrown = Point3D{L, s.stp1.y, 0.0};

  // The cockpit's rim: the named imported curve, backward and moved to the
  // first deck segment's end, split at its middle into the rim's two halves.
  // Without one the rim is not known; points of an earlier deck must not
  // stand in for it.
  const std::array<Point3D, 5>* g = importedRimCurve(yak);
  if (!g) {
    for (Point3D* p :
         {&s.rimFrontHandle, &s.rimSideFwdHandle, &s.rimSide, &s.rimSideAftHandle, &s.rimBackHandle}) {
      *p = Point3D{};
    }
    s.importedDeckError = kImportedRimMessage;
    return;
  }
  const double shift = yak.yakDeckSegmentA.end.x / kMmPerInch;
  std::array<Point3D, 5> R{};
  for (std::size_t k = 1; k <= 4; ++k) {
    const Point3D& q = (*g)[5 - k];
    R[k] = Point3D{q.x / kMmPerInch + shift, 0.0, q.y / kMmPerInch};
  }
  const Point3D m01 = half(R[1], R[2]), m12 = half(R[2], R[3]), m23 = half(R[3], R[4]);
  const Point3D m012 = half(m01, m12), m123 = half(m12, m23), mid = half(m012, m123);
  const double yF = s.frontDeck.y;
  const double yB = s.deckBack.y;
  s.frontDeck = Point3D{R[1].x, yF, R[1].z};
  s.deckBack = Point3D{R[4].x, yB, R[4].z};
  s.rimFrontHandle = Point3D{m01.x, yF, m01.z};
  s.rimSideFwdHandle = Point3D{m012.x, yB, m012.z};
  s.rimSide = Point3D{mid.x, yB, mid.z};
  s.rimSideAftHandle = Point3D{m123.x, yB, m123.z};
  s.rimBackHandle = Point3D{m23.x, yB, m23.z};
}

void PreviewImportedDeck(WizardState& s, PictureSurface* top, PictureSurface* side) {
  if (!s.imported) return;
  plan(top, planSheerFwd(s));
  plan(top, planSheerAft(s));
  profile(side, profileFwd(s));
  profile(side, profileAft(s));
  profile(side, foreRidge(s));
  profile(side, aftRidge(s, kImportedDeckShape));
  if (!s.importedDeckError.empty()) {
    // No rim, so no seams to place round it.
    clearSeams(s);
    s.seamError = s.importedDeckError;
    return;
  }
  plan(top, openingFront(s));
  plan(top, Curve{s.deckBack, s.rimBackHandle, s.rimSideAftHandle, s.rimSide});
  placeSeams(s, kImportedDeckShape, top, side);
}

}  // namespace kv
