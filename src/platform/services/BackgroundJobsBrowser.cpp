#include "platform/services/BackgroundJobs.h"
#include "platform/services/MainThreadExecutor.h"

namespace eng {

// A page without shared memory has no worker threads: a job runs at once, in order, and its answer
// still comes through the main-thread executor at the start of the next frame, as on the desktop.
BackgroundJobs::~BackgroundJobs() = default;

void BackgroundJobs::Run(std::function<std::function<void()>()> work) {
  std::function<void()> answer = work();
  if (answer) mainThread_.Post(std::move(answer));
}

bool BackgroundJobs::waitIdle(std::chrono::milliseconds) { return true; }

void BackgroundJobs::serve() {}

}  // namespace eng
