// The wizard's design generators: the chosen deck style, the section points
// and the deck editor's points become a complete design file.
//
// One generator serves every deck style it builds. A row of settings per
// style code (the deck family, where the deck lines start, the stern) picks
// the few places where the styles differ; the records are collected in a
// GeneratedDesign first, checked, and only then written, so a file's counts
// always agree with the records that follow them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/imported_design.h"
#include "core/model/whole_file.h"
#include "core/wizard/wizard_state.h"

namespace kv {

// The version text of a generated file; the read-back takes it.
inline constexpr const char* kGeneratedDesignVersion = "1.3.1";
// The version text of a generated file with plan lists.
inline constexpr const char* kGeneratedPlanDesignVersion = "1.4.1";
// The version text of a generated file that carries an imported hull.
inline constexpr const char* kGeneratedImportedDesignVersion = "1.5";
// The deck style that builds a kayak on the open design's imported hull.
inline constexpr int kImportedHullDeckStyle = 907;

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

// Why the records cannot make a sound design (an id out of range, a handle
// whose parent is no curve point, a chine that is not one chain, a panel
// without its chines); empty when they can.
std::string CheckGeneratedDesign(const GeneratedDesign& d);

// The file text, every count taken from the list it counts.
std::string WriteGeneratedDesignText(const GeneratedDesign& d);

struct GeneratorResult {
  std::optional<GeneratedDesign> design;
  std::string message;  // why there is none
};

// The design of the wizard's current state for its deck style.
GeneratorResult BuildWizardDesign(const WizardState& s);

// Builds, checks and writes the design to `path` (through a temporary file,
// so a failure leaves an earlier file as it was); says why when nothing was
// written (kWriteNotMade when no design could be built).
FileWriteResult GenerateWizardDesign(const WizardState& s, const std::string& path);

// Whether the generator builds the deck style `code`.
bool HasWizardGenerator(int code);

// The last position p (1 <= p < list.size()) holding `value`, or -1. Position
// 0 is never looked at.
int PositionInArray(const std::vector<std::int16_t>& list, std::int16_t value);

inline constexpr const char* kFlatTransomMessage =
    "The transom has no width at its top. Widen the stern section before finishing.";

inline constexpr const char* kTransomPointsMessage =
    "Two points of the transom's outline lie in one place. Move the stern section's points apart before "
    "finishing.";

inline constexpr const char* kSeamOrderMessage =
    "The deck seams do not meet the stern in order. Move the deck points back toward their starting places.";

}  // namespace kv
