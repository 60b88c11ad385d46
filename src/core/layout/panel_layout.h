// The panel layout: the full-size plan of the developed panels, the plates
// and the reference drawings over a grid of sheet-sized pages, in inches
// (x to the right, y upwards). This is its state, which the layout window
// shows and the exports and the joint editor read, and the pure rules of its
// view, its print area and its picking and dragging.
#pragma once

#include <array>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/hull_model.h"
#include "core/panels/panel_records.h"

namespace kv {

// The layout window's check boxes, in the order of its column.
enum class LayoutBox {
  Deck,
  Hull,
  DeckPlates,
  MirrorDeckPlates,
  HullPlates,
  MirrorHullPlates,
  Bulkheads,
  Transoms,
  SideView,
  TopView,
  BottomView,
  WaterLine,
  CenterLineProfile,
  RenderGrid,
  Count
};
inline constexpr int kLayoutBoxCount = static_cast<int>(LayoutBox::Count);

// The zoomed layout rectangle before scrolling, whole inches: x from left to
// width, y from top (lower edge of the picture) to height (upper edge).
struct LayoutView {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  friend bool operator==(const LayoutView&, const LayoutView&) = default;
};

// The selectable sheets, width by height in inches; the first is the one
// the window selects (and nothing selects another).
inline constexpr std::array<Point2D, 4> kSheetSizes{Point2D{6, 6, 0}, Point2D{10, 7.5, 0}, Point2D{9, 6.5, 0},
                                                    Point2D{8, 5.5, 0}};

// What a press can pick, in the order the press tests them.
enum class LayoutItemKind {
  None,
  Profile,
  Waterline,
  PrintAreaA,
  PrintAreaB,
  BowTransom,
  SideView,
  BottomView,
  TopView,
  SternTransom,
  Panel,
  Plate,
  MirroredPlate,
  Bulkhead
};

struct LayoutItem {
  LayoutItemKind kind = LayoutItemKind::None;
  int index = 0;  // panel, plate or bulkhead number (from 1)
  friend bool operator==(const LayoutItem&, const LayoutItem&) = default;
};

// The reference drawings' places: every design starts with these.
struct LayoutPlaces {
  Point2D profile{25, 60, 0};
  Point2D sideView{25, 60, 0};
  Point2D topView{25, 50, 0};
  Point2D bottomView{25, 80, 0};
  Point2D waterline{25, 80, 0};
  // Each developed panel's place, kept in single precision; element 0 unused.
  std::vector<float> panelX{0.0f};
  std::vector<float> panelY{0.0f};
};

// Gives every panel 1..panelCount a place: those a design already had keep
// theirs, new ones go to (5, 5 i - 1); the lists end at panelCount.
void SizePanelPlaces(LayoutPlaces& places, int panelCount);

struct PanelLayout {
  // Reset whenever a design is loaded.
  LayoutPlaces places;

  // The window's state; fresh at every opening.
  bool open = false;
  bool highQuality = false;
  double sheetWidth = kSheetSizes[0].x;
  double sheetHeight = kSheetSizes[0].y;
  LayoutView view;
  double baseWidth = 196.0;
  int zoom = 0;       // the zoom slider, -20..50
  int hScroll = 100;  // 0..200, 100 at rest
  int vScroll = 100;
  Point2D printAreaA;
  Point2D printAreaB;
  std::array<bool, kLayoutBoxCount> boxes{};
  // The item the mouse holds; None between a release and the next press.
  LayoutItem picked;
  Point2D lastViewPoint;
  // The development made at the opening: developed panels and plate
  // outlines.
  PanelDevelopment dev;

  bool box(LayoutBox b) const { return boxes[static_cast<std::size_t>(b)]; }
  void setBox(LayoutBox b, bool on) { boxes[static_cast<std::size_t>(b)] = on; }
};

// ---- view and print area ----------------------------------------------------------
// The view's width at zoom 0 for a hull of this length (inches): 196 for
// hulls over 48 up to 120 inches, else the length plus 25.
double LayoutBaseWidth(double modelScale);
// The view for a zoom slider value on a picture of the given pixel size:
// each step 8.5 inches, halves rounded to even, the height following the
// picture's aspect. Width and height are kept at one inch at least, so the
// mapping never collapses or mirrors.
LayoutView LayoutViewForZoom(double baseWidth, int zoom, int pixelWidth, int pixelHeight);
// The default print area: one sheet in from the origin, 48 inches high,
// as many whole sheets wide as the view holds less one.
void ResetPrintArea(PanelLayout& layout);
// The nearest corner of the sheet grid, halves to even.
Point2D SnapToSheetGrid(double x, double y, double sheetWidth, double sheetHeight);

// ---- picking and dragging ----------------------------------------------------------
// The item a press at (x, y) picks, among what is drawn: the reference
// drawings and print-area corners in their order, then the panels, plates
// and mirrored plates, then the bulkhead outlines (which win over the
// profile and the print-area corners). A pick point is hit within 1 inch
// (the side, bottom and top views also at exactly 1 inch).
LayoutItem PickLayoutItem(const PanelLayout& layout, const Design& d, int lastDeckPanel, double x, double y);

// What a move did.
struct LayoutDrag {
  bool moved = false;          // something changed: redraw
  bool designChanged = false;  // a plate, which the design file keeps
};
// Moves (or, for a plate held with anything but the left button alone,
// turns) the picked item to the mouse at (x, y); `buttons` as MouseEvent.
LayoutDrag DragLayoutItem(PanelLayout& layout, Design& d, int buttons, double x, double y);

// Turns the plate about its reference point so that its edge 1 points at
// `mouse`, and stores the angle.
void RotatePlateToMouse(Plate& plate, PlateOutline& outline, const Point2D& mouse);

}  // namespace kv
