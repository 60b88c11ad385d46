#include "core/app/data_panel_commands.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/app/design_guard.h"
#include "core/datapanel/boat_values.h"
#include "core/datapanel/cockpit_fit.h"
#include "core/datapanel/hull_scaling.h"
#include "core/datapanel/waterline_search.h"
#include "core/editing/vertex_move.h"
#include "core/hydrostatics/hull_ends.h"
#include "core/hydrostatics/placement.h"
#include "core/hydrostatics/readouts.h"
#include "core/numbers/numbers.h"

namespace kv {

namespace {

// What every Set button may have changed: the model (vertices move with the
// hull, the cockpits with the load), the stations, the read-outs, and the
// selected vertex's coordinates.
constexpr Change kEdited = Change::Design | Change::Sections | Change::Hydrostatics | Change::Selection;

void showMessage(Workspace& ws, const std::string& text) {
  if (ws.port()) ws.port()->showMessage(text, false);
}

void startTimer1(Workspace& ws) {
  if (ws.port()) ws.port()->startRecomputeTimer();
}

double factorFor(const Workspace& ws, ParamOp op) {
  const SetButtonInfo* b = setButtonOf(op);
  return b ? factorOf(ws.units, b->unit) : ws.units.lengthUnitFactor;
}

// The values each parameter may take (model units). The hull length's own
// range is Set Length's business: it refuses without a message.
std::string unitSuffixFor(const Workspace& ws, ParamOp op) {
  const SetButtonInfo* b = setButtonOf(op);
  if (!b || b->unit == UnitKind::Length) return ws.units.unitSuffix;
  return b->unit == UnitKind::Weight ? ws.units.weightUnitSuffix : ws.units.arealWeightUnitSuffix;
}

// The cockpit record an op changes: 1 or 2, 0 for none.
int cockpitOf(ParamOp op) {
  switch (op) {
    case ParamOp::CockpitDistance:
    case ParamOp::Cockpit1Length:
    case ParamOp::Cockpit1Width:
    case ParamOp::Cockpit1AftToCG:
      return 1;
    case ParamOp::Cockpit2Length:
    case ParamOp::Cockpit2Width:
    case ParamOp::Cockpit2AftToCG:
      return 2;
    default:
      return 0;
  }
}

// The stored value a plain parameter sets, or nullptr for those with a
// procedure of their own.
double* plainTarget(Design& d, ParamOp op) {
  Cockpit& c = d.cockpits[static_cast<std::size_t>(cockpitOf(op))];
  switch (op) {
    case ParamOp::Paddler1Weight:
      return &d.paddlerWeights[1];
    case ParamOp::Paddler2Weight:
      return &d.paddlerWeights[2];
    case ParamOp::CargoWeight:
      return &d.cargoWeight;
    case ParamOp::MaterialWeight:
      return &d.woodWeightPerSqFt;
    case ParamOp::CockpitDistance:
      return &c.distanceToNext;
    case ParamOp::Cockpit1Length:
    case ParamOp::Cockpit2Length:
      return &c.length;
    case ParamOp::Cockpit1Width:
    case ParamOp::Cockpit2Width:
      return &c.width;
    case ParamOp::Cockpit1AftToCG:
    case ParamOp::Cockpit2AftToCG:
      return &c.aftToCG;
    default:
      return nullptr;
  }
}

// One Set button's run: what it changed, for the announcement at its end.
class SetRun {
 public:
  explicit SetRun(Workspace& ws) : ws_(ws), d_(ws.design) {}
  ~SetRun() {
    if (changed_ != Change::None) ws_.notify(changed_);
  }
  SetRun(const SetRun&) = delete;
  SetRun& operator=(const SetRun&) = delete;

  void record(ParamOp op, double newValue, double oldValue) {
    if (ws_.undo.replaying) return;
    ws_.undo.recordParameterChange(op, newValue, oldValue);
    changed_ = changed_ | Change::Undo;
  }
  void committed() {
    d_.designModified = true;
    changed_ = changed_ | kEdited;
  }
  // The passes ran: the views and read-outs follow.
  void recomputed() { changed_ = changed_ | kEdited; }
  // The step was taken back and announced whole.
  void refused() { changed_ = Change::None; }
  // "Auto" is ticked: the water line is searched again.
  void autoSearch();
  void uncheckAuto() {
    if (!ws_.autoDetect) return;
    ws_.autoDetect = false;
    changed_ = changed_ | Change::View;
  }

  void waterLevel(double value);
  void hullLength(double value);
  void width(double value);
  void height(double value);
  void station(ParamOp op, double value);
  void plain(ParamOp op, double value);

 private:
  // A width or height of at least one inch, and a hull that has one to
  // scale from; says why not.
  bool scalable(double value, double old, const char* tooSmall, const char* nothingToScale);

  Workspace& ws_;
  Design& d_;
  Change changed_ = Change::None;
};

void applyTo(SetRun& run, ParamOp op, double value);

// The search itself, without its announcement: Detect and the Set buttons
// announce what they changed at their end.
bool searchWaterline(Workspace& ws) {
  if (!ws.designLoaded() || ws.searchingWaterline) return false;
  ws.searchingWaterline = true;
  // No window event runs while the level moves: a click meanwhile would
  // find the design half searched.
  const WaterlineSearch r = FindWaterLevel(ws.design, ws.hydro, [&ws] { ws.GetCalculations(); });
  ws.searchingWaterline = false;
  startTimer1(ws);
  if (!r.balanced) showMessage(ws, kWaterlineNotFoundMessage);
  return true;
}

void SetRun::autoSearch() {
  if (ws_.autoDetect && searchWaterline(ws_)) recomputed();
}

void SetRun::waterLevel(double value) {
  // Typing a level turns the automatic search off, also in a replay.
  uncheckAuto();
  record(ParamOp::WaterLevel, value, d_.waterLevel);
  d_.waterLevel = value;
  committed();
  ws_.GetCalculations();
  startTimer1(ws_);
}

void SetRun::hullLength(double value) {
  const double old = d_.modelScale;
  // A hull without a length has nothing to stretch.
  if (!(value > 0.0) || !(old > 0.0)) return;
  record(ParamOp::HullLength, value, old);
  StretchHullLength(d_, value);
  ws_.GetCalculations();
  ws_.makesections();
  autoSearch();
  startTimer1(ws_);
  PositionCockpits(d_, ws_.hydro);
  ws_.GetCalculations();
  StretchJoints(d_, old, value);
  committed();
  ws_.GetCalculations();
  ws_.makesections();
}

bool SetRun::scalable(double value, double old, const char* tooSmall, const char* nothingToScale) {
  if (value < 1) {
    // One inch, in display units.
    showMessage(ws_, tooSmall + formatShownNumber(ws_.units.lengthUnitFactor) + ws_.units.unitSuffix);
    return false;
  }
  if (!(old > 0.0)) {
    showMessage(ws_, nothingToScale);
    return false;
  }
  return true;
}

void SetRun::width(double value) {
  const double old = ws_.hydro.maxTracedBeam;
  if (!scalable(value, old, kWidthTooSmallMessage, kNoWidthMessage)) return;
  bool thinner = false;
  for (int k = 1; k <= d_.cockpitCount && k <= 3; ++k) {
    if (value <= d_.cockpits[static_cast<std::size_t>(k)].width) thinner = true;
  }
  if (thinner) {
    // Refused: nothing moves, not even the cockpits, and nothing is recorded.
    showMessage(ws_, kThinnerThanCockpitMessage);
    return;
  }
  record(ParamOp::Width, value, old);
  ScaleHullWidth(d_, old, value);
  ws_.hydro.maxTracedBeam = value;
  ws_.makesections();
  ws_.GetCalculations();
  autoSearch();
  RepositionJointPoints(d_);
  committed();
  startTimer1(ws_);
  PositionCockpits(d_, ws_.hydro);
  ws_.makesections();
  ws_.GetCalculations();
  recomputed();
}

void SetRun::height(double value) {
  const double old = ws_.hydro.hullHeight;
  if (!scalable(value, old, kHeightTooSmallMessage, kNoHeightMessage)) return;
  record(ParamOp::Height, value, old);
  ScaleHullHeight(d_, old, value);
  ws_.GetCalculations();
  ws_.makesections();
  autoSearch();
  startTimer1(ws_);
  PositionCockpits(d_, ws_.hydro);
  ws_.GetCalculations();
  ws_.makesections();
  RepositionJointPoints(d_);
  committed();
}

void SetRun::station(ParamOp op, double value) {
  // The pass takes the station from the box's text, so the text is what is
  // set.
  const bool entry = op == ParamOp::EntryStation;
  record(op, value, entry ? ws_.hydro.entryAngleStation : ws_.hydro.exitAngleStation);
  (entry ? ws_.passInputs.startMeasuredFrom : ws_.passInputs.endMeasuredFrom) =
      formatShownNumber(value * ws_.units.lengthUnitFactor);
  committed();
  ws_.GetCalculations();
  ws_.makesections();
  startTimer1(ws_);
}

void SetRun::plain(ParamOp op, double value) {
  double* target = plainTarget(d_, op);
  if (!target) return;
  record(op, value, *target);
  *target = value;
  committed();
  const int cockpit = cockpitOf(op);
  if (op == ParamOp::Cockpit1Width || op == ParamOp::Cockpit2Width) {
    PlaceCockpitRimWidth(d_, cockpit);
    RepositionJointPoints(d_);
  } else if (cockpit != 0) {
    PositionCockpits(d_, ws_.hydro);
  }
  ws_.GetCalculations();
  ws_.makesections();
  // Only a change of the load moves the water line by itself.
  if (cockpit == 0) autoSearch();
  startTimer1(ws_);
}

}  // namespace

const std::array<SetButtonInfo, kSetButtonCount>& setButtons() {
  static const std::array<SetButtonInfo, kSetButtonCount> table = {{
      {ParamOp::WaterLevel, "water level", UnitKind::Length},
      {ParamOp::HullLength, "hull length", UnitKind::Length},
      {ParamOp::Width, "hull width", UnitKind::Length},
      {ParamOp::Height, "hull height", UnitKind::Length},
      {ParamOp::EntryStation, "entry measured from", UnitKind::Length},
      {ParamOp::ExitStation, "exit measured from", UnitKind::Length},
      {ParamOp::Paddler1Weight, "paddler weight", UnitKind::Weight},
      {ParamOp::Paddler2Weight, "second paddler weight", UnitKind::Weight},
      {ParamOp::CargoWeight, "cargo weight", UnitKind::Weight},
      {ParamOp::MaterialWeight, "material weight", UnitKind::ArealWeight},
      {ParamOp::CockpitDistance, "distance between cockpits", UnitKind::Length},
      {ParamOp::Cockpit1Length, "cockpit length", UnitKind::Length},
      {ParamOp::Cockpit1Width, "cockpit width", UnitKind::Length},
      {ParamOp::Cockpit1AftToCG, "cockpit aft to centre of gravity", UnitKind::Length},
      {ParamOp::Cockpit2Length, "second cockpit length", UnitKind::Length},
      {ParamOp::Cockpit2Width, "second cockpit width", UnitKind::Length},
      {ParamOp::Cockpit2AftToCG, "second cockpit aft to centre of gravity", UnitKind::Length},
  }};
  return table;
}

const SetButtonInfo* setButtonOf(ParamOp op) {
  if (op == ParamOp::WaterLevelDragged) op = ParamOp::WaterLevel;
  for (const SetButtonInfo& b : setButtons()) {
    if (b.op == op) return &b;
  }
  return nullptr;
}

namespace {

// Set Length with its box's text: the box shows the length over all, so the
// typed length is the new length over all, and the hull stretches to make it
// so. The text the box shows, pressed again, leaves the hull as it is; so
// does a length outside 12 to 360 in, without a word (the box shows the
// length again).
void setLengthOverAll(Workspace& ws, std::string_view text, double inches) {
  const Design& d = ws.design;
  const double shown = roundHalfEven(LengthOverAll(d) * ws.units.lengthUnitFactor, 3);
  if (readTypedNumber(text) == shown) return;
  if (!(inches >= kMinSetHullLength && inches <= kMaxSetHullLength)) return;
  const HullEnds ends = HullEndsOf(d);
  ApplyParameter(ws, ParamOp::HullLength, inches / (ends.stern - ends.bow));
}

}  // namespace

void SetButtonClick(Workspace& ws, ParamOp op, std::string_view text) {
  if (!ws.designLoaded() || !setButtonOf(op)) return;
  const TypedValue typed = readTypedValue(text, factorFor(ws, op), setButtonRange(op, ws.design.modelScale),
                                          unitSuffixFor(ws, op));
  if (!typed.value) {
    showMessage(ws, typed.message);
    return;
  }
  if (op == ParamOp::HullLength) {
    setLengthOverAll(ws, text, *typed.value);
  } else {
    ApplyParameter(ws, op, *typed.value);
  }
}

// What a refused Set button names in its message.
const char* refusedValueOf(ParamOp op) {
  switch (op) {
    case ParamOp::HullLength:
      return "This length";
    case ParamOp::Width:
      return "This width";
    case ParamOp::Height:
      return "This height";
    default:
      return "This value";
  }
}

void ApplyParameter(Workspace& ws, ParamOp op, double value) {
  if (!ws.designLoaded() || !std::isfinite(value)) return;
  // An undo or redo replaying the entry keeps the whole step itself.
  if (ws.undo.replaying) {
    SetRun run(ws);
    applyTo(run, op, value);
    return;
  }
  CommitSnapshot before = TakeCommitSnapshot(ws);
  SetRun run(ws);
  applyTo(run, op, value);
  std::string refusal = StepRefusal(ws, before, refusedValueOf(op));
  // A step that takes a cockpit out of the hull is taken back whole too.
  if (refusal.empty()) {
    if (const auto outside =
            CockpitTakenOutside(before.design, before.hydro.maxTracedBeam, ws.design, ws.hydro.maxTracedBeam))
      refusal = CockpitOutsideMessage(std::string("This ") + setButtonOf(op)->name, *outside);
  }
  if (refusal.empty()) return;
  RefuseStep(ws, std::move(before), refusal);
  run.refused();
}

namespace {

void applyTo(SetRun& run, ParamOp op, double value) {
  switch (op) {
    case ParamOp::WaterLevel:
    case ParamOp::WaterLevelDragged:
      run.waterLevel(value);
      break;
    case ParamOp::HullLength:
      run.hullLength(value);
      break;
    case ParamOp::Width:
      run.width(value);
      break;
    case ParamOp::Height:
      run.height(value);
      break;
    case ParamOp::EntryStation:
    case ParamOp::ExitStation:
      run.station(op, value);
      break;
    default:
      run.plain(op, value);
      break;
  }
}

}  // namespace

void Detect(Workspace& ws) {
  if (searchWaterline(ws)) ws.notify(Change::Design | Change::Hydrostatics);
}

// ---- the Selection tab --------------------------------------------------------------

namespace {

bool validBulkhead(const Design& d, int b) {
  return b >= 1 && b <= d.bulkheadCount() && b < static_cast<int>(d.bulkheadHandles.size());
}

Change moveSelectedVertex(Workspace& ws, int axis, double value) {
  Design& d = ws.design;
  const int v = ws.selectedVertex;
  SnapshotVertex(d, v, ws.moveSnapshot, false);
  VertexMoveRules rules;
  rules.axes[static_cast<std::size_t>(axis)] = true;
  (axis == 0 ? rules.target.x : axis == 1 ? rules.target.y : rules.target.z) = value;
  // The box is offered only where the vertex's lock allows the axis.
  rules.locksHold = false;
  rules.floaterRule = FloaterRule::NearestToTarget;
  MoveVertex(d, v, rules, ws.moveSnapshot);
  RepositionTransomVertices(d);
  PositionFloaters(d);
  // After the transom and floater rules: the entry holds where the vertices
  // ended.
  ws.undo.recordVertexMove(d, v, ws.moveSnapshot.dragStartVertices);
  ws.makesections();
  ws.GetCalculations();
  RepositionJointPoints(d);
  d.designModified = true;
  return kEdited | Change::Undo;
}

Change moveSelectedBulkhead(Workspace& ws, double inches) {
  Design& d = ws.design;
  const int b = ws.view.selectedBulkhead;
  SnapshotBulkhead(d, b, ws.moveSnapshot);
  const auto i = static_cast<std::size_t>(b);
  ws.undo.recordBulkheadMove(b, inches, d.bulkheadHandles[i].x);
  d.bulkheads[i].x = inches / d.modelScale;
  d.bulkheadHandles[i].x = inches;
  ws.makesections();
  d.designModified = true;
  return Change::Design | Change::Sections | Change::Selection | Change::Undo;
}

}  // namespace

SelectionFields selectionFields(const Workspace& ws) {
  SelectionFields f;
  const Design& d = ws.design;
  if (d.validVertex(ws.selectedVertex)) {
    const int v = ws.selectedVertex;
    const Vertex& vx = d.vertices[static_cast<std::size_t>(v)];
    f.id = std::to_string(v);
    if (vx.kind >= 0 && static_cast<std::size_t>(vx.kind) < ws.vertexKindNames.size())
      f.type = ws.vertexKindNames[static_cast<std::size_t>(vx.kind)];
    if (const auto texts = selectedVertexTexts(ws)) f.texts = *texts;
    const bool floater = IsFloater(d, v) != -1;
    f.enabled = {IsSternTransom(d, v) == -1 && vx.lockX != 1, !floater && vx.lockY != 1,
                 !floater && vx.lockZ != 1};
    return f;
  }
  if (validBulkhead(d, ws.view.selectedBulkhead)) {
    const int b = ws.view.selectedBulkhead;
    f.id = std::to_string(b);
    f.type = "Bulkhead";
    f.texts[0] = formatShownNumber(d.modelScale * d.bulkheads[static_cast<std::size_t>(b)].x *
                                   ws.units.lengthUnitFactor);
    f.enabled[0] = true;
  }
  return f;
}

void SetSelectedCoordinate(Workspace& ws, int axis, std::string_view text) {
  if (!ws.designLoaded() || axis < 0 || axis > 2 || !(ws.design.modelScale > 0.0)) return;
  // A drag or a run of arrow keys holds the item: its release comes first.
  if (ws.editInProgress()) return;
  if (!selectionFields(ws).enabled[static_cast<std::size_t>(axis)]) return;
  const TypedValue typed = readTypedValue(text, ws.units.lengthUnitFactor,
                                          coordinateRange(ws.design.modelScale), ws.units.unitSuffix);
  if (!typed.value) {
    showMessage(ws, typed.message);
    return;
  }
  const double inches = *typed.value;
  CommitSnapshot before = TakeCommitSnapshot(ws);
  // A selected vertex goes before a selected bulkhead.
  const Change changed = ws.design.validVertex(ws.selectedVertex)
                             ? moveSelectedVertex(ws, axis, inches / ws.design.modelScale)
                             : moveSelectedBulkhead(ws, inches);
  if (KeepIfSound(ws, std::move(before), "This coordinate")) ws.notify(changed);
}

std::map<ParamOp, std::string> dataPanelInputTexts(const Workspace& ws) {
  const Design& d = ws.design;
  const double len = ws.units.lengthUnitFactor;
  const double wt = ws.units.weightUnitFactor;
  const Cockpit& c1 = d.cockpits[1];
  const Cockpit& c2 = d.cockpits[2];
  return {
      {ParamOp::HullLength, ReadOutText(LengthOverAll(d) * len, 3)},
      {ParamOp::Width, formatShownNumber(roundHalfEven(ws.hydro.maxTracedBeam * len, 3))},
      {ParamOp::Paddler1Weight, formatShownNumber(d.paddlerWeights[1] * wt)},
      {ParamOp::Paddler2Weight, formatShownNumber(d.paddlerWeights[2] * wt)},
      {ParamOp::CargoWeight, formatShownNumber(d.cargoWeight * wt)},
      {ParamOp::MaterialWeight, formatShownNumber(d.woodWeightPerSqFt * ws.units.arealWeightUnitFactor)},
      {ParamOp::WaterLevel, formatShownNumber(d.waterLevel * len)},
      {ParamOp::CockpitDistance, formatShownNumber(c1.distanceToNext * len)},
      {ParamOp::Cockpit1AftToCG, formatShownNumber(c1.aftToCG * len)},
      {ParamOp::Cockpit1Width, formatShownNumber(c1.width * len)},
      {ParamOp::Cockpit1Length, formatShownNumber(c1.length * len)},
      {ParamOp::Cockpit2AftToCG, formatShownNumber(c2.aftToCG * len)},
      {ParamOp::Cockpit2Width, formatShownNumber(c2.width * len)},
      {ParamOp::Cockpit2Length, formatShownNumber(c2.length * len)},
      {ParamOp::EntryStation, ws.passInputs.startMeasuredFrom},
      {ParamOp::ExitStation, ws.passInputs.endMeasuredFrom},
  };
}

std::optional<std::string> setBoxText(const Workspace& ws, ParamOp op) {
  const ReadOuts& r = ws.hydro.readOuts;
  const ReadOuts::Text* readOut = op == ParamOp::WaterLevel       ? &r.waterLevel
                                  : op == ParamOp::HullLength     ? &r.hullLength
                                  : op == ParamOp::Width          ? &r.hullWidth
                                  : op == ParamOp::Height         ? &r.hullHeight
                                  : op == ParamOp::Paddler1Weight ? &r.paddler1Weight
                                  : op == ParamOp::Paddler2Weight ? &r.paddler2Weight
                                  : op == ParamOp::CargoWeight    ? &r.cargoWeight
                                  : op == ParamOp::MaterialWeight ? &r.materialWeight
                                                                  : nullptr;
  if (readOut && *readOut) return *readOut;
  const auto inputs = dataPanelInputTexts(ws);
  if (const auto i = inputs.find(op); i != inputs.end()) return i->second;
  return std::nullopt;
}

// ---- check boxes ------------------------------------------------------------------

void SetAutoDetect(Workspace& ws, bool on) {
  ws.autoDetect = on;
  ws.notify(Change::View);
  if (on) Detect(ws);
}

void SetAutoPositionCockpits(Workspace& ws, bool on) {
  ws.passInputs.autoPositionCockpits = on;
  ws.GetCalculations();
  startTimer1(ws);
  ws.notify(Change::View | Change::Design | Change::Hydrostatics);
}

void SetHalfAngleVisible(Workspace& ws, bool entry, bool visible) {
  (entry ? ws.view.entryHalfAngleVisible : ws.view.exitHalfAngleVisible) = visible;
  ws.notify(Change::View);
}

void SetCentreVisible(Workspace& ws, bool lcb, bool visible) {
  (lcb ? ws.passInputs.lcbVisible : ws.passInputs.lcfVisible) = visible;
  ws.GetCalculations();
  startTimer1(ws);
  ws.notify(Change::View | Change::Hydrostatics);
}

void SetMidshipVisible(Workspace& ws, bool visible) {
  ws.view.midshipVisible = visible;
  ws.GetCalculations();
  startTimer1(ws);
  ws.notify(Change::View | Change::Hydrostatics);
}

void SetMeasuredFromText(Workspace& ws, bool entry, std::string text) {
  (entry ? ws.passInputs.startMeasuredFrom : ws.passInputs.endMeasuredFrom) = std::move(text);
}

void SetCompartment(Workspace& ws, bool bow, bool checked) {
  Design& d = ws.design;
  (bow ? d.bowCompartmentOn : d.sternCompartmentOn) = checked ? 1 : 0;
  Seat& s = bow ? d.bowFlotationCompartment : d.sternFlotationCompartment;
  // Placed the first time its box changes, checked or not.
  if (s.x == 0.0) {
    s.x = bow ? ws.hydro.waterlineStartX + 12 : ws.hydro.waterlineEndX - 12;
    s.height = d.waterLevel + 4;
  }
  ws.makesections();
  ws.GetCalculations();
  ws.notify(Change::Design | Change::Sections | Change::Hydrostatics);
}

}  // namespace kv
