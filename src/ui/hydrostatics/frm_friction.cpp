/*
 * Builds the fixed-size resistance chart window from twip measures converted to pixels at the
 * screen's twips-per-pixel ratio: a picture area on the left and a three-row colour legend on the
 * right. The constructor lays everything out and centres the window on the primary screen. The
 * chart itself exists only after load, which handles pending events once, has PaintResistanceChart
 * draw into the picture's surface and then asks for a repaint.
 */
#include "ui/hydrostatics/frm_friction.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/hydrostatics/resistance.h"
#include "platform/screen.h"
#include "ui/app/window_geometry.h"

namespace kv {

namespace {

// One legend row: lineTop is the twip height of the coloured line, and its caption sits 120 twips
// below it.
struct LegendEntry {
  double lineTop;  // twips
  const char* text;
  QColor colour;
};

}  // namespace

frmFriction::frmFriction() : QWidget(nullptr) {
  setObjectName("frmFriction");
  setWindowTitle("Korvanel - Friction Calculations");
  // A fixed single border, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Twips per pixel on each axis; every twip measure below is converted with these, so the layout
  // keeps its proportions at any screen resolution.
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  setFixedSize(twipsToPixels(11160, tx), twipsToPixels(6990, ty));

  picture_ = new platform::PictureWidget(this);
  picture_->setObjectName("picFriction");
  picture_->setGeometry(twipsToPixels(120, tx), twipsToPixels(120, ty), twipsToPixels(9735, tx),
                        twipsToPixels(6495, ty));

  const LegendEntry legend[] = {{120, "Residual", QColor(0, 255, 0)},
                                {600, "Frictional", QColor(255, 0, 0)},
                                {1080, "Total", QColor(0, 0, 255)}};
  // Line names do not follow legend order: Line3 carries the red frictional line and Line2 the
  // blue total, so lookups by name must go through these arrays.
  const char* lineNames[] = {"Line1", "Line3", "Line2"};
  const char* labelNames[] = {"Label1", "Label2", "Label3"};
  for (int i = 0; i < 3; ++i) {
    // A line 3 pixels wide, centred on its twip position.
    auto* line = new QFrame(this);
    line->setObjectName(lineNames[i]);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, legend[i].colour);
    line->setPalette(pal);
    // The top minus one, with a height of 3, centres the line on the converted position: 600 twips
    // at 15 per pixel gives 40, so rows 39 to 41.
    line->setGeometry(twipsToPixels(9960, tx), twipsToPixels(legend[i].lineTop, ty) - 1,
                      twipsToPixels(1080, tx), 3);
    auto* label = new QLabel(legend[i].text, this);
    label->setObjectName(labelNames[i]);
    label->setGeometry(twipsToPixels(9960, tx), twipsToPixels(legend[i].lineTop + 120, ty),
                       twipsToPixels(1095, tx), twipsToPixels(255, ty));
  }

  // Centred on the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect g = screen->geometry();
    // Moving by the difference of the centres puts the window's centre on the screen's; with no
    // primary screen the window stays where Qt placed it.
    move(g.center() - rect().center());
  }
}

void frmFriction::load(bool designLoaded, double waterlineLength, double wettedSurface, double hullSpeed) {
  // Pending events are handled once before drawing starts; events arriving while the chart is
  // painted wait until load returns.
  QCoreApplication::processEvents();
  PaintResistanceChart(picture_->surface(), designLoaded, waterlineLength, wettedSurface, hullSpeed);
  // The chart goes only to the surface; update schedules the repaint that puts it on screen.
  picture_->update();
}

}  // namespace kv
