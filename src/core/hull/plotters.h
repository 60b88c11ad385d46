// Drawing one cubic Bezier curve as a chain of straight black lines, for the
// full-size plans: chine segments in the side plane, in plan and in plan
// mirrored, and plain curves already in drawing units.
//
// t runs from 0 in steps of curveStep (added to a double) while at most 1;
// each sample is joined to the previous one (at first the start point), then
// one more line joins the last sample to the end point. The segment's cut is
// not applied: the whole segment is drawn. Coordinates reach the surface as
// single-precision values, as the drawing calls have always taken them. A
// step that is not positive draws the closing line alone; one finer than
// 1e-6 is taken as 1e-6. A segment naming a missing vertex draws nothing.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/model/hull_model.h"

namespace kv {

// The curve step used after a design is opened, made new or generated.
inline constexpr double kDefaultCurveStep = 0.1;

// (x s + origin.x, y s + origin.y - waterLevel), s = modelScale.
void PlotSegmentXY(PictureSurface& surface, const Design& d, const ChineSegment& segment,
                   const Point2D& origin, double curveStep);
// (x s + origin.x, z s + origin.y).
void PlotSegmentXZ(PictureSurface& surface, const Design& d, const ChineSegment& segment,
                   const Point2D& origin, double curveStep);
// (x s + origin.x, -z s + origin.y).
void PlotSegmentXZMirrored(PictureSurface& surface, const Design& d, const ChineSegment& segment,
                           const Point2D& origin, double curveStep);
// (x + origin.x, y + origin.y): no scaling, no water level, z ignored.
void PlotBezier2D(PictureSurface& surface, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3, const Point2D& origin, double curveStep);

}  // namespace kv
