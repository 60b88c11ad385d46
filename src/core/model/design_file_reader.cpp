#include "core/model/design_file_reader.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "core/model/design_file_lines.h"
#include "core/model/design_file_yak.h"
#include "core/model/design_rule.h"
#include "core/model/design_template_reader.h"
#include "core/model/joint_points.h"
#include "core/model/whole_file.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

// The versions, oldest first, so that "holds item N" is a comparison.
enum class Version { V100, V120, V121, V13, V131, V14, V141, V15 };

std::optional<Version> versionOf(const std::string& text, DesignVersions accepted) {
  if (accepted == DesignVersions::Wizard) {
    if (text == "1.3.1") return Version::V131;
    if (text == "1.4") return Version::V14;
    if (text == "1.4.1") return Version::V141;
    return std::nullopt;
  }
  if (text == "1.0.0" || text == "1.0.1") return Version::V100;
  if (text == "1.2.0") return Version::V120;
  if (text == "1.2.1") return Version::V121;
  if (text == "1.3") return Version::V13;
  if (text == "1.3.1") return Version::V131;
  if (text == "1.4") return Version::V14;
  if (text == "1.4.1") return Version::V141;
  if (text == "1.5") return Version::V15;
  return std::nullopt;
}

class Reader {
 public:
  Reader(DesignLines& in, Version v, Design& d) : in_(in), v_(v), d_(d) {}
  // A new-design template: the items of a "1.2.1" file up to the end
  // vertices, without the panel kinds, the distance between cockpits, the
  // bulkheads; a tandem's one paddler weight stands for both. Its numbers
  // are read by their leading number.
  Reader(DesignLines& in, TemplateKind kind, Design& d)
      : in_(in), v_(Version::V121), d_(d), template_(true), tandem_(kind == TemplateKind::Tandem) {}

  void read() {
    readHull();
    readSettings();
    readFloatersAndEnds();
    if (!template_) {
      if (v_ >= Version::V13) {
        readTransom(d_.bowTransom, d_.bowTransomPresent, 0, "bow transom");
        readTransom(d_.sternTransom, d_.sternTransomPresent, 1, "stern transom");
      }
      if (v_ >= Version::V131) readCompartmentsAndSeats();
      if (v_ >= Version::V14) readJointsAndPlates();
      if (v_ == Version::V15) ReadYakBlock(in_, d_);
    }
    // What was read must be a design the program can work with and save.
    const std::string problem = FindDesignProblem(d_);
    if (!problem.empty()) throw DesignFileError{problem};
    if (template_) return;
    // A joint's points on its chines follow the hull, not the file. They are
    // worked out once the whole file is in, so that a chine that follows the
    // imported hull uses this file's imported design.
    RecomputeAllJointPoints(d_);
  }

  // A template's numbers are read by their leading number, a design file's
  // whole. What a value may be is the rule's business (design_rule.h),
  // once the whole file is in.
  double number(const char* what) { return template_ ? leadingNumber(in_.next(what)) : in_.toDouble(what); }

  // Items 2 to 12: hull length, vertices, segments, chines and panels.
  void readHull() {
    d_.modelScale = number("hull length");

    const bool v15 = v_ == Version::V15;
    const int vc = in_.fieldCount("vertex count", v15 ? 9 : 7);
    d_.vertices.assign(static_cast<std::size_t>(vc) + 1, Vertex{});
    for (int i = 1; i <= vc; ++i) {
      Vertex& vx = d_.vertices[static_cast<std::size_t>(i)];
      vx.id = static_cast<std::int16_t>(i);
      vx.pos.x = number("vertex x");
      vx.pos.y = number("vertex y");
      vx.pos.z = number("vertex z");
      vx.lockX = in_.fieldByte("vertex lock x");
      vx.lockY = in_.fieldByte("vertex lock y");
      vx.lockZ = in_.fieldByte("vertex lock z");
      vx.kind = in_.fieldInteger("vertex kind");
      if (vx.kind == 0) {
        const int cc = in_.fieldCount("child count", 1);
        vx.children.assign(static_cast<std::size_t>(cc) + 1, 0);
        for (int c = 1; c <= cc; ++c) {
          const std::int16_t id = in_.fieldInteger("child vertex");
          vx.children[static_cast<std::size_t>(c)] = id;
        }
      } else if (vx.kind == 1) {
        vx.parent = in_.fieldInteger("parent vertex");
        vx.smoothHandle = in_.fieldByte("smooth handle");
        vx.oppositeHandle = in_.fieldInteger("opposite handle");
        // 0 is a handle without an opposite one (at a chine's end).
      }
      if (v15) {
        vx.excluded = in_.fieldInteger("vertex excluded");
        vx.excludedData = in_.fieldByte("vertex excluded data");
      }
    }

    const int sc = in_.fieldCount("segment count", v15 ? 7 : 5);
    d_.chineSegments.assign(static_cast<std::size_t>(sc) + 1, ChineSegment{});
    for (int i = 1; i <= sc; ++i) {
      ChineSegment& s = d_.chineSegments[static_cast<std::size_t>(i)];
      s.startVertex = in_.fieldInteger("segment start vertex");
      s.startHandle = in_.fieldInteger("segment start handle");
      s.endHandle = in_.fieldInteger("segment end handle");
      s.endVertex = in_.fieldInteger("segment end vertex");
      s.cutType = in_.fieldInteger("segment cut type");
      if (s.cutType == 1) {
        s.cutVertex1 = in_.fieldInteger("segment cut vertex");
      } else if (s.cutType == 2) {
        s.cutVertex2 = in_.fieldInteger("segment cut vertex");
      }
      if (v15) {
        s.followsImportedCurve = in_.fieldInteger("segment follows imported curve");
        s.importedCurve = in_.fieldByte("segment imported curve");
      }
    }

    const bool planLists = v_ >= Version::V141;
    const int cc = in_.fieldCount("chine count", planLists ? 2 : 1);
    d_.chines.assign(static_cast<std::size_t>(cc) + 1, Chine{});
    for (int i = 1; i <= cc; ++i) {
      Chine& c = d_.chines[static_cast<std::size_t>(i)];
      c.segments = readIds("chine segment");
      c.hasPlanList = planLists ? in_.fieldInteger("chine plan list flag") : 0;
      if (c.hasPlanList == 1) {
        c.planSegments = readIds("chine plan segment");
      } else {
        c.planSegments = c.segments;
      }
    }

    const bool storedEnds = v_ >= Version::V120;
    const int pc = in_.fieldCount("panel count", storedEnds ? (template_ ? 4 : 5) : 2);
    d_.panels.assign(static_cast<std::size_t>(pc) + 1, Panel{});
    for (int i = 1; i <= pc; ++i) {
      Panel& p = d_.panels[static_cast<std::size_t>(i)];
      p.chine1 = in_.fieldInteger("panel chine 1");
      p.chine2 = in_.fieldInteger("panel chine 2");
    }
    for (auto& ends : d_.panelEndVertices) ends.assign(static_cast<std::size_t>(pc) + 1, 0);
    if (storedEnds) {
      for (int i = 1; i <= pc; ++i) {
        for (int end = 1; end <= 2; ++end) {
          const std::int16_t id = in_.fieldInteger("panel end vertex");
          d_.panelEndVertices[static_cast<std::size_t>(end)][static_cast<std::size_t>(i)] = id;
        }
      }
      for (int i = 1; template_ == false && i <= pc; ++i)
        d_.panels[static_cast<std::size_t>(i)].isHull = in_.fieldInteger("panel kind");
    } else {
      // The first files had one layout of panels; their ends and kinds were
      // fixed, not stored. Panels from 6 on keep the ends 0 and 0.
      static constexpr std::int16_t kFixedEnds[6][2] = {{0, 0},  {1, 14},  {18, 23},
                                                        {1, 14}, {28, 43}, {32, 39}};
      for (int i = 1; i <= pc && i <= 5; ++i) {
        for (int end = 1; end <= 2; ++end) {
          const std::int16_t id = kFixedEnds[i][end - 1];
          d_.panelEndVertices[static_cast<std::size_t>(end)][static_cast<std::size_t>(i)] = id;
        }
      }
      for (int i = 1; i <= pc; ++i) d_.panels[static_cast<std::size_t>(i)].isHull = i <= 2 ? 0 : 1;
    }
  }

  std::vector<std::int16_t> readIds(const char* what) {
    const int n = in_.fieldCount(what, 1);
    std::vector<std::int16_t> ids(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k) {
      ids[static_cast<std::size_t>(k)] = in_.fieldInteger(what);
    }
    return ids;
  }

  // Items 13 to 19: stations, weights, water level, cockpits and bulkheads.
  void readSettings() {
    d_.stationCount = in_.fieldInteger("station count");
    d_.paddlerWeights[1] = number("paddler weight 1");
    d_.paddlerWeights[2] = tandem_ ? d_.paddlerWeights[1] : number("paddler weight 2");
    d_.cargoWeight = number("cargo weight");
    d_.woodWeightPerSqFt = number("material weight");
    d_.waterLevel = number("water level");
    d_.stitchSpacing = template_ ? toInt(number("stitch spacing")) : in_.toInteger("stitch spacing");
    d_.designStitchMarkLength = number("stitch mark length");

    const int cockpits = in_.fieldCount("cockpit count", 4);
    d_.cockpitCount = cockpits;
    // The design holds three cockpits; the rule refuses a count beyond, the
    // others are read past.
    Cockpit extra;
    for (int i = 1; i <= cockpits; ++i) {
      Cockpit& c = i <= 3 ? d_.cockpits[static_cast<std::size_t>(i)] : extra;
      c.rimVertices = readIds("cockpit rim vertex");
      c.rimOffsets.assign(c.rimVertices.size(), Point3D{});
      c.aftToCG = number("cockpit aft to CG");
      c.length = number("cockpit length");
      c.width = number("cockpit width");
    }
    if (template_) return;
    d_.cockpits[1].distanceToNext = number("distance between cockpits");

    const int bc = in_.fieldCount("bulkhead count", 1);
    d_.bulkheads.assign(static_cast<std::size_t>(bc) + 1, Station{});
    d_.bulkheadHandles.assign(static_cast<std::size_t>(bc) + 1, Point2D{});
    d_.bulkheadPrintPlacement.assign(static_cast<std::size_t>(bc) + 1, Point2D{});
    for (int i = 1; i <= bc; ++i) {
      const double x = number("bulkhead position");
      d_.bulkheads[static_cast<std::size_t>(i)].x = x;
      d_.bulkheadHandles[static_cast<std::size_t>(i)].x = x * d_.modelScale;
    }
  }

  // Items 20 and 21, or the fixed values of the files that lack them.
  void readFloatersAndEnds() {
    if (v_ >= Version::V121) {
      const int fc = in_.fieldCount("floater count", 2);
      d_.floaters.assign(static_cast<std::size_t>(fc) + 1, Floater{});
      for (int i = 1; i <= fc; ++i) {
        Floater& f = d_.floaters[static_cast<std::size_t>(i)];
        f.vertex = in_.fieldInteger("floater vertex");
        f.chine = in_.fieldInteger("floater chine");
      }
      d_.sheerChine = in_.fieldInteger("sheer chine");
      d_.endVertices[1] = in_.fieldInteger("bow end vertex");
      d_.endVertices[2] = in_.fieldInteger("stern end vertex");
      d_.flotationSwitch = v_ >= Version::V13 && !template_ ? in_.fieldInteger("flotation switch") : 0;
    } else {
      // Two floaters on chine 3, sheer chine 3, ends 1 and 14: the one layout
      // the first files had. A design without those records cannot take them.
      d_.floaters.assign(3, Floater{});
      d_.floaters[1].vertex = 18;
      d_.floaters[1].chine = 3;
      d_.floaters[2].vertex = 23;
      d_.floaters[2].chine = 3;
      d_.sheerChine = 3;
      d_.endVertices[1] = 1;
      d_.endVertices[2] = 14;
      d_.flotationSwitch = 0;
    }
  }

  void readTransom(Transom& t, std::int16_t& present, std::int16_t side, const char* what) {
    t = Transom{};
    t.side = side;
    present = in_.fieldInteger(what);
    if (present != 1) return;
    t.endPoint.x = number("transom end point");
    t.endPoint.y = number("transom end point");
    t.endPoint.z = number("transom end point");
    t.handle.x = number("transom handle");
    t.handle.y = number("transom handle");
    t.handle.z = number("transom handle");
    const int n = in_.fieldCount("transom vertex count", 1);
    t.vertices.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
      t.vertices[static_cast<std::size_t>(i)] = in_.fieldInteger("transom vertex");
    }
    t.flatOutline.assign(static_cast<std::size_t>(n) + 1, Point2D{});
  }

  // Items 24 to 26.
  void readCompartmentsAndSeats() {
    readCompartment(d_.bowFlotationCompartment, d_.bowCompartmentOn, "bow compartment");
    readCompartment(d_.sternFlotationCompartment, d_.sternCompartmentOn, "stern compartment");
    const int n = in_.fieldCount("seat count", 3);
    d_.seats.assign(static_cast<std::size_t>(n) + 1, Seat{});
    for (int i = 1; i <= n; ++i) {
      Seat& s = d_.seats[static_cast<std::size_t>(i)];
      s.x = number("seat position");
      s.height = number("seat height");
      s.length = number("seat length");
    }
  }

  void readCompartment(Seat& s, std::int16_t& on, const char* what) {
    s.x = 0.0;
    s.height = 0.0;
    // The views draw a compartment whose switch is anything but 0, so any
    // such switch is on, with its place; it is kept as the 1 that Save
    // writes, so saving does not quietly switch it off.
    on = in_.fieldInteger(what) != 0 ? 1 : 0;
    if (on == 1) {
      s.x = number("compartment position");
      s.height = number("compartment height");
    }
  }

  // A joint point's stored tags and coordinates, inches. A joint's own top
  // and bottom points are replaced by the chine points once the file is in,
  // so any number does for them (`replaced`); a point of its shape must be
  // one a panel can have.
  void readJointPoint(Point3D& p, bool replaced = false) {
    p.tag2 = in_.toFlag("joint point tag 2");
    p.tag4 = in_.toInteger("joint point tag 4");
    p.tag3 = in_.toFlag("joint point tag 3");
    p.tag1 = in_.toFlag("joint point tag 1");
    for (double* v : {&p.x, &p.y, &p.z}) *v = replaced ? in_.toDouble("joint point") : number("joint point");
  }

  // Items 27 to 31.
  void readJointsAndPlates() {
    d_.platesStale = in_.toFlag("plates stale");
    const int pc = d_.panelCount();
    const int jc = in_.count("joint count", 26);
    if (jc != 0) {
      if (static_cast<std::size_t>(pc) * 2 > in_.remaining())
        in_.fail("file ends before the panel joint lists");
      if (static_cast<std::size_t>(jc) > (in_.remaining() - static_cast<std::size_t>(pc) * 2) / 26) {
        in_.fail("joint count larger than the file can hold");
      }
      d_.panelJointCounts.assign(static_cast<std::size_t>(pc) + 1, 0);
      d_.panelJointLists.assign(static_cast<std::size_t>(pc) + 1, std::string{});
      for (int i = 1; i <= pc; ++i) {
        d_.panelJointCounts[static_cast<std::size_t>(i)] = in_.toInteger("panel joint count");
        d_.panelJointLists[static_cast<std::size_t>(i)] = in_.toText("panel joint list");
      }
      d_.puzzleJoints.assign(static_cast<std::size_t>(jc) + 1, PuzzleJoint{});
      for (int i = 1; i <= jc; ++i) readJoint(d_.puzzleJoints[static_cast<std::size_t>(i)]);
    }
    const int plates = in_.count("plate count", 0);
    if (d_.platesStale == 0 && plates != 0) {
      if (static_cast<std::size_t>(plates) > in_.remaining() / 24)
        in_.fail("plate count larger than the file can hold");
      d_.plates.assign(static_cast<std::size_t>(plates) + 1, Plate{});
      d_.mirroredPlates.assign(static_cast<std::size_t>(plates) + 1, Plate{});
      for (int i = 1; i <= plates; ++i) readPlate(d_.plates[static_cast<std::size_t>(i)]);
      for (int i = 1; i <= plates; ++i) readPlate(d_.mirroredPlates[static_cast<std::size_t>(i)]);
    } else {
      // Stale plates are not in the file, only their count: they are held
      // empty, as a joint added leaves them, so that the design writes the
      // same count again. The next development makes them anew.
      d_.plates.assign(static_cast<std::size_t>(plates) + 1, Plate{});
      d_.mirroredPlates.assign(static_cast<std::size_t>(plates) + 1, Plate{});
    }
  }

  void readJoint(PuzzleJoint& j) {
    j.edge2Index = in_.toInteger("joint edge 2 index");
    readJointPoint(j.bottomPoint, true);
    j.topPosition = number("joint top position");
    j.bottomPosition = number("joint bottom position");
    j.active = in_.toFlag("joint active");
    j.pointsRecomputed = in_.toFlag("joint points recomputed");
    j.reserved3 = in_.toInteger("joint value");
    j.reserved1 = in_.toInteger("joint value");
    j.reserved4 = in_.toInteger("joint value");
    j.panel = in_.toInteger("joint panel");
    j.reserved2 = in_.toInteger("joint value");
    j.edge1Index = in_.toInteger("joint edge 1 index");
    readJointPoint(j.topPoint, true);
    const int n = in_.count("joint segment count", 29);
    j.segments.assign(static_cast<std::size_t>(n) + 1, JointSegment{});
    for (int k = 1; k <= n; ++k) {
      JointSegment& s = j.segments[static_cast<std::size_t>(k)];
      readJointPoint(s.p3);
      readJointPoint(s.p2);
      readJointPoint(s.p0);
      readJointPoint(s.p1);
      s.arcLength = number("joint segment length");
    }
  }

  void readPlate(Plate& p) {
    p.edge2Last = in_.toInteger("plate edge 2 last");
    p.edge1Last = in_.toInteger("plate edge 1 last");
    p.edge2First = in_.toInteger("plate edge 2 first");
    p.edge1First = in_.toInteger("plate edge 1 first");
    // A plate is picked only while the layout's mouse holds it; a stored -1
    // would make it follow every mouse move.
    in_.toFlag("plate picked");
    p.picked = 0;
    p.panel = in_.toInteger("plate panel");
    p.rotation = number("plate rotation");
    in_.toFlag("plate position picked");
    p.layoutPos.picked = 0;
    p.layoutPos.x = number("plate position x");
    p.layoutPos.y = number("plate position y");
    p.startJoint = in_.toInteger("plate start joint");
    p.endJoint = in_.toInteger("plate end joint");
  }

  DesignLines& in_;
  Version v_;
  Design& d_;
  bool template_ = false;
  bool tandem_ = false;
};

// Runs a read on the bytes: a fault anywhere gives a failed result and no
// half-read design.
DesignReadResult ReadGuarded(std::string_view bytes,
                             const std::function<void(DesignLines&, DesignReadResult&)>& read) {
  DesignReadResult r;
  try {
    if (bytes.size() > kMaxDesignFileBytes) throw DesignFileError{"file too large"};
    DesignLines in(bytes);
    read(in, r);
    r.ok = true;
  } catch (const DesignFileError& e) {
    r.ok = false;
    r.design = Design{};
    r.problem = e.what;
  }
  return r;
}

}  // namespace

DesignReadResult ReadDesignText(std::string_view bytes, DesignVersions versions) {
  return ReadGuarded(bytes, [versions](DesignLines& in, DesignReadResult& r) {
    r.versionRead = in.versionItem();
    const auto v = versionOf(r.versionRead, versions);
    if (!v) throw DesignFileError{"unknown version"};
    Reader(in, *v, r.design).read();
  });
}

DesignReadResult ReadDesignFile(const std::string& path, DesignVersions versions) {
  // Only a regular file is read: a pipe would block for ever, and a folder
  // or a device is no design.
  WholeFileRead file = ReadRegularFile(path, kMaxDesignFileBytes);
  if (!file.ok) {
    DesignReadResult r;
    r.problem = file.problem;
    return r;
  }
  return ReadDesignText(file.bytes, versions);
}

DesignReadResult ReadDesignTemplateText(std::string_view bytes, TemplateKind kind) {
  return ReadGuarded(bytes,
                     [kind](DesignLines& in, DesignReadResult& r) { Reader(in, kind, r.design).read(); });
}

DesignReadResult ReadDesignTemplateFile(const std::string& path, TemplateKind kind) {
  WholeFileRead file = ReadRegularFile(path, kMaxDesignFileBytes);
  if (!file.ok) {
    DesignReadResult r;
    r.problem = file.problem;
    return r;
  }
  return ReadDesignTemplateText(file.bytes, kind);
}

}  // namespace kv
