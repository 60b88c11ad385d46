/*
 * Runs the design wizard's pages over one shared WizardState, from the General page to the deck
 * page. Next on each page checks what it needs and, only if the check passes, seeds or stores
 * values and moves the page on: General, then BowStern (skipped when an imported design is
 * loaded), then DeckStyle, Section and Deck. Back walks the same path the other way. SeedHull
 * fills the section and end outlines either from the beam slider or from an imported design, then
 * picks the deck-style code through the table and its lookup. The cockpit check is run when
 * leaving the deck-style and section pages.
 */
#include "core/wizard/wizard_pages.h"

#include <cmath>

#include "core/datapanel/boat_values.h"
#include "core/model/config_paths.h"
#include "core/numbers/display_units.h"
#include "core/numbers/numbers.h"
#include "core/wizard/wizard_editors.h"

namespace kv {

// ---- read-outs ---------------------------------------------------------------------

std::string FeetInchesMetresText(double inches) {
  // The inches left over come from the rounded length; the feet from the
  // length as it is (the sliders give whole inches, where both agree).
  const double whole = roundHalfEven(inches);
  // Example: 205 inches gives whole 205, rest fmod(205, 12) = 1 and feet (205 - 1) / 12 = 17, so
  // 17' 1"; the metres come from 205 * 0.0254 = 5.207.
  const double rest = std::fmod(whole, 12.0);
  const double feet = (inches - rest) / 12.0;
  return formatSignedNumber(feet) + "' " + formatSignedNumber(rest) + "\", " +
         formatShownNumber(inches * 0.0254) + " meters";
}

std::string BeamLengthPercentText(int percent) {
  return "Beam Over All At " + formatSignedInt(percent) + "% of Length Over All ";
}

// ---- deck styles ---------------------------------------------------------------------

const std::array<DeckStyleRow, 17>& DeckStyleTable() {
  using O = DeckOption;
  using L = DeckLines;
  // LookUpDeckStyle returns the first row that matches, so each combination of stern, option and
  // lines must appear once, apart from the 907 row, which is kept apart by its code test.
  static const std::array<DeckStyleRow, 17> table{{
      {false, O::CoveredDeck, L::Centerline, 0, "DeckStylesBothStandardCoveredCenter.bmp"},
      {false, O::CoveredDeck, L::OuterEdge, 1, "DeckStylesBothStandardCoveredEdges.bmp"},
      {false, O::CoveredEnds, L::Centerline, 2, "DeckStylesBothStandardEndsCenter.bmp"},
      {false, O::CoveredEnds, L::OuterEdge, 3, "DeckStylesBothStandardEndsEdges.bmp"},
      {false, O::KayakCockpit, L::Centerline, 7, "DeckStylesBothStandardRecessedCenter.bmp"},
      {false, O::KayakCockpit, L::Centerline, 907, "DeckStylesBothStandardRecessedCenter.bmp"},
      {false, O::KayakCockpit, L::OuterEdge, 8, "DeckStylesBothStandardRecessedEdges.bmp"},
      {false, O::RecessedKayakCockpit, L::Centerline, 701, "DeckStylesBothStandardRecessed2Center.bmp"},
      {false, O::RecessedKayakCockpit, L::OuterEdge, 801, "DeckStylesBothStandardRecessed2Edges.bmp"},
      {true, O::CoveredDeck, L::Centerline, 9, "DeckStylesStandardTransomCoveredCenter.bmp"},
      {true, O::CoveredDeck, L::OuterEdge, 10, "DeckStylesStandardTransomCoveredEdges.bmp"},
      {true, O::CoveredEnds, L::Centerline, 11, "DeckStylesStandardTransomEndsCenter.bmp"},
      {true, O::CoveredEnds, L::OuterEdge, 12, "DeckStylesStandardTransomEndsEdges.bmp"},
      {true, O::KayakCockpit, L::Centerline, 16, "DeckStylesStandardTransomRecessedCenter.bmp"},
      {true, O::KayakCockpit, L::OuterEdge, 17, "DeckStylesStandardTransomRecessedEdges.bmp"},
      {true, O::RecessedKayakCockpit, L::Centerline, 1601, "DeckStylesStandardTransomRecessed2Center.bmp"},
      {true, O::RecessedKayakCockpit, L::OuterEdge, 1701, "DeckStylesStandardTransomRecessed2Edges.bmp"},
  }};
  return table;
}

const DeckStyleRow& LookUpDeckStyle(bool sternIsTransom, DeckOption option, DeckLines lines, bool yakLoaded) {
  // Only the kayak cockpit on the centre line with a standard stern has a
  // second code, for a hull taken from an imported design.
  const bool imported =
      yakLoaded && !sternIsTransom && option == DeckOption::KayakCockpit && lines == DeckLines::Centerline;
  for (const DeckStyleRow& row : DeckStyleTable()) {
    if (row.sternIsTransom != sternIsTransom || row.option != option || row.lines != lines) continue;
    // Example: no transom, KayakCockpit, Centerline and yakLoaded gives imported = true, so the
    // code 7 row is skipped and the 907 row is returned; without a loaded design the 907 row is
    // skipped and code 7 is returned.
    if ((row.code == 907) != imported) continue;
    return row;
  }
  return DeckStyleTable()[0];  // unreachable: every combination has a row
}

bool isCockpitDeck(DeckOption option) {
  return option == DeckOption::KayakCockpit || option == DeckOption::RecessedKayakCockpit;
}

void UpdateDeckStyle(WizardState& s, bool yakLoaded) {
  const DeckStyleRow& row = LookUpDeckStyle(s.sternIsTransom, s.deckOption, s.deckLines, yakLoaded);
  s.deckStyle = row.code;
  s.deckStylePicture = row.picture;
  // The cockpit frame is hidden while an imported design is loaded, because the cockpit size then
  // cannot be typed into its boxes.
  s.cockpitFrameVisible = isCockpitDeck(s.deckOption) && !yakLoaded;
}

// ---- opening -------------------------------------------------------------------------

void ResetForNewRun(WizardState& s) {
  s.sternIndex = 0;
  s.boatLength = s.sliderLength;
  s.hullPanelCount = s.sliderHullPanels;
  // Unlike UpdateDeckStyle, this looks only at the deck option, not at whether an imported design
  // is loaded.
  s.cockpitFrameVisible = isCockpitDeck(s.deckOption);
  s.page = WizardPage::General;
  s.dragging = false;
  s.sectionPicked = SectionPoint::None;
  s.deckPicked = DeckPoint::None;
}

// ---- seeding -------------------------------------------------------------------------

namespace {

void setYZ(Point3D& p, double y, double z) {
  p.y = y;
  p.z = z;
}

// Heights of an end outline from the top height: the foot at `foot` of it,
// the upper handle a third of the way down, the lower handle at the foot.
void endHeights(Point3D& p1, Point3D& p2, Point3D& p3, Point3D& p4, double top, double foot) {
  p1.y = top;
  p4.y = p1.y * foot;
  // Example: top 10 and foot 0.05 give p4.y = 0.5, p2.y = 10 - 9.5 / 3 ≈ 6.833 and p3.y = 0.5.
  p2.y = p1.y - (p1.y - p4.y) / 3.0;
  p3.y = p4.y;
}

Point3D mid(const Point3D& p, const Point3D& q) {
  return Point3D{p.x + (q.x - p.x) * 0.5, p.y + (q.y - p.y) * 0.5, p.z + (q.z - p.z) * 0.5};
}

void seedSectionFromBeam(WizardState& s, double B) {
  // y is the height and z the half-breadth, so hp1 is the sheer point at half the beam; hp4 is the
  // keel at the origin.
  setYZ(s.hp1, (B / 2.0) * 0.65, B / 2.0);
  setYZ(s.hp2, s.hp1.y * 0.666666666666, B / 2.0);
  // The beam is cut to a whole number before use. Example: B = 24 gives z6 = 72 / 7 ≈ 10.286; B =
  // 24.5 gives the same value.
  const double z6 = static_cast<double>(3 * static_cast<int>(B)) / 7.0;
  // hp5 and hp7 are the handles of the chine point hp6, offset by B/20 in both height and
  // half-breadth, so they lie on one 45-degree line through it.
  setYZ(s.hp5, B / 12.0 + B / 20.0, z6 + B / 20.0);
  setYZ(s.hp6, B / 12.0, z6);
  setYZ(s.hp7, B / 12.0 - B / 20.0, z6 - B / 20.0);
  setYZ(s.hp3, 0.0, B / 4.0);
  setYZ(s.hp4, 0.0, 0.0);
}

// The imported section's lower segment split at its middle: its two halves
// become the section's two segments exactly.
void seedSectionFromImport(WizardState& s, const std::array<Point3D, 4>& p) {
  const Point3D m45 = mid(p[0], p[1]), m56 = mid(p[1], p[2]), m67 = mid(p[2], p[3]);
  // This is the de Casteljau split at t = 0.5. m is the point where the two halves meet; the first
  // half is p0, m45, u, m and the second is m, v, m67, p3.
  const Point3D u = mid(m45, m56), v = mid(m56, m67), m = mid(u, v);
  const Point3D* from[7] = {&p[0], &m45, &m67, &p[3], &u, &m, &v};
  Point3D* to[7] = {&s.hp1, &s.hp2, &s.hp3, &s.hp4, &s.hp5, &s.hp6, &s.hp7};
  // The imported half-breadth (x) goes into z and the height (y) stays in y, matching the beam
  // seeding.
  for (int i = 0; i < 7; ++i) setYZ(*to[i], from[i]->y, from[i]->x);
}

}  // namespace

namespace {

// Heights of an end outline from four imported hull points (millimetres,
// measured downward); false when one is not a number.
bool importedHeights(Point3D* const end[4], const ImportedSeed& seed, const int index[4]) {
  double y[4];
  for (int k = 0; k < 4; ++k) {
    // The imported y is in millimetres and measured downward, so it is divided by 25.4 and negated
    // to get an upward height in inches.
    y[k] = -seed.yakHull[static_cast<std::size_t>(index[k])].y / 25.4;
    if (!std::isfinite(y[k])) return false;
  }
  // Heights are written only after all four have passed the check, so a bad value leaves the whole
  // outline for endHeights to fill.
  for (int k = 0; k < 4; ++k) end[k]->y = y[k];
  return true;
}

}  // namespace

void SeedHull(WizardState& s, const ImportedSeed* imported) {
  const double B = s.sliderBeam;
  // An imported length that is no length (a damaged file) gives way to the slider.
  const bool importedLength = imported && imported->yakLength > 0.0 && std::isfinite(imported->yakLength);
  s.boatLength = importedLength ? imported->yakLength : s.sliderLength;
  if (imported && imported->section) {
    seedSectionFromImport(s, *imported->section);
  } else {
    seedSectionFromBeam(s, B);
  }
  // Every section point lies in the plane x = 0.
  for (Point3D* p : {&s.hp1, &s.hp2, &s.hp3, &s.hp4, &s.hp5, &s.hp6, &s.hp7}) p->x = 0.0;

  // The bow is always standard: its outline lies in the centre plane.
  s.bowIsTransom = false;
  Point3D* const bow[4] = {&s.btp1, &s.btp2, &s.btp3, &s.btp4};
  for (Point3D* p : bow) p->z = 0.0;
  // Hull points 1 to 4 give the bow outline from btp1 to btp4; the stern takes points 13, 12, 11,
  // 10, so stp1 comes from point 13.
  const int bowPoints[4] = {1, 2, 3, 4};
  if (!imported || !importedHeights(bow, *imported, bowPoints)) {
    endHeights(s.btp1, s.btp2, s.btp3, s.btp4, B / 2.0, 0.05);
  }

  // A sternIndex of 1 means a transom; any other index means a standard stern.
  s.sternIsTransom = s.sternIndex == 1;
  Point3D* const stern[4] = {&s.stp1, &s.stp2, &s.stp3, &s.stp4};
  const int sternPoints[4] = {13, 12, 11, 10};
  if (s.sternIsTransom) {
    // Example: B = 24 gives transom half-breadths 6, 6, 3, 0 and heights from top 10.8 with foot
    // 1.08. A transom never uses the imported heights.
    const double z[4] = {B / 4.0, B / 4.0, B / 8.0, 0.0};
    for (int k = 0; k < 4; ++k) stern[k]->z = z[k];
    endHeights(s.stp1, s.stp2, s.stp3, s.stp4, (B / 2.0) * 0.9, 0.1);
  } else {
    for (Point3D* p : stern) p->z = 0.0;
    if (!imported || !importedHeights(stern, *imported, sternPoints)) {
      endHeights(s.stp1, s.stp2, s.stp3, s.stp4, (B / 2.0) * 0.9, 0.1);
    }
  }

  // A non-null `imported` is taken to mean an imported design is loaded.
  UpdateDeckStyle(s, imported != nullptr);
  s.page = WizardPage::DeckStyle;
}

// ---- checks --------------------------------------------------------------------------

bool isUsableBoatName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string_view::npos;
}

namespace {

const DeckStyleRow* rowOf(int deckStyle) {
  for (const DeckStyleRow& row : DeckStyleTable()) {
    if (row.code == deckStyle) return &row;
  }
  return nullptr;
}

// The cockpit boxes read as every box is: each one positive number of
// display length units. false, with the message, when one is refused.
bool readCockpitBoxes(const WizardState& s, double lengthUnitFactor, CockpitCheck& c) {
  // A factor that is not positive falls back to 1, so inches are used.
  const double f = lengthUnitFactor > 0.0 ? lengthUnitFactor : 1.0;
  const std::string suffix = unitsForLengthFactor(f).unitSuffix;
  for (const auto& [text, into] :
       {std::pair{&s.txtCockpitLength, &c.length}, std::pair{&s.txtCockpitWidth, &c.width},
        std::pair{&s.txtCockpitAftToCG, &c.aftToCG}}) {
    // Each box is read in display units and stored in inches. The loop stops at the first refused
    // box; boxes already read stay in c, but c.ok stays false.
    const TypedValue v = readTypedValue(*text, f, kSizeRange, suffix);
    if (!v.value) {
      c.message = v.message;
      return false;
    }
    *into = *v.value;
  }
  return true;
}

}  // namespace

CockpitCheck CheckCockpit(const WizardState& s, double lengthUnitFactor) {
  CockpitCheck c;
  if (!readCockpitBoxes(s, lengthUnitFactor, c)) return c;
  // The rim must stay on the deck: the crown spans the beam between the two
  // sheer points of the widest section, as the section page left them.
  if (!(c.width < 2.0 * s.hp1.z)) {
    c.message = kCockpitWidthMessage;
    return c;
  }
  const DeckStyleRow* row = rowOf(s.deckStyle);
  const bool recessed = row && row->option == DeckOption::RecessedKayakCockpit;
  const double L = s.boatLength;
  const double xw = s.sliderBeamAtLengthPercent / 100.0 * L;
  const double back = xw + c.aftToCG;
  // Example: L = 204 and 55% give xw = 112.2; with aftToCG 10 and length 32, back is 122.2. A
  // plain cockpit spans 90.2 to 122.2. A recessed one spans 122.2 - 40 = 82.2 to 122.2 + 6.4 =
  // 128.6.
  const double front = recessed ? back - c.length * 1.25 : back - c.length;
  const double end = recessed ? back + c.length / 5.0 : back;
  if (!(front > 0.0) || !(end < L)) {
    c.message = kCockpitLengthMessage;
    return c;
  }
  c.ok = true;
  return c;
}

bool ReadsCockpitSize(int deckStyle) {
  const DeckStyleRow* row = rowOf(deckStyle);
  // Code 907 is a kayak cockpit, but its cockpit comes from the imported design, so its boxes are
  // not read.
  return row && row->code != 907 && isCockpitDeck(row->option);
}

std::string CockpitProblem(const WizardState& s, double lengthUnitFactor) {
  if (!ReadsCockpitSize(s.deckStyle)) return {};
  const CockpitCheck check = CheckCockpit(s, lengthUnitFactor);
  if (check.ok) return {};
  // rowOf cannot be null below, because ReadsCockpitSize already found the row.
  if (s.cockpitFrameVisible) return check.message;
  const char* style = rowOf(s.deckStyle)->option == DeckOption::RecessedKayakCockpit
                          ? "Recessed Kayak Cockpit"
                          : "Kayak Cockpit";
  return check.message + "\nThe \"" + style +
         "\" style takes its cockpit size from the Cockpit boxes, which are hidden while an imported design "
         "is loaded. Choose the cockpit size before loading an imported design, or choose another deck "
         "style.";
}

// ---- the flow -------------------------------------------------------------------------

std::string StoreGeneralPage(WizardState& s, const WizardContext& c) {
  if (!isUsableBoatName(s.txtFileName)) return kBadBoatNameMessage;
  const double f = c.weightUnitFactor > 0.0 ? c.weightUnitFactor : 1.0;
  const TypedValue weights[3] = {
      readTypedValue(s.txtPaddlerWeight, f, kPaddlerWeightRange, c.weightUnitSuffix),
      readTypedValue(s.TxtPaddler2Weight, f, kLoadWeightRange, c.weightUnitSuffix),
      readTypedValue(s.txtCargoWeight, f, kLoadWeightRange, c.weightUnitSuffix)};
  // All three boxes are read before anything is stored, so a refused box leaves the earlier
  // weights as they were.
  for (const TypedValue& w : weights) {
    if (!w.value) return w.message;
  }
  s.wizardPaddlerWeight = *weights[0].value;
  s.wizardPaddler2Weight = *weights[1].value;
  s.wizardCargoWeight = *weights[2].value;
  // The design file is the boat's name with ".kvl" added, placed in the designs folder.
  s.wizardDesignPath = joinPath(c.designsFolder, s.txtFileName + ".kvl");
  return {};
}

void NudgeSectionHeights(WizardState& s) {
  // The bow is compared with hp1 after hp1 may have moved. Example: all three at 10 move hp1 to
  // 10.01, and the bow then stays at 10.
  if (s.stp1.y == s.hp1.y) s.hp1.y += 0.01;
  if (s.btp1.y == s.hp1.y) s.btp1.y += 0.01;
}

std::string WizardNext(WizardState& s, const WizardContext& c) {
  switch (s.page) {
    case WizardPage::General:
      if (std::string refused = StoreGeneralPage(s, c); !refused.empty()) return refused;
      // With an imported design the bow and stern page is skipped; SeedHull itself brings the
      // deck-style page to the front.
      if (c.yakLoaded) {
        SeedHull(s, c.imported);
      } else {
        s.page = WizardPage::BowStern;
      }
      return {};
    case WizardPage::BowStern:
      SeedHull(s, c.yakLoaded ? c.imported : nullptr);
      return {};
    case WizardPage::DeckStyle: {
      if (std::string problem = CockpitProblem(s, c.lengthUnitFactor); !problem.empty()) return problem;
      s.page = WizardPage::Section;
      // The page is set first, then the front-view scale, then the chine lists the section page
      // draws.
      SetFrontViewScale(s);
      UpdateSectionChines(s);
      return {};
    }
    case WizardPage::Section:
      // The section may have narrowed the deck under the cockpit.
      if (std::string problem = CockpitProblem(s, c.lengthUnitFactor); !problem.empty()) return problem;
      NudgeSectionHeights(s);
      s.page = WizardPage::Deck;
      WizardDeckScreensInit(s, c.lengthUnitFactor);
      // The deck screens are set up before the first drawing, which needs them.
      DrawWizardDeckViews(s, nullptr, nullptr, c.lengthUnitFactor);
      return {};
    case WizardPage::Deck:
      // The deck page's Next is handled by the finish, not here.
      return {};
  }
  return {};
}

void WizardBack(WizardState& s, const WizardContext& c) {
  switch (s.page) {
    case WizardPage::General:
      break;
    case WizardPage::BowStern:
      s.page = WizardPage::General;
      break;
    case WizardPage::DeckStyle:
      // Back mirrors the forward skip of the bow and stern page while an imported design is
      // loaded.
      s.page = c.yakLoaded ? WizardPage::General : WizardPage::BowStern;
      break;
    case WizardPage::Section:
      s.page = WizardPage::DeckStyle;
      break;
    case WizardPage::Deck:
      s.page = WizardPage::Section;
      // Returning to the section page recomputes the scale and chines, as the forward move into it
      // does.
      SetFrontViewScale(s);
      UpdateSectionChines(s);
      break;
  }
}

}  // namespace kv
