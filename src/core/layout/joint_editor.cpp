/*
 * Builds and paints the joint editor's picture. jointOnPanel finds joint j, its developed panel
 * and the two edge points the joint names, and returns all nulls when any index falls outside its
 * list. JointEditorFrameOf turns that chord, the zoom, the scroll bars and the picture's aspect
 * into a view rectangle. redrawJointEditor always clears the surface, and only when the frame is
 * shown does it set the scale and draw the panel's edges, the control-point circles and each
 * segment's gap through drawJointSegment. The frame and the drawing both use jointOnPanel, so they
 * agree on whether the joint exists.
 */
#include "core/layout/joint_editor.h"

#include <cmath>

#include "core/numbers/numbers.h"
#include "core/panels/joint_gap.h"

namespace kv {
namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kCyan = rgb(0, 128, 128);
constexpr Rgb kGapRed = rgb(255, 0, 0);

// Narrows the double coordinates with toSingle before they reach the surface.
void line(PictureSurface& s, double x1, double y1, double x2, double y2, Rgb c) {
  s.line(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2), c);
}

// The developed panel and the joint's two edge points, when the development
// has them.
struct JointOnPanel {
  const PuzzleJoint* joint = nullptr;
  const DevelopedPanel* panel = nullptr;
  const Point3D* a = nullptr;
  const Point3D* b = nullptr;
};

// The lists count from 1, so index 0 or anything past a count gives the empty result, and its null
// joint tells callers there is nothing to show.
JointOnPanel jointOnPanel(const Design& d, const PanelDevelopment& dev, int j) {
  if (j < 1 || j > d.jointCount()) return {};
  const PuzzleJoint& joint = d.puzzleJoints[static_cast<std::size_t>(j)];
  if (joint.panel < 1 || joint.panel > dev.panelCount()) return {};
  const DevelopedPanel& p = dev.developedPanels[static_cast<std::size_t>(joint.panel)];
  if (joint.edge1Index < 1 || joint.edge1Index > p.edge1Count()) return {};
  if (joint.edge2Index < 1 || joint.edge2Index > p.edge2Count()) return {};
  return {&joint, &p, &p.edge1[static_cast<std::size_t>(joint.edge1Index)],
          &p.edge2[static_cast<std::size_t>(joint.edge2Index)]};
}

// Element 0 is unused, so the polyline joins elements 1 onward; an edge needs at least two real
// points, and a list of size 2 or less draws nothing.
void drawEdge(PictureSurface& s, const std::vector<Point3D>& edge) {
  for (std::size_t i = 1; i + 1 < edge.size(); ++i)
    line(s, edge[i].x, edge[i].y, edge[i + 1].x, edge[i + 1].y, kBlack);
}

}  // namespace

JointEditorFrame JointEditorFrameOf(const Design& d, const PanelDevelopment& dev, int j,
                                    const JointEditorView& view, double aspect) {
  const JointOnPanel on = jointOnPanel(d, dev, j);
  JointEditorFrame f;
  // The negated test also rejects a NaN aspect, and a zero-height picture gives an infinite
  // aspect, which the isfinite check rejects.
  if (!on.joint || !(aspect > 0.0) || !std::isfinite(aspect)) return f;
  const Point3D& a = *on.a;
  const Point3D& b = *on.b;
  const double mx = (a.x + b.x) / 2.0;
  const double my = (a.y + b.y) / 2.0;
  const double dx = std::abs(b.x - a.x);
  const double dy = std::abs(b.y - a.y);
  // The slider value 6 gives 0.6, so the longer side spans 1.2 times the chord's extent: a chord
  // with dx = 10 gives a width of 12, and with aspect 1.5 a height of 8.
  const double zoom = view.zoom / 10.0;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  // The longer side of the chord sets the view; the picture's proportions
  // set the other.
  if (dx > dy) {
    xMin = mx - zoom * dx;
    xMax = mx + zoom * dx;
    f.viewWidth = std::abs(xMax - xMin);
    f.viewHeight = f.viewWidth / aspect;
    yMin = my - f.viewHeight / 2.0;
    yMax = my + f.viewHeight / 2.0;
  } else {
    yMin = my - zoom * dy;
    yMax = my + zoom * dy;
    f.viewHeight = std::abs(yMax - yMin);
    f.viewWidth = f.viewHeight * aspect;
    xMin = mx - f.viewWidth / 2.0;
    xMax = mx + f.viewWidth / 2.0;
  }
  // Each scroll step moves the view half an inch.
  const double sx = (view.hScroll - 50) / 2.0;
  // A scroll value of 50 gives no shift, 60 shifts +5 inches and 0 shifts -25.
  const double sy = (view.vScroll - 50) / 2.0;
  f.left = xMin + sx;
  f.right = xMax + sx;
  f.top = yMin + sy;
  f.bottom = yMax + sy;
  // A joint with both ends on one point gives no area to show.
  f.shown =
      f.viewWidth > 0.0 && f.viewHeight > 0.0 && std::isfinite(f.viewWidth) && std::isfinite(f.viewHeight);
  return f;
}

void drawJointSegment(PictureSurface& s, const JointSegment& segment, int taperMode, int gapExponent,
                      double curveStep) {
  // With the default curveStep of 0.1, the outline is sampled every 0.01.
  const double step = curveStep / 10.0;
  const JointGapOutline o = JointGapOutlineOf(segment, taperMode, gapExponent, step, step + 1.0);
  // Point k is joined to point k-1, so an outline with fewer than two points draws nothing. The
  // width goes back to 1 so the dotted handle lines that follow stay one pixel wide.
  for (int i = 1; i < o.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.setDrawWidth(2);
    line(s, o.a[k].x, o.a[k].y, o.a[k - 1].x, o.a[k - 1].y, kGapRed);
    line(s, o.b[k].x, o.b[k].y, o.b[k - 1].x, o.b[k - 1].y, kGapRed);
    s.setDrawWidth(1);
  }
}

JointEditorFrame redrawJointEditor(PictureSurface& s, const Design& d, const PanelDevelopment& dev, int j,
                                   const JointEditorView& view, int gapExponent, double curveStep) {
  const double aspect = static_cast<double>(s.pixelWidth()) / s.pixelHeight();
  const JointEditorFrame f = JointEditorFrameOf(d, dev, j, view, aspect);
  // The reset and clear come before the shown test, so a joint that cannot be shown still leaves a
  // white picture.
  s.resetScale();
  s.setBackColor(kWhite);
  s.setDrawWidth(1);
  s.setDrawStyle(DrawStyle::Solid);
  s.clear();
  if (!f.shown) return f;
  // top is the smaller y, so y grows downwards in the picture.
  s.setScale(f.left, f.top, f.right, f.bottom);

  // A shown frame means this lookup succeeded in JointEditorFrameOf, so on.panel and on.joint are
  // non-null here.
  const JointOnPanel on = jointOnPanel(d, dev, j);
  drawEdge(s, on.panel->edge1);
  drawEdge(s, on.panel->edge2);

  const PuzzleJoint& joint = *on.joint;
  const int n = joint.segmentCount();
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kCyan);
  for (int i = 1; i <= n; ++i) {
    const JointSegment& g = joint.segments[static_cast<std::size_t>(i)];
    // The radii follow the view width, so the circles keep their size on screen: with a view 12
    // inches wide, the end circles are 0.12 inch and the handle circles 0.06.
    s.circle(toSingle(g.p0.x), toSingle(g.p0.y), toSingle(f.viewWidth / 100.0), kBlack);
    s.circle(toSingle(g.p3.x), toSingle(g.p3.y), toSingle(f.viewWidth / 100.0), kBlack);
    s.circle(toSingle(g.p1.x), toSingle(g.p1.y), toSingle(f.viewWidth / 200.0), kBlack);
    s.circle(toSingle(g.p2.x), toSingle(g.p2.y), toSingle(f.viewWidth / 200.0), kBlack);
  }
  // Switched to transparent fill so that nothing drawn after the circles is filled.
  s.setFillStyle(FillStyle::Transparent);
  for (int i = 1; i <= n; ++i) {
    const JointSegment& g = joint.segments[static_cast<std::size_t>(i)];
    drawJointSegment(s, g, JointTaperMode(i, n), gapExponent, curveStep);
    // The handle lines are dotted, and the style goes back to solid so the next segment's gap
    // outlines are drawn solid.
    s.setDrawStyle(DrawStyle::Dotted);
    line(s, g.p0.x, g.p0.y, g.p1.x, g.p1.y, kBlack);
    line(s, g.p3.x, g.p3.y, g.p2.x, g.p2.y, kBlack);
    s.setDrawStyle(DrawStyle::Solid);
  }
  return f;
}

}  // namespace kv
