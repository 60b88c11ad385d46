#include "core/model/imported_curve_seam.h"

namespace kv {

namespace {

// Filled by the imported-design model when it is built in; empty until then.
ImportedCurveFunction gImportedCurve = nullptr;

}  // namespace

ImportedCurveFunction SetImportedCurveFunction(ImportedCurveFunction f) {
  const ImportedCurveFunction before = gImportedCurve;
  gImportedCurve = f;
  return before;
}

bool ImportedCurveInstalled() { return gImportedCurve != nullptr; }

double YakCurveValueAt(const Design& d, double x, double position, std::int16_t selector, std::uint8_t skip) {
  if (gImportedCurve == nullptr) return 0.0;
  return gImportedCurve(d, x, position, selector, skip);
}

}  // namespace kv
