/*
 * Builds the hull's stations and fills each with every chine's point (x, y, z) at the station's x,
 * in hull lengths. A station's x is either evenly spaced from 0 to 1 or taken from a sorted list
 * of vertex positions. The even pass fills its points through the section cache kept in the state;
 * the vertex pass cuts them all at once. Both passes then finish with the same ordered steps:
 * closing the stern, the bulkheads, the panel labels (even pass only), the compartments, the
 * buttock lines and the clamp on the current station.
 */
#include "core/hydrostatics/sections.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "core/hydrostatics/section_sampling.h"
#include "core/hydrostatics/vertex_stations.h"
#include "core/model/chine_queries.h"
#include "core/numbers/numbers.h"

namespace kv {

// Queries each chine directly, without the cache. Element 0 of y and z is sized but never written.
void SampleSection(const Design& d, double x, SectionSample& out) {
  const int n = d.chineCount();
  out.y.resize(static_cast<std::size_t>(n) + 1);
  out.z.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const Point3D p = ChinePointAtStation(d, d.chines[i], x);
    out.y[i] = p.y;
    out.z[i] = p.z;
  }
}

namespace {

// Each station's points at its x: element i is chine i's point (x, y, z),
// element 0 left empty. With a cache, the chines kept from the last pass at
// the same stations are not cut again.
void FillStationPoints(const Design& d, std::span<Station> stations, SectionCache* cache = nullptr) {
  // A negative chine count is treated as zero chines, leaving a width of 1.
  const int n = std::max(d.chineCount(), 0);
  const std::size_t width = static_cast<std::size_t>(n) + 1;
  const ChineStationCutter cutter(d);
  std::vector<Point3D> cut;
  SectionSample sec;
  // With a cache, begin must come first so that changed chines are dropped; stations are then
  // asked for in order from k = 0, as the cache requires. Without a cache, every station is cut in
  // one call into a flat array of width entries per station.
  if (cache != nullptr) {
    cache->begin(d);
  } else {
    std::vector<double> xs;
    xs.reserve(stations.size());
    for (const Station& st : stations) xs.push_back(st.x);
    cutter.pointsAtStations(xs, cut);
  }
  for (std::size_t k = 0; k < stations.size(); ++k) {
    Station& st = stations[k];
    if (cache != nullptr) cache->section(cutter, k, st.x, sec);
    // Resets every point, including the unused element 0, before filling chines 1..n.
    st.points.assign(width, Point3D{});
    for (std::size_t i = 1; i < width; ++i) {
      st.points[i].x = st.x;
      // Flat index k * width + i: with 4 chines the width is 5, so station 2, chine 3 reads
      // cut[13].
      st.points[i].y = cache != nullptr ? sec.y[i] : cut[k * width + i].y;
      st.points[i].z = cache != nullptr ? sec.z[i] : cut[k * width + i].z;
    }
  }
}

// The last station takes the stern end vertex itself, tags and all, so that
// every chine closes exactly at the stern whatever its own end.
void CloseSternStation(const Design& d, HydroState& s) {
  if (s.stations.empty()) return;
  const int stern = d.endVertices[2];
  if (!d.validVertex(stern)) return;
  Station& last = s.stations.back();
  // Bounded by both the chine count and the station's point count. The whole stern vertex position
  // is copied, x included.
  for (int i = 1; i <= d.chineCount() && i < static_cast<int>(last.points.size()); ++i) {
    last.points[i] = d.vertices[stern].pos;
  }
}

void ClampCurrentStation(const Design& d, HydroSettings& settings) {
  // A negative station count clamps the current station to 0.
  const int last = std::max(0, d.stationCount);
  if (settings.currentStation > last) settings.currentStation = last;
  if (settings.currentStation < 0) settings.currentStation = 0;
}

// Each panel's label sits halfway between chines p and p+1 at the station nearest the mid-x of the
// panel's two end vertices. For example, ends at x 0.25 and 0.75 with the stern at 1.0 and 20
// stations give a mid-x of 0.5 and station 10.
void ComputePanelLabels(Design& d, const HydroState& s) {
  const int stern = d.endVertices[2];
  if (!d.validVertex(stern)) return;
  const double sternX = d.vertices[stern].pos.x;
  // Guards the division by sternX below.
  if (sternX == 0.0) return;  // no hull length to place the numbers along
  const int stationLast = static_cast<int>(s.stations.size()) - 1;
  for (int p = 1; p <= d.panelCount(); ++p) {
    // Panels whose end-vertex lists do not reach index p are skipped.
    if (static_cast<int>(d.panelEndVertices[1].size()) <= p ||
        static_cast<int>(d.panelEndVertices[2].size()) <= p) {
      continue;
    }
    const int v1 = d.panelEndVertices[1][p];
    const int v2 = d.panelEndVertices[2][p];
    if (!d.validVertex(v1) || !d.validVertex(v2)) continue;
    const double m = (d.vertices[v1].pos.x + d.vertices[v2].pos.x) / 2;
    // abs turns a negative mid-x into a positive index. The negated test below also rejects NaN as
    // well as indexes past the last station.
    const double f = std::abs(std::floor(m / sternX * d.stationCount));
    if (!(f <= stationLast)) continue;
    const Station& st = s.stations[static_cast<std::size_t>(f)];
    // The label needs chine p+1's point at the chosen station.
    if (p + 1 >= static_cast<int>(st.points.size())) continue;
    const Point3D& a = st.points[p];
    const Point3D& b = st.points[p + 1];
    Panel& panel = d.panels[p];
    // Station points are in hull lengths; labels are scaled by modelScale.
    panel.labelPos.x = (a.x + b.x) * d.modelScale / 2;
    panel.labelPos.y = (a.y + b.y) * d.modelScale / 2;
    panel.labelPos.z = (a.z + b.z) * d.modelScale / 2;
  }
}

// Steps common to both entries after the stations exist.
void FinishSectionPass(Design& d, HydroState& s, HydroSettings& settings, bool withLabels, bool dragActive) {
  // The stern is closed before the labels because labels read station points. The clamp runs last
  // because the station count may have been changed by the caller.
  CloseSternStation(d, s);
  ComputeBulkheadSections(d);
  if (withLabels) ComputePanelLabels(d, s);
  // Compartments and seats are computed only when flotationSwitch is 1, and not during a drag.
  if (!dragActive && d.flotationSwitch == 1) ComputeCompartmentsAndSeats(d);
  if (settings.showButtocks) ComputeButtockLines(d, s, settings);
  ClampCurrentStation(d, settings);
}

}  // namespace

// Count 4, index 3 gives 0.25 * 3 = 0.75.
double EvenStationX(int count, int index) {
  if (count <= 0) return 0.0;
  return (1.0 / count) * index;
}

void ComputeHullExtents(const Design& d, bool honourExcluded, Point3D& hullMin, Point3D& hullMax) {
  hullMin = Point3D{};
  hullMax = Point3D{};
  // Maxima start at 0 and minima at 10000, so with no vertices the extents stay at those values. A
  // maximum never drops below 0.
  hullMin.x = hullMin.y = hullMin.z = 10000.0;
  for (int v = 1; v <= d.vertexCount(); ++v) {
    const Vertex& vx = d.vertices[v];
    const Point3D& p = vx.pos;
    if (p.x > hullMax.x) hullMax.x = p.x;
    if (p.z > hullMax.z) hullMax.z = p.z;
    if (p.x < hullMin.x) hullMin.x = p.x;
    if (p.z < hullMin.z) hullMin.z = p.z;
    // An excluded vertex still counts for x and z; only its y is skipped.
    if (honourExcluded && vx.excluded != 0) continue;
    if (p.y > hullMax.y) hullMax.y = p.y;
    if (p.y < hullMin.y) hullMin.y = p.y;
  }
}

void makesections(Design& d, HydroState& s, HydroSettings& settings, bool dragActive) {
  ComputeHullExtents(d, true, s.hullMin, s.hullMax);
  const int count = std::max(0, d.stationCount);
  // count + 1 stations, so both ends 0 and 1 are included.
  s.stations.assign(static_cast<std::size_t>(count) + 1, Station{});
  for (int l = 0; l <= count; ++l) s.stations[l].x = EvenStationX(count, l);
  FillStationPoints(d, s.stations, &s.stationSections);
  FinishSectionPass(d, s, settings, true, dragActive);
}

void makesectionsWITHVERTICES(Design& d, HydroState& s, HydroSettings& settings) {
  if (!d.designLoaded) return;
  // The even count is saved before stationCount is overwritten with the vertex list's last index;
  // RestoreStationCount puts the even count back.
  s.uniformStationCount = d.stationCount;
  std::vector<StationEntry> sorted = VertexStationList(d, d.stationCount);
  d.stationCount = static_cast<int>(sorted.size()) - 1;

  ComputeHullExtents(d, false, s.hullMin, s.hullMax);
  s.stations.assign(sorted.size(), Station{});
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    Station& st = s.stations[k];
    st.x = sorted[k].x;
    st.isVertexStation = sorted[k].flag;
    st.chinesAtVertex = std::move(sorted[k].text);
  }
  // No cache here, since these stations' x values differ from the even pass's stations.
  FillStationPoints(d, s.stations);
  FinishSectionPass(d, s, settings, false, false);
}

void RestoreStationCount(Design& d, HydroState& s, HydroSettings& settings, int normalStationCount) {
  d.stationCount = normalStationCount;
  makesections(d, s, settings);
}

void ComputeBulkheadSections(Design& d) {
  // Bulkhead 0 is skipped by the subspan; bulkheads are cut without the cache.
  if (d.bulkheadCount() >= 1) FillStationPoints(d, std::span<Station>(d.bulkheads).subspan(1));
}

}  // namespace kv
