// The wizard's finish with stand-in generators: where the file goes, the
// question before a file is replaced, what a failure leaves, and that no
// window event runs meanwhile.
#include "core/app/wizard_finish.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/app/design_commands.h"
#include "core/model/model_test_util.h"
#include "core/numbers/typed_values.h"
#include "core/wizard/wizard_pages.h"
#include "support/message_port.h"

namespace kv {
namespace {

using Port = test::MessagePort;

int generatorRuns = 0;
FileWriteResult writesFixture(const WizardState&, const std::string& path) {
  ++generatorRuns;
  std::filesystem::copy_file(test::fixturePath("v1_4_1.KVL"), path,
                             std::filesystem::copy_options::overwrite_existing);
  return {};
}
FileWriteResult writesJunk(const WizardState&, const std::string& path) {
  ++generatorRuns;
  std::ofstream(path) << "not a design\n";
  return {};
}
FileWriteResult fails(const WizardState&, const std::string&) {
  ++generatorRuns;
  return {ENOSPC};
}

struct Finish : ::testing::Test {
  test::ScratchDir dir;
  Port port;
  Workspace ws;
  WizardState s;
  Finish() {
    ws.setPort(&port);
    generatorRuns = 0;
    WizardContext c;
    c.designsFolder = (dir.path() / "designs" / "deep").string();
    s.txtFileName = "Boat";
    EXPECT_EQ(WizardNext(s, c), "");
    s.hullPanelCount = 4;
  }
  std::string path() const { return s.wizardDesignPath; }
};

// The cockpit boxes are checked once more at the finish, shown or hidden:
// a cockpit the chosen style cannot have is never written.
TEST_F(Finish, ACockpitThatDoesNotFitIsNeverWritten) {
  s.deckStyle = 16;
  s.cockpitFrameVisible = true;
  s.txtCockpitWidth = "abc";
  EXPECT_EQ(FinishWizard(ws, s, writesFixture, nullptr), FinishOutcome::NotWritten);
  s.deckStyle = 801;
  s.cockpitFrameVisible = false;
  EXPECT_EQ(FinishWizard(ws, s, writesFixture, nullptr), FinishOutcome::NotWritten);
  EXPECT_EQ(generatorRuns, 0);
  EXPECT_FALSE(std::filesystem::exists(path()));
  ASSERT_EQ(port.messages.size(), 2u);
  EXPECT_EQ(port.messages[0], kNotANumberMessage);
  EXPECT_TRUE(port.messages[1].starts_with(std::string(kNotANumberMessage) +
                                           "\nThe \"Recessed Kayak Cockpit\" style"));
  // A covered deck has no cockpit to check.
  s.deckStyle = 0;
  EXPECT_EQ(FinishWizard(ws, s, writesFixture, nullptr), FinishOutcome::Opened);
}

TEST_F(Finish, WritesReadsBackAndShows) {
  ws.design.bowCompartmentOn = 1;
  const FinishOutcome r = FinishWizard(ws, s, writesFixture, nullptr);
  EXPECT_EQ(r, FinishOutcome::Opened);
  EXPECT_TRUE(finishCloses(r));
  EXPECT_EQ(generatorRuns, 1);
  EXPECT_TRUE(ws.designLoaded());
  EXPECT_EQ(ws.design.designPath, path());
  EXPECT_EQ(ws.design.bowCompartmentOn, 0);
  EXPECT_EQ(ws.design.sternCompartmentOn, 0);
  EXPECT_EQ(s.stationWork6.size(), 5u);
  EXPECT_EQ(s.beamStationFraction, 0.55);
  EXPECT_EQ(port.events, 0);  // the read-back let no event run
  EXPECT_EQ(ws.port(), &port);
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(Finish, AnExistingFileIsReplacedOnlyWhenConfirmed) {
  std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
  std::ofstream(path()) << "mine\n";
  std::vector<std::string> asked;
  EXPECT_EQ(FinishWizard(ws, s, writesFixture,
                         [&](const std::string& p) {
                           asked.push_back(p);
                           return false;
                         }),
            FinishOutcome::Declined);
  EXPECT_EQ(asked, std::vector<std::string>{path()});
  EXPECT_EQ(generatorRuns, 0);
  EXPECT_FALSE(ws.designLoaded());
  EXPECT_EQ(FinishWizard(ws, s, writesFixture, [](const std::string&) { return true; }),
            FinishOutcome::Opened);
  EXPECT_EQ(FinishWizard(ws, s, writesFixture, nullptr), FinishOutcome::Declined);
}

TEST_F(Finish, FailuresLeaveTheOpenDesign) {
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
  port.events = 0;
  ws.design.bowCompartmentOn = 1;
  const std::string before = ws.design.designPath;

  EXPECT_EQ(FinishWizard(ws, s, nullptr, nullptr), FinishOutcome::NoGenerator);
  EXPECT_EQ(FinishWizard(ws, s, fails, nullptr), FinishOutcome::NotWritten);
  EXPECT_EQ(port.messages.back(),
            "The design could not be written to '" + path() + "'. There is no space left on the disk.");
  EXPECT_EQ(FinishWizard(ws, s, writesJunk, [](const std::string&) { return true; }),
            FinishOutcome::ReadBackFailed);
  EXPECT_FALSE(finishCloses(FinishOutcome::ReadBackFailed));
  EXPECT_EQ(ws.design.designPath, before);
  EXPECT_EQ(ws.design.bowCompartmentOn, 1);

  // The imported-hull style opens its file like File > Open; when the user
  // keeps the open design, the file stays on disk and the design stays.
  s.deckStyle = 907;
  EXPECT_EQ(FinishWizard(
                ws, s, writesFixture, [](const std::string&) { return true; }, [] { return false; }),
            FinishOutcome::WrittenOnly);
  EXPECT_TRUE(finishCloses(FinishOutcome::WrittenOnly));
  EXPECT_TRUE(std::filesystem::exists(path()));
  EXPECT_EQ(ws.design.designPath, before);
  EXPECT_EQ(ws.design.bowCompartmentOn, 1);
  EXPECT_EQ(port.events, 0);

  // A deck whose seams could not be placed is never written.
  s.deckStyle = 701;
  s.seamError = "no seams";
  generatorRuns = 0;
  EXPECT_EQ(FinishWizard(ws, s, writesFixture, nullptr), FinishOutcome::NotWritten);
  EXPECT_EQ(generatorRuns, 0);
  EXPECT_EQ(port.messages.back(), "no seams");
  s.seamError.clear();

  // A name that is no file name never reaches the disk.
  s.wizardDesignPath = (dir.path() / "..").string();
  EXPECT_EQ(FinishWizard(ws, s, writesFixture, nullptr), FinishOutcome::NotWritten);
}

// The imported-hull style's file is opened as written, never through the
// wizard's read-back (which would save it again in another form).
TEST_F(Finish, TheImportedHullStyleOpensItsFile) {
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
  s.deckStyle = 907;
  int asked = 0;
  EXPECT_EQ(FinishWizard(
                ws, s, writesFixture, [](const std::string&) { return true; },
                [&] {
                  ++asked;
                  return true;
                }),
            FinishOutcome::Opened);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ws.design.designPath, path());
  EXPECT_EQ(test::readBytes(path()), test::readBytes(test::fixturePath("v1_4_1.KVL")));
}

}  // namespace
}  // namespace kv
