// The chine tracers: every panel painter (side, top and bottom view) builds
// the outline of a panel by tracing its two chines segment by segment, and
// the beam over all is measured from the very same samples. The samples come
// from the hull library's segment trace (TraceSegmentSamples), which the
// hydrostatics pass measures the beam from as well (SampleTracedBeam); a test
// holds the two to the same value.
//
// TraceSegment is the pure part: it turns one segment's samples into points,
// in logical units of 1/20 inch, in a buffer the caller owns (the buffer
// keeps its capacity, so a repaint allocates nothing per segment).
// AppendSegmentToPath and AppendSegmentToPathMirrored add those points to the
// path open on a picture with lineTo, exactly as the painters always have.
#pragma once

#include <cstdint>
#include <vector>

#include "core/draw/picture_surface.h"
#include "core/draw/view_id.h"
#include "core/hull/segment_trace.h"
#include "core/model/hull_model.h"

namespace kv {

struct TraceSettings {
  double modelScale = 0.0;  // inches per hull length
  double curveStep = 0.1;   // Bezier parameter step
};

enum class TraceResult {
  Ok,
  // An id of the segment lies outside the vertex list, the parameter range
  // asks for an absurd number of samples (more than kMaxTraceSamples), or a
  // coordinate leaves the 32-bit range. The painter stops there, silently, as it always has on a fault.
  Fault,
};

// Samples one segment and appends its points (1/20 inch units) to `out`.
// The view chooses the plane: the side view (x, y) (the imported design's
// height for a segment that follows it, when an imported-design evaluation
// is installed); the top and bottom views (x, z), or (x, -z) when
// `mirrored`; any other view adds no point. Every sample raises
// `maxTracedBeam` to 2 z modelScale (z as modelled, also when mirrored) when
// that is greater. A cut type other than 0, 1 or 2 adds nothing and leaves
// the beam alone.
TraceResult TraceSegment(const Design& design, const ChineSegment& segment, ViewId view, bool reversed,
                         bool mirrored, const TraceSettings& settings, double& maxTracedBeam,
                         std::vector<IntPoint>& out);

// The tracers of the panel painters: they add the segment's points to the
// figure open on the picture with lineTo only (no move, no path begin or
// end, no change of pen, brush or mapping). `scratch` is the caller's reused
// buffer.
TraceResult AppendSegmentToPath(PictureSurface& picture, const Design& design, ViewId view,
                                const ChineSegment& segment, bool reversed, const TraceSettings& settings,
                                double& maxTracedBeam, std::vector<IntPoint>& scratch);
TraceResult AppendSegmentToPathMirrored(PictureSurface& picture, const Design& design, ViewId view,
                                        const ChineSegment& segment, bool reversed,
                                        const TraceSettings& settings, double& maxTracedBeam,
                                        std::vector<IntPoint>& scratch);

}  // namespace kv
