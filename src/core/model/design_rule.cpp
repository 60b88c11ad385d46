/*
 * Checks a whole Design against the limits a design file can hold, and reports the first breach as
 * words. RuleCheck walks the design in a fixed order, with the hull structure first and the
 * imported hull last. Each check throws a Problem at its first failure, and FindDesignProblem
 * catches it and returns its text; an empty string means every check passed. The joint functions
 * further down do not use that walk. They compare the design after a step with the design before
 * it, so that only joints the step pushed off their chines stop it.
 */
#include "core/model/design_rule.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/model/design_bounds.h"
#include "core/model/imported_sections.h"

namespace kv {
namespace {

// Stops the walk at the first problem found.
struct Problem {
  // The message starts in lower case and has no final stop, because UnusableDesignMessage puts it
  // after a colon and adds the stop.
  std::string what;
};

// Builds a name such as "vertex 12" from a kind and a 1-based index.
std::string nth(const char* what, std::size_t i) { return std::string(what) + " " + std::to_string(i); }

class RuleCheck {
 public:
  explicit RuleCheck(const Design& d) : d_(d) {}

  // Each step throws at its first problem, so this order decides which of several problems the
  // user sees. The finiteness check runs after all the named bounds, and those bounds already
  // reject NaN through their negated comparisons.
  void run() {
    hull();
    settings();
    floatersAndEnds();
    transom(d_.bowTransom, d_.bowTransomPresent, "the bow transom");
    transom(d_.sternTransom, d_.sternTransomPresent, "the stern transom");
    compartment(d_.bowFlotationCompartment, d_.bowCompartmentOn, "the bow compartment");
    compartment(d_.sternFlotationCompartment, d_.sternCompartmentOn, "the stern compartment");
    seats();
    joints();
    plates();
    imported();
    if (!StoredValuesFinite(d_)) fail("a value is not a finite number");
  }

 private:
  // Throwing lets a helper nested at any depth stop the whole walk, without each caller testing a
  // result.
  [[noreturn]] static void fail(const std::string& why) { throw Problem{why}; }

  // A count the file's 16-bit count lines can hold.
  static void count(std::size_t listSize, const std::string& what) {
    // Lists keep an unused element 0, so a size of 32768 holds 32767 entries, the most a signed
    // 16-bit count line can write. A list of 32769 elements fails.
    if (listSize > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) + 1)
      fail("too many " + what);
  }
  static void id(int id, int count, const std::string& what) {
    // Ids are 1-based, so 0 and negative ids fail as well as ids past the count. For example, with
    // 5 vertices both id 0 and id 6 are reported.
    if (id < 1 || id > count) fail(what + " names " + std::to_string(id) + ", outside its list");
  }
  // Within -limit..limit (false for NaN): a value beyond describes no boat
  // and would only turn into infinities once the passes scale it.
  static void bounded(double v, double limit, const std::string& what, const char* bound) {
    // The negated test makes NaN fail too, because every comparison with NaN is false. Infinities
    // exceed any finite limit.
    if (!(std::fabs(v) <= limit)) fail(what + " lies beyond " + bound);
  }
  static void hullLengths(double v, const std::string& what) {
    // Used for values stored in hull lengths, such as vertex positions, bulkhead stations and
    // transom points.
    bounded(v, kMaxHullLengths, what, "ten hull lengths of the origin");
  }
  static void hullLengths(const Point3D& p, const std::string& what) {
    hullLengths(p.x, what);
    hullLengths(p.y, what);
    hullLengths(p.z, what);
  }
  static void inches(double v, const std::string& what) {
    // Used for values stored in inches: the water level, cockpits, seats, compartments and joints.
    bounded(v, kMaxBoatInches, what, "ten lengths of the longest hull");
  }
  static void inches(const Point3D& p, const std::string& what) {
    inches(p.x, what);
    inches(p.y, what);
    inches(p.z, what);
  }
  // A text kept on one line of the file.
  static void oneLine(const std::string& text, const std::string& what) {
    // A CR or LF would end the text's line early in the file, and the rest would then be read as
    // the next item.
    if (text.find_first_of("\r\n") != std::string::npos) fail(what + " holds a line break");
  }

  int vertices() const { return d_.vertexCount(); }
  void vertexId(int v, const std::string& what) const { id(v, vertices(), what); }

  // Where the used part of a segment begins. Cut type 2 keeps the part from cutVertex2 to the end,
  // so that part begins at cutVertex2; every other segment begins at its start vertex.
  static int usedStart(const ChineSegment& s) { return s.cutType == 2 ? s.cutVertex2 : s.startVertex; }
  // In the same way, cut type 1 keeps the part from the start to cutVertex1, so that part ends at
  // cutVertex1; every other segment ends at its end vertex.
  static int usedEnd(const ChineSegment& s) { return s.cutType == 1 ? s.cutVertex1 : s.endVertex; }

  // A chine is one chain from bow to stern: each segment begins where the
  // one before it ends, and none comes twice. A list that loops over the
  // same segment would only multiply the work of every pass and painter.
  void chain(const std::vector<std::int16_t>& ids, const std::string& what) {
    count(ids.size(), "segments in " + what);
    // A fresh mark for each list lets segmentMarks_ tell a repeat within this list from a use in
    // an earlier list, without clearing the vector. So one segment may appear in both a chine's
    // list and its plan list.
    ++chainMark_;
    for (std::size_t k = 1; k < ids.size(); ++k) {
      // The id is checked before it is used as an index, which keeps the lookups into
      // segmentMarks_ and chineSegments in range.
      id(ids[k], d_.chineSegmentCount(), what);
      int& seen = segmentMarks_[static_cast<std::size_t>(ids[k])];
      if (seen == chainMark_) fail("segment " + std::to_string(ids[k]) + " named twice in " + what);
      seen = chainMark_;
      // Joins compare the used ends. For example, a segment of cut type 1 cut at vertex 7 must be
      // followed by a segment whose used start is 7. The test starts at k = 2 because element 0 of
      // the list holds no segment.
      if (k > 1 && usedEnd(segment(ids[k - 1])) != usedStart(segment(ids[k])))
        fail("segments that do not join in " + what);
    }
  }
  const ChineSegment& segment(std::int16_t id) const {
    return d_.chineSegments[static_cast<std::size_t>(id)];
  }

  void hull() {
    // The range is written as a negated test so that NaN fails.
    if (!(d_.modelScale >= kMinHullLength && d_.modelScale <= kMaxHullLength))
      fail("the hull length lies outside 1 to 10000 inches");
    count(d_.vertices.size(), "vertices");
    for (std::size_t i = 1; i < d_.vertices.size(); ++i) {
      const Vertex& v = d_.vertices[i];
      const std::string what = nth("vertex", i);
      hullLengths(v.pos, what);
      // A vertex of a kind other than 0 or 1 has only its position checked.
      if (v.kind == 0) {
        count(v.children.size(), "children of " + what);
        for (std::size_t c = 1; c < v.children.size(); ++c) vertexId(v.children[c], "a child of " + what);
      } else if (v.kind == 1) {
        vertexId(v.parent, "the parent of " + what);
        // 0 is a handle without an opposite one (at a chine's end).
        if (v.oppositeHandle != 0) vertexId(v.oppositeHandle, "the opposite handle of " + what);
      }
    }
    count(d_.chineSegments.size(), "segments");
    for (std::size_t i = 1; i < d_.chineSegments.size(); ++i) {
      const ChineSegment& s = d_.chineSegments[i];
      const std::string what = nth("segment", i);
      // All four controls must exist whatever the cut type. A cut vertex is checked only for the
      // cut type that reads it.
      for (int v : {s.startVertex, s.startHandle, s.endHandle, s.endVertex}) vertexId(v, what);
      if (s.cutType == 1) vertexId(s.cutVertex1, "the cut of " + what);
      if (s.cutType == 2) vertexId(s.cutVertex2, "the cut of " + what);
    }
    count(d_.chines.size(), "chines");
    // The marks are sized to the segment list and all set to 0 before the first chain. chainMark_
    // becomes 1 on the first list, so no segment starts out marked.
    segmentMarks_.assign(d_.chineSegments.size(), 0);
    for (std::size_t i = 1; i < d_.chines.size(); ++i) {
      const Chine& c = d_.chines[i];
      chain(c.segments, nth("chine", i));
      // Only a chine that has a plan list of its own has that list checked as a chain.
      if (c.hasPlanList == 1) chain(c.planSegments, nth("the plan list of chine", i));
    }
    count(d_.panels.size(), "panels");
    for (std::size_t i = 1; i < d_.panels.size(); ++i) {
      const std::string what = nth("panel", i);
      id(d_.panels[i].chine1, d_.chineCount(), what);
      id(d_.panels[i].chine2, d_.chineCount(), what);
      for (int end = 1; end <= 2; ++end) {
        // A panel index past the end of an end list is checked as id 0, which id() rejects, so a
        // short end list is reported.
        const auto& ends = d_.panelEndVertices[static_cast<std::size_t>(end)];
        vertexId(i < ends.size() ? ends[i] : 0, "an end of " + what);
      }
    }
  }

  void settings() {
    // The station count must be at least 1 and must fit a signed 16-bit line.
    if (d_.stationCount < 1) fail("station count below 1");
    if (d_.stationCount > std::numeric_limits<std::int16_t>::max()) fail("too many stations");
    for (std::size_t p = 1; p <= 2; ++p)
      bounded(d_.paddlerWeights[p], kMaxWeight, nth("the weight of paddler", p), "100000 pounds");
    bounded(d_.cargoWeight, kMaxWeight, "the cargo weight", "100000 pounds");
    bounded(d_.woodWeightPerSqFt, kMaxArealWeight, "the material weight", "1000 pounds per square foot");
    inches(d_.waterLevel, "the water level");
    // stitchSpacing is held as a plain int but is limited to the signed 16-bit range.
    if (d_.stitchSpacing < std::numeric_limits<std::int16_t>::min() ||
        d_.stitchSpacing > std::numeric_limits<std::int16_t>::max())
      fail("stitch spacing no boat has");
    inches(d_.designStitchMarkLength, "the stitch mark length");
    // The cockpits array uses elements 1..3, so the count must lie between 0 and 3.
    if (d_.cockpitCount < 0 || d_.cockpitCount > 3) fail("more than three cockpits");
    for (int i = 1; i <= d_.cockpitCount; ++i) {
      const Cockpit& c = d_.cockpits[static_cast<std::size_t>(i)];
      const std::string what = nth("cockpit", static_cast<std::size_t>(i));
      count(c.rimVertices.size(), "rim vertices of " + what);
      for (std::size_t k = 1; k < c.rimVertices.size(); ++k) vertexId(c.rimVertices[k], "the rim of " + what);
      inches(c.aftToCG, "the place of " + what);
      inches(c.length, "the length of " + what);
      inches(c.width, "the width of " + what);
    }
    // Only cockpit 1 stores the distance between cockpits, and it is checked whatever the cockpit
    // count.
    inches(d_.cockpits[1].distanceToNext, "the distance between cockpits");
    count(d_.bulkheads.size(), "bulkheads");
    // A bulkhead's x is in hull lengths, and it is the only bulkhead value bounded here.
    for (std::size_t i = 1; i < d_.bulkheads.size(); ++i) hullLengths(d_.bulkheads[i].x, nth("bulkhead", i));
  }

  void floatersAndEnds() {
    count(d_.floaters.size(), "floaters");
    for (std::size_t i = 1; i < d_.floaters.size(); ++i) {
      vertexId(d_.floaters[i].vertex, nth("floater", i));
      id(d_.floaters[i].chine, d_.chineCount(), nth("the chine of floater", i));
    }
    // The sheer chine and both end vertices must name existing entries, so a design with no chines
    // or no vertices fails here.
    id(d_.sheerChine, d_.chineCount(), "the sheer chine");
    vertexId(d_.endVertices[1], "the bow end vertex");
    vertexId(d_.endVertices[2], "the stern end vertex");
  }

  void transom(const Transom& t, std::int16_t present, const std::string& what) {
    // A transom that is not present is skipped, whatever its fields hold.
    if (present != 1) return;
    hullLengths(t.endPoint, "the end point of " + what);
    hullLengths(t.handle, "the handle of " + what);
    // A transom's vertex list starts at element 0, so its size is already its count. Adding 1 puts
    // it on the same footing as the lists that count() expects.
    count(t.vertices.size() + 1, "vertices on " + what);
    for (std::int16_t v : t.vertices) vertexId(v, what);
  }

  static void compartment(const Seat& s, std::int16_t on, const std::string& what) {
    // Any non-zero switch counts as on, so a switch of 1 or -1 both have the compartment checked.
    if (on == 0) return;
    inches(s.x, "the place of " + what);
    inches(s.height, "the height of " + what);
  }

  void seats() {
    count(d_.seats.size(), "seats");
    for (std::size_t i = 1; i < d_.seats.size(); ++i) {
      const Seat& s = d_.seats[i];
      const std::string what = nth("seat", i);
      inches(s.x, "the place of " + what);
      inches(s.height, "the height of " + what);
      inches(s.length, "the length of " + what);
    }
  }

  void joints() {
    // The size of the joint list is bounded even when it holds no joint.
    count(d_.puzzleJoints.size(), "puzzle joints");
    if (d_.jointCount() == 0) return;
    // Only panels that appear in both lists have their joint text checked.
    for (std::size_t i = 1; i < d_.panelJointLists.size() && i < d_.panels.size(); ++i)
      oneLine(d_.panelJointLists[i], nth("the joint list of panel", i));
    for (std::size_t i = 1; i < d_.puzzleJoints.size(); ++i) {
      const PuzzleJoint& j = d_.puzzleJoints[i];
      const std::string what = nth("puzzle joint", i);
      id(j.panel, d_.panelCount(), what);
      inches(j.topPosition, "the top of " + what);
      inches(j.bottomPosition, "the bottom of " + what);
      count(j.segments.size(), "pieces of " + what);
      for (std::size_t k = 1; k < j.segments.size(); ++k) {
        const JointSegment& s = j.segments[k];
        for (const Point3D* p : {&s.p0, &s.p1, &s.p2, &s.p3}) inches(*p, "the shape of " + what);
        inches(s.arcLength, "the shape of " + what);
      }
    }
  }

  void plates() {
    count(d_.plates.size(), "plates");
    // When the plates are stale (the default is -1) or there are none, only the size of the plate
    // list is checked.
    if (d_.platesStale != 0 || d_.plateCount() == 0) return;
    for (const auto* list : {&d_.plates, &d_.mirroredPlates}) {
      for (int i = 1; i <= d_.plateCount(); ++i) {
        // The writer writes a missing twin as an empty plate.
        const auto k = static_cast<std::size_t>(i);
        // When the mirrored list is shorter than the plate list, a default Plate stands in here.
        // Its panel 0 then fails the panel id check.
        const Plate p = k < list->size() ? (*list)[k] : Plate{};
        const std::string what = nth("plate", k);
        id(p.panel, d_.panelCount(), what);
        bounded(p.rotation, kMaxLayoutValue, "the turn of " + what, "the layout's bounds");
        bounded(p.layoutPos.x, kMaxLayoutValue, "the place of " + what, "the layout's bounds");
        bounded(p.layoutPos.y, kMaxLayoutValue, "the place of " + what, "the layout's bounds");
        // -1 is the panel's end, -2 no joint; anything else names a joint.
        for (int j : {p.startJoint, p.endJoint}) {
          // For example, with 3 joints the values -1, -2 and 1..3 pass, while 0 or 4 fails.
          if (j != -1 && j != -2) id(j, d_.jointCount(), "a joint of " + what);
        }
      }
    }
  }

  void imported() {
    if (!d_.imported) return;
    const ImportedDesign& y = *d_.imported;
    for (const std::string* t : {&y.yakHeaderText1, &y.yakHeaderText2, &y.yakHeaderText3,
                                 &y.yakDeckSegmentA.name, &y.yakDeckSegmentB.name, &y.yakDeckSegmentC.name})
      oneLine(*t, "the imported hull");
    // An imported hull that cannot be cut into sections would only turn
    // into divisions by zero once a chine follows it.
    const std::string problem = ImportedDesignProblem(y);
    if (!problem.empty()) fail(problem);
  }

  const Design& d_;
  // Per segment, the number of the last chain list that named it.
  std::vector<int> segmentMarks_;
  // The marks start at 0 and this value rises to 1 on the first list, so the first list never sees
  // a false repeat.
  int chainMark_ = 0;
};

}  // namespace

// Only a Problem is caught and turned into text. Any other exception passes on to the caller.
std::string FindDesignProblem(const Design& d) {
  try {
    RuleCheck(d).run();
  } catch (const Problem& p) {
    return p.what;
  }
  return {};
}

std::string UnusableDesignMessage(const std::string& what, const std::string& problem) {
  return what + " would leave the design unusable: " + problem + ".";
}

// Returns the first joint of `after`, with its index there, that is off its chines while no joint
// of `before` on the same panel at the same positions was off. Positions are compared exactly, so
// a joint moved by any amount counts as new. The search of `before` runs once for each joint of
// `after`.
std::optional<JointOffChines> FindJointLeftOffItsChines(const Design& after, const Design& before) {
  // With no joints in `after`, no joint can be off its chines.
  if (after.jointCount() == 0) return std::nullopt;
  // Joints are matched by what places them, not by id: removing a joint
  // renumbers the ones after it.
  const auto wasOff = [&](const PuzzleJoint& j) {
    for (int i = 1; i <= before.jointCount(); ++i) {
      const PuzzleJoint& b = before.puzzleJoints[static_cast<std::size_t>(i)];
      if (b.panel == j.panel && b.topPosition == j.topPosition && b.bottomPosition == j.bottomPosition &&
          JointOffChinesReason(before, b.panel, b.topPosition, b.bottomPosition))
        return true;
    }
    return false;
  };
  for (int i = 1; i <= after.jointCount(); ++i) {
    const PuzzleJoint& j = after.puzzleJoints[static_cast<std::size_t>(i)];
    auto reason = JointOffChinesReason(after, j.panel, j.topPosition, j.bottomPosition);
    // A joint that was already off before the step is still allowed; only joints newly off their
    // chines stop it.
    if (reason && !wasOff(j)) return JointOffChines{i, j.panel, std::move(*reason)};
  }
  return std::nullopt;
}

std::string JointLeftOffItsChinesMessage(const std::string& what, const JointOffChines& off) {
  return what + " would leave joint " + std::to_string(off.joint) + " of panel " + std::to_string(off.panel) +
         " off its chines: " + off.reason + ". Move the joint or remove it in Edit > Puzzle Joints first.";
}

}  // namespace kv
