#include "core/wizard/imported_hull_lines.h"

#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"
#include "core/model/imported_sections.h"

namespace kv {
namespace {

// A keel-curve point in inches: its height is kept downward in the import.
Point3D keelPoint(const Point3D& p) {
  Point3D q;
  q.x = p.x / kMmPerInch;
  q.y = -p.y / kMmPerInch;
  return q;
}

// The y of r mirrored across the middle of p and q; r's own y when p and q
// coincide and have no middle plane.
double mirroredHeight(const Point3D& p, const Point3D& q, const Point3D& r) {
  if (p.x == q.x && p.y == q.y && p.z == q.z) return r.y;
  return MirrorAcrossMidplane(p, q, r).y;
}

}  // namespace

ImportedHullLinesResult BuildImportedHullLines(const ImportedDesign& yak, int hullPanelCount,
                                               unsigned* fellThrough) {
  ImportedHullLinesResult result;
  const int n = hullPanelCount;
  const auto& sz = yak.yakSheerZ;
  if (n < 1) {
    result.message = "The hull needs at least one panel.";
    return result;
  }
  if (!(yak.yakHull[13].x > yak.yakHull[1].x) || !(yak.yakLength > 0.0)) {
    result.message = "The imported hull has no length.";
    return result;
  }
  if (sz[4].y == 0.0 || sz[7].y == 0.0) {
    result.message = "The imported sheer has no breadth where the hull lines are shaped.";
    return result;
  }

  ImportedHullLines& h = result.hull;
  for (std::size_t k = 1; k <= 4; ++k) {
    h.bowProfile[k] = keelPoint(yak.yakHull[k]);
    h.sternProfile[k] = keelPoint(yak.yakHull[14 - k]);
  }
  for (std::size_t k = 0; k < 5; ++k) h.keelMiddle[k] = keelPoint(yak.yakHull[5 + k]);

  const auto& bp = h.bowProfile;
  const auto& sp = h.sternProfile;
  h.lines.assign(static_cast<std::size_t>(n) + 1, std::array<Point3D, 11>{});
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    auto& p = h.lines[static_cast<std::size_t>(i)];
    p[1] = BezierPoint(bp[1], bp[2], bp[3], bp[4], t);
    p[10] = BezierPoint(sp[1], sp[2], sp[3], sp[4], t);
    // The sheer in plan, its x spacing scaled to the line's length and
    // started at the line's bow end.
    const double lengthRatio = (p[10].x - p[1].x) / (sp[1].x - bp[1].x);
    for (std::size_t k = 2; k <= 9; ++k) {
      p[k].x = (sz[k].x / kMmPerInch - sz[1].x / kMmPerInch) * lengthRatio + p[1].x;
    }
    // The line's own two sections, at its points 4 and 7; on each, the line
    // lies at parameter i / n of the lower curve from the sheer to the keel.
    const YakSection fwd = YakSectionAt(yak, p[4].x / yak.yakLength, fellThrough);
    const YakSection aft = YakSectionAt(yak, p[7].x / yak.yakLength, fellThrough);
    const Point3D A = BezierPoint(fwd.curve[4], fwd.curve[5], fwd.curve[6], fwd.curve[7], t);
    const Point3D B = BezierPoint(aft.curve[4], aft.curve[5], aft.curve[6], aft.curve[7], t);
    p[4].z = A.x;
    p[4].y = A.y;
    p[7].z = B.x;
    p[7].y = B.y;
    // Handles level with points 4 and 7; the outer ones mirrored, while the
    // inner handles still lie on the centre plane.
    p[3].y = p[5].y = p[4].y;
    p[6].y = p[8].y = p[7].y;
    p[2].y = mirroredHeight(p[4], p[1], p[3]);
    p[9].y = mirroredHeight(p[7], p[10], p[8]);
    // Half-breadths: the sheer in plan scaled by the line's own breadth there.
    const double fwdRatio = p[4].z / (sz[4].y / kMmPerInch);
    const double aftRatio = p[7].z / (sz[7].y / kMmPerInch);
    for (std::size_t k : {2u, 3u, 5u}) p[k].z = sz[k].y / kMmPerInch * fwdRatio;
    for (std::size_t k : {6u, 8u, 9u}) p[k].z = sz[k].y / kMmPerInch * aftRatio;
  }
  result.ok = true;
  return result;
}

}  // namespace kv
