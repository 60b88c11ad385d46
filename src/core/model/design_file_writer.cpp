#include "core/model/design_file_writer.h"

#include <cerrno>
#include <initializer_list>
#include <iterator>
#include <new>
#include <optional>
#include <span>

#include "core/model/design_bounds.h"
#include "core/model/design_file_text.h"
#include "core/model/design_file_yak.h"
#include "core/model/generated_design.h"
#include "core/model/whole_file.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

// ---- the records a saved design and a generated one write alike ----

// A list of ids: its count, then the ids.
template <class Ids>
void appendIds(std::string& out, const Ids& ids) {
  AppendDesignInteger(out, static_cast<long long>(std::size(ids)));
  for (const auto id : ids) AppendDesignInteger(out, id);
}

// Elements 1.. of a list whose element 0 is not used.
template <class T>
std::span<const T> fromOne(const std::vector<T>& list) {
  return list.empty() ? std::span<const T>{} : std::span<const T>(list).subspan(1);
}

// A vertex: its place, locks and kind; a curve point's handles, or a
// handle's point, smoothness and opposite handle; in a "1.5" file which
// imported curve gives it its height.
struct VertexRecord {
  double x = 0.0, y = 0.0, z = 0.0;
  int lockX = 0, lockY = 0, lockZ = 0;
  int kind = 0;
  int parent = 0, smooth = 0, opposite = 0;
  int excluded = 0, excludedData = 0;
};

template <class Ids>
void appendVertex(std::string& out, const VertexRecord& v, long long childCount, const Ids& children,
                  bool v15) {
  for (double c : {v.x, v.y, v.z}) AppendDesignNumber(out, c);
  for (int i : {v.lockX, v.lockY, v.lockZ, v.kind}) AppendDesignInteger(out, i);
  if (v.kind == 0) {
    AppendDesignInteger(out, childCount);
    for (const auto c : children) AppendDesignInteger(out, c);
  } else if (v.kind == 1) {
    for (int i : {v.parent, v.smooth, v.opposite}) AppendDesignInteger(out, i);
  }
  if (v15) {
    AppendDesignInteger(out, v.excluded);
    AppendDesignInteger(out, v.excludedData);
  }
}

// A segment: its four vertices, how it is cut and where; in a "1.5" file
// which imported curve gives it its heights.
struct SegmentRecord {
  int start = 0, startHandle = 0, endHandle = 0, end = 0;
  int cutType = 0, cutVertex = 0;
  int follows = 0, importedCurve = 0;
};

void appendSegment(std::string& out, const SegmentRecord& s, bool v15) {
  for (int i : {s.start, s.startHandle, s.endHandle, s.end, s.cutType}) AppendDesignInteger(out, i);
  if (s.cutType == 1 || s.cutType == 2) AppendDesignInteger(out, s.cutVertex);
  if (v15) {
    AppendDesignInteger(out, s.follows);
    AppendDesignInteger(out, s.importedCurve);
  }
}

// A chine's segments; where the file keeps plan lists, whether the chine has
// a plan of its own (1) and that plan's segments.
template <class Ids, class Plan>
void appendChine(std::string& out, const Ids& segments, std::optional<int> hasPlan, const Plan& plan) {
  appendIds(out, segments);
  if (!hasPlan) return;
  AppendDesignInteger(out, *hasPlan);
  if (*hasPlan == 1) appendIds(out, plan);
}

struct PanelRecord {
  int chine1 = 0, chine2 = 0;
  int end1 = 0, end2 = 0;
  int isHull = 0;
};

// The panels: their count, every panel's chines, every panel's end
// vertices, every panel's hull flag. `panel(k)` is panel k, 0-based.
template <class PanelAt>
void appendPanels(std::string& out, int count, const PanelAt& panel) {
  AppendDesignInteger(out, count);
  for (int k = 0; k < count; ++k) {
    const PanelRecord p = panel(k);
    AppendDesignInteger(out, p.chine1);
    AppendDesignInteger(out, p.chine2);
  }
  for (int k = 0; k < count; ++k) {
    const PanelRecord p = panel(k);
    AppendDesignInteger(out, p.end1);
    AppendDesignInteger(out, p.end2);
  }
  for (int k = 0; k < count; ++k) AppendDesignInteger(out, panel(k).isHull);
}

// A cockpit: its rim's vertices and its place and size.
template <class Ids>
void appendCockpit(std::string& out, const Ids& rim, double aftToCG, double length, double width) {
  appendIds(out, rim);
  for (double v : {aftToCG, length, width}) AppendDesignNumber(out, v);
}

// A transom that is there: its end point, its handle and its outline's vertices.
template <class Ids>
void appendTransomShape(std::string& out, const Point3D& endPoint, const Point3D& handle,
                        const Ids& vertices) {
  for (double v : {endPoint.x, endPoint.y, endPoint.z, handle.x, handle.y, handle.z}) {
    AppendDesignNumber(out, v);
  }
  appendIds(out, vertices);
}

// ---- a saved design ----

class Writer {
 public:
  explicit Writer(const Design& d) : d_(d), v15_(DesignFileVersion(d) == "1.5") {}

  std::string write() {
    text(DesignFileVersion(d_));
    number(d_.modelScale);
    writeVertices();
    writeSegments();
    writeChines();
    writePanels();
    integer(d_.stationCount);
    number(at(d_.paddlerWeights, 1));
    number(at(d_.paddlerWeights, 2));
    number(d_.cargoWeight);
    number(d_.woodWeightPerSqFt);
    number(d_.waterLevel);
    integer(d_.stitchSpacing);
    number(d_.designStitchMarkLength);
    writeCockpits();
    integer(d_.bulkheadCount());
    for (int i = 1; i <= d_.bulkheadCount(); ++i) number(d_.bulkheads[idx(i)].x);
    integer(d_.floaterCount());
    for (int i = 1; i <= d_.floaterCount(); ++i) {
      integer(d_.floaters[idx(i)].vertex);
      integer(d_.floaters[idx(i)].chine);
    }
    integer(d_.sheerChine);
    integer(d_.endVertices[1]);
    integer(d_.endVertices[2]);
    integer(d_.flotationSwitch);
    writeTransom(d_.bowTransom, d_.bowTransomPresent);
    writeTransom(d_.sternTransom, d_.sternTransomPresent);
    writeCompartment(d_.bowFlotationCompartment, d_.bowCompartmentOn);
    writeCompartment(d_.sternFlotationCompartment, d_.sternCompartmentOn);
    integer(d_.seatCount());
    for (int i = 1; i <= d_.seatCount(); ++i) {
      const Seat& s = d_.seats[idx(i)];
      number(s.x);
      number(s.height);
      number(s.length);
    }
    integer(d_.platesStale);
    writeJoints();
    integer(d_.plateCount());
    if (d_.platesStale == 0 && d_.plateCount() != 0) {
      for (int i = 1; i <= d_.plateCount(); ++i) writePlate(d_.plates[idx(i)]);
      // The mirrored list always has the plate count; a missing twin is
      // written as an empty plate rather than read out of bounds.
      for (int i = 1; i <= d_.plateCount(); ++i) {
        writePlate(idx(i) < d_.mirroredPlates.size() ? d_.mirroredPlates[idx(i)] : Plate{});
      }
    }
    if (v15_) WriteYakBlock(d_, out_);
    return std::move(out_);
  }

 private:
  static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
  template <class List>
  static typename List::value_type at(const List& list, int i) {
    return idx(i) < list.size() ? list[idx(i)] : typename List::value_type{};
  }

  void text(const std::string& s) { AppendDesignLine(out_, s); }
  void integer(long long v) { AppendDesignInteger(out_, v); }
  void number(double v) { AppendDesignNumber(out_, v); }

  void writeVertices() {
    integer(d_.vertexCount());
    for (int i = 1; i <= d_.vertexCount(); ++i) {
      const Vertex& v = d_.vertices[idx(i)];
      appendVertex(out_,
                   VertexRecord{v.pos.x, v.pos.y, v.pos.z, v.lockX, v.lockY, v.lockZ, v.kind, v.parent,
                                v.smoothHandle, v.oppositeHandle, v.excluded, v.excludedData},
                   v.childCount(), fromOne(v.children), v15_);
    }
  }

  void writeSegments() {
    integer(d_.chineSegmentCount());
    for (int i = 1; i <= d_.chineSegmentCount(); ++i) {
      const ChineSegment& s = d_.chineSegments[idx(i)];
      appendSegment(out_,
                    SegmentRecord{s.startVertex, s.startHandle, s.endHandle, s.endVertex, s.cutType,
                                  s.cutType == 1 ? s.cutVertex1 : s.cutVertex2, s.followsImportedCurve,
                                  s.importedCurve},
                    v15_);
    }
  }

  void writeChines() {
    integer(d_.chineCount());
    for (int i = 1; i <= d_.chineCount(); ++i) {
      const Chine& c = d_.chines[idx(i)];
      appendChine(out_, fromOne(c.segments), c.hasPlanList, fromOne(c.planSegments));
    }
  }

  void writePanels() {
    appendPanels(out_, d_.panelCount(), [&](int k) {
      const Panel& p = d_.panels[idx(k + 1)];
      return PanelRecord{p.chine1, p.chine2, at(d_.panelEndVertices[1], k + 1),
                         at(d_.panelEndVertices[2], k + 1), p.isHull};
    });
  }

  void writeCockpits() {
    const int n = d_.cockpitCount < 0 ? 0 : (d_.cockpitCount > 3 ? 3 : d_.cockpitCount);
    integer(n);
    for (int i = 1; i <= n; ++i) {
      const Cockpit& c = d_.cockpits[idx(i)];
      appendCockpit(out_, fromOne(c.rimVertices), c.aftToCG, c.length, c.width);
    }
    number(d_.cockpits[1].distanceToNext);
  }

  void writeTransom(const Transom& t, std::int16_t present) {
    integer(present);
    if (present != 1) return;
    appendTransomShape(out_, t.endPoint, t.handle, t.vertices);
  }

  void writeCompartment(const Seat& s, std::int16_t on) {
    // Any switch but 0 is on, and is written as the 1 the reader expects.
    if (on == 0) {
      integer(0);
      return;
    }
    integer(1);
    number(s.x);
    number(s.height);
  }

  void writeJointPoint(const Point3D& p) {
    integer(p.tag2);
    integer(p.tag4);
    integer(p.tag3);
    integer(p.tag1);
    number(p.x);
    number(p.y);
    number(p.z);
  }

  void writeJoints() {
    integer(d_.jointCount());
    if (d_.jointCount() == 0) return;
    for (int i = 1; i <= d_.panelCount(); ++i) {
      integer(at(d_.panelJointCounts, i));
      text(at(d_.panelJointLists, i));
    }
    for (int i = 1; i <= d_.jointCount(); ++i) {
      const PuzzleJoint& j = d_.puzzleJoints[idx(i)];
      integer(j.edge2Index);
      writeJointPoint(j.bottomPoint);
      number(j.topPosition);
      number(j.bottomPosition);
      integer(j.active);
      integer(j.pointsRecomputed);
      integer(j.reserved3);
      integer(j.reserved1);
      integer(j.reserved4);
      integer(j.panel);
      integer(j.reserved2);
      integer(j.edge1Index);
      writeJointPoint(j.topPoint);
      integer(j.segmentCount());
      for (int k = 1; k <= j.segmentCount(); ++k) {
        const JointSegment& s = j.segments[idx(k)];
        writeJointPoint(s.p3);
        writeJointPoint(s.p2);
        writeJointPoint(s.p0);
        writeJointPoint(s.p1);
        number(s.arcLength);
      }
    }
  }

  void writePlate(const Plate& p) {
    integer(p.edge2Last);
    integer(p.edge1Last);
    integer(p.edge2First);
    integer(p.edge1First);
    integer(0);  // picked: only while the layout's mouse holds the plate
    integer(p.panel);
    number(p.rotation);
    integer(0);
    number(p.layoutPos.x);
    number(p.layoutPos.y);
    integer(p.startJoint);
    integer(p.endJoint);
  }

  const Design& d_;
  bool v15_;
  std::string out_;
};

}  // namespace

std::string DesignFileVersion(const Design& d) {
  if (d.imported) return "1.5";
  for (const Vertex& v : d.vertices) {
    if (v.excluded != 0 || v.excludedData != 0) return "1.5";
  }
  for (const ChineSegment& s : d.chineSegments) {
    if (s.followsImportedCurve != 0 || s.importedCurve != 0) return "1.5";
  }
  return "1.4.1";
}

std::string WriteDesignText(const Design& d) { return Writer(d).write(); }

namespace {

// A generated file after its panels: a new design's fixed values, the
// cockpit, the sliding points, the ends, the transom and, in a file with
// plan lists, the plates to be made.
void appendGeneratedTail(std::string& out, const GeneratedDesign& d) {
  const double L = d.length;
  auto whole = [&](long long v) { AppendDesignInteger(out, v); };
  auto real = [&](double v) { AppendDesignNumber(out, v); };
  auto count = [&](std::size_t v) { whole(static_cast<long long>(v)); };
  const bool v15 = d.imported.has_value();
  // A new design's fixed values: 101 stations, the typed weights, a pound
  // of wood a square foot, the water 4 inches up, stitches every 4 inches
  // marked a quarter inch long.
  whole(101);
  real(d.paddler1);
  real(d.paddler2);
  real(d.cargo);
  whole(1);
  if (d.waterLevel) {
    real(*d.waterLevel);
  } else {
    whole(4);
  }
  whole(4);
  real(0.25);
  if (d.cockpit) {
    const GenCockpit& c = *d.cockpit;
    whole(1);
    appendCockpit(out, c.rimVertices, c.aftToCG, c.length, c.width);
    whole(60);  // the distance to a second cockpit
  } else {
    whole(0);
    whole(0);
  }
  whole(0);  // no bulkheads
  count(d.floaters.size());
  for (const auto& [v, c] : d.floaters) {
    whole(v);
    whole(c);
  }
  whole(d.sheerChine);
  whole(d.endVertex1);
  whole(d.endVertex2);
  whole(0);  // flotation switch
  whole(0);  // no bow transom
  if (d.sternTransom) {
    const GenTransom& t = *d.sternTransom;
    whole(1);
    const Point3D end{t.endPoint.x / L, t.endPoint.y / L, t.endPoint.z / L};
    appendTransomShape(out, end, t.handle, t.vertices);
  } else {
    whole(0);
  }
  whole(0);  // no flotation compartments
  whole(0);
  whole(0);  // no seats
  if (d.planLists) {
    whole(-1);  // the plates are to be made
    whole(0);   // no joints
    // An imported hull's file counts a plate a panel, none of them written
    // while they are to be made; the others count none.
    count(v15 ? d.panels.size() : 0);
  }
}

}  // namespace

std::string WriteGeneratedDesignText(const GeneratedDesign& d) {
  std::string out;
  const double L = d.length;
  auto whole = [&](long long v) { AppendDesignInteger(out, v); };
  auto real = [&](double v) { AppendDesignNumber(out, v); };
  auto count = [&](std::size_t v) { whole(static_cast<long long>(v)); };

  const bool v15 = d.imported.has_value();
  AppendDesignLine(out, v15           ? kGeneratedImportedDesignVersion
                        : d.planLists ? kGeneratedPlanDesignVersion
                                      : kGeneratedDesignVersion);
  real(L);
  count(d.vertices.size());
  for (std::size_t k = 0; k < d.vertices.size(); ++k) {
    const GenVertex& v = d.vertices[k];
    const std::vector<int> children =
        v.kind == 0 ? d.childrenOf(static_cast<int>(k) + 1) : std::vector<int>{};
    appendVertex(out,
                 VertexRecord{v.pos.x / L, v.pos.y / L, v.pos.z / L, v.lockX, v.lockY, v.lockZ, v.kind,
                              v.parent, v.smooth, v.opposite, v.excluded, 0},
                 static_cast<long long>(children.size()), children, v15);
  }
  count(d.segments.size());
  for (const GenSegment& g : d.segments) {
    appendSegment(
        out, SegmentRecord{g.start, g.startHandle, g.endHandle, g.end, g.cutType, g.cutVertex, g.follows, 0},
        v15);
  }
  count(d.chines.size());
  const std::vector<int> noPlan;
  for (std::size_t k = 0; k < d.chines.size(); ++k) {
    const bool ownPlan = k < d.plans.size() && !d.plans[k].empty();
    appendChine(out, d.chines[k], d.planLists ? std::optional<int>(ownPlan ? 1 : 0) : std::nullopt,
                ownPlan ? d.plans[k] : noPlan);
  }
  appendPanels(out, static_cast<int>(d.panels.size()), [&](int k) {
    const auto p = static_cast<std::size_t>(k);
    return PanelRecord{d.panels[p].first, d.panels[p].second, d.panelEnds[p].first, d.panelEnds[p].second,
                       d.panelIsHull[p]};
  });
  appendGeneratedTail(out, d);
  if (d.imported) WriteYakBlock(*d.imported, out);
  return out;
}

std::string SaveFailedMessage(const std::string& path, int error) {
  return WriteFailedMessage("Failed to save to the file: ", path, error);
}

DesignSaveResult SaveDesignFile(const Design& d, const std::string& path) {
  DesignSaveResult r;
  // A value that is not a number cannot be written so that it reads back;
  // the save fails rather than change the design on the disk without a word.
  int error = path.empty() ? kWriteNoName : 0;
  if (error == 0 && !StoredValuesFinite(d)) error = kWriteNotANumber;
  if (error == 0) {
    try {
      error = ReplaceFileContents(path, WriteDesignText(d)).error;
    } catch (const std::bad_alloc&) {
      error = ENOMEM;
    }
  }
  if (error != 0) {
    r.message = SaveFailedMessage(path, error);
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace kv
