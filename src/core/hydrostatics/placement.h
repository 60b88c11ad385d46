// Putting vertices back in place after edits: cockpit rims over the centre of
// buoyancy, transom vertices on their raked transoms, floaters on their host
// chines.
#pragma once

#include <cstdint>

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"

namespace kv {

// Slides cockpits 1 and 2 so the paddlers' centre of gravity lies over the
// last pass's centre of buoyancy and makes each opening its set length; then
// re-places the floaters. Only the floaters move when the last draft is not
// above 0, the cockpit count is not 1 or 2, a rim has fewer than 8 valid
// vertices, or two paddlers weigh 0 together.
void PositionCockpits(Design& d, const HydroState& s);

// Refreshes each present transom's end point and handle, puts its vertices
// on the line from the handle to the end point (their first handles keep
// their x offsets), then re-places the floaters; both again until neither
// moves anything, where a floater moves what a transom is placed from.
void RepositionTransomVertices(Design& d);

// Position of the vertex in the stern transom's list (the last match), -1
// when it is not on the stern transom.
std::int16_t IsSternTransom(const Design& d, int vertexId);

// Takes every floater's place on its host chine from its vertex's x; where
// the chine passes that x more than once, the place the vertex lies on.
void FloaterSegmentIDs(Design& d);
// The same for the floater of one vertex (when it is one).
void FloaterSegmentID(Design& d, int vertexId);
// Puts every floater vertex on its host chine at its stored place; its
// handles move by the same change. A floater without a place is left alone.
// Then every place is taken again from where the floaters ended and the
// floaters are put there, as opening the saved design would: what it
// leaves, opening leaves alone.
void PositionFloaters(Design& d);
// The index of the floater on the vertex (the last match), -1 when none.
std::int16_t IsFloater(const Design& d, int vertexId);

}  // namespace kv
