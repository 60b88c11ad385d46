#include "core/hydrostatics/hydrostatics_pass.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/geometry/vectors.h"
#include "core/hydrostatics/hull_ends.h"
#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/readouts.h"
#include "core/hydrostatics/section_sampling.h"
#include "core/hydrostatics/traced_beam.h"
#include "core/model/chine_queries.h"
#include "core/model/joint_points.h"
#include "core/numbers/numbers.h"
#include "core/numbers/typed_values.h"

namespace kv {

namespace {

constexpr double kSampleStep = 0.001;
constexpr int kWaterplaneSamples = 1000;

// Whole section area and girth from chine 1 down to the last chine, half a
// section, hull lengths.
void WholeSection(const SectionSample& sec, int n, double x, double& area, double& girth) {
  area = 0.0;
  girth = 0.0;
  for (int i = 1; i <= n - 1; ++i) {
    area += std::fabs(sec.y[i + 1] - sec.y[i]) * (sec.z[i + 1] + sec.z[i]) * 0.5;
    Point3D a;
    a.x = x;
    a.y = sec.y[i];
    a.z = sec.z[i];
    Point3D b;
    b.x = x;
    b.y = sec.y[i + 1];
    b.z = sec.z[i + 1];
    girth += Distance3D(a, b);
  }
}

// The wet part of the section below the crossing between chines k and k + 1:
// the centre plane at the water, the crossing, then chines k + 1 .. n.
// Points used from 1; returns the count.
int WetPolygon(const SectionSample& sec, int n, int k, double x, double w, double zc,
               std::vector<Point3D>& poly) {
  const int count = n - k + 2;
  poly.assign(static_cast<std::size_t>(count) + 1, Point3D{});
  poly[1].x = x;
  poly[1].y = w;
  poly[1].z = 0.0;
  poly[2].x = x;
  poly[2].y = w;
  poly[2].z = zc;
  for (int j = 3; j <= count; ++j) {
    const int c = k + j - 2;
    poly[j].x = x;
    poly[j].y = sec.y[c];
    poly[j].z = sec.z[c];
  }
  return count;
}

// How the water meets a section: it covers the top chine (the whole section
// is wet), stays below the bottom chine or meets a section that has no
// height (dry), or crosses the section between two chines.
enum class Wetness { Whole, Dry, Crossing };

Wetness WetnessOf(const SectionSample& sec, int n, double w) {
  if (sec.y[1] <= w) return Wetness::Whole;
  if (sec.y[n] > w || sec.y[1] == sec.y[n]) return Wetness::Dry;
  return Wetness::Crossing;
}

// One place where the water crosses a section, going down from chine k to
// chine k + 1, and the wet part of the section below it.
struct WaterCrossing {
  int k = 0;
  double zc = 0.0;    // half-breadth at the water, hull lengths
  double area = 0.0;  // the wet polygon's area, half a section
  int count = 0;      // the wet polygon's points 1..count, in the caller's list
};

// Calls crossed(WaterCrossing) for every pair of chines the water crosses
// going down, top to bottom. A section that dips below the water and rises
// again is crossed more than once; each crossing's wet part runs from it
// down to the last chine. A pair of chines one above the other (a vertical
// panel) is crossed too: the crossing is then interpolated by height alone.
template <class Crossed>
void ForEachWaterCrossing(const SectionSample& sec, int n, double x, double w, std::vector<Point3D>& poly,
                          Crossed&& crossed) {
  for (int k = 1; k <= n - 1; ++k) {
    const double yk = sec.y[k];
    const double yk1 = sec.y[k + 1];
    if (!(yk > w && yk1 <= w && yk != yk1)) continue;
    WaterCrossing c;
    c.k = k;
    c.zc = (w - yk) / (yk1 - yk) * (sec.z[k + 1] - sec.z[k]) + sec.z[k];
    c.count = WetPolygon(sec, n, k, x, w, c.zc, poly);
    c.area = SectionArea(c.count, poly);
    crossed(c);
  }
}

// The wet girth of a wet polygon: from the crossing down the chines, not
// along the water.
double WetGirth(const std::vector<Point3D>& poly, int count) {
  double g = 0.0;
  for (int j = 2; j <= count - 1; ++j) g += Distance3D(poly[j], poly[j + 1]);
  return g;
}

double Quotient(double numerator, double denominator) {
  return denominator != 0.0 ? numerator / denominator : 0.0;
}

// The waterplane outline afresh, with or without a design.
void ResetWaterplaneOutline(HydroState& s) {
  s.waterplaneSamples = kWaterplaneSamples;
  s.waterplaneTop.assign(kWaterplaneSamples + 1, 0.0);
  s.waterplaneBottom.assign(kWaterplaneSamples + 1, 0.0);
}

// Depth of the hull under the front and rear rim of cockpits 1 and 2. A rim
// too short to have a front (2) and a rear (8) keeps its last depths.
void MeasureCockpitDepths(Design& d, double L) {
  const int n = d.chineCount();
  if (d.cockpitCount == 0 || n < 1) return;
  const int last = d.cockpitCount == 2 ? 2 : 1;
  for (int k = 1; k <= last; ++k) {
    Cockpit& c = d.cockpits[k];
    if (c.rimCount() < 8 || !d.validVertex(c.rimVertices[2]) || !d.validVertex(c.rimVertices[8])) continue;
    const double xa = d.vertices[c.rimVertices[2]].pos.x;
    const double xb = d.vertices[c.rimVertices[8]].pos.x;
    c.frontDepth =
        (ChinePointAtStation(d, d.chines[1], xa).y - ChinePointAtStation(d, d.chines[n], xa).y) * L;
    c.rearDepth = (ChinePointAtStation(d, d.chines[1], xb).y - ChinePointAtStation(d, d.chines[n], xb).y) * L;
  }
}

int CountDeckPanels(const Design& d) {
  int count = 0;
  for (int p = 1; p <= d.panelCount(); ++p) {
    if (d.panels[p].isHull == 0) ++count;
  }
  return count;
}

// The volume graph and every result the sweep and the centres add up or
// raise, before they start.
void ResetResults(HydroState& s, const HydroSettings& settings, double L) {
  // The volume graph: bow at the left, heights from -2 up to a quarter of the
  // hull length.
  s.volumeBars.clear();
  s.volumeLcbMark = false;
  s.volumeLcfMark = false;
  s.volumeViewWindow = ViewWindow{0, toInt(L), -2, toInt(L / 4)};
  s.wetVolume = s.totalVolume = s.totalSurfaceArea = s.wettedSurface = 0.0;
  s.waterlineLength = s.lcbOffset = s.lcbFraction = s.lcfOffset = s.lcfFraction = 0.0;
  s.hullHeight = s.waterlineStartX = s.waterlineEndX = 0.0;
  s.entryHalfWidth = s.exitHalfWidth = s.entryHalfAngle = s.exitHalfAngle = 0.0;
  s.waterlineBeam = 0.0;
  s.blockCoefficient = s.midshipCoefficient = s.prismaticCoefficient = s.waterplaneCoefficient = 0.0;
  s.maxSectionArea = 0.0;
  s.lcbPosition = Point3D{};
  s.runningVolume = s.runningWaterplaneArea = 0.0;
  s.boatWeight = s.displacement = s.waterplaneArea = 0.0;
  s.maxChineHeight = -1000.0;
  s.minChineHeight = 1000.0;
  // The "Measured From:" texts count as they are typed; while one is not a
  // number (half typed, or mistyped), or is one beyond what its Set button
  // takes (the half-angle lines would be drawn out of every picture), its
  // station stays where it was.
  for (const auto& [text, station] : {std::pair{&settings.startMeasuredFrom, &s.entryAngleStation},
                                      std::pair{&settings.endMeasuredFrom, &s.exitAngleStation}}) {
    if (const auto v = readTypedValue(*text, settings.lengthUnitFactor, kLengthRange, "").value)
      *station = *v;
  }
}

// What the station sweep finds besides the sums it leaves in the state.
struct SweepResult {
  double lowest = 100.0;    // the lowest chine height met, inches
  double forwardEnd = 0.0;  // the waterline's ends, inches
  double aftEnd = 0.0;
  long long forwardSample = 0;  // the sample at the forward end
};

// The station sweep and the centres, which walk the same sections: the hull
// length and its square and cube (hull lengths to inches, square inches and
// cubic inches), the chine count, the water level in hull lengths, the cutter
// and one section's buffers, reused from sample to sample. The sections come
// through the caches the state keeps from pass to pass. The design stays as
// it is from the sweep to the centres.
class SectionWalk {
 public:
  SectionWalk(const Design& d, double length)
      : L(length),
        L2(std::pow(length, 2)),
        L3(std::pow(length, 3)),
        n(d.chineCount()),
        w(d.waterLevel / length),
        cutter(d) {
    poly.reserve(static_cast<std::size_t>(n) + 3);
  }

  SweepResult sweepStations(const Design& d, HydroState& s);
  void findCentres(const Design& d, HydroState& s, long long forwardSample);

 private:
  static constexpr double dx = kSampleStep;
  const double L;
  const double L2;
  const double L3;
  const int n;
  const double w;
  const ChineStationCutter cutter;
  SectionSample sec;
  std::vector<Point3D> poly;  // the wet polygon
};

// The station sweep: sections at x = 0, dx, ... while at most 1, each
// counted as a slice dx long. It adds up the volumes, surfaces and
// waterplane area, raises the beam at the water and the biggest section,
// follows the chine heights, fills the waterplane outline and the volume
// graph's bars, and finds the waterline's ends.
SweepResult SectionWalk::sweepStations(const Design& d, HydroState& s) {
  SweepResult r;
  double a = 0.0;  // wet half-section area, kept from sample to sample
  double g = 0.0;  // wet girth
  s.volumeBars.reserve(kWaterplaneSamples);
  s.sweepSections.begin(d);
  long long sample = -1;
  for (double x = 0.0; x <= 1; x += dx) {
    ++sample;
    s.sweepSections.section(cutter, static_cast<std::size_t>(sample), x, sec);
    for (int i = 1; i <= n; ++i) {
      const double yi = sec.y[i] * L;
      if (yi < r.lowest) r.lowest = yi;
      if (yi < s.minChineHeight) s.minChineHeight = yi;
      if (yi > s.maxChineHeight) s.maxChineHeight = yi;
      s.hullHeight = s.maxChineHeight - s.minChineHeight;
    }
    double A = 0.0;
    double G = 0.0;
    WholeSection(sec, n, x, A, G);
    if (n >= 1) {
      switch (WetnessOf(sec, n, w)) {
        case Wetness::Whole:
          a = A;
          g = G;
          break;
        case Wetness::Dry:
          a = 0.0;
          g = 0.0;
          break;
        case Wetness::Crossing:
          ForEachWaterCrossing(sec, n, x, w, poly, [&](const WaterCrossing& c) {
            s.waterplaneArea += L * (dx * 2 * L * c.zc);
            if (r.forwardEnd == 0.0) {
              r.forwardEnd = L * x;
              r.forwardSample = sample;
            } else {
              r.aftEnd = L * x;
            }
            if (2 * c.zc * L > s.waterlineBeam) s.waterlineBeam = 2 * c.zc * L;
            const int index = toInt(x * 1000);
            if (index >= 0 && index <= kWaterplaneSamples) {
              (c.k >= d.sheerChine ? s.waterplaneBottom : s.waterplaneTop)[index] = L * c.zc;
            }
            a = c.area;
            g = WetGirth(poly, c.count);
          });
          break;
      }
    }
    s.totalSurfaceArea += L2 * (G * 2 * dx);
    s.wettedSurface += L2 * (g * 2 * dx);
    s.totalVolume += A * dx * 2 * L3;
    s.volumeBars.push_back(VolumeBar{static_cast<float>(L * x), static_cast<float>(L3 * 2 * a * dx)});
    s.wetVolume += L3 * (a * dx * 2);
    if (L2 * 2 * a > s.maxSectionArea) s.maxSectionArea = L2 * 2 * a;
  }
  return r;
}

// The centres of buoyancy and flotation: walking the waterline from its
// forward end, each is the first sample at which the sum of the samples
// before it has reached half the total.
void SectionWalk::findCentres(const Design& d, HydroState& s, long long forwardSample) {
  const double xs = s.waterlineStartX / L;
  const double xe = s.waterlineEndX / L;
  bool buoyancyFound = false;
  bool flotationFound = false;
  // The walk starts at the waterline's forward end, where the sweep found
  // it: its sections are the sweep's wherever it meets the sweep's x.
  s.centreSections.begin(d);
  std::size_t j = 0;
  for (double x = xs; x <= xe; x += dx, ++j) {
    if (n < 1) break;
    s.centreSections.section(cutter, j, x, sec, &s.sweepSections,
                             static_cast<std::size_t>(forwardSample) + j);
    double area = 0.0;
    double zc = 0.0;
    bool accumulate = true;
    switch (WetnessOf(sec, n, w)) {
      case Wetness::Whole: {
        double girth = 0.0;
        WholeSection(sec, n, x, area, girth);
        break;
      }
      case Wetness::Dry:
        accumulate = false;
        break;
      case Wetness::Crossing:
        ForEachWaterCrossing(sec, n, x, w, poly, [&](const WaterCrossing& c) {
          zc = c.zc;
          area = c.area;
        });
        break;
    }
    if (accumulate) {
      if (s.wetVolume / 2 > s.runningVolume || buoyancyFound) {
        s.runningVolume += L3 * std::fabs(area) * dx * 2;
      } else {
        buoyancyFound = true;
        s.lcbPosition.x = L * x;
      }
      if (s.waterplaneArea / 2 > s.runningWaterplaneArea || flotationFound) {
        s.runningWaterplaneArea += std::fabs(zc) * (dx * 2 * L) * L;
      } else {
        flotationFound = true;
        s.lcfOffset = L * x - s.waterlineStartX;
      }
    }
    if (buoyancyFound && flotationFound) break;
  }
}

// The waterline's length and the hull's main measures: draft, hull speed,
// displacement, weight, length over all and the surface to volume ratio.
// Every quotient whose divisor can be 0 (no water line, a draft of 0, no wet
// section) is 0 then.
void WorkOutMainMeasures(const Design& d, HydroState& s, double lowest) {
  s.waterlineLength = s.waterlineEndX - s.waterlineStartX;
  s.lengthBeamRatio = Quotient(s.waterlineLength, s.waterlineBeam);
  s.draft = d.waterLevel - lowest;
  s.hullSpeed = std::sqrt(std::fabs(s.waterlineLength) / 12) * 1.34;
  s.displacement = s.wetVolume * 0.000578703704 * 64;
  s.boatWeight = s.totalSurfaceArea * 0.00694444444 * d.woodWeightPerSqFt;
  s.lengthOverAll = LengthOverAll(d);
  // A wet volume below 0 (half-breadths on the wrong side of the centre
  // plane) has no real power of 2/3: 0, as without a wet volume.
  s.wsaVolumeRatio = s.wetVolume > 0.0 ? s.wettedSurface / std::pow(s.wetVolume, 2.0 / 3) : 0.0;
}

// The block, midship, prismatic and waterplane coefficients; all stay 0
// without a beam at the water.
void WorkOutCoefficients(HydroState& s) {
  if (s.waterlineBeam == 0.0) return;
  s.blockCoefficient = Quotient(s.wetVolume, s.waterlineBeam * s.waterlineLength * s.draft);
  s.midshipCoefficient = Quotient(s.maxSectionArea, s.waterlineBeam * s.draft);
  s.prismaticCoefficient = Quotient(s.wetVolume, s.maxSectionArea * s.waterlineLength);
  s.waterplaneCoefficient = Quotient(s.waterplaneArea, s.waterlineBeam * s.waterlineLength);
}

// The centres measured from the waterline's forward end and as fractions of
// its length, and the middle of the waterline.
void PlaceCentresOnWaterline(HydroState& s) {
  s.lcbOffset = s.lcbPosition.x - s.waterlineStartX;
  if (s.waterlineLength != 0.0) {
    s.lcbFraction = s.lcbOffset / s.waterlineLength;
    s.lcfFraction = s.lcfOffset / s.waterlineLength;
  }
  s.midshipPosition = s.waterlineStartX + std::fabs(s.waterlineEndX - s.waterlineStartX) / 2;
}

// What the boat should displace loaded: the paddlers (one or two), the cargo
// and the boat itself.
double TargetDisplacement(const Design& d, const HydroState& s) {
  if (d.cockpitCount == 1) return d.paddlerWeights[1] + (d.cargoWeight + s.boatWeight);
  return (d.paddlerWeights[1] + d.paddlerWeights[2]) + (d.cargoWeight + s.boatWeight);
}

// The centre marks in the volume graph, where the data panel asks for them.
void MarkCentres(HydroState& s, const HydroSettings& settings) {
  if (settings.lcbVisible) {
    s.volumeLcbMark = true;
    s.volumeLcbX = static_cast<float>(s.lcbPosition.x);
  }
  if (settings.lcfVisible) {
    s.volumeLcfMark = true;
    s.volumeLcfX = static_cast<float>(s.waterlineStartX + s.lcfOffset);
  }
}

}  // namespace

double TracedBeamForReadOuts(const Design& d, const HydroSettings& settings) {
  return SampleTracedBeam(d, settings.curveStep);
}

void GetCalculations(Design& d, HydroState& s, const HydroSettings& settings) {
  ResetWaterplaneOutline(s);
  // A design of no length has nothing to measure.
  if (!d.designLoaded || !(d.modelScale != 0.0) || !std::isfinite(d.modelScale)) return;
  const double L = d.modelScale;

  // The cockpits placed from the previous pass's centre of buoyancy and
  // draft, their depths, then the transom vertices.
  if (settings.autoPositionCockpits) PositionCockpits(d, s);
  MeasureCockpitDepths(d, L);
  WriteDepthReadOuts(d, s, settings);
  RepositionTransomVertices(d);
  // Those placements can move vertices of a panel's chines: its joints
  // follow, or the plates would be cut where the hull no longer is.
  RecomputeAllJointPoints(d);
  s.lastDeckPanel = CountDeckPanels(d);
  ResetResults(s, settings, L);

  // The design stays as it is from here to the centres.
  SectionWalk walk(d, L);
  const SweepResult swept = walk.sweepStations(d, s);

  // The waterline's ends and the half-angles measured from them.
  s.waterlineStartX = swept.forwardEnd;
  s.waterlineEndX = swept.aftEnd;
  gethalfwidths(d, s);
  gethalfangles(s);

  walk.findCentres(d, s, swept.forwardSample);
  WorkOutMainMeasures(d, s, swept.lowest);
  WorkOutCoefficients(s);
  PlaceCentresOnWaterline(s);
  s.targetDisplacement = TargetDisplacement(d, s);

  // The beam over all, measured from the design as it now stands, then the
  // read-outs.
  s.maxTracedBeam = TracedBeamForReadOuts(d, settings);
  WriteReadOuts(d, s, settings);
  MarkCentres(s, settings);
}

}  // namespace kv
