// File > Open, File > Save, File > Save As and the read-back of a wizard's
// design, as core procedures: everything but the windows.
//
// The windows and the other subsystems take part through DesignHooks: each
// hook is one step of the sequence the program has always run (a view
// redraw, the hydrostatics pass, the undo ring, a message box). An empty hook
// is skipped, so the procedures run headless in tests and the shell wires the
// hooks as their subsystems land.
//
// Failures never leave a half-read design: a file is read whole into a fresh
// Design and swapped in only after the read succeeded.
//
// How the shell wires the menu entries:
//   Open (Ctrl+O): if View > Data is checked, uncheck it and run
//     ViewData_Click; show the open dialog (a cancel changes nothing); then
//     OpenDesign(design, chosenPath, hooks).
//   Save (Ctrl+S) and SaveClick: SaveDesign(design, hooks).
//   Save As: SaveDesignAs(design, hooks).
//   The wizard's finish, after its generator wrote the file:
//     OpenWizardFile(design, wizardDesignPath, hooks).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/hull_model.h"

namespace kv {

struct DesignHooks {
  // A message box with an OK button and the program's name as its title;
  // `exclamation` asks for the exclamation icon (the save failures).
  std::function<void(const std::string& text, bool exclamation)> showMessage;
  // The main window's caption (see DesignCaption).
  std::function<void(const std::string& caption)> setCaption;

  // undoPosition, undoNewest and undoOldest to 0; Undo and Redo disabled.
  std::function<void()> emptyUndoRing;
  // selectedVertex, draggedVertex and selectedBulkhead to -1; the data
  // panel's lblID and lblType emptied, txtSelectedVertexX/Y/Z emptied and
  // disabled, cmdSelectedVertexX/Y/Z disabled. (The vertices' own selection
  // and move marks are cleared by the model.)
  std::function<void()> clearSelection;
  // The per-design view state that a design file does not carry: curveStep
  // 0.1, selectedSeat 0, currentStation 0, View > Water Line unchecked,
  // lcbPosition (0, 0, 0), the station read-out Text1 "0" + unitSuffix.
  std::function<void()> resetViewState;
  // View > Data: when checked, uncheck it and run ViewData_Click. The
  // wizard's read-back calls it; File > Open runs it in the shell before its
  // file dialog.
  std::function<void()> closeDataPanel;

  // The recompute chain and the placements of other subsystems.
  std::function<void(Design&)> floaterSegmentIDs;
  std::function<void(Design&)> repositionTransomVertices;
  std::function<void(Design&)> positionFloaters;
  std::function<void(Design&)> positionCockpits;
  std::function<void(Design&)> getCalculations;
  std::function<void(Design&)> makesections;

  // Redraws.
  std::function<void()> drawBottomView;    // drawBOTTOMVIEWSCREEN
  std::function<void()> drawTopView;       // drawTOPVIEWSCREEN
  std::function<void()> drawSideView;      // drawRIGHTVIEWscreen
  std::function<void()> drawStationsView;  // drawSECTIONscreens

  // Lets waiting window events run once.
  std::function<void()> processPendingEvents;
  // Arms the main window's one-shot 10 ms recompute timer (Timer1).
  std::function<void()> startRecomputeTimer;
  // Shows the station stepper: Command1 (">"), Command2 ("<") and Text1.
  std::function<void()> showStationStepper;
  // The panel layout's per-design state: panelStripCounts sized 0 to
  // panelCount and zero; panelLayoutX(i) 5.0 and panelLayoutY(i) 5 i - 1 for
  // panels 1 to panelCount; profileLayoutPos (25, 60), sideViewLayoutPos
  // (25, 60), topViewLayoutPos (25, 50), bottomViewLayoutPos (25, 80),
  // waterlineLayoutPos (25, 80). (bulkheadPrintPlacement and the per-panel
  // joint lists live in the design and are reset by the model.)
  std::function<void(Design&)> resetPanelLayout;

  // The save dialog (SaveFileDialog): the chosen full path, or nullopt after
  // a cancel or a failure.
  std::function<std::optional<std::string>()> askSavePath;
};

// "Korvanel - " followed by the path.
std::string DesignCaption(const std::string& path);

// Every vertex's selection mark (pos.tag1) and move mark to 0.
void ClearVertexMarks(Design& d);

// The layout defaults that live in the design: bulkheadPrintPlacement (25, 88)
// for every bulkhead (picked flags kept), and the per-panel joint counts and
// lists emptied to 0 to panelCount.
void ResetDesignLayoutDefaults(Design& d);

// The open road without the dialog: reads `path` (any version). On success
// the design is replaced, named after the file, not modified, and the
// post-load steps have run; on failure the message "Error opening file - File
// is corrupt" is shown and `design` is untouched. Returns success.
bool OpenDesign(Design& design, const std::string& path, const DesignHooks& hooks);

// File > Save (and SaveClick): does nothing without a design; asks for a
// name when the design has none. Returns true when the file was written.
bool SaveDesign(Design& design, const DesignHooks& hooks);

// File > Save As.
bool SaveDesignAs(Design& design, const DesignHooks& hooks);

// The read-back of the design that a wizard generator has just written at
// `wizardDesignPath` ("1.3.1", "1.4" or "1.4.1"): read like Open, adjusted
// (cockpit fronts, compartments off, plates stale), recomputed and saved at
// once in the current format. A file it cannot read gives the corrupt-file
// message, keeps the previous design and saves nothing. Returns success.
bool OpenWizardFile(Design& design, const std::string& wizardDesignPath, const DesignHooks& hooks);

}  // namespace kv
