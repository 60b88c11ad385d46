/*
 * Turns the hydrostatics pass's numbers into the exact texts the data panel shows. Each value is
 * multiplied by a unit factor from the settings, rounded half to even and formatted, then given
 * its suffix. The pass keeps lengths in inches, volumes in cubic inches and areas in square
 * inches, so the constants below convert them to cubic feet, gallons and square feet before the
 * unit factor is applied. WriteDepthReadOuts fills the four cockpit depth texts apart from
 * WriteReadOuts, which fills the rest. readOutFields lets other code reach every text by name.
 */
#include "core/hydrostatics/readouts.h"

#include <cmath>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

constexpr double kCubicFeetPerCubicInch = 0.000578703704;
constexpr double kGallonsPerCubicFoot = 7.48051948;
constexpr double kSquareFeetPerSquareInch = 0.00694444444;

}  // namespace

// A non-finite value shows as 0 before any rounding. A negative decimals count skips rounding, so
// the value is shown as it is.
std::string ReadOutText(double valueTimesFactor, int decimals, const std::string& suffix) {
  // A value that is no number (a pass that met a degenerate hull) shows 0,
  // as the quotients without a divisor do: never "NaN" or "Infinity".
  const double finite = std::isfinite(valueTimesFactor) ? valueTimesFactor : 0.0;
  // Halves go to even: 2.5 at 0 places gives 2, and 3.5 gives 4.
  const double v = decimals >= 0 ? roundHalfEven(finite, decimals) : finite;
  return formatShownNumber(v) + suffix;
}

const std::vector<ReadOutField>& readOutFields() {
  // The table is built once, on the first call; C++ makes that initialisation thread-safe. The
  // entry and exit half-angle texts are listed here but are written by gethalfangles, not by
  // WriteReadOuts.
  static const std::vector<ReadOutField> fields = {
      {"frontDepth1", &ReadOuts::frontDepth1},
      {"rearDepth1", &ReadOuts::rearDepth1},
      {"frontDepth2", &ReadOuts::frontDepth2},
      {"rearDepth2", &ReadOuts::rearDepth2},
      {"midship", &ReadOuts::midship},
      {"seatCount", &ReadOuts::seatCount},
      {"hullLength", &ReadOuts::hullLength},
      {"waterlineLength", &ReadOuts::waterlineLength},
      {"hullHeight", &ReadOuts::hullHeight},
      {"beamOverAll", &ReadOuts::beamOverAll},
      {"hullWidth", &ReadOuts::hullWidth},
      {"waterlineBeam", &ReadOuts::waterlineBeam},
      {"draft", &ReadOuts::draft},
      {"paddler1Weight", &ReadOuts::paddler1Weight},
      {"paddler2Weight", &ReadOuts::paddler2Weight},
      {"cargoWeight", &ReadOuts::cargoWeight},
      {"materialWeight", &ReadOuts::materialWeight},
      {"boatWeight", &ReadOuts::boatWeight},
      {"targetDisplacement", &ReadOuts::targetDisplacement},
      {"totalVolume", &ReadOuts::totalVolume},
      {"totalVolumeGallons", &ReadOuts::totalVolumeGallons},
      {"wetVolume", &ReadOuts::wetVolume},
      {"wetVolumeGallons", &ReadOuts::wetVolumeGallons},
      {"displacement", &ReadOuts::displacement},
      {"waterLevel", &ReadOuts::waterLevel},
      {"totalSurfaceArea", &ReadOuts::totalSurfaceArea},
      {"wettedSurface", &ReadOuts::wettedSurface},
      {"waterplaneArea", &ReadOuts::waterplaneArea},
      {"lengthBeamRatio", &ReadOuts::lengthBeamRatio},
      {"wsaDisplacementRatio", &ReadOuts::wsaDisplacementRatio},
      {"topSpeed", &ReadOuts::topSpeed},
      {"maxSectionArea", &ReadOuts::maxSectionArea},
      {"blockCoefficient", &ReadOuts::blockCoefficient},
      {"midshipCoefficient", &ReadOuts::midshipCoefficient},
      {"prismaticCoefficient", &ReadOuts::prismaticCoefficient},
      {"waterplaneCoefficient", &ReadOuts::waterplaneCoefficient},
      {"lcb", &ReadOuts::lcb},
      {"lcbPercent", &ReadOuts::lcbPercent},
      {"lcf", &ReadOuts::lcf},
      {"lcfPercent", &ReadOuts::lcfPercent},
      {"lcbForm", &ReadOuts::lcbForm},
      {"waterlineStart", &ReadOuts::waterlineStart},
      {"waterlineEnd", &ReadOuts::waterlineEnd},
      {"flare", &ReadOuts::flare},
      {"entryHalfAngle", &ReadOuts::entryHalfAngle},
      {"exitHalfAngle", &ReadOuts::exitHalfAngle},
  };
  // A reference to the static table, which lives until the program ends.
  return fields;
}

// Cockpits are indexed 1 and 2, so d.cockpits needs at least three elements. Each depth is shown
// to 3 places with the length suffix.
void WriteDepthReadOuts(const Design& d, HydroState& s, const HydroSettings& u) {
  const double f = u.lengthUnitFactor;
  s.readOuts.frontDepth1 = ReadOutText(d.cockpits[1].frontDepth * f, 3, u.unitSuffix);
  s.readOuts.rearDepth1 = ReadOutText(d.cockpits[1].rearDepth * f, 3, u.unitSuffix);
  s.readOuts.frontDepth2 = ReadOutText(d.cockpits[2].frontDepth * f, 3, u.unitSuffix);
  s.readOuts.rearDepth2 = ReadOutText(d.cockpits[2].rearDepth * f, 3, u.unitSuffix);
}

void WriteReadOuts(const Design& d, HydroState& s, const HydroSettings& u) {
  auto& r = s.readOuts;
  const double len = u.lengthUnitFactor;
  const double wt = u.weightUnitFactor;
  // Measured from the waterline's start, not from the bow: a midship at 90 with the waterline
  // starting at 10 shows 80 times the length factor.
  r.midship = ReadOutText((s.midshipPosition - s.waterlineStartX) * len, 2, u.unitSuffix);
  // The seat count is an integer and goes through no rounding.
  r.seatCount = formatShownNumber(d.seatCount());
  // Hull length, height and width get no suffix; hullWidth and beamOverAll both show
  // maxTracedBeam.
  r.hullLength = ReadOutText(s.lengthOverAll * len, 3);
  r.waterlineLength = ReadOutText(s.waterlineLength * len, 3, u.unitSuffix);
  r.hullHeight = ReadOutText(s.hullHeight * len, 3);
  r.beamOverAll = ReadOutText(s.maxTracedBeam * len, 3, u.unitSuffix);
  r.hullWidth = ReadOutText(s.maxTracedBeam * len, 3);
  r.waterlineBeam = ReadOutText(s.waterlineBeam * len, 3, u.unitSuffix);
  r.draft = ReadOutText(s.draft * len, 3, u.unitSuffix);
  // Paddler, cargo and material weights are shown unrounded (decimals -1).
  r.paddler1Weight = ReadOutText(d.paddlerWeights[1] * wt, -1);
  r.paddler2Weight = ReadOutText(d.paddlerWeights[2] * wt, -1);
  r.cargoWeight = ReadOutText(d.cargoWeight * wt, -1);
  // The material weight is a weight per area, so it takes the areal factor rather than the weight
  // factor.
  r.materialWeight = ReadOutText(d.woodWeightPerSqFt * u.arealWeightUnitFactor, -1);
  r.boatWeight = ReadOutText(s.boatWeight * wt, 3);
  r.targetDisplacement = ReadOutText(s.targetDisplacement * wt, 2);
  // Cubic inches to cubic feet, then to the chosen unit: 1728 cubic inches gives 1 cubic foot. The
  // gallon texts also multiply by gallons per cubic foot, so the same 1728 gives 7.48051948 before
  // the capacity factor.
  r.totalVolume =
      ReadOutText(s.totalVolume * kCubicFeetPerCubicInch * u.volumeUnitFactor, 3, u.volumeUnitSuffix);
  r.totalVolumeGallons =
      ReadOutText(s.totalVolume * kGallonsPerCubicFoot * kCubicFeetPerCubicInch * u.capacityUnitFactor, 3,
                  u.capacityUnitSuffix);
  r.wetVolume = ReadOutText(s.wetVolume * kCubicFeetPerCubicInch * u.volumeUnitFactor, 6, u.volumeUnitSuffix);
  r.wetVolumeGallons =
      ReadOutText(s.wetVolume * kGallonsPerCubicFoot * kCubicFeetPerCubicInch * u.capacityUnitFactor, 3,
                  u.capacityUnitSuffix);
  r.displacement = ReadOutText(s.displacement * wt, 2, u.weightUnitSuffix);
  // Scaled by the length factor but shown with 5 places and no suffix.
  r.waterLevel = ReadOutText(d.waterLevel * len, 5);
  // Square inches to square feet (144 gives 1) before the surface-area factor is applied.
  r.totalSurfaceArea = ReadOutText(s.totalSurfaceArea * kSquareFeetPerSquareInch * u.surfaceAreaUnitFactor, 3,
                                   u.surfaceAreaUnitSuffix);
  r.wettedSurface = ReadOutText(s.wettedSurface * kSquareFeetPerSquareInch * u.surfaceAreaUnitFactor, 3,
                                u.surfaceAreaUnitSuffix);
  r.waterplaneArea = ReadOutText(s.waterplaneArea * kSquareFeetPerSquareInch * u.surfaceAreaUnitFactor, 3,
                                 u.surfaceAreaUnitSuffix);
  // Ratios have no dimension and take no factor; the wetted-surface ratio text shows
  // s.wsaVolumeRatio.
  r.lengthBeamRatio = ReadOutText(s.lengthBeamRatio, 3);
  r.wsaDisplacementRatio = ReadOutText(s.wsaVolumeRatio, 3);
  // The hull speed is already in knots, so no unit factor applies.
  r.topSpeed = ReadOutText(s.hullSpeed, 2, " Knots");
  // The section area takes areaUnitFactor directly, without the square-feet constant.
  r.maxSectionArea = ReadOutText(s.maxSectionArea * u.areaUnitFactor, 3, u.areaUnitSuffix);
  r.blockCoefficient = ReadOutText(s.blockCoefficient, 9);
  r.midshipCoefficient = ReadOutText(s.midshipCoefficient, 9);
  r.prismaticCoefficient = ReadOutText(s.prismaticCoefficient, 9);
  r.waterplaneCoefficient = ReadOutText(s.waterplaneCoefficient, 9);
  r.lcb = ReadOutText(s.lcbOffset * len, 4, u.unitSuffix);
  // Fractions of the waterline become percentages: a fraction of 0.52 shows as 52%.
  r.lcbPercent = ReadOutText(s.lcbFraction * 100, 2, "%");
  r.lcf = ReadOutText(s.lcfOffset * len, 4, u.unitSuffix);
  r.lcfPercent = ReadOutText(s.lcfFraction * 100, 2, "%");
  // Only a fraction strictly above 0.5 gives "Swede Form"; exactly 0.5, anything lower and NaN all
  // give "Fish Form".
  r.lcbForm = s.lcbFraction > 0.5 ? "Swede Form" : "Fish Form";
  r.waterlineStart = ReadOutText(s.waterlineStartX * len, 2, u.unitSuffix);
  r.waterlineEnd = ReadOutText(s.waterlineEndX * len, 2, u.unitSuffix);
  // Flare is per side, half the beam difference: a traced beam of 30 and a waterline beam of 24
  // give 3. The result is negative when the waterline beam is the wider.
  r.flare = ReadOutText((s.maxTracedBeam - s.waterlineBeam) * 0.5 * len, 2, u.unitSuffix);
}

}  // namespace kv
