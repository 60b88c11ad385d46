// Cockpit rims over the centre of buoyancy and transom vertices on their
// raked transoms.
#include <utility>
#include <vector>

#include "core/hydrostatics/placement.h"
#include "core/model/design_bounds.h"

namespace kv {

namespace {

// A rim that can be placed: at least 8 vertices (2 is the front of the
// opening, 3 is tied to it, 8 its aft end), every one of them a vertex.
bool RimPlaceable(const Design& d, const Cockpit& c) {
  if (c.rimCount() < 8) return false;
  for (int i = 1; i <= c.rimCount(); ++i) {
    if (!d.validVertex(c.rimVertices[i])) return false;
  }
  return true;
}

double& RimX(Design& d, const Cockpit& c, int i) { return d.vertices[c.rimVertices[i]].pos.x; }

bool RimsWithinHullLengths(const Design& d, int count) {
  for (int k = 1; k <= count; ++k) {
    const Cockpit& c = d.cockpits[k];
    for (int i = 1; i <= c.rimCount(); ++i) {
      if (!WithinHullLengths(d.vertices[c.rimVertices[i]].pos.x)) return false;
    }
  }
  return true;
}

// The x of every rim vertex of cockpits 1 to count, to put back.
class RimPlaces {
 public:
  RimPlaces(const Design& d, int count) {
    for (int k = 1; k <= count; ++k) {
      const Cockpit& c = d.cockpits[k];
      for (int i = 1; i <= c.rimCount(); ++i) {
        const int v = c.rimVertices[i];
        places_.emplace_back(v, d.vertices[v].pos.x);
      }
    }
  }
  void putBack(Design& d) const {
    // Last to first: a vertex named twice gets the x it had at the start.
    for (auto it = places_.rbegin(); it != places_.rend(); ++it) d.vertices[it->first].pos.x = it->second;
  }

 private:
  std::vector<std::pair<int, double>> places_;
};

// Transoms and floaters that place each other settle within these passes.
constexpr int kMostSettlingPasses = 16;

bool SamePlace(const Point3D& a, const Point3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void PlaceTransom(Design& d, Transom& t, int endVertex) {
  if (!d.validVertex(endVertex)) return;
  const Point3D& e = d.vertices[endVertex].pos;
  t.endPoint.x = e.x;
  t.endPoint.y = e.y;
  t.endPoint.z = e.z;
  t.handle.y = 0.0;
  t.handle.z = t.endPoint.z;
  const int count = t.vertexCount();
  for (int i = 0; i < count; ++i) {
    const int v = t.vertices[i];
    if (!d.validVertex(v)) continue;
    // A transom vertex without a handle of its own just moves by itself.
    int h = 0;
    if (d.vertices[v].childCount() >= 1 && d.validVertex(d.vertices[v].children[1]))
      h = d.vertices[v].children[1];
    // The transom is placed from its end vertex: a handle that is the end
    // vertex stays where it is, or every placement would move the transom
    // it was placed from.
    if (h == endVertex) h = 0;
    const double u = h != 0 ? d.vertices[h].pos.x - d.vertices[v].pos.x : 0.0;
    double x = t.endPoint.x;
    if (t.endPoint.y != t.handle.y) {
      x = d.vertices[endVertex].pos.x -
          (t.endPoint.y - d.vertices[v].pos.y) / (t.endPoint.y - t.handle.y) * (t.endPoint.x - t.handle.x);
    }
    // A transom almost level with its handle throws its vertices beyond any
    // hull, or to infinity: such a place is not taken, the vertex stays.
    if (!WithinHullLengths(x) || (h != 0 && !WithinHullLengths(x + u))) continue;
    d.vertices[v].pos.x = x;
    if (h != 0) d.vertices[h].pos.x = x + u;
  }
}

}  // namespace

void PositionCockpits(Design& d, const HydroState& s) {
  const int count = d.cockpitCount;
  bool place = s.draft > 0 && (count == 1 || count == 2) && d.modelScale != 0.0;
  for (int k = 1; place && k <= count; ++k) place = RimPlaceable(d, d.cockpits[k]);
  const double w1 = d.paddlerWeights[1];
  const double w2 = d.paddlerWeights[2];
  // Two paddlers weighing nothing together have no weighted centre: the
  // cockpits stay where they are.
  if (place && count == 2 && w1 + w2 == 0.0) place = false;
  if (place) {
    const RimPlaces rims(d, count);
    const double L = d.modelScale;
    for (int k = 1; k <= count; ++k) {
      Cockpit& c = d.cockpits[k];
      const int rim = c.rimCount();
      c.referenceX = RimX(d, c, 8) - c.aftToCG / L;
      if (static_cast<int>(c.rimOffsets.size()) < rim + 1)
        c.rimOffsets.resize(static_cast<std::size_t>(rim) + 1);
      for (int i = 1; i <= rim; ++i) c.rimOffsets[i].x = c.referenceX - RimX(d, c, i);
    }
    const double lcb = s.lcbPosition.x / L;
    if (count == 1) {
      d.cockpits[1].referenceX = lcb;
    } else {
      const double D = d.cockpits[1].distanceToNext / L;
      d.cockpits[1].referenceX = lcb - D * w2 / (w1 + w2);
      d.cockpits[2].referenceX = d.cockpits[1].referenceX + D;
    }
    for (int k = 1; k <= count; ++k) {
      const Cockpit& c = d.cockpits[k];
      for (int i = 1; i <= c.rimCount(); ++i) RimX(d, c, i) = c.referenceX - c.rimOffsets[i].x;
    }
    for (int k = 1; k <= count; ++k) {
      const Cockpit& c = d.cockpits[k];
      const double g = RimX(d, c, 2) - RimX(d, c, 3);
      RimX(d, c, 2) = RimX(d, c, 8) - c.length / L;
      RimX(d, c, 3) = RimX(d, c, 2) - g;
    }
    // A cockpit far longer than the hull, or its centre of gravity far off
    // it, would carry the rims beyond any hull: then they stay where they
    // were.
    if (!RimsWithinHullLengths(d, count)) rims.putBack(d);
  }
  PositionFloaters(d);
}

void RepositionTransomVertices(Design& d) {
  if (d.bowTransomPresent != 1 && d.sternTransomPresent != 1) {
    PositionFloaters(d);
    return;
  }
  // A transom's end vertex (or one of its vertices, or their handles) can be
  // a floater or a floater's handle: placing the floaters then moves what the
  // transom was placed from. Both are placed again until a pass leaves every
  // vertex the transoms are placed from and place alone, so that what this
  // leaves (and a saved design holds) is what the next placement, and the
  // next open, leaves alone.
  std::vector<int> watched;
  const auto watch = [&](const Transom& t, int endVertex) {
    watched.push_back(endVertex);
    for (int i = 0; i < t.vertexCount(); ++i) {
      const int v = t.vertices[i];
      if (!d.validVertex(v)) continue;
      watched.push_back(v);
      if (d.vertices[v].childCount() >= 1) watched.push_back(d.vertices[v].children[1]);
    }
  };
  if (d.bowTransomPresent == 1) watch(d.bowTransom, d.endVertices[1]);
  if (d.sternTransomPresent == 1) watch(d.sternTransom, d.endVertices[2]);
  std::erase_if(watched, [&d](int v) { return !d.validVertex(v); });
  std::vector<Point3D> before(watched.size());
  for (int pass = 0; pass < kMostSettlingPasses; ++pass) {
    for (std::size_t i = 0; i < watched.size(); ++i) before[i] = d.vertices[watched[i]].pos;
    if (d.bowTransomPresent == 1) PlaceTransom(d, d.bowTransom, d.endVertices[1]);
    if (d.sternTransomPresent == 1) PlaceTransom(d, d.sternTransom, d.endVertices[2]);
    PositionFloaters(d);
    bool moved = false;
    for (std::size_t i = 0; !moved && i < watched.size(); ++i)
      moved = !SamePlace(before[i], d.vertices[watched[i]].pos);
    if (!moved) return;
  }
}

std::int16_t IsSternTransom(const Design& d, int vertexId) {
  std::int16_t found = -1;
  for (int i = 0; i < d.sternTransom.vertexCount(); ++i) {
    if (d.sternTransom.vertices[i] == vertexId) found = static_cast<std::int16_t>(i);
  }
  return found;
}

}  // namespace kv
