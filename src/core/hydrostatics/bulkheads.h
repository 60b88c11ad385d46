// Edit > Bulkheads: adding a bulkhead at the fixed spacing and removing the
// last one.
#pragma once

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"

namespace kv {

// Appends bulkhead n + 1 at 12 (n + 1) inches from the bow end, its handle
// there and its layout outline at (25 (n + 1), 60); recomputes the stations
// and marks the design modified. Returns false (and does nothing) without a
// design. The caller redraws the top, side and bottom views.
bool AddBulkhead(Design& d, HydroState& s, HydroSettings& settings);

// Drops the last bulkhead (when there is one), recomputes the stations and
// marks the design modified when one was removed. Returns false without a
// design.
bool RemoveBulkhead(Design& d, HydroState& s, HydroSettings& settings);

}  // namespace kv
