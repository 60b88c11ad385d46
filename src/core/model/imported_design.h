// The imported design: a hull taken over from outside the program, held as
// cross-sections and curves in millimetres. Only design files of version
// "1.5" carry it; the imported-hull deck style of the wizard builds a kayak
// from it. The names keep the imported-hull module's "yak..." prefix so that
// the evaluation code and the file layout read alike.
//
// Lists keep the model's convention: element 0 is never data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry/points.h"

namespace kv {

// The imported hull's millimetres to the model's inches.
inline constexpr double kMmPerInch = 25.4;

// One cross-section of the imported hull.
struct YakSection {
  double stationX = 0.0;              // per cent of the hull curve's length, a whole number as read
  std::array<Point2D, 5> controls{};  // control points 1..4 (x, y); picked unused
  std::vector<Point3D> curve;         // left empty in yakStations
  std::array<Point3D, 7> points{};    // yakStations: entries 3..6 carry the four chains

  friend bool operator==(const YakSection&, const YakSection&) = default;
};

// One middle segment of the imported deck line.
struct YakDeckSegment {
  std::int16_t kind = 0;  // 1 = straight, anything else = curved
  std::string name;
  std::array<std::int16_t, 6> integers{};  // elements 1..5, carried unchanged
  Point2D start;                           // x, y
  Point2D end;                             // x, y

  friend bool operator==(const YakDeckSegment&, const YakDeckSegment&) = default;
};

// The whole imported-design state. Its presence in a Design is what the old
// program called yakLoaded.
struct ImportedDesign {
  std::vector<std::int16_t> yakIntegerSet{0};  // elements 1..count
  std::vector<YakSection> yakSections{YakSection{}};
  std::int16_t yakFormLayoutCount = 0;
  std::string yakHeaderText1;
  std::string yakHeaderText2;
  std::string yakHeaderText3;
  std::int16_t yakHeaderInteger = 0;
  double yakLengthMm = 0.0;  // carried
  double yakLength = 0.0;    // inches, a whole number: the wizard's boat length
  double yakWaterline = 0.0;
  std::array<std::int16_t, 15> yakHeaderIntegers{};  // elements 1..14
  std::array<double, 5> yakHeaderReals{};            // elements 1..4
  std::array<Point3D, 5> yakCurve1{};                // points 1..4: one cubic segment
  std::array<Point3D, 5> yakCurve2{};
  std::array<Point3D, 5> yakCurve3{};
  std::int16_t yakDeckSegmentCount = 0;  // how many of A, B, C are used
  YakDeckSegment yakDeckSegmentA;
  YakDeckSegment yakDeckSegmentB;
  YakDeckSegment yakDeckSegmentC;
  std::array<Point3D, 5> yakDeckStart{};  // points 1..4; point 1 carries tag5, tag6
  std::array<Point3D, 5> yakDeckEnd{};    // points 1..4; point 4 carries tag5, tag6
  std::array<Point3D, 11> yakSheerZ{};    // points 1..10: three cubic segments
  std::array<Point3D, 14> yakHull{};      // points 1..13: four cubic segments
  std::array<Point3D, 8> yakSheer{};      // points 1..7: two cubic segments

  // Derived when the design is read (BuildYakStations, ComputeYakDeckHandles).
  std::vector<YakSection> yakStations;  // elements 0..3n + 4
  double yakDeckStartHandle = 0.0;
  double yakDeckEndHandle = 0.0;
  double yakDeckSegmentHandleA = 0.0;
  double yakDeckSegmentHandleB = 0.0;
  double yakDeckSegmentHandleC = 0.0;

  int yakIntegerSetCount() const { return static_cast<int>(yakIntegerSet.size()) - 1; }
  int yakSectionCount() const { return static_cast<int>(yakSections.size()) - 1; }

  friend bool operator==(const ImportedDesign&, const ImportedDesign&) = default;
};

// Builds yakStations from the sections and the hull curve: four cubic Bezier
// chains along the hull, one for each section control point.
void BuildYakStations(ImportedDesign& yak);

// The five handle lengths where the pieces of the imported deck line meet.
void ComputeYakDeckHandles(ImportedDesign& yak);

}  // namespace kv
