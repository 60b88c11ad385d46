/*
 * Writes the hull as DXF text in one of two forms: 3DFACE entities from the mesh strips, transoms
 * and bulkheads, or chine polylines at a list of stations. All output goes through DxfText, which
 * either collects the whole text for take or hands it to a sink in pieces. Each writer opens with
 * writeHead and closes with writeTail. forEachFace drives both writeModel and dxfModelFaceCount,
 * so the count matches the faces written, and chineLine clamps every chine to its profile span
 * before writeChines draws it.
 */
#include "core/render3d/dxf_3d.h"

#include <cmath>
#include <cstddef>

#include "core/model/chine_queries.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

constexpr double kPi = 3.14159265;

// The file's text: collected whole without a sink, else handed to the sink
// a small piece at a time, so that memory does not grow with the file.
class DxfText {
 public:
  explicit DxfText(const TextSink* sink = nullptr) : sink_(sink) {}
  void pair(const char* code, const std::string& value) {
    out_ += code;
    out_ += "\r\n";
    out_ += value;
    out_ += "\r\n";
    // 1 << 16 is 65536 characters; without a sink nothing is flushed and out_ keeps growing.
    if (sink_ && out_.size() >= 1 << 16) flush();
  }
  void number(const char* code, double v) { pair(code, formatSignedNumber(v)); }
  // Used only on a DxfText made without a sink.
  std::string take() { return std::move(out_); }
  // Sends the rest to the sink; false when the sink refused any piece.
  bool flush() {
    // After one refusal the sink is not called again, but the buffer is still cleared, so memory
    // stays bounded and the result stays false.
    if (!failed_ && !(*sink_)(out_)) failed_ = true;
    out_.clear();
    return !failed_;
  }

 private:
  const TextSink* sink_;
  std::string out_;
  bool failed_ = false;
};

// $MEASUREMENT 0 and $INSUNITS 1 declare imperial units in inches, which match the inch
// coordinates written later; the ENTITIES section is left open for the caller and closed by
// writeTail.
void writeHead(DxfText& t, const char* comment) {
  t.pair("999", comment);
  t.pair("0", "SECTION");
  t.pair("2", "HEADER");
  t.pair("9", "$ACADVER");
  t.pair("1", "AC1006");
  t.pair("9", "$MEASUREMENT");
  t.pair("70", "0");
  t.pair("9", "$INSUNITS");
  t.pair("70", "1");
  t.pair("9", "$INSBASE");
  t.pair("10", "0.0");
  t.pair("20", "0.0");
  t.pair("30", "0.0");
  for (const char* name : {"$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX"}) {
    // "$EXTMAX" has 'M' and 'A' at indices 4 and 5, and "$EXTMIN" has 'M' and 'I', so only the two
    // MAX names get 1000.0.
    const bool max = name[4] == 'M' && name[5] == 'A';
    t.pair("9", name);
    t.pair("10", max ? "1000.0" : "0.0");
    t.pair("20", max ? "1000.0" : "0.0");
  }
  t.pair("0", "ENDSEC");
  t.pair("0", "SECTION");
  t.pair("2", "TABLES");
  t.pair("0", "TABLE");
  t.pair("2", "LTYPE");
  t.pair("70", "1");
  t.pair("0", "LTYPE");
  t.pair("2", "CONTINUOUS");
  t.pair("70", "64");
  t.pair("3", "SOLID LINE");
  t.pair("72", "65");
  t.pair("73", "0");
  t.pair("40", "0.000000");
  t.pair("0", "ENDTAB");
  t.pair("0", "TABLE");
  t.pair("2", "LAYER");
  t.pair("70", "6");
  t.pair("0", "LAYER");
  t.pair("2", "1");
  t.pair("70", "64");
  t.pair("62", "7");
  t.pair("6", "CONTINUOUS");
  t.pair("0", "ENDTAB");
  t.pair("0", "TABLE");
  t.pair("2", "STYLE");
  t.pair("70", "0");
  t.pair("0", "ENDTAB");
  t.pair("0", "ENDSEC");
  t.pair("0", "SECTION");
  t.pair("2", "BLOCKS");
  t.pair("0", "ENDSEC");
  t.pair("0", "SECTION");
  t.pair("2", "ENTITIES");
}

void writeTail(DxfText& t) {
  t.pair("0", "ENDSEC");
  t.pair("0", "EOF");
}

// A DXF point: x along the boat, y across, z up, inches.
struct DxfPoint {
  double x, y, z;
};

// A 3DFACE always carries the four corner groups 10..13, so forEachFace passes the third corner
// twice for a triangle.
void face(DxfText& t, int colour, const DxfPoint& a, const DxfPoint& b, const DxfPoint& c,
          const DxfPoint& d) {
  t.pair("0", "3DFACE");
  t.pair("8", "1");
  t.pair("62", formatSignedInt(colour) + " ");
  const DxfPoint* corners[4] = {&a, &b, &c, &d};
  const char* codes[4][3] = {{"10", "20", "30"}, {"11", "21", "31"}, {"12", "22", "32"}, {"13", "23", "33"}};
  for (int i = 0; i < 4; ++i) {
    t.number(codes[i][0], corners[i]->x);
    t.number(codes[i][1], corners[i]->y);
    t.number(codes[i][2], corners[i]->z);
  }
}

// Model y is up and z is across, so the two swap places; side -1 gives the mirrored half.
DxfPoint modelPoint(const Point3D& q, double side, double scale) {
  return {q.x * scale, side * q.z * scale, q.y * scale};
}

// The transom's vertex positions, or nothing when it names a missing vertex.
std::vector<Point3D> transomPoints(const Design& d, const Transom& t) {
  std::vector<Point3D> out;
  for (const std::int16_t id : t.vertices) {
    // One bad vertex drops the whole transom, because an empty list makes no segment pairs.
    if (!d.validVertex(id)) return {};
    out.push_back(d.vertices[static_cast<std::size_t>(id)].pos);
  }
  return out;
}

template <class Visit>
void forEachFace(const MeshStore& mesh, const Design& d, Visit&& visit) {
  // Colours: panel p takes p, its mirror P + p, the bow transom 2P + 1, the stern 2P + 2 and
  // bulkhead f 2P + 2 + f; with P = 3 the bow is 7 and bulkhead 1 is 9.
  const int P = mesh.panelCount;
  const double scale = d.modelScale;
  const double dd = 5.0 / 1000.0;
  for (int p = 1; p <= P; ++p) {
    // Each panel is pulled 0.005 model units against the direction (sin th, cos th) in the across
    // and up axes, with th stepping through the half turn: with P = 3, panel 1 has th = pi / 4 and
    // moves about 0.0035 on each axis.
    const double th = (kPi / (P + 1)) * p;
    const auto row = mesh.strip(p);
    const int last = mesh.panelStripVertCounts[static_cast<std::size_t>(p)];
    // A row shorter than its stated count would be read past its end, so the strip is skipped.
    if (row.size() < static_cast<std::size_t>(last) + 1) continue;
    auto front = [&](int k) {
      const LitVertex& v = row[static_cast<std::size_t>(k)];
      return DxfPoint{v.x * scale, (v.z - dd * std::sin(th)) * scale, (v.y - dd * std::cos(th)) * scale};
    };
    auto mirror = [&](int k) {
      const LitVertex& v = row[static_cast<std::size_t>(k)];
      return DxfPoint{v.x * scale, -(v.z - dd * std::sin(th)) * scale, (v.y - dd * std::cos(th)) * scale};
    };
    for (int a = 2; a <= last; ++a) {
      // Facet a is points a - 2, a - 1 and a; the corner order flips with a's parity so that
      // neighbouring triangles wind the same way, and the mirror reverses each order because
      // mirroring flips the winding.
      if (a % 2 == 0) {
        visit(p, front(a - 2), front(a - 1), front(a), front(a));
        visit(P + p, mirror(a), mirror(a - 1), mirror(a - 2), mirror(a - 2));
      } else {
        visit(p, front(a), front(a - 1), front(a - 2), front(a - 2));
        visit(P + p, mirror(a - 2), mirror(a - 1), mirror(a), mirror(a));
      }
    }
  }
  auto across = [&](int colour, const Point3D& a, const Point3D& b, bool bowOrder) {
    if (bowOrder) {
      // Each segment becomes a quad from the modelled side to its mirror; bow and stern list the
      // corners in opposite order.
      visit(colour, modelPoint(a, 1, scale), modelPoint(b, 1, scale), modelPoint(b, -1, scale),
            modelPoint(a, -1, scale));
    } else {
      visit(colour, modelPoint(b, 1, scale), modelPoint(a, 1, scale), modelPoint(a, -1, scale),
            modelPoint(b, -1, scale));
    }
  };
  if (d.bowTransomPresent != 0) {
    const auto pts = transomPoints(d, d.bowTransom);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) across(2 * P + 1, pts[i], pts[i + 1], true);
  }
  if (d.sternTransomPresent != 0) {
    const auto pts = transomPoints(d, d.sternTransom);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) across(2 * P + 2, pts[i], pts[i + 1], false);
  }
  for (int f = 1; f <= d.bulkheadCount(); ++f) {
    const auto& pts = d.bulkheads[static_cast<std::size_t>(f)].points;
    // Bulkhead points are paired from index 1, so point 0 forms no face.
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) across(2 * P + 2 + f, pts[i], pts[i + 1], false);
  }
}

}  // namespace

namespace {

void writeModel(DxfText& t, const MeshStore& mesh, const Design& d) {
  writeHead(t, "Korvanel - 3D DXF");
  forEachFace(mesh, d,
              [&](int colour, const DxfPoint& a, const DxfPoint& b, const DxfPoint& c, const DxfPoint& e) {
                face(t, colour, a, b, c, e);
              });
  writeTail(t);
}

// Declared ahead so that dxfWireFrameText can call it; the definition comes after chineLine.
void writeWireFrame(DxfText& t, const Design& d, const std::vector<Station>& stations);

// The chines, last first, each as its mirror image and itself; `chine`
// gives chine n's points from the last station to station 0.
template <class ChinePoints>
void writeChines(DxfText& t, const Design& d, ChinePoints&& chine) {
  writeHead(t, "Korvanel - 3D WIREFRAME DXF");
  const double scale = d.modelScale;
  std::vector<Point3D> points;
  for (int n = d.chineCount(); n >= 1; --n) {
    chine(n, points);
    for (const double side : {-1.0, 1.0}) {
      t.pair("0", "POLYLINE");
      t.pair("8", "0");
      t.pair("62", "33");
      t.pair("66", "1");
      t.pair("10", "0.0");
      t.pair("20", "0.0");
      t.pair("30", "0.0");
      // 70 8 marks a 3D polyline and 66 1 says that VERTEX entities follow up to SEQEND; each
      // vertex's 70 32 marks it as a 3D polyline vertex.
      t.pair("70", "8");
      for (const Point3D& q : points) {
        t.pair("0", "VERTEX");
        t.pair("8", "1");
        t.pair("62", "0");
        t.number("10", q.x * scale);
        t.number("20", side * q.z * scale);
        t.number("30", q.y * scale);
        t.pair("70", "32");
      }
      t.pair("0", "SEQEND");
    }
  }
  writeTail(t);
}

}  // namespace

std::string dxfModelText(const MeshStore& mesh, const Design& d) {
  DxfText t;
  writeModel(t, mesh, d);
  return t.take();
}

bool WriteDxfModel(const MeshStore& mesh, const Design& d, const TextSink& sink) {
  DxfText t(&sink);
  writeModel(t, mesh, d);
  return t.flush();
}

std::string dxfWireFrameText(const Design& d, const std::vector<Station>& stations) {
  DxfText t;
  writeWireFrame(t, d, stations);
  return t.take();
}

// Runs the same walk as writeModel without writing anything, so the count equals the number of
// 3DFACE entities in the file.
int dxfModelFaceCount(const MeshStore& mesh, const Design& d) {
  int n = 0;
  forEachFace(mesh, d, [&](int, const DxfPoint&, const DxfPoint&, const DxfPoint&, const DxfPoint&) { ++n; });
  return n;
}

namespace {

// Chine points from the last station to station 0, running from where the
// chine ends to where it starts: `at(k)` gives station k's x and its section
// point of the chine; the stations at or beyond the chine's end give its end
// point, those at or ahead of its start its start point, each once.
template <class At>
void chineLine(const ChineProfileSpan& span, std::size_t stationCount, At at, std::vector<Point3D>& points) {
  points.clear();
  // k-- > 0 counts down from stationCount - 1 to 0 and runs no pass for zero stations, so the
  // unsigned counter never wraps in the test.
  for (auto k = stationCount; k-- > 0;) {
    const auto [x, section] = at(k);
    // The end is tested first, so a station that is both past the end and ahead of the start takes
    // the end point.
    const bool ended = span.end.reaches && x >= span.end.x;
    const bool notStarted = !ended && span.start.reaches && x <= span.start.x;
    const Point3D q = ended ? span.end.point : notStarted ? span.start.point : section;
    // Section points always go in, but clamped points only when they differ from the previous one,
    // so five stations past the end give the end point once.
    if (points.empty() || !(ended || notStarted) || !(points.back() == q)) points.push_back(q);
  }
}

void writeWireFrame(DxfText& t, const Design& d, const std::vector<Station>& stations) {
  const std::vector<ChineProfileSpan> spans = ChineProfileSpans(d);
  writeChines(t, d, [&](int n, std::vector<Point3D>& points) {
    // A station whose section holds no point of the chine gives none.
    std::vector<const Station*> holding;
    for (const Station& st : stations) {
      if (st.points.size() > static_cast<std::size_t>(n)) holding.push_back(&st);
    }
    chineLine(
        spans[static_cast<std::size_t>(n)], holding.size(),
        [&](std::size_t k) {
          const Point3D& q = holding[k]->points[static_cast<std::size_t>(n)];
          return std::pair{holding[k]->x, Point3D{q.x, q.y, q.z}};
        },
        points);
  });
}

}  // namespace

bool WriteDxfWireFrameAt(const Design& d, const std::vector<double>& stationXs, const TextSink& sink) {
  DxfText t(&sink);
  const ChineStationCutter cutter(d);
  const int stern = d.endVertices[2];
  const std::vector<ChineProfileSpan> spans = ChineProfileSpans(d);
  writeChines(t, d, [&](int n, std::vector<Point3D>& points) {
    chineLine(
        spans[static_cast<std::size_t>(n)], stationXs.size(),
        [&](std::size_t k) {
          // The last station closes every chine at the stern's own vertex, as
          // the section pass does.
          if (k + 1 == stationXs.size() && d.validVertex(stern)) {
            const Point3D& v = d.vertices[static_cast<std::size_t>(stern)].pos;
            return std::pair{stationXs[k], Point3D{v.x, v.y, v.z}};
          }
          const Point3D q = cutter.pointAt(n, stationXs[k]);
          // The cut point's own x is replaced by the station's x, so every vertex lies exactly on
          // its station.
          return std::pair{stationXs[k], Point3D{stationXs[k], q.y, q.z}};
        },
        points);
  });
  return t.flush();
}

}  // namespace kv
