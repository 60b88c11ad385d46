/*
 * Builds the parameter range one chine segment is traced over, from its four control points and
 * cut type, and checks the step and sample count before TraceSegmentSamples loops over it.
 */
#include "core/hull/segment_trace.h"

#include <cmath>

#include "core/geometry/segment_solve.h"

namespace kv {

SegmentTraceStatus BeginSegmentTrace(const Design& d, const ChineSegment& segment, double step,
                                     SegmentTraceRange& range) {
  // A fresh range first, so a Fault never leaves values from an earlier call.
  range = SegmentTraceRange{};
  if (!d.validControls(segment)) return SegmentTraceStatus::Fault;
  range.p0 = d.vertices[segment.startVertex].pos;
  range.p1 = d.vertices[segment.startHandle].pos;
  range.p2 = d.vertices[segment.endHandle].pos;
  range.p3 = d.vertices[segment.endVertex].pos;

  switch (segment.cutType) {
    case 0:
      break;
    case 1:
    case 2: {
      const int cut = segment.cutType == 1 ? segment.cutVertex1 : segment.cutVertex2;
      if (!d.validVertex(cut)) return SegmentTraceStatus::Fault;
      // The parameter at which the curve's x reaches the cut vertex's x.
      const double tc = BezierParamAtX(range.p0.x, range.p1.x, range.p2.x, range.p3.x, d.vertices[cut].pos.x);
      (segment.cutType == 1 ? range.to : range.from) = tc;
      break;
    }
    default:
      range.empty = true;
      return SegmentTraceStatus::Ok;
  }

  // Checked only after the cut type: an unknown type returns Ok and empty whatever the step.
  if (!(step > 0.0) || !std::isfinite(step)) return SegmentTraceStatus::Fault;
  if (std::isnan(range.from) || std::isnan(range.to)) {
    range.empty = true;  // no parameter passes the loop's test
    return SegmentTraceStatus::Ok;
  }
  if (!std::isfinite(range.from) || !std::isfinite(range.to)) return SegmentTraceStatus::Fault;
  // Over 0..1 with step 0.1 this is 10; a step of 1e-6 gives 1e6, a Fault.
  if ((range.to - range.from) / step > kMaxTraceSamples) return SegmentTraceStatus::Fault;
  return SegmentTraceStatus::Ok;
}

}  // namespace kv
