#include "core/app/new_design.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/app/data_panel_commands.h"
#include "core/app/design_commands.h"
#include "core/app/design_guard.h"
#include "core/datapanel/boat_values.h"
#include "core/datapanel/cockpit_fit.h"
#include "core/datapanel/hull_scaling.h"
#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/traced_beam.h"
#include "core/model/config_paths.h"
#include "core/model/design_rule.h"
#include "core/model/design_template_reader.h"
#include "core/model/panel_chines.h"
#include "core/numbers/numbers.h"

namespace kv {
namespace {

// The template's curve step: what the passes sample a new design with.
constexpr double kCurveStep = 0.1;
// How far the handles of the deck seam's points beside the tandem's
// cockpits (vertices 25 and 65) reach fore and aft, in hull lengths.
constexpr double kSeamHandleReach = 0.09;

struct Report {
  const std::function<void(int)>& sink;
  void operator()(int percent) const {
    if (sink) sink(percent);
  }
};

std::string inchesText(int v) { return formatSignedInt(v); }

void showMessage(Workspace& ws, const std::string& text) {
  if (ws.port()) ws.port()->showMessage(text, false);
}

// The typed values, in inches and pounds.
struct Typed {
  double length = 0.0;
  double beam = 0.0;
  std::array<double, 3> weights{};
  std::array<double, 3> aftToCG{};
  std::array<double, 3> cockpitLength{};
  std::array<double, 3> cockpitWidth{};
  double distanceBetweenCockpits = 0.0;
};

// The typed values, or the message of the first box that refuses its text.
struct ReadEntries {
  std::optional<Typed> typed;
  std::string message;
};

// Reads the boxes of the tab in front, each the way every box is read, with
// its range: a size, a paddler's weight or the beam must be positive, the
// distance aft to the centre of gravity may have either sign.
ReadEntries readEntries(const NewDesignEntries& e, const DisplayUnits& u) {
  ReadEntries r;
  Typed t;
  const auto read = [&r, &u](const std::string& text, double& into, const ValueRange& range, bool weight) {
    if (!r.message.empty()) return;
    const TypedValue v = readTypedValue(text, weight ? u.weightUnitFactor : u.lengthUnitFactor, range,
                                        weight ? u.weightUnitSuffix : u.unitSuffix);
    if (v.value) {
      into = *v.value;
    } else {
      r.message = v.message;
    }
  };
  read(e.length, t.length, kSizeRange, false);
  read(e.width, t.beam, kSizeRange, false);
  if (e.tandem) {
    read(e.paddler1Weight, t.weights[1], kPaddlerWeightRange, true);
    read(e.paddler2Weight, t.weights[2], kPaddlerWeightRange, true);
    read(e.distanceBetweenCockpits, t.distanceBetweenCockpits, kSizeRange, false);
    read(e.cockpit1AftToCG, t.aftToCG[1], kLengthRange, false);
    read(e.cockpit1Length, t.cockpitLength[1], kSizeRange, false);
    read(e.cockpit1Width, t.cockpitWidth[1], kSizeRange, false);
    read(e.cockpit2AftToCG, t.aftToCG[2], kLengthRange, false);
    read(e.cockpit2Length, t.cockpitLength[2], kSizeRange, false);
    read(e.cockpit2Width, t.cockpitWidth[2], kSizeRange, false);
  } else {
    read(e.paddlerWeight, t.weights[1], kPaddlerWeightRange, true);
    // The design keeps the tandem tab's second paddler as typed there; a
    // one-cockpit design's displacement does not count it. The box is out of
    // sight here, so a text it would refuse stands for no paddler.
    t.weights[2] =
        readTypedValue(e.paddler2Weight, u.weightUnitFactor, kPaddlerWeightRange, u.weightUnitSuffix)
            .value.value_or(0.0);
    read(e.cockpitAftToCG, t.aftToCG[1], kLengthRange, false);
    read(e.cockpitLength, t.cockpitLength[1], kSizeRange, false);
    read(e.cockpitWidth, t.cockpitWidth[1], kSizeRange, false);
  }
  if (!r.message.empty()) return r;
  // Through the shown text and back: a metric width meets its inch value.
  t.beam = leadingNumber(formatShownNumber(t.beam));
  r.typed = t;
  return r;
}

// What the build moves must be there: the cockpits of the kind with rims of
// at least eight vertices, the tandem's seam points 25 to 27 and 65 to 67,
// a deck of two panels and a hull below it, panel p between chines p and
// p + 1, and a beam to scale from.
bool templateFits(const Design& d, bool tandem) {
  if (d.cockpitCount != (tandem ? 2 : 1)) return false;
  for (int c = 1; c <= d.cockpitCount; ++c) {
    if (d.cockpits[static_cast<std::size_t>(c)].rimCount() < 8) return false;
  }
  if (tandem && d.vertexCount() < 67) return false;
  if (d.panelCount() < 3) return false;
  if (CheckPanelChineNumbering(d)) return false;
  return SampleTracedBeam(d, kCurveStep) > 0.0;
}

Point3D& rimPos(Design& d, int cockpit, int k) {
  const Cockpit& c = d.cockpits[static_cast<std::size_t>(cockpit)];
  return d.vertices[static_cast<std::size_t>(c.rimVertices[static_cast<std::size_t>(k)])].pos;
}

// A point with its two handles along the hull, at a cockpit's side.
void placeSeamPoint(Design& d, int point, double x) {
  Point3D& p = d.vertices[static_cast<std::size_t>(point)].pos;
  p.x = x;
  for (int h : {point + 1, point + 2}) {
    Point3D& q = d.vertices[static_cast<std::size_t>(h)].pos;
    q.x = h == point + 1 ? p.x - kSeamHandleReach : p.x + kSeamHandleReach;
    q.y = p.y;
    q.z = p.z;
  }
}

// The rim's side at the fractions 1/2, 2/3 and 5/6 of the opening as the
// template has it, at the side point's height; the front's side handle as
// wide as the back's.
void shapeRim(Design& d, int c) {
  const double x2 = rimPos(d, c, 2).x;
  const double x8 = rimPos(d, c, 8).x;
  rimPos(d, c, 5).x = (x8 - x2) * 2.0 / 3.0 + x2;
  rimPos(d, c, 4).x = (x8 - x2) / 2.0 + x2;
  rimPos(d, c, 6).x = (x8 - x2) * 5.0 / 6.0 + x2;
  rimPos(d, c, 4).y = rimPos(d, c, 5).y;
  rimPos(d, c, 6).y = rimPos(d, c, 5).y;
  rimPos(d, c, 3).z = rimPos(d, c, 7).z;
}

void setRimWidth(Design& d, int c) {
  const double z = d.cockpits[static_cast<std::size_t>(c)].width * 0.5 / d.modelScale;
  for (int k : {5, 4, 6}) rimPos(d, c, k).z = z;
}

void recompute(Workspace& ws) {
  ws.GetCalculations();
  ws.makesections();
}

void redraw(Workspace& ws) { ws.notify(Change::Design | Change::Sections | Change::Hydrostatics); }

// The box of the dialog that placed a cockpit: "This cockpit length" on the
// single tab, "This cockpit 2 length" on the tandem's.
std::string cockpitBox(bool tandem, int cockpit, const char* what) {
  return std::string("This cockpit ") + (tandem ? std::to_string(cockpit) + " " : "") + what;
}

// A cockpit the entries leave outside the hull, with the message naming the
// box that put it there: as the build shaped the rims (their length), then
// as the pass places them over the centre of buoyancy, which every Set
// button of the hull and the cockpits does (the distance between them, or
// the distance aft to the paddler's centre of gravity).
std::optional<std::string> cockpitsLeftOutside(const Workspace& ws, bool tandem) {
  const double beam = ws.hydro.maxTracedBeam;
  if (const auto out = FirstCockpitOutside(ws.design, beam)) {
    const char* box = out->fit == CockpitFit::WiderThanTheHull ? "width" : "length";
    return CockpitOutsideMessage(cockpitBox(tandem, out->cockpit, box), *out);
  }
  Design placed = ws.design;
  PositionCockpits(placed, ws.hydro);
  const auto out = FirstCockpitOutside(placed, beam);
  if (!out) return std::nullopt;
  if (tandem) {
    Design together = ws.design;
    together.cockpits[1].distanceToNext = 0.0;
    PositionCockpits(together, ws.hydro);
    if (!FirstCockpitOutside(together, beam))
      return CockpitOutsideMessage("This distance between cockpits", *out);
  }
  return CockpitOutsideMessage(cockpitBox(tandem, out->cockpit, "aft to paddlers center of gravity"), *out);
}

}  // namespace

std::string NewDesignLengthReadout(int v) {
  const int feet = (v - v % 12) / 12;
  return inchesText(feet) + "' " + inchesText(v % 12) + "\", " + formatShownNumber(v * 0.0254) + "m";
}

std::string NewDesignWidthReadout(int v) {
  const int feet = (v - v % 12) / 12;
  return inchesText(v) + "\" (" + inchesText(feet) + "' " + inchesText(v % 12) + "\") , " +
         formatShownNumber(v * 0.0254) + "m";
}

std::optional<std::string> CheckNewDesignEntries(const NewDesignEntries& e) {
  // Each check: the text, and whether it must be there (a text of blanks
  // counts) or, for a cockpit width, be less than the beam (in display
  // units).
  struct Check {
    const std::string& text;
    const char* message;
    bool narrowerThanBeam = false;
  };
  constexpr const char* kWeight = "Please enter paddler weight in lbs";
  constexpr const char* kLength = "Please enter cockpit length in inches";
  constexpr const char* kWidth = "Please enter cockpit width in inches";
  constexpr const char* kTooWide = "Cockpit width cannot be greater than kayak width";
  const std::vector<Check> checks =
      e.tandem ? std::vector<Check>{{e.width, "Please enter width in inches"},
                                    {e.paddler1Weight, kWeight},
                                    {e.cockpit1Length, kLength},
                                    {e.cockpit1Width, kWidth},
                                    {e.cockpit1Width, kTooWide, true},
                                    {e.cockpit1AftToCG,
                                     "Please enter cockpit 1 aft to paddlers center of gravity in inches"},
                                    {e.paddler2Weight, kWeight},
                                    {e.cockpit2Length, kLength},
                                    {e.cockpit2Width, kWidth},
                                    {e.cockpit2Width, kTooWide, true},
                                    {e.cockpit2AftToCG,
                                     "Please enter cockpit 2 aft to paddlers center of gravity in inches"}}
               : std::vector<Check>{
                     {e.width, "Please enter width in inches"},
                     {e.paddlerWeight, kWeight},
                     {e.cockpitLength, kLength},
                     {e.cockpitWidth, kWidth},
                     {e.cockpitWidth, kTooWide, true},
                     {e.cockpitAftToCG, "Please enter cockpit aft to paddlers center of gravity in inches"}};
  for (const Check& c : checks) {
    bool fails = c.text.empty();
    if (c.narrowerThanBeam) {
      const auto beam = readTypedNumber(e.width);
      const auto width = readTypedNumber(c.text);
      fails = beam && width && !(*beam > *width);
    }
    if (fails) return c.message;
  }
  return std::nullopt;
}

std::string NewDesignTemplateName(bool tandem, int panelCount) {
  if (tandem) return "ntkvl";
  if (panelCount == 4) return "nkkvl22";
  if (panelCount == 8) return "nkkvl42";
  return "nkkvl32";
}

std::string BadTemplateMessage(const std::string& templateName) {
  return "The design template \"" + templateName + "\" is missing or damaged";
}

bool BuildNewDesign(Workspace& ws, const NewDesignEntries& e, const std::function<void(int)>& progress) {
  const Report report{progress};
  const ReadEntries read = readEntries(e, ws.units);
  if (!read.typed) {
    showMessage(ws, read.message);
    return false;
  }
  const std::optional<Typed>& typed = read.typed;
  const std::string name = NewDesignTemplateName(e.tandem, e.panelCount);
  DesignReadResult r = ReadDesignTemplateFile(joinPath(ws.programFolder, name),
                                              e.tandem ? TemplateKind::Tandem : TemplateKind::Single);
  if (!r.ok || !templateFits(r.design, e.tandem)) {
    showMessage(ws, BadTemplateMessage(name));
    return false;
  }

  // From here on the new design replaces the old one: nothing of the old
  // one's history, selection, view or imported hull stays, unless the
  // entries give a design that could not be saved and opened again.
  CommitSnapshot before = TakeCommitSnapshot(ws);
  Design fresh = std::move(r.design);
  // A single design keeps the distance between cockpits it had; the template
  // does not give it.
  fresh.cockpits[1].distanceToNext = ws.design.cockpits[1].distanceToNext;
  fresh.designLoaded = true;
  fresh.designModified = false;
  fresh.platesStale = -1;
  ws.emptyUndoRing();
  ws.editStart.reset();
  ws.design = std::move(fresh);
  ws.clearSelection();
  ws.resetViewState();
  // The layout's drawings and panels start at their places for a new hull.
  ws.panelLayout.places = LayoutPlaces{};
  ws.passInputs.curveStep = kCurveStep;
  ws.hydro.lcbPosition = Point3D{};
  Design& d = ws.design;
  if (ws.port()) {
    ws.port()->setCaption("Korvanel");
    ws.port()->showStationStepper();
  }
  report(0);

  FloaterSegmentIDs(d);
  if (ws.port()) ws.port()->closeDataPanel();

  const Typed& t = *typed;
  if (e.tandem) report(10);
  d.paddlerWeights[1] = t.weights[1];
  d.paddlerWeights[2] = t.weights[2];
  if (e.tandem) d.cockpits[1].distanceToNext = t.distanceBetweenCockpits;
  for (int c = 1; c <= d.cockpitCount; ++c) {
    Cockpit& cockpit = d.cockpits[static_cast<std::size_t>(c)];
    cockpit.aftToCG = t.aftToCG[static_cast<std::size_t>(c)];
    cockpit.length = t.cockpitLength[static_cast<std::size_t>(c)];
    cockpit.width = t.cockpitWidth[static_cast<std::size_t>(c)];
  }
  recompute(ws);
  ws.notify(Change::DesignReplaced | Change::Design | Change::Sections | Change::Hydrostatics);
  report(20);

  // The template's beam over all in inches, as the pass traced it.
  const double oldBeam = ws.hydro.maxTracedBeam;
  StretchHullLength(d, t.length);
  if (oldBeam > 0.0) {
    for (std::size_t i = 1; i < d.vertices.size(); ++i)
      d.vertices[i].pos.z = d.vertices[i].pos.z / oldBeam * t.beam;
  }
  ws.GetCalculations();
  report(25);
  ws.makesections();
  report(30);
  report(35);

  setRimWidth(d, 1);
  report(40);
  ws.GetCalculations();
  report(45);
  ws.makesections();
  report(50);
  redraw(ws);
  report(60);

  if (d.cockpitCount == 2) {
    setRimWidth(d, 2);
    placeSeamPoint(d, 25, rimPos(d, 1, 5).x);
    placeSeamPoint(d, 65, rimPos(d, 2, 5).x);
  }
  for (int c = 1; c <= d.cockpitCount; ++c) shapeRim(d, c);
  for (int p = 1; p <= d.panelCount(); ++p) d.panels[static_cast<std::size_t>(p)].isHull = p <= 2 ? 0 : 1;
  for (int c = 1; c <= d.cockpitCount; ++c) {
    const double front = rimPos(d, c, 8).x - d.cockpits[static_cast<std::size_t>(c)].length / d.modelScale;
    rimPos(d, c, 2).x = front;
    rimPos(d, c, 3).x = front;
  }

  ws.GetCalculations();
  report(70);
  ws.makesections();
  redraw(ws);
  report(80);
  if (ws.autoDetect) Detect(ws);
  report(90);

  ResetDesignLayoutDefaults(d);
  recompute(ws);
  const auto restoreCaption = [&ws] {
    if (ws.port() && ws.designLoaded())
      ws.port()->setCaption(ws.design.designPath.empty() ? "Korvanel" : DesignCaption(ws.design.designPath));
  };
  if (FindDesignProblem(ws.design).empty()) {
    if (const auto outside = cockpitsLeftOutside(ws, e.tandem)) {
      RefuseStep(ws, std::move(before), *outside);
      restoreCaption();
      return false;
    }
  }
  if (!KeepNewIfSound(ws, std::move(before), "These entries")) {
    restoreCaption();
    return false;
  }
  redraw(ws);
  return true;
}

}  // namespace kv
