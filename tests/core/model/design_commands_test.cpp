// Open, Save, Save As and the wizard's read-back, with every hook recorded:
// the order the program has always made them in, and what a failure leaves
// (a bad file leaves the open design as it was; a failed save leaves the
// design modified).
#include "core/model/design_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model_test_util.h"

namespace kv {
namespace {

using test::fixturePath;

// Turns every hook into a recording: calls gets one name per hook call, in order, so a test can
// compare the whole sequence, while messages and caption keep what those two hooks were given.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::string> messages;
  std::string caption;
  // Left empty, the dialog hook answers nothing, which is how the tests make a cancelled dialog.
  std::optional<std::string> savePath;  // what the save dialog answers
  DesignHooks hooks;

  Recorder() {
    // note builds a hook with no arguments and noteD one that takes a Design; both only push the
    // given name, so the list records the order of calls and nothing about the design.
    auto note = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    auto noteD = [this](const char* name) { return [this, name](Design&) { calls.push_back(name); }; };
    // An exclamation message gets " [!]" appended, so the expected text also tells the two kinds
    // of message apart.
    hooks.showMessage = [this](const std::string& text, bool exclamation) {
      calls.push_back("message");
      messages.push_back(text + (exclamation ? " [!]" : ""));
    };
    hooks.setCaption = [this](const std::string& c) {
      calls.push_back("caption");
      caption = c;
    };
    hooks.emptyUndoRing = note("emptyUndoRing");
    hooks.clearSelection = note("clearSelection");
    hooks.resetViewState = note("resetViewState");
    hooks.closeDataPanel = note("closeDataPanel");
    hooks.floaterSegmentIDs = noteD("FloaterSegmentIDs");
    hooks.repositionTransomVertices = noteD("RepositionTransomVertices");
    hooks.positionFloaters = noteD("PositionFloaters");
    hooks.positionCockpits = noteD("PositionCockpits");
    hooks.getCalculations = noteD("GetCalculations");
    hooks.makesections = noteD("makesections");
    hooks.drawBottomView = note("bottom");
    hooks.drawTopView = note("top");
    hooks.drawSideView = note("side");
    hooks.drawStationsView = note("stations");
    hooks.processPendingEvents = note("events");
    hooks.startRecomputeTimer = note("Timer1");
    hooks.showStationStepper = note("stepper");
    hooks.resetPanelLayout = noteD("resetPanelLayout");
    hooks.askSavePath = [this] {
      calls.push_back("dialog");
      return savePath;
    };
  }
};

using Calls = std::vector<std::string>;

// A loaded design with a selection, unsaved edits and an undo history.
Design openedCopy(const char* fixture, test::ScratchDir& dir, Recorder& rec) {
  // The fixture is copied into the scratch folder, so any save a test makes writes the copy and
  // never the fixture.
  const std::string path = dir.file(fixture);
  std::filesystem::copy_file(fixturePath(fixture), path);
  Design d;
  EXPECT_TRUE(OpenDesign(d, path, rec.hooks));
  // Drops the open's own calls, so each test sees only the calls it causes afterwards.
  rec.calls.clear();
  // The -1 marks on vertex 3 and on designModified let the save tests see a save put them back to
  // 0, and a failed save keep the design modified.
  d.vertices[3].pos.tag1 = -1;
  d.vertices[3].moveMark = -1;
  d.designModified = -1;
  return d;
}

TEST(OpenDesign, RunsThePostLoadRoadInOrder) {
  test::ScratchDir dir;
  // Non-ASCII letters and a space in the name show the path reaching the caption and designPath
  // unchanged.
  const std::string path = dir.file("Kajak ÆØÅ ü.KVL");  // a non-ASCII path
  std::filesystem::copy_file(fixturePath("v1_4_1.KVL"), path);
  Recorder rec;
  Design d;
  // Set beforehand so the 0 checked below shows the open clearing it.
  d.designModified = -1;
  ASSERT_TRUE(OpenDesign(d, path, rec.hooks));
  // The fixture has no bow transom, so RepositionTransomVertices is absent here; the next test
  // adds one. GetCalculations and the three views run twice, with pending events handled between
  // the two rounds.
  EXPECT_EQ(rec.calls,
            (Calls{"emptyUndoRing", "resetViewState", "caption", "clearSelection", "FloaterSegmentIDs",
                   "PositionFloaters", "GetCalculations", "makesections", "bottom", "top", "side", "events",
                   "GetCalculations", "bottom", "top", "side", "Timer1", "stepper", "resetPanelLayout"}));
  EXPECT_EQ(rec.caption, "Korvanel - " + path);
  EXPECT_EQ(d.designPath, path);
  EXPECT_EQ(d.designLoaded, -1);
  EXPECT_EQ(d.designModified, 0);
  // The joint lists the file stores are emptied; the joints stay.
  EXPECT_EQ(d.jointCount(), 1);
  // Four panels, each with an empty joint list and a count of 0, while jointCount still finds the
  // one joint.
  EXPECT_EQ(d.panelJointLists, (std::vector<std::string>(4)));
  EXPECT_EQ(d.panelJointCounts, (std::vector<std::int16_t>(4, 0)));
  // The resetPanelLayout hook here only records its call, so these placements come from OpenDesign
  // itself: slot 2 gets (25, 88, 0) and slot 0 stays default.
  EXPECT_EQ(d.bulkheadPrintPlacement[2], (Point2D{25.0, 88.0, 0}));
  EXPECT_EQ(d.bulkheadPrintPlacement[0], Point2D{});
}

TEST(OpenDesign, BowTransomAndStationCap) {
  test::ScratchDir dir;
  std::vector<std::string> lines = test::splitLines(test::readBytes(fixturePath("v1_4_1.KVL")));
  ASSERT_EQ(lines[280], "0");  // no bow transom: make one
  lines[280] = "1\r\n0\r\n0.1\r\n0\r\n-0.05\r\n0.05\r\n0\r\n0";
  // Each pair is a stored station count and the count after opening: 150 becomes 102, while 101,
  // 102 and 1 stay as stored.
  for (auto [stored, opened] : {std::pair{"150", 102}, {"101", 101}, {"102", 102}, {"1", 1}}) {
    lines[245] = stored;
    const std::string path = dir.file("t.KVL");
    test::writeBytes(path, test::joinCrlf(lines));
    Recorder rec;
    Design d;
    ASSERT_TRUE(OpenDesign(d, path, rec.hooks));
    EXPECT_EQ(d.stationCount, opened) << stored;
    EXPECT_EQ(d.bowTransomPresent, 1);
    // The bow transom's vertices are placed before the floaters.
    const auto at = [&](const char* name) { return std::find(rec.calls.begin(), rec.calls.end(), name); };
    EXPECT_LT(at("RepositionTransomVertices"), at("PositionFloaters"));
  }
}

TEST(OpenDesign, ACorruptFileLeavesTheOpenDesignAsItWas) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_4_1.KVL", dir, rec);
  const Design before = d;
  const std::string bad = dir.file("bad.KVL");
  // An empty file, an unknown version, and a known version that stops after the vertex count.
  for (const std::string& bytes :
       {std::string(""), std::string("1.9\r\n204\r\n"), std::string("1.4.1\r\n204\r\n23\r\n")}) {
    test::writeBytes(bad, bytes);
    rec.calls.clear();
    EXPECT_FALSE(OpenDesign(d, bad, rec.hooks));
    // A failed open calls only the message hook, without the exclamation mark, and none of the
    // resets or draws.
    EXPECT_EQ(rec.calls, (Calls{"message"}));
    EXPECT_EQ(rec.messages.back(), "Error opening file - File is corrupt");
    EXPECT_TRUE(d == before);
  }
  // A missing file is refused as well; its message text is not checked here.
  EXPECT_FALSE(OpenDesign(d, dir.file("missing.KVL"), rec.hooks));
  EXPECT_TRUE(d == before);
}

TEST(OpenDesign, AnotherVersionClearsTheImportedDesign) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_5.KVL", dir, rec);
  // yakLoaded is -1 while the imported block of the v1_5 fixture is held.
  ASSERT_EQ(d.yakLoaded(), -1);
  const std::string other = dir.file("other.KVL");
  std::filesystem::copy_file(fixturePath("v1_4_1.KVL"), other);
  ASSERT_TRUE(OpenDesign(d, other, rec.hooks));
  EXPECT_EQ(d.yakLoaded(), 0);
  EXPECT_FALSE(d.imported.has_value());
}

TEST(SaveDesign, WritesClearsAndRedraws) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_3_1.KVL", dir, rec);
  ASSERT_TRUE(SaveDesign(d, rec.hooks));
  // No caption call, since the design already has a path; the views are drawn side, top, bottom,
  // the reverse of the open's order.
  EXPECT_EQ(rec.calls, (Calls{"emptyUndoRing", "clearSelection", "side", "top", "bottom"}));
  EXPECT_EQ(d.designModified, 0);
  EXPECT_EQ(d.vertices[3].pos.tag1, 0);
  EXPECT_EQ(d.vertices[3].moveMark, 0);
  const std::string bytes = test::readBytes(d.designPath);
  // The v1_3_1 design is written in the 1.4.1 format.
  EXPECT_EQ(bytes.substr(0, 7), "1.4.1\r\n");
  const DesignReadResult again = ReadDesignFile(d.designPath);
  ASSERT_TRUE(again.ok);
  // A read-back design has no path and no loaded flag, so both are cleared in the expected copy
  // before comparing.
  Design expected = d;
  expected.designPath.clear();
  expected.designLoaded = 0;
  // Layout places are not stored, and an open empties the joint lists.
  expected.bulkheadPrintPlacement = again.design.bulkheadPrintPlacement;
  expected.panelJointCounts = again.design.panelJointCounts;
  expected.panelJointLists = again.design.panelJointLists;
  EXPECT_TRUE(again.design == expected);
  // Nothing is left behind beside the file.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
      1);
}

// A default Design makes both saves fail before any hook runs, so not even the undo ring is
// emptied.
TEST(SaveDesign, NothingWithoutADesign) {
  Recorder rec;
  Design d;
  EXPECT_FALSE(SaveDesign(d, rec.hooks));
  EXPECT_FALSE(SaveDesignAs(d, rec.hooks));
  EXPECT_TRUE(rec.calls.empty());
}

TEST(SaveDesign, AnUnnamedDesignAsksAndACancelChangesNothingButTheResets) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_3_1.KVL", dir, rec);
  d.designPath.clear();
  // An empty answer from the dialog is a cancel.
  rec.savePath.reset();
  EXPECT_FALSE(SaveDesign(d, rec.hooks));
  // The undo ring and the selection are reset before the dialog is asked, so they happen even on a
  // cancel; the message quotes the empty path as an exclamation.
  EXPECT_EQ(rec.calls, (Calls{"emptyUndoRing", "clearSelection", "dialog", "message"}));
  EXPECT_EQ(rec.messages.back(), "Failed to save to the file: '' [!]");
  EXPECT_EQ(d.designModified, -1);
  EXPECT_EQ(d.designPath, "");
  EXPECT_EQ(d.vertices[3].pos.tag1, 0);

  rec.calls.clear();
  rec.savePath = dir.file("named.KVL");
  // Now the dialog answers a path, and the caption changes to it before the views are redrawn.
  EXPECT_TRUE(SaveDesign(d, rec.hooks));
  EXPECT_EQ(rec.calls,
            (Calls{"emptyUndoRing", "clearSelection", "dialog", "caption", "side", "top", "bottom"}));
  EXPECT_EQ(d.designPath, *rec.savePath);
  EXPECT_EQ(rec.caption, "Korvanel - " + *rec.savePath);
  EXPECT_TRUE(ReadDesignFile(*rec.savePath).ok);
}

TEST(SaveDesign, AFailedWriteNamesTheFileAndKeepsTheDesignModified) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_4_1.KVL", dir, rec);
  const std::string original = d.designPath;
  const std::string before = test::readBytes(original);
  // A folder we cannot write into: as root, permissions do not stop a write,
  // so the failure is forced with a parent that is a regular file, one that
  // does not exist, and a target that is a non-empty folder.
  const std::string blocker = dir.file("plain-file");
  test::writeBytes(blocker, "x");
  std::filesystem::create_directories(dir.file("folder/inner"));
  for (const std::string& target :
       {blocker + "/design.KVL", dir.file("no-such-folder/design.KVL"), dir.file("folder")}) {
    SCOPED_TRACE(target);
    // Called directly, SaveDesignFile reports the failure in its result; SaveDesignAs below passes
    // the same text to the message hook as an exclamation.
    const DesignSaveResult r = SaveDesignFile(d, target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Failed to save to the file: '" + target + "'");

    rec.calls.clear();
    rec.savePath = target;
    EXPECT_FALSE(SaveDesignAs(d, rec.hooks));
    EXPECT_EQ(rec.calls, (Calls{"emptyUndoRing", "clearSelection", "dialog", "message"}));
    EXPECT_EQ(rec.messages.back(), "Failed to save to the file: '" + target + "' [!]");
    // A failed Save As keeps the design modified and keeps its old path.
    EXPECT_EQ(d.designModified, -1);
    EXPECT_EQ(d.designPath, original);
  }
  // The non-empty folder target still holds its inner folder, and the opened file's bytes are
  // unchanged.
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder/inner")));
  EXPECT_EQ(test::readBytes(original), before);
  // No temporary file was left behind.
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
  }
}

TEST(SaveDesign, AnImportedHullIsSavedWithItsBlock) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_5.KVL", dir, rec);
  rec.savePath = dir.file("kopi ÆØÅ ü.KVL");  // a non-ASCII name
  ASSERT_TRUE(SaveDesignAs(d, rec.hooks));
  // With an imported block the file is written as version 1.5, where the save of the v1_3_1 design
  // above gave 1.4.1.
  EXPECT_EQ(test::readBytes(*rec.savePath).substr(0, 5), "1.5\r\n");
  const DesignReadResult again = ReadDesignFile(*rec.savePath);
  ASSERT_TRUE(again.ok) << again.problem;
  EXPECT_TRUE(again.design.imported == d.imported);
  EXPECT_TRUE(again.design.vertices == d.vertices);
  EXPECT_TRUE(again.design.chineSegments == d.chineSegments);
}

TEST(OpenWizardFile, ReadsAdjustsAndSavesInTheCurrentFormat) {
  test::ScratchDir dir;
  const std::string path = dir.file("wizard.kvl");
  std::filesystem::copy_file(fixturePath("v1_3_1.KVL"), path);
  Recorder rec;
  Design d;
  ASSERT_TRUE(OpenWizardFile(d, path, rec.hooks));
  // The wizard read runs the open's steps and then a save's steps (undo ring, selection, side,
  // top, bottom) before resetPanelLayout, adding the stations view and PositionCockpits that
  // OpenDesign's list above lacks.
  EXPECT_EQ(rec.calls, (Calls{"emptyUndoRing",
                              "events",
                              "closeDataPanel",
                              "resetViewState",
                              "caption",
                              "FloaterSegmentIDs",
                              "RepositionTransomVertices",
                              "PositionFloaters",
                              "GetCalculations",
                              "makesections",
                              "bottom",
                              "top",
                              "side",
                              "stations",
                              "events",
                              "PositionCockpits",
                              "GetCalculations",
                              "Timer1",
                              "stepper",
                              "emptyUndoRing",
                              "clearSelection",
                              "side",
                              "top",
                              "bottom",
                              "resetPanelLayout"}));
  EXPECT_EQ(d.designPath, path);
  EXPECT_EQ(d.designLoaded, -1);
  EXPECT_EQ(d.designModified, 0);
  // After the wizard read, flotationSwitch is 0, platesStale is -1 and the design has no joints.
  EXPECT_EQ(d.flotationSwitch, 0);
  EXPECT_EQ(d.platesStale, -1);
  EXPECT_EQ(d.jointCount(), 0);
  // Rim vertices 2 and 3 (vertices 9 and 10) go one cockpit length ahead of
  // rim vertex 8 (vertex 16); the others stay.
  const double front = 0.52 - 32.0 / 204.0;
  EXPECT_EQ(d.vertices[9].pos.x, front);
  EXPECT_EQ(d.vertices[10].pos.x, front);
  // Rim vertex 1, which is vertex 8, keeps its x of 0.4, and only x changes, so vertex 9 keeps its
  // y.
  EXPECT_EQ(d.vertices[8].pos.x, 0.4);
  EXPECT_EQ(d.vertices[9].pos.y, 0.12);
  // The file now holds the design in the current format.
  EXPECT_EQ(test::readBytes(path).substr(0, 7), "1.4.1\r\n");
  const DesignReadResult saved = ReadDesignFile(path);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.design.vertices[9].pos.x, front);
  EXPECT_EQ(saved.design.flotationSwitch, 0);
}

TEST(OpenWizardFile, TwoCockpitsAndNone) {
  test::ScratchDir dir;
  std::vector<std::string> lines = test::splitLines(test::readBytes(fixturePath("v1_4_1.KVL")));
  // No cockpit: nothing moves and PositionCockpits does not run.
  std::vector<std::string> none = lines;
  none.erase(none.begin() + 253, none.begin() + 267);
  none.insert(none.begin() + 253, "0");
  const std::string path = dir.file("w.kvl");
  test::writeBytes(path, test::joinCrlf(none));
  Recorder rec;
  Design d;
  // On failure the message shows why ReadDesignText refuses the edited text.
  ASSERT_TRUE(OpenWizardFile(d, path, rec.hooks)) << ReadDesignText(test::joinCrlf(none)).problem;
  EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "PositionCockpits"), 0);
  // Without a cockpit, vertex 9 keeps its stored x of 0.42.
  EXPECT_EQ(d.vertices[9].pos.x, 0.42);

  // Two cockpits: both move, the second from its own rim vertex 8.
  std::vector<std::string> two = lines;
  two[253] = "2";
  // The second cockpit's record: a count of 8 rim vertices (vertices 1 to 8), then three values,
  // the middle one, 20, its length.
  const std::vector<std::string> second = {"8", "1", "2", "3", "4", "5", "6", "7", "8", "10", "20", "16"};
  two.insert(two.begin() + 267, second.begin(), second.end());
  test::writeBytes(path, test::joinCrlf(two));
  ASSERT_TRUE(OpenWizardFile(d, path, rec.hooks)) << ReadDesignText(test::joinCrlf(two)).problem;
  // The first cockpit moves as in the test above.
  EXPECT_EQ(d.vertices[9].pos.x, 0.52 - 32.0 / 204.0);
  // The second cockpit's rim vertex 8 is vertex 8.
  EXPECT_EQ(d.vertices[2].pos.x, 0.4 - 20.0 / 204.0);
  EXPECT_EQ(d.vertices[3].pos.x, 0.4 - 20.0 / 204.0);
}

TEST(OpenWizardFile, AFileItCannotReadKeepsThePreviousDesignAndSavesNothing) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_5.KVL", dir, rec);
  const Design before = d;
  // The wizard read refuses v1_3, v1_5 and v1_0_0, although OpenDesign opens v1_5.
  for (const char* fixture : {"v1_3.KVL", "v1_5.KVL", "v1_0_0.KVL"}) {
    const std::string path = dir.file(std::string("w-") + fixture);
    std::filesystem::copy_file(fixturePath(fixture), path);
    const std::string bytes = test::readBytes(path);
    rec.calls.clear();
    EXPECT_FALSE(OpenWizardFile(d, path, rec.hooks)) << fixture;
    // Only the message hook runs, the design stays as it was, and the file is not rewritten.
    EXPECT_EQ(rec.calls, (Calls{"message"}));
    EXPECT_TRUE(d == before);
    EXPECT_EQ(test::readBytes(path), bytes);
  }
}

TEST(OpenWizardFile, AnImportedDesignLoadedEarlierStaysLoaded) {
  test::ScratchDir dir;
  Recorder rec;
  Design d = openedCopy("v1_5.KVL", dir, rec);
  const std::optional<ImportedDesign> imported = d.imported;
  const std::string path = dir.file("wizard.kvl");
  std::filesystem::copy_file(fixturePath("v1_4_1.KVL"), path);
  ASSERT_TRUE(OpenWizardFile(d, path, rec.hooks));
  // The wizard file's 23 vertices replace the design's, but the imported block from the earlier
  // open stays.
  EXPECT_EQ(d.vertexCount(), 23);
  EXPECT_TRUE(d.imported == imported);
  // It is saved with the design, so it is there again when the file opens.
  EXPECT_EQ(test::readBytes(path).substr(0, 5), "1.5\r\n");
}

}  // namespace
}  // namespace kv
