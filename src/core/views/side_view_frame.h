// The side view's frame as pure computations: the fit of the view window to
// the hull and the picture, zoom and pan, the marker size, the ruler's tick
// lengths and the panel shades.
//
// Earlier versions kept the view windows in 16 bits and gave up on a long or
// zoomed-out hull; here every window value is a 32-bit whole number, limited
// to kMaxWindowInches so that its 20- and 100-fold products (the panel paths
// and section polygons) still fit in 32 bits. A window that cannot be formed
// (no picture, a hull box of no height, a value beyond the limit) is
// std::nullopt, and the painter then draws nothing.
#pragma once

#include <optional>

#include "core/draw/picture_surface.h"
#include "core/draw/view_mapping.h"
#include "core/model/hull_model.h"
#include "core/views/view_state.h"

namespace kv {

// The largest window edge, in inches, a view accepts: x100 still fits in 32
// bits.
constexpr int kMaxWindowInches = 10'000'000;

// A computed edge rounded (half to even) to whole inches; nullopt when it is
// not finite or beyond kMaxWindowInches.
std::optional<int> WindowEdge(double v);

// The side view's window fitted to the fit extents (hull lengths) on a
// picture of width w and height h (any one unit), for a hull of length L
// inches. x1 is the right edge, x2 the left, y1 the top and y2 the bottom.
std::optional<ViewWindow> FitSideViewWindow(double w, double h, const Point3D& fitMin, const Point3D& fitMax,
                                            double L);

// The zoom factor of a zoom sum z (committed plus live): 0.1 at or below
// -0.9, 4 at or above 3, else z + 1.
double SideZoomFactor(double z);

// The fitted window zoomed about `centre` by factor f, then moved by `pan`
// (inches), each edge rounded.
std::optional<ViewWindow> ZoomPanSideViewWindow(const ViewWindow& fitted, const ViewXY& centre, double f,
                                                const ViewXY& pan);

// Fit, zoom and pan from the side view's state, as its repaint does it.
std::optional<ViewWindow> SideViewWindowFor(double w, double h, const Point3D& fitMin, const Point3D& fitMax,
                                            double L, const MainViewState& view);

// The world length taking up 0.25 % of the screen's width on the screen:
// (x1 - x2) / (w / screenWidth) x 0.0025, w and screenWidth in one unit.
double SideMarkerSize(const ViewWindow& window, double w, double screenWidth);

// Length (inches) of the ruler tick at counter value i: inches (factor
// exactly 1) give 2 at every multiple of 12, else 1; any other unit 3 where
// i rounded is a multiple of 100, 2 where it is one of 10, else 1.
double SideTickLength(double i, double lengthUnitFactor);

// The fill colour of panel i of n in the side and bottom views: (0, g, g)
// with g = 235 - (200 / n) i rounded; the panel chosen in the joint dialogs
// is (175, 100, 75).
Rgb SidePanelColour(int i, int n, int selectedPanel);

// The text the picture prints for a whole number: the sign place, the
// digits and one blank (" 3 ").
std::string PrintedNumber(int i);

}  // namespace kv
