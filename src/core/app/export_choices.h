// What the user gave the panel layout's export dialogs, kept by the
// workspace: the dialogs close with the layout window, the choices stay.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/export/offsets_table.h"

namespace kv {

enum class PanelExport { Image, Dxf, Offsets };

struct PanelExportChoices {
  // The file each export last wrote, or the user picked or typed, by
  // PanelExport. Kept while the design stays open; empty when the dialog is
  // to propose one.
  std::array<std::string, 3> paths;
  // That path came from the file dialog, which asked before replacing it.
  std::array<bool, 3> picked{};
  // The image's scale step and the offsets' number format, for the
  // program's run.
  int imageScale = 0;
  OffsetsFormat offsetsFormat = OffsetsFormat::InchDecimals;

  std::string& path(PanelExport kind) { return paths[static_cast<std::size_t>(kind)]; }
  bool& pickedPath(PanelExport kind) { return picked[static_cast<std::size_t>(kind)]; }
  // Another design in hand: its exports start from the proposed files.
  void forgetPaths() {
    paths = {};
    picked = {};
  }
};

}  // namespace kv
