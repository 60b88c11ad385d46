// Keeps the screen saver from starting while a window shows moving pictures.
// Releasing the hold leaves the screen saver as it was before; where the
// desktop offers no way to hold it, nothing happens.
#pragma once

namespace kv::platform {

class ScreenSaverHold {
 public:
  ScreenSaverHold();
  ~ScreenSaverHold();
  ScreenSaverHold(const ScreenSaverHold&) = delete;
  ScreenSaverHold& operator=(const ScreenSaverHold&) = delete;
  bool held() const { return held_; }

 private:
  unsigned cookie_ = 0;
  bool held_ = false;
};

}  // namespace kv::platform
