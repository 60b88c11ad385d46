// Open, Save, Save As and the wizard's read-back, with the shell's steps and
// the workspace's announcements recorded: the order the program has always
// made them in, what the passes left, and what a failure leaves
// (a bad file leaves the open design as it was; a failed save leaves the
// design modified).
#include "core/app/design_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "core/app/recording_port.h"
#include "core/hydrostatics/placement.h"
#include "core/model/chine_queries.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "core/model/imported_sections.h"
#include "core/model/joint_points.h"
#include "core/model/model_test_util.h"
#include "core/panels/joint_placement.h"
#include "support/readout_check.h"

namespace kv {
namespace {

using test::fixturePath;

using test::Recorder;

using Calls = std::vector<std::string>;

// A loaded design with a selection, unsaved edits and an undo history.
Design& openedCopy(const char* fixture, test::ScratchDir& dir, Recorder& rec) {
  const std::string path = dir.file(fixture);
  std::filesystem::copy_file(fixturePath(fixture), path);
  Design& d = rec.ws.design;
  EXPECT_TRUE(OpenDesign(rec.ws, path));
  rec.calls.clear();
  d.vertices[3].pos.tag1 = -1;
  d.vertices[3].moveMark = -1;
  d.designModified = true;
  return d;
}

TEST(OpenDesign, RunsThePostLoadRoadInOrder) {
  test::ScratchDir dir;
  const std::string path = dir.file("Kajak ÆØÅ ü.KVL");  // a non-ASCII path
  std::filesystem::copy_file(fixturePath("v1_4_1.KVL"), path);
  Recorder rec;
  Design& d = rec.ws.design;
  d.designModified = true;
  ASSERT_TRUE(OpenDesign(rec.ws, path));
  // The busy cursor shows from the read until the design is shown.
  EXPECT_EQ(rec.calls,
            (Calls{"busy", "[Undo]", "[View|Station]", "caption", "[Selection]",
                   "[Design|Replaced|Hydro|Sections]", "events", "[Hydro]", "Timer1", "stepper", "idle"}));
  // The passes ran on the new design: its stations and read-outs are there.
  EXPECT_EQ(rec.ws.hydro.stations.size(), static_cast<std::size_t>(d.stationCount) + 1);
  EXPECT_FALSE(test::WrittenReadOuts(rec.ws.hydro.readOuts).empty());
  EXPECT_EQ(rec.ws.currentStation, 0);
  EXPECT_EQ(rec.caption, "Korvanel - " + path);
  EXPECT_EQ(d.designPath, path);
  EXPECT_TRUE(d.designLoaded);
  EXPECT_FALSE(d.designModified);
  // The joint lists the file stores are emptied; the joints stay.
  EXPECT_EQ(d.jointCount(), 1);
  EXPECT_EQ(d.panelJointLists, (std::vector<std::string>(4)));
  EXPECT_EQ(d.panelJointCounts, (std::vector<std::int16_t>(4, 0)));
  EXPECT_EQ(d.bulkheadPrintPlacement[2], (Point2D{25.0, 88.0, 0}));
  EXPECT_EQ(d.bulkheadPrintPlacement[0], Point2D{});
}

// The views' editing state is the old design's: none of it stays on the new
// one, whichever way it comes in. The mouse modes stay.
TEST(OpenDesign, NoViewKeepsTheOldDesignsEditing) {
  test::ScratchDir dir;
  Recorder rec;
  Workspace& ws = rec.ws;
  const std::string wizardFile = dir.file("wizard.kvl");
  std::filesystem::copy_file(fixturePath("wizard_kayak_cockpit_transom.kvl"), wizardFile);
  const std::vector<std::function<bool()>> loads = {[&] { return OpenDesign(ws, fixturePath("kayak8.KVL")); },
                                                    [&] { return OpenWizardFile(ws, wizardFile); }};
  for (const auto& load : loads) {
    ws.view.activeView = ViewId::Top;
    ws.view.dragActive = true;
    ws.view.main(ViewId::Side).mouseMode = MouseMode::Pan;
    ws.edit.drags[0].panning = true;
    ws.edit.nudgeVertex = 4;
    ws.nudgeActive = true;
    ws.draggedVertex = 4;
    ASSERT_TRUE(load());
    EXPECT_EQ(ws.view.activeView, ViewId::None);
    EXPECT_FALSE(ws.editInProgress());
    EXPECT_EQ(ws.edit.nudgeVertex, -1);
    EXPECT_EQ(ws.draggedVertex, -1);
    EXPECT_EQ(ws.view.main(ViewId::Side).mouseMode, MouseMode::Pan);
  }
}

TEST(OpenDesign, BowTransomAndStationCap) {
  test::ScratchDir dir;
  std::vector<std::string> lines = test::splitLines(test::readBytes(fixturePath("v1_4_1.KVL")));
  ASSERT_EQ(lines[280], "0");  // no bow transom: make one
  lines[280] = "1\r\n0\r\n0.1\r\n0\r\n-0.05\r\n0.05\r\n0\r\n0";
  for (auto [stored, opened] : {std::pair{"150", 102}, {"101", 101}, {"102", 102}, {"1", 1}}) {
    lines[245] = stored;
    const std::string path = dir.file("t.KVL");
    test::writeBytes(path, test::joinCrlf(lines));
    Recorder rec;
    Design& d = rec.ws.design;
    ASSERT_TRUE(OpenDesign(rec.ws, path));
    EXPECT_EQ(d.stationCount, opened) << stored;
    EXPECT_EQ(d.bowTransomPresent, 1);
    // The bow transom's vertices are placed, then the floaters.
    Design expected = ReadDesignFile(path).design;
    FloaterSegmentIDs(expected);
    RepositionTransomVertices(expected);
    if (expected.floaterCount() != 0) PositionFloaters(expected);
    EXPECT_TRUE(d.vertices == expected.vertices);
  }
}

TEST(OpenDesign, JointsFollowTheVerticesThePassesPlaced) {
  // The post-load steps and the passes place transom vertices, floaters and
  // cockpits: a joint's points on its chines must follow them, or the plates
  // are cut where the hull no longer is and the saved file reads back to
  // other joint points. Here the joint's upper chine ends at a vertex that
  // opening moves.
  test::ScratchDir dir;
  Design source = ReadDesignFile(fixturePath("v1_4_1.KVL")).design;
  ASSERT_EQ(source.puzzleJoints[1].panel, 1);
  const int moved = 22;
  source.chineSegments[static_cast<std::size_t>(source.chines[1].segments[1])].endVertex = moved;
  RecomputeAllJointPoints(source);
  const std::string path = dir.file("moved.KVL");
  test::writeBytes(path, WriteDesignText(source));

  Recorder rec;
  Design& d = rec.ws.design;
  ASSERT_TRUE(OpenDesign(rec.ws, path));
  ASSERT_FALSE(d.vertices[moved].pos == source.vertices[moved].pos);
  PuzzleJoint fresh = d.puzzleJoints[1];
  RecomputeJointPoints(d, fresh);
  EXPECT_TRUE(fresh.topPoint == d.puzzleJoints[1].topPoint);
  EXPECT_TRUE(fresh.bottomPoint == d.puzzleJoints[1].bottomPoint);
  const std::string saved = WriteDesignText(d);
  const DesignReadResult again = ReadDesignText(saved);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(WriteDesignText(again.design), saved);
}

TEST(OpenDesign, ACorruptFileLeavesTheOpenDesignAsItWas) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_4_1.KVL", dir, rec);
  const Design before = d;
  const std::string bad = dir.file("bad.KVL");
  for (const std::string& bytes :
       {std::string(""), std::string("1.9\r\n204\r\n"), std::string("1.4.1\r\n204\r\n23\r\n")}) {
    test::writeBytes(bad, bytes);
    rec.calls.clear();
    EXPECT_FALSE(OpenDesign(rec.ws, bad));
    // The message shows with the usual cursor.
    EXPECT_EQ(rec.calls, (Calls{"busy", "idle", "message"}));
    EXPECT_EQ(rec.messages.back(), "Error opening file - File is corrupt");
    EXPECT_TRUE(d == before);
  }
  EXPECT_FALSE(OpenDesign(rec.ws, dir.file("missing.KVL")));
  EXPECT_TRUE(d == before);
}

TEST(OpenDesign, OnlyARegularFileIsOpened) {
  // A pipe would block the program for ever; a folder or a device is no
  // design. Each gives the corrupt-file message and leaves the design.
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_4_1.KVL", dir, rec);
  const Design before = d;
  ASSERT_EQ(::mkfifo(dir.file("pipe.KVL").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.KVL"));
  for (const std::string& path : {dir.file("pipe.KVL"), dir.file("folder.KVL"), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    rec.calls.clear();
    EXPECT_FALSE(OpenDesign(rec.ws, path));
    EXPECT_EQ(rec.calls, (Calls{"busy", "idle", "message"}));
    EXPECT_EQ(rec.messages.back(), "Error opening file - File is corrupt");
    EXPECT_TRUE(d == before);
  }
}

TEST(OpenDesign, AnotherVersionClearsTheImportedDesign) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_5.KVL", dir, rec);
  ASSERT_EQ(d.yakLoaded(), -1);
  const std::string other = dir.file("other.KVL");
  std::filesystem::copy_file(fixturePath("v1_4_1.KVL"), other);
  ASSERT_TRUE(OpenDesign(rec.ws, other));
  EXPECT_EQ(d.yakLoaded(), 0);
  EXPECT_FALSE(d.imported.has_value());
}

// A design on an imported hull: it opens, its chines take the imported
// heights, the hydrostatics come out finite, it saves as "1.5" and reopens to
// the same design; a plain design opened after it keeps nothing of it.
TEST(OpenDesign, AnImportedHullOpensComputesSavesAndGoes) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("imported_kayak.KVL", dir, rec);
  ASSERT_TRUE(d.imported.has_value());
  rec.ws.timer1Pass();
  const HydroState& h = rec.ws.hydro;
  for (double v : {h.wetVolume, h.totalVolume, h.wettedSurface, h.waterlineLength, h.draft}) {
    EXPECT_TRUE(std::isfinite(v));
  }
  EXPECT_GT(h.wetVolume, 0);
  // A chine that follows the imported hull sits on its section curve.
  int follower = 0;
  for (int c = 1; c <= d.chineCount() && follower == 0; ++c) {
    const ChineSegment& s =
        d.chineSegments[static_cast<std::size_t>(d.chines[static_cast<std::size_t>(c)].segments[1])];
    if (s.followsImportedCurve != 0) follower = c;
  }
  ASSERT_NE(follower, 0);
  const Point3D p = ChinePointAtStation(d, follower, 0.5);
  EXPECT_EQ(p.y, YakCurveValueAt(*d.imported, d.modelScale, 0.5, p.z, 2, 0));
  EXPECT_TRUE(rec.messages.empty());

  rec.savePath = dir.file("again.KVL");
  ASSERT_TRUE(SaveDesignAs(rec.ws));
  EXPECT_EQ(test::readBytes(*rec.savePath).substr(0, 5), "1.5\r\n");
  const Design saved = d;
  ASSERT_TRUE(OpenDesign(rec.ws, *rec.savePath));
  EXPECT_TRUE(d.imported == saved.imported);
  EXPECT_TRUE(d.vertices == saved.vertices);
  EXPECT_TRUE(d.chineSegments == saved.chineSegments);
  EXPECT_TRUE(d.chines == saved.chines);

  const std::string plain = dir.file("plain.KVL");
  std::filesystem::copy_file(fixturePath("kayak8.KVL"), plain);
  ASSERT_TRUE(OpenDesign(rec.ws, plain));
  EXPECT_FALSE(d.imported.has_value());
  for (std::size_t i = 1; i < d.chineSegments.size(); ++i)
    EXPECT_EQ(d.chineSegments[i].followsImportedCurve, 0);
  EXPECT_EQ(DesignFileVersion(d), "1.4.1");
}

// The imported hull's lines that hold no piece where a chine asks are said
// once for the design, after the pass, not at every pass.
TEST(OpenDesign, ImportedLinesThatFallThroughAreSaidOnce) {
  test::ScratchDir dir;
  Recorder rec;
  openedCopy("v1_5.KVL", dir, rec);  // its sheer in plan ends a fifth of the way
  rec.messages.clear();
  const std::string again = dir.file("again.KVL");
  std::filesystem::copy_file(fixturePath("v1_5.KVL"), again);
  ASSERT_TRUE(OpenDesign(rec.ws, again));
  rec.ws.timer1Pass();
  rec.ws.timer1Pass();
  EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), "fall thru on sheer z"), 1);
}

// Open, save, open, save: the second save writes what the first wrote, for
// every kind of design the program reads (imported hulls included: a
// floater on an imported curve carries its handles by the height it really
// takes).
TEST(SaveDesign, OpenSaveOpenSaveIsAFixedPoint) {
  for (const char* fixture :
       {"kayak8.KVL", "v1_0_0.KVL", "v1_0_1.KVL", "v1_2_0.KVL", "v1_2_1.KVL", "v1_3.KVL", "v1_3_1.KVL",
        "v1_4.KVL", "v1_4_1.KVL", "v1_5.KVL", "imported_kayak.KVL", "wizard_covered_deck.kvl",
        "wizard_covered_ends.kvl", "wizard_kayak_cockpit_transom_edges.kvl", "wizard_recessed_cockpit.kvl"}) {
    SCOPED_TRACE(fixture);
    test::ScratchDir dir;
    Recorder rec;
    std::string saved = dir.file("0.KVL");
    std::filesystem::copy_file(fixturePath(fixture), saved);
    std::vector<std::string> texts;
    for (int pass = 1; pass <= 3; ++pass) {
      ASSERT_TRUE(OpenDesign(rec.ws, saved));
      texts.push_back(WriteDesignText(rec.ws.design));
      saved = dir.file(std::to_string(pass) + ".KVL");
      test::writeBytes(saved, texts.back());
    }
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(texts[2], texts[1]);
  }
}

// A design saved after a drag that made a floater's chine turn back on
// itself: the floater lies on the chine where it crosses its x a second
// time, and opening leaves it there (the file opens to the design it holds).
TEST(SaveDesign, AFloaterKeepsTheCrossingItLiesOn) {
  const std::string path = fixturePath("floater_on_a_chine_that_turns_back.KVL");
  Recorder rec;
  ASSERT_TRUE(OpenDesign(rec.ws, path));
  EXPECT_EQ(WriteDesignText(rec.ws.design), test::readBytes(path));
}

// A joint added marks the plates stale: the file then holds their count
// only, and reads back to the same count.
TEST(SaveDesign, StalePlatesKeepTheirCount) {
  Recorder rec;
  ASSERT_TRUE(OpenDesign(rec.ws, fixturePath("kayak8.KVL")));
  Design& d = rec.ws.design;
  ASSERT_NE(AddPuzzleJoint(d, 1, 60, 60), 0);
  ASSERT_NE(d.platesStale, 0);
  ASSERT_GT(d.plateCount(), 0);
  const std::string saved = WriteDesignText(d);
  const DesignReadResult again = ReadDesignText(saved);
  ASSERT_TRUE(again.ok) << again.problem;
  EXPECT_EQ(again.design.plateCount(), d.plateCount());
  EXPECT_EQ(WriteDesignText(again.design), saved);
}

TEST(SaveDesign, WritesClearsAndRedraws) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_3_1.KVL", dir, rec);
  ASSERT_TRUE(SaveDesign(rec.ws));
  EXPECT_EQ(rec.calls, (Calls{"[Undo]", "[Selection]", "[Design]"}));
  EXPECT_FALSE(d.designModified);
  EXPECT_EQ(d.vertices[3].pos.tag1, 0);
  EXPECT_EQ(d.vertices[3].moveMark, 0);
  const std::string bytes = test::readBytes(d.designPath);
  EXPECT_EQ(bytes.substr(0, 7), "1.4.1\r\n");
  // Opened again, the file gives the same design: what it stores is what the
  // design held, and the passes derive the rest the same way.
  Recorder reopened;
  ASSERT_TRUE(OpenDesign(reopened.ws, d.designPath));
  EXPECT_TRUE(reopened.ws.design == d);
  // Nothing is left behind beside the file.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
      1);
}

TEST(SaveDesign, NothingWithoutADesign) {
  Recorder rec;
  EXPECT_FALSE(SaveDesign(rec.ws));
  EXPECT_FALSE(SaveDesignAs(rec.ws));
  EXPECT_TRUE(rec.calls.empty());
}

TEST(SaveDesign, AnUnnamedDesignAsksAndACancelChangesNothingButTheResets) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_3_1.KVL", dir, rec);
  d.designPath.clear();
  rec.savePath.reset();
  EXPECT_FALSE(SaveDesign(rec.ws));
  // A cancel is no failure: no message, no caption, nothing written.
  EXPECT_EQ(rec.calls, (Calls{"[Undo]", "[Selection]", "dialog"}));
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_TRUE(d.designModified);
  EXPECT_EQ(d.designPath, "");
  EXPECT_EQ(d.vertices[3].pos.tag1, 0);
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
      1);

  rec.calls.clear();
  rec.savePath = dir.file("named.KVL");
  EXPECT_TRUE(SaveDesign(rec.ws));
  EXPECT_EQ(rec.calls, (Calls{"[Undo]", "[Selection]", "dialog", "caption", "[Design]"}));
  EXPECT_EQ(d.designPath, *rec.savePath);
  EXPECT_EQ(rec.caption, "Korvanel - " + *rec.savePath);
  EXPECT_TRUE(ReadDesignFile(*rec.savePath).ok);

  // Save As on a named design, cancelled: the name and the caption stay.
  const std::string named = d.designPath;
  d.designModified = true;
  rec.caption = "unchanged";
  rec.savePath.reset();
  rec.calls.clear();
  EXPECT_FALSE(SaveDesignAs(rec.ws));
  EXPECT_EQ(rec.calls, (Calls{"[Undo]", "[Selection]", "dialog"}));
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_EQ(d.designPath, named);
  EXPECT_EQ(rec.caption, "unchanged");
  EXPECT_TRUE(d.designModified);
}

TEST(SaveDesign, AFailedWriteNamesTheFileAndKeepsTheDesignModified) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_4_1.KVL", dir, rec);
  const std::string original = d.designPath;
  const std::string before = test::readBytes(original);
  // A folder we cannot write into: as root, permissions do not stop a write,
  // so the failure is forced with a parent that is a regular file, one that
  // does not exist, and a target that is a non-empty folder.
  const std::string blocker = dir.file("plain-file");
  test::writeBytes(blocker, "x");
  std::filesystem::create_directories(dir.file("folder/inner"));
  const struct {
    std::string target;
    const char* why;
  } cases[] = {
      {blocker + "/design.KVL", "A part of the path is a file, not a folder."},
      {dir.file("no-such-folder/design.KVL"), "The folder does not exist."},
      {dir.file("folder"), "That name belongs to a folder or to something else that is not a file."},
  };
  for (const auto& [target, why] : cases) {
    SCOPED_TRACE(target);
    const DesignSaveResult r = SaveDesignFile(d, target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Failed to save to the file: '" + target + "'. " + why);

    rec.calls.clear();
    rec.savePath = target;
    EXPECT_FALSE(SaveDesignAs(rec.ws));
    EXPECT_EQ(rec.calls, (Calls{"[Undo]", "[Selection]", "dialog", "message"}));
    EXPECT_EQ(rec.messages.back(), "Failed to save to the file: '" + target + "'. " + why + " [!]");
    EXPECT_TRUE(d.designModified);
    EXPECT_EQ(d.designPath, original);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder/inner")));
  EXPECT_EQ(test::readBytes(original), before);
  // No temporary file was left behind.
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
  }
}

TEST(SaveDesign, AValueThatIsNoNumberIsNotWrittenAsZero) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_4_1.KVL", dir, rec);
  const std::string before = test::readBytes(d.designPath);
  d.vertices[5].pos.y = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(SaveDesign(rec.ws));
  EXPECT_EQ(rec.messages.back(),
            "Failed to save to the file: '" + d.designPath + "'. A value to be written is not a number. [!]");
  EXPECT_TRUE(d.designModified);
  EXPECT_EQ(test::readBytes(d.designPath), before);
  // What the file does not hold does not stop a save.
  d.vertices[5].pos.y = 0.05;
  d.panels[1].labelPos.x = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(SaveDesign(rec.ws));
}

TEST(SaveDesign, ThroughALinkTheLinkedFileIsSaved) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_3_1.KVL", dir, rec);
  const std::string real = d.designPath;
  const std::string link = dir.file("link.KVL");
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(OpenDesign(rec.ws, link));
  ASSERT_TRUE(SaveDesign(rec.ws));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::readBytes(real).substr(0, 7), "1.4.1\r\n");
  EXPECT_EQ(d.designPath, link);
}

TEST(SaveDesign, AnImportedHullIsSavedWithItsBlock) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_5.KVL", dir, rec);
  rec.savePath = dir.file("kopi ÆØÅ ü.KVL");  // a non-ASCII name
  ASSERT_TRUE(SaveDesignAs(rec.ws));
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
  Design& d = rec.ws.design;
  ASSERT_TRUE(OpenWizardFile(rec.ws, path));
  EXPECT_EQ(rec.calls, (Calls{"[Undo]", "events", "closeDataPanel", "[View|Station]", "caption",
                              "[Design|Replaced|Hydro|Sections]", "events", "Timer1", "stepper", "[Undo]",
                              "[Selection]", "[Design]", "[Design|Hydro]"}));
  EXPECT_EQ(rec.ws.hydro.stations.size(), static_cast<std::size_t>(d.stationCount) + 1);
  EXPECT_EQ(d.designPath, path);
  EXPECT_TRUE(d.designLoaded);
  EXPECT_FALSE(d.designModified);
  EXPECT_EQ(d.flotationSwitch, 0);
  EXPECT_EQ(d.platesStale, -1);
  EXPECT_EQ(d.jointCount(), 0);
  // Rim vertices 2 and 3 (vertices 9 and 10) go one cockpit length ahead of
  // rim vertex 8 (vertex 16); the others keep their places on the rim, which
  // then moves as a whole to the centre of buoyancy (it was at 0.52).
  const double x8 = d.vertices[16].pos.x;
  EXPECT_NE(x8, 0.52);
  const double front = x8 - 32.0 / 204.0;
  EXPECT_EQ(d.vertices[9].pos.x, front);
  EXPECT_EQ(d.vertices[10].pos.x, front);
  EXPECT_NEAR(d.vertices[8].pos.x - x8, 0.4 - 0.52, 1e-12);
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
  Design& d = rec.ws.design;
  ASSERT_TRUE(OpenWizardFile(rec.ws, path)) << ReadDesignText(test::joinCrlf(none)).problem;
  EXPECT_EQ(d.vertices[9].pos.x, 0.42);

  // Two cockpits: both fronts move, the second from its own rim vertex 8.
  std::vector<std::string> two = lines;
  two[253] = "2";
  const std::vector<std::string> second = {"8", "1", "2", "3", "4", "5", "6", "7", "8", "10", "20", "16"};
  two.insert(two.begin() + 267, second.begin(), second.end());
  test::writeBytes(path, test::joinCrlf(two));
  ASSERT_TRUE(OpenWizardFile(rec.ws, path)) << ReadDesignText(test::joinCrlf(two)).problem;
  EXPECT_EQ(d.vertices[9].pos.x, d.vertices[16].pos.x - 32.0 / 204.0);
  // The second cockpit's rim vertex 8 is vertex 8.
  EXPECT_EQ(d.vertices[2].pos.x, d.vertices[8].pos.x - 20.0 / 204.0);
  EXPECT_EQ(d.vertices[3].pos.x, d.vertices[8].pos.x - 20.0 / 204.0);
}

TEST(OpenWizardFile, AFileItCannotReadKeepsThePreviousDesignAndSavesNothing) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_5.KVL", dir, rec);
  const Design before = d;
  for (const char* fixture : {"v1_3.KVL", "v1_5.KVL", "v1_0_0.KVL"}) {
    const std::string path = dir.file(std::string("w-") + fixture);
    std::filesystem::copy_file(fixturePath(fixture), path);
    const std::string bytes = test::readBytes(path);
    rec.calls.clear();
    EXPECT_FALSE(OpenWizardFile(rec.ws, path)) << fixture;
    EXPECT_EQ(rec.calls, (Calls{"message"}));
    EXPECT_TRUE(d == before);
    EXPECT_EQ(test::readBytes(path), bytes);
  }
}

TEST(OpenWizardFile, AnImportedDesignLoadedEarlierGoesWithItsDesign) {
  test::ScratchDir dir;
  Recorder rec;
  Design& d = openedCopy("v1_5.KVL", dir, rec);
  ASSERT_TRUE(d.imported.has_value());
  const std::string path = dir.file("wizard.kvl");
  std::filesystem::copy_file(fixturePath("v1_4_1.KVL"), path);
  ASSERT_TRUE(OpenWizardFile(rec.ws, path));
  EXPECT_EQ(d.vertexCount(), 23);
  EXPECT_EQ(d.yakLoaded(), 0);
  EXPECT_FALSE(d.imported.has_value());
  // Saved without it, so it stays gone when the file opens again.
  EXPECT_EQ(test::readBytes(path).substr(0, 7), "1.4.1\r\n");
}

}  // namespace
}  // namespace kv
