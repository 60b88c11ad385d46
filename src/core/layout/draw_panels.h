// The one painter of the panel layout: the whole plan at full size, in
// layout inches, repainted in full on every change.
#pragma once

#include <string>

#include "core/draw/picture_surface.h"
#include "core/hydrostatics/hydro_state.h"
#include "core/layout/panel_layout.h"
#include "core/model/hull_model.h"

namespace kv {

// What the layout drawing reads besides the layout, the design and the
// passes' results.
struct LayoutDrawInputs {
  double stitchMarkLength = 0.25;  // inches
  double lengthUnitFactor = 1.0;   // 1: grid in inches, else in centimetres
  int jointGapExponent = 7;
  double curveStep = 0.1;
  bool showButtocks = false;
  int buttockCount = 3;
};

// Clears the picture, maps the visible part of the layout onto it (so that
// mouse positions arrive in layout inches), draws the sheet grid, the rulers
// and the print area, and then every block whose check box is on: bulkhead
// outlines, centre-line profile, side, top and bottom views, transoms,
// waterline, the handles of panels and plates, deck and hull panels with
// their stitch holes, the puzzle joints, the plates and the mirrored plates.
// Indices from the design stop at the real bounds of their lists.
void drawpanels(PictureSurface& surface, const PanelLayout& layout, const Design& d, const HydroState& hydro,
                const LayoutDrawInputs& in);

// One tile of the full-size image, in layout inches, and the maker's line
// stamped at its place in every tile (the surface keeps what falls inside).
struct LayoutTile {
  double left = 0, right = 0, top = 0, bottom = 0;
  std::string stamp;
  Point2D stampAt;
};

// Draws one tile of the full-size image onto a surface of the tile's pixel
// size: white ground, the rulers and (with "Render Grid") the dotted sheet
// grid, the ticked reference drawings, panels, joints, plates and mirrored
// plates, all in black, then the stamp. No handles, no print area, nothing
// filled; items that cannot reach the tile are skipped.
void RenderLayoutTile(PictureSurface& surface, const PanelLayout& layout, const Design& d,
                      const HydroState& hydro, const LayoutDrawInputs& in, const LayoutTile& tile);

// The two outlines of the cutting gap along one joint segment at the panel
// place (x0, y0), in black (joint_gap.h): taper 1 grows from nothing, 2
// shrinks to nothing, 3 does both, 0 is the full half gap all along.
void DrawJointWithGap(PictureSurface& surface, const JointSegment& segment, double x0, double y0, int taper,
                      int jointGapExponent);

}  // namespace kv
