#include "platform/parallel_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kv::platform {
namespace {

// Every job runs once, however many there are against the helpers, and
// the call returns only after the last has ended.
TEST(RunJobs, EveryJobRunsOnceBeforeTheCallReturns) {
  for (int count : {0, 1, 2, 5, 40}) {
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < count; ++i) {
      jobs.push_back([&runs, i] {
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (i % 3)));
        ++runs[static_cast<std::size_t>(i)];
      });
    }
    RunJobs(jobs);
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << count << " " << i;
  }
  EXPECT_GE(JobHelperCount(), 1);
  EXPECT_LE(JobHelperCount(), 4);
}

// A job that throws does not stop the others; the exception comes out of
// the call once they have all ended.
TEST(RunJobs, AnExceptionComesOutAfterTheOtherJobs) {
  std::atomic<int> ran{0};
  std::vector<std::function<void()>> jobs;
  for (int i = 0; i < 6; ++i) {
    jobs.push_back([&ran, i] {
      ++ran;
      if (i == 1) throw std::runtime_error("job 1");
    });
  }
  EXPECT_THROW(RunJobs(jobs), std::runtime_error);
  EXPECT_EQ(ran.load(), 6);
}

}  // namespace
}  // namespace kv::platform
