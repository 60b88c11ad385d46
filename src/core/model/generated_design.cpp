/*
 * Checks the records a design generator has collected, before anything is written, and returns the
 * first fault as a sentence for the user, or an empty string. CheckGeneratedDesign first tests the
 * length and the list sizes. It then runs the fault finders in this order: points and segments,
 * chines and plans, panels and what they name, and finally cockpit and transom. Each finder
 * returns at its first fault. The lists here are 0-based while the ids in the records are 1-based,
 * so every lookup subtracts 1.
 */
#include "core/model/generated_design.h"

#include <cmath>

namespace kv {

// Scans every vertex, so the result comes out in id order, and a curve point with no handles gives
// an empty list. The ids returned are 1-based: the handle at index 4 is id 5.
std::vector<int> GeneratedDesign::childrenOf(int id) const {
  std::vector<int> out;
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    if (vertices[k].kind == 1 && vertices[k].parent == id) out.push_back(static_cast<int>(k) + 1);
  }
  return out;
}

namespace {

bool finitePoint(const Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The transom is developed from its outline, point to point: two points
// in one place would give it an edge of no length.
std::string transomOutlineFault(const GeneratedDesign& d) {
  // The points are compared across the transom: the read-back moves them
  // lengthwise onto its rake, so two at one height and half-breadth meet.
  const std::vector<int>& t = d.sternTransom->vertices;
  // Each pair of points is tried once. Because x is left out, points (0.1, 2, 3) and (0.2, 2, 3)
  // count as one place.
  for (std::size_t a = 0; a < t.size(); ++a) {
    for (std::size_t b = a + 1; b < t.size(); ++b) {
      // The caller has already checked every transom vertex id before this runs, so these lookups
      // stay in range.
      const Point3D& p = d.vertices[static_cast<std::size_t>(t[a] - 1)].pos;
      const Point3D& q = d.vertices[static_cast<std::size_t>(t[b] - 1)].pos;
      if (p.y == q.y && p.z == q.z) return kTransomPointsMessage;
    }
  }
  return {};
}

bool vertexOk(const GeneratedDesign& d, int id) {
  // Accepts 1-based ids up to the size of the list; a list of 4 vertices accepts ids 1..4.
  return id >= 1 && id <= static_cast<int>(d.vertices.size());
}

bool curvePoint(const GeneratedDesign& d, int id) {
  // A curve point is a vertex of kind 0, so a handle (kind 1) fails here as a parent or as an end
  // of the boat.
  return vertexOk(d, id) && d.vertices[static_cast<std::size_t>(id - 1)].kind == 0;
}

bool chineOk(const GeneratedDesign& d, int id) { return id >= 1 && id <= static_cast<int>(d.chines.size()); }

// Every point finite, every handle with its point and its opposite agreeing,
// every segment naming points there are.
std::string pointsFault(const GeneratedDesign& d) {
  for (int id = 1; id <= static_cast<int>(d.vertices.size()); ++id) {
    const GenVertex& v = d.vertices[static_cast<std::size_t>(id - 1)];
    // Positions are tested first, so a NaN or infinity from a generator's computation is reported
    // before any structural fault.
    if (!finitePoint(v.pos)) return "A point of the design could not be computed.";
    if (v.kind == 1) {
      // A handle must hang from a curve point, never from another handle.
      if (!curvePoint(d, v.parent)) return "A handle of the design has no point to belong to.";
      // 0 means the handle has no opposite handle.
      if (v.opposite != 0) {
        if (!vertexOk(d, v.opposite)) return "A handle of the design names no opposite handle.";
        const GenVertex& o = d.vertices[static_cast<std::size_t>(v.opposite - 1)];
        // The two handles must name each other and share one parent. For example, handle 5 with
        // opposite 6 needs vertex 6 to be a handle whose opposite is 5 and whose parent is the
        // parent of 5.
        if (o.kind != 1 || o.opposite != id || o.parent != v.parent) {
          return "A pair of handles of the design does not agree.";
        }
      }
    }
  }
  for (const GenSegment& g : d.segments) {
    // cutVertex is tested only when a cut is in use. Cut types outside 0..2 are rejected, since
    // from() and to() act only on 1 and 2.
    if (!vertexOk(d, g.start) || !vertexOk(d, g.startHandle) || !vertexOk(d, g.endHandle) ||
        !vertexOk(d, g.end) || g.cutType < 0 || g.cutType > 2 ||
        (g.cutType != 0 && !vertexOk(d, g.cutVertex))) {
      return "A line segment of the design names a point it does not have.";
    }
  }
  return {};
}

// A chine, and a chine's plan, is one chain of segments from the bow to
// the stern.
// A plan of its own (the imported sheer's) may run between points of its
// own.
std::string chainFault(const GeneratedDesign& d, const std::vector<int>& c, bool ownEnds = false) {
  const int ns = static_cast<int>(d.segments.size());
  if (c.empty()) return "A line of the design has no segments.";
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (c[k] < 1 || c[k] > ns) return "A line of the design names a segment it does not have.";
    const GenSegment& g = d.segments[static_cast<std::size_t>(c[k] - 1)];
    // from() and to() follow the cut, so a chain is judged by the part of each segment it actually
    // uses.
    if (k == 0 && !ownEnds && g.from() != d.endVertex1)
      return "A line of the design does not start at the bow.";
    if (k > 0 && d.segments[static_cast<std::size_t>(c[k - 1] - 1)].to() != g.from()) {
      return "A line of the design is broken.";
    }
    // This is tested on the last segment, so a chain of one segment must itself run from
    // endVertex1 to endVertex2.
    if (k + 1 == c.size() && !ownEnds && g.to() != d.endVertex2)
      return "A line of the design does not reach the stern.";
  }
  return {};
}

std::string chinesFault(const GeneratedDesign& d) {
  for (const std::vector<int>& c : d.chines) {
    if (std::string fault = chainFault(d, c); !fault.empty()) return fault;
  }
  // A plan past the number of chines, or any plan while planLists is false, has no chine to belong
  // to.
  if (d.plans.size() > d.chines.size() || (!d.plans.empty() && !d.planLists)) {
    return "A plan of the design belongs to no line.";
  }
  for (const std::vector<int>& c : d.plans) {
    // An empty plan means the chine has no plan of its own.
    if (c.empty()) continue;
    if (c.size() > kMaxGeneratedIds) return "The design has more points than a design file can hold.";
    // With an imported hull, a plan chain may start and end away from the boat's two ends.
    if (std::string fault = chainFault(d, c, d.imported.has_value()); !fault.empty()) return fault;
  }
  return {};
}

// The panels, the sliding points, the sheer and the ends name what is there.
std::string panelsFault(const GeneratedDesign& d) {
  // The three panel lists run side by side, so their lengths must match before any of them is
  // indexed by the panel's position.
  if (d.panelEnds.size() != d.panels.size() || d.panelIsHull.size() != d.panels.size()) {
    return "The panels of the design are incomplete.";
  }
  for (std::size_t p = 0; p < d.panels.size(); ++p) {
    const auto [c1, c2] = d.panels[p];
    if (!chineOk(d, c1) || !chineOk(d, c2)) return "A panel of the design names a line it does not have.";
    if (!vertexOk(d, d.panelEnds[p].first) || !vertexOk(d, d.panelEnds[p].second)) {
      return "A panel of the design names a point it does not have.";
    }
  }
  for (const auto& [v, c] : d.floaters) {
    if (!vertexOk(d, v) || !chineOk(d, c))
      return "A sliding point of the design names a point or line it does not have.";
  }
  // Both ends must be curve points, not handles.
  if (!chineOk(d, d.sheerChine) || !curvePoint(d, d.endVertex1) || !curvePoint(d, d.endVertex2)) {
    return "The sheer or the ends of the design are missing.";
  }
  return {};
}

std::string cockpitAndTransomFault(const GeneratedDesign& d) {
  if (d.cockpit) {
    for (int v : d.cockpit->rimVertices) {
      if (!vertexOk(d, v)) return "The cockpit of the design names a point it does not have.";
    }
    if (!std::isfinite(d.cockpit->aftToCG) || !std::isfinite(d.cockpit->length) ||
        !std::isfinite(d.cockpit->width)) {
      return "The cockpit of the design could not be measured.";
    }
  }
  if (d.sternTransom) {
    if (!finitePoint(d.sternTransom->endPoint) || !finitePoint(d.sternTransom->handle)) {
      return "The transom of the design could not be computed.";
    }
    for (int v : d.sternTransom->vertices) {
      if (!vertexOk(d, v)) return "The transom of the design names a point it does not have.";
    }
    // This runs last so that every transom vertex id is known to be valid before the outline check
    // uses it as an index.
    if (std::string fault = transomOutlineFault(d); !fault.empty()) return fault;
  }
  return {};
}

}  // namespace

std::string CheckGeneratedDesign(const GeneratedDesign& d) {
  // The negated test catches NaN, and the finiteness test catches infinity.
  if (!(d.length > 0.0) || !std::isfinite(d.length)) return "The boat length is not a positive number.";
  // Ids are written as 16-bit values, so a list of more than 32767 entries could not be named in a
  // file.
  if (d.vertices.size() > kMaxGeneratedIds || d.segments.size() > kMaxGeneratedIds ||
      d.chines.size() > kMaxGeneratedIds) {
    return "The design has more points than a design file can hold.";
  }
  // The finders run in this order, and the first non-empty result is returned.
  for (auto fault : {pointsFault, chinesFault, panelsFault, cockpitAndTransomFault}) {
    if (std::string why = fault(d); !why.empty()) return why;
  }
  return {};
}

}  // namespace kv
