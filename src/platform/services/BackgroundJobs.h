#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class MainThreadExecutor;

// Slow work (encoding, file writes) done off the main thread by one worker, in the order given, so
// two jobs on the same file land in that order. A job's answer comes back through the main-thread
// executor, so it runs at the start of a frame like any other main-thread work. A job must not
// touch the world, the trace or the log: its answer does that.
class BackgroundJobs {
 public:
  explicit BackgroundJobs(MainThreadExecutor& mainThread) : mainThread_(mainThread) {}
  // Finishes every job given; answers posted and not yet run are dropped with the executor.
  ~BackgroundJobs();
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  // Runs `work` on the worker, then posts what it returns to the main thread.
  void Run(std::function<std::function<void()>()> work);
  // Waits until every job given so far has posted its answer, at most `limit`; true when they have.
  bool waitIdle(std::chrono::milliseconds limit);

 private:
  void serve();

  MainThreadExecutor& mainThread_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<std::function<void()>()>> queue_;
  bool busy_ = false, stopping_ = false;
  std::thread worker_;  // started with the first job
};

}  // namespace eng
