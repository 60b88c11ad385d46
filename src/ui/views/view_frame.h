// The five floating view windows. Each is a frame around one or two pictures
// that it paints itself from the workspace, whenever the workspace announces
// a change the pictures show (through the host's ViewRepaints, which paints
// the frames of one change side by side) and whenever the pictures take a
// new size. What the mouse does there goes to the editing handlers.
//
// Every frame records the window layout with its id when it gets the focus,
// when it is resized (not while the layout is being applied) and when its
// pictures are clicked.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "core/app/view_editing.h"
#include "platform/picture_widget.h"
#include "platform/timer.h"
#include "ui/views/view_host.h"

namespace kv {

class ViewFrame : public QWidget {
  Q_OBJECT
 public:
  ViewFrame(ViewHost& host, ViewId id, const QString& objectName, const QString& caption);
  ~ViewFrame() override;
  ViewId viewId() const { return id_; }

  // Paints the frame's pictures from the workspace.
  void repaint();
  // How many times the pictures were painted (tests tell a repaint from none).
  int repaintCount() const { return repaints_; }

  // One repaint in two steps. draw() paints the pictures; it reads the
  // workspace and writes only this frame's pictures and the repaint's own
  // result, so it may run on any thread while nothing changes the
  // workspace. keep() then stores what the painter worked out and shows the
  // pictures, on the GUI thread.
  struct Repaint {
    std::function<void()> draw;
    std::function<void()> keep;
  };
  // The next repaint, counted; repaint() runs it at once.
  Repaint nextRepaint();
  // The changes that make this frame repaint.
  virtual bool shows(Change what) const { return any(what, kViewPictureChanges); }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The area inside the frame's one-pixel border, where the pictures go: the
  // border keeps neighbouring windows apart where the window manager draws
  // none.
  QRect inner() const { return rect().adjusted(1, 1, -1, -1); }
  // Called by resizeEvent; each frame lays out its pictures and records.
  virtual void resized() = 0;
  // The frame's repaint; what the GUI thread must do first (reading the
  // window's own state into the workspace) it does here.
  virtual Repaint prepareRepaint() = 0;
  // A picture clears itself when it takes a new size. A size that arrives
  // outside the frame's own resize (a hidden window gets its size only when
  // it is shown) repaints the frame, so a shown picture is never left blank.
  void repaintOnPictureResize(platform::PictureWidget* picture);

  ViewHost& host_;
  ViewId id_;
  bool inResize_ = false;

 private:
  int repaints_ = 0;
};

// The side, top and bottom views: one picture, a pop-up menu with the three
// mouse modes and the three views.
class MainViewFrame : public ViewFrame {
  Q_OBJECT
 public:
  // pictureName: "RightView", "TopView" or "BottomView".
  MainViewFrame(ViewHost& host, ViewId id, const QString& objectName, const QString& caption,
                const QString& pictureName);

  platform::PictureWidget* picture() const { return picture_; }
  QMenu* popupMenu() const { return popup_; }
  // mnuSelect, mnuPan, mnuZoom, mnuSideView, mnuTopView, mnuBottomView.
  QAction* menuAction(const QString& name) const;
  // The window's mouse mode.
  MouseMode mouseMode() const;
  // The plane picking works in: "XY" for the side view, "XZ" otherwise.
  const char* plane() const { return id_ == ViewId::Side ? "XY" : "XZ"; }

  // The editing handlers (picking, dragging, pan and zoom, nudging): the
  // workspace's view_editing sequences, set by the constructor. Mouse
  // positions are in the picture's world units.
  std::function<void(const MouseEvent&)> mouseDown;
  std::function<void(const MouseEvent&)> mouseMove;
  std::function<void(const MouseEvent&)> mouseUp;
  std::function<void(const KeyEvent&)> keyDown;
  std::function<void(const KeyEvent&)> keyUp;

  // Runs a pop-up entry as if chosen: the mode entries and the view entries.
  void chooseMode(MouseMode mode);
  void chooseView(ViewId view);

 protected:
  void resized() override;
  Repaint prepareRepaint() override;
  // Also this view's own picture change (a drag or pan step).
  bool shows(Change what) const override;

 private:
  PictureMetrics metrics() const;
  void pressed(const MouseEvent& e);
  void released(const MouseEvent& e);

  platform::PictureWidget* picture_;
  QMenu* popup_;
  QAction* select_;
  QAction* pan_;
  QAction* zoom_;
  QAction* views_[kMainViewCount] = {};  // by MainViewIndex
};

// The stations window: all sections from the front (FrontView, left half),
// the section at the current station (SectionEdit, right half), and a station
// stepper on the top edge.
class StationsViewFrame : public ViewFrame {
  Q_OBJECT
 public:
  explicit StationsViewFrame(ViewHost& host);
  platform::PictureWidget* FrontView() const { return front_; }
  platform::PictureWidget* SectionEdit() const { return section_; }
  QLineEdit* stationText() const { return stationText_; }
  QPushButton* stationForwardButton() const { return stationForward_; }  // ">"
  QPushButton* stationBackButton() const { return stationBack_; }        // "<"

  // Lays the pictures and the stepper out for an outer size in twips.
  void stationsLayout();
  void stepStation(bool forward);

 protected:
  void resized() override;
  Repaint prepareRepaint() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  platform::PictureWidget* front_;
  platform::PictureWidget* section_;
  QLineEdit* stationText_;
  QPushButton* stationForward_;
  QPushButton* stationBack_;
};

// The volume-distribution window: one picture, drawn from the hydrostatics'
// last results, and recomputed half a second after the last resize.
class VolDistViewFrame : public ViewFrame {
  Q_OBJECT
 public:
  explicit VolDistViewFrame(ViewHost& host);
  platform::PictureWidget* VolDistView() const { return picture_; }
  platform::Timer& TmrVolDistViewRedraw() { return timer_; }
  bool shows(Change what) const override;

 protected:
  void resized() override;
  Repaint prepareRepaint() override;

 private:
  platform::PictureWidget* picture_;
  platform::Timer timer_;
};

}  // namespace kv
