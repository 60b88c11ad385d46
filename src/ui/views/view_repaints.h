// The view frames' repaints after a change. The frames join here instead of
// each subscribing to the workspace on its own: after a change, every frame
// that shows it draws its pictures, the frames side by side on a few
// threads, and then each keeps what its painter worked out, in the order the
// frames joined, on the GUI thread. A drag step then costs the slowest view,
// not the sum of them.
//
// It may: a painter reads the workspace and writes only its own frame's
// pictures and result, nothing changes the workspace while they draw (the
// GUI thread draws too, then waits), and no painter reads what another
// frame keeps (each view keeps its own window; the fitted extents are the
// hull's, or held alike by all during a drag).
#pragma once

#include <vector>

#include "core/app/workspace.h"

namespace kv {

class ViewFrame;

class ViewRepaints {
 public:
  explicit ViewRepaints(Workspace& ws);
  ~ViewRepaints();
  ViewRepaints(const ViewRepaints&) = delete;
  ViewRepaints& operator=(const ViewRepaints&) = delete;

  // A frame joins when it is made and leaves when it goes.
  void add(ViewFrame* frame);
  void remove(ViewFrame* frame);

  // Repaints the frames together: the frame whose pictures took longest
  // the last time starts first.
  void repaint(const std::vector<ViewFrame*>& frames);

 private:
  struct Member {
    ViewFrame* frame;
    double lastDrawSeconds = 0.0;
  };
  Member* member(ViewFrame* frame);

  Workspace& ws_;
  int subscription_ = 0;
  std::vector<Member> members_;
};

}  // namespace kv
