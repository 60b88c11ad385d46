/*
 * Measures the beam the painters trace: for each hull panel it walks its first chine's plan
 * segments forwards and its second chine's backwards, at the painters' own step, raising the beam
 * with each sample's z. It returns -1 when the step is not positive or not finite, or when nothing
 * is sampled. The first fault ends the whole walk, and the beam gathered so far is kept.
 */
#include "core/hydrostatics/traced_beam.h"

#include <cmath>

#include "core/hull/segment_trace.h"

namespace kv {

namespace {

// Raises beam over the samples of one segment, the painters' own samples;
// false on a fault.
bool SampleSegment(const Design& d, int segmentId, bool reversed, double step, double& beam) {
  if (!d.validSegment(segmentId)) return false;
  const SegmentTraceStatus status =
      TraceSegmentSamples(d, d.chineSegments[segmentId], reversed, step, [&](double, double, double z) {
        RaiseTracedBeam(beam, z, d.modelScale);
        return true;
      });
  return status == SegmentTraceStatus::Ok;
}

bool SampleChine(const Design& d, int chineId, bool reversed, double step, double& beam) {
  if (!d.validChine(chineId)) return false;
  const std::vector<std::int16_t>& ids = d.chines[chineId].planSegments;
  // Plan segment ids are stored from index 1; an empty list gives a count of -1 and no samples.
  const int count = static_cast<int>(ids.size()) - 1;
  for (int i = 0; i < count; ++i) {
    // When reversed, segments are walked from the last id back to the first.
    const int k = reversed ? count - i : i + 1;
    if (!SampleSegment(d, ids[k], reversed, step, beam)) return false;
  }
  return true;
}

}  // namespace

double SampleTracedBeam(const Design& d, double curveStep) {
  double beam = -1.0;
  if (!(curveStep > 0.0) || !std::isfinite(curveStep)) return beam;
  for (int p = 1; p <= d.panelCount(); ++p) {
    const Panel& panel = d.panels[p];
    // Only panels with isHull 0 or 1 are sampled.
    if (panel.isHull != 0 && panel.isHull != 1) continue;
    // A missing first chine stops the walk for every later panel, not just this one.
    if (!d.validChine(panel.chine1) || d.chines[panel.chine1].planSegmentCount() < 1) break;
    if (!SampleChine(d, panel.chine1, false, curveStep, beam)) break;
    if (!SampleChine(d, panel.chine2, true, curveStep, beam)) break;
  }
  return beam;
}

}  // namespace kv
