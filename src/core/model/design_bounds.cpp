/*
 * Tells whether every double a design holds is finite. FiniteCheck walks the design's fields and
 * folds each one into a single flag. stored() visits the values a design file holds, and derived()
 * visits what the passes compute and keep. StoredValuesFinite runs only the first walk, while
 * DesignIsFinite runs both on one checker.
 */
#include "core/model/design_bounds.h"

#include <cmath>

namespace kv {

namespace {

// Walks the doubles of a design and remembers whether one was not finite.
class FiniteCheck {
 public:
  // Starts true, so a design with no doubles at all passes. Only value() clears it, and nothing
  // sets it back.
  bool ok = true;

  // The values a design file holds, as the writer writes them.
  void stored(const Design& d) {
    value(d.modelScale);
    for (const Vertex& v : d.vertices) point(v.pos);
    for (const Cockpit& k : d.cockpits) {
      for (double v : {k.aftToCG, k.length, k.width, k.distanceToNext}) value(v);
    }
    for (const Station& b : d.bulkheads) value(b.x);
    // Pointers let one loop body visit the two fixed members without copying them.
    for (const Transom* t : {&d.bowTransom, &d.sternTransom}) {
      point(t->endPoint);
      point(t->handle);
    }
    for (const Seat* s : {&d.bowFlotationCompartment, &d.sternFlotationCompartment}) {
      value(s->x);
      value(s->height);
    }
    for (const Seat& s : d.seats) {
      for (double v : {s.x, s.height, s.length}) value(v);
    }
    for (const PuzzleJoint& j : d.puzzleJoints) {
      for (double v : {j.topPosition, j.bottomPosition}) value(v);
      point(j.topPoint);
      point(j.bottomPoint);
      for (const JointSegment& s : j.segments) {
        for (const Point3D* p : {&s.p0, &s.p1, &s.p2, &s.p3}) point(*p);
        value(s.arcLength);
      }
    }
    for (const auto* list : {&d.plates, &d.mirroredPlates}) {
      for (const Plate& p : *list) {
        point(p.layoutPos);
        value(p.rotation);
      }
    }
    for (double w : d.paddlerWeights) value(w);
    for (double v : {d.cargoWeight, d.woodWeightPerSqFt, d.waterLevel, d.designStitchMarkLength}) value(v);
    // The imported design is optional: when it is absent, none of its values are checked.
    if (d.imported) imported(*d.imported);
  }

  // What the passes and painters work out and keep in the design.
  void derived(const Design& d) {
    for (const Panel& p : d.panels) point(p.labelPos);
    for (const Cockpit& k : d.cockpits) {
      for (double v : {k.referenceX, k.frontDepth, k.rearDepth}) value(v);
      points(k.rimOffsets);
    }
    for (const Floater& f : d.floaters) {
      value(f.place.t);
      value(f.place.planT);
    }
    for (const Transom* t : {&d.bowTransom, &d.sternTransom}) {
      point(t->layoutPos);
      points(t->flatOutline);
    }
    for (const Station& b : d.bulkheads) points(b.points);
    points(d.bulkheadHandles);
    points(d.bulkheadPrintPlacement);
    for (const Seat* s : {&d.bowFlotationCompartment, &d.sternFlotationCompartment}) seat(*s);
    for (const Seat& s : d.seats) seat(s);
    // The imported design's station outlines and deck handles count as derived, unlike its section
    // controls and curves, which imported() checks in stored().
    if (d.imported) {
      for (const YakSection& s : d.imported->yakStations) points(s.points);
      const ImportedDesign& y = *d.imported;
      for (double h : {y.yakDeckStartHandle, y.yakDeckEndHandle, y.yakDeckSegmentHandleA,
                       y.yakDeckSegmentHandleB, y.yakDeckSegmentHandleC})
        value(h);
    }
  }

 private:
  // NaN and both infinities clear the flag. Once it is false, the && skips isfinite for every
  // later value; the walk still runs to its end, but the result stays false.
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
  // Works for any list of Point3D or Point2D, since the matching point() overload is chosen for
  // each element.
  template <class List>
  void points(const List& list) {
    for (const auto& p : list) point(p);
  }
  void seat(const Seat& s) {
    value(s.topHalfBreadth);
    points(s.outline);
    points(s.section.points);
  }
  void imported(const ImportedDesign& y) {
    for (double v : {y.yakLengthMm, y.yakLength, y.yakWaterline}) value(v);
    for (double r : y.yakHeaderReals) value(r);
    for (const YakSection& s : y.yakSections) {
      value(s.stationX);
      points(s.controls);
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
  }
};

}  // namespace

bool StoredValuesFinite(const Design& d) {
  // A fresh checker for each call, so one result never carries over into the next.
  FiniteCheck c;
  c.stored(d);
  return c.ok;
}

bool DesignIsFinite(const Design& d) {
  FiniteCheck c;
  // Both walks share one flag, so a bad value in either gives false. When StoredValuesFinite is
  // true but this is false, only a derived value is not finite.
  c.stored(d);
  c.derived(d);
  return c.ok;
}

}  // namespace kv
