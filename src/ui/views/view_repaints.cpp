/*
 * Collects the view frames that show a workspace change and repaints them together. Each frame's
 * draw step becomes a job for platform::RunJobs, and the frame that took longest last time starts
 * first. Afterwards, each keep step runs in turn on the calling thread. Each member remembers how
 * long its last draw took, which sets the next ordering.
 */
#include "ui/views/view_repaints.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>

#include "platform/parallel_jobs.h"
#include "ui/views/view_frame.h"

namespace kv {

ViewRepaints::ViewRepaints(Workspace& ws) : ws_(ws) {
  // The destructor drops this subscription, so the lambda never outlives this object. Frames are
  // tested in join order, so `showing`, and later the keep steps, follow that order.
  subscription_ = ws_.subscribe([this](Change what) {
    std::vector<ViewFrame*> showing;
    for (const Member& m : members_) {
      if (m.frame->shows(what)) showing.push_back(m.frame);
    }
    repaint(showing);
  });
}

ViewRepaints::~ViewRepaints() { ws_.unsubscribe(subscription_); }

void ViewRepaints::add(ViewFrame* frame) { members_.push_back(Member{frame}); }

void ViewRepaints::remove(ViewFrame* frame) {
  std::erase_if(members_, [frame](const Member& m) { return m.frame == frame; });
}

ViewRepaints::Member* ViewRepaints::member(ViewFrame* frame) {
  auto it =
      std::find_if(members_.begin(), members_.end(), [frame](const Member& m) { return m.frame == frame; });
  return it != members_.end() ? &*it : nullptr;
}

void ViewRepaints::repaint(const std::vector<ViewFrame*>& frames) {
  if (frames.empty()) return;
  std::vector<ViewFrame::Repaint> repaints;
  repaints.reserve(frames.size());
  // Every frame's repaint is taken here, on the calling thread, before any draw starts.
  for (ViewFrame* f : frames) repaints.push_back(f->nextRepaint());

  std::vector<double> lastCost(frames.size(), 0.0);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (const Member* m = member(frames[i])) lastCost[i] = m->lastDrawSeconds;
  }
  std::vector<std::size_t> order(frames.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // This is a descending sort by last cost, and ties keep join order. For example, costs {0.02,
  // 0.05, 0} give the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return lastCost[a] > lastCost[b]; });

  std::vector<double> cost(frames.size(), 0.0);
  std::vector<std::function<void()>> jobs;
  jobs.reserve(frames.size());
  for (std::size_t i : order) {
    jobs.push_back([&repaints, &cost, i] {
      const auto start = std::chrono::steady_clock::now();
      repaints[i].draw();
      // Each job writes only its own slot of `cost`, so no two jobs write the same element.
      cost[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
  }
  platform::RunJobs(jobs);

  for (std::size_t i = 0; i < frames.size(); ++i) {
    // A frame that never joined has no member, so its time is not kept, but its keep step still
    // runs.
    if (Member* m = member(frames[i])) m->lastDrawSeconds = cost[i];
    repaints[i].keep();
  }
}

}  // namespace kv
