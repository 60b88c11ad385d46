/*
 * Cuts each developed panel into plates at its puzzle joints and builds the flat outline of every
 * plate and its mirrored twin. WalkPlates turns each panel's joint list into spans of the two flat
 * edges and checks them, and checkJointShapes tries every joint on a copy. createPlateMeshes then
 * always lays the plates out anew, while updatePlateMeshes keeps the stored places and turns as
 * long as every stored plate still has the same panel and joints. buildPlates runs in a fixed
 * order: edge pieces, then AnchorJointEnds, then joint outlines, then the turn, which moves every
 * list and rebuilds the box.
 */
#include "core/panels/plates.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/vectors.h"
#include "core/panels/developed_panels.h"
#include "core/panels/joint_outlines.h"

namespace kv {

const char* const kPlateLayoutResetMessage =
    "The plates stored with this design no longer match its panels and joints. They have been laid out anew.";

namespace {

std::string panelText(int p) { return "panel " + std::to_string(p); }

// The first index must lie in 1..count, and last may be first - 1, which is an empty range: first
// 3 and last 2 passes, but last 1 fails.
bool rangeWithin(int first, int last, int count) {
  return first >= 1 && first <= count && last >= first - 1 && last <= count;
}

// Below this many square inches a plate has no area: its edges collapsed
// onto one point or one line, not merely a small piece.
constexpr double kEmptyPlateArea = 1e-6;

// The area the plate's stretches of the two flat edges close with straight
// cuts at its ends: edge 1 forward, then edge 2 back. The ranges must lie
// within the edges.
double spanArea(const PlateSpan& s, const DevelopedPanel& panel) {
  // The shoelace sum starts from the last point the walk visits, so the polygon closes on itself.
  // For edge1 (0,0),(1,0) and edge2 (0,1),(1,1), the terms are 0, 0, 1 and 1, so twice is 2 and
  // the area is 1.
  double twice = 0.0;
  const Point3D* previous = &panel.edge2[static_cast<std::size_t>(s.edge2First)];
  auto add = [&](const Point3D& p) {
    twice += previous->x * p.y - p.x * previous->y;
    previous = &p;
  };
  for (int k = s.edge1First; k <= s.edge1Last; ++k) add(panel.edge1[static_cast<std::size_t>(k)]);
  for (int k = s.edge2Last; k >= s.edge2First; --k) add(panel.edge2[static_cast<std::size_t>(k)]);
  // The absolute value makes the result the same whichever way the edges wind.
  return std::fabs(twice) / 2.0;
}

// The joint that bounds a plate, to name it by: its end joint, else its
// start joint; 0 for a plate of a panel without joints.
int boundingJoint(const PlateSpan& s) { return s.endJoint > 0 ? s.endJoint : std::max(s.startJoint, 0); }

// The joint's places on its panel's flat edges lie on those edges, and it
// has a chain to pin to them.
bool anchorable(const PanelDevelopment& dev, const PuzzleJoint& joint) {
  // The edge indices must name real points of the developed edges, counted from 1.
  if (joint.panel < 1 || joint.panel > dev.panelCount() || joint.segmentCount() < 1) return false;
  const DevelopedPanel& panel = dev.developedPanels[static_cast<std::size_t>(joint.panel)];
  return joint.edge1Index >= 1 && joint.edge1Index <= panel.edge1Count() && joint.edge2Index >= 1 &&
         joint.edge2Index <= panel.edge2Count();
}

// Every joint can be pinned to its panel and sampled into outlines of a
// sound size; checked on copies, so a refusal changes nothing.
std::optional<std::string> checkJointShapes(const Design& d, const PanelDevelopment& dev) {
  for (int j = 1; j <= d.jointCount(); ++j) {
    // The copy is what AnchorJoint moves, so the design's joint stays as it was even when the
    // check fails.
    PuzzleJoint joint = d.puzzleJoints[static_cast<std::size_t>(j)];
    if (!anchorable(dev, joint)) {
      return "Joint " + std::to_string(j) +
             " does not lie on the edges of its panel; the plates cannot be cut.";
    }
    AnchorJoint(joint, dev.developedPanels[static_cast<std::size_t>(joint.panel)]);
    // The joint is refused when the sample count for either end comes back empty.
    if (!CountJointOutlineSamples(joint, JointEnd::Start) ||
        !CountJointOutlineSamples(joint, JointEnd::End)) {
      return "The shape of joint " + std::to_string(j) + " is too long to cut; the plates cannot be cut.";
    }
  }
  return std::nullopt;
}

void storeSpan(const PlateSpan& s, Plate& plate) {
  // The plate records hold 16-bit fields, so each value is narrowed.
  plate.panel = static_cast<std::int16_t>(s.panel);
  plate.startJoint = static_cast<std::int16_t>(s.startJoint);
  plate.endJoint = static_cast<std::int16_t>(s.endJoint);
  plate.edge1First = static_cast<std::int16_t>(s.edge1First);
  plate.edge1Last = static_cast<std::int16_t>(s.edge1Last);
  plate.edge2First = static_cast<std::int16_t>(s.edge2First);
  plate.edge2Last = static_cast<std::int16_t>(s.edge2Last);
}

bool sameCut(const Plate& plate, const PlateSpan& s) {
  // Only the panel and the two joints are compared, because buildPlates rewrites the edge ranges
  // from the spans anyway; a match keeps the plate's place and turn.
  return plate.panel == s.panel && plate.startJoint == s.startJoint && plate.endJoint == s.endJoint;
}

bool storedPlatesMatch(const Design& d, const std::vector<PlateSpan>& spans) {
  // Element 0 of each plate list is never data, so the lists hold one more element than there are
  // spans.
  const std::size_t size = spans.size() + 1;
  if (d.plates.size() != size || d.mirroredPlates.size() != size) return false;
  for (std::size_t k = 1; k < size; ++k) {
    if (!sameCut(d.plates[k], spans[k - 1]) || !sameCut(d.mirroredPlates[k], spans[k - 1])) return false;
  }
  return true;
}

// New plate lists: plate k at (15, 10 k) and its twin at (25, 10 k), not
// turned, not picked.
void makePlatesAnew(Design& d, PanelDevelopment& dev, int count) {
  const std::size_t size = static_cast<std::size_t>(count) + 1;
  d.plates.assign(size, Plate{});
  d.mirroredPlates.assign(size, Plate{});
  // The outline lists are resized along with the plates, so that buildPlates can index them the
  // same way.
  dev.plateOutlines.assign(size, PlateOutline{});
  dev.mirroredPlateOutlines.assign(size, PlateOutline{});
  for (int k = 1; k <= count; ++k) {
    // Plate 3, for example, lands at (15, 30) and its twin at (25, 30).
    d.plates[static_cast<std::size_t>(k)].layoutPos = Point2D{15.0, 10.0 * k, 0};
    d.mirroredPlates[static_cast<std::size_t>(k)].layoutPos = Point2D{25.0, 10.0 * k, 0};
  }
}

// The walk, the pinned joints and the outlines, then every plate turned by
// its stored rotation. The plates must match the spans.
void buildPlates(Design& d, PanelDevelopment& dev, const std::vector<PlateSpan>& spans,
                 int jointGapExponent) {
  const int count = static_cast<int>(spans.size());
  for (int k = 1; k <= count; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // The spans count from 0 and the plates from 1.
    const PlateSpan& s = spans[i - 1];
    storeSpan(s, d.plates[i]);
    storeSpan(s, d.mirroredPlates[i]);
    const DevelopedPanel& panel = dev.developedPanels[static_cast<std::size_t>(s.panel)];
    BuildPlateEdgePieces(d.plates[i], panel, false, dev.plateOutlines[i]);
    BuildPlateEdgePieces(d.mirroredPlates[i], panel, true, dev.mirroredPlateOutlines[i]);
  }
  // This runs after every span is stored and before any joint outline is built.
  AnchorJointEnds(d, dev);
  for (int k = 1; k <= count; ++k) {
    const Plate& plate = d.plates[static_cast<std::size_t>(k)];
    // The markers -1 and -2 mean no joint, so that end keeps an empty outline with a count of 0.
    if (plate.startJoint != -1) BuildJointOutline(d, dev, k, JointEnd::Start, jointGapExponent);
    if (plate.endJoint != -2) BuildJointOutline(d, dev, k, JointEnd::End, jointGapExponent);
  }
  // Creation turns too (by 0), so that a plate the user never turned lies
  // the same way whenever the layout is opened.
  for (int k = 1; k <= count; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    RotatePlateByAngle(d.plates[i], dev.plateOutlines[i], d.plates[i].rotation);
    RotatePlateByAngle(d.mirroredPlates[i], dev.mirroredPlateOutlines[i], d.mirroredPlates[i].rotation);
  }
}

}  // namespace

PlateWalk WalkPlates(const Design& d, const PanelDevelopment& dev) {
  PlateWalk walk;
  const int panels = d.panelCount();
  // Each joint count and joint list must have an entry for every panel index up to panels.
  if (dev.panelCount() != panels || static_cast<int>(d.panelJointCounts.size()) < panels + 1 ||
      static_cast<int>(d.panelJointLists.size()) < panels + 1) {
    walk.problem = "The panels have not been developed; the plates cannot be cut.";
    return walk;
  }
  for (int p = 1; p <= panels; ++p) {
    const int n = d.panelJointCounts[static_cast<std::size_t>(p)];
    const std::vector<int> ids = ParsePanelJointList(d.panelJointLists[static_cast<std::size_t>(p)]);
    // The list may name more joints than the count; only the first n are used.
    if (n < 0 || static_cast<int>(ids.size()) < n) {
      walk.problem = "The joint list of " + panelText(p) + " does not match its joint count.";
      return walk;
    }
    for (int i = 0; i < n; ++i) {
      if (ids[static_cast<std::size_t>(i)] < 1 || ids[static_cast<std::size_t>(i)] > d.jointCount()) {
        walk.problem = "The joint list of " + panelText(p) + " names a joint the design does not have.";
        return walk;
      }
    }
    const DevelopedPanel& panel = dev.developedPanels[static_cast<std::size_t>(p)];
    auto joint = [&](int i) -> const PuzzleJoint& {
      return d.puzzleJoints[static_cast<std::size_t>(ids[static_cast<std::size_t>(i - 1)])];
    };
    auto id = [&](int i) { return ids[static_cast<std::size_t>(i - 1)]; };
    std::vector<PlateSpan> cut;
    if (n == 0) {
      // A panel without joints becomes one plate that covers both of its edges whole.
      cut.push_back({p, -1, -2, 1, panel.edge1Count(), 1, panel.edge2Count()});
    } else {
      // Neighbouring plates share the joint's edge point. On an edge of 40 points with one joint
      // at index 15, the plates run 1..15 and 15..40.
      cut.push_back({p, -1, id(1), 1, joint(1).edge1Index, 1, joint(1).edge2Index});
      for (int j = 1; j <= n - 1; ++j) {
        cut.push_back({p, id(j), id(j + 1), joint(j).edge1Index, joint(j + 1).edge1Index, joint(j).edge2Index,
                       joint(j + 1).edge2Index});
      }
      cut.push_back(
          {p, id(n), -2, joint(n).edge1Index, panel.edge1Count(), joint(n).edge2Index, panel.edge2Count()});
    }
    for (const PlateSpan& s : cut) {
      // Joints listed out of order fail here. With a joint at 20 listed before one at 15, the span
      // runs from 20 to 15, and 15 is less than 19.
      if (!rangeWithin(s.edge1First, s.edge1Last, panel.edge1Count()) ||
          !rangeWithin(s.edge2First, s.edge2Last, panel.edge2Count())) {
        walk.problem = "The plates of " + panelText(p) + " do not fit its developed edges.";
        return walk;
      }
      // A panel without joints is what it is; a joint must leave each of its
      // plates something to cut.
      if (boundingJoint(s) != 0 && !(spanArea(s, panel) > kEmptyPlateArea)) {
        walk.problem = "Joint " + std::to_string(boundingJoint(s)) + " leaves a plate of " + panelText(p) +
                       " without area. Move the joint further onto the panel, or remove it, in Edit > "
                       "Puzzle Joints; the plates cannot be cut.";
        // This flag lets the caller tell a plate with no area apart from the other problems.
        walk.emptyPlate = true;
        return walk;
      }
      walk.spans.push_back(s);
    }
  }
  return walk;
}

void BuildPlateEdgePieces(const Plate& plate, const DevelopedPanel& panel, bool mirrored,
                          PlateOutline& outline) {
  // The mirrored twin flips y about the plate's origin.
  const double s = mirrored ? -1.0 : 1.0;
  // The plate's first point on edge 1 becomes its origin (0, 0).
  const Point3D r = panel.edge1[static_cast<std::size_t>(plate.edge1First)];
  auto piece = [&](const std::vector<Point3D>& edge, int first, int last, std::vector<Point3D>& list,
                   int& count) {
    count = last - first + 1;
    // The extra element is the zero element after the samples.
    list.assign(static_cast<std::size_t>(count) + 1, Point3D{});
    for (int k = 0; k < count; ++k) {
      const Point3D& p = edge[static_cast<std::size_t>(first + k)];
      Point3D& q = list[static_cast<std::size_t>(k)];
      q.x = p.x - r.x;
      q.y = s * (p.y - r.y);
      q.z = p.z;
      q.tag1 = p.tag1;
      q.tag2 = p.tag2;
      q.tag3 = p.tag3;
      q.tag4 = p.tag4;
      // The box only grows here; RotatePlateByAngle later starts it over.
      GrowBox(outline.boxMin, outline.boxMax, q);
    }
  };
  piece(panel.edge1, plate.edge1First, plate.edge1Last, outline.edge1Piece, outline.edge1PieceCount);
  piece(panel.edge2, plate.edge2First, plate.edge2Last, outline.edge2Piece, outline.edge2PieceCount);
}

void RotatePlateByAngle(Plate& plate, PlateOutline& outline, double angle) {
  // The reference point is the origin of edge 1, and the turn is made about it.
  const Point3D reference = outline.edge1Piece.empty() ? Point3D{} : outline.edge1Piece[0];
  Point3D u;
  if (outline.edge1PieceCount >= 1) {
    const Point3D& last = outline.edge1Piece[static_cast<std::size_t>(outline.edge1PieceCount) - 1];
    // The chord is measured again on each call, so the turn sets an absolute angle rather than
    // adding one: turning twice to the same angle gives the same outline.
    u = Normalize(Point3D{last.x - reference.x, last.y - reference.y, 0.0});
  }
  plate.rotation = angle;
  // The box restarts at the reference point, which the turn leaves in place and which is one of
  // the turned points.
  outline.boxMin.x = reference.x;
  outline.boxMin.y = reference.y;
  outline.boxMax.x = reference.x;
  outline.boxMax.y = reference.y;

  const Point3D zAxis{0.0, 0.0, 1.0};
  const AxisRotation chordToX(zAxis, VectorAngle2D(u.x, u.y));
  const AxisRotation toAngle(zAxis, angle);
  auto turn = [&](std::vector<Point3D>& list, int count) {
    for (int k = 0; k < count; ++k) {
      Point3D& p = list[static_cast<std::size_t>(k)];
      // About the reference: first the chord onto +x, then to the angle.
      const Point3D d =
          toAngle.apply(chordToX.apply(Point3D{p.x - reference.x, p.y - reference.y, p.z - reference.z}));
      Point3D q{d.x + reference.x, d.y + reference.y, d.z + reference.z};
      q.tag1 = p.tag1;
      q.tag2 = p.tag2;
      q.tag3 = p.tag3;
      q.tag4 = p.tag4;
      p = q;
      GrowBox(outline.boxMin, outline.boxMax, p);
    }
  };
  turn(outline.edge1Piece, outline.edge1PieceCount);
  turn(outline.edge2Piece, outline.edge2PieceCount);
  // The joint outlines turn too, so they must already exist when this runs, as buildPlates
  // ensures.
  turn(outline.startJointOutline, outline.startJointCount);
  turn(outline.endJointOutline, outline.endJointCount);
}

PlateBuild createPlateMeshes(Design& d, PanelDevelopment& dev, int jointGapExponent) {
  PlateBuild result;
  const PlateWalk walk = WalkPlates(d, dev);
  // The joint shapes are checked only once the walk has succeeded, and both checks leave the
  // design unchanged.
  result.problem = walk.problem ? walk.problem : checkJointShapes(d, dev);
  if (result.problem) return result;
  // Creating always resets the layout, so the places and turns from before are lost.
  makePlatesAnew(d, dev, static_cast<int>(walk.spans.size()));
  buildPlates(d, dev, walk.spans, jointGapExponent);
  return result;
}

PlateBuild updatePlateMeshes(Design& d, PanelDevelopment& dev, int jointGapExponent) {
  PlateBuild result;
  const PlateWalk walk = WalkPlates(d, dev);
  result.problem = walk.problem ? walk.problem : checkJointShapes(d, dev);
  if (result.problem) return result;
  const int count = static_cast<int>(walk.spans.size());
  // A changed panel or joint anywhere resets every plate, and layoutReset reports this.
  if (!storedPlatesMatch(d, walk.spans)) {
    makePlatesAnew(d, dev, count);
    result.layoutReset = true;
  } else if (dev.plateOutlines.size() != d.plates.size() ||
             dev.mirroredPlateOutlines.size() != d.plates.size()) {
    // Plates read from a design file have no outlines yet.
    dev.plateOutlines.assign(d.plates.size(), PlateOutline{});
    // The outlines are only sized here; buildPlates fills them.
    dev.mirroredPlateOutlines.assign(d.plates.size(), PlateOutline{});
  }
  buildPlates(d, dev, walk.spans, jointGapExponent);
  return result;
}

}  // namespace kv
