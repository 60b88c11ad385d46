// Questions about a chine as a curve through the hull: its point at a
// station, the place of a point on it, where it reaches a height, which
// vertices belong to it, and its point nearest to a dragged vertex.
//
// All are read-only queries over the design. A chine may be given as a record
// or by its number; a number outside the design's chines, and segment or
// vertex ids that name nothing, are skipped (a lookup that finds nothing
// gives the query's "nothing found" value). Returned points have all tags 0.
//
// They sit with the model, not in core/hull with the tracers and plotters,
// because the design file reader asks them too: a puzzle joint's points are
// read off its chines once a file is in (joint_points.h). A segment marked to
// follow an imported curve takes its heights from the curves the design
// carries (Design::importedCurveHeight).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/geometry/segment_solve.h"
#include "core/model/hull_model.h"

namespace kv {

// The chine's point at station x (hull lengths): x, y from the first profile
// segment whose bound lies beyond x, z from the plan list when the chine has
// one. At or beyond the profile's end, x and the height and half-breadth of
// the vertex it ends at (z still from a plan segment that spans x). Only a
// chine without a usable profile segment gives (0, 0, 0), z excepted when the
// plan list spans.
Point3D ChinePointAtStation(const Design& d, const Chine& chine, double x);
Point3D ChinePointAtStation(const Design& d, int chine, double x);

// Where the chine's profile runs out: its segments hold only stations short
// of `x`; from there on ChinePointAtStation keeps the height and half-breadth
// of `point`, the vertex the profile ends at (the cut vertex of a segment cut
// at its end). `reaches` is false for a chine without a usable profile
// segment.
struct ChineProfileEnd {
  bool reaches = false;
  double x = 0.0;
  Point3D point;
};
ChineProfileEnd ChineProfileEndOf(const Design& d, int chine);

// Where the chine's profile begins: its smallest segment start (the cut
// vertex of a segment cut at its start). `reaches` as above.
ChineProfileEnd ChineProfileStartOf(const Design& d, int chine);

// The profile ends of chines 0..chineCount (element 0 reaches nowhere).
std::vector<ChineProfileEnd> ChineProfileEnds(const Design& d);

// Where the chine's profile begins and where it ends.
struct ChineProfileSpan {
  ChineProfileEnd start, end;
};
// The spans of chines 0..chineCount (element 0 reaches nowhere).
std::vector<ChineProfileSpan> ChineProfileSpans(const Design& d);

// A station's point of a chine as a line or strip along the chine takes it:
// the chine's start point at a station at or ahead of its start, its end
// point at a station at or beyond its end, the section's point between.
// Ahead of a chine's start the sections carry its first segment on past
// its start (level, as a rule), beyond its end they hold the end's height
// and half-breadth at the station's x, and the last station holds the stern
// end vertex for every chine: none of these is a point of that chine.
Point3D StationPointOnChine(const Station& st, int chine, const ChineProfileSpan& span);
// Whether the station lies at or beyond the chine's end.
bool ChineEndedAtStation(const Station& st, const ChineProfileEnd& end);
// Whether the station lies at or ahead of the chine's start.
bool ChineNotStartedAtStation(const Station& st, const ChineProfileEnd& start);

// Whether ChinePointAtStation gives a point of the chine itself at station
// x: x lies from the profile's start up to, not including, its end.
bool ChineReachesStation(const Design& d, int chine, double x);

// The chines' points at many stations of one design, for the passes that cut
// the hull a thousand times: each profile segment is looked up and prepared
// once. pointAt(k, x) is ChinePointAtStation(d, k, x) to the last bit. The
// design's vertices, segments and chines must stay unchanged while a cutter
// is in use.
class ChineStationCutter {
 public:
  explicit ChineStationCutter(const Design& d);
  Point3D pointAt(int chine, double x) const;
  // True when a segment of a chine is marked to follow an imported curve,
  // whose height comes from outside the design's segments.
  bool followsImportedCurve() const { return followsImported_; }

  // The points of chines 1..chineCount at every x of xs, station after
  // station: element k * (chineCount + 1) + i is pointAt(i, xs[k]), element
  // k * (chineCount + 1) is left at the origin.
  void pointsAtStations(const std::vector<double>& xs, std::vector<Point3D>& out) const;

 private:
  struct Entry {
    double bound;  // the x beyond which the segment no longer holds a station
    const ChineSegment* segment;
    SegmentXSolver solver;
  };
  const Design& d_;
  bool followsImported_ = false;
  std::vector<Entry> entries_;                // the usable profile segments, chine by chine
  std::vector<std::size_t> firstEntry_;       // chine k's entries: firstEntry_[k] .. firstEntry_[k + 1]
  std::vector<ChineProfileEnd> profileEnds_;  // 0..chineCount
};

// Appends to `inputs` every value that chine's points at a station are made
// from (its segments' control points, cut positions and kinds), in a fixed
// order: the same values give the same points, bit for bit. False when its
// points also read an imported curve, which lies outside the design's
// segments.
bool ChineStationInputs(const Design& d, int chine, std::vector<double>& inputs);

// The segment and Bezier parameter that hold station x, in the profile list
// and in the plan list; zeros where nothing spans x.
ChinePlace ChinePlaceAtStation(const Design& d, const Chine& chine, double x);
ChinePlace ChinePlaceAtStation(const Design& d, int chine, double x);

// Where the chine first reaches height y in chain order; (0, 0, 0) when no
// profile segment spans y.
Point3D ChineBowCrossingAtHeight(const Design& d, const Chine& chine, double y);
Point3D ChineBowCrossingAtHeight(const Design& d, int chine, double y);

// The crossing of height y with the greatest x (the earlier one on equal x);
// (-1000, 0, 0) when no profile segment spans y.
Point3D ChineSternCrossingAtHeight(const Design& d, const Chine& chine, double y);
Point3D ChineSternCrossingAtHeight(const Design& d, int chine, double y);

// -1 when the vertex is any of the six vertex fields of a segment of the
// chine (profile list, and plan list when it has one), 0 otherwise.
int ChineHasVertex(const Design& d, int vertexId, int chine);

// -1 when the vertex is used by a segment of either of the panel's chines
// (handles and cut vertices included), 0 otherwise.
int PanelHasVertex(const Design& d, int vertexId, const Panel& panel);
int PanelHasVertex(const Design& d, int vertexId, int panel);

// -1 when the chine really runs through the vertex: the start or end of a
// whole segment, the start of a segment cut at its end (cutType 1), the end
// of one cut at its start (cutType 2). Handles and cut vertices never count.
int ChinePassesThroughVertex(const Design& d, const Vertex& vertex, int chineNumber);

// " " followed by " " + " k" + " " for every chine k through the vertex in
// ascending order: chines 2 and 5 give "   2   5 ".
std::string ChinesThroughVertex(const Design& d, const Vertex& vertex);
std::string ChinesThroughVertex(const Design& d, int vertexId);
// ChinesThroughVertex of every vertex 0..vertexCount at once, from one walk
// over the chines' segments instead of one per vertex.
std::vector<std::string> ChinesThroughEveryVertex(const Design& d);

// Always -1: every section outline in the stations window is drawn alike.
int AlwaysTrue(const Station& station);

// The candidate of every profile segment at x = p.x (whether or not it spans
// p.x) nearest to p; the earlier one on a tie; (0, 0, 0) when none is nearer
// than 10000.
Point3D NearestChinePointAtStation(const Design& d, const Chine& chine, const Point3D& p);
Point3D NearestChinePointAtStation(const Design& d, int chine, const Point3D& p);

}  // namespace kv
