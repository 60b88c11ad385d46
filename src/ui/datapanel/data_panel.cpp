/*
 * Builds and runs the data panel, a tool window with a pointer and water-level strip above a set
 * of tabs. PanelTabs supplies the tabs, and TabRows lays out each tab's rows, registering every
 * named control in controls_. The controls are then found by name to wire their clicks to the
 * workspace commands. The panel subscribes to workspace changes, and showChange chooses which show
 * methods each change needs. activate runs on show, on activation, and on a replaced design while
 * the panel is visible; it re-applies cockpit-dependent enabling, tab visibility, inputs, unit
 * labels and compartment switches.
 */
#include "ui/datapanel/data_panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <array>

#include "core/app/data_panel_commands.h"
#include "platform/screen.h"
#include "ui/app/window_geometry.h"

namespace kv {

namespace {

// A tool window without a close box, not in the task bar; View > Data shows
// and hides it.
constexpr Qt::WindowFlags kPanelFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The "Visible" boxes take the colour of the mark they switch.
const QColor kRed(192, 0, 0);
const QColor kBlue(0, 0, 192);
const QColor kGreen(0, 128, 0);

// The narrowest a box gets, in pixels.
constexpr int kValueWidth = 56;

// The controls the panel disables for a design with one cockpit.
constexpr std::array<const char*, 8> kSecondCockpitControls = {
    "TxtPaddler2Weight", "Command13",        "Command14",         "Command15",
    "Command16",         "txtCockpit2Width", "txtCockpit2Length", "txtCockpit2AfttoCG"};

// The Set buttons with their boxes, by the parameter they set.
struct SetControls {
  ParamOp op;
  const char* button;
  const char* box;
};
// Ties each parameter to its Set button and the box that button reads. The click wiring, setBoxOf
// and showInputs all search this table, so a box missing from it is never set or filled. Command1
// and txtWaterLevel are built in the strip above the tabs, not in a tab.
constexpr std::array<SetControls, kSetButtonCount> kSetControls = {{
    {ParamOp::WaterLevel, "Command1", "txtWaterLevel"},
    {ParamOp::HullLength, "Command5", "txtKayakLength"},
    {ParamOp::Width, "Command10", "txtKayakWidth"},
    {ParamOp::Height, "Command23", "txtKayakHeight"},
    {ParamOp::EntryStation, "Command6", "txtStartMeasuredFrom"},
    {ParamOp::ExitStation, "Command11", "txtEndMeasuredFrom"},
    {ParamOp::Paddler1Weight, "Command2", "txtPaddlerWeight"},
    {ParamOp::Paddler2Weight, "Command13", "TxtPaddler2Weight"},
    {ParamOp::CargoWeight, "Command3", "txtCargoWeight"},
    {ParamOp::MaterialWeight, "Command4", "txtMaterialWeightPerSquareFoot"},
    {ParamOp::CockpitDistance, "Command12", "txtDistanceBetweenCockpits"},
    {ParamOp::Cockpit1Length, "Command7", "txtCockpitLength"},
    {ParamOp::Cockpit1Width, "Command8", "txtCockpitWidth"},
    {ParamOp::Cockpit1AftToCG, "Command9", "txtCockpitAftToCG"},
    {ParamOp::Cockpit2Length, "Command14", "txtCockpit2Length"},
    {ParamOp::Cockpit2Width, "Command15", "txtCockpit2Width"},
    {ParamOp::Cockpit2AftToCG, "Command16", "txtCockpit2AfttoCG"},
}};

// Searches the table in order and returns nullptr for a parameter with no Set box; showInputs
// skips such a parameter.
const char* setBoxOf(ParamOp op) {
  for (const SetControls& c : kSetControls) {
    if (c.op == op) return c.box;
  }
  return nullptr;
}

// Indexed by axis, 0 to 2 for X, Y and Z, in step with kCoordinateButtons; build and showSelection
// pair the two arrays by this index.
constexpr std::array<const char*, 3> kCoordinateBoxes = {"txtSelectedVertexX", "txtSelectedVertexY",
                                                         "txtSelectedVertexZ"};
constexpr std::array<const char*, 3> kCoordinateButtons = {"cmdSelectedVertexX", "cmdSelectedVertexY",
                                                           "cmdSelectedVertexZ"};

// One tab's rows: a caption, the value (a box or a read-out), and beside it
// a Set button, a check box or a unit.
class TabRows {
 public:
  // Creates the page as a child of the tab widget and adds it as a tab at once. Rows then fill
  // grid_ from the top, with row_ holding the next free row. Columns 0 and 1 share spare width
  // equally; column 2 keeps its natural width.
  TabRows(PanelTabs* tabs, const QString& caption, std::map<QString, QWidget*>& controls)
      : page_(new QWidget(tabs)), grid_(new QGridLayout(page_)), controls_(controls) {
    grid_->setContentsMargins(4, 4, 4, 4);
    grid_->setHorizontalSpacing(4);
    grid_->setVerticalSpacing(3);
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, 1);
    tabs->addTab(page_, caption);
  }
  // The stretch on the row after the last one pushes every row to the top of the page. build
  // scopes each TabRows in its own block, so the stretch lands once that tab is complete and
  // before the next is built.
  ~TabRows() { grid_->setRowStretch(row_, 1); }
  TabRows(const TabRows&) = delete;
  TabRows& operator=(const TabRows&) = delete;

  // A box with its Set button, and a unit label when named.
  // A box with its Set button. With a unit label the caption takes a line
  // of its own and the box the width of two columns: a weight in kilograms
  // runs to many digits.
  void input(const QString& caption, const char* boxName, const char* setName,
             const char* unitName = nullptr) {
    // The caption does not advance row_ itself; with a unit, the increment on the next line moves
    // the box below the caption.
    label(caption, unitName != nullptr);
    if (unitName) ++row_;
    auto* e = add(new QLineEdit(page_), boxName);
    e->setMinimumWidth(kValueWidth);
    grid_->addWidget(e, row_, unitName ? 0 : 1, 1, unitName ? 2 : 1);
    auto* side = new QWidget(page_);
    auto* h = new QHBoxLayout(side);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(setButton(setName));
    if (unitName) h->addWidget(add(new QLabel(side), unitName));
    h->addStretch(1);
    // The Set button, and any unit after it, sit in column 2 of the box's row; the increment here
    // passes only the box's row.
    grid_->addWidget(side, row_++, 2);
  }
  // A read-out, with a "Visible" box or a unit beside it when named; else
  // it takes the width of both columns. It takes the width its text needs:
  // no figure is cut off.
  void readOut(const QString& caption, const char* name, const char* checkName = nullptr,
               const QColor& colour = {}) {
    // With no check name, side stays null and readOutBeside spreads the value over columns 1 and
    // 2.
    QWidget* side = checkName ? checkBox(checkName, "Visible", colour) : nullptr;
    readOutBeside(caption, name, side);
  }
  void readOutWithUnit(const QString& caption, const char* name, const char* unitName, const char* unitText) {
    // The unit label is registered by name, so showUnitLabels later replaces the unitText given
    // here with the current weight suffix.
    readOutBeside(caption, name, add(new QLabel(unitText, page_), unitName));
  }
  // Headings, check rows and lines each take a row of their own and span all three columns.
  void heading(const QString& text) {
    auto* l = new QLabel(text, page_);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    grid_->addWidget(l, row_++, 0, 1, 3);
  }
  QCheckBox* checkRow(const char* name, const QString& text) {
    QCheckBox* c = checkBox(name, text, {});
    grid_->addWidget(c, row_++, 0, 1, 3);
    return c;
  }
  void line() {
    auto* f = new QFrame(page_);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    grid_->addWidget(f, row_++, 0, 1, 3);
  }
  // A caption in the first column, or across all three.
  QLabel* label(const QString& caption, bool wholeRow = false) {
    // Word wrap lets a long caption break onto several lines instead of widening column 0. label
    // leaves row_ alone, so the caller's value shares the row.
    auto* l = new QLabel(caption, page_);
    l->setWordWrap(true);
    grid_->addWidget(l, row_, 0, 1, wholeRow ? 3 : 1);
    return l;
  }
  QWidget* page() const { return page_; }

 private:
  void readOutBeside(const QString& caption, const char* name, QWidget* side) {
    label(caption);
    auto* value = new QLabel(page_);
    value->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // No fixed narrowest width: the layout then keeps the width of the
    // label's text, whatever figure it shows, and wraps the captions first.
    value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The value spans two columns when nothing sits beside it. Vertical centring keeps a one-line
    // value level with a caption that has wrapped onto several lines.
    grid_->addWidget(add(value, name), row_, 1, 1, side ? 1 : 2, Qt::AlignVCenter);
    if (side) grid_->addWidget(side, row_, 2);
    ++row_;
  }
  // Every named control goes into the shared map, which is how DataPanel::control finds it. A name
  // used twice would leave only the later widget reachable.
  template <class W>
  W* add(W* w, const char* name) {
    w->setObjectName(name);
    controls_[name] = w;
    return w;
  }
  QPushButton* setButton(const char* name) {
    auto* b = add(new QPushButton("Set", page_), name);
    // Capped at the width of "Set" plus 16 px, so the button stays narrow and the box keeps the
    // space.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance("Set") + 16);
    return b;
  }
  QCheckBox* checkBox(const char* name, const QString& text, const QColor& colour) {
    auto* c = add(new QCheckBox(text, page_), name);
    // A default QColor is invalid and leaves the style alone. Otherwise a style sheet colours the
    // text by its hex name; kRed, for example, becomes #c00000.
    if (colour.isValid()) c->setStyleSheet(QString("QCheckBox { color: %1; }").arg(colour.name()));
    return c;
  }

  QWidget* page_;
  QGridLayout* grid_;
  std::map<QString, QWidget*>& controls_;
  int row_ = 0;
};

}  // namespace

// ---- PanelTabs ---------------------------------------------------------------------

PanelTabs::PanelTabs(QWidget* parent) : QWidget(parent) {
  // A strip of checkable tool buttons above a stacked widget serves as the tab bar. The exclusive
  // group keeps at most one button checked, and a click selects the page whose index equals the
  // button's id.
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  strip_ = new QGridLayout;
  strip_->setSpacing(0);
  v->addLayout(strip_);
  stack_ = new QStackedWidget(this);
  stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  v->addWidget(stack_, 1);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { setCurrentIndex(id); });
}

// The button's id is the number of tabs before this one, which keeps ids, buttons_, visible_ and
// the stacked pages in step by index. The first tab added becomes current, and every addition
// rebuilds the strip.
void PanelTabs::addTab(QWidget* page, const QString& caption) {
  auto* b = new QToolButton(this);
  b->setText(caption);
  b->setCheckable(true);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  group_->addButton(b, count());
  buttons_.push_back(b);
  visible_.push_back(true);
  stack_->addWidget(page);
  if (count() == 1) setCurrentIndex(0);
  arrange();
}

// Out-of-range indices give an empty text here and nullptr from tabButton.
QString PanelTabs::tabText(int i) const { return i >= 0 && i < count() ? buttons_[i]->text() : QString(); }

QToolButton* PanelTabs::tabButton(int i) const { return i >= 0 && i < count() ? buttons_[i] : nullptr; }

void PanelTabs::setTabVisible(int i, bool visible) {
  // An index of -1, as tabIndex returns for an unknown caption, does nothing. So does a request
  // that changes nothing.
  if (i < 0 || i >= count() || visible_[i] == visible) return;
  visible_[i] = visible;
  arrange();
  // A hidden tab's page gives way to the first tab shown.
  if (!visible && currentIndex() == i) {
    // If no tab remains visible, the hidden page stays current.
    for (int k = 0; k < count(); ++k) {
      if (visible_[k]) {
        setCurrentIndex(k);
        break;
      }
    }
  }
}

bool PanelTabs::isTabVisible(int i) const { return i >= 0 && i < count() && visible_[i]; }

// Out-of-range indices are ignored. Checking the button keeps the strip in step when code chooses
// the page rather than a click.
void PanelTabs::setCurrentIndex(int i) {
  if (i < 0 || i >= count()) return;
  stack_->setCurrentIndex(i);
  buttons_[i]->setChecked(true);
}

int PanelTabs::currentIndex() const { return stack_->currentIndex(); }

// Lays out the visible buttons three to a row in order, so a hidden tab leaves no gap. With all
// seven tabs shown, Selection sits at row 2, column 0; with Seats hidden it moves to row 1, column
// 2.
void PanelTabs::arrange() {
  // Every button is removed first, so the grid positions are rebuilt from nothing on each call.
  for (QToolButton* b : buttons_) strip_->removeWidget(b);
  int place = 0;
  for (int i = 0; i < count(); ++i) {
    buttons_[i]->setVisible(visible_[i]);
    if (!visible_[i]) continue;
    strip_->addWidget(buttons_[i], place / 3, place % 3);
    ++place;
  }
}

// ---- DataPanel -----------------------------------------------------------------------

DataPanel::DataPanel(Workspace& ws) : QWidget(nullptr, kPanelFlags), ws_(ws) {
  setObjectName("frmInfo");
  setWindowTitle("Korvanel");
  build();
  // The width is fixed from kDataPanelWidth in twips, and the height starts at the full screen
  // height converted to pixels.
  const int width = twipsToPixels(kDataPanelWidth, platform::twipsPerPixelX());
  setFixedWidth(width);
  resize(width, twipsToPixels(platform::screenHeightTwips(), platform::twipsPerPixelY()));
  // The subscription stays active until the destructor. The calls that follow fill the controls
  // once from the current workspace; the X and Y read-outs stay empty until a Cursor change.
  subscription_ = ws_.subscribe([this](Change what) { showChange(what); });
  showInputs();
  showReadOuts();
  showSelection();
  showCheckBoxes();
  showUnitLabels();
}

// Unsubscribing keeps the workspace from calling a lambda that holds this destroyed panel.
DataPanel::~DataPanel() { ws_.unsubscribe(subscription_); }

void DataPanel::build() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(4, 4, 4, 4);
  top->setSpacing(4);

  // The strip above the tabs: where the pointer is, the water level and its
  // search.
  auto* strip = new QGridLayout;
  strip->setHorizontalSpacing(4);
  // The strip's controls go into the same map as the tabs' controls, so lookup by name works the
  // same for both.
  auto add = [this](QWidget* w, const char* name) {
    w->setObjectName(name);
    controls_[name] = w;
    return w;
  };
  auto pointer = [&](const char* name) {
    auto* l = new QLabel(this);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return add(l, name);
  };
  strip->addWidget(new QLabel("X", this), 0, 0);
  strip->addWidget(pointer("txtX"), 0, 1);
  strip->addWidget(new QLabel("Y", this), 0, 2);
  strip->addWidget(pointer("txtY"), 0, 3, 1, 2);
  strip->addWidget(new QLabel("Water Level", this), 1, 0, 1, 2);
  strip->addWidget(add(new QLineEdit(this), "txtWaterLevel"), 1, 2, 1, 2);
  // Command1 is built here beside the water-level box, but it is listed in kSetControls, so the
  // loop below wires it like the tab buttons.
  auto* setLevel = add(new QPushButton("Set", this), "Command1");
  setLevel->setMaximumWidth(setLevel->fontMetrics().horizontalAdvance("Set") + 16);
  strip->addWidget(setLevel, 1, 4);
  auto* detectRow = new QHBoxLayout;
  detectRow->addStretch(1);
  detectRow->addWidget(add(new QPushButton("Detect", this), "cmdDetect"));
  detectRow->addWidget(add(new QCheckBox("Auto", this), "chkAutoDetect"));
  strip->addLayout(detectRow, 2, 0, 1, 5);
  strip->setColumnStretch(1, 1);
  strip->setColumnStretch(3, 1);
  top->addLayout(strip);

  tabs_ = new PanelTabs(this);
  tabs_->setObjectName("SSTab1");
  top->addWidget(tabs_, 1);

  {
    TabRows t(tabs_, "Dimensions", controls_);
    t.input("Length", "txtKayakLength", "Command5");
    t.input("Width", "txtKayakWidth", "Command10");
    t.input("Height", "txtKayakHeight", "Command23");
    t.readOut("Length of Water Line (LWL)", "txtLWL");
    t.readOut(" Beam (BOA)", "txtBOA");
    t.readOut("Water Line Beam (BWL)", "txtBWL");
    t.readOut("Draft", "txtDraft");
    t.readOut("Flare", "lblFlare");
    t.line();
    t.readOut("Entry Half Angle (degrees)", "txtEntryHalfAngle", "chkEntryHalfAngle", kRed);
    t.input("Measured From:", "txtStartMeasuredFrom", "Command6");
    t.readOut("Exit Half Angle (degrees)", "txtExitHalfAngle", "chkExitHalfAngle", kRed);
    t.input("Measured From:", "txtEndMeasuredFrom", "Command11");
    t.line();
    t.readOut("Length to Beam Ratio (LWL / BWL) 5 (slow)-14 (fast)", "txtLengthtoBeamRatio");
    t.readOut("WSA to Wet Volume Ratio ", "txtWSAtoDisplacementRatio");
    t.readOut("Theoretical Top Speed - Froude ", "txtTheoreticalTopSpeed");
    t.line();
    t.readOut("LCB", "txtLCB", "chkLCBVisible", kRed);
    t.readOut("% LCB", "txtLCBPercent");
    t.readOut("Hull Form", "txtLCBForm");
    t.readOut("LCF", "lblLCF", "chkLCFVisible", kBlue);
    t.readOut("%LCF", "lblLCFPercent");
    t.readOut("Midship", "lblMidship", "chkMidship", kGreen);
    t.readOut("Start of Water Line", "lblStartofWaterline");
    t.readOut("End of Water Line", "lblEndofWaterline");
  }
  {
    TabRows t(tabs_, "Capacity", controls_);
    // Naming a unit label gives these rows the two-line form: the caption above, then a box across
    // two columns with the unit beside the Set button.
    t.input("Paddler 1 Weight", "txtPaddlerWeight", "Command2", "lblWeight1");
    t.input("Paddler 2 Weight", "TxtPaddler2Weight", "Command13", "lblWeight2");
    t.input("Cargo Weight", "txtCargoWeight", "Command3", "lblWeight3");
    t.input("Wood Weight ", "txtMaterialWeightPerSquareFoot", "Command4", "lblPPSQFT_TO_KGPSQM");
    t.readOutWithUnit("Boat Weight", "txtKayakWeight", "lblWeight4", "lbs");
    t.readOutWithUnit("Target Displacement", "txtTargetDisplacement", "lblWeight5", "lbs");
    t.readOut("Total Volume", "txtTV");
    // An empty caption puts the gallon figure on its own row, under the volume above it.
    t.readOut("", "txtTotalVolumeGallons");
    t.readOut("Wet Volume", "txtWV");
    t.readOut("", "txtWetVolumeGallons");
    t.readOut("Design Displacement", "txtDisplacement");
  }
  {
    TabRows t(tabs_, "Cockpits", controls_);
    t.input("Distance between cockpits", "txtDistanceBetweenCockpits", "Command12");
    // The auto-position box is the only control in this tab between the distance and the cockpit 1
    // heading; showCheckBoxes keeps it in step with the workspace.
    t.checkRow("chkAutoPositionCockpit", "Auto Position Cockpits");
    t.heading("Cockpit 1");
    t.input("Length", "txtCockpitLength", "Command7");
    t.input("Width", "txtCockpitWidth", "Command8");
    t.input("Cockpit Aft to CG", "txtCockpitAftToCG", "Command9");
    t.readOut("Front Depth", "lblFrontDepth1");
    t.readOut("Rear Depth", "lblRearDepth1");
    t.heading("Cockpit 2");
    t.input("Length", "txtCockpit2Length", "Command14");
    t.input("Width", "txtCockpit2Width", "Command15");
    t.input("Cockpit Aft to CG", "txtCockpit2AfttoCG", "Command16");
    t.readOut("Front Depth", "lblFrontDepth2");
    t.readOut("Rear Depth", "lblRearDepth2");
  }
  {
    TabRows t(tabs_, "Areas", controls_);
    t.readOut("Total Surface Area", "txtTSA");
    t.readOut("Wet Surface Area (WSA)", "txtWSA");
    t.readOut("Water Plane Area", "txtWaterPlaneArea");
    t.readOut("Max Wet Cross Section Area", "txtAx");
  }
  {
    TabRows t(tabs_, "Coefficients", controls_);
    t.readOut("Block Coefficient - Cb", "txtCb");
    t.readOut("Prismatic Coefficient - Cp", "txtCp");
    t.readOut("MidShip Coefficient - Cm", "txtCm");
    t.readOut("Waterplane Coefficient - Cwp", "txtCwp");
  }
  {
    TabRows t(tabs_, "Seats", controls_);
    t.checkRow("chkBowFlotationCompartment", "Bow Flotation Compartment");
    t.checkRow("chkSternFlotationCompartment", "Stern Flotation Compartment");
    t.readOut("Number of Seats", "txtNumberOfSeats");
    t.readOut("Seat", "txtCurrentSeat");
    t.readOut("Length", "txtSeatLength");
    t.readOut("X:", "lblPosX");
    t.readOut("Y: ", "lblPosY");
  }
  {
    TabRows t(tabs_, "Selection", controls_);
    t.readOut("ID", "lblID");
    t.readOut("Type", "lblType");
    t.heading("Position");
    t.input("X", kCoordinateBoxes[0], kCoordinateButtons[0]);
    t.input("Y", kCoordinateBoxes[1], kCoordinateButtons[1]);
    t.input("Z", kCoordinateBoxes[2], kCoordinateButtons[2]);
  }
  // Seats is built and its check boxes are wired below, but it is hidden from the start, and
  // activate hides it again each time.
  tabs_->setTabVisible(tabIndex("Seats"), false);
  tabs_->setCurrentIndex(0);

  // ---- what the controls do ---------------------------------------------------------
  for (const SetControls& c : kSetControls) {
    // op and the box name are copied into the lambda, because c refers to the table entry only
    // during the loop; the box is looked up again on each click.
    const ParamOp op = c.op;
    const QString name = c.box;
    connect(button(c.button), &QPushButton::clicked, this, [this, op, name] {
      // The box's text goes to the core as a plain string; the panel does no parsing.
      SetButtonClick(ws_, op, box(name)->text().toStdString());
      // Refused or not, the box shows what the model holds.
      if (const auto text = setBoxText(ws_, op)) box(name)->setText(QString::fromStdString(*text));
    });
  }
  connect(button("cmdDetect"), &QPushButton::clicked, this, [this] { Detect(ws_); });
  // axis is captured by value, so each button sets its own axis. showSelection then shows the
  // value the core kept and re-enables the axes the result allows.
  for (int axis = 0; axis < 3; ++axis) {
    connect(button(kCoordinateButtons[static_cast<std::size_t>(axis)]), &QPushButton::clicked, this,
            [this, axis] {
              SetSelectedCoordinate(
                  ws_, axis, box(kCoordinateBoxes[static_cast<std::size_t>(axis)])->text().toStdString());
              showSelection();
            });
  }
  // textEdited, unlike textChanged, fires only for the user's typing. The start and end boxes
  // report every keystroke, while filling a box through showText sends nothing back to the
  // workspace.
  for (const bool entry : {true, false}) {
    connect(box(entry ? "txtStartMeasuredFrom" : "txtEndMeasuredFrom"), &QLineEdit::textEdited, this,
            [this, entry](const QString& text) { SetMeasuredFromText(ws_, entry, text.toStdString()); });
  }
  // clicked is not emitted by setChecked, so showCheckBoxes can set these boxes from the workspace
  // without echoing the value back.
  connect(checkBox("chkAutoDetect"), &QCheckBox::clicked, this, [this](bool on) { SetAutoDetect(ws_, on); });
  connect(checkBox("chkAutoPositionCockpit"), &QCheckBox::clicked, this,
          [this](bool on) { SetAutoPositionCockpits(ws_, on); });
  connect(checkBox("chkEntryHalfAngle"), &QCheckBox::clicked, this,
          [this](bool on) { SetHalfAngleVisible(ws_, true, on); });
  connect(checkBox("chkExitHalfAngle"), &QCheckBox::clicked, this,
          [this](bool on) { SetHalfAngleVisible(ws_, false, on); });
  connect(checkBox("chkLCBVisible"), &QCheckBox::clicked, this,
          [this](bool on) { SetCentreVisible(ws_, true, on); });
  connect(checkBox("chkLCFVisible"), &QCheckBox::clicked, this,
          [this](bool on) { SetCentreVisible(ws_, false, on); });
  connect(checkBox("chkMidship"), &QCheckBox::clicked, this, [this](bool on) { SetMidshipVisible(ws_, on); });
  for (const bool bow : {true, false}) {
    connect(checkBox(bow ? "chkBowFlotationCompartment" : "chkSternFlotationCompartment"),
            &QCheckBox::clicked, this, [this, bow](bool on) {
              // Before a design is loaded a click only changes the box; activate compares box and
              // design only once one is loaded.
              if (ws_.designLoaded()) SetCompartment(ws_, bow, on);
            });
  }
}

// Returns nullptr for an unknown name. box, button and checkBox also give nullptr when the control
// is another type. Callers such as showSelection use the result without a check, so every name
// they pass must have been built.
QWidget* DataPanel::control(const QString& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

QLineEdit* DataPanel::box(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

QPushButton* DataPanel::button(const QString& name) const {
  return qobject_cast<QPushButton*>(control(name));
}

QCheckBox* DataPanel::checkBox(const QString& name) const { return qobject_cast<QCheckBox*>(control(name)); }

// Returns -1 when no tab has this caption exactly; setTabVisible ignores -1.
int DataPanel::tabIndex(const QString& caption) const {
  for (int i = 0; i < tabs_->count(); ++i) {
    if (tabs_->tabText(i) == caption) return i;
  }
  return -1;
}

// ---- showing the workspace -------------------------------------------------------------

namespace {
// A box shows a long number from its start, as a read-out does.
void showText(QLineEdit* e, const std::string& text) {
  // setText leaves the cursor at the end, so moving it to 0 scrolls the box back to the first
  // character of a long number.
  e->setText(QString::fromStdString(text));
  e->setCursorPosition(0);
}
}  // namespace

// Each change flag runs only the show methods it can outdate; Units, for example, refreshes
// inputs, read-outs, selection and unit labels in that order. A replaced design runs activate
// first, but only while the panel is visible; a hidden panel runs it when shown.
void DataPanel::showChange(Change what) {
  if (any(what, Change::DesignReplaced) && isVisible()) activate();
  if (any(what, Change::Units | Change::Undo | Change::DesignReplaced)) showInputs();
  if (any(what, Change::Hydrostatics | Change::Units | Change::DesignReplaced)) showReadOuts();
  if (any(what, Change::Selection | Change::Design | Change::Units | Change::DesignReplaced | Change::Undo))
    showSelection();
  if (any(what, Change::View)) showCheckBoxes();
  if (any(what, Change::Units)) showUnitLabels();
  if (any(what, Change::Cursor)) showCursor();
}

// Built on the first call and kept. Each entry pairs a ReadOuts text member with the control that
// shows it. Some targets, such as txtKayakLength and txtWaterLevel, are Set boxes, so a read-out
// pass also overwrites what those boxes show.
const std::vector<DataPanel::ReadOutControl>& DataPanel::readOutControls() {
  static const std::vector<ReadOutControl> controls = {
      {&ReadOuts::frontDepth1, "lblFrontDepth1"},
      {&ReadOuts::rearDepth1, "lblRearDepth1"},
      {&ReadOuts::frontDepth2, "lblFrontDepth2"},
      {&ReadOuts::rearDepth2, "lblRearDepth2"},
      {&ReadOuts::midship, "lblMidship"},
      {&ReadOuts::seatCount, "txtNumberOfSeats"},
      {&ReadOuts::hullLength, "txtKayakLength"},
      {&ReadOuts::hullHeight, "txtKayakHeight"},
      {&ReadOuts::hullWidth, "txtKayakWidth"},
      {&ReadOuts::waterlineLength, "txtLWL"},
      {&ReadOuts::beamOverAll, "txtBOA"},
      {&ReadOuts::waterlineBeam, "txtBWL"},
      {&ReadOuts::draft, "txtDraft"},
      {&ReadOuts::paddler1Weight, "txtPaddlerWeight"},
      {&ReadOuts::paddler2Weight, "TxtPaddler2Weight"},
      {&ReadOuts::cargoWeight, "txtCargoWeight"},
      {&ReadOuts::materialWeight, "txtMaterialWeightPerSquareFoot"},
      {&ReadOuts::boatWeight, "txtKayakWeight"},
      {&ReadOuts::targetDisplacement, "txtTargetDisplacement"},
      {&ReadOuts::displacement, "txtDisplacement"},
      {&ReadOuts::totalVolume, "txtTV"},
      {&ReadOuts::totalVolumeGallons, "txtTotalVolumeGallons"},
      {&ReadOuts::wetVolume, "txtWV"},
      {&ReadOuts::wetVolumeGallons, "txtWetVolumeGallons"},
      {&ReadOuts::waterLevel, "txtWaterLevel"},
      {&ReadOuts::totalSurfaceArea, "txtTSA"},
      {&ReadOuts::wettedSurface, "txtWSA"},
      {&ReadOuts::waterplaneArea, "txtWaterPlaneArea"},
      {&ReadOuts::lengthBeamRatio, "txtLengthtoBeamRatio"},
      {&ReadOuts::wsaDisplacementRatio, "txtWSAtoDisplacementRatio"},
      {&ReadOuts::topSpeed, "txtTheoreticalTopSpeed"},
      {&ReadOuts::maxSectionArea, "txtAx"},
      {&ReadOuts::blockCoefficient, "txtCb"},
      {&ReadOuts::midshipCoefficient, "txtCm"},
      {&ReadOuts::prismaticCoefficient, "txtCp"},
      {&ReadOuts::waterplaneCoefficient, "txtCwp"},
      {&ReadOuts::lcb, "txtLCB"},
      {&ReadOuts::lcbPercent, "txtLCBPercent"},
      {&ReadOuts::lcf, "lblLCF"},
      {&ReadOuts::lcfPercent, "lblLCFPercent"},
      {&ReadOuts::lcbForm, "txtLCBForm"},
      {&ReadOuts::waterlineStart, "lblStartofWaterline"},
      {&ReadOuts::waterlineEnd, "lblEndofWaterline"},
      {&ReadOuts::flare, "lblFlare"},
      {&ReadOuts::entryHalfAngle, "txtEntryHalfAngle"},
      {&ReadOuts::exitHalfAngle, "txtExitHalfAngle"},
  };
  return controls;
}

void DataPanel::showReadOuts() {
  for (const ReadOutControl& c : readOutControls()) {
    const ReadOuts::Text& text = ws_.hydro.readOuts.*c.text;
    // A text with no value is skipped, and its control keeps what it last showed.
    if (!text) continue;
    QWidget* w = control(c.control);
    // Boxes go through showText so they start at the first digit; labels take the text directly;
    // other widget types are passed over.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      showText(e, *text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(QString::fromStdString(*text));
    }
  }
}

void DataPanel::showInputs() {
  for (const auto& [op, text] : dataPanelInputTexts(ws_)) {
    // A parameter without a box in kSetControls is skipped.
    if (const char* name = setBoxOf(op)) {
      if (QLineEdit* e = box(name)) showText(e, text);
    }
  }
}

void DataPanel::showSelection() {
  // f.enabled decides, axis by axis, whether the box and its button take input; the same index
  // runs through both name arrays.
  const SelectionFields f = selectionFields(ws_);
  qobject_cast<QLabel*>(control("lblID"))->setText(QString::fromStdString(f.id));
  qobject_cast<QLabel*>(control("lblType"))->setText(QString::fromStdString(f.type));
  for (std::size_t a = 0; a < 3; ++a) {
    showText(box(kCoordinateBoxes[a]), f.texts[a]);
    box(kCoordinateBoxes[a])->setEnabled(f.enabled[a]);
    button(kCoordinateButtons[a])->setEnabled(f.enabled[a]);
  }
}

void DataPanel::showCursor() {
  // Index 0 of the cursor texts goes to X and index 1 to Y.
  qobject_cast<QLabel*>(control("txtX"))->setText(QString::fromStdString(ws_.edit.cursorTexts[0]));
  qobject_cast<QLabel*>(control("txtY"))->setText(QString::fromStdString(ws_.edit.cursorTexts[1]));
  // The held item's texts follow the drag (or the arrow keys): the
  // selection's and, while the waterline is held, the water level. A mouse
  // passing over a view holds nothing, and leaves what the user is typing
  // in a box alone.
  if (ws_.view.dragActive || ws_.nudgeActive) showSelection();
  if (ws_.view.waterlineHandle.tag1 == -1) {
    // Only the water-level entry of the input texts is taken, and only if the map has one; the
    // other boxes keep what is being typed.
    const auto texts = dataPanelInputTexts(ws_);
    if (auto it = texts.find(ParamOp::WaterLevel); it != texts.end())
      showText(box("txtWaterLevel"), it->second);
  }
}

void DataPanel::showCheckBoxes() {
  const struct {
    const char* name;
    bool on;
  } boxes[] = {{"chkAutoDetect", ws_.autoDetect},
               {"chkAutoPositionCockpit", ws_.passInputs.autoPositionCockpits},
               {"chkEntryHalfAngle", ws_.view.entryHalfAngleVisible},
               {"chkExitHalfAngle", ws_.view.exitHalfAngleVisible},
               {"chkLCBVisible", ws_.passInputs.lcbVisible},
               {"chkLCFVisible", ws_.passInputs.lcfVisible},
               {"chkMidship", ws_.view.midshipVisible}};
  // Each of these names must exist in the map. Since setChecked emits no clicked signal, nothing
  // here reaches the workspace.
  for (const auto& b : boxes) checkBox(b.name)->setChecked(b.on);
}

void DataPanel::showUnitLabels() {
  // Surrounding spaces are trimmed from the suffixes, and all five weight labels share one suffix.
  const QString weight = QString::fromStdString(ws_.units.weightUnitSuffix).trimmed();
  for (const char* name : {"lblWeight1", "lblWeight2", "lblWeight3", "lblWeight4", "lblWeight5"}) {
    qobject_cast<QLabel*>(control(name))->setText(weight);
  }
  qobject_cast<QLabel*>(control("lblPPSQFT_TO_KGPSQM"))
      ->setText(QString::fromStdString(ws_.units.arealWeightUnitSuffix).trimmed());
}

void DataPanel::activate() {
  const Design& d = ws_.design;
  // A second paddler and cockpit only where the design has two cockpits;
  // other counts leave the controls as they were.
  if (d.cockpitCount == 1 || d.cockpitCount == 2) {
    for (const char* name : kSecondCockpitControls) control(name)->setEnabled(d.cockpitCount == 2);
  }
  // A cockpit count other than 1 or 2 hides the Cockpits tab, while the enabled state of its
  // controls is left as it was.
  tabs_->setTabVisible(tabIndex("Cockpits"), d.cockpitCount == 1 || d.cockpitCount == 2);
  // Seats is hidden again on every activation, whatever setTabVisible did to it before.
  tabs_->setTabVisible(tabIndex("Seats"), false);
  showInputs();
  showUnitLabels();
  // The compartment boxes follow the design's switches; one that changes
  // places a compartment never placed.
  if (!ws_.designLoaded()) return;
  for (const bool bow : {true, false}) {
    QCheckBox* c = checkBox(bow ? "chkBowFlotationCompartment" : "chkSternFlotationCompartment");
    // Only a value of exactly 1 counts as on; any other value clears the box.
    const bool on = (bow ? d.bowCompartmentOn : d.sternCompartmentOn) == 1;
    // Only a box whose state differs from the design calls SetCompartment, so repeated activations
    // do nothing once box and design agree.
    if (c->isChecked() == on) continue;
    c->setChecked(on);
    SetCompartment(ws_, bow, on);
  }
}

void DataPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // activate runs each time the panel becomes the active window; losing activation runs nothing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

void DataPanel::closeEvent(QCloseEvent* event) {
  // Disabled while a window over the main window is open: it takes no
  // input, its frame included.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  // With no handler set, the panel closes in the normal way; with one, the window stays open and
  // only the handler runs.
  if (!onCloseRequested) {
    event->accept();
    return;
  }
  event->ignore();
  onCloseRequested();
}

void DataPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Every show re-runs activate, so the tabs, enabled controls and inputs match the design of that
  // moment.
  activate();
}

void DataPanel::keyPressEvent(QKeyEvent* event) {
  // A key for the window itself, not for one of its boxes, only beeps.
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus == this) QApplication::beep();
  // The event is accepted in both cases, so it goes no further. A key that a focused box leaves
  // unhandled also arrives here and is dropped without a beep.
  event->accept();
}

}  // namespace kv
