// What the view windows need of the application shell: the workspace they
// show and the layout operations. The shell implements it.
#pragma once

#include <QWidget>

#include "core/app/workspace.h"

namespace kv {

class ViewHost {
 public:
  virtual ~ViewHost() = default;
  virtual Workspace& workspace() = 0;
  // Layout operations on window ids 1..5.
  virtual void RecordLayout(int window) = 0;
  virtual void ApplyLayout() = 0;
  virtual void SwapViewSlots(int a, int b) = 0;
  // The view window with that id (1..5), or nullptr.
  virtual QWidget* viewWindow(int id) = 0;
  // Asks the main window for one pass of the recompute chain (Timer1).
  virtual void startTimer1() = 0;
};

}  // namespace kv
