#include "core/hydrostatics/traced_beam.h"

#include <cmath>

#include "core/geometry/geometry.h"

namespace kv {

namespace {

// Most samples one segment may give (a cut parameter far outside 0..1).
constexpr double kMaxSamples = 100000.0;

// Raises beam over the samples of one segment; false on a fault.
bool SampleSegment(const Design& d, int segmentId, bool reversed, double step, double& beam) {
  if (!d.validSegment(segmentId)) return false;
  const ChineSegment& s = d.chineSegments[segmentId];
  if (!d.validVertex(s.startVertex) || !d.validVertex(s.startHandle) || !d.validVertex(s.endHandle) ||
      !d.validVertex(s.endVertex)) {
    return false;
  }
  const Point3D& p0 = d.vertices[s.startVertex].pos;
  const Point3D& p1 = d.vertices[s.startHandle].pos;
  const Point3D& p2 = d.vertices[s.endHandle].pos;
  const Point3D& p3 = d.vertices[s.endVertex].pos;
  double a = 0.0;
  double b = 1.0;
  if (s.cutType == 1 || s.cutType == 2) {
    const int cut = s.cutType == 1 ? s.cutVertex1 : s.cutVertex2;
    if (!d.validVertex(cut)) return false;
    const double tc = BezierParamAtX(p0.x, p1.x, p2.x, p3.x, d.vertices[cut].pos.x);
    (s.cutType == 1 ? b : a) = tc;
  } else if (s.cutType != 0) {
    return true;
  }
  if (std::isnan(a) || std::isnan(b)) return true;
  if (!std::isfinite(a) || !std::isfinite(b) || (b - a) / step > kMaxSamples) return false;
  auto sample = [&](double t) {
    const double z = BezierValue(p0.z, p1.z, p2.z, p3.z, t);
    const double w = 2.0 * z * d.modelScale;
    if (w > beam) beam = w;
  };
  if (!reversed) {
    for (double t = a; t <= b; t += step) sample(t);
  } else {
    for (double t = b; t >= a; t -= step) sample(t);
  }
  return true;
}

bool SampleChine(const Design& d, int chineId, bool reversed, double step, double& beam) {
  if (!d.validChine(chineId)) return false;
  const std::vector<std::int16_t>& ids = d.chines[chineId].planSegments;
  const int count = static_cast<int>(ids.size()) - 1;
  for (int i = 0; i < count; ++i) {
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
    if (panel.isHull != 0 && panel.isHull != 1) continue;
    if (!d.validChine(panel.chine1) || d.chines[panel.chine1].planSegmentCount() < 1) break;
    if (!SampleChine(d, panel.chine1, false, curveStep, beam)) break;
    if (!SampleChine(d, panel.chine2, true, curveStep, beam)) break;
  }
  return beam;
}

}  // namespace kv
