#include "core/hydrostatics/readouts.h"

#include <cmath>

#include "core/numbers/numbers.h"

namespace kv {

namespace {

constexpr double kCubicFeetPerCubicInch = 0.000578703704;
constexpr double kGallonsPerCubicFoot = 7.48051948;
constexpr double kSquareFeetPerSquareInch = 0.00694444444;

}  // namespace

std::string ReadOutText(double valueTimesFactor, int decimals, const std::string& suffix) {
  // A value that is no number (a pass that met a degenerate hull) shows 0,
  // as the quotients without a divisor do: never "NaN" or "Infinity".
  const double finite = std::isfinite(valueTimesFactor) ? valueTimesFactor : 0.0;
  const double v = decimals >= 0 ? roundHalfEven(finite, decimals) : finite;
  return formatShownNumber(v) + suffix;
}

void WriteDepthReadOuts(const Design& d, HydroState& s, const HydroSettings& u) {
  const double f = u.lengthUnitFactor;
  s.readOuts["lblFrontDepth1"] = ReadOutText(d.cockpits[1].frontDepth * f, 3, u.unitSuffix);
  s.readOuts["lblRearDepth1"] = ReadOutText(d.cockpits[1].rearDepth * f, 3, u.unitSuffix);
  s.readOuts["lblFrontDepth2"] = ReadOutText(d.cockpits[2].frontDepth * f, 3, u.unitSuffix);
  s.readOuts["lblRearDepth2"] = ReadOutText(d.cockpits[2].rearDepth * f, 3, u.unitSuffix);
}

void WriteReadOuts(const Design& d, HydroState& s, const HydroSettings& u) {
  auto& r = s.readOuts;
  const double len = u.lengthUnitFactor;
  const double wt = u.weightUnitFactor;
  r["lblMidship"] = ReadOutText((s.midshipPosition - s.waterlineStartX) * len, 2, u.unitSuffix);
  r["txtNumberOfSeats"] = formatShownNumber(d.seatCount());
  r["txtKayakLength"] = ReadOutText(s.lengthOverAll * len, 3);
  r["txtLWL"] = ReadOutText(s.waterlineLength * len, 3, u.unitSuffix);
  r["txtKayakHeight"] = ReadOutText(s.hullHeight * len, 3);
  r["txtBOA"] = ReadOutText(s.maxTracedBeam * len, 3, u.unitSuffix);
  r["txtKayakWidth"] = ReadOutText(s.maxTracedBeam * len, 3);
  r["txtBWL"] = ReadOutText(s.waterlineBeam * len, 3, u.unitSuffix);
  r["txtDraft"] = ReadOutText(s.draft * len, 3, u.unitSuffix);
  r["txtPaddlerWeight"] = ReadOutText(d.paddlerWeights[1] * wt, -1);
  r["TxtPaddler2Weight"] = ReadOutText(d.paddlerWeights[2] * wt, -1);
  r["txtCargoWeight"] = ReadOutText(d.cargoWeight * wt, -1);
  r["txtMaterialWeightPerSquareFoot"] = ReadOutText(d.woodWeightPerSqFt * u.arealWeightUnitFactor, -1);
  r["txtKayakWeight"] = ReadOutText(s.boatWeight * wt, 3);
  r["txtTargetDisplacement"] = ReadOutText(s.targetDisplacement * wt, 2);
  r["txtTV"] =
      ReadOutText(s.totalVolume * kCubicFeetPerCubicInch * u.volumeUnitFactor, 3, u.volumeUnitSuffix);
  r["txtTotalVolumeGallons"] =
      ReadOutText(s.totalVolume * kGallonsPerCubicFoot * kCubicFeetPerCubicInch * u.capacityUnitFactor, 3,
                  u.capacityUnitSuffix);
  r["txtWV"] = ReadOutText(s.wetVolume * kCubicFeetPerCubicInch * u.volumeUnitFactor, 6, u.volumeUnitSuffix);
  r["txtWetVolumeGallons"] =
      ReadOutText(s.wetVolume * kGallonsPerCubicFoot * kCubicFeetPerCubicInch * u.capacityUnitFactor, 3,
                  u.capacityUnitSuffix);
  r["txtDisplacement"] = ReadOutText(s.displacement * wt, 2, u.weightUnitSuffix);
  r["txtWaterLevel"] = ReadOutText(d.waterLevel * len, 5);
  r["txtTSA"] = ReadOutText(s.totalSurfaceArea * kSquareFeetPerSquareInch * u.surfaceAreaUnitFactor, 3,
                            u.surfaceAreaUnitSuffix);
  r["txtWSA"] = ReadOutText(s.wettedSurface * kSquareFeetPerSquareInch * u.surfaceAreaUnitFactor, 3,
                            u.surfaceAreaUnitSuffix);
  r["txtWaterPlaneArea"] = ReadOutText(s.waterplaneArea * kSquareFeetPerSquareInch * u.surfaceAreaUnitFactor,
                                       3, u.surfaceAreaUnitSuffix);
  r["txtLengthtoBeamRatio"] = ReadOutText(s.lengthBeamRatio, 3);
  r["txtWSAtoDisplacementRatio"] = ReadOutText(s.wsaVolumeRatio, 3);
  r["txtTheoreticalTopSpeed"] = ReadOutText(s.hullSpeed, 2, " Knots");
  r["txtAx"] = ReadOutText(s.maxSectionArea * u.areaUnitFactor, 3, u.areaUnitSuffix);
  r["txtCb"] = ReadOutText(s.blockCoefficient, 9);
  r["txtCm"] = ReadOutText(s.midshipCoefficient, 9);
  r["txtCp"] = ReadOutText(s.prismaticCoefficient, 9);
  r["txtCwp"] = ReadOutText(s.waterplaneCoefficient, 9);
  r["txtLCB"] = ReadOutText(s.lcbOffset * len, 4, u.unitSuffix);
  r["txtLCBPercent"] = ReadOutText(s.lcbFraction * 100, 2, "%");
  r["lblLCF"] = ReadOutText(s.lcfOffset * len, 4, u.unitSuffix);
  r["lblLCFPercent"] = ReadOutText(s.lcfFraction * 100, 2, "%");
  r["txtLCBForm"] = s.lcbFraction > 0.5 ? "Swede Form" : "Fish Form";
  r["lblStartofWaterline"] = ReadOutText(s.waterlineStartX * len, 2, u.unitSuffix);
  r["lblEndofWaterline"] = ReadOutText(s.waterlineEndX * len, 2, u.unitSuffix);
  r["lblFlare"] = ReadOutText((s.maxTracedBeam - s.waterlineBeam) * 0.5 * len, 2, u.unitSuffix);
}

}  // namespace kv
