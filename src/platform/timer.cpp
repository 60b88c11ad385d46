#include "platform/timer.h"

#include <QObject>
#include <QTimer>
#include <utility>

namespace kv::platform {

struct Timer::Impl {
  QTimer timer;
  std::function<void()> callback;
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {
  // Precise timers: the 10 ms and 100 ms passes of the recompute chain count
  // ticks, and a coarse timer could stretch them by 5 %.
  impl_->timer.setTimerType(Qt::PreciseTimer);
  Impl* impl = impl_.get();
  QObject::connect(&impl_->timer, &QTimer::timeout, [impl] {
    // A copy: the callback may replace itself (or stop the timer) while it runs.
    const std::function<void()> callback = impl->callback;
    if (callback) callback();
  });
}

Timer::~Timer() = default;

void Timer::setInterval(int milliseconds) { impl_->timer.setInterval(milliseconds < 0 ? 0 : milliseconds); }
int Timer::interval() const { return impl_->timer.interval(); }
void Timer::setSingleShot(bool singleShot) { impl_->timer.setSingleShot(singleShot); }
void Timer::setCallback(std::function<void()> callback) { impl_->callback = std::move(callback); }

// QTimer::start on a running timer stops it and starts it again, so a
// one-shot timer started twice still runs its callback once.
void Timer::start() { impl_->timer.start(); }
void Timer::stop() { impl_->timer.stop(); }
bool Timer::isActive() const { return impl_->timer.isActive(); }

}  // namespace kv::platform
