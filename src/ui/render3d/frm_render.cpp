/*
 * Builds the 3D render window: a fixed-size top-level widget that holds an OpenGL picture in a
 * square above a strip of controls placed in twips. The constructor sets the mesh options from the
 * controls' starting values, builds the first mesh without reporting, keeps that result for
 * failedStart(), wires the controls and subscribes to workspace changes. Control handlers update
 * options_ and call rebuild, which runs InitKayakVerts into mesh_ and asks the picture to redraw.
 * The picture reads mesh_, the camera and the check boxes on every frame. The Close button, the
 * window manager's close and a graphics failure all end in finish, which tears the view down only
 * once.
 */
#include "ui/render3d/frm_render.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>

#include "core/numbers/numbers.h"
#include "core/render3d/bend_colours.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "platform/screen_saver.h"
#include "ui/app/common_dialog.h"
#include "ui/app/window_geometry.h"
#include "ui/render3d/render_picture.h"

namespace kv {

namespace {

// Filter for the save dialog, given as description and pattern pairs separated by bars; both
// export buttons use it.
constexpr const char* kDxfFilter = "DXF Files (*.DXF)|*.DXF|All Files (*.*)|*.*";
// Size of the control strip in twips. It is converted to pixels with the screen's twips per pixel,
// and its height decides how much of the window's height the picture gives up in layOut.
constexpr double kFrameWidthTwips = 12135;
constexpr double kFrameHeightTwips = 1035;

// One display check box: its object name, caption, position and size in twips, and its starting
// state. frameOptions finds each box again by this name.
struct CheckSpec {
  const char* name;
  const char* caption;
  double left, top, width, height;
  bool checked;
};

constexpr CheckSpec kDisplayChecks[] = {
    {"chkDeck", "Deck", 3330, 60, 1095, 255, true},
    {"chkHull", "Hull", 3330, 330, 1125, 315, true},
    {"chkBulkheads", "Bulkheads", 3330, 660, 1065, 285, true},
    // The second column's four boxes one under another, "Stress Analysis"
    // the last: the heights they were drawn with overlap at the desktop's
    // font.
    {"Check1", "Solid Panels", 4500, 0, 1455, 255, true},
    {"Check2", "Wire Frame", 4500, 255, 1455, 255, true},
    {"Check3", "Water", 4500, 510, 975, 255, false},
};

}  // namespace

frmRender::frmRender(Workspace& ws, View3DOpening opening) : QWidget(nullptr), ws_(ws), opening_(opening) {
  setObjectName("frmRender");
  setWindowTitle("Korvanel - 3D Render");
  // A fixed single border, no minimise or maximise box, no close box: the
  // "Close" button puts the stations back.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  // Every position below is given in twips and turned into pixels with these factors; the place
  // helper does this for one widget.
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  auto place = [&](QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPixels(left, tx), twipsToPixels(top, ty), twipsToPixels(width, tx),
                   twipsToPixels(height, ty));
  };

  // The picture is a separate OpenGL window, so it is wrapped in a container widget to sit inside
  // this one; layOut sizes the container.
  picture_ = new RenderPicture(*this);
  pictureBox_ = QWidget::createWindowContainer(picture_, this);
  pictureBox_->setObjectName("Picture1Box");
  controls_ = new QWidget(this);
  controls_->setObjectName("Frame1");
  controls_->resize(twipsToPixels(kFrameWidthTwips, tx), twipsToPixels(kFrameHeightTwips, ty));

  // A caption and its slider.
  auto slider = [&](const char* caption, const double(&label)[4], const char* name, int low, int high,
                    int value, const double(&at)[4]) {
    place(new QLabel(caption, controls_), label[0], label[1], label[2], label[3]);
    auto* s = new QSlider(Qt::Horizontal, controls_);
    s->setObjectName(name);
    s->setRange(low, high);
    s->setValue(value);
    place(s, at[0], at[1], at[2], at[3]);
    return s;
  };
  zoomSlider_ = slider("Zoom", {120, 120, 615, 375}, "Slider1", 62, 400, 240, {720, 0, 2535, 495});
  explodeSlider_ = slider("Explode", {90, 540, 855, 315}, "SliderExplode", 0, 100, 0, {810, 510, 2325, 435});

  for (const CheckSpec& c : kDisplayChecks) {
    auto* box = new QCheckBox(c.caption, controls_);
    box->setObjectName(c.name);
    box->setChecked(c.checked);
    place(box, c.left, c.top, c.width, c.height);
  }
  stress_ = new QCheckBox("Stress Analysis", controls_);
  stress_->setObjectName("chkStress");
  place(stress_, 4500, 765, 1605, 255);
  // The thickness box and the bend radius beside it step right of "Stress
  // Analysis" as the window is fitted to its controls, each whole.
  thickness_ = new QComboBox(controls_);
  thickness_->setObjectName("cmbMaterialThickness");
  // The entries come from the core's thickness table in order, so a list index is the entry number
  // that the mesh options and showBendRadius use.
  for (int i = 0; i < kThicknessEntryCount; ++i)
    thickness_->addItem(QString::fromStdString(thicknessEntryText(i)));
  place(thickness_, 5970, 630, 2115, 345);
  auto* wire = new QPushButton("DXF Wire Frame", controls_);
  wire->setObjectName("Command4");
  place(wire, 6720, 120, 1455, 375);
  auto* model = new QPushButton(" DXF Model", controls_);
  model->setObjectName("Command3");
  place(model, 8280, 120, 1455, 375);
  bendRadius_ = new QLabel("Minimum Bend Radius ", controls_);
  bendRadius_->setObjectName("lblBendRadius");
  bendRadius_->setToolTip("AC43.13-1B Table 1-2");
  place(bendRadius_, 8100, 660, 2955, 225);
  closeButton_ = new QPushButton("Close", controls_);
  closeButton_->setObjectName("CmdExit");
  place(closeButton_, 9840, 120, 855, 375);

  options_.thicknessEntry = kDefaultThicknessEntry;
  // Options start from the sliders' initial values. Explode 0 gives (0 + 5) * 0.001 = 0.005 and
  // the top value 100 gives 0.105; explodeChanged uses the same formula.
  options_.explodeDistance = (explodeSlider_->value() + 5) * 0.001;
  options_.lineThickness = lineThicknessStep(zoomSlider_->value()) * 0.0001;
  options_.stress = false;
  // Set before the first build and before showBendRadius, which reads the current index.
  thickness_->setCurrentIndex(kDefaultThicknessEntry);
  // The first build reports nothing: its result is kept for failedStart() and the caller shows the
  // message. A failed start also leaves lastBuildOk_ false, so later edits that still fail stay
  // silent.
  startBuild_ = rebuild(false);
  showBendRadius();

  connect(zoomSlider_, &QSlider::valueChanged, this, &frmRender::zoomChanged);
  connect(explodeSlider_, &QSlider::valueChanged, this, &frmRender::explodeChanged);
  connect(stress_, &QCheckBox::clicked, this, &frmRender::stressClicked);
  // activated fires only when the user chooses an entry, not for the setCurrentIndex above.
  connect(thickness_, &QComboBox::activated, this, &frmRender::thicknessChosen);
  connect(closeButton_, &QPushButton::clicked, this, &frmRender::closeView);
  connect(model, &QPushButton::clicked, this, &frmRender::exportModel);
  connect(wire, &QPushButton::clicked, this, &frmRender::exportWireFrame);

  // Edits in the view windows rebuild the stations: the mesh follows them.
  subscription_ = ws_.subscribe([this](Change what) {
    if (any(what, Change::Sections | Change::DesignReplaced)) rebuild(true);
    if (any(what, Change::Units)) showBendRadius();
  });
  layOut();
  // The screen saver is held only while a successfully started view is open; finish releases it by
  // resetting the pointer.
  if (!failedStart()) screenSaver_ = std::make_unique<platform::ScreenSaverHold>();
}

frmRender::~frmRender() {
  // finish sets subscription_ to 0, so a window that was closed before being destroyed is not
  // unsubscribed twice.
  if (subscription_ != 0) ws_.unsubscribe(subscription_);
}

void frmRender::layOut() {
  // The height of the screen, 1.1 times as wide; the picture a square above
  // the control strip, both centred.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen a height of 1000 pixels is used. Example: a height of 1000 gives a
  // window 1100 wide; with a 69-pixel control strip the picture is 931 square, placed at x = (1100
  // - 931) / 2 = 84.
  const int height = screen ? screen->availableGeometry().height() : 1000;
  const int frameHeight = controls_->height();
  const int width = static_cast<int>(1.1 * height);
  setFixedSize(width, height);
  // At least 1, so a strip taller than the screen still leaves a valid picture size.
  const int side = std::max(1, height - frameHeight);
  pictureBox_->setGeometry((width - side) / 2, 0, side, side);
  controls_->move((width - controls_->width()) / 2, side);
  // Keeps the horizontal position and puts the window at the top of the screen.
  move(x(), 0);
}

// Looks a box up by object name. frameOptions uses the result without a null check, so every name
// it asks for must match one in kDisplayChecks.
QCheckBox* frmRender::checkBox(const char* name) const { return findChild<QCheckBox*>(name); }

FrameOptions frmRender::frameOptions() const {
  FrameOptions o;
  o.solidPanels = checkBox("Check1")->isChecked();
  o.wireFrame = checkBox("Check2")->isChecked();
  o.hull = checkBox("chkHull")->isChecked();
  o.deck = checkBox("chkDeck")->isChecked();
  o.bulkheads = checkBox("chkBulkheads")->isChecked();
  o.water = checkBox("Check3")->isChecked();
  return o;
}

int frmRender::zoom() const { return zoomSlider_->value(); }

MeshBuildResult frmRender::rebuild(bool report) {
  const MeshBuildResult r = InitKayakVerts(ws_.design, ws_.hydro.stations, options_, mesh_);
  // A fault is told once, not again for every edit that keeps it.
  if (!r.ok() && report && lastBuildOk_) {
    platform::showMessage(meshFaultMessage(r));
    // Too many stations is the only fault that also opens the preferences, and only when the
    // caller has set showPreferences.
    if (r.fault == MeshFault::StationLimit && showPreferences) showPreferences();
  }
  lastBuildOk_ = r.ok();
  // picture_ already exists when the constructor's first build runs; the check lets rebuild work
  // without a picture.
  if (picture_) picture_->update();
  return r;
}

void frmRender::showBendRadius() {
  const int entry = thickness_->currentIndex();
  // A non-zero radius that the mesh holds for the entry, stored one place above the entry index,
  // is used first; a zero there falls back to minBendRadius for that entry.
  const double radius = mesh_.minBendRadii[static_cast<std::size_t>(entry + 1)] != 0.0
                            ? mesh_.minBendRadii[static_cast<std::size_t>(entry + 1)]
                            : minBendRadius(entry);
  // The radius is scaled to the current length unit and rounded half-even to three decimals before
  // formatting; a change of units reruns this through the subscription.
  const double shown = roundHalfEven(ws_.units.lengthUnitFactor * radius, 3);
  bendRadius_->setText(
      QString::fromStdString("Minimum Bend Radius - " + formatShownNumber(shown) + ws_.units.unitSuffix));
}

void frmRender::zoomChanged(int value) {
  // Zoom changes the line thickness in the mesh options, not only the camera distance read each
  // frame, so the mesh has to be rebuilt.
  options_.lineThickness = lineThicknessStep(value) * 0.0001;
  rebuild(true);
}

void frmRender::explodeChanged(int value) {
  options_.explodeDistance = (value + 5) / 1000.0;
  rebuild(true);
}

void frmRender::stressClicked() {
  options_.stress = stress_->isChecked();
  // The stations change and announce it; the mesh is rebuilt from them then.
  Set3DStressStations(ws_, options_.stress);
}

void frmRender::thicknessChosen(int entry) {
  options_.thicknessEntry = entry;
  showBendRadius();
  rebuild(true);
}

void frmRender::exportModel() {
  // The model is written without stress colours, and the view shows it so.
  if (stress_->isChecked()) {
    // Setting the check in code does not emit clicked, so stressClicked is called directly to turn
    // stress off in the stations before exporting.
    stress_->setChecked(false);
    stressClicked();
  }
  const std::string path = mCommonDialog::askSaveFile(kDxfFilter, "DXF", this);
  // On an empty path nothing is exported.
  if (path.empty()) return;
  // The model export always shows its message; the wire-frame export shows one only when it has
  // one.
  platform::showMessage(Export3DModel(ws_, options_, path).message);
}

void frmRender::exportWireFrame() {
  const std::string path = mCommonDialog::askSaveFile(kDxfFilter, "DXF", this);
  if (path.empty()) return;
  const ExportResult r = Export3DWireFrame(ws_, path);
  if (!r.message.empty()) platform::showMessage(r.message);
}

void frmRender::closeView() { finish(); }

void frmRender::closeEvent(QCloseEvent* event) {
  finish();
  event->accept();
}

void frmRender::graphicsFailed(const std::string& message) {
  // Once the window has closed, a late failure, such as one deferred from the picture, shows
  // nothing.
  if (closed_) return;
  platform::showMessage(message);
  finish();
}

void frmRender::finish() {
  // Runs once, although the Close button, the window manager's close and a graphics failure can
  // each reach it.
  if (closed_) return;
  closed_ = true;
  // The subscription is dropped before Close3DView, so changes announced by that call no longer
  // rebuild this window's mesh.
  if (subscription_ != 0) ws_.unsubscribe(subscription_);
  subscription_ = 0;
  // Stops the picture from asking for the next frame after each paint.
  picture_->setContinuous(false);
  screenSaver_.reset();
  Close3DView(ws_, opening_);
  hide();
  // onClosed is optional and runs last, after the window is hidden.
  if (onClosed) onClosed();
}

}  // namespace kv
