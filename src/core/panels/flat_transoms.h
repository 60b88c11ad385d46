// The first stages of panel development: the flat outlines of the transoms
// with their default places in the panel layout, and the default places of
// the bulkheads.
#pragma once

#include "core/model/hull_model.h"

namespace kv {

// Each transom present gets its flat outline, one entry per vertex of its
// vertex list (entry i for vertex id vertices[i]): x the vertex's
// half-breadth, y its side-view distance from the rake handle, negative when
// the vertex does not lie higher than the handle; hull lengths. Then its
// layout place, in inches: the bow's 20 and the stern's 30 inches beyond the
// transom's full width (the stern also beyond the bow's), and 10 inches
// beyond the height between its first and its last outline point. Entries
// past the vertex list keep their values. Vertex ids must be valid.
void DevelopTransoms(Design& d);

// Every bulkhead's layout place: x the beam over all (maxTracedBeam, inches),
// y the higher transom place plus the height of the bow end vertex. The
// bow end vertex must be valid when there are bulkheads.
void PlaceBulkheads(Design& d, double maxTracedBeam);

}  // namespace kv
