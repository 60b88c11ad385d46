// The resistance chart window ("Drag Curves"): residual, frictional and total
// resistance over speed, with a legend beside the chart. The chart is drawn
// once, when the window loads; the shell loads a fresh window whenever the
// previous one was closed.
#pragma once

#include <QWidget>

#include "platform/picture_widget.h"

namespace kv {

class frmFriction : public QWidget {
  Q_OBJECT
 public:
  frmFriction();
  platform::PictureWidget* picFriction() const { return picture_; }

  // The load step: lets waiting events run once, then draws the chart from
  // the last hydrostatics pass (nothing without a design).
  void load(bool designLoaded, double waterlineLength, double wettedSurface, double hullSpeed);

 private:
  platform::PictureWidget* picture_;
};

}  // namespace kv
