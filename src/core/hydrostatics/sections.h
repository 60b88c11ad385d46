// The section pass: stations, hull extents, bulkhead sections, flotation
// compartments, seats, panel number positions and buttock lines.
#pragma once

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"

namespace kv {

// Evenly spaced stations 0..stationCount, then the bulkheads, the panel
// number positions, the compartments and seats (not during a drag) and the
// buttock lines (when shown). Also runs without a design. Keeps
// settings.currentStation within 0..stationCount. dragActive: a drag is in
// progress in a view (the view state's flag); the compartments and seats
// keep their last results then.
void makesections(Design& d, HydroState& s, HydroSettings& settings, bool dragActive = false);

// The even stations plus one at every curve point's x and at both ends of
// every puzzle joint; raises d.stationCount to the last station's index and
// records the even count in s.uniformStationCount. Does nothing without a
// design. The panel number positions keep their last places.
void makesectionsWITHVERTICES(Design& d, HydroState& s, HydroSettings& settings);

// Puts the station count back (the panel layout window and the 3D view do
// this when they close) and recomputes the stations.
void RestoreStationCount(Design& d, HydroState& s, HydroSettings& settings, int normalStationCount);

// The hull extents over every vertex, handles included. With
// honourExcluded, a vertex whose height comes from an imported design counts
// for x and z only.
void ComputeHullExtents(const Design& d, bool honourExcluded, Point3D& hullMin, Point3D& hullMax);

// Station index of count even stations in hull lengths: the reciprocal
// first, then times the index, as the positions have always been computed
// (1/49 * 49 is a hair below 1). 0 without a count.
double EvenStationX(int count, int index);

// Steps of the pass, callable on their own.
void ComputeBulkheadSections(Design& d);
void ComputeCompartmentsAndSeats(Design& d);
void ComputeButtockLines(const Design& d, HydroState& s, const HydroSettings& settings);

// The hull's half-breadth in inches where a level h (hull lengths) cuts the
// section at x (hull lengths); 0 where no neighbouring chines bracket h.
double HalfBreadthAtHeight(const Design& d, double x, double h);

}  // namespace kv
