// The imported-hull style: a kayak deck (code 7's) on the open design's
// imported hull. Its hull lines come from the imported sections, its points
// and segments say which imported curve they follow, the sheer has a plan
// of its own, and the file is a "1.5" one with the imported hull's block.
#include <cstddef>
#include <utility>

#include "core/wizard/deck_styles.h"
#include "core/wizard/wizard_generator_steps.h"

namespace kv::generator {

std::string importedHullRefusal(const WizardState& s) {
  if (!s.importedDeckError.empty()) return s.importedDeckError;
  if (!s.imported) return kNoImportedHullMessage;
  return {};
}

std::string buildImportedLines(Generation& g) {
  ImportedHullLinesResult lines = BuildImportedHullLines(*g.s.imported, g.n, nullptr);
  if (!lines.ok) return lines.message;
  g.yakLines = std::move(lines.hull);
  return {};
}

void setUpImportedDesign(Generation& g) {
  // Every coordinate of an imported hull's file is a share of its own length.
  g.d.length = g.s.imported->yakLength;
  g.d.imported = *g.s.imported;
  g.d.waterLevel = -g.s.imported->yakWaterline / kMmPerInch;
  g.d.planLists = true;
}

// The keel and the profiles of an imported hull in the places the drawn
// hulls keep them; the lines between have three segments of their own.
HullLines importedHullLines(const ImportedHullLines& y, std::size_t N) {
  HullLines h;
  h.bow = y.bowProfile;
  h.stern = y.sternProfile;
  for (auto* list : {&h.mid, &h.fwd, &h.aft, &h.bowHandle, &h.sternHandle, &h.bowEnd, &h.sternEnd}) {
    list->assign(N, Point3D{});
  }
  h.bowHandle[N - 1] = y.keelMiddle[0];
  h.fwd[N - 1] = y.keelMiddle[1];
  h.mid[N - 1] = y.keelMiddle[2];
  h.aft[N - 1] = y.keelMiddle[3];
  h.sternHandle[N - 1] = y.keelMiddle[4];
  return h;
}

// An imported hull line: ends on the profiles, two points between, every
// handle beside its point; its segments follow the imported section.
Line addImportedLine(Builder& b, const std::array<Point3D, 11>& p, std::vector<Quad>& quads) {
  std::array<int, 11> c{};
  c[1] = b.point(p[1], kCentrePlane);
  c[2] = b.handle(p[2], kFree, c[1]);
  c[3] = b.handle(p[3], kFree, 0);
  c[4] = b.point(p[4], kFree);
  c[5] = b.handle(p[5], kFree, c[4]);
  c[6] = b.handle(p[6], kFree, 0);
  c[7] = b.point(p[7], kFree);
  c[8] = b.handle(p[8], kFree, c[7]);
  c[9] = b.handle(p[9], kFree, 0);
  c[10] = b.point(p[10], kCentrePlane);
  b.attach(c[3], c[4]);
  b.smooth(c[3], c[5]);
  b.attach(c[6], c[7]);
  b.smooth(c[6], c[8]);
  b.attach(c[9], c[10]);
  quads = {Quad{c[1], c[2], c[3], c[4]}, Quad{c[4], c[5], c[6], c[7]}, Quad{c[7], c[8], c[9], c[10]}};
  Line l;
  l.c[0] = c[1];
  l.c[6] = c[10];
  return l;
}

// The imported sheer in plan, as a plan list of its own: its points 1 to 9
// and the stern on the centre plane, the handles beside their points. The
// points follow the sheer's own; the three segments follow the sheer's two.
std::array<int, 11> addImportedSheerPlanPoints(Builder& b, const ImportedDesign& yak) {
  constexpr Locks kPlanEnd{1, 1, 1};
  constexpr Locks kInPlan{0, 1, 0};
  std::array<int, 11> c{};
  auto at = [&](std::size_t k) {
    return Point3D{yak.yakSheerZ[k].x / kMmPerInch, 0.0, yak.yakSheerZ[k].y / kMmPerInch};
  };
  c[1] = b.point(at(1), kPlanEnd);
  c[2] = b.handle(at(2), kInPlan, c[1]);
  c[3] = b.handle(at(3), kInPlan, 0);
  c[4] = b.point(at(4), kInPlan);
  c[5] = b.handle(at(5), kInPlan, c[4]);
  c[6] = b.handle(at(6), kInPlan, 0);
  c[7] = b.point(at(7), kInPlan);
  c[8] = b.handle(at(8), kInPlan, c[7]);
  c[9] = b.handle(at(9), kInPlan, 0);
  c[10] = b.point(Point3D{yak.yakLength, 0.0, 0.0}, kPlanEnd);
  b.attach(c[3], c[4]);
  b.smooth(c[3], c[5]);
  b.attach(c[6], c[7]);
  b.smooth(c[6], c[8]);
  b.attach(c[9], c[10]);
  return c;
}

std::vector<int> addImportedSheerPlanSegments(Builder& b, const std::array<int, 11>& c) {
  return {b.segment(c[1], c[2], c[3], c[4]), b.segment(c[4], c[5], c[6], c[7]),
          b.segment(c[7], c[8], c[9], c[10])};
}

}  // namespace kv::generator
