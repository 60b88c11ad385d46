// What the mouse and the arrow keys keep between events in the side, top
// and bottom views: the pan or zoom drag of each view, whether the held
// item moved, the last mouse point and its read-outs, and the run of arrow
// keys. The held items themselves are marked where they live (a vertex's
// selection mark, a handle's tag, a bulkhead handle's or seat's picked flag).
#pragma once

#include <array>
#include <string>

#include "core/draw/view_id.h"

namespace kv {

// A pan or zoom drag of one main view; start points in cursor units.
struct PanZoomDrag {
  bool panning = false;
  bool zooming = false;
  int panStartX = 0;
  int panStartY = 0;
  int zoomStartX = 0;
  int zoomStartY = 0;
};

struct ViewEditState {
  std::array<PanZoomDrag, kMainViewCount> drags{};  // by MainViewIndex
  // The held item moved since the press.
  bool dragMoved = false;
  // The last mouse point over a view (inches) and its read-outs (txtX, txtY).
  double lastX = 0.0;
  double lastY = 0.0;
  std::array<std::string, 2> cursorTexts;
  // The seat a seat pick showed last (0 none); no other press changes it.
  int selectedSeat = 0;
  // Arrow-key run: key-downs counted modulo 10, and what the run's snapshot
  // was taken of (-1 none), so that only that item's release records it.
  int keyRepeatCount = 0;
  int nudgeVertex = -1;
  int nudgeBulkhead = -1;
  ViewId nudgeView = ViewId::None;

  bool panningOrZooming() const {
    for (const PanZoomDrag& d : drags) {
      if (d.panning || d.zooming) return true;
    }
    return false;
  }
};

}  // namespace kv
