// The Preferences window: station counts, stitches, buttocks, the puzzle-joint
// gap and the display units. Not modal; OK validates, stores, writes "prf",
// recomputes and hides it.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "core/app/workspace.h"

namespace kv {

class frmPreferences : public QWidget {
  Q_OBJECT
 public:
  explicit frmPreferences(Workspace& ws);

  QLineEdit* txtNumberofSections;
  QLineEdit* txtNumberofSectionsPrints;
  QLineEdit* txtStitchLength;
  QLineEdit* txtStitchMarkLength;
  QLineEdit* txtNumbuttocks;
  QRadioButton* optGap32;
  QRadioButton* optGap64;
  QRadioButton* optGap128;
  QRadioButton* OptInches;  // "English"
  QRadioButton* OptCm;      // "Metric"
  QPushButton* okButton;    // "Ok"

  // Fills the fields from the current settings (each activation does).
  void fillFields();
  // The unit switches and OK, as the buttons run them.
  void switchToMetric();
  void switchToEnglish();
  void ok();

 protected:
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  Workspace& app_;
  // The window lost the focus to a message box: when it comes back, the
  // fields keep what the user typed.
  bool backFromMessage_ = false;
};

}  // namespace kv
