// The frame of the top and bottom views: the world window of whole inches
// fitted around the hull with the picture's shape, zoomed and panned as the
// view asks, the size of the editing markers, the scale ticks, and the
// colours both plan views give chines and panels. Pure functions: the
// repaint stores what they compute.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/draw/view_mapping.h"
#include "core/model/hull_model.h"
#include "core/views/view_colours.h"

namespace kv {

// Which plan view a repaint draws.
enum class PlanSide { Top, Bottom };

// A corner of the view window: the nearest whole number, a half going to the
// even neighbour, within the 16-bit range the view windows have always kept.
// False (and `out` untouched) when the value leaves that range or is not a
// number.
bool StorePlanCorner(double value, int& out);

// Fits the window to the fitting box with the picture's aspect (width and
// height in the same unit). The hull's length sets the window when the
// picture is narrower than the hull's plan, its beam otherwise. Corners are
// stored as they are computed; false when a step fails (a picture of no
// width or height, no beam to fit, a corner out of range), leaving the
// corners computed before the failure in `window`. A picture of no size, or
// no beam, fails before any corner changes.
bool FitPlanWindow(double modelScale, const Point3D& fitMin, const Point3D& fitMax, double pictureWidth,
                   double pictureHeight, ViewWindow& window);

// The zoom factor of a zoom sum (committed + live): 0.1 at -0.9 or less, 4 at
// 3 or more, sum + 1 in between.
double PlanZoomFactor(double zoomSum);

// Moves every corner toward (factor < 1) or away from (factor > 1) the zoom
// centre, in the order x1, x2, y2, y1. False on a corner out of range.
bool ZoomPlanWindow(ViewWindow& window, double factor, double centreX, double centreY);

// Adds the live and the committed pan to every corner, in the order x1, y2,
// x2, y1. False on a corner out of range.
bool PanPlanWindow(ViewWindow& window, double panDeltaX, double panDeltaY, double panX, double panY);

// The marker size in world inches: 0.25 % of the screen's width, whatever
// the picture's size and the zoom. False when the width of the window leaves
// the 16-bit range or the picture or screen has no width.
bool PlanMarkerSize(const ViewWindow& window, double pictureWidth, double screenWidth, double& markerSize);

// Everything the frame step computes after the fitting box, in order: fit,
// zoom, pan, marker size. The view window is written corner by corner; the
// marker size only when every corner was computed.
struct PlanFrameInput {
  double modelScale = 0.0;
  Point3D fitMin;
  Point3D fitMax;
  double pictureWidth = 0.0;  // the same unit as screenWidth
  double pictureHeight = 0.0;
  double screenWidth = 0.0;
  double zoomY = 0.0;       // committed zoom
  double zoomDeltaY = 0.0;  // live zoom of a zoom drag
  double zoomCentreX = 0.0;
  double zoomCentreY = 0.0;
  double panX = 0.0;  // committed pan, inches
  double panY = 0.0;
  double panDeltaX = 0.0;  // live pan of a pan drag, inches
  double panDeltaY = 0.0;
};
bool ComputePlanFrame(const PlanFrameInput& in, ViewWindow& window, double& markerSize);

// Length in world inches of the scale tick at whole number `counter` of the
// display unit: in inches 2 at every foot and 1 otherwise; in centimetres 3
// at every metre, 2 at every other ten and 1 otherwise.
int PlanTickLength(int counter, double lengthUnitFactor);

// The shade of panel p of panelCount panels (panelCount > 0): a cyan that
// darkens with the panel's index, lighter in the top view.
Rgb PlanPanelShade(int panel, int panelCount, PlanSide side);

// Colours of the plan views.
inline constexpr Rgb kPlanBackground = rgb(150, 150, 255);
inline constexpr Rgb kPlanFrameFill = kFrameFillColour;
inline constexpr Rgb kPlanTransomFill = rgb(0, 145, 145);
inline constexpr Rgb kPlanCompartmentFill = rgb(0, 205, 205);
inline constexpr Rgb kPlanSelectedPanelFill = kSelectedPanelColour;
inline constexpr Rgb kPlanPanelNumber = kPanelNumberColour;
inline constexpr Rgb kPlanJointMark = kJointMarkColour;
inline constexpr Rgb kPlanBulkhead = kBulkheadColour;
inline constexpr Rgb kPlanCurrentStation = kCurrentStationColour;
inline constexpr Rgb kPlanWaterplane = rgb(255, 0, 0);
inline constexpr Rgb kPlanLcb = kLcbColour;
inline constexpr Rgb kPlanLcf = kLcfColour;
inline constexpr Rgb kPlanHalfAngle = rgb(255, 0, 0);
inline constexpr Rgb kPlanSelectionBox = kSelectionBoxColour;

}  // namespace kv
