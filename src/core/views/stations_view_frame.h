// The stations window's frame as pure computations: the window fitted to the
// hull's section, the ruler's tick lengths, the shade of a station and the
// layout of the two pictures and the stepper.
#pragma once

#include <optional>

#include "core/draw/picture_surface.h"
#include "core/draw/view_mapping.h"
#include "core/model/hull_model.h"

namespace kv {

// The window of the stations and section pictures fitted to the fit
// extents (hull lengths) on a picture w by h (any one unit), for a hull of
// length s inches: x1 the left edge, x2 the right, y1 the bottom, y2 the top,
// x = 0 the centreline. nullopt when there is no picture, the section box has
// no height or a value leaves the window range.
std::optional<ViewWindow> FitStationsWindow(double w, double h, const Point3D& fitMin, const Point3D& fitMax,
                                            double s);

// Length (inches) of the ruler tick at whole counter u: 2 at multiples of 12
// in inches (factor exactly 1) or of 10 in any other unit, else 1.
double StationsTickLength(int u, double lengthUnitFactor);

// The fill colour of a section drawn with shade q (0..1): (0, g, g) with
// g = q 255 - 50 rounded when q 255 exceeds 50, else (0, 15, 15).
Rgb StationShade(double q);

// Where the stations window puts its pictures and its stepper, in twips,
// for a window w by h.
struct StationsLayout {
  double frontLeft = 0, frontWidth = 0;
  double sectionLeft = 0, sectionWidth = 0;
  double pictureHeight = 0;
  double textLeft = 0;     // the read-out, centred over the pictures' border
  double forwardLeft = 0;  // ">" just right of the read-out
  double backLeft = 0;     // "<" just left of the read-out
};
constexpr double kStationTextWidth = 975;
constexpr double kStationTextHeight = 285;
constexpr double kStationButtonSize = 255;

StationsLayout ComputeStationsLayout(double w, double h, double textWidth = kStationTextWidth,
                                     double buttonWidth = kStationButtonSize);

// A resize lays the window out only when both sides exceed 500 twips.
bool StationsResizeApplies(double w, double h);

}  // namespace kv
