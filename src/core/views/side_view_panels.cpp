// Panels in the side view: each panel one closed path along its two chines,
// in 1/20 inch logical units through the device-context mapping; then, in
// the picture's own scale, the panel numbers and the puzzle-joint marks.
#include "core/numbers/numbers.h"
#include "core/views/segment_tracer.h"
#include "core/views/side_view_frame.h"
#include "core/views/side_view_layers.h"
#include "core/views/view_paths.h"

namespace kv {

namespace {

// One panel's figure: along chine1 from its first end to its last, across to
// the last end of chine2 and back along chine2.
bool tracePanel(SideViewLayerContext& c, const Panel& panel, const TraceSettings& ts) {
  const Design& d = c.design;
  if (!d.validChine(panel.chine1) || !d.validChine(panel.chine2)) return false;
  const Chine& chine1 = d.chines[panel.chine1];
  const Chine& chine2 = d.chines[panel.chine2];
  if (chine1.segmentCount() < 1 || !d.validSegment(chine1.segments[1])) return false;
  const int startId = d.chineSegments[chine1.segments[1]].startVertex;
  if (!d.validVertex(startId)) return false;
  const Point3D& s = d.vertices[startId].pos;
  int sx = 0;
  int sy = 0;
  if (!LogicalTwentieths(s.x * d.modelScale * 20, sx) || !LogicalTwentieths(s.y * d.modelScale * 20, sy)) {
    return false;
  }

  PictureSurface& p = c.picture;
  p.moveTo(sx, sy);
  p.beginPath();
  p.moveTo(sx, sy);
  bool ok = true;
  for (int k = 1; ok && k <= chine1.segmentCount(); ++k) {
    ok = d.validSegment(chine1.segments[k]) &&
         AppendSegmentToPath(p, d, ViewId::Side, d.chineSegments[chine1.segments[k]], false, ts,
                             c.result.tracedBeam, c.scratch) == TraceResult::Ok;
  }
  for (int k = chine2.segmentCount(); ok && k >= 1; --k) {
    ok = d.validSegment(chine2.segments[k]) &&
         AppendSegmentToPath(p, d, ViewId::Side, d.chineSegments[chine2.segments[k]], true, ts,
                             c.result.tracedBeam, c.scratch) == TraceResult::Ok;
  }
  p.endPath();
  if (!ok) return false;  // the unfinished figure is dropped
  if (c.view.drawSolid) {
    p.strokeAndFillPath();
  } else {
    p.strokePath();
  }
  return true;
}

void drawPanelNumbers(SideViewLayerContext& c) {
  PictureSurface& p = c.picture;
  for (int i = 1; i <= c.design.panelCount(); ++i) {
    const Point3D& at = c.design.panels[i].labelPos;
    // The circle's inside takes the fill in force: the last panel's colour.
    p.circle(at.x, at.y, 0.2, kPanelNumberColour);
    p.setForeColor(kPanelNumberColour);
    p.setFont(16, true);
    p.text(at.x, at.y, PrintedNumber(i));
    p.setForeColor(kBlack);
    p.setFont(16, false);
  }
}

void drawJointMarks(SideViewLayerContext& c) {
  PictureSurface& p = c.picture;
  const ViewState& v = c.view;
  if (v.selectedPanel != 0) {
    p.circle(v.jointTopPoint.x, v.jointTopPoint.y, 0.2, kJointMarkColour);
    p.circle(v.jointBottomPoint.x, v.jointBottomPoint.y, 0.2, kJointMarkColour);
    p.setDrawStyle(DrawStyle::Dotted);
    p.line(v.jointTopPoint.x, v.jointTopPoint.y, v.jointBottomPoint.x, v.jointBottomPoint.y,
           kJointMarkColour);
    p.setDrawStyle(DrawStyle::Solid);
  }
  for (int j = 1; j <= c.design.jointCount(); ++j) {
    const PuzzleJoint& joint = c.design.puzzleJoints[j];
    if (j == v.selectedJoint) {
      p.circle(joint.topPoint.x, joint.topPoint.y, 0.4, kJointMarkColour);
      p.circle(joint.bottomPoint.x, joint.bottomPoint.y, 0.4, kJointMarkColour);
    }
    p.line(joint.topPoint.x, joint.topPoint.y, joint.bottomPoint.x, joint.bottomPoint.y, kJointMarkColour);
  }
}

}  // namespace

bool PaintPanelsSideView(SideViewLayerContext& c) {
  c.result.tracedBeam = -1.0;
  const ViewWindow& w = c.window;
  // The path's world is the view window in 1/20 inch, the same rectangle as
  // the picture's own scale, so the panels line up with everything else.
  const Rectangle world{w.x2 * 20, w.y1 * 20, w.x1 * 20, w.y2 * 20};
  const ViewMapping previous = ApplyWorldMapping(c.picture, world);

  const TraceSettings ts{c.design.modelScale, c.settings.curveStep};
  const int n = c.design.panelCount();
  bool ok = true;
  for (int i = 1; ok && i <= n; ++i) {
    c.picture.setFillColor(SidePanelColour(i, n, c.view.selectedPanel));
    ok = tracePanel(c, c.design.panels[i], ts);
  }
  ApplyViewMapping(c.picture, previous);
  if (!ok) return false;

  if (c.view.showPanelNumbers) drawPanelNumbers(c);
  drawJointMarks(c);
  return true;
}

}  // namespace kv
