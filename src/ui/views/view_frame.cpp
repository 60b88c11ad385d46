/*
 * Implements the design view windows that the host keeps in its repaint list. ViewFrame registers
 * itself with the host, splits each repaint into a draw step and a keep step built by the
 * subclass's prepareRepaint, guards against repaints during resizes and records the layout when
 * the window becomes active. MainViewFrame serves the side, top and bottom views: its picture's
 * mouse and key events go to the workspace's view editing, and a right-click menu chooses the
 * mouse mode or swaps this view's slot with another. StationsViewFrame holds the front and section
 * pictures with a station read-out and two steppers. VolDistViewFrame paints the volume graph and
 * recalculates once resizing stops.
 */
#include "ui/views/view_frame.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "core/app/view_editing.h"
#include "core/hydrostatics/volume_graph.h"
#include "core/views/plan_view_painter.h"
#include "core/views/side_view_painter.h"
#include "core/views/stations_view_frame.h"
#include "core/views/stations_view_painter.h"
#include "platform/screen.h"
#include "ui/app/control_fit.h"
#include "ui/app/window_geometry.h"
#include "ui/views/view_repaints.h"

namespace kv {

namespace {

constexpr Qt::WindowFlags kViewWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;  // no close box, not in the task bar

}  // namespace

// ---- ViewFrame ----------------------------------------------------------------

ViewFrame::ViewFrame(ViewHost& host, ViewId id, const QString& objectName, const QString& caption)
    : QWidget(nullptr, kViewWindowFlags), host_(host), id_(id) {
  setObjectName(objectName);
  setWindowTitle(caption);
  // Registered here and removed in the destructor, so the repaint list holds only live windows.
  host_.viewRepaints().add(this);
}

ViewFrame::~ViewFrame() { host_.viewRepaints().remove(this); }

ViewFrame::Repaint ViewFrame::nextRepaint() {
  // Counts the repaint; the subclass's prepareRepaint supplies the draw and keep steps for its
  // view.
  ++repaints_;
  return prepareRepaint();
}

void ViewFrame::repaint() {
  // A resize that arrives while a sequence is changing the workspace (its
  // message box lets events run) waits for the change's announcement.
  if (host_.workspace().changeUnderWay()) {
    host_.workspace().notify(Change::View);
    return;
  }
  // Draw renders into the picture surfaces. Keep then stores the result in the workspace and asks
  // the pictures to update.
  const Repaint r = nextRepaint();
  r.draw();
  r.keep();
}

void ViewFrame::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The layout is recorded only when this window becomes the active one, not when it loses
  // activation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) host_.RecordLayout(id_);
}

void ViewFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Set while resized runs, so the pictures' own resize handlers skip their repaint when resized
  // moves them; resized repaints once itself where needed.
  inResize_ = true;
  resized();
  inResize_ = false;
}

void ViewFrame::repaintOnPictureResize(platform::PictureWidget* picture) {
  picture->onResize = [this](int, int) {
    if (!inResize_) repaint();
  };
}

// Draws a one-pixel grey border. The rectangle shrinks by one so the right and bottom lines fall
// inside the widget.
void ViewFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(96, 96, 96));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- MainViewFrame ----------------------------------------------------------------

MainViewFrame::MainViewFrame(ViewHost& host, ViewId id, const QString& objectName, const QString& caption,
                             const QString& pictureName)
    : ViewFrame(host, id, objectName, caption) {
  picture_ = new platform::PictureWidget(this);
  picture_->setObjectName(pictureName);
  picture_->setGeometry(inner());
  // The view's handlers are members so they can be replaced; the picture calls the move, key-down
  // and key-up handlers only when they are set.
  mouseDown = [this](const MouseEvent& e) { ViewMouseDown(host_.workspace(), id_, e, metrics()); };
  mouseMove = [this](const MouseEvent& e) { ViewMouseMove(host_.workspace(), id_, e, metrics()); };
  mouseUp = [this](const MouseEvent&) { ViewMouseUp(host_.workspace(), id_); };
  keyDown = [this](const KeyEvent& e) { ViewKeyDown(host_.workspace(), id_, e); };
  keyUp = [this](const KeyEvent& e) { ViewKeyUp(host_.workspace(), id_, e); };
  picture_->onFocusOut = [this] { ViewFocusLost(host_.workspace(), id_); };
  // Presses go through pressed, which deals with the no-design case and the right-click menu
  // first.
  picture_->onMouseDown = [this](const MouseEvent& e) { pressed(e); };
  picture_->onMouseMove = [this](const MouseEvent& e) {
    if (mouseMove) mouseMove(e);
  };
  picture_->onMouseUp = [this](const MouseEvent& e) { released(e); };
  picture_->onKeyDown = [this](const KeyEvent& e) {
    if (keyDown) keyDown(e);
  };
  picture_->onKeyUp = [this](const KeyEvent& e) {
    if (keyUp) keyUp(e);
  };
  repaintOnPictureResize(picture_);

  // The menu and its separator get object names per view, so each view's items can be found by
  // name.
  const QString suffix = id == ViewId::Side ? "RightView" : id == ViewId::Top ? "TopView" : "BottomView";
  popup_ = new QMenu("PopUpFormat", this);
  popup_->setObjectName("mnuPopUpFormat_" + suffix);
  auto add = [this](const QString& name, const QString& text) {
    QAction* a = popup_->addAction(text);
    a->setObjectName(name);
    return a;
  };
  select_ = add("mnuSelect", "Select");
  pan_ = add("mnuPan", "Pan");
  zoom_ = add("mnuZoom", "Zoom");
  // Select, Pan and Zoom act as one choice: chooseMode leaves exactly one of them checked, and
  // Select starts checked.
  for (QAction* a : {select_, pan_, zoom_}) a->setCheckable(true);
  select_->setChecked(true);
  QAction* sep = popup_->addSeparator();
  sep->setObjectName(id == ViewId::Side  ? "MnuSpaceLine1"
                     : id == ViewId::Top ? "MnuSpaceLine2"
                                         : "mnuEditBar11");
  // views_ is indexed by MainViewIndex, so the connections below find the right action for each
  // view.
  views_[MainViewIndex(ViewId::Side)] = add("mnuSideView", "Side View");
  views_[MainViewIndex(ViewId::Top)] = add("mnuTopView", "Top View");
  views_[MainViewIndex(ViewId::Bottom)] = add("mnuBottomView", "Bottom View");

  connect(select_, &QAction::triggered, this, [this] { chooseMode(MouseMode::Select); });
  connect(pan_, &QAction::triggered, this, [this] { chooseMode(MouseMode::Pan); });
  connect(zoom_, &QAction::triggered, this, [this] { chooseMode(MouseMode::Zoom); });
  for (const ViewId v : kMainViews) {
    connect(views_[MainViewIndex(v)], &QAction::triggered, this, [this, v] { chooseView(v); });
  }
}

QAction* MainViewFrame::menuAction(const QString& name) const { return popup_->findChild<QAction*>(name); }

ViewFrame::Repaint MainViewFrame::prepareRepaint() {
  Workspace& ws = host_.workspace();
  // The minimised state is passed to the workspace on every repaint of a main view.
  ws.setViewMinimized(id_, isMinimized());
  // The settings are copied now, so the draw step uses the settings in force when the repaint was
  // prepared. The result is shared between the two steps, and the workspace is captured by
  // reference.
  auto settings = std::make_shared<const HydroSettings>(ws.hydroSettings());
  if (id_ == ViewId::Side) {
    auto result = std::make_shared<SideViewResult>();
    return {[this, &ws, settings, result] {
              *result = drawRIGHTVIEWscreen(picture_->surface(), ws.design, ws.hydro, *settings, ws.view);
            },
            [this, &ws, result] {
              ws.keepViewResult(*result);
              picture_->update();
            }};
  }
  // Every id other than Side and Top is drawn as the bottom plan.
  const PlanSide side = id_ == ViewId::Top ? PlanSide::Top : PlanSide::Bottom;
  auto result = std::make_shared<PlanViewResult>();
  return {[this, &ws, settings, result, side] {
            const PlanViewContext ctx{ws.design, ws.hydro, *settings, ws.view};
            *result = DrawPlanView(side, picture_->surface(), ctx);
          },
          [this, &ws, result] {
            ws.keepViewResult(*result);
            picture_->update();
          }};
}

bool MainViewFrame::shows(Change what) const {
  // Each main view also repaints for a change to its own picture, in addition to whatever the base
  // class accepts.
  const Change own = id_ == ViewId::Side  ? Change::SidePicture
                     : id_ == ViewId::Top ? Change::TopPicture
                                          : Change::BottomPicture;
  return ViewFrame::shows(what) || any(what, own);
}

PictureMetrics MainViewFrame::metrics() const {
  return PictureMetrics{picture_->width(), picture_->height(), platform::twipsPerPixelX(),
                        platform::twipsPerPixelY()};
}

MouseMode MainViewFrame::mouseMode() const { return host_.workspace().view.main(id_).mouseMode; }

void MainViewFrame::chooseMode(MouseMode mode) {
  select_->setChecked(mode == MouseMode::Select);
  pan_->setChecked(mode == MouseMode::Pan);
  zoom_->setChecked(mode == MouseMode::Zoom);
  // Pan shows the move cursor, Zoom the diagonal size cursor, and any other mode the arrow.
  picture_->setCursor(mode == MouseMode::Pan    ? Qt::SizeAllCursor
                      : mode == MouseMode::Zoom ? Qt::SizeFDiagCursor
                                                : Qt::ArrowCursor);
  host_.workspace().setMouseMode(id_, mode);
}

void MainViewFrame::chooseView(ViewId view) {
  // Choosing the view that is already shown only records it, and raises the window unless it is
  // the top view.
  if (view == id_) {
    host_.RecordLayout(id_);
    if (id_ != ViewId::Top) raise();
    return;
  }
  // If the host has a window for the other view, it is shown and raised before the slots are
  // swapped and the layout applied; the chosen view is then recorded.
  if (QWidget* other = host_.viewWindow(view)) {
    other->show();
    other->raise();
  }
  host_.SwapViewSlots(id_, view);
  host_.ApplyLayout();
  host_.RecordLayout(view);
}

void MainViewFrame::resized() {
  picture_->setGeometry(inner());
  // Resizes made by the host while applying a layout are not recorded again.
  if (!host_.applyingLayout()) host_.RecordLayout(id_);
  repaint();
}

void MainViewFrame::pressed(const MouseEvent& e) {
  // Without a loaded design, every press does nothing, including the right click.
  if (!host_.workspace().designLoaded()) return;
  if (e.buttonIs(MouseButton::Right)) {
    popup_->popup(QCursor::pos());
    return;
  }
  if (mouseDown) mouseDown(e);
}

void MainViewFrame::released(const MouseEvent& e) {
  // The layout is recorded after every release, once the view's own mouse-up handler has run.
  if (mouseUp) mouseUp(e);
  host_.RecordLayout(id_);
}

// ---- StationsViewFrame ----------------------------------------------------------------

StationsViewFrame::StationsViewFrame(ViewHost& host)
    : ViewFrame(host, ViewId::Stations, "frmStationsView", "Stations") {
  front_ = new platform::PictureWidget(this);
  front_->setObjectName("FrontView");
  section_ = new platform::PictureWidget(this);
  section_->setObjectName("SectionEdit");
  stationText_ = new QLineEdit("0", this);
  stationText_->setObjectName("Text1");
  stationText_->setReadOnly(true);  // a read-out: typing changes nothing
  stationText_->setAlignment(Qt::AlignCenter);
  stationForward_ = new QPushButton(">", this);
  stationForward_->setObjectName("Command1");
  stationBack_ = new QPushButton("<", this);
  stationBack_->setObjectName("Command2");

  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  // The design sizes are in twips, 975 by 285 for the read-out and 255 square for each stepper;
  // each button is then passed to WidenToText with that width.
  stationText_->resize(twipsToPixels(975, tx), twipsToPixels(285, ty));
  for (QPushButton* b : {stationForward_, stationBack_}) {
    b->resize(twipsToPixels(255, tx), twipsToPixels(255, ty));
    WidenToText(b, b->width());
  }
  // The read-out grows to show the whole position (a long hull in
  // centimetres), centred over the pictures' border as before.
  connect(stationText_, &QLineEdit::textChanged, this, [this, tx] {
    WidenToText(stationText_, twipsToPixels(975, tx));
    stationsLayout();
  });

  for (platform::PictureWidget* p : {front_, section_}) {
    // Both pictures forward moves to the workspace and record the layout on release. A resize of
    // either repaints only with a loaded design and not while resized runs.
    p->onMouseMove = [this](const MouseEvent& e) { StationsMouseMove(host_.workspace(), e.x, e.y); };
    p->onMouseUp = [this](const MouseEvent&) { host_.RecordLayout(ViewId::Stations); };
    p->onResize = [this](int, int) {
      if (!inResize_ && host_.workspace().designLoaded()) repaint();
    };
  }
  // The filter records the layout when the read-out is clicked.
  stationText_->installEventFilter(this);
  connect(stationForward_, &QPushButton::clicked, this, [this] { stepStation(true); });
  connect(stationBack_, &QPushButton::clicked, this, [this] { stepStation(false); });

  // The window's design size, then its load step: the layout without the
  // size check, without recording and without painting.
  resize(twipsToPixels(6735, tx), twipsToPixels(2415, ty));
  stationsLayout();
}

void StationsViewFrame::stationsLayout() {
  // The layout is worked out in twips over the area inside the border.
  const QRect in = inner();
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  // Pixel sizes go into the core's layout as twips and its results come back as pixels. For
  // example, at 15 twips per pixel a 400-pixel inner width is 6000 twips.
  const StationsLayout l = ComputeStationsLayout(in.width() * tx, in.height() * ty,
                                                 stationText_->width() * tx, stationBack_->width() * tx);
  const int frontWidth = twipsToPixels(l.frontWidth, tx);
  const int height = twipsToPixels(l.pictureHeight, ty);
  front_->setGeometry(in.x() + twipsToPixels(l.frontLeft, tx), in.y(), frontWidth, height);
  // The section picture takes whatever inner width is left after the front picture, so rounding
  // leaves no gap between them.
  section_->setGeometry(in.x() + frontWidth, in.y(), in.width() - frontWidth, height);
  // The buttons touch the read-out in pixels: their places rounded from
  // twips one by one could overlap it by a pixel.
  stationText_->move(in.x() + twipsToPixels(l.textLeft, tx), in.y());
  stationForward_->move(stationText_->x() + stationText_->width(), in.y());
  stationBack_->move(stationText_->x() - stationBack_->width(), in.y());
  for (QWidget* c : {static_cast<QWidget*>(stationText_), static_cast<QWidget*>(stationForward_),
                     static_cast<QWidget*>(stationBack_)}) {
    // Raised so the read-out and the buttons stay above the pictures they overlap.
    c->raise();
  }
}

void StationsViewFrame::resized() {
  const WindowRect outer = outerRectTwips(this);
  // When StationsResizeApplies rejects the outer size in twips, the resize changes nothing: no
  // layout, no record and no repaint.
  if (!StationsResizeApplies(outer.width, outer.height)) return;
  stationsLayout();
  if (!host_.applyingLayout()) host_.RecordLayout(ViewId::Stations);
  if (host_.workspace().designLoaded()) repaint();
}

// Both pictures are drawn in one call, and both are updated after the result is kept.
ViewFrame::Repaint StationsViewFrame::prepareRepaint() {
  Workspace& ws = host_.workspace();
  auto settings = std::make_shared<const HydroSettings>(ws.hydroSettings());
  auto result = std::make_shared<StationsViewResult>();
  return {[this, &ws, settings, result] {
            *result = drawSECTIONscreens(front_->surface(), section_->surface(), ws.design, ws.hydro,
                                         *settings, ws.view);
          },
          [this, &ws, result] {
            ws.keepViewResult(*result);
            front_->update();
            section_->update();
          }};
}

bool StationsViewFrame::eventFilter(QObject* watched, QEvent* event) {
  // Afterwards the event goes on to the base class's filter as usual.
  if (watched == stationText_ && event->type() == QEvent::MouseButtonRelease)
    host_.RecordLayout(ViewId::Stations);
  return ViewFrame::eventFilter(watched, event);
}

void StationsViewFrame::stepStation(bool forward) {
  // The layout is recorded before the workspace steps the station.
  host_.RecordLayout(ViewId::Stations);
  // The workspace announces the new station: the views repaint and both
  // steppers show it.
  host_.workspace().stepStation(forward);
}

// ---- VolDistViewFrame ----------------------------------------------------------------

VolDistViewFrame::VolDistViewFrame(ViewHost& host)
    : ViewFrame(host, ViewId::VolumeGraph, "frmVolDistView", "Volume Distribution") {
  picture_ = new platform::PictureWidget(this);
  picture_->setObjectName("VolDistView");
  picture_->setGeometry(inner());
  // A release on the graph records the layout.
  picture_->onMouseUp = [this](const MouseEvent&) { host_.RecordLayout(ViewId::VolumeGraph); };
  // The picture keeps the last graph over a resize (it is drawn again from
  // the last pass's results); the recompute at the new size follows 500 ms
  // after the last resize.
  picture_->onResize = [this](int, int) {
    if (host_.workspace().designLoaded()) repaint();
  };
  timer_.setInterval(500);
  timer_.setSingleShot(true);
  timer_.setCallback([this] {
    // A series of resizes ends in one recompute at the final size.
    if (host_.workspace().designLoaded()) host_.workspace().recalculate();
    // The timer is also stopped after it fires, so one recalculation leaves it idle.
    timer_.stop();
  });
}

ViewFrame::Repaint VolDistViewFrame::prepareRepaint() {
  const HydroState& hydro = host_.workspace().hydro;
  return {[this, &hydro] { PaintVolumeDistribution(picture_->surface(), hydro); },
          [this] { picture_->update(); }};
}

// The graph shows the hydrostatics of a design; without one the last graph stays.
bool VolDistViewFrame::shows(Change what) const {
  // Only hydrostatics changes count here, not the changes that ViewFrame::shows would accept, and
  // only while a design is loaded.
  return any(what, Change::Hydrostatics) && host_.workspace().designLoaded();
}

void VolDistViewFrame::resized() {
  picture_->setGeometry(inner());
  // Without a design no recalculation is scheduled, but the picture is still fitted to the frame.
  if (host_.workspace().designLoaded()) timer_.start();
  if (!host_.applyingLayout()) host_.RecordLayout(ViewId::VolumeGraph);
}

}  // namespace kv
