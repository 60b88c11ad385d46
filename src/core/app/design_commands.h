// File > Open, File > Save, File > Save As and the read-back of a wizard's
// design, as sequences of the workspace.
//
// Failures never leave a half-read design: a file is read whole into a fresh
// Design and swapped in only after the read succeeded.
//
// How the shell runs them:
//   Open (Ctrl+O): asks to save a modified design, closes the data panel
//     (View > Data), shows the open dialog (a cancel changes nothing), then
//     OpenDesign(ws, chosenPath).
//   Save (Ctrl+S) and SaveClick: SaveDesign(ws).
//   Save As: SaveDesignAs(ws).
//   The wizard's finish, after its generator wrote the file:
//     OpenWizardFile(ws, wizardDesignPath).
#pragma once

#include <string>

#include "core/app/workspace.h"
#include "core/model/design_file_reader.h"
#include "core/model/hull_model.h"

namespace kv {

// "Korvanel - " followed by the path.
std::string DesignCaption(const std::string& path);

// Every vertex's selection mark (pos.tag1) and move mark to 0.
void ClearVertexMarks(Design& d);

// The layout defaults that live in the design: bulkheadPrintPlacement (25, 88)
// for every bulkhead (picked flags kept), and the per-panel joint counts and
// lists emptied to 0 to panelCount.
void ResetDesignLayoutDefaults(Design& d);

// The open road without the dialog: reads `path` (any version), then
// OpenReadDesign. The shell shows a busy cursor from the read until the
// design is shown, or until the message about the file. Returns success.
bool OpenDesign(Workspace& ws, const std::string& path);

// The open road once the file is read. On success the design is replaced,
// named after `path`, not modified, and the post-load steps have run; on
// failure the message "Error opening file - File is corrupt" is shown and the
// workspace is untouched. Returns success.
bool OpenReadDesign(Workspace& ws, DesignReadResult read, const std::string& path);

// The message of a Save or Save As refused because the design breaks the
// rule of a sound design (design_rule.h), naming the problem.
std::string SaveRefusedMessage(const std::string& problem);

// File > Save (and SaveClick): does nothing without a design; asks for a
// name when the design has none. A design that Open would refuse is not
// written: the message names the problem (exclamation icon), the old file
// and the design stay as they are. Returns true when the file was written.
bool SaveDesign(Workspace& ws);

// File > Save As.
bool SaveDesignAs(Workspace& ws);

// The read-back of the design that a wizard generator has just written at
// `wizardDesignPath` ("1.3.1", "1.4" or "1.4.1"): read like Open, adjusted
// (cockpit fronts, compartments off, plates stale), recomputed and saved at
// once in the current format. A file it cannot read gives the corrupt-file
// message, keeps the previous design and saves nothing. Returns success.
// A design that the read-back's passes would leave unusable (design_rule.h)
// is refused with a message naming the problem, like the corrupt file.
bool OpenWizardFile(Workspace& ws, const std::string& wizardDesignPath);

// The read-back's steps on a design just read, up to the save: it replaces
// the workspace's design, is adjusted and recomputed. The wizard's finish
// runs them on a workspace of its own to try a design before writing it.
void TakeWizardDesign(Workspace& ws, Design&& read, const std::string& wizardDesignPath);

}  // namespace kv
