/*
 * Reads and writes the imported-hull block that ends a "1.5" design file, one value a line.
 * ReadYakBlock and the ImportedDesign overload of WriteYakBlock walk the same fields in the same
 * order, so a field added, dropped or moved in one must be changed in the other too. The block
 * opens with a flag: a lone 0 means no imported hull, and reading it clears d.imported. Otherwise
 * the two list counts come next, so the reader can check that both lists fit the rest of the file
 * before allocating them. The Design overload writes the lone 0 or hands off to the ImportedDesign
 * overload, which the generated-design writer also calls directly.
 */
#include "core/model/design_file_yak.h"

#include "core/model/design_file_lines.h"
#include "core/model/design_file_text.h"
#include "core/model/imported_sections.h"

namespace kv {
namespace {

// Whole numbers that the generator writes as doubles come back rounded.
double wholeNumber(DesignLines& in, const char* what) { return in.toInteger(what); }

// Sets only x and y; z and any tags keep whatever the point already held.
void readXY(DesignLines& in, Point3D& p, const char* what) {
  p.x = wholeNumber(in, what);
  p.y = wholeNumber(in, what);
}

// Element 0 is not stored: the curve is zeroed first and points 1..N-1 are read, so an array of N
// points takes 2(N-1) lines, for example 14 lines when N is 8.
template <std::size_t N>
void readCurve(DesignLines& in, std::array<Point3D, N>& curve, const char* what) {
  curve = {};
  for (std::size_t i = 1; i < N; ++i) readXY(in, curve[i], what);
}

// Eleven lines in all: kind, name, five integers into slots 1..5 (slot 0 stays as the reset left
// it), then start and end as x,y pairs.
void readDeckSegment(DesignLines& in, YakDeckSegment& s) {
  s = YakDeckSegment{};
  s.kind = in.toInteger("deck segment kind");
  s.name = in.toText("deck segment name");
  for (std::size_t i = 1; i <= 5; ++i) s.integers[i] = in.toInteger("deck segment value");
  s.start.x = wholeNumber(in, "deck segment start");
  s.start.y = wholeNumber(in, "deck segment start");
  s.end.x = wholeNumber(in, "deck segment end");
  s.end.y = wholeNumber(in, "deck segment end");
}

void line(std::string& out, const std::string& text) { AppendDesignLine(out, text); }
void line(std::string& out, long v) { AppendDesignInteger(out, v); }
void number(std::string& out, double v) { AppendDesignNumber(out, v); }

void writeXY(std::string& out, const Point3D& p) {
  number(out, p.x);
  number(out, p.y);
}

// Skips element 0 exactly as readCurve does, so the two stay line for line.
template <std::size_t N>
void writeCurve(std::string& out, const std::array<Point3D, N>& curve) {
  for (std::size_t i = 1; i < N; ++i) writeXY(out, curve[i]);
}

void writeDeckSegment(std::string& out, const YakDeckSegment& s) {
  line(out, s.kind);
  line(out, s.name);
  for (std::size_t i = 1; i <= 5; ++i) line(out, s.integers[i]);
  number(out, s.start.x);
  number(out, s.start.y);
  number(out, s.end.x);
  number(out, s.end.y);
}

}  // namespace

void ReadYakBlock(DesignLines& in, Design& d) {
  // On 0 the block is this one line, and any imported hull the design held is dropped.
  if (in.toFlag("imported design flag") == 0) {
    d.imported.reset();
    return;
  }
  ImportedDesign yak;
  // The second arguments match the lines each item takes below: one per integer, nine per section
  // (its position and four x,y controls).
  const int integers = in.count("imported integer count", 1);
  const int sections = in.count("imported section count", 9);
  yak.yakFormLayoutCount = in.toInteger("imported form layout count");
  // Counts of both lists are known now: check that the block's fixed part
  // and both lists fit in what is left before allocating them.
  const std::size_t fixedLines = 167 - 4;
  // 167 is the whole block without its two lists, and the 4 subtracted are the flag and three
  // counts already read. The left < fixedLines test comes first so that left - fixedLines cannot
  // wrap below zero, and the sum is taken in size_t so it cannot overflow an int. With 2 integers
  // and 3 sections, at least 163 + 2 + 27 = 192 lines must remain.
  const std::size_t left = in.remaining();
  if (left < fixedLines ||
      static_cast<std::size_t>(integers) + 9 * static_cast<std::size_t>(sections) > left - fixedLines) {
    in.fail("imported design block larger than the file can hold");
  }
  // One more than the count, because element 0 is unused and the loops below index from 1.
  yak.yakIntegerSet.assign(static_cast<std::size_t>(integers) + 1, 0);
  yak.yakSections.assign(static_cast<std::size_t>(sections) + 1, YakSection{});
  yak.yakHeaderText1 = in.toText("imported header text");
  yak.yakHeaderText2 = in.toText("imported header text");
  yak.yakHeaderText3 = in.toText("imported header text");
  yak.yakHeaderInteger = in.leadingInteger("imported header integer");
  yak.yakLengthMm = wholeNumber(in, "imported length in millimetres");
  yak.yakLength = wholeNumber(in, "imported length");
  yak.yakWaterline = wholeNumber(in, "imported waterline");
  for (std::size_t i = 1; i <= 14; ++i) yak.yakHeaderIntegers[i] = in.toInteger("imported header integers");
  for (int i = 1; i <= integers; ++i)
    yak.yakIntegerSet[static_cast<std::size_t>(i)] = in.toInteger("imported integer");
  for (std::size_t i = 1; i <= 4; ++i) yak.yakHeaderReals[i] = in.toDouble("imported header real");
  for (int i = 1; i <= sections; ++i) {
    YakSection& s = yak.yakSections[static_cast<std::size_t>(i)];
    s.stationX = wholeNumber(in, "imported section position");
    for (std::size_t k = 1; k <= 4; ++k) {
      s.controls[k].x = wholeNumber(in, "imported section control");
      s.controls[k].y = wholeNumber(in, "imported section control");
    }
  }
  readCurve(in, yak.yakCurve1, "imported curve 1");
  readCurve(in, yak.yakCurve2, "imported curve 2");
  readCurve(in, yak.yakCurve3, "imported curve 3");
  yak.yakDeckSegmentCount = in.toInteger("imported deck segment count");
  readDeckSegment(in, yak.yakDeckSegmentA);
  readDeckSegment(in, yak.yakDeckSegmentB);
  readDeckSegment(in, yak.yakDeckSegmentC);
  readXY(in, yak.yakDeckStart[1], "imported deck start");
  // Only the first deck start and the last deck end carry the two tags, written right after that
  // point's x,y pair.
  yak.yakDeckStart[1].tag5 = in.toInteger("imported deck start tag");
  yak.yakDeckStart[1].tag6 = in.toInteger("imported deck start tag");
  for (std::size_t i = 2; i <= 4; ++i) readXY(in, yak.yakDeckStart[i], "imported deck start");
  for (std::size_t i = 1; i <= 4; ++i) readXY(in, yak.yakDeckEnd[i], "imported deck end");
  yak.yakDeckEnd[4].tag5 = in.toInteger("imported deck end tag");
  yak.yakDeckEnd[4].tag6 = in.toInteger("imported deck end tag");
  readCurve(in, yak.yakSheerZ, "imported sheer z curve");
  readCurve(in, yak.yakHull, "imported hull curve");
  readCurve(in, yak.yakSheer, "imported sheer curve");

  // Called on the local copy once the whole block is read; d.imported is set only after they run.
  BuildYakStations(yak);
  ComputeYakDeckHandles(yak);
  // Whether the hull can be cut into sections is the rule's (design_rule.h).
  d.imported = std::move(yak);
}

void WriteYakBlock(const Design& d, std::string& out) {
  if (!d.imported) {
    // The lone 0 is the flag that the reader takes as no imported hull.
    line(out, 0);
    return;
  }
  WriteYakBlock(*d.imported, out);
}

void WriteYakBlock(const ImportedDesign& yak, std::string& out) {
  line(out, 1);
  // The counts go before the lists, since the reader needs them to size its lists and check them
  // against the file.
  line(out, yak.yakIntegerSetCount());
  line(out, yak.yakSectionCount());
  line(out, yak.yakFormLayoutCount);
  line(out, yak.yakHeaderText1);
  line(out, yak.yakHeaderText2);
  line(out, yak.yakHeaderText3);
  line(out, yak.yakHeaderInteger);
  // Written as numbers but read back through toInteger, as nearly every value in this block is;
  // only the four header reals are read as doubles.
  number(out, yak.yakLengthMm);
  number(out, yak.yakLength);
  number(out, yak.yakWaterline);
  for (std::size_t i = 1; i <= 14; ++i) line(out, yak.yakHeaderIntegers[i]);
  for (int i = 1; i <= yak.yakIntegerSetCount(); ++i)
    line(out, yak.yakIntegerSet[static_cast<std::size_t>(i)]);
  for (std::size_t i = 1; i <= 4; ++i) number(out, yak.yakHeaderReals[i]);
  for (int i = 1; i <= yak.yakSectionCount(); ++i) {
    const YakSection& s = yak.yakSections[static_cast<std::size_t>(i)];
    number(out, s.stationX);
    for (std::size_t k = 1; k <= 4; ++k) {
      number(out, s.controls[k].x);
      number(out, s.controls[k].y);
    }
  }
  writeCurve(out, yak.yakCurve1);
  writeCurve(out, yak.yakCurve2);
  writeCurve(out, yak.yakCurve3);
  line(out, yak.yakDeckSegmentCount);
  writeDeckSegment(out, yak.yakDeckSegmentA);
  writeDeckSegment(out, yak.yakDeckSegmentB);
  writeDeckSegment(out, yak.yakDeckSegmentC);
  writeXY(out, yak.yakDeckStart[1]);
  line(out, yak.yakDeckStart[1].tag5);
  line(out, yak.yakDeckStart[1].tag6);
  for (std::size_t i = 2; i <= 4; ++i) writeXY(out, yak.yakDeckStart[i]);
  for (std::size_t i = 1; i <= 4; ++i) writeXY(out, yak.yakDeckEnd[i]);
  line(out, yak.yakDeckEnd[4].tag5);
  line(out, yak.yakDeckEnd[4].tag6);
  writeCurve(out, yak.yakSheerZ);
  writeCurve(out, yak.yakHull);
  writeCurve(out, yak.yakSheer);
}

}  // namespace kv
