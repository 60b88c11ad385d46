/*
 * Holds the rules behind the panel layout window: sizing the panel places, deriving the zoomed
 * view and the default print area, snapping to sheet corners, and picking and dragging items.
 * PickLayoutItem and DragLayoutItem work as a pair. The caller stores the pick in layout.picked,
 * and DragLayoutItem reads it to decide what the mouse moves, checking its index against the
 * target list again before writing. All positions are layout inches.
 */
#include "core/layout/panel_layout.h"

#include <algorithm>
#include <cmath>

#include "core/draw/input_events.h"
#include "core/geometry/vectors.h"
#include "core/numbers/numbers.h"
#include "core/panels/plates.h"

namespace kv {
namespace {

double distance(double x, double y, const Point2D& p) { return std::hypot(x - p.x, y - p.y); }
// below1 is strict and within1 inclusive: a press exactly 1 inch from the profile misses it, but
// at that distance from the side view it hits.
bool below1(double x, double y, const Point2D& p) { return distance(x, y, p) < 1.0; }
bool within1(double x, double y, const Point2D& p) { return distance(x, y, p) <= 1.0; }

// The panel's kind, 0 deck or 1 hull; -1 for a panel the design lacks.
int panelKind(const Design& d, int panel) {
  if (!d.validPanel(panel)) return -1;
  return d.panels[static_cast<std::size_t>(panel)].isHull;
}

}  // namespace

// Slot 0 stays unused, so n is one more than the count, and a negative count leaves only slot 0.
// New places start after the shorter of the two lists. For example, lists of size 3 growing to 4
// panels give panel 3 the place (5, 14) and panel 4 the place (5, 19). Shrinking only truncates.
void SizePanelPlaces(LayoutPlaces& places, int panelCount) {
  const auto n = static_cast<std::size_t>(std::max(panelCount, 0)) + 1;
  const std::size_t had = std::min(places.panelX.size(), places.panelY.size());
  places.panelX.resize(n, 0.0f);
  places.panelY.resize(n, 0.0f);
  for (std::size_t i = std::max<std::size_t>(had, 1); i < n; ++i) {
    places.panelX[i] = 5.0f;
    places.panelY[i] = static_cast<float>(5.0 * static_cast<double>(i) - 1.0);
  }
}

double LayoutBaseWidth(double modelScale) {
  // A 40-inch hull gives 65 and a 150-inch hull gives 175.
  if (modelScale > 48.0 && modelScale <= 120.0) return 196.0;
  return modelScale + 25.0;
}

LayoutView LayoutViewForZoom(double baseWidth, int zoom, int pixelWidth, int pixelHeight) {
  LayoutView v;
  // With base 196, zoom 1 gives 204.5, which rounds to 204, and zoom 3 gives 221.5, which rounds
  // to 222.
  const double width = roundHalfEven(zoom * 8.5 + baseWidth);
  // A view narrower than an inch would leave the picture without a mapping
  // (or mirror it); one inch is the closest usable view.
  v.width = static_cast<int>(std::clamp(width, 1.0, 32767.0));
  // A zero or negative pixel width falls back to a square. On 800 by 600 pixels, a width of 204
  // gives a height of 153.
  const double aspect = pixelWidth > 0 ? static_cast<double>(pixelHeight) / pixelWidth : 1.0;
  v.height = static_cast<int>(std::clamp(roundHalfEven(aspect * v.width), 1.0, 32767.0));
  return v;
}

void ResetPrintArea(PanelLayout& layout) {
  const double w = layout.sheetWidth;
  const double h = layout.sheetHeight;
  layout.printAreaA = Point2D{w, h + 48.0, 0};
  // A view 204 wide with 6-inch sheets gives floor(198 / 6) = 33 sheets, so B = (198, 6) and A =
  // (6, 54).
  layout.printAreaB = Point2D{std::floor((layout.view.width - w) / w) * w, h, 0};
}

Point2D SnapToSheetGrid(double x, double y, double sheetWidth, double sheetHeight) {
  // With 6-inch sheets, x = 9 gives 1.5, which rounds to 2, so 12; x = 3 gives 0.5, which rounds
  // to 0, so 0.
  return Point2D{sheetWidth * roundHalfEven(x / sheetWidth), sheetHeight * roundHalfEven(y / sheetHeight), 0};
}

LayoutItem PickLayoutItem(const PanelLayout& layout, const Design& d, int lastDeckPanel, double x, double y) {
  using K = LayoutItemKind;
  const LayoutPlaces& p = layout.places;
  LayoutItem single;
  auto test = [&](bool shown, bool hit, K kind) {
    // Only the first hit in the order below is kept; later tests cannot replace it.
    if (single.kind == K::None && shown && hit) single = {kind, 0};
  };
  test(layout.box(LayoutBox::CenterLineProfile), below1(x, y, p.profile), K::Profile);
  test(layout.box(LayoutBox::WaterLine), below1(x, y, p.waterline), K::Waterline);
  test(true, below1(x, y, layout.printAreaA), K::PrintAreaA);
  test(true, below1(x, y, layout.printAreaB), K::PrintAreaB);
  const bool transoms = layout.box(LayoutBox::Transoms);
  test(transoms && d.bowTransomPresent == 1, below1(x, y, d.bowTransom.layoutPos), K::BowTransom);
  test(layout.box(LayoutBox::SideView), within1(x, y, p.sideView), K::SideView);
  test(layout.box(LayoutBox::BottomView), within1(x, y, p.bottomView), K::BottomView);
  test(layout.box(LayoutBox::TopView), within1(x, y, p.topView), K::TopView);
  test(transoms && d.sternTransomPresent == 1, below1(x, y, d.sternTransom.layoutPos), K::SternTransom);

  // The waterline, the transoms and the view drawings win outright; the
  // profile and the print-area corners give way to a bulkhead outline.
  const bool yieldsToBulkhead = single.kind == K::None || single.kind == K::Profile ||
                                single.kind == K::PrintAreaA || single.kind == K::PrintAreaB;
  if (!yieldsToBulkhead) return single;

  // Panels, plates and mirrored plates are tried only when nothing was hit above, so a profile hit
  // hides a panel under it but not a bulkhead.
  if (single.kind == K::None) {
    // Capped by the places list as well, so a list shorter than the design's panel count is never
    // read past. Panels up to lastDeckPanel follow the Deck box, and the rest follow the Hull box.
    const int panels = std::min<int>(d.panelCount(), static_cast<int>(p.panelX.size()) - 1);
    for (int i = 1; i <= panels; ++i) {
      const bool shown = i <= lastDeckPanel ? layout.box(LayoutBox::Deck) : layout.box(LayoutBox::Hull);
      const Point2D at{p.panelX[static_cast<std::size_t>(i)], p.panelY[static_cast<std::size_t>(i)], 0};
      if (shown && below1(x, y, at)) return {K::Panel, i};
    }
    auto plateShown = [&](const Plate& plate, LayoutBox deck, LayoutBox hull) {
      // A plate whose panel the design lacks has kind -1, so it is never shown as pickable.
      const int kind = panelKind(d, plate.panel);
      return (kind == 0 && layout.box(deck)) || (kind == 1 && layout.box(hull));
    };
    for (int i = 1; i <= d.plateCount(); ++i) {
      const Plate& plate = d.plates[static_cast<std::size_t>(i)];
      if (plateShown(plate, LayoutBox::DeckPlates, LayoutBox::HullPlates) && below1(x, y, plate.layoutPos))
        return {K::Plate, i};
    }
    // Capped by both the plate count and the mirrored list, which can differ in length.
    const int mirrored = std::min(d.plateCount(), static_cast<int>(d.mirroredPlates.size()) - 1);
    for (int i = 1; i <= mirrored; ++i) {
      const Plate& plate = d.mirroredPlates[static_cast<std::size_t>(i)];
      if (plateShown(plate, LayoutBox::MirrorDeckPlates, LayoutBox::MirrorHullPlates) &&
          below1(x, y, plate.layoutPos))
        return {K::MirroredPlate, i};
    }
  }
  if (layout.box(LayoutBox::Bulkheads)) {
    const int count = std::min<int>(d.bulkheadCount(), static_cast<int>(d.bulkheadPrintPlacement.size()) - 1);
    for (int i = 1; i <= count; ++i) {
      if (below1(x, y, d.bulkheadPrintPlacement[static_cast<std::size_t>(i)])) return {K::Bulkhead, i};
    }
  }
  // Reached with None, the profile or a print-area corner when no bulkhead outline was hit.
  return single;
}

void RotatePlateToMouse(Plate& plate, PlateOutline& outline, const Point2D& mouse) {
  // The y difference is taken as plate minus mouse, the opposite sense of x: a mouse one inch
  // right of and one inch above the reference point gives (1, -1) before normalising.
  const Point3D toMouse = Normalize(Point3D{mouse.x - plate.layoutPos.x, plate.layoutPos.y - mouse.y, 0.0});
  RotatePlateByAngle(plate, outline, VectorAngle2D(toMouse.x, toMouse.y));
}

LayoutDrag DragLayoutItem(PanelLayout& layout, Design& d, int buttons, double x, double y) {
  using K = LayoutItemKind;
  // Stored first, so a plate turned below turns towards this very mouse point.
  layout.lastViewPoint = Point2D{x, y, 0};
  LayoutPlaces& p = layout.places;
  const Point2D mouse{x, y, 0};
  const int i = layout.picked.index;
  const auto at = static_cast<std::size_t>(i);
  // Only the left button alone moves a plate; any other combination turns it, which also needs an
  // outline at the same index. Both flags come back true.
  auto plateDrag = [&](std::vector<Plate>& plates, std::vector<PlateOutline>& outlines) -> LayoutDrag {
    if (i < 1 || at >= plates.size()) return {};
    Plate& plate = plates[at];
    if (buttons == static_cast<int>(MouseButton::Left)) {
      plate.layoutPos.x = x;
      plate.layoutPos.y = y;
    } else {
      if (at >= outlines.size()) return {};
      RotatePlateToMouse(plate, outlines[at], layout.lastViewPoint);
    }
    return {true, true};
  };
  switch (layout.picked.kind) {
    case K::None:
      return {};
    case K::Profile:
      p.profile = mouse;
      break;
    case K::Waterline:
      p.waterline = mouse;
      break;
    case K::PrintAreaA:
      // The print-area corners land only on sheet-grid corners.
      layout.printAreaA = SnapToSheetGrid(x, y, layout.sheetWidth, layout.sheetHeight);
      break;
    case K::PrintAreaB:
      layout.printAreaB = SnapToSheetGrid(x, y, layout.sheetWidth, layout.sheetHeight);
      break;
    case K::BowTransom:
      d.bowTransom.layoutPos = mouse;
      break;
    case K::SternTransom:
      d.sternTransom.layoutPos = mouse;
      break;
    case K::SideView:
      p.sideView = mouse;
      break;
    case K::BottomView:
      p.bottomView = mouse;
      break;
    case K::TopView:
      p.topView = mouse;
      break;
    case K::Panel:
      if (i < 1 || at >= p.panelX.size() || at >= p.panelY.size()) return {};
      p.panelX[at] = static_cast<float>(x);
      p.panelY[at] = static_cast<float>(y);
      break;
    case K::Plate:
      return plateDrag(d.plates, layout.dev.plateOutlines);
    case K::MirroredPlate:
      return plateDrag(d.mirroredPlates, layout.dev.mirroredPlateOutlines);
    case K::Bulkhead:
      if (i < 1 || at >= d.bulkheadPrintPlacement.size()) return {};
      // Bulkhead places are rounded to whole inches, halves to even, so 12.5 becomes 12.
      d.bulkheadPrintPlacement[at].x = roundHalfEven(x);
      d.bulkheadPrintPlacement[at].y = roundHalfEven(y);
      break;
  }
  // Every other move, including transoms and bulkheads, reports a redraw without setting
  // designChanged.
  return {true, false};
}

}  // namespace kv
