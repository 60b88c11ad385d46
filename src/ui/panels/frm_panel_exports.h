// The panel layout's three export dialogs: "Render Blueprints" (the
// full-size image), "DXF Panels" and "Offsets". Each shows the file last
// given for the design in hand (a name proposed when there is none), lets
// the user pick another, and hands the export to panel_exports.h; they
// belong to the layout window and close with it, while what the user chose
// stays in the workspace (exportChoices).
#pragma once

#include <QWidget>

#include "core/app/panel_exports.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;

namespace kv {

class PanelExportDialog : public QWidget {
  Q_OBJECT
 public:
  PanelExportDialog(Workspace& ws, PanelExport kind, QWidget* owner);

  // The documents folder for a design never saved (the user's, unless a
  // test sets another).
  static void setDocumentsFolder(const std::string& folder);

  QLineEdit* txtFilename = nullptr;
  QPushButton* cmdChange = nullptr;
  QPushButton* cmdRun = nullptr;     // "OK" or "Render"
  QPushButton* cmdCancel = nullptr;  // "Cancel" or "Close"
  // The image's controls.
  QSlider* sldrScale = nullptr;
  QLabel* lblScale = nullptr;
  QProgressBar* progressBar = nullptr;
  // The offsets' number formats.
  QRadioButton* OptDec = nullptr;
  QRadioButton* Optfrac = nullptr;
  QRadioButton* OptMetDec = nullptr;

  // Called while the image renders, to disable and enable the layout
  // window's controls that change what is drawn.
  std::function<void(bool busy)> onBusy;

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void change();
  void run();
  void updateScaleLabel(bool blank);
  std::string runExport(const std::string& path);

  Workspace& ws_;
  PanelExport kind_;
};

}  // namespace kv
