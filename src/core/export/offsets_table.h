// The offsets table of the panel layout: comma-separated text for a
// spreadsheet, every developed panel as four rows of values along its two
// edges, every bulkhead as its outline with two reference points, and the
// stern transom as its outline. Lines end with CR LF; numbers use "." always,
// since a "," would split the fields.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/whole_file.h"

namespace kv {

enum class OffsetsFormat { InchDecimals, InchFractions, Centimetres };

// A length in inches as the table writes it: rounded to the hundredth
// (halves to even), then as decimals, as whole inches and sixteenths, or in
// centimetres.
std::string offsetsNumber(double inches, OffsetsFormat format);

struct OffsetsPanel {
  float layoutX = 0.0f;
  float layoutY = 0.0f;
  // The developed strip, points 1..M (element 0 unused): odd points on the
  // first edge, even ones on the second; tag2 -1 marks a vertex station,
  // tag1 -1 a stitch station.
  std::vector<Point3D> strip;
};

struct OffsetsBulkhead {
  Point2D placement;            // centre line x, waterline y (layout inches)
  std::vector<Point3D> points;  // section points per chine 0..panelCount+1, hull lengths
};

struct OffsetsInput {
  double modelScale = 0.0;
  double waterLevel = 0.0;
  int lastDeckPanel = 0;
  Point2D origin;                    // the print area's lower-left corner
  std::vector<OffsetsPanel> panels;  // panel p is panels[p - 1]
  std::vector<OffsetsBulkhead> bulkheads;
  bool sternTransom = false;
  Point2D transomLayoutPos;
  std::vector<Point2D> transomFlat;  // real vertices only, hull lengths
};

// The whole table, or "" with `error` set when the input is not whole (a
// short strip or bulkhead section, a number that is not finite).
std::string offsetsTableText(const OffsetsInput& in, OffsetsFormat format, std::string& error);

// The same table written to `sink` as it goes. false when it is not whole:
// `error` says why, or is empty when the sink refused a piece.
bool WriteOffsetsTable(const OffsetsInput& in, OffsetsFormat format, const TextSink& sink,
                       std::string& error);

}  // namespace kv
