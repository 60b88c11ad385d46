// The two-dimensional DXF drawing of the panel layout (ASCII, release 10
// "AC1006", inches, CR LF lines): what lies inside the print area, shifted so
// that the print area's lower-left corner is the drawing's (0, 0).
#pragma once

#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/whole_file.h"
#include "core/panels/panel_records.h"

namespace kv {

// The print area's lower-left corner, whatever the order of its corners.
Point2D printAreaOrigin(Point2D a, Point2D b);

// True when p lies strictly inside the print area with corners a and b (a
// point on the border, or any point of an area of no width or height, is
// outside).
bool insidePrintArea(Point2D p, Point2D a, Point2D b);

// Writes the drawing's text: the fixed prologue on construction, then the
// entities, then finish() for the epilogue. Coordinates are given in layout
// inches; the writer subtracts the origin. Without a sink the text is
// collected and finish() returns it; with one it goes to the sink as it
// grows, a small piece at a time, and finish() returns "".
class Dxf2dWriter {
 public:
  explicit Dxf2dWriter(Point2D origin, TextSink sink = {});

  // An outline as a polyline on `layer`, its end on layer "0". The points
  // are written as given: a closed outline repeats its first point.
  void polyline(const std::string& layer, const std::vector<Point2D>& points);
  // A stitch mark: a point with a tiny thickness.
  void stitchPoint(const std::string& layer, Point2D p);
  // A bulkhead's reference point.
  void bulkheadPoint(const std::string& layer, Point2D p);

  // Ends the entities and the file; returns the whole text (without a
  // sink), or "" when a coordinate was not a finite number (then `error()`
  // says so).
  std::string finish();
  const std::string& error() const { return error_; }
  // The sink refused a piece: the file is incomplete.
  bool sinkFailed() const { return sinkFailed_; }

 private:
  void line(const std::string& text);
  void flush();
  void pair(const char* code, const std::string& value);
  void xy(Point2D p);

  Point2D origin_;
  TextSink sink_;
  std::string text_;
  std::string error_;
  bool sinkFailed_ = false;
};

// A computed number of the drawing: a blank before a value not below zero,
// no 0 before the point, at most 15 significant digits, a "." always.
std::string dxfNumber(double v);

// A layer name carrying a number: "Panel" and 3 give "Panel  3" (the number
// keeps its sign place).
std::string dxfLayer(const std::string& word, int number, const std::string& tail = "");

// A plate's closed outline in layout inches: edge 1 forward, the end joint,
// edge 2 backward, the start joint and edge 1's first point again. Empty
// when a count does not fit its list or edge 1 has no point.
std::vector<Point2D> plateOutlinePoints(const PlateOutline& plate, Point2D layoutPos);

}  // namespace kv
