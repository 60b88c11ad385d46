// The wizard's editors without a window: the section view's chine lists,
// picking order and moves, the deck views' frame, and the limits every drag
// keeps (dragged far past each of them, the point set stays valid).
#include "core/wizard/wizard_editors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/vectors.h"
#include "core/model/design_file_reader.h"
#include "core/model/model_test_util.h"
#include "core/wizard/wizard_pages.h"
#include "support/deck_style_state.h"
#include "support/recording_surface.h"

namespace kv {
namespace {

WizardState seeded(bool transomStern = false) {
  WizardState s;
  s.sternIndex = transomStern ? 1 : 0;
  SeedHull(s, nullptr);
  s.hullPanelCount = s.sliderHullPanels;
  SetFrontViewScale(s);
  return s;
}

bool finite(const Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Presses at a point as the view does: a move records the position first.
bool pressAt(WizardState& s, double z, double y) {
  SectionMouseMove(s, z, y);
  return SectionMouseDown(s);
}

TEST(SectionView, ChineListsEndOnTheEndPoints) {
  for (int n : {1, 2, 7, 10}) {
    WizardState s = seeded(true);
    s.hullPanelCount = n;
    test::RecordingSurface v(600, 400);
    DrawWizardFrontView(s, v, 1.0);
    ASSERT_EQ(s.stationMid.size(), static_cast<std::size_t>(n) + 1);
    EXPECT_EQ(s.stationMid.front(), s.hp1);
    EXPECT_EQ(s.stationMid.back(), s.hp4);
    EXPECT_EQ(s.stationStern.back(), s.stp4);
    EXPECT_EQ(s.stationBow.back(), s.btp4);
    EXPECT_EQ(s.stationBow.front(), s.btp1);
    for (const Point3D& p : s.stationMid) EXPECT_TRUE(finite(p));
    // Every chine point of the widest section lies on the section, below the sheer.
    for (const Point3D& p : s.stationMid) EXPECT_LE(p.y, s.hp1.y + 1e-9);
  }
  WizardState s = seeded();
  EXPECT_DOUBLE_EQ(s.pickRadius, (2.7 + 0.1) * (23 / 2.0 * 0.75) / 100.0);
}

TEST(SectionView, PickingOrderAndHiddenHandles) {
  WizardState s = seeded();
  s.hp2 = s.hp1;
  s.hp2.y -= s.pickRadius / 2;
  EXPECT_TRUE(pressAt(s, s.hp1.z, s.hp1.y - s.pickRadius / 4));
  EXPECT_EQ(s.sectionPicked, SectionPoint::hp1);  // hp1 before hp2
  SectionMouseUp(s);
  EXPECT_FALSE(s.dragging);

  // A standard stern's handles shape the outline but cannot be picked.
  EXPECT_FALSE(pressAt(s, s.stp2.z, s.stp2.y));
  EXPECT_EQ(s.sectionPicked, SectionPoint::None);
  WizardState t = seeded(true);
  EXPECT_TRUE(pressAt(t, t.stp2.z, t.stp2.y));
  EXPECT_EQ(t.sectionPicked, SectionPoint::stp2);

  // The press is tested where the mouse last moved.
  WizardState u = seeded();
  SectionMouseMove(u, 100, 100);
  EXPECT_FALSE(SectionMouseDown(u));
}

TEST(SectionView, MovesFollowTheirRules) {
  WizardState s = seeded();
  ASSERT_TRUE(pressAt(s, s.hp1.z, s.hp1.y));
  const Point3D hp2 = s.hp2;
  const double z1 = s.hp1.z;
  SectionMouseMove(s, -5, s.hp1.y);  // left of the centre line
  EXPECT_EQ(s.hp1.z, 0.0);
  EXPECT_EQ(s.hp2.z, hp2.z - z1);  // moved by the clamped offset only
  SectionMouseUp(s);

  WizardState t = seeded();
  ASSERT_TRUE(pressAt(t, t.hp6.z, t.hp6.y));
  const Point3D hp5 = t.hp5, hp7 = t.hp7;
  SectionMouseMove(t, t.hp6.z - 1, t.hp6.y + 2);
  EXPECT_DOUBLE_EQ(t.hp5.z, hp5.z - 1);
  EXPECT_DOUBLE_EQ(t.hp7.y, hp7.y + 2);
  SectionMouseUp(t);

  // Keel points move only up and down; a standard end's top stays on the centre line.
  ASSERT_TRUE(pressAt(t, t.btp4.z, t.btp4.y));
  SectionMouseMove(t, 5, 1);
  EXPECT_EQ(t.btp4.z, 0.0);
  EXPECT_EQ(t.btp4.y, 1.0);
  SectionMouseUp(t);
  ASSERT_TRUE(pressAt(t, t.stp1.z, t.stp1.y));
  SectionMouseMove(t, 5, 9);
  EXPECT_EQ(t.stp1.z, 0.0);
  EXPECT_EQ(t.stp1.y, 9.0);
}

// Every point dragged far past every limit: nothing turns invalid.
TEST(SectionView, FarDragsKeepTheSectionValid) {
  const double far[] = {-1e7, -30, 0, 30, 1e7};
  for (bool transom : {false, true}) {
    for (int p = static_cast<int>(SectionPoint::hp1); p <= static_cast<int>(SectionPoint::stp4); ++p) {
      for (double z : far) {
        for (double y : far) {
          WizardState s = seeded(transom);
          s.dragging = true;
          s.sectionPicked = static_cast<SectionPoint>(p);
          SectionMouseMove(s, z, y);
          SectionMouseMove(s, -z, y / 2);
          UpdateSectionChines(s);
          const std::string where = std::to_string(p) + " " + std::to_string(z) + " " + std::to_string(y);
          EXPECT_GE(s.hp1.z, 0.0) << where;
          EXPECT_GT(s.hp1.y, s.hp4.y) << where;
          EXPECT_EQ(s.hp4.z, 0.0) << where;
          for (const Point3D* q : {&s.stp1, &s.stp2, &s.stp3}) {
            EXPECT_GE(q->z, 0.0) << where;
            if (transom) {
              EXPECT_LE(q->z, s.hp1.z) << where;
            }
          }
          EXPECT_EQ(s.stp4.z, 0.0) << where;
          EXPECT_EQ(s.btp1.z, 0.0) << where;
          for (const auto* list : {&s.stationMid, &s.stationBow, &s.stationStern}) {
            for (const Point3D& q : *list) EXPECT_TRUE(finite(q)) << where;
          }
        }
      }
    }
  }
  // Not a number from the window is ignored.
  WizardState s = seeded();
  s.dragging = true;
  s.sectionPicked = SectionPoint::hp1;
  EXPECT_FALSE(SectionMouseMove(s, std::nan(""), 1));
  EXPECT_TRUE(finite(s.hp1));
}

// The sheer point and the end tops give the deck page its crown: a drag
// that would leave it a crown the side editor refuses is refused in the
// section view, and the point stays where it was.
TEST(SectionView, DragsThatWouldLeaveNoCrownAreRefused) {
  using P = SectionPoint;
  auto drag = [](WizardState& s, P p, double z, double y) {
    s.dragging = true;
    s.sectionPicked = p;
    const WizardState before = s;
    const bool moved = SectionMouseMove(s, z, y);
    if (!moved) {
      EXPECT_EQ(s.hp1, before.hp1);
      EXPECT_EQ(s.hp2, before.hp2);
      EXPECT_EQ(s.btp1, before.btp1);
      EXPECT_EQ(s.stp1, before.stp1);
    }
    SectionMouseUp(s);
    return moved;
  };
  // What the deck page builds from the section: a crown the side editor takes.
  auto deckCrownHolds = [](WizardState s) {
    NudgeSectionHeights(s);
    WizardDeckScreensInit(s, 1.0);
    const Point3D& crown = CrownPointOf(s.deckStyle) == DeckPoint::frontDeck ? s.frontDeck : s.deckBack;
    return crownExists(s.sheerWidestMirror, crown, s.sheerWidest);
  };

  // The bow top level with the sheer, or within a hair of it: the page parts
  // them by 0.01", which left a crest 0.009" (covered deck) or a back point
  // 0.003" (cockpits) above the chord. The sheer raised to the bow top is
  // the same shape.
  for (int code : {0, 9, 1, 7, 16, 701, 1601}) {
    SCOPED_TRACE(code);
    WizardState s = test::DeckStyleState(code);
    for (double dy : {0.0, 0.01, 0.05, -0.05}) {
      EXPECT_FALSE(drag(s, P::btp1, s.btp1.z, s.hp1.y + dy)) << dy;
      EXPECT_FALSE(drag(s, P::hp1, s.hp1.z, s.btp1.y - dy)) << dy;
    }
    EXPECT_TRUE(deckCrownHolds(s));
    ASSERT_TRUE(drag(s, P::btp1, s.btp1.z, s.hp1.y + 1.0));
    EXPECT_EQ(s.btp1.y, s.hp1.y + 1.0);
    EXPECT_TRUE(deckCrownHolds(s));
  }

  // The sheer point onto the centre line, or next to it: a crown with no
  // span, or one too low to carry a deck. (A transom keeps the sheer at
  // least as wide as itself.)
  for (int code : {0, 1, 2, 3}) {
    SCOPED_TRACE(code);
    WizardState s = test::DeckStyleState(code);
    for (double z : {-5.0, 0.0, 0.05}) EXPECT_FALSE(drag(s, P::hp1, z, s.hp1.y)) << z;
    EXPECT_TRUE(deckCrownHolds(s));
    const double narrower = s.hp1.z - 1.0;
    ASSERT_TRUE(drag(s, P::hp1, narrower, s.hp1.y));
    EXPECT_EQ(s.hp1.z, narrower);
    EXPECT_TRUE(deckCrownHolds(s));
  }
}

// A recessed-cockpit deck placed by hand as its set-up places it (length
// 204, beam 23 at 55 %, cockpit 33 x 18, 11 aft of the centre of gravity).
WizardState cockpitDeck() {
  WizardState s = seeded();
  s.deckStyle = 701;
  s.previewLength = 204;
  const double xw = 112.2;
  s.sheerBow = Point3D{0, s.btp1.y, 0};
  s.sheerStern = Point3D{204, s.stp1.y, 0};
  s.sheerWidest = Point3D{xw, s.hp1.y, s.hp1.z};
  s.sheerWidestMirror = Point3D{xw, s.hp1.y, -s.hp1.z};
  s.sheerWidestFwd = Point3D{xw - 34, s.hp1.y, s.hp1.z};
  s.sheerWidestAft = Point3D{xw + 34, s.hp1.y, s.hp1.z};
  s.sheerBowHandle = MirrorAcrossMidplane(s.sheerWidest, s.sheerBow, s.sheerWidestFwd);
  s.sheerSternHandle = MirrorAcrossMidplane(s.sheerWidest, s.sheerStern, s.sheerWidestAft);
  s.centerBow = Point3D{0, s.btp1.y, 0};
  s.frontDeck = Point3D{81.95, 10.996875, 0};
  s.frontDeckHandle = Point3D{64.95, 10.996875, 0};
  s.deckBack = Point3D{129.8, 8.816666666666666, 0};
  s.deckBackHandle = Point3D{146.8, 8.816666666666666, 0};
  s.deckSternCrown = Point3D{204, s.stp1.y, 0};
  s.rimSide = Point3D{xw, 7.753822, 10.25};
  DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
  return s;
}

TEST(DeckViews, FrameAndWhatCanBePicked) {
  WizardState s = cockpitDeck();
  EXPECT_DOUBLE_EQ(s.pickRadius, 204 * 1.05 / 200);
  EXPECT_EQ(s.deckPanelCount, 3);
  EXPECT_EQ(s.seamFwdEnd.size(), 4u);
  const DeckViewExtents e = DeckViewWindow(s);
  EXPECT_DOUBLE_EQ(e.left, -5.1);
  EXPECT_DOUBLE_EQ(e.top, s.previewBeam / 2);

  // A style without its arms (an unknown code) shows none of its points; a
  // drawn style shows them.
  const int drawn = s.deckStyle;
  s.deckStyle = 5;
  s.mouseX = s.frontDeck.x;
  s.mouseY = s.frontDeck.y;
  EXPECT_FALSE(SideMouseDown(s));
  s.mouseX = s.rimSide.x;
  s.mouseY = s.rimSide.z;
  EXPECT_FALSE(TopMouseDown(s));
  s.deckStyle = drawn;
  EXPECT_TRUE(TopMouseDown(s));
  EXPECT_TRUE(TopMouseUp(s));

  const struct {
    int code;
    bool front, back, rim;
  } shown[] = {{0, true, false, false}, {10, true, false, false}, {2, true, true, true},
               {701, true, true, true}, {16, true, true, true},   {907, true, true, true},
               {5, false, false, false}};
  for (const auto& c : shown) {
    EXPECT_EQ(DeckStyleShowsPoint(c.code, DeckPoint::frontDeck), c.front) << c.code;
    EXPECT_EQ(DeckStyleShowsPoint(c.code, DeckPoint::deckBack), c.back) << c.code;
    EXPECT_EQ(DeckStyleShowsPoint(c.code, DeckPoint::rimSide), c.rim) << c.code;
  }

  // Rulers: the horizontal one from the bow, long ticks every foot (drawn
  // for a code without a deck of its own, so the frame stands alone).
  test::RecordingSurface top(800, 200), side(800, 200);
  s.deckStyle = 5;
  DrawWizardDeckViews(s, &top, &side, 1.0);
  EXPECT_EQ(top.lines.size(), side.lines.size());
  EXPECT_EQ(side.lines.size(), 2u + 210u + 13u);  // axes, 0..209, 0..12
}

TEST(DeckViews, BackDragRebuildsTheRimOnTheCrown) {
  WizardState s = cockpitDeck();
  s.dragging = true;
  s.deckPicked = DeckPoint::deckBack;
  ASSERT_TRUE(SideMouseMove(s, 0, 8.816666666666666));
  EXPECT_NEAR(s.rimSide.y, 7.753822, 1e-6);
  EXPECT_EQ(s.deckBack.x, 129.8);  // only its height moves
  EXPECT_DOUBLE_EQ(s.rimSideAftHandle.x, 112.2 + (129.8 - 112.2) * 7 / 8);
  EXPECT_EQ(s.rimBackHandle.z, 10.25 / 2);

  // Level with the sheer there is no crown circle: the drag is refused.
  const Point3D before = s.deckBack;
  EXPECT_FALSE(SideMouseMove(s, 0, s.hp1.y));
  EXPECT_EQ(s.deckBack, before);
  EXPECT_TRUE(SideMouseUp(s));
  EXPECT_FALSE(s.dragging);
}

TEST(DeckViews, FarDragsKeepTheDeckValid) {
  const double far[] = {-1e7, -50, 0, 50, 1e7};
  for (int code : {701, 0, 2}) {
    for (double x : far) {
      for (double y : far) {
        WizardState s = cockpitDeck();
        s.deckStyle = code;
        for (DeckPoint p : {DeckPoint::frontDeck, DeckPoint::deckBack, DeckPoint::rimSide}) {
          s.dragging = true;
          s.deckPicked = p;
          if (p == DeckPoint::rimSide) {
            TopMouseMove(s, x, y);
            TopMouseUp(s);
          } else {
            SideMouseMove(s, x, y);
            SideMouseUp(s);
          }
        }
        const std::string where = std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y);
        EXPECT_GT(s.frontDeck.x, 0.0) << where;
        if (code != 0) {
          EXPECT_LT(s.frontDeck.x, s.rimSide.x) << where;
        }
        EXPECT_LT(s.frontDeck.x, s.previewLength) << where;
        EXPECT_GT(s.rimSide.z, 0.0) << where;
        EXPECT_LT(s.rimSide.z, s.hp1.z) << where;
        EXPECT_NE(s.deckBack.y, s.hp1.y) << where;
        for (const Point3D* q :
             {&s.frontDeck, &s.deckBack, &s.rimSide, &s.rimSideFwdHandle, &s.rimSideAftHandle,
              &s.rimFrontHandle, &s.rimBackHandle, &s.deckBowHandle, &s.deckSternHandle}) {
          EXPECT_TRUE(finite(*q)) << where;
        }
      }
    }
  }
}

// A crown through the sheer points (-10, 5) and (10, 5) and a point b on the
// centre line or off it: convex only a margin above the chord and no higher
// than a half circle.
TEST(DeckViews, CrownExistsOnlyConvexOverItsSpan) {
  const Point3D a{0, 5, -10}, c{0, 5, 10};
  const struct {
    double y, z;
    bool convex;
  } cases[] = {{5, 0, false},    {4.95, 0, false},
               {-50, 0, false},  {5 + kCrownMargin / 2, 0, false},
               {5.2, 0, true},   {9, 0, true},
               {15, 0, true},    {15.5, 0, false},
               {1e7, 0, false},  {9, 6, true},
               {5.05, 6, false}, {9, 10, false},
               {9, -12, false},  {std::nan(""), 0, false}};
  for (const auto& k : cases) {
    EXPECT_EQ(crownExists(a, Point3D{0, k.y, k.z}, c), k.convex) << k.y << " " << k.z;
  }
  // A tilted chord: the margin is measured above it where b stands.
  EXPECT_FALSE(crownExists(Point3D{0, 4, -10}, Point3D{0, 5.05, 0}, Point3D{0, 6, 10}));
  EXPECT_TRUE(crownExists(Point3D{0, 4, -10}, Point3D{0, 5.5, 0}, Point3D{0, 6, 10}));
}

// Every deck family: a drag that would put the crown at or below the sheer,
// within the margin, or beyond a half circle is refused; one above it is
// taken, and the seams and the rim stay between the sheer and the deck.
TEST(DeckViews, CrownDragsKeepTheDeckConvexForEveryFamily) {
  const DesignReadResult yak = ReadDesignFile(test::fixturePath("imported_kayak.KVL"));
  ASSERT_TRUE(yak.ok && yak.design.imported);
  for (int code : {0, 9, 1, 2, 11, 7, 16, 8, 701, 1601, 907}) {
    SCOPED_TRACE(code);
    WizardState s =
        code == 907
            ? test::ImportedDeckStyleState(std::make_shared<const ImportedDesign>(*yak.design.imported))
            : test::DeckStyleState(code);
    const DeckPoint p = CrownPointOf(code);
    EXPECT_EQ(p, code == 0 || code == 9 || code == 1 ? DeckPoint::frontDeck : DeckPoint::deckBack);
    Point3D& q = p == DeckPoint::frontDeck ? s.frontDeck : s.deckBack;
    const double chord = s.sheerWidest.y;
    const double half = s.sheerWidest.z;
    for (double dy : {-40.0, -5.0, -0.05, 0.0, kCrownMargin / 2, half + 0.5, 1e7}) {
      s.dragging = true;
      s.deckPicked = p;
      const Point3D before = q;
      EXPECT_FALSE(SideMouseMove(s, q.x, chord + dy)) << dy;
      EXPECT_EQ(q, before) << dy;
      SideMouseUp(s);
    }
    s.dragging = true;
    s.deckPicked = p;
    ASSERT_TRUE(SideMouseMove(s, q.x, chord + 1.0));
    EXPECT_EQ(q.y, chord + 1.0);
    SideMouseUp(s);
    DrawWizardDeckViews(s, nullptr, nullptr, 1.0);
    ASSERT_EQ(s.seamError, "");
    const double top = std::max({s.frontDeck.y, s.deckBack.y, s.rimSide.y, s.sheerBow.y});
    for (int i = 0; i + 2 <= s.deckPanelCount; ++i) {
      for (const Point3D* m : {&s.seamMid[i], &s.seamMidAft[i]}) {
        EXPECT_GE(m->y, chord - 1e-9) << i;
        EXPECT_LE(m->y, top + 1e-9) << i;
      }
    }
    if (ReadsCockpitSize(code)) {
      EXPECT_GT(s.rimSide.y, chord);
      EXPECT_LT(s.rimSide.y, s.deckBack.y);
    }
  }

  // A narrow section under a high bow: the covered deck's crest starts no
  // higher than a half circle over the sheer.
  WizardState s = test::DeckStyleState(0);
  s.hp1.z = 2.0;
  WizardDeckScreensInit(s, 1.0);
  EXPECT_EQ(s.frontDeck.y, s.hp1.y + 2.0);
  EXPECT_TRUE(crownExists(s.sheerWidestMirror, s.frontDeck, s.sheerWidest));
}

TEST(DeckViews, PlottersEndOnTheLastPoint) {
  test::RecordingSurface v(100, 100);
  const Point3D p0{0, 0, 0}, p1{1, 2, 3}, p2{2, 2, 3}, p3{3, 1, 5};
  DrawBezierXZ(v, p0, p1, p2, p3);
  ASSERT_EQ(v.lines.size(), 101u);  // 100 samples (0 .. about 0.99) and the closing chord
  EXPECT_EQ(v.lines.front().x1, 0.0);
  EXPECT_EQ(v.lines.back().x2, 3.0);
  EXPECT_EQ(v.lines.back().y2, 5.0);
  v.lines.clear();
  DrawBezier2D(v, 255, 0, 0, p0, p1, p2, p3);
  EXPECT_EQ(v.lines.back().y2, 1.0);
  EXPECT_EQ(v.lines.back().colour, rgb(255, 0, 0));
}

}  // namespace
}  // namespace kv
