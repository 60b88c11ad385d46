// The resistance chart: residual (wave-making), frictional and total
// resistance in pounds over speed in knots, from rest up to the hull speed.
#pragma once

#include <vector>

#include "core/draw/picture_surface.h"

namespace kv {

struct ResistancePoint {
  double speed = 0.0;     // knots
  double residual = 0.0;  // pounds
  double frictional = 0.0;
  double total = 0.0;
};

// Residual and frictional resistance at speed v (knots) for a waterline
// length (inches) and a wetted surface (square inches).
ResistancePoint ResistanceAt(double v, double waterlineLength, double wettedSurface);

// The curves' samples: v = 0, then the step 0.005 added while v is within
// the hull speed, and never beyond 100 knots. A hull out of the water
// (waterline length not above 0) has no curves.
std::vector<ResistancePoint> ResistanceCurves(double waterlineLength, double wettedSurface, double hullSpeed);

// The chart as the "Drag Curves" window draws it when it loads: its speed
// ticks, labels and curves stop at 100 knots. Without a design the picture
// is left as it is.
void PaintResistanceChart(PictureSurface& picture, bool designLoaded, double waterlineLength,
                          double wettedSurface, double hullSpeed);

}  // namespace kv
