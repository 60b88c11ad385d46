/*
 * Builds the inch and metric unit sets and converts the text of a unit box by one factor. Every
 * code and length factor maps to one of these two sets.
 */
#include "core/numbers/display_units.h"

#include "core/numbers/numbers.h"

namespace kv {

DisplayUnits inchUnits() { return DisplayUnits{}; }

DisplayUnits metricUnits() {
  DisplayUnits u;
  // Each factor is shown units per stored unit: 10 inches show as 25.4 cm, and a typed 25.4 cm
  // divides back to 10.
  u.lengthUnitFactor = 2.54;
  u.unitSuffix = " cm";
  u.weightUnitFactor = 0.45359237;
  u.weightUnitSuffix = " kg";
  u.areaUnitFactor = 6.4516;
  u.areaUnitSuffix = " cm^2";
  u.volumeUnitFactor = 0.0283168466;
  u.volumeUnitSuffix = " m^3";
  u.capacityUnitFactor = 3.78541178;
  u.capacityUnitSuffix = " L";
  u.surfaceAreaUnitFactor = 0.09290304;
  u.surfaceAreaUnitSuffix = " m^2";
  u.arealWeightUnitFactor = 4.88242764;
  u.arealWeightUnitSuffix = " kg/m^2";
  return u;
}

// Code 0 or any unknown code gives metric.
DisplayUnits unitsForCode(int unitCode) { return unitCode == 1 ? inchUnits() : metricUnits(); }

DisplayUnits unitsForLengthFactor(double lengthUnitFactor) {
  // An exact comparison: 1.0000001 gives metric.
  return lengthUnitFactor == 1.0 ? inchUnits() : metricUnits();
}

double factorOf(const DisplayUnits& units, UnitKind kind) {
  switch (kind) {
    case UnitKind::Length:
      return units.lengthUnitFactor;
    case UnitKind::Weight:
      return units.weightUnitFactor;
    case UnitKind::ArealWeight:
      return units.arealWeightUnitFactor;
  }
  // Reached only for a value outside the three kinds.
  return 1.0;
}

std::string convertUnitText(std::string_view text, double factor, bool multiply, bool lenient) {
  double v = 0.0;
  if (lenient) {
    v = leadingNumber(text);
  } else {
    const auto parsed = readTypedNumber(text);
    // A strict text that does not hold a single number comes back as it was typed.
    if (!parsed) return std::string(text);
    v = *parsed;
  }
  // With factor 2.54 and multiply, "10" gives the text for 25.4; dividing turns that back into 10.
  return formatShownNumber(multiply ? v * factor : v / factor);
}

}  // namespace kv
