/*
 * Runs the rewarded video path through the ads manager on the house network and checks which
 * callback is rewarded, how often, and what the child is told when no video has loaded. A show
 * stores its callback, a reward runs the stored one, and a later show replaces it. The waits after
 * a show last one second longer than the video, so a reward has had time to arrive before it is
 * counted.
 */
#include <string>
#include <thread>
#include <vector>

#include "ads/AdMobScript.h"
#include "ads/AdsManager.h"
#include "ads/AdsTest.h"
#include "ads/RewardedInter.h"

namespace {

constexpr const char* kNoVideo = "Currently no videos are available! Please try later";

TEST_F(AdsTest, TheRewardedChainShowsAVideoOrTellsTheChildThereIsNone) {
  // A served video accounts for two requests beyond the one at start, 1 + 2 = 3. Without a video
  // the toast flag decides whether another goes out: 2 with it, 1 without.
  const struct {
    const char* name;
    const char* fill;
    bool showToast;
    int toasts;
    int rewards;   // runs of the success callback
    int requests;  // rewarded loads asked for, the one at start included
  } cases[] = {
      {"loaded: shown, the next one loads at once", "on", true, 0, 1, 3},
      {"none, with the toast: a new request", "off", true, 1, 0, 2},
      {"none, without the toast: nothing more", "off", false, 0, 0, 1},
  };
  const std::thread::id testThread = std::this_thread::get_id();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart({{"adRewardedFill", c.fill}});
    AdsManager* manager = makeManager();
    run(1);
    int rewards = 0;
    manager->ShowRewardedVideoAd(
        [&] {
          ++rewards;
          EXPECT_EQ(std::this_thread::get_id(), testThread) << "the reward reaches the game on the main thread";
        },
        c.showToast);
    run(HouseAdNetwork::kRewardedSeconds + 1);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(static_cast<int>(events("toast").size()), c.toasts);
    // Without a toast this loop checks nothing; the count above covers that case.
    for (const auto& toast : events("toast")) EXPECT_EQ(toast["text"], kNoVideo);
    EXPECT_EQ(adCount("request", "rewarded"), c.requests);
  }
}

TEST_F(AdsTest, OnlyTheLastCallbackRunsAndItStaysForTheNextReward) {
  AdsManager* manager = makeManager();
  run(1);
  std::vector<std::string> ran;
  manager->ShowRewardedVideoAd([&] { ran.push_back("first"); }, false);
  manager->ShowRewardedVideoAd([&] { ran.push_back("second"); });  // the first video shows once
  run(HouseAdNetwork::kRewardedSeconds + 1);
  // One video gives one reward, and it goes to the callback stored last, although the first call
  // opened the video.
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  manager->CallBackMethod(false);  // whatever it says
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "second"}));
  manager->ShowVideoAd();  // the video loaded meanwhile: its reward runs the same callback
  run(HouseAdNetwork::kRewardedSeconds + 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "second", "second"}));
  // The watch-video dialog's hand-off: no fallback video here yet, but its callback is the one kept.
  EXPECT_FALSE(manager->IsFallbackAdAvailable());
  manager->ShowFallbackAd([&] { ran.push_back("dialog"); }, true);
  // Running the callback by hand shows that it was stored even though no fallback video could
  // play.
  manager->CallBackMethod(true);
  EXPECT_EQ(ran.back(), "dialog");
}

TEST_F(AdsTest, NoStoredCallbackAndAFailedRewardedInterstitialDoNothing) {
  restart({{"adRewardedInterstitialFailure", "Network timed out"}});
  AdsManager* manager = makeManager();
  run(1);
  manager->CallBackMethod(true);  // nothing stored: nothing happens
  EXPECT_FALSE(manager->admob->rewardedInter->IsAdLoaded());
  int rewards = 0;
  manager->ShowAdmobRewardedInterstitial([&] { ++rewards; });
  run(HouseAdNetwork::kRewardedSeconds + 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Info, "Rewarded inter ad is not ready yet."));
}

}  // namespace
