/*
 * Runs queued jobs one at a time on a thread that the first Run starts. `mutex_` guards the queue
 * and both flags, `wake_` tells the worker of a new job or of shutdown, and `idle_` tells waitIdle
 * that the work has run out.
 */
#include "platform/services/BackgroundJobs.h"

#include "platform/services/MainThreadExecutor.h"

namespace eng {

BackgroundJobs::~BackgroundJobs() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void BackgroundJobs::Run(std::function<std::function<void()>()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    if (!worker_.joinable()) worker_ = std::thread([this] { serve(); });
  }
  wake_.notify_one();
}

bool BackgroundJobs::waitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

void BackgroundJobs::serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Jobs still queued at shutdown are done all the same: a snapshot asked for is written.
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    auto work = std::move(queue_.front());
    queue_.pop_front();
    // Set before unlocking: the queue may be empty while its last job still runs, and waitIdle
    // must not take that for idle.
    busy_ = true;
    lock.unlock();
    std::function<void()> answer = work();
    if (answer) mainThread_.Post(std::move(answer));
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace eng
