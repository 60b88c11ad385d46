// The one numbering of the program's views. Painters, the view state, the
// view windows and the chine tracers all name a view by its ViewId; where a
// number is written to a file (the layout files' window numbers) the file's
// own conversion gives it, so the files never depend on this order.
#pragma once

namespace kv {

enum class ViewId {
  None,           // no view: the stations window's buttons leave this active
  Side,           // the hull in profile, (x, y)
  Top,            // the hull from above, (x, z)
  Bottom,         // the hull from below, (x, z)
  Stations,       // every station's section along the hull
  SectionEditor,  // the section at the current station
  VolumeGraph,    // the volume distribution graph
};

// The three views the hull is edited in; each keeps a MainViewState.
inline constexpr ViewId kMainViews[] = {ViewId::Side, ViewId::Top, ViewId::Bottom};
inline constexpr int kMainViewCount = 3;

// The place of a main view in kMainViews (0 side, 1 top, 2 bottom); -1 for
// every other view.
constexpr int MainViewIndex(ViewId view) {
  switch (view) {
    case ViewId::Side:
      return 0;
    case ViewId::Top:
      return 1;
    case ViewId::Bottom:
      return 2;
    default:
      return -1;
  }
}

constexpr bool IsMainView(ViewId view) { return MainViewIndex(view) >= 0; }

}  // namespace kv
