// The hull lines of a kayak on an imported hull: the stem, keel and stern
// profile taken over from the imported keel curve, and every chine line in
// between shaped like the imported sheer in plan through two imported
// sections of its own. Inches, x from the bow, y up, z the half-breadth.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/geometry/points.h"
#include "core/model/imported_design.h"

namespace kv {

struct ImportedHullLines {
  // Points 1..4: the imported keel curve's points 1..4, and 13..10.
  std::array<Point3D, 5> bowProfile{};
  std::array<Point3D, 5> sternProfile{};
  // The keel line's middle control points: the keel curve's points 5..9.
  std::array<Point3D, 5> keelMiddle{};
  // Chine line i (0 the sheer .. n the keel), control points 1..10: points
  // 1, 4, 7 and 10 on the line, the others their handles.
  std::vector<std::array<Point3D, 11>> lines;
};

struct ImportedHullLinesResult {
  bool ok = false;
  ImportedHullLines hull;
  std::string message;  // why there are none
};

// The lines for `hullPanelCount` (n) hull panels. Refused with a message for
// n below 1, a keel curve of no length, an imported length of 0 or a sheer in
// plan without breadth at its points 4 and 7, which the lines are scaled by.
// Lines of the imported hull that hold no piece are or-ed into `fellThrough`.
ImportedHullLinesResult BuildImportedHullLines(const ImportedDesign& yak, int hullPanelCount,
                                               unsigned* fellThrough);

}  // namespace kv
