/*
 * Turns the panel layout into a 2D DXF drawing of what lies in the print area, counts ticked items
 * that the drawing or a rendered image leaves out or cuts, and gathers the offsets table's input.
 * PanelLayoutDxf and WritePanelLayoutDxf build a Dxf2dWriter anchored at the print area's origin,
 * and writeDxf runs the item writers in a fixed order before finishing. Each writer checks its
 * layout box and insidePrintArea first; DxfItemsLeftOut counts the ticked items rejected by that
 * place test. The design's arrays are read from index 1, and each loop is bounded by lastIndex or
 * plateLimit so it never indexes past an array's end.
 */
#include "core/export/layout_exports.h"

#include <algorithm>
#include <vector>

#include "core/export/dxf_2d.h"
#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"

namespace kv {
namespace {

template <class T>
int lastIndex(const std::vector<T>& v) {
  // An empty vector gives -1, so a loop from 1 to lastIndex does not run at all.
  return static_cast<int>(v.size()) - 1;
}

Point2D at(double x, double y) {
  Point2D p;
  p.x = x;
  p.y = y;
  return p;
}

// 1 for a hull panel, 0 for a deck panel, -1 for a plate without a panel.
int isHullOf(const Design& d, const Plate& p) {
  // validPanel guards the panel index; a plate with no valid panel gets -1, which plateTicked
  // never ticks, so it is neither drawn nor counted.
  return d.validPanel(p.panel) ? d.panels[static_cast<std::size_t>(p.panel)].isHull : -1;
}

// Whether the box of a plate's kind is ticked.
bool plateTicked(const PanelLayout& l, const Design& d, const Plate& p, bool mirrored) {
  const int h = isHullOf(d, p);
  if (h == 0) return l.box(mirrored ? LayoutBox::MirrorDeckPlates : LayoutBox::DeckPlates);
  if (h == 1) return l.box(mirrored ? LayoutBox::MirrorHullPlates : LayoutBox::HullPlates);
  return false;
}

// A plate is written when its kind's box is ticked and its place lies in the
// print area.
bool plateSelected(const PanelLayout& l, const Design& d, const Plate& p, bool mirrored) {
  return plateTicked(l, d, p, mirrored) && insidePrintArea(p.layoutPos, l.printAreaA, l.printAreaB);
}

// The number of plates whose records and outlines both exist.
int plateLimit(const Design& d, const PanelDevelopment& dev, bool mirrored) {
  const auto& plates = mirrored ? d.mirroredPlates : d.plates;
  const auto& outlines = mirrored ? dev.mirroredPlateOutlines : dev.plateOutlines;
  // Bounds plate loops by the shortest of the three, e.g. plateCount 5, plates of size 4 (last 3)
  // and outlines of size 7 (last 6) give 3.
  return std::min({d.plateCount(), lastIndex(plates), lastIndex(outlines)});
}

// The stitch marks of one edge piece, each moved off the edge by the mark
// length on the side the layout shows it (`side` +1: along e x Z, -1: Z x e,
// e being the step back to the previous point). `backwards` walks the list
// from its end, as the outline does along edge 2.
void stitchMarks(Dxf2dWriter& w, const std::string& layer, const std::vector<Point3D>& list, int count,
                 Point2D pos, double side, bool backwards, double markLength) {
  // mark(j) reads point j - 1, so both walks below start at index 1 and never touch index 0.
  count = std::min(count, static_cast<int>(list.size()));
  auto mark = [&](int j) {
    const Point3D& p = list[static_cast<std::size_t>(j)];
    // Only points whose tag1 is -1 carry a stitch mark.
    if (p.tag1 != -1) return;
    const Point3D& before = list[static_cast<std::size_t>(j - 1)];
    // The layout offset cancels, so e is just before minus p. For e = (1, 0) and side +1, the
    // normal (side*ey, -side*ex) is (0, -1), which moves the mark markLength below the point.
    const double ex = (before.x + pos.x) - (p.x + pos.x);
    const double ey = (before.y + pos.y) - (p.y + pos.y);
    const Point3D n = Normalize(Point3D{side * ey, -side * ex, 0.0});
    w.stitchPoint(layer, at(p.x + pos.x + markLength * n.x, p.y + pos.y + markLength * n.y));
  };
  if (backwards) {
    // Walking backwards changes only the order in which the marks are written, not which points
    // are marked.
    for (int j = count - 1; j >= 1; --j) mark(j);
  } else {
    for (int j = 1; j <= count - 1; ++j) mark(j);
  }
}

void plateStitchMarks(Dxf2dWriter& w, const PanelLayout& l, const Design& d, const LayoutExportInputs& in,
                      bool mirrored) {
  const auto& plates = mirrored ? d.mirroredPlates : d.plates;
  const auto& outlines = mirrored ? l.dev.mirroredPlateOutlines : l.dev.plateOutlines;
  // Mirrored plates take the opposite side, and edge 2 always takes the opposite of edge 1.
  const double side1 = mirrored ? -1.0 : 1.0;
  for (int i = 1; i <= plateLimit(d, l.dev, mirrored); ++i) {
    const Plate& plate = plates[static_cast<std::size_t>(i)];
    if (!plateSelected(l, d, plate, mirrored)) continue;
    const PlateOutline& o = outlines[static_cast<std::size_t>(i)];
    const std::string layer = dxfLayer(mirrored ? "Mirror Plate" : "Plate", i, " Stitch Marks");
    stitchMarks(w, layer, o.edge1Piece, o.edge1PieceCount, plate.layoutPos, side1, false,
                in.stitchMarkLength);
    stitchMarks(w, layer, o.edge2Piece, o.edge2PieceCount, plate.layoutPos, -side1, true,
                in.stitchMarkLength);
  }
}

void plateOutlines(Dxf2dWriter& w, const PanelLayout& l, const Design& d, bool mirrored) {
  const auto& plates = mirrored ? d.mirroredPlates : d.plates;
  const auto& outlines = mirrored ? l.dev.mirroredPlateOutlines : l.dev.plateOutlines;
  for (int i = 1; i <= plateLimit(d, l.dev, mirrored); ++i) {
    const Plate& plate = plates[static_cast<std::size_t>(i)];
    if (!plateSelected(l, d, plate, mirrored)) continue;
    // The outline points come already offset by the plate's layout position.
    const auto points = plateOutlinePoints(outlines[static_cast<std::size_t>(i)], plate.layoutPos);
    // A plate without an edge has no outline to cut.
    if (!points.empty()) w.polyline(dxfLayer("Panel", plate.panel), points);
  }
}

// Bulkheads whose sections hold every chine point the outline needs.
bool wholeSection(const Design& d, const Station& st, int lastDeckPanel) {
  // The outline reads chine points up to panelCount + 1 and the gunwale mark reads point
  // lastDeckPanel + 1. E.g. 4 panels and lastDeckPanel 2 need a last index of at least 5. A
  // negative lastDeckPanel is refused.
  return lastIndex(st.points) >= std::max(d.panelCount() + 1, lastDeckPanel + 1) && lastDeckPanel >= 0;
}

void bulkheads(Dxf2dWriter& w, const PanelLayout& l, const Design& d, const LayoutExportInputs& in) {
  if (!l.box(LayoutBox::Bulkheads)) return;
  const double ms = d.modelScale;
  const double wl = d.waterLevel;
  const int count = std::min(d.bulkheadCount(), lastIndex(d.bulkheadPrintPlacement));
  for (int i = 1; i <= count; ++i) {
    const Point2D b = d.bulkheadPrintPlacement[static_cast<std::size_t>(i)];
    const Station& st = d.bulkheads[static_cast<std::size_t>(i)];
    if (!insidePrintArea(b, l.printAreaA, l.printAreaB) || !wholeSection(d, st, in.lastDeckPanel)) continue;
    auto S = [&](int k) { return st.points[static_cast<std::size_t>(k)]; };
    const std::string layer = dxfLayer("Bulkhead", i);
    std::vector<Point2D> pts;
    // The section is scaled by modelScale, then placed at b and lowered by waterLevel. The polygon
    // starts on the centre line at point 1's height.
    pts.push_back(at(b.x, ms * S(1).y + b.y - wl));
    for (int k = 1; k <= d.panelCount() + 1; ++k)
      pts.push_back(at(ms * S(k).z + b.x, ms * S(k).y + b.y - wl));
    // Returns along the -z side from panelCount down to 1; point panelCount + 1 is written only on
    // the outward pass.
    for (int k = d.panelCount(); k >= 1; --k) pts.push_back(at(-S(k).z * ms + b.x, ms * S(k).y + b.y - wl));
    pts.push_back(pts.front());
    w.polyline(layer, pts);
    w.bulkheadPoint(layer, b);
    // A second mark on the centre line at the height of point lastDeckPanel + 1.
    w.bulkheadPoint(layer, at(b.x, ms * S(in.lastDeckPanel + 1).y + b.y - wl));
  }
}

// The stern transom's real vertices: its flat outline's last element is a
// spare that belongs to no vertex.
int sternTransomLast(const Design& d) { return lastIndex(d.sternTransom.flatOutline) - 1; }

void sternTransom(Dxf2dWriter& w, const PanelLayout& l, const Design& d) {
  const Point2D L = d.sternTransom.layoutPos;
  const int u = sternTransomLast(d);
  if (d.sternTransomPresent != 1 || !l.box(LayoutBox::Transoms) || u < 0 ||
      !insidePrintArea(L, l.printAreaA, l.printAreaB))
    return;
  const double ms = d.modelScale;
  auto T = [&](int k) { return d.sternTransom.flatOutline[static_cast<std::size_t>(k)]; };
  std::vector<Point2D> pts;
  // The flat outline's y runs along the layout's x and its x along the layout's y. The second loop
  // mirrors the half by negating x.
  pts.push_back(at(ms * T(0).y + L.x, ms * T(0).x + L.y));
  for (int k = 0; k <= u; ++k) pts.push_back(at(ms * T(k).y + L.x, ms * T(k).x + L.y));
  for (int k = u; k >= 0; --k) pts.push_back(at(ms * T(k).y + L.x, -T(k).x * ms + L.y));
  pts.push_back(pts.front());
  w.polyline("Stern Transom", pts);
}

// One chine of the profile: every segment whole, its start, the samples at
// t = 0, h, 2h, ... (h added while t does not pass 1) and its end.
std::vector<Point2D> chineProfile(const Design& d, int chine, Point2D q, double curveStep) {
  std::vector<Point2D> pts;
  const double ms = d.modelScale;
  const double wl = d.waterLevel;
  auto put = [&](const Point3D& p) { pts.push_back(at(p.x * ms + q.x, ms * p.y + q.y - wl)); };
  // With the default curveStep 0.1, h is 0.01. The h > 0 test keeps a zero or negative step from
  // looping forever; such a segment gives only its two ends.
  const double h = curveStep / 10;
  const auto& chain = d.chines[static_cast<std::size_t>(chine)].segments;
  for (int k = 1; k <= lastIndex(chain); ++k) {
    const int id = chain[static_cast<std::size_t>(k)];
    // Chain entries with an invalid segment id or invalid control vertices are skipped without a
    // message.
    if (!d.validSegment(id)) continue;
    const ChineSegment& s = d.chineSegments[static_cast<std::size_t>(id)];
    if (!d.validControls(s)) continue;
    auto pos = [&](int v) { return d.vertices[static_cast<std::size_t>(v)].pos; };
    const Point3D p0 = pos(s.startVertex), p1 = pos(s.startHandle), p2 = pos(s.endHandle),
                  p3 = pos(s.endVertex);
    put(p0);
    if (h > 0)
      for (double t = 0; t <= 1; t += h) put(BezierPoint(p0, p1, p2, p3, t));
    put(p3);
  }
  return pts;
}

void profile(Dxf2dWriter& w, const PanelLayout& l, const Design& d, const LayoutExportInputs& in) {
  const Point2D q = l.places.profile;
  if (!l.box(LayoutBox::CenterLineProfile) || !insidePrintArea(q, l.printAreaA, l.printAreaB)) return;
  const double ms = d.modelScale;
  const double wl = d.waterLevel;
  const int n = d.chineCount();
  const std::string layer = "Center Line Profile";
  if (n >= 1) {
    // Only the first and last chines are drawn; with a single chine, chine 1 is drawn twice.
    for (int chine : {1, n}) {
      const auto pts = chineProfile(d, chine, q, in.curveStep);
      if (!pts.empty()) w.polyline(layer, pts);
    }
    for (int k = 1; k <= d.bulkheadCount(); ++k) {
      const Station& st = d.bulkheads[static_cast<std::size_t>(k)];
      // A station line needs point n; each line is vertical at the station's scaled x, from chine
      // 1's height to chine n's.
      if (lastIndex(st.points) < n) continue;
      const double x = ms * st.x + q.x;
      w.polyline(layer, {at(x, ms * st.points[1].y + q.y - wl),
                         at(x, ms * st.points[static_cast<std::size_t>(n)].y + q.y - wl)});
    }
  }
  // A baseline one model unit long (modelScale) from the profile's place, drawn even when there
  // are no chines.
  w.polyline(layer, {at(q.x, q.y), at(ms + q.x, q.y)});
}

}  // namespace

namespace {

std::string writeDxf(Dxf2dWriter& w, const PanelLayout& l, const Design& d, const LayoutExportInputs& in,
                     std::string& error) {
  // The DXF entities come out in this order, so a change here reorders the file. error is read
  // only after finish.
  plateStitchMarks(w, l, d, in, false);
  plateStitchMarks(w, l, d, in, true);
  plateOutlines(w, l, d, false);
  plateOutlines(w, l, d, true);
  bulkheads(w, l, d, in);
  sternTransom(w, l, d);
  profile(w, l, d, in);
  // When writing to a sink the returned text is ignored; the sink has the pieces already.
  std::string text = w.finish();
  error = w.error();
  return text;
}

}  // namespace

std::string PanelLayoutDxf(const PanelLayout& l, const Design& d, const LayoutExportInputs& in,
                           std::string& error) {
  Dxf2dWriter w(printAreaOrigin(l.printAreaA, l.printAreaB));
  return writeDxf(w, l, d, in, error);
}

bool WritePanelLayoutDxf(const PanelLayout& l, const Design& d, const LayoutExportInputs& in,
                         const TextSink& sink, std::string& error) {
  Dxf2dWriter w(printAreaOrigin(l.printAreaA, l.printAreaB), sink);
  writeDxf(w, l, d, in, error);
  // Whole only when no coordinate failed and the sink accepted every piece.
  return error.empty() && !w.sinkFailed();
}

int DxfItemsLeftOut(const PanelLayout& l, const Design& d) {
  const Point2D a = l.printAreaA, b = l.printAreaB;
  int out = 0;
  for (const bool mirrored : {false, true}) {
    const auto& plates = mirrored ? d.mirroredPlates : d.plates;
    for (int i = 1; i <= plateLimit(d, l.dev, mirrored); ++i) {
      const Plate& plate = plates[static_cast<std::size_t>(i)];
      if (plateTicked(l, d, plate, mirrored) && !insidePrintArea(plate.layoutPos, a, b)) ++out;
    }
  }
  // Bulkheads are counted on placement alone, without the wholeSection test that bulkheads() also
  // applies, so one skipped for a short section is not counted here.
  if (l.box(LayoutBox::Bulkheads)) {
    const int count = std::min(d.bulkheadCount(), lastIndex(d.bulkheadPrintPlacement));
    for (int i = 1; i <= count; ++i)
      if (!insidePrintArea(d.bulkheadPrintPlacement[static_cast<std::size_t>(i)], a, b)) ++out;
  }
  if (d.sternTransomPresent == 1 && l.box(LayoutBox::Transoms) && sternTransomLast(d) >= 0 &&
      !insidePrintArea(d.sternTransom.layoutPos, a, b))
    ++out;
  // The profile counts even when the design has no chines.
  if (l.box(LayoutBox::CenterLineProfile) && !insidePrintArea(l.places.profile, a, b)) ++out;
  return out;
}

int ImageItemsCut(const PanelLayout& l, const Design& d, int lastDeckPanel, double left, double right,
                  double bottom, double top) {
  // An item is whole in the image when every point of its outline lies
  // within the rendered sheets.
  struct Box {
    // The box starts inverted, so x0 > x1 until the first add, which count treats as nothing
    // drawn.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    void add(double x, double y) {
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  };
  int cut = 0;
  auto count = [&](const Box& box) {
    if (box.x0 > box.x1) return;  // nothing drawn
    // The negated test also counts a box holding a NaN as cut, since every comparison with NaN is
    // false.
    if (!(box.x0 >= left && box.x1 <= right && box.y0 >= bottom && box.y1 <= top)) ++cut;
  };
  for (const bool mirrored : {false, true}) {
    const auto& plates = mirrored ? d.mirroredPlates : d.plates;
    const auto& outlines = mirrored ? l.dev.mirroredPlateOutlines : l.dev.plateOutlines;
    for (int i = 1; i <= plateLimit(d, l.dev, mirrored); ++i) {
      const Plate& plate = plates[static_cast<std::size_t>(i)];
      if (!plateTicked(l, d, plate, mirrored)) continue;
      Box box;
      for (const Point2D& p : plateOutlinePoints(outlines[static_cast<std::size_t>(i)], plate.layoutPos))
        box.add(p.x, p.y);
      count(box);
    }
  }
  // The developed panels, the deck's and the hull's as their boxes say.
  const int panels = std::min({d.panelCount(), lastIndex(l.places.panelX), lastIndex(l.places.panelY),
                               lastIndex(l.dev.developedPanels)});
  for (int p = 1; p <= panels; ++p) {
    const auto i = static_cast<std::size_t>(p);
    // Panels 1..lastDeckPanel follow the Deck box, the rest the Hull box; with lastDeckPanel 2,
    // panel 3 is a hull panel.
    if (!l.box(p <= lastDeckPanel ? LayoutBox::Deck : LayoutBox::Hull)) continue;
    const DevelopedPanel& dp = l.dev.developedPanels[i];
    Box box;
    // A panel whose boxMin.x exceeds boxMax.x adds nothing, so count skips it.
    if (dp.boxMin.x <= dp.boxMax.x) {
      box.add(l.places.panelX[i] + dp.boxMin.x, l.places.panelY[i] + dp.boxMin.y);
      box.add(l.places.panelX[i] + dp.boxMax.x, l.places.panelY[i] + dp.boxMax.y);
    }
    count(box);
  }
  if (l.box(LayoutBox::Bulkheads)) {
    const int n = std::min(d.bulkheadCount(), lastIndex(d.bulkheadPrintPlacement));
    for (int i = 1; i <= n; ++i) {
      const Point2D b = d.bulkheadPrintPlacement[static_cast<std::size_t>(i)];
      Box box;
      // Every section point is added on both sides, with no wholeSection test.
      for (const Point3D& s : d.bulkheads[static_cast<std::size_t>(i)].points) {
        box.add(b.x + d.modelScale * s.z, b.y + d.modelScale * s.y - d.waterLevel);
        box.add(b.x - d.modelScale * s.z, b.y + d.modelScale * s.y - d.waterLevel);
      }
      count(box);
    }
  }
  if (d.sternTransomPresent == 1 && l.box(LayoutBox::Transoms)) {
    const Point2D L = d.sternTransom.layoutPos;
    Box box;
    // Both mirrored halves of the real vertices go into the box; the spare last element is left
    // out.
    for (int k = 0; k <= sternTransomLast(d); ++k) {
      const Point2D t = d.sternTransom.flatOutline[static_cast<std::size_t>(k)];
      box.add(d.modelScale * t.y + L.x, d.modelScale * t.x + L.y);
      box.add(d.modelScale * t.y + L.x, -d.modelScale * t.x + L.y);
    }
    count(box);
  }
  return cut;
}

OffsetsInput PanelLayoutOffsets(const PanelLayout& l, const Design& d, int lastDeckPanel) {
  OffsetsInput in;
  in.modelScale = d.modelScale;
  in.waterLevel = d.waterLevel;
  in.lastDeckPanel = lastDeckPanel;
  in.origin = printAreaOrigin(l.printAreaA, l.printAreaB);
  const PanelDevelopment& dev = l.dev;
  for (int p = 1; p <= d.panelCount(); ++p) {
    OffsetsPanel panel;
    const auto i = static_cast<std::size_t>(p);
    // A panel with no place keeps OffsetsPanel's default layout position.
    if (p <= lastIndex(l.places.panelX) && p <= lastIndex(l.places.panelY)) {
      panel.layoutX = l.places.panelX[i];
      panel.layoutY = l.places.panelY[i];
    }
    // A panel without its whole strip goes as an empty one, which the table
    // refuses with its message.
    if (p <= lastIndex(dev.panelStrip) && p <= lastIndex(dev.panelStripCounts)) {
      const int m = dev.panelStripCounts[i];
      const auto& strip = dev.panelStrip[i];
      // Copies points 0..m, m + 1 of them; e.g. m = 6 gives 7. An m out of range leaves the strip
      // empty, and the table then stops with its not-complete message.
      if (m >= 0 && m <= lastIndex(strip)) panel.strip.assign(strip.begin(), strip.begin() + m + 1);
    }
    in.panels.push_back(std::move(panel));
  }
  const int count = std::min(d.bulkheadCount(), lastIndex(d.bulkheadPrintPlacement));
  for (int b = 1; b <= count; ++b) {
    OffsetsBulkhead bh;
    bh.placement = d.bulkheadPrintPlacement[static_cast<std::size_t>(b)];
    // The whole section is passed on; the table checks its length itself.
    bh.points = d.bulkheads[static_cast<std::size_t>(b)].points;
    in.bulkheads.push_back(std::move(bh));
  }
  const int u = sternTransomLast(d);
  in.sternTransom = d.sternTransomPresent == 1 && u >= 0;
  if (in.sternTransom) {
    in.transomLayoutPos = d.sternTransom.layoutPos;
    // Copies elements 0..u, leaving out the spare last element.
    in.transomFlat.assign(d.sternTransom.flatOutline.begin(), d.sternTransom.flatOutline.begin() + u + 1);
  }
  return in;
}

}  // namespace kv
