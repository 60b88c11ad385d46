// Plates: every developed panel cut at its puzzle joints into the pieces
// that are cut from the sheets, each with a mirrored twin for the other side
// of the boat. The design keeps each plate's panel, joints, ranges on the
// flat edges, layout place, turn and pick flag (the design file stores
// them); the outlines are derived data in PanelDevelopment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/hull_model.h"
#include "core/panels/panel_records.h"

namespace kv {

// One plate as the plate walk finds it: its panel, the joints at its ends
// (-1 none at the start, -2 none at the end) and its index ranges on the
// developed edges, both ends included.
struct PlateSpan {
  int panel = 0;
  int startJoint = -1;
  int endJoint = -2;
  int edge1First = 0;
  int edge1Last = 0;
  int edge2First = 0;
  int edge2Last = 0;

  friend bool operator==(const PlateSpan&, const PlateSpan&) = default;
};

// The plate walk: for each panel its first plate, one between each pair of
// joints in the order of the panel's joint list, and its last plate. The
// message when the lists name a joint that is not there, a range falls
// outside the developed edges, or a joint leaves a plate without area
// (emptyPlate): one that closes on a single point or a line, which neither
// the drawing nor the saw can make anything of.
struct PlateWalk {
  std::vector<PlateSpan> spans;  // from element 0: plate k is spans[k - 1]
  std::optional<std::string> problem;
  bool emptyPlate = false;
};
PlateWalk WalkPlates(const Design& d, const PanelDevelopment& dev);

// The stretches of the developed edges between the plate's ranges, moved so
// that its first edge-1 point is the origin; y negated for a mirrored
// plate. Widens the outline's box. The ranges must lie within the edges.
void BuildPlateEdgePieces(const Plate& plate, const DevelopedPanel& panel, bool mirrored,
                          PlateOutline& outline);

// Turns the plate's outline about its reference point so that its edge-1
// chord points along (cos angle, -sin angle): an absolute direction, not an
// increment. Stores the angle as the plate's rotation and makes the box the
// extent of the turned outline.
void RotatePlateByAngle(Plate& plate, PlateOutline& outline, double angle);

struct PlateBuild {
  // Why the plates could not be cut; nothing was changed then.
  std::optional<std::string> problem;
  // The stored plates did not match the panels and joints and were made
  // anew at their default places; the user is told so.
  bool layoutReset = false;
};

// The message for PlateBuild::layoutReset.
extern const char* const kPlateLayoutResetMessage;

// Makes the plates anew: plate k at (15, 10 k), its twin at (25, 10 k),
// turned to 0, then the edge pieces, the joints pinned to the flat edges and
// the joint outlines. The callers show the views again afterwards.
PlateBuild createPlateMeshes(Design& d, PanelDevelopment& dev, int jointGapExponent);

// Rebuilds the plates in place, keeping every plate's place, turn and pick
// flag, and turns each by its stored rotation. Plates that do not match
// what the walk finds (their count, panel or joints) are made anew as
// createPlateMeshes makes them, and layoutReset says so.
PlateBuild updatePlateMeshes(Design& d, PanelDevelopment& dev, int jointGapExponent);

}  // namespace kv
