// The panel layout's three exports as sequences of the workspace: the 2D
// DXF drawing, the offsets table and the full-size image. Each reads the
// open layout and the design as they are, writes its file as it goes into a
// new file renamed over the old once whole (so a failure leaves no part of a
// file, and memory does not grow with the file) and changes nothing else.
// Each returns "" on success or the message to show; a lack of memory is
// one such message.
#pragma once

#include <functional>
#include <string>

#include "core/app/export_choices.h"
#include "core/app/export_file.h"
#include "core/app/workspace.h"
#include "core/export/full_size_image.h"
#include "core/export/layout_exports.h"
#include "core/export/offsets_table.h"

namespace kv {

// The name an export proposes for the current design: the design's base
// name with ".gif", "_panels.dxf" or "_panels.csv" in the design's folder,
// or "Panels.gif", "Panels.dxf" or "Panels.csv" in `documentsFolder` for a
// design never saved.
std::string DefaultPanelExportPath(PanelExport kind, const std::string& designPath,
                                   const std::string& documentsFolder);

// The exports' inputs from the preferences and the passes.
LayoutExportInputs PanelLayoutExportInputs(const Workspace& ws);

// What the user is told when an export has written its file: "Done" (the
// drawing) or "Done!", and how many ticked items lay outside the print area
// and were left out (the drawing) or cut at the edge (the image at the
// scale exponent given).
std::string PanelExportDoneMessage(const Workspace& ws, PanelExport kind, int scaleExponent = 0);

// Writes the DXF drawing of the print area to `path`.
std::string ExportPanelDxf(const Workspace& ws, const std::string& path);

// Writes the offsets table to `path` in the chosen number format.
std::string ExportPanelOffsets(const Workspace& ws, const std::string& path, OffsetsFormat format);

// The maker's line stamped on the image: the program's name and version.
std::string FullSizeImageStamp(const Workspace& ws);

// Draws the print area at the plan's scale on `tile` (a surface of the
// plan's tile size, read back with `readRow`) and writes the image to
// `path`; `progress` is told the whole percent done.
std::string ExportFullSizeImage(const Workspace& ws, PictureSurface& tile, const FullSizeImagePlan& plan,
                                const std::string& path, const std::function<void(int)>& progress = {},
                                const TileRowReader& readRow = {});

}  // namespace kv
