// The Preferences window: what it shows, its messages, what OK stores and
// writes, and the unit switches.
#include <QMessageBox>
#include <QtTest>

#include "core/app/preferences.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "shell_fixture.h"

class TestPreferences : public QObject {
  Q_OBJECT
 private slots:
  void showsTheSettings();
  void okWithOutOfRangeStations();
  void okStoresAndWritesPrf();
  void untouchedOkWithTheDefaultsIsQuiet();
  void refusedBoxKeepsTheWindowAndTheSettings();
  void refusedOkKeepsEveryFieldAsTyped();
  void stitchDistanceIsTheOpenDesigns();
  void unitSwitches();
  void gapOptions();
};

namespace {

// Opens the window as a user would, from the main window's "preferences" action. The marked-loaded
// design has the preferences file's stitch spacing, so the stitch field shows the same default
// whether it follows the design or the preferences.
kv::frmPreferences& openPreferences(kv::test::ShellFixture& fx) {
  kv::Shell& s = fx.start();
  // A design whose stitch spacing is the preferences file's: the window
  // shows and sets the open design's.
  s.workspace().design.designLoaded = true;
  s.workspace().design.stitchSpacing = s.workspace().prefs.stitchSpacing;
  s.form1().action("preferences")->trigger();
  return s.preferencesWindow();
}

}  // namespace

void TestPreferences::showsTheSettings() {
  kv::test::ShellFixture fx;
  kv::frmPreferences& w = openPreferences(fx);
  // The stations field shows one less than the stored count. untouchedOkWithTheDefaultsIsQuiet
  // stores 100 from this untouched 99, and 1001 from the prints field's 1000.
  QCOMPARE(w.txtNumberofSections->text(), QString("99"));
  // The default 1000 prints shows within the range the field takes.
  QCOMPARE(w.txtNumberofSectionsPrints->text(), QString("1000"));
  QCOMPARE(w.txtStitchLength->text(), QString("4"));
  QCOMPARE(w.txtStitchMarkLength->text(), QString("0.25"));
  QCOMPARE(w.txtNumbuttocks->text(), QString("3"));
  QVERIFY(w.optGap128->isChecked());
  QVERIFY(w.OptInches->isChecked());
  QCOMPARE(w.optGap32->text(), QString("1/32\":"));
  // Unconfirmed edits are replaced when the window shows the settings again.
  w.txtNumbuttocks->setText("12");
  w.fillFields();
  QCOMPARE(w.txtNumbuttocks->text(), QString("3"));
}

// Each row types both counts and presses OK. A count out of range is told, clamped to its bound
// and stored plus one, and OK still closes. For example, 9 becomes 10 and is stored as 11, and
// 2000.5 becomes 2000 and is stored as 2001. 10 and 101 are the exact bounds and pass quietly, and
// 100.5 lies within range and is stored as 102.
void TestPreferences::okWithOutOfRangeStations() {
  const struct {
    const char* stations;
    const char* prints;
    int wantStations;
    int wantPrints;
    std::vector<std::string> messages;
  } cases[] = {
      {"9", "1500", 11, 1501, {"Number of Stations must be within 10 to 101"}},
      {"50", "2000.5", 51, 2001, {"Number of Stations must be within 1000 to 2000"}},
      {"10", "1000", 11, 1001, {}},
      {"101", "2000", 102, 2001, {}},
      {"100.5", "1000", 102, 1001, {}},
      {"200",
       "5",
       102,
       1001,
       {"Number of Stations must be within 10 to 101", "Number of Stations must be within 1000 to 2000"}},
  };
  for (const auto& c : cases) {
    kv::test::ShellFixture fx;
    kv::frmPreferences& w = openPreferences(fx);
    w.txtNumberofSections->setText(c.stations);
    w.txtNumberofSectionsPrints->setText(c.prints);
    QTest::mouseClick(w.okButton, Qt::LeftButton);
    // Comparing whole vectors also checks the order: the stations message comes before the prints
    // message.
    QCOMPARE(fx.messages, c.messages);
    QCOMPARE(int(fx.shell->workspace().prefs.stationCount), c.wantStations);
    QCOMPARE(int(fx.shell->workspace().prefs.blueprintStationCount), c.wantPrints);
    QVERIFY(!w.isVisible());
  }
}

void TestPreferences::okStoresAndWritesPrf() {
  kv::test::ShellFixture fx;
  kv::frmPreferences& w = openPreferences(fx);
  kv::Workspace& app = fx.shell->workspace();
  // A nonzero current station shows that OK puts it back to 0.
  app.currentStation = 7;
  // Counts only the Hydrostatics announcements made after this line, so the 1 below belongs to
  // this OK alone.
  kv::test::ChangeCounter recomputed(app, kv::Change::Hydrostatics);
  const int sidePaints = fx.shell->frmRightView().repaintCount();
  w.txtNumberofSections->setText("59");
  w.txtNumberofSectionsPrints->setText("1499");
  w.txtStitchLength->setText("5.5");
  w.txtStitchMarkLength->setText("0.5");
  // Fractional texts are taken. 59 sections gives 60 stations, 1499 prints is written as 1500, 5.5
  // is written as 6 and 3.5 buttocks as 3.
  w.txtNumbuttocks->setText("3.5");
  w.optGap64->click();
  w.okButton->click();
  QVERIFY(fx.messages.empty());
  // One recompute (sections, then hydrostatics), announced once: the views
  // repaint from it.
  QCOMPARE(recomputed.count, 1);
  QCOMPARE(fx.shell->frmRightView().repaintCount(), sidePaints + 1);
  // The hydrostatics hold one more station than the design's count: 60 gives 61.
  QCOMPARE(static_cast<int>(app.hydro.stations.size()), 61);
  QCOMPARE(app.currentStation, 0);
  QCOMPARE(app.design.stationCount, 60);
  QCOMPARE(fx.shell->form1().stationText()->text(), QString("0\""));
  // The lines are stations, prints, stitch, mark, buttocks, a unit code (1 for inches, 2 for
  // centimetres, as unitSwitches shows) and the gap exponent. 1/64 inch is 2 to the -6, so the
  // last line is 6.
  QCOMPARE(kv::test::readFile(fx.configFile("prf")), std::string("60\n1500\n6\n0.5\n3\n1\n6\n"));
}

void TestPreferences::untouchedOkWithTheDefaultsIsQuiet() {
  kv::test::ShellFixture fx;
  kv::frmPreferences& w = openPreferences(fx);
  w.okButton->click();
  QVERIFY(fx.messages.empty());
  QCOMPARE(int(fx.shell->workspace().prefs.stationCount), 100);
  QCOMPARE(int(fx.shell->workspace().prefs.blueprintStationCount), 1001);
}

// Each row puts one bad text in one field. OK must then give exactly that message, keep the window
// open with the text as typed, and store nothing.
void TestPreferences::refusedBoxKeepsTheWindowAndTheSettings() {
  const struct {
    // A pointer to member picks the row's line edit, so one loop covers several fields.
    QLineEdit* kv::frmPreferences::*box;
    const char* text;
    std::string message;
  } cases[] = {
      {&kv::frmPreferences::txtStitchLength, "0,5", "Please type a number"},
      {&kv::frmPreferences::txtNumberofSections, "abc", "Please type a number"},
      {&kv::frmPreferences::txtStitchLength, "-4",
       "The value must be greater than 0\" and not greater than 10000\""},
      {&kv::frmPreferences::txtNumbuttocks, "-2", "The value must lie between 0 and 100"},
  };
  for (const auto& c : cases) {
    kv::test::ShellFixture fx;
    kv::frmPreferences& w = openPreferences(fx);
    const kv::Preferences before = fx.shell->workspace().prefs;
    (w.*c.box)->setText(c.text);
    // A valid change elsewhere: if OK stored anything, prefs would no longer equal before.
    w.txtNumberofSectionsPrints->setText("1500");
    w.okButton->click();
    QCOMPARE(fx.messages, std::vector<std::string>{c.message});
    QVERIFY(w.isVisible());
    QCOMPARE((w.*c.box)->text(), QString(c.text));
    QVERIFY(fx.shell->workspace().prefs == before);
  }
}

// A message box takes the focus and gives it back when it closes: the
// window keeps what was typed, so that the user mends one field and the
// others stay. Coming back from another window shows the settings again.
void TestPreferences::refusedOkKeepsEveryFieldAsTyped() {
  kv::test::ShellFixture fx;
  kv::frmPreferences& w = openPreferences(fx);
  QVERIFY(QTest::qWaitForWindowActive(&w));
  std::vector<std::string> messages;
  // The responder opens a real modal box, so the preferences window loses and regains activation
  // as it would around a platform message.
  kv::platform::setMessageResponder(
      [&](const std::string& text, kv::platform::MessageButtons, kv::platform::MessageIcon) {
        messages.push_back(text);
        QMessageBox box;
        box.setModal(true);
        box.show();
        box.activateWindow();
        // QVERIFY returns from the enclosing function on failure, and the responder must return a
        // MessageAnswer, so each check runs inside a void lambda.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&box)); }();
        box.hide();
        w.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&w)); }();
        return kv::platform::MessageAnswer::Ok;
      });
  w.txtNumberofSections->setText("49");
  w.txtNumbuttocks->setText("5");
  w.txtStitchLength->setText("abc");
  w.okButton->click();
  QCOMPARE(messages, std::vector<std::string>{"Please type a number"});
  QCOMPARE(w.txtNumberofSections->text(), QString("49"));
  QCOMPARE(w.txtNumbuttocks->text(), QString("5"));
  QCOMPARE(w.txtStitchLength->text(), QString("abc"));
  // Only the bad field is mended. The second OK stores all three typed values, with 49 sections
  // stored as 50, and raises no message.
  w.txtStitchLength->setText("5");
  w.okButton->click();
  QCOMPARE(messages.size(), std::size_t(1));
  const kv::Workspace& app = fx.shell->workspace();
  QCOMPARE(int(app.prefs.stationCount), 50);
  QCOMPARE(int(app.prefs.buttockCount), 5);
  QCOMPARE(int(app.prefs.stitchSpacing), 5);

  // Unconfirmed edits go when the window is activated from elsewhere.
  fx.shell->form1().action("preferences")->trigger();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  // This edit is never confirmed. Activating the main window and then this one refills the fields,
  // so the stored 50 comes back, shown as 49.
  w.txtNumberofSections->setText("20");
  fx.shell->form1().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fx.shell->form1()));
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QCOMPARE(w.txtNumberofSections->text(), QString("49"));
}

// With a design open the window shows and sets its stitch spacing (the file
// says 6, the preferences file 4): the design, Save and the preferences
// file take the typed one.
void TestPreferences::stitchDistanceIsTheOpenDesigns() {
  kv::test::ShellFixture fx;
  kv::Shell& s = fx.start();
  QVERIFY(s.openAtStart(std::string(KORVANEL_FIXTURES) + "/v1_4_1.KVL"));
  // QTRY_VERIFY polls until the main window's timer stops, so the preferences open only after it
  // has run out.
  QTRY_VERIFY(!s.form1().Timer1().isActive());
  s.form1().action("preferences")->trigger();
  kv::frmPreferences& w = s.preferencesWindow();
  QCOMPARE(w.txtStitchLength->text(), QString("6"));
  w.txtStitchLength->setText("8");
  w.okButton->click();
  kv::Workspace& app = s.workspace();
  QCOMPARE(app.design.stitchSpacing, 8);
  QVERIFY(app.designModified());
  // The typed spacing reaches the design and the preferences file. Writing the design text and
  // reading it back checks that Save keeps 8.
  QCOMPARE(kv::loadPreferences(fx.configFile("prf")).prefs.stitchSpacing, std::int16_t(8));
  QCOMPARE(kv::ReadDesignText(kv::WriteDesignText(app.design)).design.stitchSpacing, 8);
  s.form1().action("preferences")->trigger();
  QCOMPARE(w.txtStitchLength->text(), QString("8"));
}

void TestPreferences::unitSwitches() {
  kv::test::ShellFixture fx;
  kv::frmPreferences& w = openPreferences(fx);
  kv::Workspace& app = fx.shell->workspace();
  int changes = 0;
  // Every Units change must come with previousUnits opposite to the new units. The count proves
  // that a click on the unit already chosen announces nothing.
  app.subscribe([&](kv::Change what) {
    if (!kv::any(what, kv::Change::Units)) return;
    ++changes;
    QCOMPARE(app.previousUnits.isMetric(), !app.units.isMetric());
  });
  w.OptCm->click();
  QVERIFY(app.units.isMetric());
  QCOMPARE(app.units.unitSuffix, std::string(" cm"));
  // 4 inches times 2.54 gives 10.16 cm, and 0.25 inches gives 0.635 cm.
  QCOMPARE(w.txtStitchLength->text(), QString("10.16"));
  QCOMPARE(w.txtStitchMarkLength->text(), QString("0.635"));
  w.OptCm->click();  // already metric: nothing
  QCOMPARE(changes, 1);
  QCOMPARE(w.txtStitchLength->text(), QString("10.16"));

  // Typing 10 cm stores 4 inches; the window then shows 10.16 again.
  w.txtNumberofSectionsPrints->setText("1000");
  w.txtStitchLength->setText("10");
  w.okButton->click();
  QCOMPARE(int(app.prefs.stitchSpacing), 4);
  // The sixth line is now 2 because centimetres are in force.
  QCOMPARE(kv::test::readFile(fx.configFile("prf")), std::string("100\n1001\n4\n0.25\n3\n2\n7\n"));
  w.fillFields();
  QCOMPARE(w.txtStitchLength->text(), QString("10.16"));
  QVERIFY(w.OptCm->isChecked());

  w.OptInches->click();
  QVERIFY(!app.units.isMetric());
  QCOMPARE(w.txtStitchLength->text(), QString("4"));
  QCOMPARE(changes, 2);
  // A strict text that holds no number is left as it is.
  w.txtStitchMarkLength->setText("abc");
  // A switch of units converts only the texts that hold a number.
  w.OptCm->click();
  QCOMPARE(w.txtStitchMarkLength->text(), QString("abc"));
}

void TestPreferences::gapOptions() {
  kv::test::ShellFixture fx;
  kv::frmPreferences& w = openPreferences(fx);
  // 1/32 inch is 2 to the -5, so the exponent becomes 5 at once, while the file keeps the default
  // 7 until OK writes it.
  w.optGap32->click();
  QCOMPARE(int(fx.shell->workspace().prefs.jointGapExponent), 5);
  // In force at once, written only by OK.
  QCOMPARE(kv::test::readFile(fx.configFile("prf")), std::string("100\n1000\n4\n0.25\n3\n1\n7\n"));
}

// QTEST_MAIN supplies main and runs each private slot in turn, each with its own ShellFixture and
// so its own fresh window.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
