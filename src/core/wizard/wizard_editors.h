// The wizard's three editors: the section view (the widest, bow and stern
// sections seen from the front, with their chine points) and the deck's top
// and side views. Each has a pure part (its scale, the chine and seam lists,
// the hit tests and the moves) and a painter that draws through the picture
// surface.
//
// The moves keep the shape buildable: a drag that would turn a point past a
// neighbour, outside the sheer or onto a line that has no crown circle is
// held at the limit or refused, so the generators never see an impossible
// point set.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/wizard/wizard_state.h"

namespace kv {

// ---- section view ----------------------------------------------------------------------

// The section view's world window and hit radius, from the beam slider.
void SetFrontViewScale(WizardState& s);
// stationMid, stationBow and stationStern for hullPanelCount chines, the ends
// exactly on the end points.
void UpdateSectionChines(WizardState& s);
// The whole redraw: scale, chine lists, then the picture (cleared first).
void DrawWizardFrontView(WizardState& s, PictureSurface& view, double lengthUnitFactor);

// The press, tested at the last recorded mouse position; true when a point
// was picked.
bool SectionMouseDown(WizardState& s);
// Records the position and moves the picked point; true when a point moved
// (the caller redraws).
bool SectionMouseMove(WizardState& s, double x, double y);
void SectionMouseUp(WizardState& s);

// ---- deck views --------------------------------------------------------------------------

// The arms of a deck style: its starting points and its preview with the
// seams. Styles plug in as they are built; a style without arms shows the
// frame and the rulers only, and none of its points can be picked.
struct DeckStyleArms {
  void (*setUp)(WizardState& s, double lengthUnitFactor) = nullptr;
  void (*preview)(WizardState& s, PictureSurface* top, PictureSurface* side) = nullptr;
};
const DeckStyleArms* FindDeckStyleArms(int deckStyle);

// The deck page's set-up: hp1.x to 0, then the style's starting points.
void WizardDeckScreensInit(WizardState& s, double lengthUnitFactor);

struct DeckViewExtents {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};
DeckViewExtents DeckViewWindow(const WizardState& s);
// The redraw of both deck views: counts, extents, hit radius, seam lists,
// the frame and rulers, then the style's preview. The views may be null
// (the lists are rebuilt all the same).
void DrawWizardDeckViews(WizardState& s, PictureSurface* top, PictureSurface* side, double lengthUnitFactor);

// Whether a deck style draws a deck point; the covered deck has no opening,
// so only its ridge's front is shown.
bool DeckStyleShowsPoint(int deckStyle, DeckPoint p);
// Whether the current style shows (and so lets the user pick) a deck point:
// only a style with its arms built shows any.
bool DeckPointShown(const WizardState& s, DeckPoint p);

// Whether the deck's crown through the two sheer points a and c of the
// widest section and the point b between them is convex over its span: b
// stands at least kCrownMargin above the chord from a to c, and the crown
// rises no more than a half circle, so its upper arc runs through both
// sheer points. The side editor refuses a drag that breaks this for the
// point that carries the style's crown.
inline constexpr double kCrownMargin = 0.1;  // inches
bool crownExists(const Point3D& a, const Point3D& b, const Point3D& c);
// The deck point whose height gives the style its crown: the covered
// deck's crest, every other deck's back point.
DeckPoint CrownPointOf(int deckStyle);

bool SideMouseDown(WizardState& s);
bool SideMouseMove(WizardState& s, double x, double y);
// true when a drag ended (the caller redraws).
bool SideMouseUp(WizardState& s);
bool TopMouseDown(WizardState& s);
bool TopMouseMove(WizardState& s, double x, double y);
bool TopMouseUp(WizardState& s);

// The plotters every deck preview uses: 100 sampled chords and a closing
// one to p3.
void DrawBezierXZ(PictureSurface& view, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3);
void DrawBezierXY(PictureSurface& view, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3);
void DrawBezier2D(PictureSurface& view, int red, int green, int blue, const Point3D& p0, const Point3D& p1,
                  const Point3D& p2, const Point3D& p3);

}  // namespace kv
