// Whatever the program holds, it saves and opens again: a step that would
// leave a design the file cannot hold is refused with a message, changes
// nothing and records no undo entry; Save writes nothing Open would refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/app/data_panel_commands.h"
#include "core/app/design_commands.h"
#include "core/app/recording_port.h"
#include "core/app/view_editing.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_rule.h"
#include "core/model/model_test_util.h"

namespace kv {
namespace {

struct Kayak : test::Recorder {
  Kayak() { EXPECT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL"))); }
  Design& d() { return ws.design; }
  bool refused(const char* what) const {
    return !messages.empty() &&
           messages.back().rfind(std::string(what) + " would leave the design unusable", 0) == 0;
  }
};

TEST(SoundDesign, SetLengthRefusesWhatTheFileCannotHold) {
  struct Case {
    const char* what;
    void (*before)(Kayak&);
  };
  const Case cases[] = {
      {"a bulkhead 130 in from the bow",
       [](Kayak& k) {
         k.ws.addBulkhead();
         k.ws.view.selectedBulkhead = k.d().bulkheadCount();
         SetSelectedCoordinate(k.ws, 0, "130");
       }},
      {"vertex 2 at 150 in",
       [](Kayak& k) {
         k.ws.selectedVertex = 2;
         SetSelectedCoordinate(k.ws, 1, "150");
       }},
  };
  test::ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kayak k;
    c.before(k);
    ASSERT_EQ(FindDesignProblem(k.d()), "");
    const Design before = k.d();
    const int undoAt = k.ws.undo.position();
    k.messages.clear();
    SetButtonClick(k.ws, ParamOp::HullLength, "12");
    EXPECT_TRUE(k.refused("This length")) << (k.messages.empty() ? "" : k.messages.back());
    EXPECT_TRUE(k.d() == before);
    EXPECT_EQ(k.ws.undo.position(), undoAt);
    // What stays saves and opens again.
    k.savePath = (dir.path() / "boat.kvl").string();
    ASSERT_TRUE(SaveDesignAs(k.ws));
    EXPECT_TRUE(ReadDesignFile(*k.savePath).ok);
  }
}

TEST(SoundDesign, SaveWritesNothingOpenWouldRefuse) {
  test::ScratchDir dir;
  Kayak k;
  const std::string path = (dir.path() / "boat.kvl").string();
  test::writeBytes(path, "an earlier design\r\n");
  k.d().designPath = path;
  k.ws.selectedVertex = 2;
  SetSelectedCoordinate(k.ws, 1, "10");
  const int undoAt = k.ws.undo.position();
  k.d().vertices[2].pos.y = 12.5;  // as no command leaves it
  k.messages.clear();
  EXPECT_FALSE(SaveDesign(k.ws));
  k.savePath = (dir.path() / "other.kvl").string();
  EXPECT_FALSE(SaveDesignAs(k.ws));
  ASSERT_EQ(k.messages.size(), 2u);
  EXPECT_EQ(k.messages[0], SaveRefusedMessage(FindDesignProblem(k.d())) + " [!]");
  EXPECT_NE(k.messages[0].find("vertex 2"), std::string::npos);
  EXPECT_EQ(test::readBytes(path), "an earlier design\r\n");
  EXPECT_FALSE(std::filesystem::exists(*k.savePath));
  EXPECT_TRUE(k.ws.designModified());
  EXPECT_EQ(k.ws.undo.position(), undoAt);  // the step can still be undone
}

TEST(SoundDesign, UndoAndAddBulkheadRefuseToo) {
  Kayak k;
  // 12 in over all, from end vertices 0.98 of the hull length apart.
  SetButtonClick(k.ws, ParamOp::HullLength, "12");
  ASSERT_DOUBLE_EQ(k.d().modelScale, 12 / 0.98);
  // Bulkheads are added a foot apart: the eleventh would lie beyond ten hull
  // lengths from the bow.
  for (int i = 0; i < 10; ++i) k.ws.addBulkhead();
  ASSERT_EQ(k.d().bulkheadCount(), 10);
  Design before = k.d();
  k.messages.clear();
  k.ws.addBulkhead();
  EXPECT_TRUE(k.refused("A new bulkhead"));
  EXPECT_TRUE(k.d() == before);

  // An entry that would put bulkhead 1 back at 130 in.
  k.ws.undo.recordBulkheadMove(1, k.d().bulkheadHandles[1].x, 130.0);
  const int undoAt = k.ws.undo.position();
  k.messages.clear();
  k.ws.undoStep();
  EXPECT_TRUE(k.refused("This undo"));
  EXPECT_TRUE(k.d() == before);
  EXPECT_EQ(k.ws.undo.position(), undoAt);
}

TEST(SoundDesign, ADragReleaseOrAnArrowRunTakesItselfBack) {
  constexpr PictureMetrics kPicture{800, 400, 15.0, 15.0};
  for (bool keys : {false, true}) {
    SCOPED_TRACE(keys ? "arrow keys" : "drag");
    Kayak k;
    SetButtonClick(k.ws, ParamOp::HullLength, "12");
    const int v = 2;
    const Design before = k.d();
    const int undoAt = k.ws.undo.position();
    k.messages.clear();
    if (keys) {
      // 0.1 in a key: 1300 keys lift the vertex 130 in, beyond ten hull
      // lengths.
      k.ws.selectedVertex = v;
      for (int i = 0; i < 1300; ++i) ViewKeyDown(k.ws, ViewId::Side, KeyEvent{38, 0, i > 0});
      ViewKeyUp(k.ws, ViewId::Side, KeyEvent{38, 0, false});
    } else {
      k.ws.view.main(ViewId::Side).markerSize = 0.25;
      const Point3D p = k.d().vertices[v].pos;
      MouseEvent e;
      e.button = 1;
      e.x = p.x * k.d().modelScale;
      e.y = p.y * k.d().modelScale;
      ViewMouseDown(k.ws, ViewId::Side, e, kPicture);
      ASSERT_EQ(k.ws.draggedVertex, v);
      e.y = 130;
      ViewMouseMove(k.ws, ViewId::Side, e, kPicture);
      ViewMouseUp(k.ws, ViewId::Side);
    }
    EXPECT_TRUE(k.refused("This move"));
    EXPECT_EQ(k.d().vertices[v].pos.y, before.vertices[v].pos.y);
    EXPECT_EQ(FindDesignProblem(k.d()), "");
    EXPECT_EQ(k.ws.undo.position(), undoAt);
  }
}

}  // namespace
}  // namespace kv
