#include "core/views/segment_tracer.h"

#include <cmath>

#include "core/geometry/bezier.h"
#include "core/geometry/imported_curve_seam.h"
#include "core/geometry/segment_solve.h"
#include "core/views/view_paths.h"

namespace kv {

TraceResult TraceSegment(const Design& design, const ChineSegment& segment, int view, bool reversed,
                         bool mirrored, const TraceSettings& settings, double& maxTracedBeam,
                         std::vector<IntPoint>& out) {
  if (!design.validVertex(segment.startVertex) || !design.validVertex(segment.startHandle) ||
      !design.validVertex(segment.endHandle) || !design.validVertex(segment.endVertex)) {
    return TraceResult::Fault;
  }
  const Point3D& p0 = design.vertices[segment.startVertex].pos;
  const Point3D& p1 = design.vertices[segment.startHandle].pos;
  const Point3D& p2 = design.vertices[segment.endHandle].pos;
  const Point3D& p3 = design.vertices[segment.endVertex].pos;

  double a = 0.0;
  double b = 1.0;
  switch (segment.cutType) {
    case 0:
      break;
    case 1:
    case 2: {
      const int cut = segment.cutType == 1 ? segment.cutVertex1 : segment.cutVertex2;
      if (!design.validVertex(cut)) return TraceResult::Fault;
      const double tc = BezierParamAtX(p0.x, p1.x, p2.x, p3.x, design.vertices[cut].pos.x);
      if (segment.cutType == 1) {
        b = tc;
      } else {
        a = tc;
      }
      break;
    }
    default:
      return TraceResult::Ok;
  }

  const double step = settings.curveStep;
  if (!(step > 0.0) || !std::isfinite(step)) return TraceResult::Fault;
  if (std::isnan(a) || std::isnan(b)) return TraceResult::Ok;  // no t passes the loop test
  if (!std::isfinite(a) || !std::isfinite(b)) return TraceResult::Fault;
  if ((b - a) / step > kMaxTraceSamples) return TraceResult::Fault;

  const double scale = settings.modelScale;
  const bool drawsPoints = view == kTraceSideView || view == kTraceTopView || view == kTraceBottomView;
  auto sample = [&](double t) -> bool {
    const double bx = BezierValue(p0.x, p1.x, p2.x, p3.x, t);
    const double by = BezierValue(p0.y, p1.y, p2.y, p3.y, t);
    const double bz = BezierValue(p0.z, p1.z, p2.z, p3.z, t);
    const double beam = 2.0 * bz * scale;
    if (beam > maxTracedBeam) maxTracedBeam = beam;
    if (!drawsPoints) return true;
    double v = 0.0;
    if (view == kTraceSideView) {
      v = by;
      if (segment.followsImportedCurve != 0 && ImportedCurveInstalled()) {
        v = YakCurveValueAt(design, bx, bz, segment.followsImportedCurve, segment.importedCurve);
      }
    } else {
      v = mirrored ? -bz : bz;
    }
    IntPoint p;
    if (!LogicalTwentieths(bx * scale * 20.0, p.x) || !LogicalTwentieths(v * scale * 20.0, p.y)) return false;
    out.push_back(p);
    return true;
  };

  // The counter accumulates the step, as it always has: over 0..1 with a step
  // of 0.1 the last sample falls a hair short of the far end.
  if (!reversed) {
    for (double t = a; t <= b; t += step) {
      if (!sample(t)) return TraceResult::Fault;
    }
  } else {
    for (double t = b; t >= a; t -= step) {
      if (!sample(t)) return TraceResult::Fault;
    }
  }
  return TraceResult::Ok;
}

namespace {

TraceResult appendToPath(PictureSurface& picture, const Design& design, int view, const ChineSegment& segment,
                         bool reversed, bool mirrored, const TraceSettings& settings, double& maxTracedBeam,
                         std::vector<IntPoint>& scratch) {
  scratch.clear();
  const TraceResult result =
      TraceSegment(design, segment, view, reversed, mirrored, settings, maxTracedBeam, scratch);
  // What was traced before a fault is drawn, as the old painter drew it.
  for (const IntPoint& p : scratch) picture.lineTo(p.x, p.y);
  return result;
}

}  // namespace

TraceResult AppendSegmentToPath(PictureSurface& picture, const Design& design, int view,
                                const ChineSegment& segment, bool reversed, const TraceSettings& settings,
                                double& maxTracedBeam, std::vector<IntPoint>& scratch) {
  return appendToPath(picture, design, view, segment, reversed, false, settings, maxTracedBeam, scratch);
}

TraceResult AppendSegmentToPathMirrored(PictureSurface& picture, const Design& design, int view,
                                        const ChineSegment& segment, bool reversed,
                                        const TraceSettings& settings, double& maxTracedBeam,
                                        std::vector<IntPoint>& scratch) {
  return appendToPath(picture, design, view, segment, reversed, true, settings, maxTracedBeam, scratch);
}

}  // namespace kv
