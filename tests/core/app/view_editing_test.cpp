// Direct editing in the side, top and bottom views as workspace sequences:
// the order of the hit tests, a drag with its release (undo entry, limits,
// the held flags let go), pan and zoom, and runs of arrow keys with their
// one undo entry, on the 8-panel kayak and on hand-built cases.
#include "core/app/view_editing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/app/design_commands.h"
#include "core/app/draggable_point.h"
#include "core/app/recording_port.h"
#include "core/hydrostatics/placement.h"
#include "core/model/chine_queries.h"
#include "core/model/model_test_util.h"

namespace kv {
namespace {

constexpr PictureMetrics kPicture{800, 400, 15.0, 15.0};

struct Kayak : test::Recorder {
  Kayak() {
    EXPECT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
    for (const ViewId v : kMainViews) ws.view.main(v).markerSize = 0.25;
    // Out of the way of the vertices: the handles are placed by the painters.
    ws.view.waterlineHandle = Point3D{-1000, -1000, 0};
    for (Point2D& h : ws.design.bulkheadHandles) h.y = -1000;
  }
  Design& d() { return ws.design; }
  Point3D& pos(int v) { return d().vertices[static_cast<std::size_t>(v)].pos; }
  double L() const { return ws.design.modelScale; }

  // A curve point with handles, inside the hull, free on every axis, that a
  // press on it in the view picks: in the side view, or in a plan view.
  int freePoint(ViewId view = ViewId::Side) {
    for (int v = 1; v <= d().vertexCount(); ++v) {
      if (!test::DraggablePoint(d(), v)) continue;
      const Vertex& vx = d().vertices[static_cast<std::size_t>(v)];
      const double u = vx.pos.x * L();
      const double w = (view == ViewId::Side ? vx.pos.y : vx.pos.z) * L();
      const PickHit hit = view == ViewId::Side ? PickInSideView(d(), ws.view, u, w)
                                               : PickInPlanView(d(), ws.view, view, u, w);
      if (hit == PickHit{PickKind::Vertex, v}) return v;
    }
    return -1;
  }
  MouseEvent at(double x, double y, int button = 1, int px = 0, int py = 0) const {
    MouseEvent e;
    e.button = button;
    e.x = x;
    e.y = y;
    e.px = px;
    e.py = py;
    return e;
  }
  // Press on the point, move by (dx, dy) inches, release.
  void drag(ViewId view, int v, double dx, double dy) {
    const double u = pos(v).x * L();
    const double w = (view == ViewId::Side ? pos(v).y : pos(v).z) * L();
    ViewMouseDown(ws, view, at(u, w), kPicture);
    ViewMouseMove(ws, view, at(u + dx / 2, w + dy / 2), kPicture);
    ViewMouseMove(ws, view, at(u + dx, w + dy), kPicture);
    ViewMouseUp(ws, view);
  }
  void key(ViewId view, int code, int times) {
    for (int i = 0; i < times; ++i) {
      ViewKeyDown(ws, view, KeyEvent{code, 0, i > 0});
      // X11 sends a release before every repeated press.
      if (i + 1 < times) ViewKeyUp(ws, view, KeyEvent{code, 0, true});
    }
  }
  int undoEntries() const { return ws.undo.position(); }
};

// ---- picking --------------------------------------------------------------------------

TEST(ViewPicking, FirstItemInTheOrderWins) {
  Kayak k;
  const int v = k.freePoint();
  ASSERT_NE(v, -1);
  const double x = k.pos(v).x * k.L();
  const double y = k.pos(v).y * k.L();
  // A bulkhead handle and the waterline handle on the same spot: the
  // waterline comes before the bulkheads, the bulkheads before the vertices.
  k.ws.addBulkhead();
  ASSERT_GE(k.d().bulkheadCount(), 1);
  k.d().bulkheadHandles[1] = Point2D{x + 0.1, y, 0};
  EXPECT_EQ(PickInSideView(k.d(), k.ws.view, x, y), (PickHit{PickKind::Bulkhead, 1}));
  k.ws.view.waterlineHandle = Point3D{x, y + 0.1, 0};
  EXPECT_EQ(PickInSideView(k.d(), k.ws.view, x, y), (PickHit{PickKind::Waterline, 0}));
  // Outside twice the marker size nothing is hit.
  EXPECT_EQ(PickInSideView(k.d(), k.ws.view, x + 10, y + 10).kind, PickKind::None);
}

TEST(ViewPicking, LocksOnBothPlaneAxesHideAVertexFromThatView) {
  Kayak k;
  const int v = k.freePoint(ViewId::Top);
  ASSERT_NE(v, -1);
  Vertex& vx = k.d().vertices[static_cast<std::size_t>(v)];
  const double x = vx.pos.x * k.L();
  vx.lockX = vx.lockY = 1;
  // Not in the side view; in the top view, where z is still free.
  EXPECT_NE(PickInSideView(k.d(), k.ws.view, x, vx.pos.y * k.L()), (PickHit{PickKind::Vertex, v}));
  EXPECT_EQ(PickInPlanView(k.d(), k.ws.view, ViewId::Top, x, vx.pos.z * k.L()),
            (PickHit{PickKind::Vertex, v}));
  vx.lockZ = 1;
  EXPECT_NE(PickInPlanView(k.d(), k.ws.view, ViewId::Top, x, vx.pos.z * k.L()),
            (PickHit{PickKind::Vertex, v}));
}

TEST(ViewPicking, PlanViewsOfferOnlyTheFirstChinesOfTheirPanels) {
  Kayak k;
  // Every vertex the bottom view picks lies on chine1 of a hull panel.
  for (int v = 1; v <= k.d().vertexCount(); ++v) {
    const Point3D p = k.pos(v);
    for (const ViewId view : {ViewId::Top, ViewId::Bottom}) {
      const PickHit hit = PickInPlanView(k.d(), k.ws.view, view, p.x * k.L(), p.z * k.L());
      if (hit.kind != PickKind::Vertex) continue;
      bool onFirstChine = false;
      for (int q = 1; q <= k.d().panelCount(); ++q) {
        const Panel& panel = k.d().panels[static_cast<std::size_t>(q)];
        if (panel.isHull == (view == ViewId::Bottom ? 1 : 0) &&
            ChineHasVertex(k.d(), hit.index, panel.chine1))
          onFirstChine = true;
      }
      EXPECT_TRUE(onFirstChine) << hit.index;
    }
  }
}

TEST(ViewPicking, PressWithoutADesignOrBesideEverythingLeavesNothingHeld) {
  test::Recorder rec;
  ViewMouseDown(rec.ws, ViewId::Side, MouseEvent{1, 0, 0, 0, 1, 1}, kPicture);
  EXPECT_FALSE(rec.ws.view.dragActive);
  EXPECT_TRUE(rec.calls.empty());

  Kayak k;
  const int v = k.freePoint();
  k.drag(ViewId::Side, v, 0, 0);
  EXPECT_EQ(k.ws.selectedVertex, v);
  ViewMouseDown(k.ws, ViewId::Side, k.at(-500, -500), kPicture);
  EXPECT_EQ(k.ws.selectedVertex, -1);
  EXPECT_EQ(k.pos(v).tag1, 0);
  EXPECT_FALSE(k.ws.view.dragActive);
}

TEST(ViewPicking, NothingIsPickedOrNudgedWhileThePanelLayoutIsOpen) {
  Kayak k;
  const int v = k.freePoint();
  k.drag(ViewId::Side, v, 0, 0);
  ASSERT_EQ(k.ws.selectedVertex, v);
  const Point3D before = k.pos(v);
  k.ws.panelLayout.open = true;  // the plans show this hull
  k.key(ViewId::Side, 39, 3);
  ViewKeyUp(k.ws, ViewId::Side, KeyEvent{39, 0, false});
  k.drag(ViewId::Side, v, 5, 5);
  EXPECT_EQ(k.pos(v), before);
  EXPECT_FALSE(k.ws.view.dragActive);
  EXPECT_FALSE(k.ws.nudgeActive);
}

// ---- drag and release -------------------------------------------------------------------

TEST(ViewDrag, SideDragCarriesTheHandlesAndUndoBringsItBack) {
  Kayak k;
  const int v = k.freePoint();
  ASSERT_NE(v, -1);
  k.d().designModified = false;
  const Design before = k.d();
  const int child = k.d().vertices[static_cast<std::size_t>(v)].children[1];
  const double childY = k.pos(child).y;
  k.drag(ViewId::Side, v, 0, 2.0);
  EXPECT_NEAR(k.pos(v).y, before.vertices[static_cast<std::size_t>(v)].pos.y + 2.0 / k.L(), 1e-12);
  EXPECT_NEAR(k.pos(child).y - childY, 2.0 / k.L(), 1e-12);
  EXPECT_EQ(k.undoEntries(), 1);
  EXPECT_TRUE(k.ws.designModified());
  EXPECT_EQ(k.ws.draggedVertex, -1);
  EXPECT_FALSE(k.ws.view.dragActive);
  EXPECT_FALSE(k.ws.edit.dragMoved);
  EXPECT_EQ(k.ws.selectedVertex, v);  // what was picked stays selected
  k.ws.undoStep();
  EXPECT_EQ(k.pos(v).y, before.vertices[static_cast<std::size_t>(v)].pos.y);
  EXPECT_EQ(k.pos(child).y, childY);
}

TEST(ViewDrag, TopViewKeepsACurvePointOffTheCentreLine) {
  Kayak k;
  const int v = k.freePoint(ViewId::Top);
  ASSERT_NE(v, -1);
  k.drag(ViewId::Top, v, 1.0, -1000.0);
  EXPECT_EQ(k.pos(v).z, 0.0);
  EXPECT_EQ(k.undoEntries(), 1);
}

TEST(ViewDrag, AMoveOutOfTheHullIsPutBackAndNotRecorded) {
  Kayak k;
  const int v = k.freePoint();
  const Point3D start = k.pos(v);
  // Far beyond the stern end.
  k.drag(ViewId::Side, v, 10 * k.L(), 0);
  EXPECT_EQ(k.pos(v).x, start.x);
  EXPECT_EQ(k.pos(v).y, start.y);
  EXPECT_EQ(k.undoEntries(), 0);
  EXPECT_EQ(k.ws.draggedVertex, -1);
}

TEST(ViewDrag, UndoWaitsWhileAnItemIsHeld) {
  Kayak k;
  const int v = k.freePoint();
  k.drag(ViewId::Side, v, 0, 1.0);
  const double afterFirst = k.pos(v).y;
  ViewMouseDown(k.ws, ViewId::Side, k.at(k.pos(v).x * k.L(), k.pos(v).y * k.L()), kPicture);
  ASSERT_TRUE(k.ws.view.dragActive);
  k.ws.undoStep();  // ignored: the drag holds the vertex
  EXPECT_EQ(k.pos(v).y, afterFirst);
  EXPECT_EQ(k.ws.draggedVertex, v);
  ViewMouseUp(k.ws, ViewId::Side);
  k.ws.undoStep();
  EXPECT_LT(k.pos(v).y, afterFirst);
}

TEST(ViewDrag, ABulkheadReleasedBeyondTheSternStaysAtTheSternEnd) {
  Kayak k;
  k.ws.addBulkhead();
  ASSERT_GE(k.d().bulkheadCount(), 1);
  Point2D& h = k.d().bulkheadHandles[1];
  h.y = 5.0;
  ViewMouseDown(k.ws, ViewId::Side, k.at(h.x, h.y), kPicture);
  ASSERT_EQ(k.ws.view.selectedBulkhead, 1);
  ViewMouseMove(k.ws, ViewId::Side, k.at(5 * k.L(), 5.0), kPicture);
  ViewMouseUp(k.ws, ViewId::Side);
  const double stern = k.pos(k.d().endVertices[2]).x;
  EXPECT_EQ(k.d().bulkheads[1].x, stern);
  EXPECT_EQ(k.d().bulkheadHandles[1].x, stern * k.L());
  EXPECT_EQ(k.d().bulkheadHandles[1].picked, 0);
  EXPECT_EQ(k.undoEntries(), 1);
}

TEST(ViewLimits, CompartmentsAndSeatsComeBackInsideTheHull) {
  Kayak k;
  const double L = k.L();
  const double bow = k.pos(k.d().endVertices[1]).x;
  const double stern = k.pos(k.d().endVertices[2]).x;
  struct Case {
    SeatKind kind;
    double x;
    double expected;
  } cases[] = {
      {SeatKind::BowCompartment, 1.5 * L, 0.1 * L},
      {SeatKind::BowCompartment, (bow - 0.01) * L, bow * L},
      {SeatKind::SternCompartment, (bow - 0.01) * L, 0.9 * L},
      {SeatKind::SternCompartment, 1.2 * L, 0.99 * L * stern},
      {SeatKind::Seat, (bow - 0.01) * L, 0.9 * L + 10},
      {SeatKind::Seat, 1.2 * L, 0.99 * L * stern - 10},
  };
  for (const Case& c : cases) {
    Seat s;
    s.x = c.x;
    s.length = 20;
    s.height = 1e6;  // far above the first chine
    s.picked = -1;
    KeepSeatInsideHull(k.d(), s, c.kind);
    EXPECT_DOUBLE_EQ(s.x, c.expected);
    EXPECT_DOUBLE_EQ(s.height, ChinePointAtStation(k.d(), 1, s.x / L).y * L);
    EXPECT_EQ(s.picked, 0);
  }
}

// ---- pan and zoom ----------------------------------------------------------------------

TEST(ViewPanZoom, MiddleButtonPansInEveryModeAndZoomStaysInItsRange) {
  Kayak k;
  MainViewState& side = k.ws.view.main(ViewId::Side);
  side.window = ViewWindow{200, 0, 50, -50};
  side.mouseMode = MouseMode::Zoom;
  const double before = k.pos(1).x;
  // 150 pixels right: the window moves 150 pixels' worth left (200 in over 800 px).
  ViewMouseDown(k.ws, ViewId::Side, k.at(0, 0, 4, 100, 100), kPicture);
  ViewMouseMove(k.ws, ViewId::Side, k.at(0, 0, 4, 250, 100), kPicture);
  EXPECT_DOUBLE_EQ(side.panDelta.x, -37.5);
  ViewMouseUp(k.ws, ViewId::Side);
  EXPECT_DOUBLE_EQ(side.pan.x, -37.5);
  EXPECT_EQ(side.panDelta, ViewXY{});
  EXPECT_EQ(side.zoom.y, 0.0);
  EXPECT_EQ(k.pos(1).x, before);  // nothing picked, nothing moved
  // A zoom drag far up stores -0.9; one sideways changes nothing.
  ViewMouseDown(k.ws, ViewId::Side, k.at(3, 4, 1, 100, 1000), kPicture);
  EXPECT_EQ(side.zoomCentre, (ViewXY{3, 4}));
  ViewMouseMove(k.ws, ViewId::Side, k.at(0, 0, 1, 100, 0), kPicture);
  ViewMouseUp(k.ws, ViewId::Side);
  EXPECT_DOUBLE_EQ(side.zoom.y, -0.9);
  ViewMouseDown(k.ws, ViewId::Side, k.at(0, 0, 1, 100, 100), kPicture);
  ViewMouseMove(k.ws, ViewId::Side, k.at(0, 0, 1, 900, 100), kPicture);
  ViewMouseUp(k.ws, ViewId::Side);
  EXPECT_DOUBLE_EQ(side.zoom.y, -0.9);
  EXPECT_EQ(k.undoEntries(), 0);
}

// ---- arrow keys --------------------------------------------------------------------------

TEST(ViewNudge, AHeldKeyIsOneRunWithOneUndoEntry) {
  Kayak k;
  const int v = k.freePoint();
  k.drag(ViewId::Side, v, 0, 0);  // a click selects it
  const double x0 = k.pos(v).x;
  const int entries = k.undoEntries();
  k.key(ViewId::Side, 39, 25);
  EXPECT_TRUE(k.ws.nudgeActive);
  ViewKeyUp(k.ws, ViewId::Side, KeyEvent{39, 0, false});
  EXPECT_FALSE(k.ws.nudgeActive);
  EXPECT_NEAR(k.pos(v).x, x0 + 25 * 0.1 / k.L(), 1e-12);
  EXPECT_EQ(k.undoEntries(), entries + 1);
  EXPECT_EQ(k.ws.edit.keyRepeatCount, 0);
  k.ws.undoStep();
  EXPECT_EQ(k.pos(v).x, x0);
}

TEST(ViewNudge, LosingTheFocusEndsAndRecordsTheRun) {
  Kayak k;
  const int v = k.freePoint(ViewId::Top);
  k.drag(ViewId::Top, v, 0, 0);
  const double z0 = k.pos(v).z;
  k.key(ViewId::Top, 40, 3);  // Down lowers z
  ViewFocusLost(k.ws, ViewId::Top);
  EXPECT_FALSE(k.ws.nudgeActive);
  EXPECT_NEAR(k.pos(v).z, z0 - 0.3 / k.L(), 1e-12);
  EXPECT_EQ(k.undoEntries(), 1);
  // A release without a run of its own records nothing.
  ViewKeyUp(k.ws, ViewId::Top, KeyEvent{40, 0, false});
  EXPECT_EQ(k.undoEntries(), 1);
}

TEST(ViewNudge, TheSideViewStopsAtTheEndVertices) {
  Kayak k;
  const int bowEnd = k.d().endVertices[1];
  k.ws.selectedVertex = bowEnd;
  const Point3D start = k.pos(bowEnd);
  k.key(ViewId::Side, 37, 3);
  ViewKeyUp(k.ws, ViewId::Side, KeyEvent{37, 0, false});
  EXPECT_EQ(k.pos(bowEnd).x, start.x);
  // Recorded all the same.
  EXPECT_EQ(k.undoEntries(), 1);
}

TEST(ViewNudge, ASmoothHandleOnItsParentLeavesItsOppositeHandle) {
  Kayak k;
  // A point with two handles made a smooth pair; the first handle is put a
  // step below its parent, and Up brings it onto the parent in the plane.
  int p = 1;
  while (p <= k.d().vertexCount() && k.d().vertices[static_cast<std::size_t>(p)].childCount() < 2) ++p;
  ASSERT_LE(p, k.d().vertexCount());
  const int h = k.d().vertices[static_cast<std::size_t>(p)].children[1];
  const int o = k.d().vertices[static_cast<std::size_t>(p)].children[2];
  Vertex& hv = k.d().vertices[static_cast<std::size_t>(h)];
  hv.smoothHandle = 1;
  hv.oppositeHandle = static_cast<std::int16_t>(o);
  hv.lockX = hv.lockY = 0;
  hv.pos.x = k.pos(p).x;
  hv.pos.y = k.pos(p).y - 0.1 / k.L();
  const Point3D opposite = k.pos(o);
  k.ws.selectedVertex = h;
  k.key(ViewId::Side, 38, 1);
  ViewKeyUp(k.ws, ViewId::Side, KeyEvent{38, 0, false});
  EXPECT_NEAR(k.pos(h).y, k.pos(p).y, 1e-15);
  EXPECT_EQ(k.pos(o).x, opposite.x);
  EXPECT_EQ(k.pos(o).y, opposite.y);
  EXPECT_EQ(k.pos(o).z, opposite.z);
}

TEST(ViewNudge, ABulkheadRunIsClampedAndRecordedOnce) {
  Kayak k;
  k.ws.addBulkhead();
  ASSERT_GE(k.d().bulkheadCount(), 1);
  const double stern = k.pos(k.d().endVertices[2]).x;
  k.d().bulkheads[1].x = stern - 0.05 / k.L();
  k.d().bulkheadHandles[1].x = k.d().bulkheads[1].x * k.L();
  k.ws.view.selectedBulkhead = 1;
  k.key(ViewId::Side, 39, 12);
  ViewKeyUp(k.ws, ViewId::Side, KeyEvent{39, 0, false});
  EXPECT_EQ(k.d().bulkheads[1].x, stern);
  EXPECT_EQ(k.undoEntries(), 1);
}

}  // namespace
}  // namespace kv
