#include "core/export/offsets_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/geometry/small_helpers.h"
#include "core/numbers/numbers.h"

namespace kv {

std::string offsetsNumber(double inches, OffsetsFormat format) {
  const double r = roundHalfEven(inches, 2);
  switch (format) {
    case OffsetsFormat::InchFractions:
      return FormatFraction(r, 16, false);
    case OffsetsFormat::Centimetres:
      return formatShownNumber(r * 2.54);
    case OffsetsFormat::InchDecimals:
      break;
  }
  return formatShownNumber(r);
}

namespace {

class Table {
 public:
  Table(OffsetsFormat f, const TextSink& sink) : format_(f), sink_(sink) {}
  void line(const std::string& s) {
    text_ += s;
    text_ += "\r\n";
    if (sink_ && text_.size() >= 1 << 16) flush();
  }
  // Sends what is collected to the sink; false once the sink refused.
  bool flush() {
    if (!sinkFailed_ && !sink_(text_)) sinkFailed_ = true;
    text_.clear();
    return !sinkFailed_;
  }
  // Adds a value and the ", " that follows it.
  void append(std::string& row, double v) {
    if (!std::isfinite(v)) bad_ = true;
    row += offsetsNumber(v, format_);
    row += ", ";
  }
  std::string num(double v) {
    if (!std::isfinite(v)) bad_ = true;
    return offsetsNumber(v, format_);
  }
  bool bad() const { return bad_; }
  std::string take() { return std::move(text_); }

 private:
  OffsetsFormat format_;
  const TextSink& sink_;
  std::string text_;
  bool bad_ = false;
  bool sinkFailed_ = false;
};

// One edge of a panel as its X and Y rows show it: a point the same as the
// one before it in the row, as written, is written once.
class EdgeRows {
 public:
  void add(Table& t, double x, double y) {
    std::string xs = t.num(x), ys = t.num(y);
    if (!xs_.empty() && xs_.back() == xs && ys_.back() == ys) return;
    xs_.push_back(std::move(xs));
    ys_.push_back(std::move(ys));
  }
  // The row's head, then the values, each followed by ", " but the last
  // when `closed`.
  static std::string row(const char* head, const std::vector<std::string>& values, bool trailing) {
    std::string r = head;
    for (std::size_t i = 0; i < values.size(); ++i) {
      r += values[i];
      if (trailing || i + 1 < values.size()) r += ", ";
    }
    return r;
  }
  const std::vector<std::string>& xs() const { return xs_; }
  const std::vector<std::string>& ys() const { return ys_; }

 private:
  std::vector<std::string> xs_, ys_;
};

bool writeTable(Table& t, const OffsetsInput& in, OffsetsFormat format, std::string& error);

// The strip points 1..m - 1 at which the panel's two edges begin and end
// away from its end vertices: on each edge (odd points the top, even ones
// the bottom) the first point that is not the first end vertex (point 1) and
// the last that is not the second (point m). Where a panel begins with a
// straight cut (a wizard's deck panel behind the cockpit) or ends at a
// transom, they are corners of the plate that carry no mark of their own.
// 0 stands for none.
std::array<int, 4> edgeEnds(const std::vector<Point3D>& s, int m) {
  auto same = [&](int j, int k) {
    return s[static_cast<std::size_t>(j)].x == s[static_cast<std::size_t>(k)].x &&
           s[static_cast<std::size_t>(j)].y == s[static_cast<std::size_t>(k)].y;
  };
  auto first = [&](int from) {
    for (int j = from; j <= m - 1; j += 2)
      if (!same(j, 1)) return j;
    return 0;
  };
  auto last = [&](int from) {
    for (int j = from; j >= 2; j -= 2)
      if (!same(j, m)) return j;
    return 0;
  };
  const int lastOdd = (m - 1) % 2 == 1 ? m - 1 : m - 2;
  const int lastEven = (m - 1) % 2 == 0 ? m - 1 : m - 2;
  return {first(3), first(2), last(lastOdd), last(lastEven)};
}

}  // namespace

std::string offsetsTableText(const OffsetsInput& in, OffsetsFormat format, std::string& error) {
  const TextSink none;
  Table t(format, none);
  if (!writeTable(t, in, format, error)) return "";
  return t.take();
}

bool WriteOffsetsTable(const OffsetsInput& in, OffsetsFormat format, const TextSink& sink,
                       std::string& error) {
  Table t(format, sink);
  return writeTable(t, in, format, error) && t.flush();
}

namespace {

bool writeTable(Table& t, const OffsetsInput& in, OffsetsFormat format, std::string& error) {
  const std::string notWhole = "The layout is not complete; the offsets table was not written.";
  t.line("Created with Korvanel");
  t.line("Ostervale LLC");
  t.line("This is a comma delimited text file. Import it into a spreadsheet for best results.");
  t.line(format == OffsetsFormat::Centimetres ? "All units are cm. 1 cm = 0.393700787 in"
                                              : "All units are inches. 1 inch = 2.54 cm");
  t.line("");
  t.line("");
  t.line("Panels");
  const int panelCount = static_cast<int>(in.panels.size());
  for (int p = 1; p <= panelCount; ++p) {
    const OffsetsPanel& panel = in.panels[static_cast<std::size_t>(p - 1)];
    const int m = static_cast<int>(panel.strip.size()) - 1;
    if (m < 2) {
      error = notWhole;
      return false;
    }
    auto X = [&](int j) {
      return static_cast<double>(panel.layoutX) + panel.strip[static_cast<std::size_t>(j)].x;
    };
    auto Y = [&](int j) {
      return static_cast<double>(panel.layoutY) + panel.strip[static_cast<std::size_t>(j)].y;
    };
    t.line("Panel " + formatSignedInt(p));
    // A point that is both a vertex and a stitch station, and the run of
    // strip points that a panel's pointed end repeats, are written once.
    // Besides the vertex and stitch points, every corner of the outline: an
    // edge's own end points where it does not end at the panel's end vertex.
    const std::array<int, 4> ends = edgeEnds(panel.strip, m);
    EdgeRows top, bottom;
    bottom.add(t, X(1), Y(1));
    for (int j = 1; j <= m - 1; ++j) {
      const Point3D& s = panel.strip[static_cast<std::size_t>(j)];
      const bool end = std::find(ends.begin(), ends.end(), j) != ends.end();
      if (s.tag2 == -1 || s.tag1 == -1 || end) (j % 2 == 1 ? top : bottom).add(t, X(j), Y(j));
    }
    top.add(t, X(m), Y(m));
    t.line(EdgeRows::row("Top Line, X Values,", top.xs(), false));
    t.line(EdgeRows::row("Top Line, Y Values,", top.ys(), false));
    t.line(EdgeRows::row("Bottom Line, X Values,", bottom.xs(), true));
    t.line(EdgeRows::row("Bottom Line, Y Values,", bottom.ys(), true));
  }
  t.line(",,");
  t.line(",,");
  t.line("Bulkheads");
  t.line(",,");
  const double s = in.modelScale;
  const Point2D o = in.origin;
  for (std::size_t b = 0; b < in.bulkheads.size(); ++b) {
    const OffsetsBulkhead& bh = in.bulkheads[b];
    if (static_cast<int>(bh.points.size()) < panelCount + 2 || in.lastDeckPanel < 0 ||
        in.lastDeckPanel > panelCount) {
      error = notWhole;
      return false;
    }
    const Point2D P = bh.placement;
    auto S = [&](int q) { return bh.points[static_cast<std::size_t>(q)]; };
    auto y = [&](int q) { return s * S(q).y + P.y - in.waterLevel - o.y; };
    const double xc = P.x - o.x;
    t.line("Bulkhead " + formatSignedInt(static_cast<long long>(b) + 1));
    std::string rx = ",X Values,", ry = ",Y Values,";
    t.append(rx, xc);
    t.append(ry, y(1));
    // Every real corner is kept on both sides alike: only a point on top of
    // the previous chine's point is dropped.
    std::vector<int> kept;
    for (int q = 1; q <= panelCount + 1; ++q)
      if (S(q).z != S(q - 1).z || S(q).y != S(q - 1).y) kept.push_back(q);
    for (int q : kept) {
      t.append(rx, s * S(q).z + P.x - o.x);
      t.append(ry, y(q));
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
      if (*it > panelCount) continue;  // the keel point lies on the centre line once
      t.append(rx, -s * S(*it).z + P.x - o.x);
      t.append(ry, y(*it));
    }
    t.append(rx, xc);
    t.append(ry, y(1));
    t.line(rx);
    t.line(ry);
    t.line(" ");
    t.line(",Center Waterline Point");
    t.line(",,X Value, " + t.num(xc));
    t.line(",,Y Value, " + t.num(P.y - o.y));
    t.line(" ");
    t.line(",Gunwale Center Point");
    t.line(",,X Value, " + t.num(xc));
    t.line(",,Y Value, " + t.num(y(in.lastDeckPanel + 1)));
  }
  if (in.sternTransom) {
    if (in.transomFlat.empty()) {
      error = notWhole;
      return false;
    }
    const Point2D L = in.transomLayoutPos;
    t.line("Transom " + formatSignedInt(static_cast<long long>(in.bulkheads.size()) + 1));
    std::string rx = ",X Values,", ry = ",Y Values,";
    for (const Point2D& p : in.transomFlat) {
      t.append(rx, s * p.y + L.x - o.x);
      t.append(ry, s * p.x + L.y - o.y);
    }
    for (std::size_t i = in.transomFlat.size() - 1; i-- > 0;) {
      const Point2D& p = in.transomFlat[i];
      t.append(rx, s * p.y + L.x - o.x);
      t.append(ry, -s * p.x + L.y - o.y);
    }
    t.line(rx);
    t.line(ry);
  }
  if (t.bad()) {
    error = "A value of the layout is not a number; the offsets table was not written.";
    return false;
  }
  error.clear();
  return true;
}

}  // namespace

}  // namespace kv
