#include "platform/parallel_jobs.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>

namespace kv::platform {

namespace {

// The helpers: at most four (there are five views), and one processor left
// to the calling thread. Threads once started stay.
struct HelperPool {
  QThreadPool pool;
  HelperPool() {
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
    pool.setExpiryTimeout(-1);
  }
};

QThreadPool& Helpers() {
  static HelperPool helpers;
  return helpers.pool;
}

// One call's jobs, shared with helpers that may start after the call ended:
// they then find no job left and touch nothing else.
struct Batch {
  explicit Batch(const std::vector<std::function<void()>>& j) : jobs(j.data()), count(j.size()) {}
  const std::function<void()>* jobs;  // read only while jobs are left
  const std::size_t count;
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable allDone;
  std::size_t done = 0;
  std::exception_ptr error;

  // Takes and runs jobs until none is left.
  void work() {
    for (;;) {
      const std::size_t i = next.fetch_add(1);
      if (i >= count) return;
      std::exception_ptr thrown;
      try {
        jobs[i]();
      } catch (...) {
        thrown = std::current_exception();
      }
      std::lock_guard lock(mutex);
      if (thrown && !error) error = thrown;
      if (++done == count) allDone.notify_all();
    }
  }
};

}  // namespace

int JobHelperCount() { return Helpers().maxThreadCount(); }

void RunJobs(const std::vector<std::function<void()>>& jobs) {
  if (jobs.empty()) return;
  if (jobs.size() == 1) {
    jobs.front()();
    return;
  }
  auto batch = std::make_shared<Batch>(jobs);
  const int helpers = std::min(static_cast<int>(jobs.size()) - 1, JobHelperCount());
  for (int h = 0; h < helpers; ++h) {
    Helpers().start([batch] { batch->work(); });
  }
  batch->work();
  std::unique_lock lock(batch->mutex);
  batch->allDone.wait(lock, [&] { return batch->done == batch->count; });
  if (batch->error) std::rethrow_exception(batch->error);
}

}  // namespace kv::platform
