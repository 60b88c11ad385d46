// What the workspace asks of the shell: the few steps that need the windows
// and that no subscriber can take, because they answer something (the save
// dialog), or because they must happen at one point of a sequence (letting
// waiting events run, the caption, a message box between two passes).
//
// The shell implements it; tests record it.
#pragma once

#include <optional>
#include <string>

namespace kv {

class ShellPort {
 public:
  virtual ~ShellPort() = default;
  // A message box with an OK button and the program's name as its title;
  // `exclamation` asks for the exclamation icon (the save failures).
  virtual void showMessage(const std::string& text, bool exclamation) = 0;
  // The save dialog: the chosen full path, or nullopt after a cancel.
  virtual std::optional<std::string> askSavePath() = 0;
  // The main window's caption.
  virtual void setCaption(const std::string& caption) = 0;
  // Lets waiting window events run once.
  virtual void processEvents() = 0;
  // Arms the main window's one-shot 10 ms recompute timer (Timer1).
  virtual void startRecomputeTimer() = 0;
  // Cancels a pending Timer1 pass (an arrow key takes over the refresh).
  virtual void stopRecomputeTimer() {}
  // Starts the main window's 100 ms timer (Timer3) whose fifth tick runs the
  // recompute after a run of arrow keys.
  virtual void startNudgeRecomputeTimer() {}
  // Shows the main window's station stepper (after a design is loaded).
  virtual void showStationStepper() = 0;
  // View > Data: when checked, uncheck it and hide the data panel, laying
  // the windows out again.
  virtual void closeDataPanel() = 0;
  // The busy cursor over every window while a long sequence runs (opening a
  // large design), and the usual one again after it.
  virtual void showBusy(bool /*busy*/) {}
};

}  // namespace kv
