// The panel layout as the exports see it: what lies in the print area as a
// 2D drawing, and the developed panels, bulkheads and stern transom as the
// offsets table's input. Both read the layout, the design and the passes'
// results as they are and change nothing.
#pragma once

#include <string>

#include "core/export/offsets_table.h"
#include "core/layout/panel_layout.h"
#include "core/model/hull_model.h"

namespace kv {

struct LayoutExportInputs {
  double stitchMarkLength = 0.25;  // inches
  double curveStep = 0.1;
  int lastDeckPanel = 0;  // the number of deck panels
};

// The whole DXF text of the print area: stitch marks of the plates and of
// the mirrored plates, the plates' and mirrored plates' outlines, the
// bulkheads, the stern transom and the centre-line profile, each as its
// check box and its place in the print area allow. "" with `error` set when
// a coordinate is not a finite number.
std::string PanelLayoutDxf(const PanelLayout& layout, const Design& d, const LayoutExportInputs& in,
                           std::string& error);

// The same drawing written to `sink` as it goes. false when it is not whole:
// `error` says why when a coordinate is not a finite number, and is empty
// when the sink refused a piece.
bool WritePanelLayoutDxf(const PanelLayout& layout, const Design& d, const LayoutExportInputs& in,
                         const TextSink& sink, std::string& error);

// The ticked plates, mirrored plates, bulkheads, stern transom and profile
// that the drawing leaves out because their place lies outside the print
// area.
int DxfItemsLeftOut(const PanelLayout& layout, const Design& d);

// The ticked developed panels, plates, mirrored plates, bulkheads and stern
// transom that the image cuts at its edge or leaves out: those not wholly
// within the rendered rectangle (layout inches). Panels 1..lastDeckPanel are
// the deck's.
int ImageItemsCut(const PanelLayout& layout, const Design& d, int lastDeckPanel, double left, double right,
                  double bottom, double top);

// The offsets table's input: the developed strips at the panels' places, the
// bulkheads' sections at their places and the stern transom's real
// vertices, measured from the print area's lower-left corner.
OffsetsInput PanelLayoutOffsets(const PanelLayout& layout, const Design& d, int lastDeckPanel);

}  // namespace kv
