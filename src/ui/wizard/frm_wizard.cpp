/*
 * A five-page boat wizard window laid out in twips on a stack of pages. User edits write straight
 * into state_. showState pushes state_ back into every control, with showing_ set so the control
 * handlers ignore that echo, and then redraws the current page's pictures. Next and Back pass
 * state_ with a fresh context from the workspace to WizardNext and WizardBack. finish runs
 * FinishWizard, and finishing_ blocks other buttons and closing until it returns. A units change
 * in the workspace converts the typed weights and cockpit sizes.
 */
#include "ui/wizard/frm_wizard.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

#include "core/app/wizard_finish.h"
#include "core/model/config_paths.h"
#include "core/wizard/imported_seed.h"
#include "core/wizard/wizard_editors.h"
#include "platform/bmp_loader.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "ui/app/shipped_picture.h"
#include "ui/app/window_geometry.h"

namespace kv {

namespace {

// Places a control by its twips, as the window was laid out.
void place(QWidget* w, double left, double top, double width, double height) {
  // Each axis uses its own twips-per-pixel ratio, so a control keeps its twip proportions on any
  // screen.
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  w->setGeometry(twipsToPixels(left, tx), twipsToPixels(top, ty), twipsToPixels(width, tx),
                 twipsToPixels(height, ty));
}

// The default height of 255 twips is one line of text. Bold is set on a copy of the label's font.
QLabel* label(QWidget* parent, const char* text, double left, double top, double width, bool bold = false,
              double height = 255) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  place(l, left, top, width, height);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, double left, double top) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  b->setObjectName(name);
  // Every button gets the same 2025 by 615 twip size. Only its position varies.
  place(b, left, top, 2025, 615);
  return b;
}

QLineEdit* textBox(QWidget* parent, const char* name, double left, double top, double width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  place(t, left, top, width, 315);
  return t;
}

// Range, default, tick spacing and steps all come from the SliderRange. The value is set here,
// before any handler is connected, so it writes nothing into state_.
QSlider* slider(QWidget* parent, const char* name, const SliderRange& r, double left, double top,
                double width) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setObjectName(name);
  s->setRange(r.minimum, r.maximum);
  s->setValue(r.defaultValue);
  s->setTickInterval(r.tickEvery);
  s->setTickPosition(QSlider::TicksBelow);
  s->setPageStep(r.largeStep);
  s->setSingleStep(r.smallStep);
  place(s, left, top, width, 450);
  return s;
}

QWidget* page(QStackedWidget* stack, const char* name) {
  auto* p = new QWidget(stack);
  p->setObjectName(name);
  // Pages stack in build order. showState picks a page by the integer value of state_.page, so the
  // constructor's build order fixes which page each value shows.
  stack->addWidget(p);
  return p;
}

QString unitText(const std::string& suffix) {
  // For example, a suffix of " lbs" becomes "lbs".
  QString t = QString::fromStdString(suffix).trimmed();
  return t;
}

// These are shared x positions for every page's Next and Back buttons and the top shared by all of
// them.
constexpr double kNextLeft = 10560;
constexpr double kBackLeft = 8400;
constexpr double kButtonTop = 5880;

}  // namespace

frmWizard::frmWizard(Workspace& ws, std::string programFolder)
    : QWidget(nullptr), ws_(ws), programFolder_(std::move(programFolder)) {
  setObjectName("frmWizard");
  setWindowTitle("Korvanel - Boat Wizard");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  // The window is fixed at 12720 by 7380 twips. The pages take the top 6615 twips, and Cancel sits
  // below them.
  setFixedSize(twipsToPixels(12720, tx), twipsToPixels(7380, ty));

  pages_ = new QStackedWidget(this);
  pages_->setObjectName("pages");
  place(pages_, 0, 0, 12675, 6615);
  buildGeneralPage();
  buildBowSternPage();
  buildDeckStylePage();
  buildSectionPage();
  buildDeckPage();
  // Cancel belongs to the window, not a page, so it shows on every page. It joins buttons_ so a
  // finish can disable it.
  cancel_ = button(this, "Command1", "Cancel", kNextLeft, 6660);
  buttons_.push_back(cancel_);
  connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });

  // The typed weights and cockpit sizes are shown in the units in force.
  for (const ConvertedText& t : startupConvertedTexts()) {
    // Only the wizard's boxes are filled. startupText renders each one in the units now in force.
    if (t.window != StartWindow::Wizard) continue;
    const std::string text = startupText(t, ws_.units);
    if (t.box == StartBox::PaddlerWeight) state_.txtPaddlerWeight = text;
    if (t.box == StartBox::Paddler2Weight) state_.TxtPaddler2Weight = text;
    if (t.box == StartBox::CargoWeight) state_.txtCargoWeight = text;
    if (t.box == StartBox::CockpitLength) state_.txtCockpitLength = text;
    if (t.box == StartBox::CockpitWidth) state_.txtCockpitWidth = text;
    if (t.box == StartBox::CockpitAftToCG) state_.txtCockpitAftToCG = text;
  }
  // The destructor drops this subscription. The texts are converted from the workspace's previous
  // units to its current ones.
  subscription_ = ws_.subscribe([this](Change what) {
    if (any(what, Change::Units)) convertUnits(ws_.previousUnits, ws_.units);
  });
  // The state is reset first, then its deck style is worked out with the loaded flag false, and
  // only then is everything shown.
  ResetForNewRun(state_);
  UpdateDeckStyle(state_, false);
  showState();
}

frmWizard::~frmWizard() { ws_.unsubscribe(subscription_); }

// ---- pages ---------------------------------------------------------------------------------

void frmWizard::buildGeneralPage() {
  QWidget* p = page(pages_, "frmWizard0");
  label(p, "General characteristics - fill in all that apply for your design", 240, 240, 9000, true);
  label(p, "Name of Boat", 240, 840, 2000);
  txtFileName_ = textBox(p, "txtFileName", 2400, 800, 4000);
  label(p, "Weight", 240, 1500, 2000, true);
  const char* rows[3] = {"Paddler 1 Weight", "Paddler 2 Weight", "Cargo Weight"};
  const char* names[3] = {"txtPaddlerWeight", "TxtPaddler2Weight", "txtCargoWeight"};
  const char* unitNames[3] = {"lblWeight1", "lblWeight2", "lblWeight3"};
  // These five arrays run in parallel. Entry i of each belongs to the same weight row.
  QLineEdit** boxes[3] = {&txtPaddlerWeight_, &TxtPaddler2Weight_, &txtCargoWeight_};
  std::string* texts[3] = {&state_.txtPaddlerWeight, &state_.TxtPaddler2Weight, &state_.txtCargoWeight};
  for (int i = 0; i < 3; ++i) {
    // Rows are 480 twips apart, at 1980, 2460 and 2940. Each box starts 40 twips above its label's
    // top.
    const double top = 1980 + 480 * i;
    label(p, rows[i], 480, top, 2300);
    *boxes[i] = textBox(p, names[i], 2880, top - 40, 1500);
    // "lbs" is only the starting text. showState replaces it with the workspace's weight suffix.
    lblWeight_[i] = label(p, "lbs", 4500, top, 800);
    lblWeight_[i]->setObjectName(unitNames[i]);
    std::string* text = texts[i];
    // textEdited fires only on user edits, not on setText. showState's writes therefore never echo
    // back into state_.
    connect(*boxes[i], &QLineEdit::textEdited, this, [text](const QString& t) { *text = t.toStdString(); });
  }
  connect(txtFileName_, &QLineEdit::textEdited, this,
          [this](const QString& t) { state_.txtFileName = t.toStdString(); });
  QLabel* hint = label(p,
                       "Remember, you can fine tune the positions of the points later. For now focus on # of "
                       "panels and general properties of the boat.",
                       240, 3840, 12000, false, 600);
  hint->setWordWrap(true);
  QPushButton* n = button(p, "Command6", "Next ->", kNextLeft, kButtonTop);
  buttons_.push_back(n);
  connect(n, &QPushButton::clicked, this, [this] { next(); });
}

void frmWizard::buildBowSternPage() {
  QWidget* p = page(pages_, "frmWizard1");
  auto* frame = new QGroupBox("Select Bow and Stern Styles", p);
  place(frame, 0, 0, 12675, 6615);
  label(frame, "Bow", 240, 360, 2000);
  label(frame, "Stern", 6360, 360, 2000);
  auto* bow = new QLabel(frame);
  bow->setObjectName("picBowStandard");
  place(bow, 120, 600, 6195, 1875);
  // The picture is made at the label's size, as placed just above.
  bow->setPixmap(ShippedPicture(programFolder_, "bow_standard.png", bow->size()));
  sternPictures_ = new QStackedWidget(frame);
  place(sternPictures_, 6360, 600, 6195, 1875);
  // Stack index 0 holds the standard stern and index 1 holds the transom stern, in the same order
  // as the combo's items.
  for (const char* name : {"picSternStandard", "picSternTransom"}) {
    auto* l = new QLabel(sternPictures_);
    l->setObjectName(name);
    l->setPixmap(ShippedPicture(
        programFolder_,
        name == std::string_view("picSternStandard") ? "stern_standard.png" : "stern_transom.png",
        sternPictures_->size()));
    sternPictures_->addWidget(l);
  }
  cmbStern_ = new QComboBox(frame);
  cmbStern_->setObjectName("cmbStern");
  cmbStern_->addItems({"Standard", "Transom"});
  place(cmbStern_, 6360, 2580, 2400, 315);
  // Any index other than 1, including -1 for no selection, shows the standard stern.
  connect(cmbStern_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (showing_) return;
    state_.sternIndex = i;
    sternPictures_->setCurrentIndex(i == 1 ? 1 : 0);
  });

  label(frame, "Length Over All", 240, 3060, 2100);
  lblFeet_ = label(frame, "", 2400, 3060, 5000);
  lblFeet_->setObjectName("lblFeet");
  SliderLength_ = slider(frame, "SliderLength", kSliderLength, 240, 3360, 7000);
  label(frame, "Beam Over All", 240, 3900, 2100);
  lblBeamFeet_ = label(frame, "", 2400, 3900, 5000);
  lblBeamFeet_->setObjectName("lblBeamFeet");
  SliderBeam_ = slider(frame, "SliderBeam", kSliderBeam, 240, 4200, 7000);
  LblBeamLengthPercent_ = label(frame, "", 240, 4740, 7000);
  LblBeamLengthPercent_->setObjectName("LblBeamLengthPercent");
  SliderBeamAtLengthPercent_ =
      slider(frame, "SliderBeamAtLengthPercent", kSliderBeamAtLengthPercent, 240, 5040, 7000);
  // Length writes both sliderLength and boatLength. showState builds lblFeet from boatLength.
  connect(SliderLength_, &QSlider::valueChanged, this, [this](int v) {
    if (showing_) return;
    state_.sliderLength = v;
    state_.boatLength = v;
    lblFeet_->setText(QString::fromStdString(FeetInchesMetresText(v)));
  });
  connect(SliderBeam_, &QSlider::valueChanged, this, [this](int v) {
    if (showing_) return;
    state_.sliderBeam = v;
    lblBeamFeet_->setText(QString::fromStdString(FeetInchesMetresText(v)));
  });
  connect(SliderBeamAtLengthPercent_, &QSlider::valueChanged, this, [this](int v) {
    if (showing_) return;
    state_.sliderBeamAtLengthPercent = v;
    LblBeamLengthPercent_->setText(QString::fromStdString(BeamLengthPercentText(v)));
  });

  QPushButton* b = button(frame, "Command10", "<- Back", kBackLeft, kButtonTop);
  QPushButton* n = button(frame, "Command2", "Next ->", kNextLeft, kButtonTop);
  buttons_.insert(buttons_.end(), {b, n});
  connect(b, &QPushButton::clicked, this, [this] { back(); });
  connect(n, &QPushButton::clicked, this, [this] { next(); });
}

void frmWizard::buildDeckStylePage() {
  QWidget* p = page(pages_, "frmWizard15");
  picDeckStyle_ = new QLabel(p);
  picDeckStyle_->setObjectName("pic_WizardDeckStyle");
  // The label fills white behind the picture that showDeckStylePicture sets on it.
  picDeckStyle_->setAutoFillBackground(true);
  picDeckStyle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette pal = picDeckStyle_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  picDeckStyle_->setPalette(pal);
  place(picDeckStyle_, 390, 120, 11895, 2415);

  auto* lines = new QGroupBox("Deck Lines Originate From ...", p);
  place(lines, 390, 2700, 3600, 1200);
  optCenterline_ = new QRadioButton("Centerline", lines);
  optCenterline_->setObjectName("optCenterline");
  place(optCenterline_, 240, 360, 3000, 300);
  optEdge_ = new QRadioButton("Outer Edge", lines);
  optEdge_->setObjectName("optEdge");
  place(optEdge_, 240, 720, 3000, 300);

  auto* deck = new QGroupBox("Deck Style...", p);
  place(deck, 4200, 2700, 3900, 1800);
  // Each deck-style radio button is paired with its DeckOption. Rows sit 340 twips apart, starting
  // at 360.
  const struct {
    QRadioButton** box;
    const char* name;
    const char* text;
    DeckOption option;
  } options[] = {{&optOneCockpit_, "optOneCockpit", "Kayak Cockpit", DeckOption::KayakCockpit},
                 {&optOneRecessedCockpit_, "optOneRecessedCockpit", "Recessed Kayak Cockpit",
                  DeckOption::RecessedKayakCockpit},
                 {&optCoveredEnds_, "optCoveredEnds", "Covered Ends", DeckOption::CoveredEnds},
                 {&optCoveredDeck_, "optCoveredDeck", "Covered Deck (No Cockpit)", DeckOption::CoveredDeck}};
  double top = 360;
  for (const auto& o : options) {
    *o.box = new QRadioButton(o.text, deck);
    (*o.box)->setObjectName(o.name);
    place(*o.box, 240, top, 3500, 300);
    top += 340;
    const DeckOption option = o.option;
    // toggled fires for the button going off as well as the one going on. Skipping `!on` makes
    // each choice run once. showState then refreshes the picture, the cockpit frame and the finish
    // state.
    connect(*o.box, &QRadioButton::toggled, this, [this, option](bool on) {
      if (showing_ || !on) return;
      state_.deckOption = option;
      UpdateDeckStyle(state_, ws_.design.yakLoaded() != 0);
      showState();
    });
  }
  // The deck-lines buttons follow the same pattern as the deck-style buttons, in their own group
  // box, so they are exclusive only with each other.
  for (auto [box, value] :
       {std::pair{optCenterline_, DeckLines::Centerline}, {optEdge_, DeckLines::OuterEdge}}) {
    const DeckLines v = value;
    connect(box, &QRadioButton::toggled, this, [this, v](bool on) {
      if (showing_ || !on) return;
      state_.deckLines = v;
      UpdateDeckStyle(state_, ws_.design.yakLoaded() != 0);
      showState();
    });
  }

  // showState hides this group when state_.cockpitFrameVisible is false.
  frmWizardCockpit_ = new QGroupBox("Cockpit", p);
  frmWizardCockpit_->setObjectName("frmWizardCockpit");
  place(frmWizardCockpit_, 8300, 2700, 3900, 1800);
  const struct {
    QLineEdit** box;
    const char* name;
    const char* text;
    std::string* value;
  } sizes[] = {{&txtCockpitLength_, "txtCockpitLength", "Length", &state_.txtCockpitLength},
               {&txtCockpitWidth_, "txtCockpitWidth", "Width", &state_.txtCockpitWidth},
               {&txtCockpitAftToCG_, "txtCockpitAftToCG", "Cockpit Aft to CG", &state_.txtCockpitAftToCG}};
  top = 360;
  for (const auto& sz : sizes) {
    label(frmWizardCockpit_, sz.text, 120, top, 2000);
    *sz.box = textBox(frmWizardCockpit_, sz.name, 2200, top - 40, 1500);
    std::string* value = sz.value;
    // As with the weights, only user edits write into state_.
    connect(*sz.box, &QLineEdit::textEdited, this, [value](const QString& t) { *value = t.toStdString(); });
    top += 420;
  }

  QPushButton* b = button(p, "Command7", "<- Back", kBackLeft, kButtonTop);
  QPushButton* n = button(p, "Command3", "Next ->", kNextLeft, kButtonTop);
  buttons_.insert(buttons_.end(), {b, n});
  connect(b, &QPushButton::clicked, this, [this] { back(); });
  connect(n, &QPushButton::clicked, this, [this] { next(); });
}

void frmWizard::buildSectionPage() {
  QWidget* p = page(pages_, "frmWizard2");
  picFront_ = new platform::PictureWidget(p);
  picFront_->setObjectName("picWizardFrontView");
  place(picFront_, 120, 120, 8100, 6300);
  // The section picture redraws only when SectionMouseMove returns true.
  picFront_->onMouseDown = [this](const MouseEvent&) { SectionMouseDown(state_); };
  picFront_->onMouseMove = [this](const MouseEvent& e) {
    if (SectionMouseMove(state_, e.x, e.y)) drawFrontView();
  };
  picFront_->onMouseUp = [this](const MouseEvent&) { SectionMouseUp(state_); };
  // A resize redraws only while the section page is current. A hidden page's picture is drawn when
  // its page is shown.
  picFront_->onResize = [this](int, int) {
    if (state_.page == WizardPage::Section) drawFrontView();
  };

  const struct {
    const char* text;
    QColor colour;
  } legend[] = {{"Outermost Edge of Hull", QColor(0, 0, 255)},
                {"Bow", QColor(0, 255, 0)},
                {"Stern", QColor(255, 0, 255)}};
  double top = 360;
  for (const auto& l : legend) {
    auto* bar = new QFrame(p);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, l.colour);
    bar->setPalette(pal);
    // Each legend bar is a 600 by 60 twip strip, 90 twips below its label's top. Rows are 480
    // twips apart.
    place(bar, 8400, top + 90, 600, 60);
    label(p, l.text, 9120, top, 3400);
    top += 480;
  }
  label(p, "Number Of Hull Panels", 8400, 2400, 3400);
  SliderHullPanels_ = slider(p, "SliderHullPanels", kSliderHullPanels, 8400, 2700, 4000);
  // The slider value is stored twice, as sliderHullPanels and hullPanelCount, and the front view
  // is redrawn at once.
  connect(SliderHullPanels_, &QSlider::valueChanged, this, [this](int v) {
    if (showing_) return;
    state_.sliderHullPanels = v;
    state_.hullPanelCount = v;
    drawFrontView();
  });
  QPushButton* b = button(p, "Command5", "<- Back", kBackLeft, kButtonTop);
  QPushButton* n = button(p, "Command4", "Next ->", kNextLeft, kButtonTop);
  buttons_.insert(buttons_.end(), {b, n});
  connect(b, &QPushButton::clicked, this, [this] { back(); });
  connect(n, &QPushButton::clicked, this, [this] { next(); });
}

void frmWizard::buildDeckPage() {
  QWidget* p = page(pages_, "frmWizard3");
  picTop_ = new platform::PictureWidget(p);
  picTop_->setObjectName("picWizardTopView");
  place(picTop_, 120, 120, 12435, 2700);
  picSide_ = new platform::PictureWidget(p);
  picSide_->setObjectName("picWizardSideView");
  place(picSide_, 120, 2940, 12435, 2700);
  // Drags on either deck picture redraw both pictures, and only when the handler returns true.
  picSide_->onMouseDown = [this](const MouseEvent&) { SideMouseDown(state_); };
  picSide_->onMouseMove = [this](const MouseEvent& e) {
    if (SideMouseMove(state_, e.x, e.y)) drawDeckViews();
  };
  picSide_->onMouseUp = [this](const MouseEvent&) {
    if (SideMouseUp(state_)) drawDeckViews();
  };
  picTop_->onMouseDown = [this](const MouseEvent&) { TopMouseDown(state_); };
  picTop_->onMouseMove = [this](const MouseEvent& e) {
    if (TopMouseMove(state_, e.x, e.y)) drawDeckViews();
  };
  picTop_->onMouseUp = [this](const MouseEvent&) {
    if (TopMouseUp(state_)) drawDeckViews();
  };
  for (platform::PictureWidget* w : {picTop_, picSide_}) {
    // Both pictures redraw, but only while the deck page is current.
    w->onResize = [this](int, int) {
      if (state_.page == WizardPage::Deck) drawDeckViews();
    };
  }

  label(p, "Number of deck panels", 120, 5820, 2200);
  sldrNumberOfDeckPanels_ = slider(p, "sldrNumberOfDeckPanels", kSliderDeckPanels, 2400, 5760, 2800);
  connect(sldrNumberOfDeckPanels_, &QSlider::valueChanged, this, [this](int v) {
    if (showing_) return;
    state_.sliderDeckPanels = v;
    drawDeckViews();
  });
  // showFinishNote fills this label. It wraps within its 700-twip height.
  finishNote_ = label(p, "", 5400, 5760, 2900, false, 700);
  finishNote_->setObjectName("lblFinishNote");
  finishNote_->setWordWrap(true);
  QPushButton* b = button(p, "Command9", "<- Back", kBackLeft, kButtonTop);
  // The last page's "Next ->" button runs finish(). showState enables it.
  finish_ = button(p, "Command8", "Next ->", kNextLeft, kButtonTop);
  buttons_.insert(buttons_.end(), {b, finish_});
  connect(b, &QPushButton::clicked, this, [this] { back(); });
  connect(finish_, &QPushButton::clicked, this, [this] { finish(); });
}

// ---- showing the state -------------------------------------------------------------------------

WizardContext frmWizard::context() {
  // Called afresh by each Next and Back. The context reflects the design and units at that moment.
  WizardContext c;
  c.yakLoaded = ws_.design.yakLoaded() != 0;
  if (c.yakLoaded) {
    // The seed is kept in a member because c.imported points at it. That pointer holds only until
    // the next call to context().
    importedSeed_ = ImportedSeedOf(*ws_.design.imported);
    c.imported = &importedSeed_;
  }
  // The imported-hull style builds its deck and hull on the open design's
  // imported hull; a design without one leaves nothing of an earlier one.
  state_.imported = c.yakLoaded ? std::make_shared<const ImportedDesign>(*ws_.design.imported) : nullptr;
  c.weightUnitFactor = ws_.units.weightUnitFactor;
  c.weightUnitSuffix = ws_.units.weightUnitSuffix;
  c.lengthUnitFactor = ws_.units.lengthUnitFactor;
  c.designsFolder = designsFolderPath();
  return c;
}

void frmWizard::showState() {
  // While showing_ is set, the slider, combo and radio handlers return at once. The setValue,
  // setCurrentIndex and setChecked calls below therefore write nothing back into state_ and draw
  // nothing.
  showing_ = true;
  const WizardState& s = state_;
  // Only a box whose text differs is rewritten, so a matching box keeps its cursor position.
  auto setText = [](QLineEdit* box, const std::string& text) {
    if (box->text().toStdString() != text) box->setText(QString::fromStdString(text));
  };
  setText(txtFileName_, s.txtFileName);
  setText(txtPaddlerWeight_, s.txtPaddlerWeight);
  setText(TxtPaddler2Weight_, s.TxtPaddler2Weight);
  setText(txtCargoWeight_, s.txtCargoWeight);
  setText(txtCockpitLength_, s.txtCockpitLength);
  setText(txtCockpitWidth_, s.txtCockpitWidth);
  setText(txtCockpitAftToCG_, s.txtCockpitAftToCG);
  for (QLabel* l : lblWeight_) l->setText(unitText(ws_.units.weightUnitSuffix));
  cmbStern_->setCurrentIndex(s.sternIndex);
  // The stern picture is set directly here because the combo's handler is muted.
  sternPictures_->setCurrentIndex(s.sternIndex == 1 ? 1 : 0);
  SliderLength_->setValue(s.sliderLength);
  SliderBeam_->setValue(s.sliderBeam);
  SliderBeamAtLengthPercent_->setValue(s.sliderBeamAtLengthPercent);
  SliderHullPanels_->setValue(s.sliderHullPanels);
  sldrNumberOfDeckPanels_->setValue(s.sliderDeckPanels);
  // The length label is built from boatLength, while the beam label is built from sliderBeam.
  lblFeet_->setText(QString::fromStdString(FeetInchesMetresText(s.boatLength)));
  lblBeamFeet_->setText(QString::fromStdString(FeetInchesMetresText(s.sliderBeam)));
  LblBeamLengthPercent_->setText(QString::fromStdString(BeamLengthPercentText(s.sliderBeamAtLengthPercent)));
  optCenterline_->setChecked(s.deckLines == DeckLines::Centerline);
  optEdge_->setChecked(s.deckLines == DeckLines::OuterEdge);
  optOneCockpit_->setChecked(s.deckOption == DeckOption::KayakCockpit);
  optOneRecessedCockpit_->setChecked(s.deckOption == DeckOption::RecessedKayakCockpit);
  optCoveredEnds_->setChecked(s.deckOption == DeckOption::CoveredEnds);
  optCoveredDeck_->setChecked(s.deckOption == DeckOption::CoveredDeck);
  frmWizardCockpit_->setVisible(s.cockpitFrameVisible);
  // Selecting the page comes last in the muted block. The pictures below are drawn only after
  // showing_ is cleared.
  pages_->setCurrentIndex(static_cast<int>(s.page));
  showing_ = false;

  showDeckStylePicture();
  // Only the current page's pictures are drawn.
  if (s.page == WizardPage::Section) drawFrontView();
  if (s.page == WizardPage::Deck) drawDeckViews();
  // Finishing is enabled only when a generator exists for the deck style and no finish is running.
  const bool buildable = FindWizardGenerator(s.deckStyle) != nullptr;
  finish_->setEnabled(buildable && !finishing_);
  showFinishNote();
}

void frmWizard::showDeckStylePicture() {
  const QSize size = picDeckStyle_->size();
  // The BMP at the style's picture name is tried first, then a PNG with the same stem. For
  // example, "style.bmp" becomes "style.png". A name without a dot gets ".png" appended, because
  // left(-1) keeps the whole string.
  QImage image = platform::loadBmp(joinPath(programFolder_, state_.deckStylePicture));
  if (image.isNull()) {
    // The program ships its pictures as PNG under the same names.
    const QString name = QString::fromStdString(state_.deckStylePicture);
    const QString png = name.left(name.lastIndexOf('.')) + ".png";
    image.load(QString::fromStdString(joinPath(programFolder_, png.toStdString())), "PNG");
  }
  if (image.isNull()) {
    // The style's own picture is not shipped yet: a plain card naming the choice.
    image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const char* deck[] = {"Kayak Cockpit", "Recessed Kayak Cockpit", "Covered Ends",
                          "Covered Deck (No Cockpit)"};
    const QString text = QString("%1, %2 stern, deck lines from the %3")
                             .arg(deck[static_cast<int>(state_.deckOption)])
                             .arg(state_.sternIsTransom ? "transom" : "standard")
                             .arg(state_.deckLines == DeckLines::Centerline ? "centerline" : "outer edge");
    painter.drawText(image.rect(), Qt::AlignCenter, text);
  }
  picDeckStyle_->setPixmap(QPixmap::fromImage(image));
}

void frmWizard::drawFrontView() {
  // The view is drawn into the picture's surface, and update() then schedules the widget's
  // repaint.
  DrawWizardFrontView(state_, picFront_->surface(), ws_.units.lengthUnitFactor);
  picFront_->update();
}

void frmWizard::drawDeckViews() {
  DrawWizardDeckViews(state_, &picTop_->surface(), &picSide_->surface(), ws_.units.lengthUnitFactor);
  picTop_->update();
  picSide_->update();
  // The note is refreshed after drawing, so it shows whatever seam error the drawing left in
  // state_.
  showFinishNote();
}

void frmWizard::showFinishNote() {
  // A deck whose seams cannot be placed says so where the finish is.
  if (!state_.seamError.empty()) {
    finishNote_->setText(QString::fromStdString(state_.seamError));
    return;
  }
  finishNote_->setText(FindWizardGenerator(state_.deckStyle) ? QString() : QString(kNoGeneratorMessage));
}

void frmWizard::convertUnits(const DisplayUnits& from, const DisplayUnits& to) {
  // Each text passes through convertUnitText twice, first with the old factor and then with the
  // new one.
  auto convert = [](std::string& text, double oldFactor, double newFactor) {
    text = convertUnitText(convertUnitText(text, oldFactor, false, false), newFactor, true, false);
  };
  // Weights use the weight factors and the three cockpit sizes use the length factors.
  for (std::string* t : {&state_.txtPaddlerWeight, &state_.TxtPaddler2Weight, &state_.txtCargoWeight}) {
    convert(*t, from.weightUnitFactor, to.weightUnitFactor);
  }
  for (std::string* t : {&state_.txtCockpitLength, &state_.txtCockpitWidth, &state_.txtCockpitAftToCG}) {
    convert(*t, from.lengthUnitFactor, to.lengthUnitFactor);
  }
  // This refreshes the boxes and the weight unit labels with the converted texts.
  showState();
}

// ---- the flow ------------------------------------------------------------------------------------

void frmWizard::openForNewRun() {
  // Every opening starts over from a reset state.
  ResetForNewRun(state_);
  showState();
  show();
  raise();
  activateWindow();
}

void frmWizard::next() {
  // While a finish is running, Next, Back and Cancel do nothing.
  if (finishing_) return;
  const std::string message = WizardNext(state_, context());
  // An empty message means WizardNext has nothing to report. The state is shown either way.
  if (!message.empty()) platform::showMessage(message);
  showState();
}

void frmWizard::back() {
  if (finishing_) return;
  WizardBack(state_, context());
  showState();
}

void frmWizard::cancel() {
  if (finishing_) return;
  leave();
}

void frmWizard::leave() {
  // The window is hidden, not closed. onLeave is called only when it is set.
  hide();
  if (onLeave) onLeave();
}

void frmWizard::setButtonsEnabled(bool enabled) {
  // buttons_ holds Cancel and every page's Back and Next buttons, including the finish button.
  for (QPushButton* b : buttons_) b->setEnabled(enabled);
}

void frmWizard::finish() {
  if (finishing_) return;
  // The flag and the disabled buttons cover the whole of FinishWizard. Its callback asks a yes/no
  // question about replacing an existing design file.
  finishing_ = true;
  setButtonsEnabled(false);
  const FinishOutcome outcome = FinishWizard(
      ws_, state_, FindWizardGenerator(state_.deckStyle),
      [](const std::string& path) {
        return platform::showMessage(ReplaceDesignQuestion(path), platform::MessageButtons::YesNo) ==
               platform::MessageAnswer::Yes;
      },
      confirmDiscard);
  // The flag and buttons are restored before any message is shown. showState then re-derives the
  // finish button's enabled state from the generator lookup.
  finishing_ = false;
  setButtonsEnabled(true);
  if (outcome == FinishOutcome::NoGenerator) platform::showMessage(kNoGeneratorMessage);
  showState();
  // finishCloses decides from the outcome whether the wizard leaves.
  if (finishCloses(outcome)) leave();
}

void frmWizard::closeEvent(QCloseEvent* event) {
  // Closing is refused while a finish is running, so the window stays open.
  if (finishing_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  // Unlike leave(), the base handler closes the window here. The close is then marked as the
  // user's before onLeave is called.
  closedByUser_ = true;
  if (onLeave) onLeave();
}

}  // namespace kv
