// Jobs run at once: the views paint their pictures side by side.
#pragma once

#include <functional>
#include <vector>

namespace kv::platform {

// Runs every job and returns when all have ended. A few threads kept for
// the program's life help, and the calling thread takes its share: each
// thread takes the next job no one has started, so a job whose helper has
// not yet got a processor is run by the caller instead, and a busy machine
// costs no more than running the jobs one after another. Jobs are taken in
// the order given (put the longest first). The first exception a job
// throws is thrown again here, after every job has ended.
void RunJobs(const std::vector<std::function<void()>>& jobs);

// How many helper threads RunJobs may use at most.
int JobHelperCount();

}  // namespace kv::platform
