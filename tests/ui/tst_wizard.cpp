// The boat wizard window: opened from the File menu, walked page by page
// with a name, weights and a deck style, and left in every way, with the
// state it hands to the finish checked at the end.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

#include "core/app/wizard_finish.h"
#include "core/numbers/typed_values.h"
#include "core/wizard/wizard_pages.h"
#include "shell_fixture.h"

using kv::WizardPage;
using kv::platform::MessageAnswer;

// Drives the boat wizard through the real shell as a user would: it clicks named buttons, types
// into named fields and moves sliders, then reads back the current page, label texts, the message
// log and the wizard's state. Each test slot builds its own Fixture, which points the data folder
// at a fresh temporary directory and starts the shell, so designs written by one slot are never
// seen by another. The wizard is reached through the main form's Wizard action. Tests that expect
// a message box queue their answers in fx.answers before that action fires.
class TestWizard : public QObject {
  Q_OBJECT
 private slots:
  void walkThePagesToTheFinish();
  void everyWayOutEnablesTheMainWindow();
  void aNewRunKeepsWhatWasTyped();
  void checksOnTheirPages();
  void aModifiedDesignIsOfferedASave();
  void metricUnitsAtCreation();
  void anImportedDesignSkipsTheBowAndSternPage();
  void finishBuildsAndOpensTheDesign();
  void finishBuildsAKayakOnTheImportedHull();
};

namespace {

// Extends the shell fixture, which supplies shell, messages, answers and start(), with a temporary
// data folder and helpers that find wizard controls by object name.
struct Fixture : kv::test::ShellFixture {
  QTemporaryDir data;
  Fixture() {
    // XDG_DATA_HOME is set before start() so the shell resolves its data folder inside the
    // temporary directory; the expected design paths under data.path() depend on this order.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    start();
  }
  // Triggers the menu action and returns the wizard the shell now holds; qFatal stops the whole
  // run, since every later step would dereference the missing window.
  kv::frmWizard& open() {
    shell->form1().action("Wizard")->trigger();
    kv::frmWizard* w = shell->wizardWindow();
    if (!w) qFatal("no wizard");
    return *w;
  }
  template <typename T>
  T* child(const char* name) {
    // Asks the shell for its wizard on each call, so a wizard recreated after a close is searched
    // rather than an old pointer.
    T* c = shell->wizardWindow()->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
  }
  void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
  void type(const char* name, const QString& text) {
    QLineEdit* e = child<QLineEdit>(name);
    // The field's text is selected first so the typed keys replace it rather than append, turning
    // "Design 1" into "Skerry".
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // The stack's index is cast straight to WizardPage, so the enum's order must match the order of
  // the stacked pages.
  WizardPage page() { return static_cast<WizardPage>(child<QStackedWidget>("pages")->currentIndex()); }
};

}  // namespace

void TestWizard::walkThePagesToTheFinish() {
  Fixture fx;
  kv::frmWizard& w = fx.open();
  QVERIFY(w.isVisible());
  QCOMPARE(w.windowTitle(), QString("Korvanel - Boat Wizard"));
  QVERIFY(!fx.shell->form1().isEnabled());
  QCOMPARE(fx.page(), WizardPage::General);
  QCOMPARE(fx.child<QLineEdit>("txtFileName")->text(), QString("Design 1"));
  QCOMPARE(fx.child<QLineEdit>("txtPaddlerWeight")->text(), QString("200"));
  QCOMPARE(fx.child<QLabel>("lblWeight1")->text(), QString("lbs"));

  fx.type("txtFileName", "Skerry");
  fx.type("txtPaddlerWeight", "180");
  fx.type("TxtPaddler2Weight", "150");
  fx.type("txtCargoWeight", "20");
  fx.click("Command6");
  QCOMPARE(fx.page(), WizardPage::BowStern);
  // The default 17' 0" is 204 inches, and 204 × 0.0254 gives the 5.1816 meters shown.
  QCOMPARE(fx.child<QLabel>("lblFeet")->text(), QString(" 17'  0\", 5.1816 meters"));
  QCOMPARE(fx.child<QLabel>("LblBeamLengthPercent")->text(),
           QString("Beam Over All At  55% of Length Over All "));

  fx.child<QComboBox>("cmbStern")->setCurrentIndex(1);
  // The length slider counts inches: 180 reads as 15' 0", and 180 × 0.0254 = 4.572 meters.
  fx.child<QSlider>("SliderLength")->setValue(180);
  fx.child<QSlider>("SliderBeam")->setValue(30);
  fx.child<QSlider>("SliderBeamAtLengthPercent")->setValue(50);
  QCOMPARE(fx.child<QLabel>("lblFeet")->text(), QString(" 15'  0\", 4.572 meters"));
  fx.click("Command2");
  QCOMPARE(fx.page(), WizardPage::DeckStyle);
  QCOMPARE(w.state().deckStyle, 1601);
  QVERIFY(fx.child<QGroupBox>("frmWizardCockpit")->isVisible());

  fx.child<QRadioButton>("optOneCockpit")->click();
  fx.child<QRadioButton>("optEdge")->click();
  QCOMPARE(w.state().deckStyle, 17);
  fx.child<QRadioButton>("optCoveredEnds")->click();
  QVERIFY(!fx.child<QGroupBox>("frmWizardCockpit")->isVisible());
  QCOMPARE(w.state().deckStyle, 12);
  fx.child<QRadioButton>("optOneCockpit")->click();
  QVERIFY(fx.child<QGroupBox>("frmWizardCockpit")->isVisible());
  fx.click("Command3");
  QCOMPARE(fx.page(), WizardPage::Section);
  fx.child<QSlider>("SliderHullPanels")->setValue(4);
  // Four hull panels give five mid-section stations, one more than the panel count.
  QCOMPARE(w.state().stationMid.size(), std::size_t{5});

  fx.click("Command4");
  QCOMPARE(fx.page(), WizardPage::Deck);
  fx.child<QSlider>("sldrNumberOfDeckPanels")->setValue(2);
  // The kayak with a transom and deck lines from the edge is built: Finish
  // is lit and nothing is said against it.
  QCOMPARE(w.state().deckStyle, 17);
  QVERIFY(fx.child<QPushButton>("Command8")->isEnabled());
  QCOMPARE(fx.child<QLabel>("lblFinishNote")->text(), QString());

  // What the finish would hand to the generator.
  const kv::WizardState& s = w.state();
  QCOMPARE(s.wizardDesignPath, (fx.data.path() + "/korvanel/designs/Skerry.kvl").toStdString());
  QCOMPARE(s.wizardPaddlerWeight, 180.0);
  QCOMPARE(s.wizardPaddler2Weight, 150.0);
  QCOMPARE(s.wizardCargoWeight, 20.0);
  QCOMPARE(s.boatLength, 180.0);
  QVERIFY(s.sternIsTransom);
  // With the beam slider at 30, hp1.z is expected at 15, half the beam.
  QCOMPARE(s.hp1.z, 15.0);
  QCOMPARE(s.stp1.z, 7.5);
  QCOMPARE(s.hullPanelCount, 4);
  QCOMPARE(s.deckPanelCount, 2);
  // Two deck panels give three mid seams, again one more than the panel count.
  QCOMPARE(s.seamMid.size(), std::size_t{3});
  QCOMPARE(s.sliderBeamAtLengthPercent, 50);

  // So are the covered ends with a transom and deck lines from the edge.
  fx.click("Command9");
  // Command9 and Command5 step back to the deck-style page so the style can be changed without
  // starting over; the transom picked earlier stays set.
  fx.click("Command5");
  fx.child<QRadioButton>("optCoveredEnds")->click();
  QCOMPARE(w.state().deckStyle, 12);
  fx.click("Command3");
  fx.click("Command4");
  QCOMPARE(fx.page(), WizardPage::Deck);
  QVERIFY(fx.child<QPushButton>("Command8")->isEnabled());
  QCOMPARE(fx.child<QLabel>("lblFinishNote")->text(), QString());

  // Back walks the pages in reverse.
  for (auto [button, to] : {std::pair{"Command9", WizardPage::Section},
                            {"Command5", WizardPage::DeckStyle},
                            {"Command7", WizardPage::BowStern},
                            {"Command10", WizardPage::General}}) {
    // Each button must land exactly one page back; the last pair goes from BowStern to General.
    fx.click(button);
    QCOMPARE(fx.page(), to);
  }
  // The whole walk, including both finish checks, must raise no message box.
  QVERIFY(fx.messages.empty());
}

void TestWizard::everyWayOutEnablesTheMainWindow() {
  Fixture fx;
  fx.open();
  // Command1 hides the wizard and re-enables the main window, which opening had disabled.
  fx.click("Command1");
  QVERIFY(!fx.shell->wizardWindow()->isVisible());
  QVERIFY(fx.shell->form1().isEnabled());

  kv::frmWizard* first = &fx.open();
  fx.type("txtFileName", "Changed");
  QVERIFY(!fx.shell->form1().isEnabled());
  // Closing the window directly must re-enable the main window just as the button does.
  first->close();
  QVERIFY(fx.shell->form1().isEnabled());
  // Closed with its button, it comes back as new.
  kv::frmWizard& again = fx.open();
  // The typed "Changed" was dropped and the default name restored.
  QCOMPARE(again.state().txtFileName, std::string("Design 1"));
  QVERIFY(!fx.shell->form1().isEnabled());
  fx.click("Command1");
  QVERIFY(fx.shell->form1().isEnabled());
}

void TestWizard::aNewRunKeepsWhatWasTyped() {
  Fixture fx;
  kv::frmWizard& w = fx.open();
  fx.type("txtFileName", "Keep");
  fx.click("Command6");
  fx.child<QComboBox>("cmbStern")->setCurrentIndex(1);
  fx.child<QSlider>("SliderBeam")->setValue(40);
  fx.click("Command2");
  QCOMPARE(fx.page(), WizardPage::DeckStyle);

  // Coming back from another window changes nothing.
  fx.shell->frmRightView().activateWindow();
  w.activateWindow();
  // processEvents delivers the activation events before the page is checked, so a handler that
  // reset the pages on activation would show here.
  QCoreApplication::processEvents();
  QCOMPARE(fx.page(), WizardPage::DeckStyle);
  QCOMPARE(w.state().sternIndex, 1);

  // A new run from the menu starts on page 0 with a standard stern.
  fx.click("Command1");
  fx.open();
  QCOMPARE(fx.page(), WizardPage::General);
  QCOMPARE(fx.child<QComboBox>("cmbStern")->currentIndex(), 0);
  // The stern resets, but the typed name and the beam slider's 40 survive a Command1 close and a
  // reopen.
  QCOMPARE(fx.child<QLineEdit>("txtFileName")->text(), QString("Keep"));
  QCOMPARE(fx.child<QSlider>("SliderBeam")->value(), 40);
}

void TestWizard::checksOnTheirPages() {
  Fixture fx;
  fx.open();
  // A name with a parent-directory step is refused when Next is pressed, and the page stays
  // General.
  fx.type("txtFileName", "../up");
  fx.click("Command6");
  QCOMPARE(fx.page(), WizardPage::General);
  QCOMPARE(fx.messages.back(), std::string(kv::kBadBoatNameMessage));
  fx.type("txtFileName", "Fine");
  fx.type("txtPaddlerWeight", "abc");
  fx.click("Command6");
  QCOMPARE(fx.page(), WizardPage::General);
  QCOMPARE(fx.messages.back(), std::string(kv::kNotANumberMessage));
  fx.type("txtPaddlerWeight", "180");
  fx.click("Command6");
  fx.click("Command2");
  // A comma decimal does not parse, so the deck-style page stays and the not-a-number message is
  // logged.
  fx.type("txtCockpitWidth", "18,5");
  fx.click("Command3");
  QCOMPARE(fx.page(), WizardPage::DeckStyle);
  QCOMPARE(fx.messages.back(), std::string(kv::kNotANumberMessage));
  fx.type("txtCockpitWidth", "30");
  // 30 parses but gets its own cockpit width message; 18.5 then passes.
  fx.click("Command3");
  QCOMPARE(fx.messages.back(), std::string(kv::kCockpitWidthMessage));
  fx.type("txtCockpitWidth", "18.5");
  fx.click("Command3");
  QCOMPARE(fx.page(), WizardPage::Section);
  // Four messages in total: bad name, bad weight, bad width text and width refused; the successful
  // steps added none.
  QCOMPARE(fx.messages.size(), std::size_t{4});
}

void TestWizard::aModifiedDesignIsOfferedASave() {
  Fixture fx;
  QVERIFY(fx.shell->openAtStart(KORVANEL_FIXTURES "/kayak8.KVL"));
  // Marking the loaded design modified makes the Wizard action ask the save question first.
  fx.shell->workspace().design.designModified = true;
  // The queued Cancel answers that question, and the wizard must then stay hidden with the main
  // window still enabled.
  fx.answers.push_back(MessageAnswer::Cancel);
  fx.shell->form1().action("Wizard")->trigger();
  QCOMPARE(fx.messages, std::vector<std::string>{kv::kSaveWorkQuestion});
  QVERIFY(!fx.shell->wizardWindow() || !fx.shell->wizardWindow()->isVisible());
  QVERIFY(fx.shell->form1().isEnabled());
  // No answers the question this time, and the wizard opens without a save.
  fx.answers.push_back(MessageAnswer::No);
  fx.open();
  QVERIFY(fx.shell->wizardWindow()->isVisible());
}

void TestWizard::metricUnitsAtCreation() {
  Fixture fx;
  fx.shell->workspace().setUnits(kv::metricUnits());
  fx.open();
  // In metric units the cockpit length shows in centimetres: 33 inches × 2.54 = 83.82.
  QCOMPARE(fx.child<QLineEdit>("txtCockpitLength")->text(), QString("83.82"));
  QCOMPARE(fx.child<QLabel>("lblWeight2")->text(), QString("kg"));
  // A switch while it exists converts what is typed.
  fx.shell->workspace().setUnits(kv::inchUnits());
  // Switching back to inches converts the length to 33, while the weight text stays 200.
  QCOMPARE(fx.child<QLineEdit>("txtCockpitLength")->text(), QString("33"));
  QCOMPARE(fx.child<QLineEdit>("txtPaddlerWeight")->text(), QString("200"));
}

void TestWizard::anImportedDesignSkipsTheBowAndSternPage() {
  Fixture fx;
  QVERIFY(fx.shell->openAtStart(KORVANEL_FIXTURES "/v1_5.KVL"));
  QVERIFY(fx.shell->workspace().design.yakLoaded());
  kv::frmWizard& w = fx.open();
  fx.click("Command6");
  // With an imported hull, Next from General skips BowStern, and the boat length comes from the
  // import's yakLength.
  QCOMPARE(fx.page(), WizardPage::DeckStyle);
  QCOMPARE(w.state().boatLength, fx.shell->workspace().design.imported->yakLength);
  QVERIFY(!fx.child<QGroupBox>("frmWizardCockpit")->isVisible());
  fx.child<QRadioButton>("optOneCockpit")->click();
  QCOMPARE(w.state().deckStyle, 907);
  // The cockpit group stays hidden even with one cockpit chosen, unlike in
  // walkThePagesToTheFinish.
  QVERIFY(!fx.child<QGroupBox>("frmWizardCockpit")->isVisible());
  // Back goes straight to General, skipping BowStern in this direction too.
  fx.click("Command7");
  QCOMPARE(fx.page(), WizardPage::General);
}

// From the deck-style page: three hull panels on the section page, then the
// finish, which closes the wizard without a message.
void finishWithThreeHullPanels(Fixture& fx, kv::frmWizard& w) {
  fx.click("Command3");
  fx.child<QSlider>("SliderHullPanels")->setValue(3);
  fx.click("Command4");
  QCOMPARE(fx.page(), WizardPage::Deck);
  QVERIFY(fx.child<QPushButton>("Command8")->isEnabled());
  // Command8 finishes; the wizard must close silently and hand control back to the main window.
  fx.click("Command8");
  QVERIFY(fx.messages.empty());
  QVERIFY(!w.isVisible());
  QVERIFY(fx.shell->form1().isEnabled());
}

void TestWizard::finishBuildsAndOpensTheDesign() {
  // A kayak with a standard stern, a covered deck with a transom, the
  // wizard's own choice, a recessed cockpit, and a boat with covered ends,
  // each finished and opened as the design in the main window.
  for (const auto& [name, transom, option, edge, code, cockpits] :
       {std::tuple{"Kayak", false, "optOneCockpit", false, 7, 1},
        std::tuple{"Decked", true, "optCoveredDeck", true, 10, 0},
        std::tuple{"Recessed", false, "optOneRecessedCockpit", false, 701, 1},
        std::tuple{"Recessed transom", true, "optOneRecessedCockpit", true, 1701, 1},
        std::tuple{"Open", false, "optCoveredEnds", false, 2, 0}}) {
    // A fresh fixture for each row keeps every row's data folder and shell apart, so names and
    // loaded designs never carry over.
    Fixture fx;
    kv::frmWizard& w = fx.open();
    fx.type("txtFileName", name);
    fx.click("Command6");
    fx.child<QComboBox>("cmbStern")->setCurrentIndex(transom ? 1 : 0);
    fx.click("Command2");
    fx.child<QRadioButton>(option)->click();
    fx.child<QRadioButton>(edge ? "optEdge" : "optCenterline")->click();
    // The expected code depends on the stern, the deck option and the line origin together, as the
    // five rows show.
    QCOMPARE(w.state().deckStyle, code);
    finishWithThreeHullPanels(fx, w);
    const kv::Workspace& ws = fx.shell->workspace();
    QVERIFY(ws.designLoaded());
    QCOMPARE(ws.design.designPath, (fx.data.path() + "/korvanel/designs/" + name + ".kvl").toStdString());
    // The covered-deck and covered-ends rows expect no cockpit; the other rows expect one.
    QCOMPARE(ws.design.cockpitCount, cockpits);
    // A positive displacement shows the hydrostatics were computed for the newly opened design.
    QVERIFY(ws.hydro.displacement > 0.0);
  }
}

void TestWizard::finishBuildsAKayakOnTheImportedHull() {
  Fixture fx;
  QVERIFY(fx.shell->openAtStart(KORVANEL_FIXTURES "/imported_kayak.KVL"));
  kv::frmWizard& w = fx.open();
  fx.type("txtFileName", "On the import");
  fx.click("Command6");
  // No stern is chosen, because Next jumped straight to the deck-style page.
  fx.child<QRadioButton>("optOneCockpit")->click();
  fx.child<QRadioButton>("optCenterline")->click();
  QCOMPARE(w.state().deckStyle, 907);
  finishWithThreeHullPanels(fx, w);
  // The new design is open, carrying the imported hull it was built on.
  const kv::Workspace& ws = fx.shell->workspace();
  QCOMPARE(ws.design.designPath, (fx.data.path() + "/korvanel/designs/On the import.kvl").toStdString());
  QVERIFY(ws.design.imported.has_value());
  QCOMPARE(ws.design.cockpitCount, 1);
  QVERIFY(ws.hydro.displacement > 0.0);
}

// QTEST_MAIN supplies main, which creates the application object the widgets need and runs the
// private slots in order.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
