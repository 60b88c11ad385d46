#include "core/hydrostatics/bulkheads.h"

#include <algorithm>

#include "core/hydrostatics/sections.h"

namespace kv {

bool AddBulkhead(Design& d, HydroState& s, HydroSettings& settings) {
  if (!d.designLoaded || d.modelScale == 0.0) return false;
  const int n = d.bulkheadCount();
  const std::size_t size = static_cast<std::size_t>(n) + 2;
  // The three lists stay in step, whatever a file left in the other two.
  d.bulkheads.resize(size);
  d.bulkheadHandles.resize(std::max(d.bulkheadHandles.size(), size));
  d.bulkheadPrintPlacement.resize(std::max(d.bulkheadPrintPlacement.size(), size));
  const int k = n + 1;
  Station fresh;
  fresh.x = k * 12 / d.modelScale;
  d.bulkheads[k] = fresh;
  Point2D handle;
  handle.x = d.modelScale * fresh.x;
  d.bulkheadHandles[k] = handle;
  Point2D place;
  place.x = 25.0 * k;
  place.y = 60.0;
  d.bulkheadPrintPlacement[k] = place;
  // A new bulkhead is a change to the design like any other: leaving without
  // saving must ask.
  d.designModified = true;
  makesections(d, s, settings);
  return true;
}

bool RemoveBulkhead(Design& d, HydroState& s, HydroSettings& settings) {
  if (!d.designLoaded) return false;
  if (d.bulkheadCount() > 0) {
    // The three lists stay in step; a later Add makes a fresh entry anyway.
    const std::size_t size = d.bulkheads.size() - 1;
    d.bulkheads.resize(size);
    if (d.bulkheadHandles.size() > size) d.bulkheadHandles.resize(size);
    if (d.bulkheadPrintPlacement.size() > size) d.bulkheadPrintPlacement.resize(size);
    d.designModified = true;
  }
  makesections(d, s, settings);
  return true;
}

}  // namespace kv
