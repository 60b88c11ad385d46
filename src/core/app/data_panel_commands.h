// The data panel's commands as sequences of the workspace: the seventeen
// Set buttons, the water line search, the typed coordinates of the selected
// vertex or bulkhead and the check boxes; and what the panel shows of the
// model: its input boxes and its Selection tab.
//
// The panel only passes the typed texts on and shows what comes back; every
// number is read and checked here. A typed text must be one number, with "."
// as the decimal point in every locale (readTypedNumber); a text that is not
// one, or a value outside the box's range (boat_values.h), is refused with a
// message and changes nothing. So does a step that would take a cockpit's
// rim past the bow or the stern, or make it wider than the hull: its message
// names the box.
//
// Every committed edit records an undo entry (unless an undo or redo is
// replaying it), marks the design modified, runs the passes, announces what
// changed and arms Timer1.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/workspace.h"
#include "core/numbers/display_units.h"
#include "core/undo/undo_ring.h"

namespace kv {

inline constexpr const char* kWidthTooSmallMessage = "Kayak width may not be less than";
inline constexpr const char* kHeightTooSmallMessage = "Kayak height may not be less than";
inline constexpr const char* kThinnerThanCockpitMessage = "Kayak cannot be thinner than cockpit";
inline constexpr const char* kNoWidthMessage = "The hull has no width to scale";
inline constexpr const char* kNoHeightMessage = "The hull has no height to scale";
inline constexpr const char* kWaterlineNotFoundMessage =
    "The water line for the target displacement was not found: the water level is left where the "
    "displacement came closest to it";

// One Set button of the data panel: the parameter it sets (its undo op),
// what it sets in words and the display unit of its box.
struct SetButtonInfo {
  ParamOp op;
  const char* name;
  UnitKind unit;
};
inline constexpr int kSetButtonCount = 17;
const std::array<SetButtonInfo, kSetButtonCount>& setButtons();
// The button of a parameter (the dragged water level is set through Set
// Water Level's); nullptr for an op outside 1..18.
const SetButtonInfo* setButtonOf(ParamOp op);

// A Set button pressed with the text of its box. Nothing without a design.
// The Length box holds the length over all (LengthOverAll), as the pass
// shows it: Set Length stretches the hull until that is the typed length,
// and its own text pressed again changes nothing.
void SetButtonClick(Workspace& ws, ParamOp op, std::string_view text);

// What a Set button does with a value in the model's units once it has read
// its box: also how Undo and Redo replay a parameter entry (exactly the
// stored value, no text on the way; the hull length is `modelScale`). Hull
// length, width and height keep their own checks and messages; a refused
// one changes nothing and records nothing.
void ApplyParameter(Workspace& ws, ParamOp op, double value);

// "Detect": the water line search, then Timer1. A search that cannot meet
// the target says so. Nothing without a design, or while a search runs.
void Detect(Workspace& ws);

// The Selection tab's three Set buttons (axis 0 x, 1 y, 2 z): the selected
// vertex takes the typed coordinate and carries its linked vertices by the
// vertex move rules; with no vertex selected, X moves the selected bulkhead.
// Only where the tab offers the button (selectionFields).
void SetSelectedCoordinate(Workspace& ws, int axis, std::string_view text);

// The Selection tab: the picked vertex (its id, kind and coordinates) or
// bulkhead (its number, "Bulkhead" and its position in X), and which of the
// three boxes and their Set buttons are offered.
struct SelectionFields {
  std::string id;    // lblID
  std::string type;  // lblType
  std::array<std::string, 3> texts;
  std::array<bool, 3> enabled{};
};
SelectionFields selectionFields(const Workspace& ws);

// The panel's input boxes as the model has them, by the parameter of their
// Set button, in display units: the length, width, weights, water level,
// the cockpits and the two "Measured From:" texts. (The height box is the
// hydrostatics pass's read-out.)
std::map<ParamOp, std::string> dataPanelInputTexts(const Workspace& ws);

// What a Set button's box shows once the button has run, refused or not:
// the pass's read-out of it where the pass writes one, else what the model
// holds; nullopt when there is neither.
std::optional<std::string> setBoxText(const Workspace& ws, ParamOp op);

// ---- check boxes ----------------------------------------------------------------
// "Auto": ticking it searches the water line at once.
void SetAutoDetect(Workspace& ws, bool on);
// "Auto Position Cockpits", read by every hydrostatics pass.
void SetAutoPositionCockpits(Workspace& ws, bool on);
// The entry (or exit) half angle's "Visible": the bottom view's lines.
void SetHalfAngleVisible(Workspace& ws, bool entry, bool visible);
// The LCB (or LCF) "Visible": the views' lines and the volume graph's mark.
void SetCentreVisible(Workspace& ws, bool lcb, bool visible);
// The midship "Visible": the side view's mark.
void SetMidshipVisible(Workspace& ws, bool visible);
// A text typed into a "Measured From:" box: it counts from the next pass on,
// with or without its Set button. Nothing is announced.
void SetMeasuredFromText(Workspace& ws, bool entry, std::string text);
// The bow (or stern) flotation compartment's box set to `checked`: the
// compartment is switched so, and one never placed (at 0) is placed 12 in
// inside the water line's end with its top 4 in above the water.
void SetCompartment(Workspace& ws, bool bow, bool checked);

}  // namespace kv
