// The beam over all as the chine tracers of the views measure it.
#pragma once

#include "core/model/hull_model.h"

namespace kv {

// Every panel's chine1 forward and chine2 backward, segment by segment along
// the chines' plan lists, each segment sampled at curveStep parameter steps
// (the step added to a double while within the segment's traced range, cut
// segments from or to their cut parameter) exactly as the panel painters
// sample them (the hull library's TraceSegmentSamples, the painters'
// own sampling); the greatest 2 z modelScale of all samples, in inches. -1
// when no panel is traced. An invalid chine, segment or vertex id ends the
// measure where it stands, as it ends a painter.
double SampleTracedBeam(const Design& d, double curveStep);

}  // namespace kv
