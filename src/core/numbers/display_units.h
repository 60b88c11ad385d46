// The seven display-unit pairs. The model and every file keep inches and
// pounds; a shown value is the stored value times the factor, a typed value is
// divided by it. The program is metric exactly when the length factor is not 1.
//
// They sit with the number rules, below every subsystem, because the passes
// convert by them as much as the shell does (HydroSettings carries them).
#pragma once

#include <string>
#include <string_view>

namespace kv {

struct DisplayUnits {
  double lengthUnitFactor = 1.0;  // per inch
  std::string unitSuffix = "\"";  // the inch mark, no blank before it
  double weightUnitFactor = 1.0;  // per pound
  std::string weightUnitSuffix = " lbs";
  double areaUnitFactor = 1.0;  // per square inch
  std::string areaUnitSuffix = " in^2";
  double volumeUnitFactor = 1.0;  // per cubic foot
  std::string volumeUnitSuffix = " ft^3";
  double capacityUnitFactor = 1.0;  // per US gallon
  std::string capacityUnitSuffix = " Gal";
  double surfaceAreaUnitFactor = 1.0;  // per square foot
  std::string surfaceAreaUnitSuffix = " ft^2";
  double arealWeightUnitFactor = 1.0;  // per pound per square foot
  std::string arealWeightUnitSuffix = " lbs/ft^2";

  bool isMetric() const { return lengthUnitFactor != 1.0; }
  // The unit code of the preferences file: 1 inches, 2 metric.
  int unitCode() const { return isMetric() ? 2 : 1; }
  friend bool operator==(const DisplayUnits&, const DisplayUnits&) = default;
};

DisplayUnits inchUnits();
DisplayUnits metricUnits();
// Unit code 1 gives inches; every other code gives metric.
DisplayUnits unitsForCode(int unitCode);
// The units of a length factor: inches for exactly 1, else metric.
DisplayUnits unitsForLengthFactor(double lengthUnitFactor);

// Which factor a converted text uses.
enum class UnitKind { Length, Weight, ArealWeight };
double factorOf(const DisplayUnits& units, UnitKind kind);

// Converts the text of a display-unit text box by a factor: the number it
// holds times `factor` (or divided by it), written back as the shown number
// text (at most 15 significant digits). A lenient text is read by its leading
// number (0 when it begins with none); any other text must hold one number
// and nothing else, and is returned unchanged when it does not.
std::string convertUnitText(std::string_view text, double factor, bool multiply, bool lenient);

}  // namespace kv
