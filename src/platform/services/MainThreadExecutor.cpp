/*
 * Collects work under a mutex and runs it on runPending's caller.
 */
#include "platform/services/MainThreadExecutor.h"

namespace eng {

void MainThreadExecutor::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadExecutor::runPending() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(mutex_);
    // Taking the list out lets work run unlocked, so it may itself call Post without a deadlock.
    now.swap(pending_);
  }
  for (auto& work : now) work();
}

}  // namespace eng
