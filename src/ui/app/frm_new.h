// File > New's dialog, frmNew: the length and width sliders with their
// read-outs, the single and tandem tabs, the progress bar, "Ok" and
// "Cancel". It only gathers texts: the checks, the read-outs and the build
// are the core's (core/app/new_design.h). It is made once and then only
// hidden, so every field keeps the user's last entry.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "core/app/new_design.h"
#include "core/app/workspace.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace kv {

class frmNew : public QWidget {
  Q_OBJECT
 public:
  explicit frmNew(Workspace& ws);
  ~frmNew() override;

  // Every way the dialog closes (Cancel, a finished build, the frame's
  // close button): the shell enables the main window again.
  std::function<void()> onLeave;

  // The texts as "Ok" hands them on.
  NewDesignEntries entries() const;
  // A text field by its control name (tests).
  QLineEdit* field(const std::string& name) const;
  // The box of a start-up text on this dialog ("" for none).
  static const char* boxName(StartBox box);

  // "Ok" and "Cancel".
  void ok();
  void cancel();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* addField(QWidget* parent, const char* name, const char* caption);
  void lengthMoved(int value);
  void widthMoved(int value);
  void convertUnits(const DisplayUnits& from, const DisplayUnits& to);
  void leave();

  Workspace& ws_;
  std::map<std::string, QLineEdit*> fields_;
  QSlider* sliderLength_ = nullptr;
  QSlider* sliderWidth_ = nullptr;
  QLabel* labelFeet_ = nullptr;
  QLabel* lblBeam_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QRadioButton* fourPanels_ = nullptr;
  QRadioButton* sixPanels_ = nullptr;
  QRadioButton* eightPanels_ = nullptr;
  QProgressBar* progress_ = nullptr;
  int subscription_ = 0;
  bool building_ = false;
};

}  // namespace kv
