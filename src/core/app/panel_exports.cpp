#include "core/app/panel_exports.h"

#include <filesystem>

#include "core/app/panel_layout_commands.h"
#include "core/model/whole_file.h"

namespace kv {
namespace {

// Nothing is exported from a layout that is not open: its development and
// places belong to the design it was opened on.
constexpr const char* kNoLayoutMessage = "The panel layout is not open: open it again to export.";

std::string writeWhole(const std::string& path, const std::string& bytes) {
  if (path.empty()) return "No file name was given.";
  if (!ReplaceFileContents(path, bytes)) return ExportWriteFailedMessage(path);
  return "";
}

}  // namespace

std::string DefaultPanelExportPath(PanelExport kind, const std::string& designPath,
                                   const std::string& documentsFolder) {
  namespace fs = std::filesystem;
  const char* tail = kind == PanelExport::Image ? ".gif"
                     : kind == PanelExport::Dxf ? "_panels.dxf"
                                                : "_panels.csv";
  const char* alone = kind == PanelExport::Image ? "Panels.gif"
                      : kind == PanelExport::Dxf ? "Panels.dxf"
                                                 : "Panels.csv";
  if (designPath.empty()) return (fs::path(documentsFolder) / alone).string();
  const fs::path design(designPath);
  std::string stem = design.stem().string();
  if (stem.empty()) stem = "Panels";
  return (design.parent_path() / (stem + tail)).string();
}

LayoutExportInputs PanelLayoutExportInputs(const Workspace& ws) {
  LayoutExportInputs in;
  in.stitchMarkLength = ws.prefs.stitchMarkLength;
  in.curveStep = ws.passInputs.curveStep;
  in.lastDeckPanel = ws.hydro.lastDeckPanel;
  return in;
}

std::string ExportWriteFailedMessage(const std::string& path) {
  return "The file \"" + path +
         "\" could not be written. Check that the folder exists and may be written to, close the file "
         "if another program holds it, and try again.";
}

std::string ExportPanelDxf(const Workspace& ws, const std::string& path) {
  if (!ws.panelLayout.open) return kNoLayoutMessage;
  std::string error;
  const std::string text = PanelLayoutDxf(ws.panelLayout, ws.design, PanelLayoutExportInputs(ws), error);
  if (!error.empty()) return error;
  return writeWhole(path, text);
}

std::string ExportPanelOffsets(const Workspace& ws, const std::string& path, OffsetsFormat format) {
  if (!ws.panelLayout.open) return kNoLayoutMessage;
  std::string error;
  const std::string text =
      offsetsTableText(PanelLayoutOffsets(ws.panelLayout, ws.design, ws.hydro.lastDeckPanel), format, error);
  if (!error.empty()) return error;
  return writeWhole(path, text);
}

std::string FullSizeImageStamp(const Workspace& ws) { return "Korvanel " + ws.programVersion; }

std::string ExportFullSizeImage(const Workspace& ws, PictureSurface& tile, const FullSizeImagePlan& plan,
                                const std::string& path, const std::function<void(int)>& progress,
                                const TileRowReader& readRow) {
  if (!ws.panelLayout.open) return kNoLayoutMessage;
  if (path.empty()) return "No file name was given.";
  std::string bytes;
  const ByteSink sink = [&bytes](const std::uint8_t* data, std::size_t size) {
    bytes.append(reinterpret_cast<const char*>(data), size);
    return true;
  };
  const std::string message =
      WriteFullSizeImage(tile, plan, ws.panelLayout, ws.design, ws.hydro, PanelLayoutDrawInputs(ws),
                         FullSizeImageStamp(ws), progress, sink, readRow);
  if (!message.empty()) return message;
  return writeWhole(path, bytes);
}

}  // namespace kv
