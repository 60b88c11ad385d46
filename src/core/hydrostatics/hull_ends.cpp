#include "core/hydrostatics/hull_ends.h"

namespace kv {

HullEnds HullEndsOf(const Design& d) {
  const int bow = d.endVertices[1];
  const int stern = d.endVertices[2];
  if (!d.validVertex(bow) || !d.validVertex(stern)) return {};
  const HullEnds ends{d.vertices[static_cast<std::size_t>(bow)].pos.x,
                      d.vertices[static_cast<std::size_t>(stern)].pos.x};
  // An end vertex aft of the other (or no number) measures no length.
  if (!(ends.stern > ends.bow)) return {};
  return ends;
}

double LengthOverAll(const Design& d) {
  const HullEnds e = HullEndsOf(d);
  const double L = d.modelScale;
  return L * e.stern - L * e.bow;
}

}  // namespace kv
