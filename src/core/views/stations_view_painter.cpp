#include "core/views/stations_view_painter.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/numbers/numbers.h"
#include "core/views/buttock_lines.h"
#include "core/views/stations_view_frame.h"
#include "core/views/view_colours.h"
#include "core/views/view_paths.h"

namespace kv {

namespace {

constexpr Rgb kCurrentOutline = rgb(255, 0, 0);

// Rulers with more ticks than this would only blacken the edge.
constexpr double kMaxTicksPerEdge = 100000;

void drawFrame(PictureSurface& p, const ViewWindow& w, double waterLevel, double f) {
  p.setScale(w.x1, w.y2, w.x2, w.y1);
  p.setFillStyle(FillStyle::Solid);
  p.setForeColor(kBlack);
  p.setDrawStyle(DrawStyle::Solid);
  p.setDrawWidth(1);
  // The only erasing: sky above the water level, water below it.
  p.filledBox(w.x1, waterLevel, w.x2, w.y2, kSkyColour);
  p.filledBox(w.x1, w.y1, w.x2, waterLevel, kWaterColour);

  const int u0 = toInt(w.x1 * f);
  const int u1 = toInt(w.x2 * f);
  if (static_cast<double>(u1) - u0 <= kMaxTicksPerEdge) {
    for (int u = u0; u <= u1; ++u) {
      p.line(u / f, w.y2, u / f, w.y2 - StationsTickLength(u, f), kBlack);
    }
  }
  const int v0 = toInt(w.y1 * f);
  const int v1 = toInt(w.y2 * f);
  if (static_cast<double>(v1) - v0 <= kMaxTicksPerEdge) {
    for (int v = v0; v <= v1; ++v) {
      p.line(w.x1, v / f, w.x1 + StationsTickLength(v, f), v / f, kBlack);
    }
  }
}

// The outline of the current station's section, both halves.
void drawCurrentSection(PictureSurface& p, const Design& d, const Station& st) {
  const double s = d.modelScale;
  const auto& pts = st.points;
  const int have = static_cast<int>(pts.size()) - 1;
  if (have >= 1 && s * pts[1].z != 0) {
    p.line(0, s * pts[1].y, s * pts[1].z, s * pts[1].y, kBlack);
    p.line(0, s * pts[1].y, -s * pts[1].z, s * pts[1].y, kBlack);
  }
  // A design with fewer chines than panels + 1 shows the segments it has.
  for (int i = 1; i <= d.panelCount() && i + 1 <= have; ++i) {
    p.line(s * pts[i].z, s * pts[i].y, s * pts[i + 1].z, s * pts[i + 1].y, kBlack);
    p.line(-s * pts[i].z, s * pts[i].y, -s * pts[i + 1].z, s * pts[i + 1].y, kBlack);
  }
}

struct Sweep {
  const Design& d;
  const std::vector<Station>& stations;
  PictureSurface& p;
  const ViewWindow& window;
  int current;
};

// Station d's section polygon on one half (side -1 the left, +1 the right)
// in hundredths of an inch: from the centreline at chine 1's height out
// through every chine and back to the centreline at the last chine's
// height. False for a station without a point for every chine: it is not
// drawn.
bool SectionPolygon(const Sweep& sw, int d, int side, std::vector<IntPoint>& out) {
  const int chines = sw.d.chineCount();
  const double s = sw.d.modelScale;
  const auto& pts = sw.stations[d].points;
  if (chines < 1 || static_cast<int>(pts.size()) <= chines) return false;
  out.clear();
  out.push_back(IntPoint{HundredthsOfInch(0), HundredthsOfInch(s * pts[1].y)});
  for (int i = 1; i <= chines; ++i) {
    out.push_back(IntPoint{HundredthsOfInch(side * s * pts[i].z), HundredthsOfInch(s * pts[i].y)});
  }
  out.push_back(IntPoint{HundredthsOfInch(0), HundredthsOfInch(s * pts[chines].y)});
  return true;
}

// One station of a sweep: its shaded section polygon, then each chine to
// the neighbour towards the sweep's start. The next station of the sweep,
// when there is one, is drawn over it: its polygon is the cover.
void drawStation(Sweep& sw, int d, double q, int side, int neighbour, const std::vector<IntPoint>& polygon,
                 const std::vector<IntPoint>* cover) {
  const Design& design = sw.d;
  const double s = design.modelScale;
  const int chines = design.chineCount();
  const auto& pts = sw.stations[d].points;
  PictureSurface& p = sw.p;
  p.setFillColor(StationShade(q));
  if (d == sw.current) {
    p.setForeColor(kCurrentOutline);
    p.setDrawWidth(2);
  } else {
    p.setForeColor(kBlack);
    p.setDrawWidth(1);
  }
  FillViewPolygonHundredths(p, ViewId::Stations, sw.window, polygon, cover);
  p.setForeColor(kBlack);
  p.setDrawWidth(1);

  // The first sweep's neighbour beyond the last station, or the second's
  // before station 0 (too few stations), has no line.
  if (neighbour < 0 || neighbour >= static_cast<int>(sw.stations.size())) return;
  const auto& next = sw.stations[neighbour].points;
  if (static_cast<int>(next.size()) <= chines) return;
  for (int i = 1; i <= chines; ++i) {
    p.line(side * s * pts[i].z, s * pts[i].y, side * s * next[i].z, s * next[i].y, kBlack);
  }
}

// The station after d on a sweep towards last taking every stride-th
// station; the current station is never passed over, and the sweep always
// ends on last.
int nextStation(const Sweep& sw, int d, int last, int step, int stride) {
  int to = d + step * stride;
  if ((to - last) * step > 0) to = last;
  if ((sw.current - d) * step > 0 && (to - sw.current) * step > 0) to = sw.current;
  return to;
}

// The stations first, first + step * stride, ..., last on one half, each
// shaded by shade(d). Every station is drawn over the one before it, so each
// one's polygon is worked out once and serves as the cover of the one
// before.
template <class Shade>
void drawSweep(Sweep& sw, int first, int last, int step, int stride, int side, Shade shade) {
  std::vector<IntPoint> polygon;
  std::vector<IntPoint> cover;
  bool drawn = SectionPolygon(sw, first, side, polygon);
  int before = first - step * stride;
  for (int d = first;;) {
    const bool more = d != last;
    const int next = more ? nextStation(sw, d, last, step, stride) : d;
    const bool coverDrawn = more && SectionPolygon(sw, next, side, cover);
    if (drawn) drawStation(sw, d, shade(d), side, before, polygon, coverDrawn ? &cover : nullptr);
    if (!more) break;
    std::swap(polygon, cover);
    drawn = coverDrawn;
    before = d;
    d = next;
  }
}

// Both sides of the hull, the half-breadth mirrored.
void drawButtocks(PictureSurface& p, const HydroState& h, const HydroSettings& settings, bool solid,
                  double s) {
  const Rgb colour = ButtockColour(solid);
  ForEachButtockStep(h, settings.buttockCount, [&](const Point3D& before, const Point3D& now) {
    p.line(s * now.z, s * now.y, s * before.z, s * before.y, colour);
    p.line(-s * now.z, s * now.y, -s * before.z, s * before.y, colour);
  });
}

}  // namespace

StationsViewResult drawSECTIONscreens(PictureSurface& frontView, PictureSurface& sectionEdit,
                                      const Design& design, const HydroState& hydro,
                                      const HydroSettings& settings, const ViewState& view) {
  StationsViewResult result;
  if (!design.designLoaded) return result;

  const ViewFit& fit = result.fit.emplace(MeasureViewFit(design, view));
  if (design.vertexCount() < 1 || !(design.modelScale > 0)) return result;
  if (frontView.pixelWidth() <= 0 || frontView.pixelHeight() <= 0) return result;

  const auto window = FitStationsWindow(frontView.twipsWidth(), frontView.twipsHeight(), fit.fitMin,
                                        fit.fitMax, design.modelScale);
  if (!window || window->x1 == window->x2 || window->y1 == window->y2) return result;
  const ViewWindow w = *window;
  result.window = w;

  const double f = settings.lengthUnitFactor;
  drawFrame(frontView, w, design.waterLevel, f);
  if (sectionEdit.pixelWidth() > 0 && sectionEdit.pixelHeight() > 0) {
    drawFrame(sectionEdit, w, design.waterLevel, f);
  }

  const auto& stations = hydro.stations;
  const int n = static_cast<int>(stations.size()) - 1;
  const int current = settings.currentStation;
  // The caller keeps the current station within the stations; one that is
  // not shows no section and marks no station.
  const bool currentValid = current >= 0 && current <= n;
  if (currentValid && current != 0 && sectionEdit.pixelWidth() > 0 && sectionEdit.pixelHeight() > 0) {
    drawCurrentSection(sectionEdit, design, stations[current]);
  }

  if (n >= 0) {
    Sweep sw{design, stations, frontView, w, currentValid ? current : -1};
    // A single station (n = 0) has no spacing to shade by: it is the lightest.
    auto shade = [n](int num) { return n == 0 ? 1.0 : static_cast<double>(num) / n; };
    // From near mid-length, the largest and darkest sections, out to each end.
    // Hundreds of outlines would only blacken the hull: above the outline
    // count only every stride-th station is drawn.
    const int outlines = settings.outlineCount;
    const int stride = outlines > 0 && n > outlines ? (n + outlines - 1) / outlines : 1;
    drawSweep(sw, static_cast<int>(std::floor(0.75 * n)), 0, -1, stride, -1,
              [&](int d) { return shade(n - d); });
    drawSweep(sw, static_cast<int>(std::floor(0.25 * n)), n, 1, stride, 1, shade);
  }
  frontView.setDrawWidth(1);

  if (settings.showButtocks && !view.dragActive) {
    drawButtocks(frontView, hydro, settings, view.drawSolid, design.modelScale);
  }
  return result;
}

void StoreStationsViewResult(ViewState& view, const StationsViewResult& result) {
  if (result.fit) StoreViewFit(view, *result.fit);
  if (result.window) {
    view.stationsViewWindow = *result.window;
    view.sectionEditorWindow = *result.window;
  }
}

}  // namespace kv
