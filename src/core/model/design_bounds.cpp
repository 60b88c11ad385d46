#include "core/model/design_bounds.h"

#include <cmath>

namespace kv {

namespace {

// Walks every double of a design and remembers whether one was not finite.
class FiniteCheck {
 public:
  bool ok = true;

  void value(double v) { ok = ok && std::isfinite(v); }
  void point(const Point3D& p) {
    value(p.x);
    value(p.y);
    value(p.z);
  }
  void point(const Point2D& p) {
    value(p.x);
    value(p.y);
  }
  template <class List>
  void points(const List& list) {
    for (const auto& p : list) point(p);
  }
  void station(const Station& s) {
    value(s.x);
    points(s.points);
  }
  void seat(const Seat& s) {
    value(s.x);
    value(s.height);
    value(s.topHalfBreadth);
    value(s.length);
    points(s.outline);
    station(s.section);
  }
  void transom(const Transom& t) {
    point(t.endPoint);
    point(t.handle);
    point(t.layoutPos);
    points(t.flatOutline);
  }
  void imported(const ImportedDesign& y) {
    value(y.yakLengthMm);
    value(y.yakLength);
    value(y.yakWaterline);
    for (double r : y.yakHeaderReals) value(r);
    for (const auto* list : {&y.yakSections, &y.yakStations}) {
      for (const YakSection& s : *list) {
        value(s.stationX);
        points(s.controls);
        points(s.curve);
        points(s.points);
      }
    }
    for (const auto* curve : {&y.yakCurve1, &y.yakCurve2, &y.yakCurve3, &y.yakDeckStart, &y.yakDeckEnd})
      points(*curve);
    points(y.yakSheerZ);
    points(y.yakHull);
    points(y.yakSheer);
    for (const YakDeckSegment* s : {&y.yakDeckSegmentA, &y.yakDeckSegmentB, &y.yakDeckSegmentC}) {
      point(s->start);
      point(s->end);
    }
    for (double h : {y.yakDeckStartHandle, y.yakDeckEndHandle, y.yakDeckSegmentHandleA,
                     y.yakDeckSegmentHandleB, y.yakDeckSegmentHandleC})
      value(h);
  }
};

}  // namespace

bool DesignIsFinite(const Design& d) {
  FiniteCheck c;
  c.value(d.modelScale);
  for (const Vertex& v : d.vertices) c.point(v.pos);
  for (const Panel& p : d.panels) c.point(p.labelPos);
  for (const Cockpit& k : d.cockpits) {
    for (double v : {k.referenceX, k.aftToCG, k.length, k.width, k.frontDepth, k.rearDepth, k.distanceToNext})
      c.value(v);
    c.points(k.rimOffsets);
  }
  for (const Floater& f : d.floaters) {
    c.value(f.place.t);
    c.value(f.place.planT);
  }
  c.transom(d.bowTransom);
  c.transom(d.sternTransom);
  for (const Station& b : d.bulkheads) c.station(b);
  c.points(d.bulkheadHandles);
  c.points(d.bulkheadPrintPlacement);
  for (const Seat& s : d.seats) c.seat(s);
  c.seat(d.bowFlotationCompartment);
  c.seat(d.sternFlotationCompartment);
  for (const PuzzleJoint& j : d.puzzleJoints) {
    c.value(j.topPosition);
    c.value(j.bottomPosition);
    c.point(j.topPoint);
    c.point(j.bottomPoint);
    for (const JointSegment& s : j.segments) {
      for (const Point3D* p : {&s.p0, &s.p1, &s.p2, &s.p3}) c.point(*p);
      c.value(s.arcLength);
    }
  }
  for (const auto* list : {&d.plates, &d.mirroredPlates}) {
    for (const Plate& p : *list) {
      c.point(p.layoutPos);
      c.value(p.rotation);
    }
  }
  for (double w : d.paddlerWeights) c.value(w);
  for (double v : {d.cargoWeight, d.woodWeightPerSqFt, d.waterLevel, d.designStitchMarkLength}) c.value(v);
  if (d.imported) c.imported(*d.imported);
  return c.ok;
}

}  // namespace kv
