/*
 * Checks that a job runs off the main thread and returns a closure, which waits until runPending
 * calls it on the main thread. Each test declares the executor before the jobs object that is
 * given it, so the executor is destroyed last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/services/BackgroundJobs.h"
#include "platform/services/MainThreadExecutor.h"

using namespace eng;

namespace {
// Both closures hold references, so the vector and the thread id must live until the job has run
// and its answer has been called.
std::function<std::function<void()>()> jobAnswering(std::vector<int>& answers, int n, std::thread::id& ranOn) {
  return [&answers, n, &ranOn] {
    ranOn = std::this_thread::get_id();
    return [&answers, n] { answers.push_back(n); };
  };
}
}  // namespace

TEST(BackgroundJobsTest, JobsRunOffTheMainThreadAndAnswerThereInTheOrderGiven) {
  MainThreadExecutor mainThread;
  BackgroundJobs jobs(mainThread);
  std::vector<int> answers;
  std::thread::id ranOn[3];
  for (int n = 0; n < 3; ++n) jobs.Run(jobAnswering(answers, n, ranOn[n]));
  ASSERT_TRUE(jobs.waitIdle(std::chrono::seconds(30)));
  EXPECT_TRUE(answers.empty()) << "answers wait for the main thread";
  for (const auto& id : ranOn) EXPECT_NE(id, std::this_thread::get_id());
  mainThread.runPending();
  EXPECT_EQ(answers, (std::vector<int>{0, 1, 2}));
}

TEST(BackgroundJobsTest, ShutdownFinishesEveryJobGiven) {
  MainThreadExecutor mainThread;
  auto done = std::make_shared<int>(0);
  {
    // Leaving this scope destroys the jobs object, so the count read afterwards shows that its
    // destructor waited for the queued jobs.
    BackgroundJobs jobs(mainThread);
    for (int n = 0; n < 5; ++n)
      jobs.Run([done]() -> std::function<void()> {
        ++*done;  // one worker: no two jobs at once
        return nullptr;
      });
  }
  EXPECT_EQ(*done, 5);
}

TEST(BackgroundJobsTest, WaitingWithNoJobsReturnsAtOnce) {
  MainThreadExecutor mainThread;
  BackgroundJobs jobs(mainThread);
  EXPECT_TRUE(jobs.waitIdle(std::chrono::milliseconds(0)));
}
