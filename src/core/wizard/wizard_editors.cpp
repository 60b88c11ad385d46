#include "core/wizard/wizard_editors.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/geometry/bezier.h"
#include "core/geometry/segment_solve.h"
#include "core/geometry/small_helpers.h"
#include "core/geometry/vectors.h"
#include "core/numbers/numbers.h"
#include "core/wizard/deck_styles.h"
#include "core/wizard/imported_seed.h"
#include "core/wizard/wizard_pages.h"

namespace kv {

namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
// The least gap the editors keep between a dragged point and its limit.
constexpr double kGap = 0.01;

double distance2D(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Every move over an editor records where the mouse is: the next press is
// tested there. A position that is not a number is not recorded.
bool recordMouse(WizardState& s, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  s.mouseX = x;
  s.mouseY = y;
  return true;
}

// Ends the deck views' drag when it holds one of the given points.
bool endDeckDrag(WizardState& s, DeckPoint a, DeckPoint b) {
  if (!s.dragging || (s.deckPicked != a && s.deckPicked != b)) return false;
  s.dragging = false;
  s.deckPicked = DeckPoint::None;
  return true;
}

// Ticks along the top and left edges, one per whole display unit from `from`
// to `to` (user units), the long ones every `longEvery` units.
void ruler(PictureSurface& v, double from, double to, double f, int longEvery, bool horizontal, double edge,
           double sign) {
  const int first = toInt(f * from);
  const int last = toInt(f * to);
  for (int i = first; i <= last; ++i) {
    const double at = f == 1.0 ? static_cast<double>(i) : i / f;
    const double len = i % longEvery == 0 ? 2.0 : 1.0;
    if (horizontal) {
      v.line(at, edge, at, edge - sign * len, kBlack);
    } else {
      v.line(edge, at, edge + sign * len, at, kBlack);
    }
  }
}

void handleCircle(PictureSurface& v, const Point3D& p, double r, Rgb fill) {
  v.setFillColor(fill);
  v.circle(p.z, p.y, r, kBlack);
}

void lineZY(PictureSurface& v, const Point3D& a, const Point3D& b) { v.line(a.z, a.y, b.z, b.y, kBlack); }

// The chine points of one end section and its chines to the widest section.
void drawEnd(PictureSurface& v, const WizardState& s, const std::vector<Point3D>& chines, const Point3D* p[4],
             bool transom, Rgb fill) {
  v.setFillStyle(FillStyle::Solid);
  v.setFillColor(fill);
  v.circle(p[0]->z, p[0]->y, s.pickRadius, kBlack);
  v.circle(p[3]->z, p[3]->y, s.pickRadius, kBlack);
  if (transom) {
    v.circle(p[1]->z, p[1]->y, s.pickRadius, kBlack);
    lineZY(v, *p[0], *p[1]);
    v.circle(p[2]->z, p[2]->y, s.pickRadius, kBlack);
    lineZY(v, *p[2], *p[3]);
  }
  for (std::size_t i = 0; i < chines.size(); ++i) {
    v.circle(chines[i].z, chines[i].y, s.pickRadius / 2.0, kBlack);
    if (i > 0) lineZY(v, chines[i - 1], chines[i]);
    if (i < s.stationMid.size()) lineZY(v, chines[i], s.stationMid[i]);
  }
}

void spaceEnd(std::vector<Point3D>& out, const Point3D& a, const Point3D& b, const Point3D& c,
              const Point3D& d, int n) {
  out.assign(static_cast<std::size_t>(n) + 1, Point3D{});
  std::vector<double> params(static_cast<std::size_t>(n) + 1, 0.0);
  SpacePointsOnBezier(a, b, c, d, n, params, out, 1);
  out.back() = d;
}

double maxTransomZ(const WizardState& s) {
  double z = 0.0;
  if (s.sternIsTransom) z = std::max({z, s.stp1.z, s.stp2.z, s.stp3.z});
  if (s.bowIsTransom) z = std::max({z, s.btp1.z, s.btp2.z, s.btp3.z});
  return z;
}

// z of a point on an end outline: never across the centre line and, on a
// transom, never wider than the sheer of the widest section.
double endZ(const WizardState& s, double x, bool transom) {
  double z = std::max(x, 0.0);
  if (transom) z = std::min(z, std::max(s.hp1.z, 0.0));
  return z;
}

Point3D* sectionPoint(WizardState& s, SectionPoint p) {
  switch (p) {
    case SectionPoint::hp1:
      return &s.hp1;
    case SectionPoint::hp2:
      return &s.hp2;
    case SectionPoint::hp3:
      return &s.hp3;
    case SectionPoint::hp4:
      return &s.hp4;
    case SectionPoint::hp5:
      return &s.hp5;
    case SectionPoint::hp6:
      return &s.hp6;
    case SectionPoint::hp7:
      return &s.hp7;
    case SectionPoint::btp1:
      return &s.btp1;
    case SectionPoint::btp2:
      return &s.btp2;
    case SectionPoint::btp3:
      return &s.btp3;
    case SectionPoint::btp4:
      return &s.btp4;
    case SectionPoint::stp1:
      return &s.stp1;
    case SectionPoint::stp2:
      return &s.stp2;
    case SectionPoint::stp3:
      return &s.stp3;
    case SectionPoint::stp4:
      return &s.stp4;
    case SectionPoint::None:
      break;
  }
  return nullptr;
}

// Whether the deck page, entered from this section, builds a crown the side
// editor would take. The page first parts a bow or stern top that stands
// level with the sheer from it by a hundredth of an inch, which leaves a
// crown with almost no rise: that is refused here as a level one is.
bool sectionGivesCrown(const WizardState& s) {
  WizardState next = s;
  NudgeSectionHeights(next);
  const std::optional<DeckCrown> crown = SetUpCrownOf(next);
  return !crown || crownExists(crown->sheerMirror, crown->crown, crown->sheer);
}

}  // namespace

// ---- section view ----------------------------------------------------------------------

void SetFrontViewScale(WizardState& s) {
  // On an imported hull the beam slider is not the boat's: its sections are
  // shown, and picked, at the imported sheer's own beam.
  const double importedBeam = s.imported ? 2.0 * YakHalfBeamMm(*s.imported) / kMmPerInch : 0.0;
  const double B = importedBeam > 0.0 && std::isfinite(importedBeam) ? importedBeam : s.sliderBeam;
  s.previewBeam = B;
  const double u = B / 2.0 * 0.75;
  s.frontViewUnit = u;
  s.frontViewLeft = -(u / 2.0) * 0.2;
  s.frontViewRight = u * 1.5 * 1.8;
  s.frontViewBottom = -(u / 2.0) * 0.2;
  s.frontViewTop = u * 1.5 * 1.4;
  s.pickRadius = (s.frontViewRight - s.frontViewLeft) / 100.0;
}

void UpdateSectionChines(WizardState& s) {
  const int n = std::clamp(s.hullPanelCount, kSliderHullPanels.minimum, kSliderHullPanels.maximum);
  s.stationMid.assign(static_cast<std::size_t>(n) + 1, Point3D{});
  std::vector<double> params(static_cast<std::size_t>(n) + 1, 0.0);
  SpacePointsOnBezierSplit(s.hp1, s.hp2, s.hp5, s.hp6, s.hp7, s.hp3, s.hp4, n, params, s.stationMid, 1);
  s.stationMid.front() = s.hp1;
  s.stationMid.back() = s.hp4;
  spaceEnd(s.stationStern, s.stp1, s.stp2, s.stp3, s.stp4, n);
  spaceEnd(s.stationBow, s.btp1, s.btp2, s.btp3, s.btp4, n);
}

void DrawWizardFrontView(WizardState& s, PictureSurface& v, double f) {
  v.clear();
  SetFrontViewScale(s);
  v.setScale(s.frontViewLeft, s.frontViewTop, s.frontViewRight, s.frontViewBottom);
  v.line(0.0, s.frontViewBottom, 0.0, s.frontViewTop, kBlack);
  v.line(s.frontViewLeft, 0.0, s.frontViewRight, 0.0, kBlack);
  const int longEvery = f == 1.0 ? 12 : 10;
  ruler(v, s.frontViewLeft, s.frontViewRight, f, longEvery, true, s.frontViewTop, 1.0);
  ruler(v, s.frontViewBottom, s.frontViewTop, f, longEvery, false, s.frontViewLeft, 1.0);

  v.setFillStyle(FillStyle::Solid);
  const double r = s.pickRadius;
  handleCircle(v, s.hp1, r, rgb(0, 0, 255));
  handleCircle(v, s.hp2, r, rgb(0, 255, 17));
  lineZY(v, s.hp1, s.hp2);
  handleCircle(v, s.hp3, r, rgb(255, 17, 17));
  handleCircle(v, s.hp4, r, rgb(255, 17, 255));
  lineZY(v, s.hp3, s.hp4);
  handleCircle(v, s.hp5, r, rgb(255, 255, 17));
  handleCircle(v, s.hp6, r, rgb(17, 255, 17));
  lineZY(v, s.hp5, s.hp6);
  handleCircle(v, s.hp7, r, rgb(17, 255, 170));
  lineZY(v, s.hp6, s.hp7);

  UpdateSectionChines(s);
  for (std::size_t i = 1; i < s.stationMid.size(); ++i) {
    v.circle(s.stationMid[i].z, s.stationMid[i].y, r / 2.0, kBlack);
    lineZY(v, s.stationMid[i - 1], s.stationMid[i]);
  }
  const Point3D* stern[4] = {&s.stp1, &s.stp2, &s.stp3, &s.stp4};
  drawEnd(v, s, s.stationStern, stern, s.sternIsTransom, rgb(255, 0, 255));
  const Point3D* bow[4] = {&s.btp1, &s.btp2, &s.btp3, &s.btp4};
  drawEnd(v, s, s.stationBow, bow, s.bowIsTransom, rgb(0, 255, 0));
}

bool SectionMouseDown(WizardState& s) {
  SetFrontViewScale(s);
  s.dragging = false;
  using P = SectionPoint;
  std::vector<P> order = {P::hp1, P::hp2, P::hp3, P::hp4, P::hp5, P::hp6, P::hp7, P::btp1};
  if (s.bowIsTransom) order.insert(order.end(), {P::btp2, P::btp3});
  order.insert(order.end(), {P::btp4, P::stp1});
  if (s.sternIsTransom) order.insert(order.end(), {P::stp2, P::stp3});
  order.push_back(P::stp4);
  for (P p : order) {
    const Point3D& q = *sectionPoint(s, p);
    if (distance2D(q.z, q.y, s.mouseX, s.mouseY) < s.pickRadius) {
      s.dragging = true;
      s.sectionPicked = p;
      return true;
    }
  }
  return false;
}

bool SectionMouseMove(WizardState& s, double x, double y) {
  SetFrontViewScale(s);
  if (!recordMouse(s, x, y)) return false;
  if (!s.dragging) return false;
  using P = SectionPoint;
  // The sheer point and the end tops give the deck its crown: what they
  // were, should the move leave a crown the deck page cannot take.
  const Point3D hp1 = s.hp1, hp2 = s.hp2, btp1 = s.btp1, stp1 = s.stp1;
  switch (s.sectionPicked) {
    case P::None:
      return false;
    case P::hp1: {
      // The sheer stays at least as wide as a transom and above the keel.
      const double prevZ = s.hp1.z, prevY = s.hp1.y;
      s.hp1.z = std::max(std::max(x, 0.0), maxTransomZ(s));
      s.hp1.y = std::max(y, s.hp4.y + kGap);
      s.hp2.z += s.hp1.z - prevZ;
      s.hp2.y += s.hp1.y - prevY;
      break;
    }
    case P::hp2:
    case P::hp3: {
      Point3D& p = *sectionPoint(s, s.sectionPicked);
      p.z = std::max(x, 0.0);
      p.y = y;
      break;
    }
    case P::hp4: {
      const double prevY = s.hp4.y;
      s.hp4.y = std::min(y, s.hp1.y - kGap);
      s.hp3.y += s.hp4.y - prevY;
      break;
    }
    case P::hp5:
    case P::hp7: {
      Point3D& p = *sectionPoint(s, s.sectionPicked);
      p.z = x;
      p.y = y;
      break;
    }
    case P::hp6: {
      const double dz = x - s.hp6.z, dy = y - s.hp6.y;
      s.hp6.z = x;
      s.hp6.y = y;
      s.hp5.z += dz;
      s.hp5.y += dy;
      s.hp7.z += dz;
      s.hp7.y += dy;
      break;
    }
    case P::btp1:
      s.btp1.z = s.bowIsTransom ? endZ(s, x, true) : std::max(s.btp1.z, 0.0);
      s.btp1.y = y;
      break;
    case P::stp1:
      s.stp1.z = s.sternIsTransom ? endZ(s, x, true) : std::max(s.stp1.z, 0.0);
      s.stp1.y = y;
      break;
    case P::btp2:
    case P::btp3:
      sectionPoint(s, s.sectionPicked)->z = endZ(s, x, s.bowIsTransom);
      sectionPoint(s, s.sectionPicked)->y = y;
      break;
    case P::stp2:
    case P::stp3:
      sectionPoint(s, s.sectionPicked)->z = endZ(s, x, s.sternIsTransom);
      sectionPoint(s, s.sectionPicked)->y = y;
      break;
    case P::btp4:
    case P::stp4:
      sectionPoint(s, s.sectionPicked)->y = y;
      break;
  }
  const bool shapesCrown =
      s.sectionPicked == P::hp1 || s.sectionPicked == P::btp1 || s.sectionPicked == P::stp1;
  if (shapesCrown && !sectionGivesCrown(s)) {
    s.hp1 = hp1;
    s.hp2 = hp2;
    s.btp1 = btp1;
    s.stp1 = stp1;
    return false;
  }
  return true;
}

void SectionMouseUp(WizardState& s) {
  s.dragging = false;
  s.sectionPicked = SectionPoint::None;
}

// ---- deck views --------------------------------------------------------------------------

namespace {

enum class DeckFamily { None, CoveredDeck, CoveredEnds, Cockpit, Imported };

DeckFamily familyOf(int code) {
  switch (code) {
    case 0:
    case 1:
    case 9:
    case 10:
      return DeckFamily::CoveredDeck;
    case 2:
    case 3:
    case 11:
    case 12:
      return DeckFamily::CoveredEnds;
    case 7:
    case 8:
    case 16:
    case 17:
    case 701:
    case 801:
    case 1601:
    case 1701:
      return DeckFamily::Cockpit;
    case 907:
      return DeckFamily::Imported;
    default:
      return DeckFamily::None;
  }
}

double crownHeight(const WizardState& s, double z) {
  const SectionCircle crown = CircleThrough3Points(s.sheerWidestMirror, s.deckBack, s.sheerWidest);
  return CircleProfileHeight(crown, z) + crown.centreY;
}

void rimUpdate(WizardState& s) {
  const double h = crownHeight(s, s.rimSide.z);
  s.rimSide.y = h;
  s.rimSideFwdHandle = Point3D{s.rimSide.x - (s.rimSide.x - s.frontDeck.x) / 2.0, h, s.rimSide.z};
  s.rimSideAftHandle = Point3D{s.rimSide.x + (s.deckBack.x - s.rimSide.x) * 7.0 / 8.0, h, s.rimSide.z};
  s.rimFrontHandle = Point3D{s.frontDeck.x, s.frontDeck.y, s.rimSide.z / 2.0};
  s.rimBackHandle = Point3D{s.deckBack.x, s.deckBack.y, s.rimSide.z / 2.0};
}

// The side editor rebuilds the rim for the cockpit decks the program draws
// itself, not for the imported hull's.
bool sideRimCode(int code) { return familyOf(code) == DeckFamily::Cockpit; }

// The sheer's half-breadth in plan at x, never more than at the widest station.
double sheerHalfBreadthAt(const WizardState& s, double x) {
  double z = x <= s.sheerWidest.x
                 ? SegmentZAtX(s.sheerBow, s.sheerBowHandle, s.sheerWidestFwd, s.sheerWidest, x)
                 : SegmentZAtX(s.sheerWidest, s.sheerWidestAft, s.sheerSternHandle, s.sheerStern, x);
  if (!std::isfinite(z) || z <= 0.0) z = s.sheerWidest.z;
  return std::min(z, s.sheerWidest.z);
}

}  // namespace

bool crownExists(const Point3D& a, const Point3D& b, const Point3D& c) {
  const double span = c.z - a.z;
  if (!(span > 0.0) || !(b.z > a.z) || !(b.z < c.z)) return false;
  const double chordY = a.y + (c.y - a.y) * (b.z - a.z) / span;
  if (!(b.y - chordY >= kCrownMargin)) return false;
  const SectionCircle k = CircleThrough3Points(a, b, c);
  if (!std::isfinite(k.centreY) || !std::isfinite(k.radius)) return false;
  // The deck's heights are read off the circle's upper half; a crown that
  // rises more than a half circle would not come down to the sheer there.
  const double tolerance = 1e-9 * std::max(1.0, k.radius);
  return a.y >= k.centreY - tolerance && c.y >= k.centreY - tolerance;
}

DeckPoint CrownPointOf(int deckStyle) {
  return familyOf(deckStyle) == DeckFamily::CoveredDeck ? DeckPoint::frontDeck : DeckPoint::deckBack;
}

const DeckStyleArms* FindDeckStyleArms(int deckStyle) {
  // Every style the program draws itself shares one set-up and one preview,
  // which read the style's description; the imported hull has its own.
  static const DeckStyleArms drawn{&SetUpDeckStyle, &PreviewDeckStyle};
  static const DeckStyleArms imported{&SetUpImportedDeck, &PreviewImportedDeck};
  if (deckStyle == 907) return &imported;
  return DeckStyleShapeOf(deckStyle) ? &drawn : nullptr;
}

void WizardDeckScreensInit(WizardState& s, double lengthUnitFactor) {
  s.hp1.x = 0.0;
  if (const DeckStyleArms* arms = FindDeckStyleArms(s.deckStyle); arms && arms->setUp) {
    arms->setUp(s, lengthUnitFactor);
  }
}

DeckViewExtents DeckViewWindow(const WizardState& s) {
  const double L = s.previewLength;
  double H = s.deckStyle == 907 ? s.previewBeam / 25.4 : s.previewBeam / 2.0;
  // A view with no height would show nothing; the widest section's half-beam
  // (or the beam slider) gives it one.
  if (!(H > 0.0) || !std::isfinite(H)) H = s.hp1.z > 0.0 ? s.hp1.z : s.sliderBeam / 2.0;
  // An imported hull's sheer and deck stand higher than its half-beam; the
  // side view shows them whole.
  if (s.deckStyle == 907) {
    for (const Point3D* p :
         {&s.centerBow, &s.centerBowHandle, &s.centerWidestFwd, &s.centerWidest, &s.centerWidestAft,
          &s.centerSternHandle, &s.centerStern, &s.frontDeck, &s.frontDeckHandle, &s.deckBowHandle,
          &s.deckBack, &s.deckBackHandle, &s.deckSternHandle}) {
      if (std::isfinite(p->y)) H = std::max(H, 1.2 * std::abs(p->y));
    }
  }
  return DeckViewExtents{-L * 0.025, H, L * 1.025, -H};
}

void DrawWizardDeckViews(WizardState& s, PictureSurface* top, PictureSurface* side, double f) {
  s.transomSeamCount = 0;
  s.previewLength = s.boatLength;
  const DeckViewExtents e = DeckViewWindow(s);
  const int longX = f == 1.0 ? 12 : 100;
  const int longY = f == 1.0 ? 12 : 10;
  for (PictureSurface* v : {side, top}) {
    if (!v) continue;
    v->clear();
    v->setScale(e.left, e.top, e.right, e.bottom);
    v->line(0.0, e.bottom, 0.0, e.top, kBlack);
    v->line(e.left, 0.0, e.right, 0.0, kBlack);
    ruler(*v, 0.0, e.right, f, longX, true, e.top, 1.0);
    ruler(*v, 0.0, e.top, f, longY, false, e.left, 1.0);
  }
  s.pickRadius = (e.right - e.left) / 200.0;
  s.deckPanelCount = std::clamp(s.sliderDeckPanels, kSliderDeckPanels.minimum, kSliderDeckPanels.maximum);
  const std::size_t n = static_cast<std::size_t>(s.deckPanelCount) + 1;
  for (auto* list : {&s.seamFwdEnd, &s.seamFwdHandle, &s.seamAftEnd, &s.seamAftHandle, &s.seamMid,
                     &s.seamMidAft, &s.seamMidFwdHandle, &s.seamMidAftHandle}) {
    list->assign(n, Point3D{});
  }
  s.seamError.clear();
  if (const DeckStyleArms* arms = FindDeckStyleArms(s.deckStyle); arms && arms->preview) {
    arms->preview(s, top, side);
  }
}

bool DeckPointShown(const WizardState& s, DeckPoint p) {
  return FindDeckStyleArms(s.deckStyle) != nullptr && DeckStyleShowsPoint(s.deckStyle, p);
}

bool DeckStyleShowsPoint(int deckStyle, DeckPoint p) {
  switch (familyOf(deckStyle)) {
    case DeckFamily::CoveredDeck:
      return p == DeckPoint::frontDeck;
    case DeckFamily::CoveredEnds:
    case DeckFamily::Cockpit:
    case DeckFamily::Imported:
      return p != DeckPoint::None;
    case DeckFamily::None:
      break;
  }
  return false;
}

bool SideMouseDown(WizardState& s) {
  if (s.dragging) return false;
  for (DeckPoint p : {DeckPoint::frontDeck, DeckPoint::deckBack}) {
    const Point3D& q = p == DeckPoint::frontDeck ? s.frontDeck : s.deckBack;
    if (DeckPointShown(s, p) && distance2D(q.x, q.y, s.mouseX, s.mouseY) < s.pickRadius) {
      s.dragging = true;
      s.deckPicked = p;
      return true;
    }
  }
  return false;
}

bool SideMouseMove(WizardState& s, double x, double y) {
  if (!recordMouse(s, x, y)) return false;
  if (!s.dragging) return false;
  if (s.deckPicked == DeckPoint::frontDeck) {
    // The crest of a covered deck carries its crown: it stays above the
    // sheer and no higher than a half circle over it.
    Point3D candidate = s.frontDeck;
    candidate.y = y;
    if (CrownPointOf(s.deckStyle) == DeckPoint::frontDeck &&
        !crownExists(s.sheerWidestMirror, candidate, s.sheerWidest)) {
      return false;
    }
    // The ridge's front stays between the bow and the opening (or the stern
    // when there is none).
    const DeckFamily family = familyOf(s.deckStyle);
    const double upper = (family == DeckFamily::CoveredDeck ? s.previewLength : s.rimSide.x) - kGap;
    if (upper >= kGap) s.frontDeck.x = std::clamp(x, kGap, upper);
    s.frontDeck.y = y;
    s.frontDeckHandle.y = y;
    s.deckBowHandle = MirrorAcrossMidplane(s.frontDeck, s.centerBow, s.frontDeckHandle);
    if (sideRimCode(s.deckStyle)) rimUpdate(s);
    if (family == DeckFamily::CoveredDeck) {
      s.deckBackHandle.y = y;
      s.deckSternHandle = MirrorAcrossMidplane(s.frontDeck, s.deckSternCrown, s.deckBackHandle);
    }
    return true;
  }
  if (s.deckPicked == DeckPoint::deckBack) {
    // The back point carries the crown of every deck with an opening: level
    // with the sheer there is no crown circle, below it the crown turns
    // over and the rim lands far above the deck.
    Point3D candidate = s.deckBack;
    candidate.y = y;
    if (CrownPointOf(s.deckStyle) == DeckPoint::deckBack &&
        !crownExists(s.sheerWidestMirror, candidate, s.sheerWidest)) {
      return false;
    }
    s.deckBack.y = y;
    s.deckBackHandle.y = y;
    s.deckSternHandle = MirrorAcrossMidplane(s.deckBack, s.deckSternCrown, s.deckBackHandle);
    if (sideRimCode(s.deckStyle)) rimUpdate(s);
    return true;
  }
  return false;
}

bool SideMouseUp(WizardState& s) { return endDeckDrag(s, DeckPoint::frontDeck, DeckPoint::deckBack); }

bool TopMouseDown(WizardState& s) {
  if (s.dragging || !DeckPointShown(s, DeckPoint::rimSide)) return false;
  if (distance2D(s.rimSide.x, s.rimSide.z, s.mouseX, s.mouseY) < s.pickRadius) {
    s.dragging = true;
    s.deckPicked = DeckPoint::rimSide;
    return true;
  }
  return false;
}

bool TopMouseMove(WizardState& s, double x, double y) {
  if (!recordMouse(s, x, y)) return false;
  if (!s.dragging || s.deckPicked != DeckPoint::rimSide) return false;
  // The opening stays on the deck: wider than nothing, narrower than the
  // sheer where its side lies.
  const double outer = sheerHalfBreadthAt(s, s.rimSide.x) - kGap;
  if (outer < kGap) return false;
  const double z = std::clamp(y, kGap, outer);
  s.rimSide.z = z;
  s.rimSideFwdHandle.z = z;
  const double h = crownHeight(s, z);
  s.rimSide.y = h;
  s.rimSideFwdHandle = Point3D{s.rimSide.x - (s.rimSide.x - s.frontDeck.x) / 2.0, h, z};
  s.rimFrontHandle = Point3D{s.frontDeck.x, s.frontDeck.y, z / 3.0};
  if (s.deckStyle != 2 && s.deckStyle != 3) {
    s.rimSideAftHandle = Point3D{s.rimSide.x + (s.deckBack.x - s.rimSide.x) * 7.0 / 8.0, h, z};
    s.rimBackHandle = Point3D{s.deckBack.x, s.deckBack.y, z / 3.0};
  }
  return true;
}

bool TopMouseUp(WizardState& s) { return endDeckDrag(s, DeckPoint::rimSide, DeckPoint::rimSide); }

// ---- plotters ------------------------------------------------------------------------------

namespace {

template <typename Coord>
void plot(PictureSurface& v, Rgb c, const Point3D& p0, const Point3D& p1, const Point3D& p2,
          const Point3D& p3, Coord second, bool untilPastOne) {
  Point3D previous = p0;
  double t = 0.0;
  // The parameter is a running sum of 0.01, so the last sample falls just
  // short of 1; the closing chord ends the curve exactly at p3.
  do {
    const Point3D p = BezierPoint(p0, p1, p2, p3, t);
    v.line(previous.x, second(previous), p.x, second(p), c);
    previous = p;
    t += 0.01;
  } while (untilPastOne ? !(t > 1.0) : t <= 1.0);
  v.line(previous.x, second(previous), p3.x, second(p3), c);
}

}  // namespace

void DrawBezierXZ(PictureSurface& v, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3) {
  plot(
      v, kBlack, p0, p1, p2, p3, [](const Point3D& p) { return p.z; }, true);
}

void DrawBezierXY(PictureSurface& v, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3) {
  plot(
      v, kBlack, p0, p1, p2, p3, [](const Point3D& p) { return p.y; }, true);
}

void DrawBezier2D(PictureSurface& v, int red, int green, int blue, const Point3D& p0, const Point3D& p1,
                  const Point3D& p2, const Point3D& p3) {
  plot(
      v, rgb(red, green, blue), p0, p1, p2, p3, [](const Point3D& p) { return p.y; }, false);
}

}  // namespace kv
