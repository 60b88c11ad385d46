#include "core/datapanel/cockpit_fit.h"

#include <algorithm>
#include <cmath>

#include "core/hydrostatics/hull_ends.h"

namespace kv {

namespace {

// The cockpits a design has: at most the three records there are.
int cockpitsOf(const Design& d) { return std::clamp(static_cast<int>(d.cockpitCount), 0, 3); }

// A rim on the sheer lies exactly at half the beam the pass traced through
// it; the last bits of two roundings must not push it out.
constexpr double kBreadthTolerance = 1e-9;

// Calls `at` with the position of every rim vertex of cockpit k (1 to 3);
// true when it is true for one of them.
template <class Test>
bool anyRimVertex(const Design& d, int k, const Test& at) {
  if (k < 1 || k > 3) return false;
  const Cockpit& c = d.cockpits[static_cast<std::size_t>(k)];
  for (int i = 1; i <= c.rimCount(); ++i) {
    const int v = c.rimVertices[static_cast<std::size_t>(i)];
    if (d.validVertex(v) && at(d.vertices[static_cast<std::size_t>(v)].pos)) return true;
  }
  return false;
}

bool pastTheEnds(const Design& d, int k) {
  const HullEnds ends = HullEndsOf(d);
  return anyRimVertex(d, k, [&ends](const Point3D& p) { return !(p.x >= ends.bow && p.x <= ends.stern); });
}

bool widerThan(const Design& d, int k, double beam) {
  if (!(beam > 0.0)) return false;
  const double halfBeam = beam / 2 * (1 + kBreadthTolerance);
  return anyRimVertex(d, k, [&](const Point3D& p) { return !(std::fabs(p.z) * d.modelScale <= halfBeam); });
}

}  // namespace

CockpitFit CockpitFitOf(const Design& d, int k, double beam) {
  if (pastTheEnds(d, k)) return CockpitFit::PastTheEnds;
  if (widerThan(d, k, beam)) return CockpitFit::WiderThanTheHull;
  return CockpitFit::Inside;
}

std::optional<CockpitOutside> FirstCockpitOutside(const Design& d, double beam) {
  for (int k = 1; k <= cockpitsOf(d); ++k) {
    if (const CockpitFit fit = CockpitFitOf(d, k, beam); fit != CockpitFit::Inside)
      return CockpitOutside{k, fit};
  }
  return std::nullopt;
}

std::optional<CockpitOutside> CockpitTakenOutside(const Design& before, double beamBefore,
                                                  const Design& after, double beamAfter) {
  const double beam = beamAfter > 0.0 && beamAfter < beamBefore ? beamAfter : beamBefore;
  for (int k = 1; k <= cockpitsOf(after); ++k) {
    const bool held = k <= cockpitsOf(before);
    if (!(held && pastTheEnds(before, k)) && pastTheEnds(after, k))
      return CockpitOutside{k, CockpitFit::PastTheEnds};
    if (!(held && widerThan(before, k, beamBefore)) && widerThan(after, k, beam))
      return CockpitOutside{k, CockpitFit::WiderThanTheHull};
  }
  return std::nullopt;
}

std::string CockpitOutsideMessage(const std::string& what, const CockpitOutside& outside) {
  const std::string cockpit = "cockpit " + std::to_string(outside.cockpit);
  if (outside.fit == CockpitFit::WiderThanTheHull)
    return what + " would make " + cockpit + " wider than the hull.";
  return what + " would put " + cockpit + " past the bow or the stern.";
}

}  // namespace kv
