// A shell port that keeps the messages the workspace shows and counts the
// events it lets run and the times it arms the recompute timer; every other
// shell step does nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/shell_port.h"

namespace kv::test {

struct MessagePort : ShellPort {
  std::vector<std::string> messages;
  int events = 0;
  int timerArmed = 0;
  void showMessage(const std::string& text, bool) override { messages.push_back(text); }
  std::optional<std::string> askSavePath() override { return std::nullopt; }
  void setCaption(const std::string&) override {}
  void processEvents() override { ++events; }
  void startRecomputeTimer() override { ++timerArmed; }
  void showStationStepper() override {}
  void closeDataPanel() override {}
};

}  // namespace kv::test
