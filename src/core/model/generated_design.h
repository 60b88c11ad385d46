// A generated design: the records a design generator (the boat wizard)
// collects before anything is written, their check, and their file text.
//
// The records are collected first, checked, and only then written, so a
// file's counts always agree with the records that follow them. The text is
// written by the design file's own writer (design_file_writer.cpp), record by
// record in the same forms as a saved design.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/imported_design.h"

namespace kv {

// The version text of a generated file; the read-back takes it.
inline constexpr const char* kGeneratedDesignVersion = "1.3.1";
// The version text of a generated file with plan lists.
inline constexpr const char* kGeneratedPlanDesignVersion = "1.4.1";
// The version text of a generated file that carries an imported hull.
inline constexpr const char* kGeneratedImportedDesignVersion = "1.5";

// Ids are 16-bit in the file and its readers.
inline constexpr std::size_t kMaxGeneratedIds = 32767;

// One vertex as the file keeps it. A handle (kind 1) names its parent; a
// curve point's children are the handles that name it, so the two can never
// disagree.
struct GenVertex {
  Point3D pos;  // inches
  int lockX = 0, lockY = 0, lockZ = 0;
  int kind = 0;
  int parent = 0;
  int smooth = 0;
  int opposite = 0;
  // Which imported curve gives the point its height: 0 none, 1 the deck,
  // 2 the hull section ("1.5" files only).
  int excluded = 0;
};

struct GenSegment {
  int start = 0, startHandle = 0, endHandle = 0, end = 0;
  int cutType = 0;  // 0 whole, 1 from the start to the cut vertex, 2 from it to the end
  int cutVertex = 0;
  // The vertex where the used part of the segment begins and ends.
  int from() const { return cutType == 2 ? cutVertex : start; }
  int to() const { return cutType == 1 ? cutVertex : end; }
  // Which imported curve gives the segment its heights, as GenVertex::excluded.
  int follows = 0;
};

struct GenTransom {
  Point3D endPoint;  // inches
  Point3D handle;    // already in fractions of the length
  std::vector<int> vertices;
};

struct GenCockpit {
  std::vector<int> rimVertices;
  double aftToCG = 0.0, length = 0.0, width = 0.0;  // inches
};

// Everything a generator writes, ids 1-based in list order.
struct GeneratedDesign {
  double length = 0.0;  // inches; every coordinate is written divided by it
  std::vector<GenVertex> vertices;
  std::vector<GenSegment> segments;
  std::vector<std::vector<int>> chines;
  std::vector<std::pair<int, int>> panels;     // chine pairs
  std::vector<std::pair<int, int>> panelEnds;  // end vertex pairs
  std::vector<int> panelIsHull;
  double paddler1 = 0.0, paddler2 = 0.0, cargo = 0.0;
  std::vector<std::pair<int, int>> floaters;  // vertex, chine
  int sheerChine = 0;
  int endVertex1 = 0, endVertex2 = 0;
  std::optional<GenCockpit> cockpit;
  std::optional<GenTransom> sternTransom;
  // A recessed cockpit's first chine is seen from above as the cockpit's
  // rim: chine k's plan is plans[k] when that is not empty. Such a design is
  // written as a "1.4.1" file, whose chines say whether they have a plan and
  // which ends with the plates' three lines.
  bool planLists = false;
  std::vector<std::vector<int>> plans;
  // A kayak on an imported hull: written as a "1.5" file, whose points and
  // segments say which imported curve they follow, with the water at the
  // imported waterline and the imported hull's block at the end.
  std::optional<ImportedDesign> imported;
  std::optional<double> waterLevel;  // inches; 4 when not given

  // The children of vertex `id`: every handle that names it, in id order.
  std::vector<int> childrenOf(int id) const;
};

inline constexpr const char* kTransomPointsMessage =
    "Two points of the transom's outline lie in one place. Move the stern section's points apart before "
    "finishing.";

// Why the records cannot make a sound design (an id out of range, a handle
// whose parent is no curve point, a chine that is not one chain, a panel
// without its chines); empty when they can.
std::string CheckGeneratedDesign(const GeneratedDesign& d);

// The file text, every count taken from the list it counts.
std::string WriteGeneratedDesignText(const GeneratedDesign& d);

}  // namespace kv
