#include "platform/parallel_jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace kv::platform {

namespace {

// The helpers: at most four (there are five views), and one processor left
// to the calling thread. They are started at the first call and stay until
// the program ends. Tasks are handed over under the standard library's own
// mutex, so a thread checker sees every job's inputs reach its helper.
class Helpers {
 public:
  Helpers() {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    const int count = std::clamp(processors - 1, 1, 4);
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { serve(); });
  }
  ~Helpers() {
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

  int count() const { return static_cast<int>(threads_.size()); }

  void start(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

 private:
  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      task = nullptr;
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

Helpers& helpers() {
  static Helpers threads;
  return threads;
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

int JobHelperCount() { return helpers().count(); }

void RunJobs(const std::vector<std::function<void()>>& jobs) {
  if (jobs.empty()) return;
  if (jobs.size() == 1) {
    jobs.front()();
    return;
  }
  auto batch = std::make_shared<Batch>(jobs);
  const int helping = std::min(static_cast<int>(jobs.size()) - 1, JobHelperCount());
  for (int h = 0; h < helping; ++h) {
    helpers().start([batch] { batch->work(); });
  }
  batch->work();
  std::unique_lock lock(batch->mutex);
  batch->allDone.wait(lock, [&] { return batch->done == batch->count; });
  if (batch->error) std::rethrow_exception(batch->error);
}

}  // namespace kv::platform
