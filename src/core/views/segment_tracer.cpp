/*
 * Turns one chine segment's samples into path points. TraceSegment lets TraceSegmentSamples walk
 * the segment; for each sample it raises the running beam, picks the view's vertical coordinate
 * and converts both coordinates to twentieths of an inch. The two Append functions run it into a
 * cleared scratch buffer, then lineTo each point onto the path already open on the picture.
 */
#include "core/views/segment_tracer.h"

#include "core/views/view_paths.h"

namespace kv {

TraceResult TraceSegment(const Design& design, const ChineSegment& segment, ViewId view, bool reversed,
                         bool mirrored, const TraceSettings& settings, double& maxTracedBeam,
                         std::vector<IntPoint>& out) {
  const double scale = settings.modelScale;
  const bool drawsPoints = IsMainView(view);
  const SegmentTraceStatus status = TraceSegmentSamples(
      design, segment, reversed, settings.curveStep, [&](double bx, double by, double bz) {
        // The beam is raised before the view test, so a view that draws no point still measures
        // it.
        RaiseTracedBeam(maxTracedBeam, bz, scale);
        if (!drawsPoints) return true;
        double v = 0.0;
        if (view == ViewId::Side) {
          v = by;
          // For a segment that follows an imported curve, the height is read from that curve at
          // this x and z instead of from the sample's y.
          if (design.takesImportedHeight(segment.followsImportedCurve)) {
            v = design.importedCurveAt(bx, bz, segment.followsImportedCurve, segment.importedCurve);
          }
        } else {
          // Plan views plot z, negated for the mirrored half.
          v = mirrored ? -bz : bz;
        }
        IntPoint p;
        // Returning false reports a coordinate beyond the 32-bit range to the sampler; any status
        // other than Ok becomes Fault.
        if (!LogicalTwentieths(bx * scale * 20.0, p.x) || !LogicalTwentieths(v * scale * 20.0, p.y))
          return false;
        out.push_back(p);
        return true;
      });
  return status == SegmentTraceStatus::Ok ? TraceResult::Ok : TraceResult::Fault;
}

namespace {

TraceResult appendToPath(PictureSurface& picture, const Design& design, ViewId view,
                         const ChineSegment& segment, bool reversed, bool mirrored,
                         const TraceSettings& settings, double& maxTracedBeam,
                         std::vector<IntPoint>& scratch) {
  // Clearing keeps the capacity and stops the previous segment's points from being drawn again.
  scratch.clear();
  const TraceResult result =
      TraceSegment(design, segment, view, reversed, mirrored, settings, maxTracedBeam, scratch);
  // What was traced before a fault is drawn, as the painters have always drawn it.
  for (const IntPoint& p : scratch) picture.lineTo(p.x, p.y);
  return result;
}

}  // namespace

TraceResult AppendSegmentToPath(PictureSurface& picture, const Design& design, ViewId view,
                                const ChineSegment& segment, bool reversed, const TraceSettings& settings,
                                double& maxTracedBeam, std::vector<IntPoint>& scratch) {
  return appendToPath(picture, design, view, segment, reversed, false, settings, maxTracedBeam, scratch);
}

TraceResult AppendSegmentToPathMirrored(PictureSurface& picture, const Design& design, ViewId view,
                                        const ChineSegment& segment, bool reversed,
                                        const TraceSettings& settings, double& maxTracedBeam,
                                        std::vector<IntPoint>& scratch) {
  return appendToPath(picture, design, view, segment, reversed, true, settings, maxTracedBeam, scratch);
}

}  // namespace kv
