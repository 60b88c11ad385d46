/*
 * Paints the plan-view figures. PaintPlanPanels maps the view window, scaled to twentieths of an
 * inch, onto the picture, and has a PanelPainter draw the transoms, the panels and, in the top
 * view only, the compartments and seats as closed paths. It then restores the old mapping and
 * draws the panel numbers and joint marks in the picture's own scale. An invalid id, an empty
 * transom or an out-of-range coordinate throws PanelFault, which unwinds to PaintPlanPanels; that
 * closes any half-built path, puts the mapping back and returns false.
 */
#include "core/views/plan_view_panels.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/draw/view_mapping.h"
#include "core/numbers/numbers.h"
#include "core/views/segment_tracer.h"
#include "core/views/side_view_frame.h"
#include "core/views/view_paths.h"

namespace kv {

namespace {

// A painter step that cannot go on: the painters have always stopped at such
// an error and left the rest of the picture undrawn.
struct PanelFault {};

// Nearest whole twentieth of an inch, halves to even, within 32 bits.
int logical(double twentieths) {
  int out = 0;
  // Turning a failed conversion into PanelFault lets every coordinate helper abort the whole
  // figure without checking a return value.
  if (!LogicalTwentieths(twentieths, out)) throw PanelFault{};
  return out;
}

// Draws one figure at a time into the path open on the picture. pathOpen_ records that a moveTo
// began a path not yet ended, so abandonPath can close it after a fault. beam_ and scratch_ live
// across figures, so the beam covers every chine traced in the repaint and the buffer is reused.
class PanelPainter {
 public:
  PanelPainter(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx)
      : traits_(traits), picture_(picture), ctx_(ctx), d_(ctx.design), s_(ctx.design.modelScale) {
    // The tracers read the scale and curve step from trace_, set once here so every chine of the
    // repaint is sampled alike.
    trace_.modelScale = s_;
    trace_.curveStep = ctx.settings.curveStep;
  }

  double beam() const { return beam_; }

  // Closed outline across the centreline: vertices 0 to n-1 as modelled, then n-2 back to 0
  // mirrored, then vertex 0 again. With n = 3 the path runs v0, v1, v2, v1', v0', v0, so the last
  // vertex is visited only once and both halves meet there.
  void transom(const Transom& t) {
    const int n = t.vertexCount();
    // A transom with no vertex has nothing to start the path from.
    if (n < 1) throw PanelFault{};
    picture_.setFillColor(kPlanTransomFill);
    picture_.beginPath();
    moveTo(modelled(t.vertices[0]));
    for (int i = 1; i <= n - 1; ++i) lineTo(modelled(t.vertices[i]));
    for (int i = n - 2; i >= 0; --i) lineTo(mirrored(t.vertices[i]));
    lineTo(modelled(t.vertices[0]));
    finish();
  }

  // Each panel is two closed figures, the modelled half and its mirror image, each running
  // forwards along chine1 from the start vertex of its first plan segment, then back along chine2
  // reversed. The selected panel gets its own fill; every other panel takes the shade of its index
  // for this side.
  void panel(int p) {
    const Panel& panel = d_.panels[p];
    const int selected = ctx_.view.selectedPanel;
    picture_.setFillColor(p == selected ? kPlanSelectedPanelFill
                                        : PlanPanelShade(p, d_.panelCount(), traits_.side));
    const Chine& c1 = chine(panel.chine1);
    // Plan segments are indexed from 1, so at least one is needed for planSegments[1] to supply
    // the figure's start point.
    if (c1.planSegmentCount() < 1) throw PanelFault{};
    const ChineSegment& first = segment(c1.planSegments[1]);
    for (bool mirror : {false, true}) {
      picture_.beginPath();
      moveTo(mirror ? mirrored(first.startVertex) : modelled(first.startVertex));
      traceChine(panel.chine1, false, mirror);
      traceChine(panel.chine2, true, mirror);
      finish();
    }
  }

  // Closed outline symmetric about the centreline: points 0 to k with y as given, then k back to 0
  // with y negated, closed at point 0. k must index inside the outline array. The points are
  // already in inches, so only the 20-fold conversion applies and the model scale does not. The
  // caller sets the fill colour.
  void outline(const Seat& seat) {
    const int k = seat.outlineCount;
    if (k < 0 || k >= static_cast<int>(seat.outline.size())) throw PanelFault{};
    picture_.beginPath();
    moveTo(outlinePoint(seat.outline[0], 1.0));
    for (int i = 0; i <= k; ++i) lineTo(outlinePoint(seat.outline[i], 1.0));
    for (int i = k; i >= 0; --i) lineTo(outlinePoint(seat.outline[i], -1.0));
    lineTo(outlinePoint(seat.outline[0], 1.0));
    finish();
  }

  // An open path is dropped unstroked when a figure fails half way.
  void abandonPath() {
    if (pathOpen_) picture_.endPath();
    pathOpen_ = false;
  }

 private:
  // Each lookup checks its id against the design's list and aborts the figure with PanelFault
  // instead of reading outside it.
  const Chine& chine(int id) const {
    if (!d_.validChine(id)) throw PanelFault{};
    return d_.chines[id];
  }
  const ChineSegment& segment(int id) const {
    if (!d_.validSegment(id)) throw PanelFault{};
    return d_.chineSegments[id];
  }
  const Point3D& vertex(int id) const {
    if (!d_.validVertex(id)) throw PanelFault{};
    return d_.vertices[id].pos;
  }
  // Model coordinates become twentieths of an inch: coordinate times model scale times 20, so x =
  // 0.5 with scale 192 gives 1920. mirrored negates z.
  IntPoint modelled(int v) const {
    const Point3D& p = vertex(v);
    return {logical(p.x * s_ * 20.0), logical(p.z * s_ * 20.0)};
  }
  IntPoint mirrored(int v) const {
    const Point3D& p = vertex(v);
    return {logical(p.x * s_ * 20.0), logical(-p.z * s_ * 20.0)};
  }
  static IntPoint outlinePoint(const Point2D& o, double sign) {
    return {logical(o.x * 20.0), logical(sign * o.y * 20.0)};
  }

  // Only finish and abandonPath clear the open flag set here.
  void moveTo(IntPoint p) {
    pathOpen_ = true;
    picture_.moveTo(p.x, p.y);
  }
  void lineTo(IntPoint p) { picture_.lineTo(p.x, p.y); }

  // Appends every plan segment of chine c to the open path. Forwards takes planSegments[1..count];
  // reversed takes count down to 1 and traces each segment reversed, so the figure comes back
  // along the other chine. A segment the tracer cannot finish aborts the figure after its traced
  // points are added.
  void traceChine(int c, bool reversed, bool mirror) {
    const Chine& ch = chine(c);
    const int count = ch.planSegmentCount();
    for (int i = 0; i < count; ++i) {
      const int j = reversed ? count - i : i + 1;
      const ChineSegment& seg = segment(ch.planSegments[j]);
      const TraceResult r =
          mirror ? AppendSegmentToPathMirrored(picture_, d_, traits_.view, seg, reversed, trace_, beam_,
                                               scratch_)
                 : AppendSegmentToPath(picture_, d_, traits_.view, seg, reversed, trace_, beam_, scratch_);
      if (r != TraceResult::Ok) throw PanelFault{};
    }
  }

  // The path is ended before it is stroked, or stroked and filled when drawSolid is set.
  void finish() {
    picture_.endPath();
    pathOpen_ = false;
    // The draw mode is read for every figure.
    if (ctx_.view.drawSolid) {
      picture_.strokeAndFillPath();
    } else {
      picture_.strokePath();
    }
  }

  const PlanViewTraits& traits_;
  PictureSurface& picture_;
  const PlanViewContext& ctx_;
  const Design& d_;
  const double s_;
  TraceSettings trace_;
  // -1 until a sample is traced; the tracers only raise it.
  double beam_ = -1.0;
  bool pathOpen_ = false;
  std::vector<IntPoint> scratch_;
};

// The marks in the picture's own scale: panel numbers, the joint being
// placed and the puzzle joints, of the panels that face the viewer.
void drawMarks(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx) {
  const Design& d = ctx.design;
  const ViewState& view = ctx.view;
  // Selects panels whose isHull equals the side's facingIsHull; an invalid panel id aborts the
  // marks with PanelFault.
  auto faces = [&](int p) {
    if (!d.validPanel(p)) throw PanelFault{};
    return d.panels[p].isHull == traits.facingIsHull;
  };
  auto circle = [&](double x, double y, double r) {
    picture.circle(toSingle(x), toSingle(y), toSingle(r), kPlanJointMark);
  };

  // Each number is a small circle at the label position with the bold number over it; colour and
  // font go back to black and regular afterwards.
  if (view.showPanelNumbers) {
    for (int i = 1; i <= d.panelCount(); ++i) {
      if (!faces(i)) continue;
      const Point3D& at = d.panels[i].labelPos;
      picture.circle(toSingle(at.x), toSingle(at.z), toSingle(0.2), kPlanPanelNumber);
      picture.setForeColor(kPlanPanelNumber);
      picture.setFont(16.0, true);
      picture.text(toSingle(at.x), toSingle(at.z), PrintedNumber(i));
      picture.setForeColor(rgb(0, 0, 0));
      picture.setFont(16.0, false);
    }
  }

  // A selectedPanel of 0 skips this. Otherwise the joint being placed is drawn as two small
  // circles joined by a dotted line, and the style returns to solid.
  if (view.selectedPanel != 0 && faces(view.selectedPanel)) {
    const Point3D& a = view.jointTopPoint;
    const Point3D& b = view.jointBottomPoint;
    circle(a.x, a.z, 0.2);
    circle(b.x, b.z, 0.2);
    picture.setDrawStyle(DrawStyle::Dotted);
    picture.line(toSingle(a.x), toSingle(a.z), toSingle(b.x), toSingle(b.z), kPlanJointMark);
    picture.setDrawStyle(DrawStyle::Solid);
  }

  for (int j = 1; j <= d.jointCount(); ++j) {
    const PuzzleJoint& joint = d.puzzleJoints[j];
    if (!faces(joint.panel)) continue;
    const Point3D& a = joint.topPoint;
    const Point3D& b = joint.bottomPoint;
    // The selected joint gets larger end circles (0.4 instead of 0.2); every facing joint gets its
    // line.
    if (j == view.selectedJoint) {
      circle(a.x, a.z, 0.4);
      circle(b.x, b.z, 0.4);
    }
    picture.line(toSingle(a.x), toSingle(a.z), toSingle(b.x), toSingle(b.z), kPlanJointMark);
  }
}

}  // namespace

bool PaintPlanPanels(const PlanViewTraits& traits, PictureSurface& picture, const PlanViewContext& ctx,
                     const ViewWindow& w, double* tracedBeam) {
  const Design& d = ctx.design;
  if (tracedBeam != nullptr) *tracedBeam = -1.0;

  // The world rectangle in twentieths of an inch, in 32 bits: a window
  // beyond 1638 inches still draws.
  const Rectangle client{0, 0, picture.pixelWidth(), picture.pixelHeight()};
  // Window edges in inches become twentieths of an inch, so the mapping matches the painter's path
  // units.
  const Rectangle world{w.x1 * 20, w.y1 * 20, w.x2 * 20, w.y2 * 20};
  // The mapping that was replaced is kept and restored once the figures are done.
  const ViewMapping previous = ApplyViewMapping(picture, MakeViewMapping(client, world, false));

  PanelPainter painter(traits, picture, ctx);
  bool ok = true;
  try {
    const bool top = traits.side == PlanSide::Top;
    auto transoms = [&] {
      if (d.bowTransomPresent == 1) painter.transom(d.bowTransom);
      if (d.sternTransomPresent == 1) painter.transom(d.sternTransom);
    };
    // Later figures cover earlier ones. The top view paints the transoms, then hull panels from
    // last to first, the compartments and seats, then the other panels from last to first. The
    // bottom view paints panels in index order and the transoms last.
    if (top) {
      transoms();
      for (int p = d.panelCount(); p >= 1; --p) {
        if (d.panels[p].isHull == 1) painter.panel(p);
      }
      // Compartments and seats appear only when flotationSwitch is 1, and each compartment also
      // has its own switch.
      if (d.flotationSwitch == 1) {
        picture.setFillColor(kPlanCompartmentFill);
        if (d.bowCompartmentOn == 1) painter.outline(d.bowFlotationCompartment);
        if (d.sternCompartmentOn == 1) painter.outline(d.sternFlotationCompartment);
        if (d.seatCount() != 0) {
          picture.setFillColor(kPlanCompartmentFill);
          for (int i = 1; i <= d.seatCount(); ++i) painter.outline(d.seats[i]);
        }
      }
      for (int p = d.panelCount(); p >= 1; --p) {
        if (d.panels[p].isHull == 0) painter.panel(p);
      }
    } else {
      for (int p = 1; p <= d.panelCount(); ++p) {
        if (d.panels[p].isHull == 1 || d.panels[p].isHull == 0) painter.panel(p);
      }
      transoms();
    }
  } catch (const PanelFault&) {
    // Ends a path left open by the fault, so later drawing does not extend it.
    painter.abandonPath();
    ok = false;
  }
  // Restored on both outcomes before the marks, which are drawn in inches.
  ApplyViewMapping(picture, previous);
  // Reported even after a fault, covering the chines traced before it.
  if (tracedBeam != nullptr) *tracedBeam = painter.beam();
  if (!ok) return false;

  try {
    drawMarks(traits, picture, ctx);
  } catch (const PanelFault&) {
    // A fault inside the joint marks can leave the dotted style set, so it is reset before
    // returning.
    picture.setDrawStyle(DrawStyle::Solid);
    return false;
  }
  return true;
}

bool PaintPanelsTopView(PictureSurface& picture, const PlanViewContext& ctx, const ViewWindow& window,
                        double* tracedBeam) {
  return PaintPlanPanels(PlanTraits(PlanSide::Top), picture, ctx, window, tracedBeam);
}

bool PaintPanelsBottomView(PictureSurface& picture, const PlanViewContext& ctx, const ViewWindow& window,
                           double* tracedBeam) {
  return PaintPlanPanels(PlanTraits(PlanSide::Bottom), picture, ctx, window, tracedBeam);
}

}  // namespace kv
