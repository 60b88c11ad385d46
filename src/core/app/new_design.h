// File > New: a whole design built from one of the templates that ship
// beside the program, fitted to the new-design dialog's entries.
//
// The dialog only gathers texts; its read-outs, its checks and the build are
// here. The template is read and checked into a fresh design before anything
// changes, so a missing or bad template, or a typed value that is not a
// number, leaves the open design, its undo history and its view state alone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/app/workspace.h"
#include "core/numbers/typed_values.h"

namespace kv {

// The dialog's texts, in display units.
struct NewDesignEntries {
  bool tandem = false;  // the "Double Cockpit Kayak" tab is in front
  int panelCount = 6;   // single: 4, 6 or 8 hull panels
  std::string length;   // txtLength
  std::string width;    // txtBeam
  // "Single Cockpit Kayak"
  std::string paddlerWeight;
  std::string cockpitLength;
  std::string cockpitWidth;
  std::string cockpitAftToCG;
  // "Double Cockpit Kayak"
  std::string distanceBetweenCockpits;
  std::string paddler1Weight;
  std::string cockpit1Length;
  std::string cockpit1Width;
  std::string cockpit1AftToCG;
  std::string paddler2Weight;
  std::string cockpit2Length;
  std::string cockpit2Width;
  std::string cockpit2AftToCG;
};

// The slider read-outs, always in feet, inches and metres: " 17'  0\", 5.1816m"
// for 204, " 23\" ( 1'  11\") , 0.5842m" for 23.
std::string NewDesignLengthReadout(int inches);
std::string NewDesignWidthReadout(int inches);

// The checks of "Ok" for the tab in front: the first failing one's message,
// or nullopt when the entries may be built. A cockpit width is compared with
// the beam only when both are numbers; the build reads every box.
std::optional<std::string> CheckNewDesignEntries(const NewDesignEntries& e);

// The template of a kind: "ntkvl" for a tandem; "nkkvl22", "nkkvl32" or
// "nkkvl42" for 4, 6 or 8 hull panels (any other count takes the 6).
std::string NewDesignTemplateName(bool tandem, int panelCount);

// Messages of a build that cannot start.
std::string BadTemplateMessage(const std::string& templateName);

// The build: reads the template from ws.programFolder, replaces the design
// with it at the typed length and beam, with the typed weights and cockpit
// sizes, recomputes it (with the water line search when "Auto" is ticked)
// and announces it. `progress` hears whole percentages. Every box of the tab
// in front must hold one number within its range (boat_values.h), else
// "Please type a number" or the range is shown. Entries that would leave a
// cockpit past the bow or the stern, built or placed over the centre of
// buoyancy, or wider than the hull, are refused with a message naming the
// box. On a failure it shows the message and changes nothing. Returns
// whether it built.
bool BuildNewDesign(Workspace& ws, const NewDesignEntries& e, const std::function<void(int)>& progress);

}  // namespace kv
