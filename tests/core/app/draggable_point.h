// Which vertices of a real design a test or benchmark can drag and release
// without the release's limits putting it back: curve points with handles,
// no floater, free on every axis, the point and its handles well inside the
// hull's end vertices.
#pragma once

#include "core/hydrostatics/placement.h"
#include "core/model/hull_model.h"

namespace kv::test {

inline bool DraggablePoint(const Design& d, int v) {
  if (!d.validVertex(v) || !d.validVertex(d.endVertices[1]) || !d.validVertex(d.endVertices[2])) return false;
  const auto x = [&](int id) { return d.vertices[static_cast<std::size_t>(id)].pos.x; };
  const Vertex& vx = d.vertices[static_cast<std::size_t>(v)];
  if (vx.kind != 0 || vx.childCount() == 0 || vx.lockX || vx.lockY || vx.lockZ || IsFloater(d, v) != -1 ||
      IsSternTransom(d, v) != -1)
    return false;
  const double bow = x(d.endVertices[1]) + 0.05;
  const double stern = x(d.endVertices[2]) - 0.05;
  if (x(v) < bow || x(v) > stern) return false;
  for (int k = 1; k <= vx.childCount(); ++k) {
    const int c = vx.children[static_cast<std::size_t>(k)];
    if (!d.validVertex(c) || x(c) < bow || x(c) > stern) return false;
  }
  return true;
}

}  // namespace kv::test
