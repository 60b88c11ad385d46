#include "core/hull/plotters.h"

#include <cmath>
#include <cstddef>

#include "core/geometry/bezier.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

constexpr double kFinestCurveStep = 1e-6;

struct Placement {
  double scale;  // model units to drawing units
  double originX;
  double originY;
  double yShift;  // subtracted from the drawn y (the water level)
  bool useZ;      // the drawn y comes from z instead of y
  double zSign;   // -1 mirrors the plan to the other side
};

// The drawing calls take single-precision coordinates.
void mapPoint(const Placement& pl, const Point3D& p, double& u, double& v) {
  u = toSingle(p.x * pl.scale + pl.originX);
  if (pl.useZ) {
    v = toSingle(pl.zSign * p.z * pl.scale + pl.originY);
  } else {
    v = toSingle(p.y * pl.scale + pl.originY - pl.yShift);
  }
}

void plotCurve(PictureSurface& surface, const Point3D& p0, const Point3D& p1, const Point3D& p2,
               const Point3D& p3, const Placement& pl, double curveStep) {
  const Rgb black = basicColour(0);
  double prevU = 0.0;
  double prevV = 0.0;
  mapPoint(pl, p0, prevU, prevV);
  // A step that is not positive would never reach the end: such a curve is
  // drawn as its closing line alone. A positive step finer than a millionth
  // is taken as a millionth, so a drawing never runs away.
  if (curveStep > 0.0 && std::isfinite(curveStep)) {
    if (curveStep < kFinestCurveStep) curveStep = kFinestCurveStep;
    for (double t = 0.0; t <= 1.0; t = t + curveStep) {
      double u = 0.0;
      double v = 0.0;
      mapPoint(pl, BezierPoint(p0, p1, p2, p3, t), u, v);
      surface.line(prevU, prevV, u, v, black);
      prevU = u;
      prevV = v;
    }
  }
  double endU = 0.0;
  double endV = 0.0;
  mapPoint(pl, p3, endU, endV);
  surface.line(prevU, prevV, endU, endV, black);
}

bool segmentControls(const Design& d, const ChineSegment& s, const Point3D*& p0, const Point3D*& p1,
                     const Point3D*& p2, const Point3D*& p3) {
  if (!d.validControls(s)) return false;
  p0 = &d.vertices[static_cast<std::size_t>(s.startVertex)].pos;
  p1 = &d.vertices[static_cast<std::size_t>(s.startHandle)].pos;
  p2 = &d.vertices[static_cast<std::size_t>(s.endHandle)].pos;
  p3 = &d.vertices[static_cast<std::size_t>(s.endVertex)].pos;
  return true;
}

void plotSegment(PictureSurface& surface, const Design& d, const ChineSegment& segment, const Placement& pl,
                 double curveStep) {
  const Point3D* p0 = nullptr;
  const Point3D* p1 = nullptr;
  const Point3D* p2 = nullptr;
  const Point3D* p3 = nullptr;
  if (!segmentControls(d, segment, p0, p1, p2, p3)) return;
  plotCurve(surface, *p0, *p1, *p2, *p3, pl, curveStep);
}

}  // namespace

void PlotSegmentXY(PictureSurface& surface, const Design& d, const ChineSegment& segment,
                   const Point2D& origin, double curveStep) {
  plotSegment(surface, d, segment, Placement{d.modelScale, origin.x, origin.y, d.waterLevel, false, 1.0},
              curveStep);
}

void PlotSegmentXZ(PictureSurface& surface, const Design& d, const ChineSegment& segment,
                   const Point2D& origin, double curveStep) {
  plotSegment(surface, d, segment, Placement{d.modelScale, origin.x, origin.y, 0.0, true, 1.0}, curveStep);
}

void PlotSegmentXZMirrored(PictureSurface& surface, const Design& d, const ChineSegment& segment,
                           const Point2D& origin, double curveStep) {
  plotSegment(surface, d, segment, Placement{d.modelScale, origin.x, origin.y, 0.0, true, -1.0}, curveStep);
}

void PlotBezier2D(PictureSurface& surface, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3, const Point2D& origin, double curveStep) {
  plotCurve(surface, p0, p1, p2, p3, Placement{1.0, origin.x, origin.y, 0.0, false, 1.0}, curveStep);
}

}  // namespace kv
