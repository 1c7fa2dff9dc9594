/*
 * Checks the analytics service that keeps what it is told in memory, and only while collection is
 * on. The dependency check answers on a worker thread, from which the test changes settings and
 * posts to the main thread; a promise tells the test when the worker is done. The other tests
 * compare the files under the test's folder before and after logging, to show that events and
 * properties never reach the disk.
 */
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/LocalAnalytics.h"
#include "platform/services/MainThreadExecutor.h"
#include "support/EngineTest.h"

using namespace eng;

class LocalAnalyticsTest : public EngineTest {
 protected:
  // The cast to a reference throws if the engine was given another service, so a wrong set-up
  // fails at once.
  LocalAnalytics& analytics() { return dynamic_cast<LocalAnalytics&>(engine->analytics()); }
  // Every file under the test's folder with its size.
  std::map<std::string, std::uintmax_t> files() const {
    // Keyed by path, so two equal maps mean that no file was added, removed or changed in size.
    std::map<std::string, std::uintmax_t> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
      if (e.is_regular_file()) out[e.path().string()] = e.file_size();
    return out;
  }
};

TEST_F(LocalAnalyticsTest, TheDependencyCheckCompletesOnAWorkerThreadAndItsAnswerReachesTheMainThread) {
  std::thread::id checkedOn;
  DependencyStatus answer = DependencyStatus::Unavailable;
  bool delivered = false;
  std::promise<void> checked;
  std::future<void> done = checked.get_future();
  Analytics& service = engine->analytics();
  MainThreadExecutor& mainThread = engine->mainThread();
  service.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
    checkedOn = std::this_thread::get_id();
    answer = status;
    service.SetAnalyticsCollectionEnabled(false);
    service.SetUserProperty("allow_personalized_ads", "NO");
    // Posted before the promise is set: once the wait ends the action is already queued, and the
    // single step below is sure to run it. The other way round, the step could come too early.
    mainThread.Post([&] { delivered = true; });
    checked.set_value();
  });
  // The worker may be scheduled late on a busy machine: wait for it, not for a number of frames.
  ASSERT_EQ(done.wait_for(std::chrono::minutes(1)), std::future_status::ready);
  // The worker has finished, yet the posted action waits for the main thread's next frame.
  EXPECT_FALSE(delivered);
  step();
  ASSERT_TRUE(delivered);
  EXPECT_NE(checkedOn, std::this_thread::get_id());
  EXPECT_EQ(answer, DependencyStatus::Available);
  EXPECT_FALSE(analytics().collectionEnabled());
}

TEST_F(LocalAnalyticsTest, WithCollectionOffNothingIsKeptAndNoFileIsWritten) {
  // One frame runs before the baseline is taken, so files written at start-up don't count as a
  // difference.
  step();
  const auto before = files();
  // The second round logs an event while collection is on, so switching off must also drop what
  // was already kept.
  for (bool firstOn : {false, true}) {
    SCOPED_TRACE(firstOn ? "switched on, then off" : "off from the start");
    if (firstOn) {
      analytics().SetAnalyticsCollectionEnabled(true);
      analytics().LogEvent("Kept for a moment");
    }
    analytics().SetAnalyticsCollectionEnabled(false);
    analytics().SetUserProperty("allow_personalized_ads", "NO");
    analytics().LogEvent("Rate from Settings Clicked");
    step(3);
    EXPECT_TRUE(analytics().events().empty());
    EXPECT_TRUE(analytics().userProperties().empty());
  }
  EXPECT_EQ(files(), before);
}

TEST_F(LocalAnalyticsTest, WithCollectionOnEventsAndPropertiesStayInMemoryOnly) {
  step();
  const auto before = files();
  analytics().SetAnalyticsCollectionEnabled(true);
  analytics().SetUserProperty("allow_personalized_ads", "NO");
  analytics().LogEvent("one");
  analytics().LogEvent("two");
  step(3);
  EXPECT_EQ(analytics().events(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(analytics().userProperties().at("allow_personalized_ads"), "NO");
  EXPECT_EQ(files(), before);
}
