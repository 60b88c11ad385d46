// How the data panel's Set buttons reshape the whole hull: a new length, a
// new beam over all, a new height, and a cockpit's new width. These change
// the model only; the Set buttons (core/app/data_panel_commands.h) record
// the change, recompute and redraw.
#pragma once

#include "core/model/hull_model.h"

namespace kv {

// Set Length: the hull becomes newLength inches long (modelScale), with
// every height and half-breadth, every bulkhead's distance from the bow and
// the transoms' rake kept in inches; the compartments and seats move with
// the length to whole inches (rounded down). The vertices' x, fractions of
// the length, stay. newLength and the old length must be above 0.
void StretchHullLength(Design& d, double newLength);

// After Set Length: every puzzle joint's positions along the hull scaled to
// the new length and rounded down to whole inches, its points taken on its
// panel's chines there, its shape's x scaled.
void StretchJoints(Design& d, double oldLength, double newLength);

// Set Width: every half-breadth scaled from the beam oldWidth to newWidth,
// except the rim vertices at positions 3 and 7 of each cockpit; then each
// cockpit's rim width (PlaceCockpitRimWidth). oldWidth must be above 0.
void ScaleHullWidth(Design& d, double oldWidth, double newWidth);

// The rim vertices at positions 4, 5 and 6 of cockpit k (1..3) at half the
// cockpit's width. Positions the rim does not have are skipped.
void PlaceCockpitRimWidth(Design& d, int cockpit);

// Set Height: every height scaled about y = 0 from oldHeight to newHeight,
// the transoms' rake kept. oldHeight must be above 0. Heights the hull takes
// from an imported design's curves stay theirs: on a hull with such curves
// only the vertices that give it a height of their own scale.
void ScaleHullHeight(Design& d, double oldHeight, double newHeight);

}  // namespace kv
