#include "core/panels/joint_outlines.h"

#include <cmath>

#include "core/geometry/bezier.h"
#include "core/geometry/vectors.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

constexpr double kSampleStep = 0.01;  // inches of segment per sample

JointSegment& segmentOf(PuzzleJoint& joint, int k) { return joint.segments[static_cast<std::size_t>(k)]; }

// Calls visit(t) for every parameter of segment k's run. The parameter is
// advanced by adding the step, as the outline has always been sampled; the
// rounding of those sums decides whether a run's nominal last value is
// taken.
template <class Visit>
void forEachSample(JointEnd which, bool lastSegment, double dt, Visit&& visit) {
  if (which == JointEnd::Start) {
    for (double t = lastSegment ? 1.0 : 1.0 - dt; t >= 0.0; t = t + (-dt)) visit(t);
  } else {
    const double tEnd = lastSegment ? 1.0 - dt : 1.0;
    for (double t = dt; t <= tEnd; t = t + dt) visit(t);
  }
}

// Segments K..1 for the start-joint outline, 1..K for the end-joint one.
template <class Visit>
void forEachSegment(JointEnd which, int segments, Visit&& visit) {
  if (which == JointEnd::Start) {
    for (int k = segments; k >= 1; --k) visit(k);
  } else {
    for (int k = 1; k <= segments; ++k) visit(k);
  }
}

// The half gap at t on segment k of K: cosine ramps from 0 at the panel
// edges to b.
double halfGapAt(double b, int k, int segments, double t) {
  if (segments == 1) return b * (std::cos(t * 6.28318530717959 - 3.14159265358979) + 1.0) * 0.5;
  if (k == 1) return b * (1.0 - std::cos(t * 3.14159265358979)) * 0.5;
  if (k != segments) return b;
  return b * (std::cos(t * 3.14159265358979) + 1.0) * 0.5;
}

void startList(PlateOutline& outline, JointEnd which, int count) {
  std::vector<Point3D>& list = which == JointEnd::Start ? outline.startJointOutline : outline.endJointOutline;
  list.assign(static_cast<std::size_t>(count) + 1, Point3D{});
  (which == JointEnd::Start ? outline.startJointCount : outline.endJointCount) = count;
}

Point3D& sampleOf(PlateOutline& outline, JointEnd which, int idx) {
  std::vector<Point3D>& list = which == JointEnd::Start ? outline.startJointOutline : outline.endJointOutline;
  return list[static_cast<std::size_t>(idx)];
}

}  // namespace

int JointSegmentSteps(double arcLength) {
  const int n = toInt(arcLength / kSampleStep);
  return n < 1 ? 1 : n;
}

int EffectiveJointGapExponent(int g) { return g >= 5 && g <= 7 ? g : 7; }

void SeatJointEnds(PuzzleJoint& joint, const Point3D& e1, const Point3D& e2) {
  const int n = joint.segmentCount();
  JointSegment& first = segmentOf(joint, 1);
  JointSegment& last = segmentOf(joint, n);
  // A shaped joint whose ends were placed anew (its sliders, or the hull
  // under it) takes its shape along: every point goes through the turn,
  // stretch and shift that takes the old ends onto the new ones. Pinning
  // only the ends would leave the shape behind, and the cut would run back
  // to where the joint was, across itself and into its neighbours.
  const double ux = last.p3.x - first.p0.x;
  const double uy = last.p3.y - first.p0.y;
  const double chord = ux * ux + uy * uy;
  const bool endsMoved = first.p0.x != e1.x || first.p0.y != e1.y || last.p3.x != e2.x || last.p3.y != e2.y;
  if (joint.active == 0 && joint.pointsRecomputed != 0 && endsMoved && chord > 1e-12) {
    const double vx = e2.x - e1.x;
    const double vy = e2.y - e1.y;
    // (v / u) as a complex ratio.
    const double c = (vx * ux + vy * uy) / chord;
    const double s = (vy * ux - vx * uy) / chord;
    const Point3D a = first.p0;
    auto carry = [&](Point3D& p) {
      const double dx = p.x - a.x;
      const double dy = p.y - a.y;
      p.x = e1.x + c * dx - s * dy;
      p.y = e1.y + s * dx + c * dy;
    };
    for (int k = 1; k <= n; ++k) {
      JointSegment& g = segmentOf(joint, k);
      for (Point3D* p : {&g.p0, &g.p1, &g.p2, &g.p3}) carry(*p);
    }
  }
  first.p0.x = e1.x;
  last.p3.x = e2.x;
  first.p0.y = e1.y;
  last.p3.y = e2.y;
  first.p0.z = 0.0;
  last.p3.z = 0.0;
  if (joint.active == 0) return;
  // A joint never shaped is a straight cut from edge to edge.
  first.p1.x = first.p0.x + (first.p3.x - first.p0.x) * 0.33;
  last.p2.x = last.p3.x + (last.p0.x - last.p3.x) * 0.33;
  first.p1.y = first.p0.y + (first.p3.y - first.p0.y) * 0.33;
  last.p2.y = last.p3.y + (last.p0.y - last.p3.y) * 0.33;
  first.p1.z = 0.0;
  last.p2.z = 0.0;
}

void AnchorJoint(PuzzleJoint& joint, const DevelopedPanel& panel) {
  SeatJointEnds(joint, panel.edge1[static_cast<std::size_t>(joint.edge1Index)],
                panel.edge2[static_cast<std::size_t>(joint.edge2Index)]);
}

void AnchorJointEnds(Design& d, const PanelDevelopment& dev) {
  for (int j = 1; j <= d.jointCount(); ++j) {
    PuzzleJoint& joint = d.puzzleJoints[static_cast<std::size_t>(j)];
    AnchorJoint(joint, dev.developedPanels[static_cast<std::size_t>(joint.panel)]);
  }
}

std::optional<int> CountJointOutlineSamples(PuzzleJoint& joint, JointEnd which) {
  const int segments = joint.segmentCount();
  long long count = 0;
  bool sound = true;
  forEachSegment(which, segments, [&](int k) {
    if (!sound) return;
    JointSegment& s = segmentOf(joint, k);
    s.arcLength = joint.active != 0 ? BezierLength(s.p0, s.p0, s.p3, s.p3, 0.0, 1.0)
                                    : BezierLength(s.p0, s.p1, s.p2, s.p3, 0.0, 1.0);
    if (!std::isfinite(s.arcLength) || s.arcLength / kSampleStep > kMaxJointOutlineSamples) {
      sound = false;
      return;
    }
    const int n = JointSegmentSteps(s.arcLength);
    forEachSample(which, k == segments, 1.0 / n, [&](double) { ++count; });
    if (count > kMaxJointOutlineSamples) sound = false;
  });
  if (!sound) return std::nullopt;
  return static_cast<int>(count);
}

void BuildJointOutline(Design& d, PanelDevelopment& dev, int i, JointEnd which, int jointGapExponent) {
  const Plate& plate = d.plates[static_cast<std::size_t>(i)];
  PlateOutline& outline = dev.plateOutlines[static_cast<std::size_t>(i)];
  PlateOutline& mirrored = dev.mirroredPlateOutlines[static_cast<std::size_t>(i)];
  PuzzleJoint& joint =
      d.puzzleJoints[static_cast<std::size_t>(which == JointEnd::Start ? plate.startJoint : plate.endJoint)];
  const Point3D& r = dev.developedPanels[static_cast<std::size_t>(plate.panel)]
                         .edge1[static_cast<std::size_t>(plate.edge1First)];
  const double b = 1.0 / std::pow(2.0, EffectiveJointGapExponent(jointGapExponent)) / 2.0;
  const int segments = joint.segmentCount();

  const int count = CountJointOutlineSamples(joint, which).value_or(0);
  startList(outline, which, count);
  startList(mirrored, which, count);

  int idx = 0;
  forEachSegment(which, segments, [&](int k) {
    const JointSegment& s = segmentOf(joint, k);
    const double dt = 1.0 / JointSegmentSteps(s.arcLength);
    const Point3D p0 = s.p0;
    const Point3D p1 = s.p1;
    const Point3D p2 = s.p2;
    const Point3D p3 = s.p3;
    double prevX = which == JointEnd::Start ? p3.x : p0.x;
    double prevY = which == JointEnd::Start ? p3.y : p0.y;
    forEachSample(which, k == segments, dt, [&](double t) {
      if (idx >= count) return;
      const double h = halfGapAt(b, k, segments, t);
      dev.jointGapHalfWidth = h;
      const Point3D p = BezierPoint(p0, p1, p2, p3, t);
      const Point3D u =
          Normalize(CrossProduct(Point3D{0.0, 0.0, 1.0}, Point3D{p.x - prevX, p.y - prevY, 0.0}));
      const Point3D q{p.x + u.x * h - r.x, p.y + u.y * h - r.y, p.z};
      sampleOf(outline, which, idx) = q;
      GrowBox(outline.boxMin, outline.boxMax, q);
      Point3D m = q;
      m.y = -q.y;
      sampleOf(mirrored, which, idx) = m;
      GrowBox(mirrored.boxMin, mirrored.boxMax, m);
      ++idx;
      prevX = p.x;
      prevY = p.y;
    });
  });
}

}  // namespace kv
