/*
 * Paints the top or the bottom plan view in a fixed order of layers: frame (window, background,
 * ticks), panels, bulkheads with the current station and waterplane, the editing overlay, then the
 * LCB, LCF and half-angle lines. A PlanViewTraits value holds everything that differs between the
 * two sides, and each layer reads it. A layer that fails ends the repaint with a status and leaves
 * the later layers undrawn. The fill and draw styles a layer leaves on the picture carry into the
 * next layer. The result keeps the measured fit and the computed window so that
 * StorePlanViewResult can write them back into the view state.
 */
#include "core/views/plan_view_painter.h"

#include <cmath>

#include "core/numbers/numbers.h"
#include "core/views/plan_view_panels.h"

namespace kv {

namespace {

// The picture takes world coordinates and radii in single precision, as the
// view pictures always have.
void drawLine(PictureSurface& picture, double x1, double y1, double x2, double y2, Rgb c) {
  picture.line(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2), c);
}

void drawCircle(PictureSurface& picture, double cx, double cy, double r, Rgb c) {
  picture.circle(toSingle(cx), toSingle(cy), toSingle(r), c);
}

// The top view edits the chines of panels with isHull 0 and outlines the top waterplane; the
// bottom view edits the hull panels, uses the bottom waterplane and adds the half-angle triangles.
constexpr PlanViewTraits kTopTraits{
    .side = PlanSide::Top,
    .view = ViewId::Top,
    .facingIsHull = 0,
    .waterplane = &HydroState::waterplaneTop,
    .drawsHalfAngles = false,
};

constexpr PlanViewTraits kBottomTraits{
    .side = PlanSide::Bottom,
    .view = ViewId::Bottom,
    .facingIsHull = 1,
    .waterplane = &HydroState::waterplaneBottom,
    .drawsHalfAngles = true,
};

// Ticks fall at every whole display unit across the window: x ticks hang down from the top edge
// y1, and y ticks run right from the left edge x1. For a window from -5 to 205 inches, each of the
// 211 x ticks is 1 inch long, except every twelfth, which is 2.
bool drawTicks(PictureSurface& picture, const ViewWindow& w, double unitFactor) {
  const auto first = toInt16(w.x1 * unitFactor);
  const auto last = toInt16(w.x2 * unitFactor);
  if (!first || !last) return false;
  for (int i = *first; i <= *last; ++i) {
    const double x = i / unitFactor;
    drawLine(picture, x, w.y1, x, w.y1 - PlanTickLength(i, unitFactor), rgb(0, 0, 0));
  }
  const auto bottom = toInt16(w.y2 * unitFactor);
  const auto top = toInt16(w.y1 * unitFactor);
  if (!bottom || !top) return false;
  for (int j = *bottom; j <= *top; ++j) {
    const double y = j / unitFactor;
    drawLine(picture, w.x1, y, w.x1 + PlanTickLength(j, unitFactor), y, rgb(0, 0, 0));
  }
  return true;
}

}  // namespace

const PlanViewTraits& PlanTraits(PlanSide side) { return side == PlanSide::Top ? kTopTraits : kBottomTraits; }

bool DrawPlanFrame(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                   PlanViewResult& result) {
  const ViewState& view = ctx.view;
  // The fit is stored in the result before the window is computed, so StorePlanViewResult keeps it
  // even when the frame step fails.
  const ViewFit& fit = result.fit.emplace(MeasureViewFit(ctx.design, view));

  PlanFrameInput in;
  in.modelScale = ctx.design.modelScale;
  in.fitMin = fit.fitMin;
  in.fitMax = fit.fitMax;
  in.pictureWidth = picture.twipsWidth();
  in.pictureHeight = picture.twipsHeight();
  in.screenWidth = view.screenWidthPixels * picture.twipsPerPixelX();
  const MainViewState& own = view.main(traits.view);
  in.zoomY = own.zoom.y;
  in.zoomDeltaY = own.zoomDelta.y;
  in.zoomCentreX = own.zoomCentre.x;
  in.zoomCentreY = own.zoomCentre.y;
  in.panX = own.pan.x;
  in.panY = own.pan.y;
  in.panDeltaX = own.panDelta.x;
  in.panDeltaY = own.panDelta.y;
  // The frame starts from the view's stored window and marker size. On a failure, the result holds
  // the corners computed so far over the old ones, with the old marker size, and this is what
  // StorePlanViewResult stores.
  FittedWindow& frame = result.frame.emplace(FittedWindow{own.window, own.markerSize});
  if (!ComputePlanFrame(in, frame.window, frame.markerSize)) return false;

  const ViewWindow& w = frame.window;

  picture.setFillStyle(FillStyle::Solid);
  picture.setFillColor(kPlanFrameFill);
  picture.setForeColor(rgb(0, 0, 0));
  // y1 is the top edge and y2 the bottom, so world y grows upward. The background box covers the
  // whole window before anything else is drawn.
  picture.setScale(w.x1, w.y1, w.x2, w.y2);
  picture.filledBox(w.x2, w.y1, w.x1, w.y2, kPlanBackground);
  return drawTicks(picture, w, ctx.settings.lengthUnitFactor);
}

bool DrawPlanBulkheadsAndStations(const PlanViewTraits& traits, PictureSurface& picture,
                                  const PlanViewContext& ctx, const FittedWindow& frame) {
  const Design& d = ctx.design;
  const HydroState& hydro = ctx.hydro;
  const ViewWindow& w = frame.window;
  const double s = d.modelScale;

  // Bulkheads: dotted across the beam at the sheer.
  const int bulkheadCount = d.bulkheadCount();
  // Bulkheads are numbered from 1. Each must have a point on the sheer chine; without one the
  // style goes back to solid and the layer fails.
  if (bulkheadCount != 0) {
    for (int i = 1; i <= bulkheadCount; ++i) {
      picture.setDrawWidth(1);
      picture.setDrawStyle(DrawStyle::Dotted);
      const Station& b = d.bulkheads[i];
      if (d.sheerChine < 0 || d.sheerChine >= static_cast<int>(b.points.size())) {
        picture.setDrawStyle(DrawStyle::Solid);
        return false;
      }
      const double x = b.x * s;
      // The line spans the sheer's half-beam on both sides of the centre line.
      const double h = b.points[d.sheerChine].z * s;
      drawLine(picture, x, h, x, -h, kPlanBulkhead);
      picture.setDrawStyle(DrawStyle::Solid);
    }
    picture.setDrawWidth(1);
    picture.setDrawStyle(DrawStyle::Solid);
  }

  // The current station, over the whole height of the view.
  const int current = ctx.settings.currentStation;
  if (current < 0 || current >= static_cast<int>(hydro.stations.size())) return false;
  const double xs = hydro.stations[current].x * s;
  drawLine(picture, xs, w.y2, xs, w.y1, kPlanCurrentStation);

  // The waterplane outline through every fifth sample, on both sides.
  if (!ctx.view.viewWaterLine) return true;
  // The traits' member pointer picks the top or the bottom waterplane array of the hydrostatics.
  const std::vector<double>& wp = hydro.*traits.waterplane;
  const int n = hydro.waterplaneSamples;
  const int bow = d.endVertices[1];
  const int stern = d.endVertices[2];
  if (!d.validVertex(bow) || !d.validVertex(stern)) return false;
  const double span = d.vertices[stern].pos.x - d.vertices[bow].pos.x;
  double previous = 0.0;
  // Samples 1, 6, 11 and so on, each joined to the one five before it, are mirrored across the
  // centre line. Because previous starts at 0, the first sample only primes the walk, and a zero
  // sample breaks the outline on both of its sides. With n = 100, the last sample drawn is 96.
  for (int i = 1; i <= n; i += 5) {
    if (i >= static_cast<int>(wp.size())) return false;
    if (wp[i] != 0.0 && previous != 0.0) {
      const double xa = span * i * s / n;
      const double xb = span * (i - 5) * s / n;
      drawLine(picture, xa, wp[i], xb, previous, kPlanWaterplane);
      drawLine(picture, xa, -wp[i], xb, -previous, kPlanWaterplane);
    }
    previous = wp[i];
  }
  return true;
}

bool DrawPlanEditingOverlay(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                            const FittedWindow& frame) {
  // Markers and handle legs appear only in the view being edited.
  if (ctx.view.activeView != traits.view) return true;
  const Design& d = ctx.design;
  const double s = d.modelScale;
  const double m = frame.markerSize;
  // A vertex locked in both x and z cannot be moved in plan, so it gets no marker. A leg is
  // dropped only when both of its ends are locked.
  auto pinned = [&](int v) { return d.vertices[v].lockX != 0 && d.vertices[v].lockZ != 0; };
  auto marker = [&](int v, double r) {
    if (pinned(v)) return;
    const Point3D& p = d.vertices[v].pos;
    const double px = p.x * s;
    const double pz = p.z * s;
    // A tagged vertex also gets a 4-marker square box in the selection colour.
    if (p.tag1 != 0) {
      picture.setFillStyle(FillStyle::Transparent);
      picture.setDrawWidth(2);
      picture.box(toSingle(px - 2.0 * m), toSingle(pz - 2.0 * m), toSingle(px + 2.0 * m),
                  toSingle(pz + 2.0 * m), kPlanSelectionBox);
    }
    picture.setFillStyle(FillStyle::Solid);
    picture.setDrawWidth(1);
    // The circle is outlined in the current fore colour and filled solid with the chine's colour
    // set by chinePass. Vertices are drawn at 1.05 times the marker size so that they stand out
    // from their handles.
    drawCircle(picture, px, pz, r, picture.foreColor());
  };
  auto leg = [&](int a, int b) {
    if (pinned(a) && pinned(b)) return;
    const Point3D& pa = d.vertices[a].pos;
    const Point3D& pb = d.vertices[b].pos;
    drawLine(picture, pa.x * s, pa.z * s, pb.x * s, pb.z * s, rgb(0, 0, 0));
  };
  auto chinePass = [&](int c) -> bool {
    if (!d.validChine(c)) return false;
    const Chine& chine = d.chines[c];
    picture.setFillColor(ChineColour(c));
    const int count = chine.planSegmentCount();
    // Plan segments are numbered from 1. A segment with a nonzero cutType is skipped, while a
    // segment id or control that names nothing fails the overlay.
    for (int j = 1; j <= count; ++j) {
      const int id = chine.planSegments[j];
      if (!d.validSegment(id)) return false;
      const ChineSegment& seg = d.chineSegments[id];
      if (seg.cutType != 0) continue;
      if (!d.validControls(seg)) return false;
      picture.setDrawStyle(DrawStyle::Dotted);
      leg(seg.startVertex, seg.startHandle);
      leg(seg.endVertex, seg.endHandle);
      picture.setDrawStyle(DrawStyle::Solid);
      marker(seg.startHandle, m);
      marker(seg.endHandle, m);
      marker(seg.startVertex, 1.05 * m);
      marker(seg.endVertex, 1.05 * m);
    }
    return true;
  };
  // A chine shared by two facing panels is drawn once for each of them.
  for (int i = 1; i <= d.panelCount(); ++i) {
    const Panel& panel = d.panels[i];
    if (panel.isHull != traits.facingIsHull) continue;
    if (!chinePass(panel.chine1) || !chinePass(panel.chine2)) return false;
  }
  return true;
}

void DrawPlanCentreLines(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                         const FittedWindow& frame) {
  const HydroState& h = ctx.hydro;
  const ViewWindow& w = frame.window;
  if (ctx.settings.lcbVisible) {
    picture.setDrawStyle(DrawStyle::Dotted);
    drawLine(picture, h.lcbPosition.x, w.y2, h.lcbPosition.x, w.y1, kPlanLcb);
    picture.setDrawStyle(DrawStyle::Solid);
  }
  if (ctx.settings.lcfVisible) {
    picture.setDrawStyle(DrawStyle::Dotted);
    // The LCF is placed from the waterline's start, while the LCB uses its own x directly.
    const double x = h.waterlineStartX + h.lcfOffset;
    drawLine(picture, x, w.y2, x, w.y1, kPlanLcf);
    picture.setDrawStyle(DrawStyle::Solid);
  }
  if (!traits.drawsHalfAngles) return;
  const double start = h.waterlineStartX;
  const double end = h.waterlineEndX;
  if (ctx.view.entryHalfAngleVisible) {
    // Each half angle is drawn as a right triangle: from the waterline end on the centre line to
    // the angle station, then out to the half-width there.
    const double x = start + h.entryAngleStation;
    drawLine(picture, start, 0.0, x, h.entryHalfWidth, kPlanHalfAngle);
    drawLine(picture, start, 0.0, x, 0.0, kPlanHalfAngle);
    drawLine(picture, x, 0.0, x, h.entryHalfWidth, kPlanHalfAngle);
  }
  if (ctx.view.exitHalfAngleVisible) {
    const double x = end - h.exitAngleStation;
    drawLine(picture, end, 0.0, x, h.exitHalfWidth, kPlanHalfAngle);
    drawLine(picture, end, 0.0, x, 0.0, kPlanHalfAngle);
    drawLine(picture, x, 0.0, x, h.exitHalfWidth, kPlanHalfAngle);
  }
}

namespace {

PlanRepaintStatus paintPlanView(const PlanViewTraits& traits, PictureSurface& picture,
                                const PlanViewContext& ctx, PlanViewResult& result) {
  // A minimized view or an empty design draws nothing and leaves the frame unset, so there is
  // nothing for StorePlanViewResult to store.
  if (ctx.view.main(traits.view).minimized) return PlanRepaintStatus::Minimized;
  if (!ctx.design.designLoaded) return PlanRepaintStatus::NoDesign;
  if (!DrawPlanFrame(traits, picture, ctx, result)) return PlanRepaintStatus::FrameFailed;
  const FittedWindow& frame = *result.frame;
  if (!PaintPlanPanels(traits, picture, ctx, frame.window, &result.tracedBeam))
    return PlanRepaintStatus::Failed;
  if (!DrawPlanBulkheadsAndStations(traits, picture, ctx, frame)) return PlanRepaintStatus::Failed;
  if (!DrawPlanEditingOverlay(traits, picture, ctx, frame)) return PlanRepaintStatus::Failed;
  DrawPlanCentreLines(traits, picture, ctx, frame);
  return PlanRepaintStatus::Done;
}

}  // namespace

PlanViewResult DrawPlanView(PlanSide side, PictureSurface& picture, const PlanViewContext& ctx) {
  const PlanViewTraits& traits = PlanTraits(side);
  PlanViewResult result;
  result.view = traits.view;
  result.status = paintPlanView(traits, picture, ctx, result);
  return result;
}

PlanViewResult drawTOPVIEWSCREEN(PictureSurface& picture, const PlanViewContext& ctx) {
  return DrawPlanView(PlanSide::Top, picture, ctx);
}

PlanViewResult drawBOTTOMVIEWSCREEN(PictureSurface& picture, const PlanViewContext& ctx) {
  return DrawPlanView(PlanSide::Bottom, picture, ctx);
}

// The fit is stored whenever one was measured; the window and marker size are stored only for a
// main view.
void StorePlanViewResult(ViewState& view, const PlanViewResult& result) {
  if (result.fit) StoreViewFit(view, *result.fit);
  if (result.frame && IsMainView(result.view)) StoreFittedWindow(view.main(result.view), *result.frame);
}

}  // namespace kv
