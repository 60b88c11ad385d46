#include "core/model/design_file_writer.h"

#include <cerrno>
#include <new>

#include "core/model/design_bounds.h"
#include "core/model/design_file_text.h"
#include "core/model/design_file_yak.h"
#include "core/model/whole_file.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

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
      number(v.pos.x);
      number(v.pos.y);
      number(v.pos.z);
      integer(v.lockX);
      integer(v.lockY);
      integer(v.lockZ);
      integer(v.kind);
      if (v.kind == 0) {
        integer(v.childCount());
        for (int c = 1; c <= v.childCount(); ++c) integer(v.children[idx(c)]);
      } else if (v.kind == 1) {
        integer(v.parent);
        integer(v.smoothHandle);
        integer(v.oppositeHandle);
      }
      if (v15_) {
        integer(v.excluded);
        integer(v.excludedData);
      }
    }
  }

  void writeSegments() {
    integer(d_.chineSegmentCount());
    for (int i = 1; i <= d_.chineSegmentCount(); ++i) {
      const ChineSegment& s = d_.chineSegments[idx(i)];
      integer(s.startVertex);
      integer(s.startHandle);
      integer(s.endHandle);
      integer(s.endVertex);
      integer(s.cutType);
      if (s.cutType == 1) integer(s.cutVertex1);
      if (s.cutType == 2) integer(s.cutVertex2);
      if (v15_) {
        integer(s.followsImportedCurve);
        integer(s.importedCurve);
      }
    }
  }

  void ids(const std::vector<std::int16_t>& list) {
    const int n = static_cast<int>(list.size()) - 1;
    integer(n < 0 ? 0 : n);
    for (int k = 1; k <= n; ++k) integer(list[idx(k)]);
  }

  void writeChines() {
    integer(d_.chineCount());
    for (int i = 1; i <= d_.chineCount(); ++i) {
      const Chine& c = d_.chines[idx(i)];
      ids(c.segments);
      integer(c.hasPlanList);
      if (c.hasPlanList == 1) ids(c.planSegments);
    }
  }

  void writePanels() {
    const int n = d_.panelCount();
    integer(n);
    for (int i = 1; i <= n; ++i) {
      integer(d_.panels[idx(i)].chine1);
      integer(d_.panels[idx(i)].chine2);
    }
    for (int i = 1; i <= n; ++i) {
      integer(at(d_.panelEndVertices[1], i));
      integer(at(d_.panelEndVertices[2], i));
    }
    for (int i = 1; i <= n; ++i) integer(d_.panels[idx(i)].isHull);
  }

  void writeCockpits() {
    const int n = d_.cockpitCount < 0 ? 0 : (d_.cockpitCount > 3 ? 3 : d_.cockpitCount);
    integer(n);
    for (int i = 1; i <= n; ++i) {
      const Cockpit& c = d_.cockpits[idx(i)];
      ids(c.rimVertices);
      number(c.aftToCG);
      number(c.length);
      number(c.width);
    }
    number(d_.cockpits[1].distanceToNext);
  }

  void writeTransom(const Transom& t, std::int16_t present) {
    integer(present);
    if (present != 1) return;
    for (double v : {t.endPoint.x, t.endPoint.y, t.endPoint.z, t.handle.x, t.handle.y, t.handle.z}) number(v);
    integer(t.vertexCount());
    for (std::int16_t id : t.vertices) integer(id);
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
