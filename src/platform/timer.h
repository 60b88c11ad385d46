// One-shot and periodic timers on the event loop.
#pragma once

#include <functional>
#include <memory>

namespace kv::platform {

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setInterval(int milliseconds);
  int interval() const;
  void setSingleShot(bool singleShot);
  void setCallback(std::function<void()> callback);
  // Starting a running timer restarts its interval; a running one-shot timer
  // never gets a second pass from a second start.
  void start();
  void stop();
  bool isActive() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kv::platform
