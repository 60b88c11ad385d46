// What the view windows need of the application shell: the workspace they
// show and the layout operations. The shell implements it.
#pragma once

#include <QWidget>

#include "core/app/workspace.h"
#include "core/draw/view_id.h"

namespace kv {

class ViewRepaints;

class ViewHost {
 public:
  virtual ~ViewHost() = default;
  virtual Workspace& workspace() = 0;
  // Layout operations on the five view windows (side, top, bottom, stations,
  // volume graph).
  virtual void RecordLayout(ViewId window) = 0;
  virtual void ApplyLayout() = 0;
  virtual void SwapViewSlots(ViewId a, ViewId b) = 0;
  // The view window of that view, or nullptr.
  virtual QWidget* viewWindow(ViewId id) = 0;
  // Asks the main window for one pass of the recompute chain (Timer1).
  virtual void startTimer1() = 0;
  // Where the view frames join to be repainted after a change.
  virtual ViewRepaints& viewRepaints() = 0;
  // The layout is placing the windows: a window's move or resize is its
  // doing, not the user's, and is not recorded.
  virtual bool applyingLayout() const = 0;
};

}  // namespace kv
