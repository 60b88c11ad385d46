/*
 * Draws the panel layout in two ways that share one pass order: drawpanels paints the whole
 * window, and RenderLayoutTile paints one tile of the full-size image. Both draw the rulers and
 * grid, then the reference drawings whose boxes are ticked (drawParts), then what is cut: panels,
 * puzzle joints and plates (drawCuts). The window adds the print area and the handles of panels
 * and plates between those passes. A Style picks the window's or the image's look, and a Clip lets
 * a tile skip items and lines that cannot reach it, while the window's default Clip{} keeps
 * everything. Fill and draw styles are state on the surface that helpers set and sometimes leave
 * set for what follows.
 */
#include "core/layout/draw_panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw/culling_surface.h"
#include "core/geometry/vectors.h"
#include "core/hull/plotters.h"
#include "core/model/imported_sections.h"
#include "core/panels/joint_gap.h"

namespace kv {
namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kGridGrey = rgb(225, 225, 225);
constexpr Rgb kPrintBlue = rgb(100, 100, 255);
constexpr Rgb kHandleRed = rgb(225, 100, 100);

// The window shows handles, a grey grid and larger stitch holes; the
// full-size image shows only what is cut or measured, in black.
struct Style {
  bool image = false;
  // Radius of each stitch-hole circle in layout inches; the image uses half the window's.
  double stitchRadius = 0.1;
};
// kWindow is the default Style; kImage sets image and a 0.05 radius.
const Style kWindow{};
const Style kImage{true, 0.05};

// The part of the layout a drawing can reach: an item whose box, moved to
// its place and widened by `margin` (its stitch holes and joint gaps stand
// off its edges), misses it draws nothing there and is skipped. Within an
// item, a line (with the stitch hole at its start) or a curve whose box,
// widened by `pad` (the stitch mark's length and radius and the pen's
// pixels), misses it is skipped too. The window takes everything.
struct Clip {
  // True for a default Clip{}, so meets and reaches accept every box, as the window needs.
  bool all = true;
  double left = 0, right = 0, bottom = 0, top = 0;
  // margin widens whole item boxes in meets; pad widens single lines and curve boxes in reaches.
  double margin = 0;
  double pad = 0;
  bool fine = false;  // the tile's edges are in order: lines may be skipped
  // The item's box is moved by (ox, oy) and widened by margin on every side, then tested for
  // overlap. E.g. boxMin.x 0, boxMax.x 10, ox 100, margin 1.5 spans x 98.5 to 111.5, so a tile
  // with left 110 meets it. Unlike reaches, this test does not look at fine.
  bool meets(const Point2D& boxMin, const Point2D& boxMax, double ox, double oy) const {
    if (all) return true;
    return ox + boxMin.x - margin <= right && ox + boxMax.x + margin >= left &&
           oy + boxMin.y - margin <= top && oy + boxMax.y + margin >= bottom;
  }
  // The box from (x1, y1) to (x2, y2), either corner first. Only a box
  // surely outside is missed: NaN meets.
  bool reaches(double x1, double y1, double x2, double y2) const {
    // With reversed tile edges (fine false) the overlap test below cannot be relied on, so every
    // line is drawn.
    if (all || !fine) return true;
    // Written as "not surely outside", so a NaN, which makes each comparison false, counts as
    // reaching. E.g. pad 0.2 and left 10: a line from x 9.7 to 9.9 has 9.9 + 0.2 >= 10 and is
    // kept.
    return !(std::max(x1, x2) + pad < left || std::min(x1, x2) - pad > right ||
             std::max(y1, y2) + pad < bottom || std::min(y1, y2) - pad > top);
  }
};

// Drawing calls take single-precision coordinates, as the layout always has.
float f(double v) { return static_cast<float>(v); }

// Every straight line in this file is drawn through here, with each coordinate narrowed to float.
void line(PictureSurface& s, double x1, double y1, double x2, double y2, Rgb c) {
  s.line(f(x1), f(y1), f(x2), f(y2), c);
}

// A handle: a disc of radius 1 inch in light red, drawn with the fill it
// sets (which stays set for what follows).
void handle(PictureSurface& s, const Point2D& at, const Style& st) {
  // The image draws no handle and leaves the fill state as it was.
  if (st.image) return;
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kHandleRed);
  s.circle(f(at.x), f(at.y), 1.0f, kHandleRed);
}

// Highest index of a vector, -1 when it is empty, so loops bounded by it run no times.
template <class T>
int lastIndex(const std::vector<T>& v) {
  return static_cast<int>(v.size()) - 1;
}

// True only for a positive step dividing v exactly; fmod keeps v's sign, so -24 with step 12
// counts too. A zero or negative sheet size gives no grid lines.
bool isMultiple(double v, double step) { return step > 0.0 && std::fmod(v, step) == 0.0; }

// ---- grid, rulers and print area -------------------------------------------------
// The grid of sheets (grey in the window; dotted black in the image, and
// only with "Render Grid") and the rulers along the axes, whose long ticks
// the image draws two pixels wide.
void drawGrid(PictureSurface& s, const PanelLayout& l, double factor, const Style& st) {
  const bool gridOn = !st.image || l.box(LayoutBox::RenderGrid);
  auto gridLine = [&](double x1, double y1, double x2, double y2) {
    if (!gridOn) return;
    // The window draws a plain grey line; the image draws it dotted black and sets solid back
    // afterwards.
    if (!st.image) return line(s, x1, y1, x2, y2, kGridGrey);
    s.setDrawStyle(DrawStyle::Dotted);
    line(s, x1, y1, x2, y2, kBlack);
    s.setDrawStyle(DrawStyle::Solid);
  };
  auto longTick = [&](double x1, double y1, double x2, double y2) {
    // The two-pixel width is set only for the image and reset to 1 right after.
    if (st.image) s.setDrawWidth(2);
    line(s, x1, y1, x2, y2, kBlack);
    if (st.image) s.setDrawWidth(1);
  };
  auto inchLabel = [&](double v) {
    const std::string t = std::to_string(static_cast<long>(v));
    // The image pads a label with a trailing space and, for v >= 0, a leading one: 24 becomes " 24
    // ", -12 becomes "-12 ".
    return st.image ? (v >= 0 ? " " : "") + t + " " : t;
  };
  // The scroll positions are offset by 100: with hScroll and vScroll at 100 the edges are the
  // view's own. A larger vScroll lowers both the bottom and the top edge.
  const double h = l.hScroll - 100;
  const double v = l.vScroll - 100;
  const double left = h + l.view.left;
  // view.width and view.height are used as far edges themselves, not as extents added to left and
  // top.
  const double right = h + l.view.width;
  const double bottom = l.view.top - v;
  const double top = l.view.height - v;
  // Factor 1 gives inch rulers. x runs left, left + 1, and so on, so multiples of 12 (long tick
  // and label) and of the sheet size (grid line) are found only on that sequence.
  if (factor == 1.0) {
    for (double x = left; x <= right; x += 1.0) {
      if (isMultiple(x, l.sheetWidth)) gridLine(x, bottom, x, top);
      if (isMultiple(x, 12.0)) {
        longTick(x, 0, x, 2);
        s.text(f(x - 2), 5.0f, inchLabel(x));
      } else {
        line(s, x, 0, x, 1, kBlack);
      }
    }
    for (double y = bottom; y <= top; y += 1.0) {
      if (isMultiple(y, l.sheetHeight)) gridLine(left, y, right, y);
      if (isMultiple(y, 12.0)) {
        longTick(0, y, 2, y);
        s.text(2.0f, f(y + 1), inchLabel(y));
      } else {
        line(s, 0, y, 1, y, kBlack);
      }
    }
    return;
  }
  // Otherwise tick k stands at x = k / factor, with a grid line every 10 ticks and a long tick
  // labelled k / 100 with "m" every 100. E.g. with factor 4, tick 400 sits at x 100 and reads
  // "4m".
  const long kx0 = static_cast<long>(std::floor(h * factor + l.view.left));
  const long kx1 = static_cast<long>(std::floor(right * factor));
  for (long k = kx0; k <= kx1; ++k) {
    const double x = k / factor;
    // C++ % keeps the sign, so negative multiples of 10 and 100 still give 0. k / 100 truncates
    // towards zero: tick -200 reads "-2m", while -150 gets no label.
    if (k % 10 == 0) gridLine(x, bottom, x, top);
    if (k % 100 == 0) {
      longTick(x, 0, x, 2);
      s.text(f(x - 2), 5.0f, std::to_string(k / 100) + "m");
    } else {
      line(s, x, 0, x, 1, kBlack);
    }
  }
  const long ky0 = static_cast<long>(std::floor(bottom * factor));
  const long ky1 = static_cast<long>(std::floor(top * factor));
  for (long k = ky0; k <= ky1; ++k) {
    const double y = k / factor;
    if (k % 10 == 0) gridLine(left, y, right, y);
    if (k % 100 == 0) {
      longTick(0, y, 2, y);
      s.text(2.0f, f(y + 1), std::to_string(k / 100) + "m");
    } else {
      line(s, 0, y, 1, y, kBlack);
    }
  }
}

// Marks the two corners a and b with blue discs and frames the rectangle they span, then leaves
// the fill transparent.
void drawPrintArea(PictureSurface& s, const PanelLayout& l) {
  const Point2D& a = l.printAreaA;
  const Point2D& b = l.printAreaB;
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kPrintBlue);
  s.circle(f(a.x), f(a.y), 1.0f, kPrintBlue);
  s.circle(f(b.x), f(b.y), 1.0f, kPrintBlue);
  line(s, a.x, a.y, b.x, a.y, kPrintBlue);
  line(s, b.x, b.y, b.x, a.y, kPrintBlue);
  line(s, b.x, b.y, a.x, b.y, kPrintBlue);
  line(s, a.x, a.y, a.x, b.y, kPrintBlue);
  s.setFillStyle(FillStyle::Transparent);
}

// ---- reference drawings ------------------------------------------------------------
const Station* sectionPoint(const Design& d, int bulkhead, int chine, Point3D& out) {
  // Copies point `chine` of that bulkhead into out and returns its station, or nullptr when chine
  // lies outside 1 to the last point. The callers here pass bulkheads from 1 to bulkheadCount().
  const Station& st = d.bulkheads[static_cast<std::size_t>(bulkhead)];
  if (chine < 1 || chine > lastIndex(st.points)) return nullptr;
  out = st.points[static_cast<std::size_t>(chine)];
  return &st;
}

// Whether the curve of a segment, drawn at o in the side plane (mode 0) or
// in plan on both halves (mode 1), can reach the clip: it lies within the
// box of its four control points.
bool segmentReaches(const Design& d, const ChineSegment& seg, const Point2D& o, int mode, const Clip& clip) {
  // A segment is plotted without this test unless clipping is on and trusted; invalid control ids
  // skip it only in that case.
  if (clip.all || !clip.fine) return true;
  if (!d.validControls(seg)) return false;
  const double sc = d.modelScale;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool first = true;
  for (int v : {seg.startVertex, seg.startHandle, seg.endHandle, seg.endVertex}) {
    const Point3D& p = d.vertices[static_cast<std::size_t>(v)].pos;
    const double x = p.x * sc + o.x;
    // Side plane: the model's y, placed at o.y and lowered by the water level. Plan: z alone,
    // because the halves are placed on either side of o.y below.
    const double y = mode == 0 ? p.y * sc + o.y - d.waterLevel : p.z * sc;
    x1 = first ? x : std::min(x1, x);
    x2 = first ? x : std::max(x2, x);
    y1 = first ? y : std::min(y1, y);
    y2 = first ? y : std::max(y2, y);
    first = false;
  }
  if (mode == 0) return clip.reaches(x1, y1, x2, y2);
  // Both halves: o.y + z s and o.y - z s.
  return clip.reaches(x1, o.y + y1, x2, o.y + y2) || clip.reaches(x1, o.y - y1, x2, o.y - y2);
}

// Walks a chain's segment ids from index 1 and skips invalid ids and segments that cannot reach
// the clip. Mode 0 plots x-y; mode 1 plots x-z and its mirror.
void plotChain(PictureSurface& s, const Design& d, const std::vector<std::int16_t>& chain, const Point2D& o,
               double step, int mode, const Clip& clip) {
  for (int k = 1; k <= lastIndex(chain); ++k) {
    const int id = chain[static_cast<std::size_t>(k)];
    if (!d.validSegment(id)) continue;
    const ChineSegment& seg = d.chineSegments[static_cast<std::size_t>(id)];
    if (!segmentReaches(d, seg, o, mode, clip)) continue;
    if (mode == 0) {
      PlotSegmentXY(s, d, seg, o, step);
    } else {
      PlotSegmentXZ(s, d, seg, o, step);
      PlotSegmentXZMirrored(s, d, seg, o, step);
    }
  }
}

// The imported hull's own section at a bulkhead, both halves, over the chain
// of section points.
void drawImportedSection(PictureSurface& s, const ImportedDesign& yak, double at, const Point2D& origin,
                         double curveStep) {
  YakSection sec = YakSectionAt(yak, at);
  for (int side = 0; side < 2; ++side) {
    const auto& c = sec.curve;
    // c refers to sec.curve, so the negation below changes what the second side plots. Points 1-4
    // and 4-7 form two joined cubic curves.
    PlotBezier2D(s, c[1], c[2], c[3], c[4], origin, curveStep);
    PlotBezier2D(s, c[4], c[5], c[6], c[7], origin, curveStep);
    // Only points 1 to 7 are mirrored and used. The second pass mirrors them back, which is
    // harmless because sec is a local copy.
    for (std::size_t k = 1; k <= 7; ++k) sec.curve[k].x = -sec.curve[k].x;
  }
}

void drawBulkheads(PictureSurface& s, const Design& d, const HydroState& hydro, double curveStep,
                   const Style& st) {
  const double sc = d.modelScale;
  const double w = d.waterLevel;
  // Only bulkheads that have a print placement are drawn.
  const int count = std::min(d.bulkheadCount(), lastIndex(d.bulkheadPrintPlacement));
  // All handles are drawn first, so the outlines come after them.
  for (int i = 1; i <= count; ++i) handle(s, d.bulkheadPrintPlacement[static_cast<std::size_t>(i)], st);
  for (int i = 1; i <= count; ++i) {
    const Point2D& p = d.bulkheadPrintPlacement[static_cast<std::size_t>(i)];
    Point3D a, b;
    for (int j = 1; j <= d.panelCount(); ++j) {
      // Panel j joins section points j and j + 1 on both halves (x at plus and minus z); the first
      // missing point ends that bulkhead's outline.
      if (!sectionPoint(d, i, j, a) || !sectionPoint(d, i, j + 1, b)) break;
      line(s, p.x + sc * a.z, p.y + sc * a.y - w, p.x + sc * b.z, p.y + sc * b.y - w, kBlack);
      line(s, p.x - sc * a.z, p.y + sc * a.y - w, p.x - sc * b.z, p.y + sc * b.y - w, kBlack);
    }
    // A horizontal line at the placement's own y, centred on it and spanning hydro.maxTracedBeam.
    line(s, p.x + hydro.maxTracedBeam / 2, p.y, p.x - hydro.maxTracedBeam / 2, p.y, s.foreColor());
    if (d.imported) {
      drawImportedSection(s, *d.imported, d.bulkheads[static_cast<std::size_t>(i)].x,
                          Point2D{p.x, p.y - w, 0}, curveStep);
    }
  }
}

void drawProfile(PictureSurface& s, const PanelLayout& l, const Design& d, const HydroState& hydro,
                 const LayoutDrawInputs& in, const Style& st, const Clip& clip) {
  // The profile plots only the first and last chines, plus a vertical line at each bulkhead
  // between its chine-1 and chine-n points.
  const Point2D& q = l.places.profile;
  const double sc = d.modelScale;
  const double w = d.waterLevel;
  handle(s, q, st);
  const int n = d.chineCount();
  if (n >= 1) {
    plotChain(s, d, d.chines[1].segments, q, in.curveStep, 0, clip);
    plotChain(s, d, d.chines[static_cast<std::size_t>(n)].segments, q, in.curveStep, 0, clip);
    for (int i = 1; i <= d.bulkheadCount(); ++i) {
      Point3D a, b;
      if (!sectionPoint(d, i, 1, a) || !sectionPoint(d, i, n, b)) continue;
      const double x = q.x + sc * d.bulkheads[static_cast<std::size_t>(i)].x;
      line(s, x, q.y + sc * a.y - w, x, q.y + sc * b.y - w, s.foreColor());
    }
  }
  // A line one model scale long from the place's origin; the side view draws the same line dotted.
  line(s, q.x, q.y, q.x + sc, q.y, s.foreColor());
  if (!in.showButtocks) return;
  auto buttocks = [&](const std::vector<std::vector<Point3D>>& lines) {
    // Sample k joins each buttock point to the same buttock in sample k - 1. A point with y
    // exactly 0 at either end breaks the line there.
    const int samples = std::min(hydro.buttockSampleCount, lastIndex(lines));
    for (int k = 1; k <= samples; ++k) {
      const auto& now = lines[static_cast<std::size_t>(k)];
      const auto& before = lines[static_cast<std::size_t>(k - 1)];
      for (int b = 1; b <= std::min({in.buttockCount, lastIndex(now), lastIndex(before)}); ++b) {
        const Point3D& p1 = now[static_cast<std::size_t>(b)];
        const Point3D& p0 = before[static_cast<std::size_t>(b)];
        if (p1.y == 0.0 || p0.y == 0.0) continue;
        line(s, q.x + sc * p1.x, q.y + sc * p1.y - w, q.x + sc * p0.x, q.y + sc * p0.y - w, kBlack);
      }
    }
  };
  buttocks(hydro.buttockLinesA);
  buttocks(hydro.buttockLinesB);
}

void drawWaterline(PictureSurface& s, const PanelLayout& l, const Design& d, const HydroState& hydro,
                   const Style& st) {
  const Point2D& r = l.places.waterline;
  handle(s, r, st);
  const int bow = d.endVertices[1];
  const int stern = d.endVertices[2];
  const int samples = hydro.waterplaneSamples;
  if (!d.validVertex(bow) || !d.validVertex(stern) || samples <= 0) return;
  // Length along x from the bow end vertex to the stern end vertex.
  const double len =
      d.vertices[static_cast<std::size_t>(stern)].pos.x - d.vertices[static_cast<std::size_t>(bow)].pos.x;
  // Sample k stands k / samples of the scaled length from r.x. E.g. 100 samples, scale 0.1 and
  // length 180 put k = 50 at r.x + 9.
  auto xAt = [&](int k) { return r.x + k * d.modelScale * len / samples; };
  double top = 0.0;
  double bottom = 0.0;
  const int last = std::min({samples, lastIndex(hydro.waterplaneTop), lastIndex(hydro.waterplaneBottom)});
  // Every fifth sample from 1 is used, each line running back from k to k - 5. Since top and
  // bottom start at 0, the first pass only records widths, and a zero width at either end leaves a
  // gap.
  for (int k = 1; k <= last; k += 5) {
    for (auto [list, remembered] :
         {std::pair{&hydro.waterplaneTop, &top}, std::pair{&hydro.waterplaneBottom, &bottom}}) {
      const double hb = (*list)[static_cast<std::size_t>(k)];
      if (*remembered != 0.0 && hb != 0.0) {
        // Each list is drawn mirrored about r.y, once above and once below.
        line(s, xAt(k), r.y + hb, xAt(k - 5), r.y + *remembered, kBlack);
        line(s, xAt(k), r.y - hb, xAt(k - 5), r.y - *remembered, kBlack);
      }
      *remembered = hb;
    }
  }
}

void drawSideView(PictureSurface& s, const PanelLayout& l, const Design& d, const LayoutDrawInputs& in,
                  const Style& st, const Clip& clip) {
  const Point2D& o = l.places.sideView;
  const double sc = d.modelScale;
  const double w = d.waterLevel;
  handle(s, o, st);
  const int n = d.chineCount();
  for (int i = 1; i <= n; ++i)
    plotChain(s, d, d.chines[static_cast<std::size_t>(i)].segments, o, in.curveStep, 0, clip);
  if (n >= 1) {
    for (int k = 1; k <= d.bulkheadCount(); ++k) {
      Point3D a, b;
      if (!sectionPoint(d, k, 1, a) || !sectionPoint(d, k, n, b)) continue;
      const double x = o.x + sc * d.bulkheads[static_cast<std::size_t>(k)].x;
      line(s, x, o.y + sc * a.y - w, x, o.y + sc * b.y - w, s.foreColor());
    }
  }
  s.setDrawStyle(DrawStyle::Dotted);
  line(s, o.x, o.y, o.x + sc, o.y, s.foreColor());
  // The dotted style is reset so later lines are solid.
  s.setDrawStyle(DrawStyle::Solid);
}

void drawPlanView(PictureSurface& s, const Point2D& o, const Design& d, int first, int last,
                  const LayoutDrawInputs& in, const Style& st, const Clip& clip) {
  // The handle is drawn before the range check, so it shows even when no chine is in range.
  handle(s, o, st);
  first = std::max(first, 1);
  last = std::min(last, d.chineCount());
  if (first > last) return;
  for (int i = first; i <= last; ++i) {
    const Chine& c = d.chines[static_cast<std::size_t>(i)];
    // A chine's plan list is plotted in place of its segments when it has one.
    plotChain(s, d, c.hasPlanList != 0 ? c.planSegments : c.segments, o, in.curveStep, 1, clip);
  }
  for (int k = 1; k <= d.bulkheadCount(); ++k) {
    Point3D a;
    if (!sectionPoint(d, k, d.sheerChine, a)) continue;
    const double x = o.x + d.modelScale * d.bulkheads[static_cast<std::size_t>(k)].x;
    // A cross line at each bulkhead, between plus and minus the z of its sheer-chine point.
    line(s, x, o.y + d.modelScale * a.z, x, o.y - d.modelScale * a.z, s.foreColor());
  }
}

// One flat transom: `sign` -1 puts the bow's top towards -x, +1 the stern's
// towards +x.
void drawTransom(PictureSurface& s, const Transom& t, double sc, int lastElement, double sign,
                 const Style& st) {
  handle(s, t.layoutPos, st);
  const Point2D& o = t.layoutPos;
  // last is capped by the outline's last index. E.g. 5 points and lastElement 3 draw segments 0-1,
  // 1-2 and 2-3 on both halves.
  const int last = std::min(lastElement, lastIndex(t.flatOutline));
  if (t.flatOutline.empty()) return;
  // An outline point's y runs along the layout's x (its direction set by sign); its x runs across,
  // drawn on both halves.
  auto px = [&](const Point2D& p) { return o.x + sign * sc * p.y; };
  for (int i = 0; i < last; ++i) {
    const Point2D& a = t.flatOutline[static_cast<std::size_t>(i)];
    const Point2D& b = t.flatOutline[static_cast<std::size_t>(i + 1)];
    line(s, px(a), o.y + sc * a.x, px(b), o.y + sc * b.x, s.foreColor());
    line(s, px(a), o.y - sc * a.x, px(b), o.y - sc * b.x, s.foreColor());
  }
  const Point2D& p0 = t.flatOutline[0];
  // Closes the outline across the centre at point 0.
  line(s, px(p0), o.y + sc * p0.x, px(p0), o.y - sc * p0.x, s.foreColor());
}

// ---- panels, joints and plates ---------------------------------------------------
// The stitch hole at `at`, on side A (+1) or B (-1) of the edge coming from
// `before`.
void stitchHole(PictureSurface& s, const Point3D& before, const Point3D& at, double ox, double oy,
                double side, double markLength, const Style& st) {
  // The normal is the edge from at back to before, turned by side, and the hole sits markLength
  // along it from at. E.g. before (0,0), at (10,0), side +1: e = (-10,0), n = (0,10), normalised
  // (0,1), so the hole lies markLength above the edge.
  const double ex = before.x - at.x;
  const double ey = before.y - at.y;
  const Point3D n = Normalize(Point3D{side * ey, -side * ex, 0.0});
  s.circle(f(ox + at.x + markLength * n.x), f(oy + at.y + markLength * n.y), f(st.stitchRadius), kBlack);
}

void drawPanelEdge(PictureSurface& s, const std::vector<Point3D>& edge, double ox, double oy, double side,
                   double markLength, const Style& st, const Clip& clip) {
  // Lines run from point j to j + 1, starting at index 1. A point at j >= 2 tagged tag1 == -1 gets
  // a hole aimed from point j - 1, and a skipped line skips its hole too.
  for (int j = 1; j + 1 <= lastIndex(edge); ++j) {
    const Point3D& a = edge[static_cast<std::size_t>(j)];
    const Point3D& b = edge[static_cast<std::size_t>(j + 1)];
    if (!clip.reaches(ox + a.x, oy + a.y, ox + b.x, oy + b.y)) continue;
    line(s, ox + a.x, oy + a.y, ox + b.x, oy + b.y, kBlack);
    if (j >= 2 && a.tag1 == -1)
      stitchHole(s, edge[static_cast<std::size_t>(j - 1)], a, ox, oy, side, markLength, st);
  }
}

void drawPanels(PictureSurface& s, const PanelLayout& l, int first, int last, double mark, const Style& st,
                const Clip& clip) {
  const auto& panels = l.dev.developedPanels;
  // The placement lists cap the range as well, so panelX and panelY stay in bounds.
  last = std::min({last, lastIndex(panels), lastIndex(l.places.panelX), lastIndex(l.places.panelY)});
  for (int i = std::max(first, 1); i <= last; ++i) {
    const DevelopedPanel& p = panels[static_cast<std::size_t>(i)];
    const double ox = l.places.panelX[static_cast<std::size_t>(i)];
    const double oy = l.places.panelY[static_cast<std::size_t>(i)];
    // A whole panel whose widened box misses the tile is skipped before any line test.
    if (!clip.meets(p.boxMin, p.boxMax, ox, oy)) continue;
    // Edge 1 puts its holes on side +1, edge 2 on side -1.
    drawPanelEdge(s, p.edge1, ox, oy, 1.0, mark, st, clip);
    drawPanelEdge(s, p.edge2, ox, oy, -1.0, mark, st, clip);
  }
}

// A plate's cut along a joint: its samples as dots in the window, joined by
// lines in the image.
void jointOutline(PictureSurface& s, const std::vector<Point3D>& list, int n, double px, double py,
                  const Style& st, const Clip& clip) {
  for (int i = 0; i < n; ++i) {
    const Point3D& q = list[static_cast<std::size_t>(i)];
    // In the window every sample is a dot; in the image each pair of neighbours is joined.
    if (!st.image) {
      s.point(f(px + q.x), f(py + q.y), kBlack);
    } else if (i + 1 < n) {
      const Point3D& r = list[static_cast<std::size_t>(i + 1)];
      if (clip.reaches(px + q.x, py + q.y, px + r.x, py + r.y))
        line(s, px + q.x, py + q.y, px + r.x, py + r.y, kBlack);
    }
  }
}

void drawPlate(PictureSurface& s, const Plate& plate, const PlateOutline& o, bool mirrored, double mark,
               const Style& st, const Clip& clip) {
  const double px = plate.layoutPos.x;
  const double py = plate.layoutPos.y;
  // A mirrored plate puts its holes on the opposite side of each edge.
  const double side1 = mirrored ? -1.0 : 1.0;
  auto count = [](int n, const std::vector<Point3D>& v) { return std::min(n, static_cast<int>(v.size())); };
  const int n1 = count(o.edge1PieceCount, o.edge1Piece);
  // Edge 1 is walked forward, then the end joint, then edge 2 backward, then the start joint, so
  // the cut goes round the plate.
  for (int i = 0; i <= n1 - 2; ++i) {
    const Point3D& a = o.edge1Piece[static_cast<std::size_t>(i)];
    const Point3D& b = o.edge1Piece[static_cast<std::size_t>(i + 1)];
    if (!clip.reaches(px + a.x, py + a.y, px + b.x, py + b.y)) continue;
    line(s, px + a.x, py + a.y, px + b.x, py + b.y, kBlack);
    if (i != 0 && a.tag1 == -1)
      stitchHole(s, o.edge1Piece[static_cast<std::size_t>(i - 1)], a, px, py, side1, mark, st);
  }
  jointOutline(s, o.endJointOutline, count(o.endJointCount, o.endJointOutline), px, py, st, clip);
  const int n2 = count(o.edge2PieceCount, o.edge2Piece);
  // Lines are drawn from b to a in walking order, but each hole still takes its direction from
  // index i - 1 in the list.
  for (int i = n2 - 2; i >= 0; --i) {
    const Point3D& a = o.edge2Piece[static_cast<std::size_t>(i)];
    const Point3D& b = o.edge2Piece[static_cast<std::size_t>(i + 1)];
    if (!clip.reaches(px + a.x, py + a.y, px + b.x, py + b.y)) continue;
    line(s, px + b.x, py + b.y, px + a.x, py + a.y, kBlack);
    if (i != 0 && a.tag1 == -1)
      stitchHole(s, o.edge2Piece[static_cast<std::size_t>(i - 1)], a, px, py, -side1, mark, st);
  }
  jointOutline(s, o.startJointOutline, count(o.startJointCount, o.startJointOutline), px, py, st, clip);
}

// Returns the isHull of the plate's panel, or -1 for an invalid panel id; plateShown shows only 0
// and 1, so -1 is never shown.
int isHullOf(const Design& d, const Plate& p) {
  return d.validPanel(p.panel) ? d.panels[static_cast<std::size_t>(p.panel)].isHull : -1;
}

bool plateShown(const PanelLayout& l, const Design& d, const Plate& p, bool mirrored) {
  const int h = isHullOf(d, p);
  // Deck and hull plates each have their own box, and so do their mirrored copies.
  if (h == 0) return l.box(mirrored ? LayoutBox::MirrorDeckPlates : LayoutBox::DeckPlates);
  if (h == 1) return l.box(mirrored ? LayoutBox::MirrorHullPlates : LayoutBox::HullPlates);
  return false;
}

void drawPlates(PictureSurface& s, const PanelLayout& l, const Design& d, bool mirrored, double mark,
                const Style& st, const Clip& clip) {
  const auto& plates = mirrored ? d.mirroredPlates : d.plates;
  const auto& outlines = mirrored ? l.dev.mirroredPlateOutlines : l.dev.plateOutlines;
  // The count is capped by plateCount and by both lists, so each index below is in range.
  const int count = std::min({d.plateCount(), lastIndex(plates), lastIndex(outlines)});
  for (int p = 1; p <= count; ++p) {
    const Plate& plate = plates[static_cast<std::size_t>(p)];
    const PlateOutline& o = outlines[static_cast<std::size_t>(p)];
    if (plateShown(l, d, plate, mirrored) &&
        clip.meets(o.boxMin, o.boxMax, plate.layoutPos.x, plate.layoutPos.y))
      drawPlate(s, plate, o, mirrored, mark, st, clip);
  }
}

}  // namespace

// Draws sides a and b of the joint's gap outline as polylines, from point i back to i - 1 for i
// below o.count, offset by (x0, y0). taper and jointGapExponent go to JointGapOutlineOf unchanged.
void DrawJointWithGap(PictureSurface& s, const JointSegment& g, double x0, double y0, int taper,
                      int jointGapExponent) {
  const JointGapOutline o = JointGapOutlineOf(g, taper, jointGapExponent);
  for (int i = 1; i < o.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    line(s, x0 + o.a[k].x, y0 + o.a[k].y, x0 + o.a[k - 1].x, y0 + o.a[k - 1].y, kBlack);
    line(s, x0 + o.b[k].x, y0 + o.b[k].y, x0 + o.b[k - 1].x, y0 + o.b[k - 1].y, kBlack);
  }
}

namespace {

// The reference drawings whose boxes are ticked: bulkhead outlines,
// centre-line profile, side, top and bottom views, transoms, waterline.
void drawParts(PictureSurface& s, const PanelLayout& l, const Design& d, const HydroState& hydro,
               const LayoutDrawInputs& in, const Style& st, const Clip& clip) {
  const double sc = d.modelScale;
  if (l.box(LayoutBox::Bulkheads)) drawBulkheads(s, d, hydro, in.curveStep, st);
  if (l.box(LayoutBox::CenterLineProfile)) drawProfile(s, l, d, hydro, in, st, clip);
  if (l.box(LayoutBox::SideView)) drawSideView(s, l, d, in, st, clip);
  if (l.box(LayoutBox::TopView)) drawPlanView(s, l.places.topView, d, 1, d.sheerChine, in, st, clip);
  if (l.box(LayoutBox::BottomView))
    drawPlanView(s, l.places.bottomView, d, d.sheerChine, d.chineCount(), in, st, clip);
  if (l.box(LayoutBox::Transoms)) {
    // In the window transoms take the light-red fill; the image leaves the fill as its caller set
    // it.
    if (!st.image) {
      s.setFillStyle(FillStyle::Solid);
      s.setFillColor(kHandleRed);
    }
    // The bow transom draws up to element panelCount, with sign -1.
    if (d.bowTransomPresent == 1) drawTransom(s, d.bowTransom, sc, d.panelCount(), -1.0, st);
    // The stern's last element belongs to no vertex.
    if (d.sternTransomPresent == 1)
      drawTransom(s, d.sternTransom, sc, lastIndex(d.sternTransom.flatOutline) - 1, 1.0, st);
  }
  if (l.box(LayoutBox::WaterLine)) drawWaterline(s, l, d, hydro, st);
}

// Panels usable here: capped by panelCount and both placement lists.
int panelLimit(const PanelLayout& l, const Design& d) {
  return std::min({d.panelCount(), lastIndex(l.places.panelX), lastIndex(l.places.panelY)});
}

// What is cut: the deck and hull panels with their stitch holes, the puzzle
// joints with their gaps, the plates and the mirrored plates.
void drawCuts(PictureSurface& s, const PanelLayout& l, const Design& d, const HydroState& hydro,
              const LayoutDrawInputs& in, const Style& st, const Clip& clip) {
  const int panels = panelLimit(l, d);
  // Panels 1 to lastDeck count as deck and the rest as hull. E.g. lastDeckPanel 9 with 6 panels
  // makes all six deck.
  const int lastDeck = std::clamp(hydro.lastDeckPanel, 0, panels);
  if (l.box(LayoutBox::Deck)) drawPanels(s, l, 1, lastDeck, in.stitchMarkLength, st, clip);
  if (l.box(LayoutBox::Hull)) drawPanels(s, l, lastDeck + 1, panels, in.stitchMarkLength, st, clip);
  for (int i = 1; i <= d.jointCount(); ++i) {
    const PuzzleJoint& joint = d.puzzleJoints[static_cast<std::size_t>(i)];
    // Requiring joint.panel <= panels keeps the panelX and panelY indexes below in range.
    if (!d.validPanel(joint.panel) || joint.panel > panels) continue;
    const int hull = d.panels[static_cast<std::size_t>(joint.panel)].isHull;
    const auto at = static_cast<std::size_t>(joint.panel);
    // Culling applies only when the panel has a developed box; otherwise the joint is drawn.
    if (at < l.dev.developedPanels.size()) {
      const DevelopedPanel& p = l.dev.developedPanels[at];
      if (!clip.meets(p.boxMin, p.boxMax, l.places.panelX[at], l.places.panelY[at])) continue;
    }
    const int n = joint.segmentCount();
    for (int k = 1; k <= n; ++k) {
      // This test does not depend on k: a joint follows its panel's Deck or Hull box, and a panel
      // with isHull other than 0 or 1 draws none.
      if (!((hull == 0 && l.box(LayoutBox::Deck)) || (hull == 1 && l.box(LayoutBox::Hull)))) continue;
      DrawJointWithGap(s, joint.segments[static_cast<std::size_t>(k)], l.places.panelX[at],
                       l.places.panelY[at], JointTaperMode(k, n), in.jointGapExponent);
    }
  }
  drawPlates(s, l, d, false, in.stitchMarkLength, st, clip);
  drawPlates(s, l, d, true, in.stitchMarkLength, st, clip);
}

}  // namespace

void drawpanels(PictureSurface& s, const PanelLayout& l, const Design& d, const HydroState& hydro,
                const LayoutDrawInputs& in) {
  const double h = l.hScroll - 100;
  const double v = l.vScroll - 100;
  s.setBackColor(rgb(255, 255, 255));
  s.setForeColor(kBlack);
  s.setDrawStyle(DrawStyle::Solid);
  s.setDrawWidth(1);
  s.setFont(6.0, false);
  s.clear();
  const double left = l.view.left + h;
  // right and top stay at least one unit beyond left and bottom. E.g. view.left 10 and width 5
  // give right = 11 + h.
  const double right = std::max(l.view.width, l.view.left + 1) + h;
  const double top = std::max(l.view.height, l.view.top + 1) - v;
  const double bottom = l.view.top - v;
  s.setScale(left, top, right, bottom);
  s.filledBox(left, top, right, bottom, rgb(255, 255, 255));

  drawGrid(s, l, in.lengthUnitFactor, kWindow);
  drawPrintArea(s, l);
  // The default Clip{} culls nothing in the window.
  drawParts(s, l, d, hydro, in, kWindow, Clip{});

  // Handles of panels and plates.
  const int panels = panelLimit(l, d);
  const int lastDeck = std::clamp(hydro.lastDeckPanel, 0, panels);
  // Indexes up to panels are in range, because panelLimit caps them by both placement lists.
  auto panelHandles = [&](int first, int last) {
    for (int i = first; i <= last; ++i)
      handle(s,
             Point2D{l.places.panelX[static_cast<std::size_t>(i)],
                     l.places.panelY[static_cast<std::size_t>(i)], 0},
             kWindow);
  };
  if (l.box(LayoutBox::Deck)) panelHandles(1, lastDeck);
  if (l.box(LayoutBox::Hull)) panelHandles(lastDeck + 1, panels);
  // Plate j and mirrored plate j are handled together, up to plateCount and the mirrored list's
  // last index.
  const int plates = std::min({d.plateCount(), lastIndex(d.mirroredPlates)});
  for (int j = 1; j <= plates; ++j) {
    const Plate& p = d.plates[static_cast<std::size_t>(j)];
    if (plateShown(l, d, p, false)) handle(s, p.layoutPos, kWindow);
    const Plate& m = d.mirroredPlates[static_cast<std::size_t>(j)];
    if (plateShown(l, d, m, true)) handle(s, m.layoutPos, kWindow);
  }

  // Cuts are drawn last, after the handles.
  drawCuts(s, l, d, hydro, in, kWindow, Clip{});
}

// Renders one tile of the full-size image in the image style, with a Clip built from the tile's
// edges so that parts and cuts beyond it are skipped.
void RenderLayoutTile(PictureSurface& surface, const PanelLayout& l, const Design& d, const HydroState& hydro,
                      const LayoutDrawInputs& in, const LayoutTile& tile) {
  // Every tile runs every pass; what cannot reach the tile's pixels is
  // dropped before it is drawn, so a tile costs what lies in it.
  CullingSurface s(surface);
  s.setBackColor(rgb(255, 255, 255));
  s.setForeColor(kBlack);
  s.setDrawStyle(DrawStyle::Solid);
  s.setDrawWidth(1);
  s.setFillStyle(FillStyle::Transparent);
  s.setScale(tile.left, tile.top, tile.right, tile.bottom);
  s.filledBox(tile.left, tile.top, tile.right, tile.bottom, rgb(255, 255, 255));
  s.setFont(6.0, false);
  // The grid takes no clip; its loops span the view, not the tile.
  drawGrid(s, l, in.lengthUnitFactor, kImage);
  Clip clip;
  clip.all = false;
  clip.left = tile.left;
  clip.right = tile.right;
  clip.top = tile.top;
  clip.bottom = tile.bottom;
  // An item's whole box is widened by the stitch mark's length plus 1.
  clip.margin = std::abs(in.stitchMarkLength) + 1.0;
  // A stitch hole stands its mark's length off the edge; the pen and the
  // rounding to pixels add a few pixels more, taken as inches at this
  // tile's pixels per inch.
  const double pixelInches = std::max(std::abs(tile.right - tile.left) / std::max(surface.pixelWidth(), 1),
                                      std::abs(tile.top - tile.bottom) / std::max(surface.pixelHeight(), 1));
  // Only a tile with left <= right and bottom <= top lets single lines and curves be skipped.
  clip.fine = tile.left <= tile.right && tile.bottom <= tile.top;
  // E.g. mark 0.25 and a 10-inch tile over 1000 pixels give pixelInches 0.01 and pad 0.25 + 0.05 +
  // 0.08 + 0.01 = 0.39.
  clip.pad = std::abs(in.stitchMarkLength) + kImage.stitchRadius + 8.0 * pixelInches + 0.01;
  s.setFillStyle(FillStyle::Transparent);
  drawParts(s, l, d, hydro, in, kImage, clip);
  drawCuts(s, l, d, hydro, in, kImage, clip);
  // A non-empty stamp is written last, at stampAt.
  if (!tile.stamp.empty()) s.text(tile.stampAt.x, tile.stampAt.y, tile.stamp);
}

}  // namespace kv
