// The side view's marks over the panels: waterline, bulkheads with their
// drag handles and the current station; the transom and waterline handles;
// compartments, seats, the centre lines and the buttock lines.
#include "core/model/chine_queries.h"
#include "core/views/buttock_lines.h"
#include "core/views/side_view_layers.h"

namespace kv {

namespace {

constexpr Rgb kSelectedBulkheadColour = rgb(250, 50, 0);
constexpr Rgb kSeatCircleColour = rgb(50, 50, 250);
constexpr Rgb kSeatFillColour = rgb(255, 255, 200);
constexpr Rgb kSeatLineColour = rgb(255, 255, 0);
constexpr Rgb kWaterlineHandleColour = rgb(20, 20, 200);

// Draws bulkheads 1..count as dotted lines at x, running from chine 1's height to the last chine's
// height, each with its drag handle circle. It fails when bulkheadHandles or a bulkhead's points
// are too short for the 1-based indices. bulkheadHandlesPlaced tells StoreSideViewResult how many
// handles get bulkheadHandleY.
bool drawBulkheads(SideViewLayerContext& c) {
  const Design& d = c.design;
  PictureSurface& p = c.picture;
  const ViewWindow& w = c.window;
  const double s = c.markerSize;
  const double L = d.modelScale;
  const int count = d.bulkheadCount();
  // With no bulkheads, no handle is counted as placed and the handle height keeps its default.
  if (count == 0) return true;
  const int last = d.chineCount();
  // Every handle stands at one height, just under the window's top.
  c.result.bulkheadHandleY = 0.9 * w.y1;
  for (int i = 1; i <= count; ++i) {
    // bulkheadHandles is indexed from 1, so its size must exceed count.
    if (i >= static_cast<int>(d.bulkheadHandles.size())) return false;
    const Point2D handle{d.bulkheadHandles[i].x, c.result.bulkheadHandleY, 0};
    c.result.bulkheadHandlesPlaced = i;
    const Station& b = d.bulkheads[i];
    // Needs a point for chine 1 and for the last chine. A design without chines fails here.
    if (last < 1 || static_cast<int>(b.points.size()) <= last) return false;
    p.setDrawWidth(1);
    p.setDrawStyle(DrawStyle::Dotted);
    const double x = b.x * L;
    p.line(x, b.points[1].y * L, x, b.points[last].y * L, kBulkheadColour);
    p.setDrawStyle(DrawStyle::Solid);
    // The selected bulkhead gets a wider 1.4-marker ring under its ordinary 1.2-marker circle.
    // Width 1 is restored before that circle is drawn.
    if (i == c.view.selectedBulkhead) {
      p.setDrawWidth(2);
      p.circle(handle.x, handle.y, 1.4 * s, kSelectedBulkheadColour);
      p.setDrawWidth(1);
    }
    p.circle(handle.x, handle.y, 1.2 * s, kBulkheadColour);
  }
  p.setDrawWidth(1);
  return true;
}

// Draws a transom's end point and its handle as filled circles of 1.05 markers, joined by a dotted
// line. Positions are in hull lengths, scaled to inches.
void drawTransomHandles(SideViewLayerContext& c, const Transom& t) {
  PictureSurface& p = c.picture;
  const double L = c.design.modelScale;
  const double r = 1.05 * c.markerSize;
  const Rgb darkGreen = basicColour(2);
  p.setFillColor(darkGreen);
  p.circle(t.endPoint.x * L, t.endPoint.y * L, r, kBlack);
  p.circle(t.handle.x * L, t.handle.y * L, r, kBlack);
  p.setDrawStyle(DrawStyle::Dotted);
  p.line(t.endPoint.x * L, t.endPoint.y * L, t.handle.x * L, t.handle.y * L, darkGreen);
  p.setDrawStyle(DrawStyle::Solid);
}

// The height of the lowest chine under a compartment or seat at x inches.
double bottomAt(const Design& d, double x) {
  // Converts inches to hull lengths and back. With modelScale 204, x = 102 asks for the last chine
  // at station 0.5.
  const Point3D bottom = ChinePointAtStation(d, d.chineCount(), x / d.modelScale);
  return bottom.y * d.modelScale;
}

// The bow compartment's line runs towards lower x by its length and the stern's towards higher x.
// Each seat's line spans half its length on both sides. Every mark also gets a vertical drop to
// the last chine.
void drawCompartmentsAndSeats(SideViewLayerContext& c) {
  const Design& d = c.design;
  PictureSurface& p = c.picture;
  const double L = d.modelScale;
  p.setDrawWidth(1);
  p.setDrawStyle(DrawStyle::Solid);
  p.setFillColor(kSeatFillColour);
  // The bow compartment's circle keeps 0.75 in; the others scale with the
  // hull, as they always have.
  const double scaledRadius = 0.75 * L / 204;
  if (d.bowCompartmentOn != 0) {
    const Seat& s = d.bowFlotationCompartment;
    p.circle(s.x, s.height, 0.75, kSeatCircleColour);
    p.line(s.x, s.height, s.x, bottomAt(d, s.x), kSeatLineColour);
    p.line(s.x, s.height, s.x - s.length, s.height, kSeatLineColour);
  }
  if (d.sternCompartmentOn != 0) {
    const Seat& s = d.sternFlotationCompartment;
    p.circle(s.x, s.height, scaledRadius, kSeatCircleColour);
    p.line(s.x, s.height, s.x, bottomAt(d, s.x), kSeatLineColour);
    p.line(s.x, s.height, s.x + s.length, s.height, kSeatLineColour);
  }
  for (int i = 1; i <= d.seatCount(); ++i) {
    const Seat& s = d.seats[i];
    p.circle(s.x, s.height, scaledRadius, kSeatCircleColour);
    p.line(s.x, s.height, s.x, bottomAt(d, s.x), kSeatLineColour);
    p.line(s.x, s.height, s.x + s.length / 2, s.height, kSeatLineColour);
    p.line(s.x, s.height, s.x - s.length / 2, s.height, kSeatLineColour);
  }
  p.setDrawWidth(1);
}

// The layer's result is whatever ForEachButtockStep returns.
bool drawButtocks(SideViewLayerContext& c) {
  PictureSurface& p = c.picture;
  const double L = c.design.modelScale;
  const Rgb colour = ButtockColour(c.view.drawSolid);
  return ForEachButtockStep(c.hydro, c.settings.buttockCount, [&](const Point3D& a, const Point3D& b) {
    p.line(a.x * L, a.y * L, b.x * L, b.y * L, colour);
  });
}

}  // namespace

// Draws the waterline first, then the bulkheads, then the current station. A failure leaves the
// earlier marks drawn.
bool PaintSideWaterlineBulkheadsStation(SideViewLayerContext& c) {
  PictureSurface& p = c.picture;
  const ViewWindow& w = c.window;
  if (c.view.viewWaterLine) {
    p.setDrawStyle(DrawStyle::Dotted);
    // waterLevel is used directly as an inch height, across the full window width.
    p.line(w.x2, c.design.waterLevel, w.x1, c.design.waterLevel, kSkyColour);
    p.setDrawStyle(DrawStyle::Solid);
  }
  if (!drawBulkheads(c)) return false;

  const int station = c.settings.currentStation;
  // A current station outside hydro.stations fails the layer, so the editing overlay, the handles
  // and the compartments are not drawn.
  if (station < 0 || station >= static_cast<int>(c.hydro.stations.size())) return false;
  const double x = c.hydro.stations[station].x * c.design.modelScale;
  p.line(x, w.y2, x, w.y1, kCurrentStationColour);
  return true;
}

bool PaintSideHandles(SideViewLayerContext& c) {
  const Design& d = c.design;
  if (d.bowTransomPresent == 1) drawTransomHandles(c, d.bowTransom);
  if (d.sternTransomPresent == 1) drawTransomHandles(c, d.sternTransom);
  const ViewWindow& w = c.window;
  // Sits 97.5% of the way from x2 to x1: x2 = 0 and x1 = 200 give x = 195. StoreSideViewResult
  // copies it into view.waterlineHandle for picking.
  const ViewXY& handle = c.result.waterlineHandle.emplace(
      ViewXY{w.x2 + 0.975 * (static_cast<double>(w.x1) - w.x2), d.waterLevel});
  c.picture.setFillColor(kWaterlineHandleColour);
  c.picture.circle(handle.x, handle.y, 2 * c.markerSize, c.picture.foreColor());
  return true;
}

bool PaintSideCompartmentsCentresButtocks(SideViewLayerContext& c) {
  PictureSurface& p = c.picture;
  const ViewWindow& w = c.window;
  if (c.design.flotationSwitch == 1) drawCompartmentsAndSeats(c);
  if (c.settings.lcbVisible) {
    const double x = c.hydro.lcbPosition.x;
    p.setDrawStyle(DrawStyle::Dotted);
    p.line(x, w.y2, x, w.y1, kLcbColour);
    p.setDrawStyle(DrawStyle::Solid);
  }
  if (c.settings.lcfVisible) {
    const double x = c.hydro.waterlineStartX + c.hydro.lcfOffset;
    p.setDrawStyle(DrawStyle::Dotted);
    p.line(x, w.y2, x, w.y1, kLcfColour);
    p.setDrawStyle(DrawStyle::Solid);
  }
  // Buttock lines are skipped while a drag is active. Their success becomes the repaint's drawn
  // flag.
  if (c.settings.showButtocks && !c.view.dragActive) return drawButtocks(c);
  return true;
}

}  // namespace kv
