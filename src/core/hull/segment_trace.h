// The samples of one chine segment as the panel painters trace it, and as the
// hydrostatics pass measures the beam over all from them: one sampling for
// both, so the beam shown in the read-outs is the beam the views draw.
//
// A segment is sampled from its used parameter range: 0..1, up to the cut
// parameter for cut type 1 (cut at the end), from it for cut type 2. The
// parameter starts at one end and the step is added to (or taken from) a
// double while it stays within the range: over 0..1 with a step of 0.1 the
// last sample falls a hair short of the far end, as it always has.
#pragma once

#include "core/geometry/bezier.h"
#include "core/model/hull_model.h"

namespace kv {

// Most samples one segment may give. With the usual step of 0.1 a segment
// gives 11; only a cut parameter far outside 0..1 comes near this.
constexpr int kMaxTraceSamples = 100000;

enum class SegmentTraceStatus {
  Ok,
  // An id of the segment names no vertex, the step is not a positive number,
  // the range asks for an absurd number of samples, or the caller's sample
  // refused a point. A tracer stops there, silently, as it always has.
  Fault,
};

// The control points and the parameter range of one segment's trace.
struct SegmentTraceRange {
  Point3D p0, p1, p2, p3;
  double from = 0.0;
  double to = 1.0;
  bool empty = false;  // a cut type other than 0, 1 or 2, or a cut parameter that is not a number
};

// Checks the segment and finds its range. Fault as above; Ok with `empty`
// when the segment gives no sample at all.
SegmentTraceStatus BeginSegmentTrace(const Design& d, const ChineSegment& segment, double step,
                                     SegmentTraceRange& range);

// Raises `beam` to the traced width of a sample at half-breadth z (hull
// lengths): 2 z modelScale, in inches.
inline void RaiseTracedBeam(double& beam, double z, double modelScale) {
  const double w = 2.0 * z * modelScale;
  if (w > beam) beam = w;
}

// Calls sample(x, y, z) with the curve point of every sample of the segment,
// from the start of its range (from the end when `reversed`). sample returns
// false to stop the trace with a fault.
template <class Sample>
SegmentTraceStatus TraceSegmentSamples(const Design& d, const ChineSegment& segment, bool reversed,
                                       double step, Sample&& sample) {
  SegmentTraceRange r;
  if (BeginSegmentTrace(d, segment, step, r) == SegmentTraceStatus::Fault) return SegmentTraceStatus::Fault;
  if (r.empty) return SegmentTraceStatus::Ok;
  const auto at = [&](double t) {
    return sample(BezierValue(r.p0.x, r.p1.x, r.p2.x, r.p3.x, t),
                  BezierValue(r.p0.y, r.p1.y, r.p2.y, r.p3.y, t),
                  BezierValue(r.p0.z, r.p1.z, r.p2.z, r.p3.z, t));
  };
  if (!reversed) {
    for (double t = r.from; t <= r.to; t += step) {
      if (!at(t)) return SegmentTraceStatus::Fault;
    }
  } else {
    for (double t = r.to; t >= r.from; t -= step) {
      if (!at(t)) return SegmentTraceStatus::Fault;
    }
  }
  return SegmentTraceStatus::Ok;
}

}  // namespace kv
