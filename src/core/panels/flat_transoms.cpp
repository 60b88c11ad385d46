#include "core/panels/flat_transoms.h"

#include <algorithm>

#include "core/geometry/vectors.h"

namespace kv {
namespace {

// A transom is flat: each vertex keeps its half-breadth, and its distance
// along the raked line from the handle becomes its height on the plate.
// Each transom is walked over its own vertex list, so a list shorter or
// longer than the panels never reads or writes past it.
void flattenTransom(const Design& d, Transom& t) {
  const int n = t.vertexCount();
  if (static_cast<int>(t.flatOutline.size()) < n + 1) t.flatOutline.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    const Point3D& v = d.vertices[static_cast<std::size_t>(t.vertices[static_cast<std::size_t>(i)])].pos;
    Point2D& o = t.flatOutline[static_cast<std::size_t>(i)];
    o.x = v.z;
    const double distance = DistanceInPlane(v, t.handle, "XY");
    o.y = v.y > t.handle.y ? distance : -distance;
  }
}

// The outline's last written entry (entry 0 when the list is empty).
const Point2D& lastOutlinePoint(const Transom& t) {
  return t.flatOutline[static_cast<std::size_t>(std::max(0, t.vertexCount() - 1))];
}

}  // namespace

void DevelopTransoms(Design& d) {
  const double scale = d.modelScale;
  if (d.bowTransomPresent == 1) {
    Transom& bow = d.bowTransom;
    flattenTransom(d, bow);
    bow.layoutPos.x = 2.0 * bow.flatOutline[0].x * scale + 20.0;
    bow.layoutPos.y = bow.flatOutline[0].y * scale + 10.0 - lastOutlinePoint(bow).y * scale;
  }
  if (d.sternTransomPresent == 1) {
    Transom& stern = d.sternTransom;
    flattenTransom(d, stern);
    stern.layoutPos.x = 2.0 * stern.flatOutline[0].x * scale + 30.0;
    if (d.bowTransomPresent == 1) stern.layoutPos.x += 2.0 * d.bowTransom.flatOutline[0].x * scale;
    stern.layoutPos.y = stern.flatOutline[0].y * scale + 10.0 - lastOutlinePoint(stern).y * scale;
  }
}

void PlaceBulkheads(Design& d, double maxTracedBeam) {
  double transomTop = 0.0;
  if (d.bowTransomPresent == 1 && d.sternTransomPresent == 1) {
    transomTop = d.bowTransom.layoutPos.y > d.sternTransom.layoutPos.y ? d.bowTransom.layoutPos.y
                                                                       : d.sternTransom.layoutPos.y;
  } else if (d.bowTransomPresent == 1) {
    transomTop = d.bowTransom.layoutPos.y;
  } else if (d.sternTransomPresent == 1) {
    transomTop = d.sternTransom.layoutPos.y;
  }
  const int count = d.bulkheadCount();
  if (count < 1) return;
  if (static_cast<int>(d.bulkheadPrintPlacement.size()) < count + 1) {
    d.bulkheadPrintPlacement.resize(static_cast<std::size_t>(count) + 1);
  }
  const double bowHeight = d.vertices[static_cast<std::size_t>(d.endVertices[1])].pos.y;
  for (int b = 1; b <= count; ++b) {
    Point2D& place = d.bulkheadPrintPlacement[static_cast<std::size_t>(b)];
    place.x = maxTracedBeam;
    place.y = transomTop + d.modelScale * bowHeight;
  }
}

}  // namespace kv
