/*
 * Builds the New Design dialog in code: two sliders whose moves write hidden length and beam texts
 * and their read-outs, a tab per kayak type holding named text fields, a panel-count choice, a
 * progress bar, and Ok and Cancel. Every text field is registered by name in fields_, and the
 * start-up texts, unit conversion and entries() all reach the fields through that map. Ok gathers
 * the texts, lets the core check them and builds the design, moving the bar as it goes; every exit
 * hides the dialog and calls onLeave. A workspace subscription converts the texts whenever the
 * units change.
 */
#include "ui/app/frm_new.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/numbers/numbers.h"
#include "platform/message_box.h"
#include "ui/app/shipped_picture.h"

namespace kv {

namespace {

// Builds a horizontal slider whose page step and tick spacing are both `large`, with arrow-key
// steps of 1; for the length slider that means 96 to 276 with ticks every 6.
QSlider* slider(QWidget* parent, const char* name, int minimum, int maximum, int value, int large) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setObjectName(name);
  s->setRange(minimum, maximum);
  s->setValue(value);
  s->setSingleStep(1);
  s->setPageStep(large);
  s->setTickPosition(QSlider::TicksBelow);
  s->setTickInterval(large);
  return s;
}

QLabel* namedLabel(const char* name, const char* text, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(name);
  return l;
}

// The boat type's picture at the foot of a tab.
QLabel* boatPicture(const char* name, const std::string& folder, const char* file, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignCenter);
  l->setPixmap(ShippedPicture(folder, file, QSize(360, 90)));
  return l;
}

}  // namespace

frmNew::frmNew(Workspace& ws) : QWidget(nullptr), ws_(ws) {
  setObjectName("frmNew");
  setWindowTitle("Korvanel - New");
  // A dialog of the main window: no button of its own in the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* outer = new QVBoxLayout(this);

  auto* top = new QGridLayout;
  top->addWidget(namedLabel("Label1", "Kayak Length", this), 0, 0);
  labelFeet_ = namedLabel("LabelFeet", "", this);
  top->addWidget(labelFeet_, 0, 1);
  sliderLength_ = slider(this, "SliderLength", 96, 276, 204, 6);
  top->addWidget(sliderLength_, 1, 0, 1, 2);
  top->addWidget(namedLabel("Label2", "Width (Beam over all)", this), 2, 0);
  lblBeam_ = namedLabel("lblBeam", "", this);
  top->addWidget(lblBeam_, 2, 1);
  sliderWidth_ = slider(this, "SliderWidth", 12, 48, 23, 5);
  top->addWidget(sliderWidth_, 3, 0, 1, 2);
  outer->addLayout(top);

  // The two slider texts stay hidden: the sliders write them.
  for (const char* name : {"txtLength", "txtBeam"}) {
    auto* t = new QLineEdit(this);
    t->setObjectName(name);
    t->hide();
    fields_[name] = t;
  }
  // Only the length text is also disabled. Both stay reachable by name, so start-up texts, unit
  // changes and entries() treat them like the visible fields.
  fields_["txtLength"]->setEnabled(false);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  auto* single = new QWidget(tabs_);
  auto* singleForm = new QFormLayout(single);
  singleForm->addRow("Paddler Weight", addField(single, "txtPaddlerWeight", "Paddler Weight"));
  singleForm->addRow("Cockpit Length", addField(single, "txtCockpitLength", "Cockpit Length"));
  singleForm->addRow("Cockpit Width", addField(single, "txtCockpitWidth", "Cockpit Width"));
  singleForm->addRow("Cockpit Aft to Paddlers Center of Gravity",
                     addField(single, "txtCockpitAftToCG", "Cockpit Aft to Paddlers Center of Gravity"));
  auto* group = new QGroupBox("Number of Hull Panels", single);
  auto* groupRow = new QHBoxLayout(group);
  fourPanels_ = new QRadioButton("4 Panels", group);
  sixPanels_ = new QRadioButton("6 Panels", group);
  eightPanels_ = new QRadioButton("8 Panels", group);
  fourPanels_->setObjectName("opt4hullpan");
  sixPanels_->setObjectName("opt6hullpan");
  eightPanels_->setObjectName("opt8hullpan");
  // Six panels is the default, and entries() also falls back to six when neither four nor eight is
  // checked.
  sixPanels_->setChecked(true);
  for (QRadioButton* r : {fourPanels_, sixPanels_, eightPanels_}) groupRow->addWidget(r);
  singleForm->addRow(group);
  singleForm->addRow(boatPicture("Picture1", ws_.programFolder, "new_single.png", single));
  tabs_->addTab(single, "Single Cockpit Kayak");

  auto* tandem = new QWidget(tabs_);
  auto* tandemForm = new QFormLayout(tandem);
  const std::pair<const char*, const char*> tandemFields[] = {
      {"txtDistanceBetweenCockpits", "Distance Between Cockpits"},
      {"txtPaddler1Weight", "Paddler 1 Weight"},
      {"txtCockpit1Length", "Cockpit 1 Length"},
      {"txtCockpit1Width", "Cockpit 1 Width"},
      {"txtCockpit1AftTocenterofgravity", "Cockpit 1 Aft to Paddlers Center of Gravity"},
      {"txtPaddler2Weight", "Paddler 2 Weight"},
      {"txtCockpit2Length", "Cockpit 2 Length"},
      {"txtCockpit2Width", "Cockpit 2 Width"},
      {"txtCockpit2Afttocenterofgravity", "Cockpit 2 Aft to Paddlers Center of Gravity"}};
  for (const auto& [name, caption] : tandemFields)
    tandemForm->addRow(caption, addField(tandem, name, caption));
  tandemForm->addRow(boatPicture("Picture2", ws_.programFolder, "new_tandem.png", tandem));
  tabs_->addTab(tandem, "Double Cockpit Kayak");
  outer->addWidget(tabs_);

  auto* bottom = new QHBoxLayout;
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  bottom->addWidget(progress_, 1);
  auto* okButton = new QPushButton("Ok", this);
  okButton->setObjectName("Command1");
  auto* cancelButton = new QPushButton("Cancel", this);
  cancelButton->setObjectName("Command2");
  bottom->addWidget(okButton);
  bottom->addWidget(cancelButton);
  outer->addLayout(bottom);
  connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });

  // The default texts, in the units in force.
  for (const ConvertedText& t : startupConvertedTexts()) {
    // Start-up texts of other windows are skipped. A box with no field here gets an empty name,
    // which matches no map entry, so field returns null and the text is left alone.
    if (t.window != StartWindow::NewDesign) continue;
    if (QLineEdit* f = field(boxName(t.box))) f->setText(QString::fromStdString(startupText(t, ws_.units)));
  }
  // The read-outs are set once from the sliders' starting values, 204 and 23, before the handlers
  // are connected; the hidden texts keep their start-up values until a slider moves.
  labelFeet_->setText(QString::fromStdString(NewDesignLengthReadout(sliderLength_->value())));
  lblBeam_->setText(QString::fromStdString(NewDesignWidthReadout(sliderWidth_->value())));
  connect(sliderLength_, &QSlider::valueChanged, this, [this](int v) { lengthMoved(v); });
  connect(sliderWidth_, &QSlider::valueChanged, this, [this](int v) { widthMoved(v); });
  // The handle is kept so the destructor can unsubscribe: the handler captures this and must not
  // outlive the dialog.
  subscription_ = ws_.subscribe([this](Change what) {
    if (any(what, Change::Units)) convertUnits(ws_.previousUnits, ws_.units);
  });
}

frmNew::~frmNew() { ws_.unsubscribe(subscription_); }

// Registers the field under its control name, which entries(), boxName and the tests look it up
// by; the caption becomes its accessible name.
QLineEdit* frmNew::addField(QWidget* parent, const char* name, const char* caption) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setAccessibleName(caption);
  fields_[name] = t;
  return t;
}

// Maps a start-up box to its field's control name; any box not on this dialog falls to the default
// and gets an empty name.
const char* frmNew::boxName(StartBox box) {
  switch (box) {
    case StartBox::PaddlerWeight:
      return "txtPaddlerWeight";
    case StartBox::Paddler1Weight:
      return "txtPaddler1Weight";
    case StartBox::Paddler2Weight:
      return "txtPaddler2Weight";
    case StartBox::CockpitLength:
      return "txtCockpitLength";
    case StartBox::CockpitWidth:
      return "txtCockpitWidth";
    case StartBox::CockpitAftToCG:
      return "txtCockpitAftToCG";
    case StartBox::Beam:
      return "txtBeam";
    case StartBox::Length:
      return "txtLength";
    case StartBox::DistanceBetweenCockpits:
      return "txtDistanceBetweenCockpits";
    case StartBox::Cockpit1Length:
      return "txtCockpit1Length";
    case StartBox::Cockpit1Width:
      return "txtCockpit1Width";
    case StartBox::Cockpit1AftToCG:
      return "txtCockpit1AftTocenterofgravity";
    case StartBox::Cockpit2Length:
      return "txtCockpit2Length";
    case StartBox::Cockpit2Width:
      return "txtCockpit2Width";
    case StartBox::Cockpit2AftToCG:
      return "txtCockpit2Afttocenterofgravity";
    default:
      return "";
  }
}

QLineEdit* frmNew::field(const std::string& name) const {
  const auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : it->second;
}

// The hidden length text gets the slider value times the current length factor, formatted for
// display. The core's read-out is both the label's text and its tool tip.
void frmNew::lengthMoved(int value) {
  fields_.at("txtLength")
      ->setText(QString::fromStdString(formatShownNumber(value * ws_.units.lengthUnitFactor)));
  const QString readout = QString::fromStdString(NewDesignLengthReadout(value));
  labelFeet_->setToolTip(readout);
  labelFeet_->setText(readout);
}

void frmNew::widthMoved(int value) {
  fields_.at("txtBeam")->setText(
      QString::fromStdString(formatShownNumber(value * ws_.units.lengthUnitFactor)));
  lblBeam_->setText(QString::fromStdString(NewDesignWidthReadout(value)));
}

// Each start-up text of this dialog is read back with the old units' factor for its kind and
// written again with the new one, in two convertUnitText calls. The sliders and their read-outs
// are not touched.
void frmNew::convertUnits(const DisplayUnits& from, const DisplayUnits& to) {
  for (const ConvertedText& t : startupConvertedTexts()) {
    if (t.window != StartWindow::NewDesign) continue;
    QLineEdit* f = field(boxName(t.box));
    if (!f) continue;
    const double oldFactor = factorOf(from, t.kind);
    const double newFactor = factorOf(to, t.kind);
    const std::string text = f->text().toStdString();
    f->setText(QString::fromStdString(
        convertUnitText(convertUnitText(text, oldFactor, false, false), newFactor, true, false)));
  }
}

// Reads every field of both tabs, whichever tab is shown; tandem is true only when the second tab,
// the double cockpit one, is current. Each name read here was registered in the constructor, so
// field never returns null for them.
NewDesignEntries frmNew::entries() const {
  NewDesignEntries e;
  e.tandem = tabs_->currentIndex() == 1;
  e.panelCount = fourPanels_->isChecked() ? 4 : eightPanels_->isChecked() ? 8 : 6;
  const auto text = [this](const char* name) { return field(name)->text().toStdString(); };
  e.length = text("txtLength");
  e.width = text("txtBeam");
  e.paddlerWeight = text("txtPaddlerWeight");
  e.cockpitLength = text("txtCockpitLength");
  e.cockpitWidth = text("txtCockpitWidth");
  e.cockpitAftToCG = text("txtCockpitAftToCG");
  e.distanceBetweenCockpits = text("txtDistanceBetweenCockpits");
  e.paddler1Weight = text("txtPaddler1Weight");
  e.cockpit1Length = text("txtCockpit1Length");
  e.cockpit1Width = text("txtCockpit1Width");
  e.cockpit1AftToCG = text("txtCockpit1AftTocenterofgravity");
  e.paddler2Weight = text("txtPaddler2Weight");
  e.cockpit2Length = text("txtCockpit2Length");
  e.cockpit2Width = text("txtCockpit2Width");
  e.cockpit2AftToCG = text("txtCockpit2Afttocenterofgravity");
  return e;
}

// building_ makes Ok, Cancel and the close button do nothing while BuildNewDesign runs. A refused
// check shows the core's message and builds nothing.
void frmNew::ok() {
  if (building_) return;
  const NewDesignEntries e = entries();
  if (const std::optional<std::string> refused = CheckNewDesignEntries(e)) {
    platform::showMessage(*refused);
    return;
  }
  building_ = true;
  progress_->setValue(0);
  // The build runs inside this call, so the bar is repainted at once on each percent instead of
  // waiting for the event loop.
  const bool built = BuildNewDesign(ws_, e, [this](int percent) {
    progress_->setValue(percent);
    progress_->repaint();
  });
  building_ = false;
  // A build that could not start said why; the entries stay for another try.
  if (built) leave();
}

void frmNew::cancel() {
  if (building_) return;
  leave();
}

// onLeave may be unset; the dialog then just hides.
void frmNew::leave() {
  hide();
  if (onLeave) onLeave();
}

void frmNew::closeEvent(QCloseEvent* event) {
  // The frame's close button is a Cancel; the window is only hidden.
  event->ignore();
  // While a build runs, the close is refused outright and the dialog stays shown.
  if (!building_) leave();
}

}  // namespace kv
