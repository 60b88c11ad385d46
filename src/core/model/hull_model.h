// The hull model: one design's records and single values, held in one object.
//
// Conventions kept from the design file and every routine that reads it:
//  * lists are allocated from element 0 and used from element 1; element 0 is
//    never data (the stations, and a transom's vertex list, are the
//    exceptions: they use element 0). A list's count is its size - 1.
//  * ids that records hold are indexes into these lists.
//  * positions of vertices, stations and bulkheads are in hull lengths
//    (fractions of modelScale); joints, plates, cockpits, seats and the water
//    level are in inches; weights in pounds.
//  * flags are -1 for true and 0 for false, unless a field says 1/0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/imported_design.h"

namespace kv {

// A control point of the hull.
struct Vertex {
  std::int16_t id = 0;  // its own index; set when the list is built
  Point3D pos;          // hull lengths; pos.tag1 is the selection mark (-1 selected)
  std::uint8_t lockX = 0;
  std::uint8_t lockY = 0;
  std::uint8_t lockZ = 0;
  std::int16_t kind = 0;  // 0 = point on a chine ("Parent vertex"), 1 = handle ("Child vertex")
  std::vector<std::int16_t> children{0};  // kind 0: handle ids, elements 1..childCount
  std::int16_t parent = 0;                // kind 1
  std::uint8_t smoothHandle = 0;          // kind 1: 1 = opposite handle stays in line
  std::int16_t oppositeHandle = 0;        // kind 1
  std::int16_t moveMark = 0;
  std::int16_t excluded = 0;      // "1.5" files only
  std::uint8_t excludedData = 0;  // "1.5" files only

  int childCount() const { return static_cast<int>(children.size()) - 1; }
  friend bool operator==(const Vertex&, const Vertex&) = default;
};

// One cubic Bezier piece of a chine: P0 start, P1 start handle, P2 end
// handle, P3 end.
struct ChineSegment {
  std::int16_t startVertex = 0;
  std::int16_t startHandle = 0;
  std::int16_t endVertex = 0;
  std::int16_t endHandle = 0;
  std::int16_t cutType = 0;  // 0 whole, 1 start..x(cutVertex1), 2 x(cutVertex2)..end
  std::int16_t cutVertex1 = 0;
  std::int16_t cutVertex2 = 0;
  std::int16_t followsImportedCurve = 0;  // "1.5" files only
  std::uint8_t importedCurve = 0;         // "1.5" files only

  friend bool operator==(const ChineSegment&, const ChineSegment&) = default;
};

struct Chine {
  std::vector<std::int16_t> segments{0};      // bow to stern, elements 1..segmentCount
  std::int16_t hasPlanList = 0;               // 1 = planSegments is a chain of its own
  std::vector<std::int16_t> planSegments{0};  // copy of segments when there is no plan list

  int segmentCount() const { return static_cast<int>(segments.size()) - 1; }
  int planSegmentCount() const { return static_cast<int>(planSegments.size()) - 1; }
  friend bool operator==(const Chine&, const Chine&) = default;
};

struct Panel {
  std::int16_t chine1 = 0;  // upper edge of the developed panel
  std::int16_t chine2 = 0;  // lower edge
  std::int16_t isHull = 0;  // 1 hull, 0 deck
  Point3D labelPos;         // inches, set by makesections

  friend bool operator==(const Panel&, const Panel&) = default;
};

struct Cockpit {
  std::vector<std::int16_t> rimVertices{0};    // elements 1..rimCount
  double referenceX = 0.0;                     // hull lengths, set by PositionCockpits
  std::vector<Point3D> rimOffsets{Point3D{}};  // elements 0..rimCount
  double aftToCG = 0.0;                        // inches
  double length = 0.0;
  double width = 0.0;
  double frontDepth = 0.0;  // computed by GetCalculations
  double rearDepth = 0.0;
  double distanceToNext = 0.0;  // cockpit 1 only: distance between cockpits 1 and 2

  int rimCount() const { return static_cast<int>(rimVertices.size()) - 1; }
  friend bool operator==(const Cockpit&, const Cockpit&) = default;
};

// The place of a point on a chine.
struct ChinePlace {
  std::int16_t segment = 0;
  std::int16_t planSegment = 0;
  double t = 0.0;
  double planT = 0.0;

  friend bool operator==(const ChinePlace&, const ChinePlace&) = default;
};

struct Floater {
  std::int16_t vertex = 0;
  std::int16_t chine = 0;
  ChinePlace place;

  friend bool operator==(const Floater&, const Floater&) = default;
};

struct Transom {
  std::int16_t side = 0;               // 0 bow, 1 stern
  Point3D endPoint;                    // hull lengths
  Point3D handle;                      // hull lengths; tag1 -1 while dragged
  std::vector<std::int16_t> vertices;  // from element 0, vertexCount() of them
  Point2D layoutPos;
  std::vector<Point2D> flatOutline;  // from element 0

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  friend bool operator==(const Transom&, const Transom&) = default;
};

// A cross-section: used for the stations, the bulkheads and a seat's section.
struct Station {
  double x = 0.0;  // hull lengths
  std::int16_t isVertexStation = 0;
  std::string chinesAtVertex;
  std::vector<Point3D> points;  // element i: chine i's point; element 0 empty

  friend bool operator==(const Station&, const Station&) = default;
};

// A seat or one of the two flotation-compartment bulkheads.
struct Seat {
  double x = 0.0;       // inches
  double height = 0.0;  // inches
  std::int16_t picked = 0;
  double topHalfBreadth = 0.0;  // computed by makesections
  double length = 0.0;
  std::vector<Point2D> outline;
  std::int16_t outlineCount = 0;
  Station section;
  std::int16_t sectionPointCount = 0;

  friend bool operator==(const Seat&, const Seat&) = default;
};

struct JointSegment {
  Point3D p0;
  Point3D p1;
  Point3D p2;
  Point3D p3;
  double arcLength = 0.0;

  friend bool operator==(const JointSegment&, const JointSegment&) = default;
};

struct PuzzleJoint {
  std::int16_t active = 0;
  std::int16_t pointsRecomputed = 0;
  std::int16_t edge1Index = 0;
  std::int16_t edge2Index = 0;
  double topPosition = 0.0;     // inches
  double bottomPosition = 0.0;  // inches
  Point3D topPoint;             // inches
  Point3D bottomPoint;          // inches
  std::int16_t reserved1 = 0;
  std::vector<JointSegment> segments{JointSegment{}};  // elements 1..segmentCount
  std::int16_t panel = 0;
  std::int16_t reserved2 = 0;
  std::int16_t reserved3 = 0;
  std::int16_t reserved4 = 0;

  int segmentCount() const { return static_cast<int>(segments.size()) - 1; }
  friend bool operator==(const PuzzleJoint&, const PuzzleJoint&) = default;
};

// One piece of a developed panel as laid out; the stored fields only here,
// panel development adds what it derives.
struct Plate {
  std::int16_t panel = 0;
  std::int16_t startJoint = -1;  // -1 = the panel's end
  std::int16_t endJoint = -2;    // -2 = none
  std::int16_t edge1First = 0;
  std::int16_t edge1Last = 0;
  std::int16_t edge2First = 0;
  std::int16_t edge2Last = 0;
  Point2D layoutPos;
  double rotation = 0.0;  // radians
  std::int16_t picked = 0;

  friend bool operator==(const Plate&, const Plate&) = default;
};

struct Design;

// The height, in hull lengths, of an imported curve at station x (hull
// lengths) and half-breadth `position` (hull lengths): selector 1 the
// imported deck (upper) section, anything else the hull (lower) section; a
// non-zero `skip` gives 0.
using ImportedCurveFunction = double (*)(const Design& d, double x, double position, std::int16_t selector,
                                         std::uint8_t skip);

// The curves of the design's own imported hull, 0 when it carries none
// (imported_sections.h).
double ImportedCurveHeight(const Design& d, double x, double position, std::int16_t selector,
                           std::uint8_t skip);

// The whole hull model of one design.
struct Design {
  double modelScale = 0.0;  // hull length in inches
  int stationCount = 0;     // stations 0..stationCount

  std::vector<Vertex> vertices{Vertex{}};
  std::vector<ChineSegment> chineSegments{ChineSegment{}};
  std::vector<Chine> chines{Chine{}};
  std::vector<Panel> panels{Panel{}};
  // panelEndVertices[end][panel], end 1 or 2, panel 0..panelCount.
  std::array<std::vector<std::int16_t>, 3> panelEndVertices{
      std::vector<std::int16_t>{0}, std::vector<std::int16_t>{0}, std::vector<std::int16_t>{0}};

  std::array<Cockpit, 4> cockpits{};  // elements 1..3
  int cockpitCount = 0;

  std::vector<Floater> floaters{Floater{}};

  Transom bowTransom = [] {
    Transom t;
    t.side = 0;
    return t;
  }();
  Transom sternTransom = [] {
    Transom t;
    t.side = 1;
    return t;
  }();
  std::int16_t bowTransomPresent = 0;    // 1/0
  std::int16_t sternTransomPresent = 0;  // 1/0

  std::vector<Station> bulkheads{Station{}};
  std::vector<Point2D> bulkheadHandles{Point2D{}};
  std::vector<Point2D> bulkheadPrintPlacement{Point2D{}};

  std::vector<Seat> seats{Seat{}};
  Seat bowFlotationCompartment;
  Seat sternFlotationCompartment;
  std::int16_t flotationSwitch = 0;     // 1/0
  std::int16_t bowCompartmentOn = 0;    // 1/0
  std::int16_t sternCompartmentOn = 0;  // 1/0

  std::vector<PuzzleJoint> puzzleJoints{PuzzleJoint{}};
  std::vector<std::int16_t> panelJointCounts{0};  // 0..panelCount
  std::vector<std::string> panelJointLists{std::string{}};

  std::vector<Plate> plates{Plate{}};
  std::vector<Plate> mirroredPlates{Plate{}};
  std::int16_t platesStale = -1;

  std::array<double, 3> paddlerWeights{};  // elements 1 and 2
  double cargoWeight = 0.0;
  double woodWeightPerSqFt = 0.0;
  double waterLevel = 0.0;  // inches
  int stitchSpacing = 0;
  double designStitchMarkLength = 0.0;
  std::int16_t sheerChine = 0;
  std::array<std::int16_t, 3> endVertices{};  // 1 bow, 2 stern

  // The imported hull of a "1.5" design file (with its derived stations);
  // absent in every other design. Present is what earlier versions called
  // yakLoaded.
  std::optional<ImportedDesign> imported;
  // Where the chine segments and floaters marked to follow an imported curve
  // take their heights: the imported hull's sections unless a caller gives
  // other curves. nullptr: the marks are ignored and every segment keeps its
  // own heights.
  ImportedCurveFunction importedCurveHeight = ImportedCurveHeight;

  std::string designPath;
  bool designLoaded = false;    // a design was opened or made
  bool designModified = false;  // changed since it was opened, made or last saved

  std::int16_t yakLoaded() const { return imported ? -1 : 0; }

  // Whether a segment (a selector of 0 none) takes its heights from an
  // imported curve.
  bool takesImportedHeight(std::int16_t selector) const {
    return selector != 0 && importedCurveHeight != nullptr;
  }
  // The imported curve's height (see ImportedCurveFunction); 0 without curves.
  double importedCurveAt(double x, double position, std::int16_t selector, std::uint8_t skip) const {
    return importedCurveHeight != nullptr ? importedCurveHeight(*this, x, position, selector, skip) : 0.0;
  }

  int vertexCount() const { return static_cast<int>(vertices.size()) - 1; }
  int chineSegmentCount() const { return static_cast<int>(chineSegments.size()) - 1; }
  int chineCount() const { return static_cast<int>(chines.size()) - 1; }
  int panelCount() const { return static_cast<int>(panels.size()) - 1; }
  int floaterCount() const { return static_cast<int>(floaters.size()) - 1; }
  int bulkheadCount() const { return static_cast<int>(bulkheads.size()) - 1; }
  int seatCount() const { return static_cast<int>(seats.size()) - 1; }
  int jointCount() const { return static_cast<int>(puzzleJoints.size()) - 1; }
  int plateCount() const { return static_cast<int>(plates.size()) - 1; }

  // Checked lookups for ids that come from a file or the user.
  bool validVertex(int id) const { return id >= 1 && id <= vertexCount(); }
  bool validSegment(int id) const { return id >= 1 && id <= chineSegmentCount(); }
  bool validChine(int id) const { return id >= 1 && id <= chineCount(); }
  bool validPanel(int id) const { return id >= 1 && id <= panelCount(); }
  // A segment's two end vertices and two handles all exist.
  bool validControls(const ChineSegment& s) const {
    return validVertex(s.startVertex) && validVertex(s.startHandle) && validVertex(s.endHandle) &&
           validVertex(s.endVertex);
  }

  friend bool operator==(const Design&, const Design&) = default;
};

}  // namespace kv
