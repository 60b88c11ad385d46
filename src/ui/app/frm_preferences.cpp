/*
 * Builds the Preferences tool window: five named number fields with captions, the puzzle-joint gap
 * choice, the Units choice and Ok, in a grid fixed at the larger of its design size and what its
 * fonts need. The gap buttons store the preference as soon as they are clicked. The Units buttons
 * convert the two length fields and switch the workspace's units at once. The other fields take
 * effect only through Ok, which hands the texts to the core to check and apply. Each activation
 * not caused by a closing message box refills the fields from the current settings.
 */
#include "ui/app/frm_preferences.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

#include "core/app/preferences_form.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "ui/app/window_geometry.h"

namespace kv {

namespace {

QLineEdit* field(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  return e;
}

}  // namespace

frmPreferences::frmPreferences(Workspace& app) : QWidget(nullptr, Qt::Tool), app_(app) {
  setObjectName("frmPreferences");
  setWindowTitle("Korvanel");
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  // 4155 by 3090 twips is 277 by 206 pixels at 15 twips per pixel.
  const int w = twipsToPixels(4155, tx);
  const int h = twipsToPixels(3090, ty);

  txtNumberofSections = field(this, "txtNumberofSections");
  txtNumberofSectionsPrints = field(this, "txtNumberofSectionsPrints");
  txtStitchLength = field(this, "txtStitchLength");
  txtStitchMarkLength = field(this, "txtStitchMarkLength");
  txtNumbuttocks = field(this, "txtNumbuttocks");

  auto* grid = new QGridLayout(this);
  const struct {
    const char* text;
    QLineEdit* edit;
  } rows[] = {
      {"Number of Stations (10-100)", txtNumberofSections},
      {"Number of Stations In Blue Prints (1000 - 2000)", txtNumberofSectionsPrints},
      {"Distance Between Stitches", txtStitchLength},
      {"Stitch Mark Length", txtStitchMarkLength},
      {"Number Of Buttocks", txtNumbuttocks},
  };
  int row = 0;
  for (const auto& r : rows) {
    grid->addWidget(new QLabel(r.text, this), row, 0);
    // Every field is 64 pixels wide whatever its caption's length; the caption column takes the
    // rest.
    r.edit->setFixedWidth(64);
    grid->addWidget(r.edit, row, 1);
    ++row;
  }

  grid->addWidget(new QLabel("Puzzle Joint Gap Size", this), row++, 0, 1, 2);
  optGap32 = new QRadioButton("1/32\":", this);
  optGap32->setObjectName("optGap32");
  optGap64 = new QRadioButton("1/64\"", this);
  optGap64->setObjectName("optGap64");
  optGap128 = new QRadioButton("1/128\"", this);
  optGap128->setObjectName("optGap128");
  auto* gaps = new QHBoxLayout;
  // The group makes the three gap buttons exclusive among themselves; the Units pair is exclusive
  // through its own group box.
  auto* gapGroup = new QButtonGroup(this);
  for (QRadioButton* b : {optGap32, optGap64, optGap128}) {
    gaps->addWidget(b);
    gapGroup->addButton(b);
  }
  grid->addLayout(gaps, row++, 0, 1, 2);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  grid->addWidget(line, row++, 0, 1, 2);

  auto* units = new QGroupBox("Units", this);
  OptInches = new QRadioButton("English", units);
  OptInches->setObjectName("OptInches");
  OptCm = new QRadioButton("Metric", units);
  OptCm->setObjectName("OptCm");
  auto* unitRow = new QHBoxLayout(units);
  unitRow->addWidget(OptInches);
  unitRow->addWidget(OptCm);
  grid->addWidget(units, row, 0);

  okButton = new QPushButton("Ok", this);
  okButton->setObjectName("Command1");
  grid->addWidget(okButton, row, 1, Qt::AlignBottom);

  // The window's design size, or more where our fonts need it.
  const QSize need = sizeHint().expandedTo(QSize(w, h));
  // Takes the larger value in each dimension: a 300-pixel width hint against 277 gives 300, and a
  // 150-pixel height hint against 206 gives 206.
  setFixedSize(need);
  move((platform::screenWidthPixels() - need.width()) / 2,
       (platform::screenHeightPixels() - need.height()) / 2);

  // Each gap caption is one over two to the stored exponent: 1/32 is 5, 1/64 is 6 and 1/128 is 7.
  // The choice is stored on click, without waiting for Ok.
  connect(optGap32, &QRadioButton::clicked, this, [this] { app_.prefs.jointGapExponent = 5; });
  connect(optGap64, &QRadioButton::clicked, this, [this] { app_.prefs.jointGapExponent = 6; });
  connect(optGap128, &QRadioButton::clicked, this, [this] { app_.prefs.jointGapExponent = 7; });
  connect(OptCm, &QRadioButton::clicked, this, [this] { switchToMetric(); });
  connect(OptInches, &QRadioButton::clicked, this, [this] { switchToEnglish(); });
  connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
}

void frmPreferences::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // A message box (OK's "Please type a number") takes the focus and gives
    // it back when it closes: that is no new look at the settings, and the
    // user's edits stay for them to mend.
    backFromMessage_ = QApplication::activeModalWidget() != nullptr;
    return;
  }
  // Every other activation shows the current settings; unconfirmed edits go.
  if (!backFromMessage_) fillFields();
  // The flag serves one activation only, so the one after it refills again.
  backFromMessage_ = false;
}

void frmPreferences::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A flag left over from a message box must not stop the next showing from being refilled.
  backFromMessage_ = false;
}

void frmPreferences::fillFields() {
  const PreferencesTexts t = preferencesTexts(app_.currentPreferences(), app_.units.lengthUnitFactor);
  txtNumberofSections->setText(QString::fromStdString(t.numberOfSections));
  txtNumberofSectionsPrints->setText(QString::fromStdString(t.numberOfSectionsPrints));
  txtStitchLength->setText(QString::fromStdString(t.stitchLength));
  txtStitchMarkLength->setText(QString::fromStdString(t.stitchMarkLength));
  txtNumbuttocks->setText(QString::fromStdString(t.numButtocks));
  // An exponent other than 5, 6 or 7 leaves the gap buttons as they were.
  switch (app_.prefs.jointGapExponent) {
    case 5:
      optGap32->setChecked(true);
      break;
    case 6:
      optGap64->setChecked(true);
      break;
    case 7:
      optGap128->setChecked(true);
      break;
    default:
      break;
  }
  (app_.units.isMetric() ? OptCm : OptInches)->setChecked(true);
}

// Clicking the unit already in force does nothing. Only the two length fields are converted, since
// the counts have no unit. The workspace's units change at once, before Ok.
void frmPreferences::switchToMetric() {
  if (app_.units.isMetric()) return;
  const DisplayUnits metric = metricUnits();
  for (QLineEdit* e : {txtStitchLength, txtStitchMarkLength}) {
    e->setText(QString::fromStdString(
        convertUnitText(e->text().toStdString(), metric.lengthUnitFactor, true, false)));
  }
  app_.setUnits(metric);
}

void frmPreferences::switchToEnglish() {
  if (!app_.units.isMetric()) return;
  // The metric factor is taken before setUnits replaces it, because the texts are converted back
  // with the units they were typed in.
  const DisplayUnits before = app_.units;
  for (QLineEdit* e : {txtStitchLength, txtStitchMarkLength}) {
    e->setText(QString::fromStdString(
        convertUnitText(e->text().toStdString(), before.lengthUnitFactor, false, false)));
  }
  app_.setUnits(inchUnits());
}

void frmPreferences::ok() {
  PreferencesTexts texts;
  texts.numberOfSections = txtNumberofSections->text().toStdString();
  texts.numberOfSectionsPrints = txtNumberofSectionsPrints->text().toStdString();
  texts.stitchLength = txtStitchLength->text().toStdString();
  texts.stitchMarkLength = txtStitchMarkLength->text().toStdString();
  texts.numButtocks = txtNumbuttocks->text().toStdString();
  const PreferencesOkResult r = preferencesOk(texts, app_.currentPreferences(), app_.units.lengthUnitFactor);
  // Every message is shown even when the preferences are accepted; only a refusal keeps the window
  // open and applies nothing.
  for (const std::string& m : r.messages) platform::showMessage(m);
  if (r.refused) return;  // the window stays open with what was typed

  // Stores them, writes "prf", recomputes; the current station goes back to 0.
  app_.applyPreferences(r.prefs);
  hide();
}

}  // namespace kv
