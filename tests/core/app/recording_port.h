// The shell's side of the workspace's sequences, recorded: every port call
// and, in brackets, every announcement, in the order they came.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/shell_port.h"
#include "core/app/workspace.h"

namespace kv::test {

// Implements the shell port for tests by appending a short name for each overridden call to calls,
// and listens to its own Workspace so that every announcement lands in the same list as a
// bracketed flag string, giving one transcript in arrival order. Message texts, the last caption
// and the save dialog's answer are kept in their own fields, for a test to set or inspect.
struct Recorder : ShellPort {
  std::vector<std::string> calls;
  std::vector<std::string> messages;
  std::string caption;
  std::optional<std::string> savePath;  // what the save dialog answers
  Workspace ws;

  Recorder() {
    ws.setPort(this);
    ws.subscribe([this](Change what) { calls.push_back(describe(what)); });
  }
  // Joins the names of the flags a change holds with "|", in the table's order: Design plus
  // Hydrostatics gives "[Design|Hydro]", and a change with none of the listed flags gives "[]".
  static std::string describe(Change what) {
    std::string text;
    for (auto [flag, name] : {std::pair{Change::Design, "Design"},
                              {Change::DesignReplaced, "Replaced"},
                              {Change::Hydrostatics, "Hydro"},
                              {Change::Selection, "Selection"},
                              {Change::View, "View"},
                              {Change::Station, "Station"},
                              {Change::Units, "Units"},
                              {Change::Undo, "Undo"},
                              {Change::Sections, "Sections"}}) {
      if (any(what, flag)) text += (text.empty() ? "" : "|") + std::string(name);
    }
    return "[" + text + "]";
  }

  void showMessage(const std::string& text, bool exclamation) override {
    calls.push_back("message");
    // Exclamation messages carry a trailing " [!]", so tests can tell the two kinds apart.
    messages.push_back(text + (exclamation ? " [!]" : ""));
  }
  std::optional<std::string> askSavePath() override {
    calls.push_back("dialog");
    return savePath;
  }
  void setCaption(const std::string& c) override {
    calls.push_back("caption");
    caption = c;
  }
  void processEvents() override { calls.push_back("events"); }
  void startRecomputeTimer() override { calls.push_back("Timer1"); }
  void showStationStepper() override { calls.push_back("stepper"); }
  void closeDataPanel() override { calls.push_back("closeDataPanel"); }
  void showBusy(bool busy) override { calls.push_back(busy ? "busy" : "idle"); }
};

}  // namespace kv::test
