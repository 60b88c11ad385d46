/*
 * Builds the text of a two-dimensional DXF drawing as pairs of lines, a group code and then its
 * value. The constructor writes the fixed prologue, the entity methods add polylines and points,
 * and finish() closes the sections. Every line passes through line(), which either grows one
 * buffer or hands it to the sink in pieces of about 64 KiB. xy() subtracts the origin and records
 * an error on a coordinate that is not finite, and after that flush() sends nothing more. The free
 * helpers find the print area's corner, test points against it and join a plate's edges and joints
 * into one closed outline.
 */
#include "core/export/dxf_2d.h"

#include <cmath>
#include <utility>

#include "core/numbers/numbers.h"

namespace kv {

// Takes the smaller coordinate on each axis on its own, so a = (10, 40) and b = (2, 50) give (2,
// 40), whichever corner was given first.
Point2D printAreaOrigin(Point2D a, Point2D b) {
  Point2D o;
  o.x = a.x < b.x ? a.x : b.x;
  o.y = a.y < b.y ? a.y : b.y;
  return o;
}

bool insidePrintArea(Point2D p, Point2D a, Point2D b) {
  // The test is strict on both sides and works with the edges in either order; when e1 equals e2
  // neither test can hold, so an area of no width contains nothing.
  auto between = [](double v, double e1, double e2) { return (e1 < v && v < e2) || (e2 < v && v < e1); };
  return between(p.x, a.x, b.x) && between(p.y, a.y, b.y);
}

std::string dxfNumber(double v) { return formatSignedNumber(v); }

std::string dxfLayer(const std::string& word, int number, const std::string& tail) {
  return word + " " + formatSignedInt(number) + tail;
}

namespace {

// The fixed part of the file up to the start of the entities, as pairs of
// group code and value.
constexpr const char* kPrologue[][2] = {
    {"999", "Ostervale LLC"},
    {"999", "DXF file created with Korvanel"},
    {"999", "Korvanel panel layout"},
    {"999", "Full-size plans in inches"},
    {"0", "SECTION"},
    {"2", "HEADER"},
    {"9", "$ACADVER"},
    {"1", "AC1006"},
    {"9", "$MEASUREMENT"},
    {"70", "0"},
    {"9", "$INSUNITS"},
    {"70", "1"},
    {"9", "$INSBASE"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"30", "0.0"},
    {"9", "$EXTMIN"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"9", "$EXTMAX"},
    {"10", "96.0"},
    {"20", "48.0"},
    {"9", "$LIMMIN"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"9", "$LIMMAX"},
    {"10", "96.0"},
    {"20", "48.0"},
    {"0", "ENDSEC"},
    {"0", "SECTION"},
    {"2", "TABLES"},
    {"0", "TABLE"},
    {"2", "LTYPE"},
    {"70", "1"},
    {"0", "LTYPE"},
    {"2", "CONTINUOUS"},
    {"70", "64"},
    {"3", "SOLID LINE"},
    {"72", "65"},
    {"73", "0"},
    {"40", "0.000000"},
    {"0", "ENDTAB"},
    {"0", "TABLE"},
    {"2", "LAYER"},
    {"70", "6"},
    {"0", "LAYER"},
    {"2", "1"},
    {"70", "64"},
    {"62", "7"},
    {"6", "CONTINUOUS"},
    {"0", "ENDTAB"},
    {"0", "TABLE"},
    {"2", "STYLE"},
    {"70", "0"},
    {"0", "ENDTAB"},
    {"0", "ENDSEC"},
    {"0", "SECTION"},
    {"2", "BLOCKS"},
    {"0", "ENDSEC"},
    {"0", "SECTION"},
    {"2", "ENTITIES"},
};

}  // namespace

// The prologue goes through line() like any entity; with a sink it stays in the buffer until 64
// KiB collect or finish() flushes it.
Dxf2dWriter::Dxf2dWriter(Point2D origin, TextSink sink) : origin_(origin), sink_(std::move(sink)) {
  for (const auto& row : kPrologue) pair(row[0], row[1]);
}

void Dxf2dWriter::flush() {
  // A drawing with a bad number is never finished: nothing more is sent.
  if (!sinkFailed_ && error_.empty() && !sink_(text_)) sinkFailed_ = true;
  // The buffer is emptied even when nothing was sent, so after an error or a refused piece the
  // text stops growing and later pieces are dropped.
  text_.clear();
}

void Dxf2dWriter::line(const std::string& text) {
  text_ += text;
  text_ += "\r\n";
  // 1 << 16 is 65536 bytes; without a sink the text only grows, because finish() returns all of it
  // at once.
  if (sink_ && text_.size() >= 1 << 16) flush();
}

void Dxf2dWriter::pair(const char* code, const std::string& value) {
  line(code);
  line(value);
}

void Dxf2dWriter::xy(Point2D p) {
  // Coordinates become relative to the print area's lower-left corner: a layout point (50, 30)
  // with the origin at (2, 10) is written as (48, 20).
  const double x = p.x - origin_.x;
  const double y = p.y - origin_.y;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    // Both pairs are skipped and the entity is left without coordinates; error_ then keeps flush()
    // and finish() from giving out any more text.
    error_ = "A coordinate of the drawing is not a number; nothing was written.";
    return;
  }
  pair("10", dxfNumber(x));
  pair("20", dxfNumber(y));
}

void Dxf2dWriter::polyline(const std::string& layer, const std::vector<Point2D>& points) {
  pair("0", "POLYLINE");
  pair("8", layer);
  pair("62", "39");
  pair("6", "CONTINUOUS");
  // Group 66 set to 1 says that VERTEX entities follow, and the SEQEND below closes that sequence.
  pair("66", "1");
  pair("40", "0.00");
  pair("41", "0.00");
  for (const Point2D& p : points) {
    pair("0", "VERTEX");
    pair("8", layer);
    pair("62", "39");
    pair("6", "CONTINUOUS");
    xy(p);
  }
  pair("0", "SEQEND");
  pair("8", "0");
}

void Dxf2dWriter::stitchPoint(const std::string& layer, Point2D p) {
  pair("0", "POINT");
  pair("8", layer);
  xy(p);
  pair("30", "0.0");
  pair("39", ".001");
}

void Dxf2dWriter::bulkheadPoint(const std::string& layer, Point2D p) {
  pair("0", "POINT");
  pair("8", layer);
  // The thickness of 6 comes before the coordinates here, while stitchPoint writes its thickness
  // after the zero z.
  pair("39", "6");
  xy(p);
  pair("30", "0.0");
}

std::string Dxf2dWriter::finish() {
  // These two group codes keep the sign place of a written number.
  const std::string zero = formatSignedInt(0) + " ";
  // Closes the ENTITIES section that the prologue opened, then the file.
  line(zero);
  line("ENDSEC");
  line(zero);
  line("EOF");
  if (sink_) flush();
  // With a sink the text has already gone out, and with an error there is no valid text; either
  // way the caller gets "" and must look at error() or sinkFailed().
  if (!error_.empty() || sink_) return "";
  return std::move(text_);
}

std::vector<Point2D> plateOutlinePoints(const PlateOutline& plate, Point2D layoutPos) {
  auto fits = [](int count, const std::vector<Point3D>& list) {
    return count >= 0 && static_cast<std::size_t>(count) <= list.size();
  };
  // A count may be shorter than its list, and only that many points are used; edge 1 needs at
  // least one point because the closing point is its first.
  if (plate.edge1PieceCount < 1 || !fits(plate.edge1PieceCount, plate.edge1Piece) ||
      !fits(plate.edge2PieceCount, plate.edge2Piece) ||
      !fits(plate.startJointCount, plate.startJointOutline) ||
      !fits(plate.endJointCount, plate.endJointOutline))
    return {};
  std::vector<Point2D> out;
  auto add = [&](const Point3D& p) {
    Point2D q;
    q.x = p.x + layoutPos.x;
    q.y = p.y + layoutPos.y;
    out.push_back(q);
  };
  for (int j = 0; j < plate.edge1PieceCount; ++j) add(plate.edge1Piece[static_cast<std::size_t>(j)]);
  for (int j = 0; j < plate.endJointCount; ++j) add(plate.endJointOutline[static_cast<std::size_t>(j)]);
  // Edge 2 is added last point first: with 3 points on each edge and 2 in each joint, the outline
  // has 3 + 2 + 3 + 2 + 1 = 11 points.
  for (int j = plate.edge2PieceCount - 1; j >= 0; --j) add(plate.edge2Piece[static_cast<std::size_t>(j)]);
  for (int j = 0; j < plate.startJointCount; ++j) add(plate.startJointOutline[static_cast<std::size_t>(j)]);
  add(plate.edge1Piece[0]);
  return out;
}

}  // namespace kv
