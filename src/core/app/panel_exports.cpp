/*
 * Proposes export file names and builds the finishing messages for the panel layout's exports. It
 * also writes the layout as DXF, as an offsets table or as a full-size image. Each export refuses
 * a closed layout and streams its file through WriteExportFile. It returns "" on success or the
 * text to show, and the done messages are produced separately by PanelExportDoneMessage.
 */
#include "core/app/panel_exports.h"

#include <filesystem>

#include "core/app/panel_layout_commands.h"

namespace kv {
namespace {

// Nothing is exported from a layout that is not open: its development and
// places belong to the design it was opened on.
constexpr const char* kNoLayoutMessage = "The panel layout is not open: open it again to export.";

// The exports pass "" as `done`, so success yields an empty result.
std::string outcome(const ExportResult& r) { return r.written ? "" : r.message; }

// "1 ticked item lay" or "3 ticked items lay", and the rest of the sentence
// for one or for many.
std::string countSentence(int n, const char* one, const char* many) {
  // For n 3 this gives "3 ticked items " followed by the `many` text.
  return std::to_string(n) + (n == 1 ? " ticked item " : " ticked items ") + (n == 1 ? one : many);
}

}  // namespace

// For "/boats/sea.kvl" this gives "/boats/sea_panels.dxf" for DXF and "/boats/sea.gif" for the
// image. An unsaved design gets "Panels.gif", "Panels.dxf" or "Panels.csv" in the documents
// folder.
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
  // A design path with no stem, such as one ending in a separator, still gets a file name.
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

// The texts differ by kind: "Done!" for offsets and the image, "Done" for DXF, each followed by a
// count of the items left out or cut when there are any.
std::string PanelExportDoneMessage(const Workspace& ws, PanelExport kind, int scaleExponent) {
  const PanelLayout& l = ws.panelLayout;
  if (kind == PanelExport::Offsets) return "Done!";
  if (kind == PanelExport::Dxf) {
    // A closed layout counts as nothing left out.
    const int out = l.open ? DxfItemsLeftOut(l, ws.design) : 0;
    if (out == 0) return "Done";
    return "Done\n\n" + countSentence(out, "lay outside the print area and was left out.",
                                      "lay outside the print area and were left out.");
  }
  FullSizeImagePlan plan;
  // When the plan cannot be made, no cut count is given.
  if (!l.open || !PlanFullSizeImage(l, scaleExponent, plan).empty()) return "Done!";
  const double top = plan.yMax;
  // The print area runs down from the plan's top by whole sheets, and right from its left edge by
  // whole sheets, matching the tiles of the image.
  const double bottom = top - plan.tilesY * l.sheetHeight;
  const double left = plan.xMin;
  const double right = left + plan.tilesX * l.sheetWidth;
  const int cut = ImageItemsCut(l, ws.design, ws.hydro.lastDeckPanel, left, right, bottom, top);
  if (cut == 0) return "Done!";
  return "Done!\n\n" +
         countSentence(
             cut, "lay wholly or partly outside the print area's whole sheets and was cut at the edge.",
             "lay wholly or partly outside the print area's whole sheets and were cut at the edge.");
}

std::string ExportPanelDxf(const Workspace& ws, const std::string& path) {
  if (!ws.panelLayout.open) return kNoLayoutMessage;
  return outcome(WriteExportFile(
      path,
      [&](const TextSink& sink) {
        std::string error;
        // The writer reports its fault through `error`, which becomes the lambda's result.
        WritePanelLayoutDxf(ws.panelLayout, ws.design, PanelLayoutExportInputs(ws), sink, error);
        return error;
      },
      ""));
}

std::string ExportPanelOffsets(const Workspace& ws, const std::string& path, OffsetsFormat format) {
  if (!ws.panelLayout.open) return kNoLayoutMessage;
  return outcome(WriteExportFile(
      path,
      [&](const TextSink& sink) {
        std::string error;
        // The offsets are worked out from the open layout and then written in the chosen number
        // format.
        WriteOffsetsTable(PanelLayoutOffsets(ws.panelLayout, ws.design, ws.hydro.lastDeckPanel), format, sink,
                          error);
        return error;
      },
      ""));
}

// Text placed on the full-size image: the program name and its version.
std::string FullSizeImageStamp(const Workspace& ws) { return "Korvanel " + ws.programVersion; }

std::string ExportFullSizeImage(const Workspace& ws, PictureSurface& tile, const FullSizeImagePlan& plan,
                                const std::string& path, const std::function<void(int)>& progress,
                                const TileRowReader& readRow) {
  if (!ws.panelLayout.open) return kNoLayoutMessage;
  return outcome(WriteExportFile(
      path,
      [&](const TextSink& text) {
        // Feeds the image's bytes to the text sink unchanged, viewed as characters.
        const ByteSink sink = [&text](const std::uint8_t* data, std::size_t size) {
          return text(std::string_view(reinterpret_cast<const char*>(data), size));
        };
        return WriteFullSizeImage(tile, plan, ws.panelLayout, ws.design, ws.hydro, PanelLayoutDrawInputs(ws),
                                  FullSizeImageStamp(ws), progress, sink, readRow);
      },
      ""));
}

}  // namespace kv
