// The side view's editing overlay: for every chine of every panel, each
// segment's dotted handle legs, its handle markers and its curve point
// markers, with a red square around every selected point. A point fixed in
// both x and y gets no marker, as the mouse handling never picks it.
#include "core/views/side_view_layers.h"

namespace kv {

namespace {

void drawMarker(PictureSurface& p, const Vertex& v, double L, double s, double r) {
  const double x = v.pos.x * L;
  const double y = v.pos.y * L;
  if (v.pos.tag1 != 0) {
    p.setFillStyle(FillStyle::Transparent);
    p.setDrawWidth(2);
    p.box(x - 2 * s, y - 2 * s, x + 2 * s, y + 2 * s, kSelectionBoxColour);
  }
  p.setFillStyle(FillStyle::Solid);
  p.setDrawWidth(1);
  // Outlined in the fore colour (black), filled with the chine's colour.
  p.circle(x, y, r, p.foreColor());
}

bool fixedInXandY(const Vertex& v) { return v.lockX != 0 && v.lockY != 0; }

bool drawChine(SideViewLayerContext& c, int chineId) {
  const Design& d = c.design;
  PictureSurface& p = c.picture;
  if (!d.validChine(chineId)) return false;
  const Chine& chine = d.chines[chineId];
  const double L = d.modelScale;
  const double s = c.markerSize;
  p.setFillColor(ChineColour(chineId));
  const int count = chine.segmentCount();
  for (int j = 1; j <= count; ++j) {
    if (!d.validSegment(chine.segments[j])) return false;
    const ChineSegment& seg = d.chineSegments[chine.segments[j]];
    if (!d.validControls(seg)) return false;
    const Vertex& p0 = d.vertices[seg.startVertex];
    const Vertex& p1 = d.vertices[seg.startHandle];
    const Vertex& p2 = d.vertices[seg.endHandle];
    const Vertex& p3 = d.vertices[seg.endVertex];
    const bool ownCurve = seg.followsImportedCurve == 0;
    if (ownCurve) {
      p.setDrawStyle(DrawStyle::Dotted);
      p.line(p0.pos.x * L, p0.pos.y * L, p1.pos.x * L, p1.pos.y * L, kBlack);
      p.line(p3.pos.x * L, p3.pos.y * L, p2.pos.x * L, p2.pos.y * L, kBlack);
      p.setDrawStyle(DrawStyle::Solid);
      if (!fixedInXandY(p1)) drawMarker(p, p1, L, s, s);
      if (!fixedInXandY(p2)) drawMarker(p, p2, L, s, s);
    }
    if (!fixedInXandY(p0) && p0.excluded == 0) drawMarker(p, p0, L, s, 1.05 * s);
    if (!fixedInXandY(p3) && p3.excluded == 0) drawMarker(p, p3, L, s, 1.05 * s);
  }
  return true;
}

}  // namespace

bool PaintSideEditingOverlay(SideViewLayerContext& c) {
  const int panels = c.design.panelCount();
  for (int i = 1; i <= panels; ++i) {
    const Panel& panel = c.design.panels[i];
    if (!drawChine(c, panel.chine1)) return false;
    if (!drawChine(c, panel.chine2)) return false;
  }
  return true;
}

}  // namespace kv
