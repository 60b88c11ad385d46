// Bow and stern flotation compartments and seats: their plan outlines at the
// top's height and their sections cut off at the top.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/hydrostatics/section_sampling.h"
#include "core/hydrostatics/sections.h"
#include "core/model/chine_queries.h"

namespace kv {

namespace {

// Where two neighbouring chine points lie level at exactly the test height
// the panel between them is flat there; its outer edge is the half-breadth.
double LevelPairHalfBreadth(double za, double zb) { return za > zb ? za : zb; }

// The outline point count of a top of the given length: about two points an
// inch. nullopt-like -1 when it does not fit the 16-bit count the outline
// has always had (a compartment whose end profile never reaches the top).
int OutlineCount(double length) {
  const double n = std::fabs(2 * std::floor(length) + 1);
  if (!(n <= 32767.0)) return -1;
  return static_cast<int>(n);
}

// The section at X (inches) in inches, its top half-breadth at H (inches),
// and every chine point above the top moved onto it (the last chine stays).
void CutSectionAtTop(const Design& d, Seat& seat, double X, double H) {
  const int n = d.chineCount();
  SectionSample sample;
  SampleSection(d, X / d.modelScale, sample);
  std::vector<Point3D>& pts = seat.section.points;
  pts.assign(static_cast<std::size_t>(n) + 1, Point3D{});
  for (int i = 1; i <= n; ++i) {
    pts[i].x = X;
    pts[i].y = d.modelScale * sample.y[i];
    pts[i].z = d.modelScale * sample.z[i];
  }
  for (int i = 1; i <= n - 1; ++i) {
    const Point3D& a = pts[i];
    const Point3D& b = pts[i + 1];
    if (a.y >= H && b.y <= H) {
      if (a.y == b.y) {
        seat.topHalfBreadth = LevelPairHalfBreadth(a.z, b.z);
      } else {
        seat.topHalfBreadth = (H - b.y) / (a.y - b.y) * (a.z - b.z) + b.z;
      }
    }
  }
  for (int i = 1; i <= n - 1; ++i) {
    if (pts[i].y >= H) {
      pts[i].x = X;
      pts[i].y = H;
      pts[i].z = seat.topHalfBreadth;
    }
  }
}

// The chine whose end profile a top at height h (hull lengths) meets: the
// top chine when the top stands above the end vertex, else the bottom one.
int EndProfileChine(const Design& d, int endVertex, double h) {
  const double endY = d.validVertex(endVertex) ? d.vertices[endVertex].pos.y : 0.0;
  return h > endY ? 1 : d.chineCount();
}

void BowCompartment(const Design& d, Seat& c) {
  const double L = d.modelScale;
  const int n = d.chineCount();
  const double X = c.x;
  const double H = c.height;
  const double h = H / L;
  const Point3D p = ChineBowCrossingAtHeight(d, d.chines[EndProfileChine(d, d.endVertices[1], h)], h);
  const double length = X - L * p.x;
  const int count = OutlineCount(length);
  if (count >= 0) {
    c.length = length;
    c.outlineCount = static_cast<std::int16_t>(count);
    c.outline.assign(static_cast<std::size_t>(count) + 1, Point2D{});
    const double x0 = X - c.length;
    SectionSample sample;
    SampleSection(d, x0 / L, sample);
    c.outline[0].x = x0;
    c.outline[0].y = n >= 2 ? L * sample.z[n - 1] : 0.0;
    for (int k = 1; k <= count; ++k) {
      const double xk = x0 + k * c.length / count;
      c.outline[k].x = xk;
      c.outline[k].y = HalfBreadthAtHeight(d, xk / L, h);
    }
  }
  CutSectionAtTop(d, c, X, H);
}

void SternCompartment(const Design& d, Seat& c) {
  const double L = d.modelScale;
  const double X = c.x;
  const double H = c.height;
  const double h = H / L;
  const Point3D p = ChineSternCrossingAtHeight(d, d.chines[EndProfileChine(d, d.endVertices[2], h)], h);
  // No crossing (x -1000): the end profile never reaches the top's height;
  // the outline keeps what it held rather than becoming a 200 000-point line.
  if (p.x != -1000.0) {
    const double length = L * p.x - X;
    const int count = OutlineCount(length);
    if (count >= 0) {
      c.length = length;
      c.outlineCount = static_cast<std::int16_t>(count);
      c.outline.assign(static_cast<std::size_t>(count) + 1, Point2D{});
      c.outline[0].x = X;
      c.outline[0].y = 0.0;
      for (int m = 1; m <= count; ++m) {
        const double xm = X + (m - 1) * c.length / count;
        c.outline[m].x = xm;
        c.outline[m].y = HalfBreadthAtHeight(d, xm / L, h);
      }
    }
  }
  CutSectionAtTop(d, c, X, H);
}

void PlaceSeat(const Design& d, Seat& seat) {
  const double L = d.modelScale;
  const double X = seat.x;
  const double H = seat.height;
  const double len = seat.length;
  // A negative length from a file counts by its magnitude, like a
  // compartment reaching the other way.
  const int count = OutlineCount(len);
  if (count < 0) return;
  seat.outlineCount = static_cast<std::int16_t>(count);
  seat.sectionPointCount = static_cast<std::int16_t>(d.chineCount());
  seat.outline.assign(static_cast<std::size_t>(count) + 1, Point2D{});
  for (int k = 0; k <= count; ++k) {
    const double xk = X - len / 2 + k * len / count;
    seat.outline[k].x = xk;
    seat.outline[k].y = HalfBreadthAtHeight(d, xk / L, H / L);
  }
  CutSectionAtTop(d, seat, X, H);
}

}  // namespace

double HalfBreadthAtHeight(const Design& d, double x, double h) {
  SectionSample sample;
  SampleSection(d, x, sample);
  double r = 0.0;
  for (int a = 1; a <= d.chineCount() - 1; ++a) {
    const double ya = sample.y[a];
    const double yb = sample.y[a + 1];
    if (ya >= h && h >= yb) {
      if (ya == yb) {
        r = LevelPairHalfBreadth(sample.z[a], sample.z[a + 1]);
      } else {
        r = (h - ya) / (yb - ya) * (sample.z[a + 1] - sample.z[a]) + sample.z[a];
      }
    }
  }
  return r * d.modelScale;
}

void ComputeCompartmentsAndSeats(Design& d) {
  if (d.modelScale == 0.0 || d.chineCount() < 1) return;
  if (d.bowCompartmentOn == 1) BowCompartment(d, d.bowFlotationCompartment);
  if (d.sternCompartmentOn == 1) SternCompartment(d, d.sternFlotationCompartment);
  for (int i = 1; i <= d.seatCount(); ++i) PlaceSeat(d, d.seats[i]);
}

}  // namespace kv
