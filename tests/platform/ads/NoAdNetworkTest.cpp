/*
 * Checks that a network with no ads to give fails each ad format's load in the same way: a traced
 * request, then one fixed message in the next frame. A table holds one load function per format,
 * so a single loop can drive them all: start the load, see that nothing was answered inside the
 * call, step one frame, read the answer. The trace file is then read for the same story. Other
 * tests cover the engine's default network and ads that are dropped or shown unloaded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ads/AdFormat.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/NativeAdLoader.h"
#include "platform/ads/NoAdNetwork.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using namespace eng;

namespace {

class NoAdNetworkTest : public EngineTest {
 protected:
  // The network on the fixture's engine, whatever network the engine itself was given.
  NoAdNetwork& net() {
    // Made on first use, so the test that replaces the engine never holds a network tied to the
    // trace and main thread of the old one.
    if (!network) network = std::make_unique<NoAdNetwork>(engine->trace(), engine->mainThread());
    return *network;
  }
  std::vector<nlohmann::json> adEvents() { return trace::only(trace::read(dir / "trace.jsonl"), "ad"); }

  std::unique_ptr<NoAdNetwork> network;
};

// Each format's load, started with a callback that notes the failure's message; returns the ad
// (kept alive by the caller) or, for the rewarded interstitial, nothing.
struct FormatCase {
  AdFormat format;
  // The failure string is captured by reference in the callbacks, so it must outlive the returned
  // ad.
  std::function<std::shared_ptr<void>(NoAdNetwork&, std::string& failure)> load;
};

const FormatCase kFormats[] = {
    {AdFormat::Banner,
     [](NoAdNetwork& n, std::string& failure) -> std::shared_ptr<void> {
       auto ad = n.CreateBanner("unit", {320, 50}, AdPosition::Top);
       ad->onAdFailedToLoad = [&failure](const std::string& m) { failure = m; };
       ad->LoadAd({});
       return ad;
     }},
    {AdFormat::Interstitial,
     [](NoAdNetwork& n, std::string& failure) -> std::shared_ptr<void> {
       auto ad = n.CreateInterstitial("unit");
       ad->LoadAd({});
       ad->onAdFailedToLoad = [&failure](const std::string& m) { failure = m; };  // set after the call: still heard
       return ad;
     }},
    {AdFormat::Rewarded,
     [](NoAdNetwork& n, std::string& failure) -> std::shared_ptr<void> {
       auto ad = n.CreateRewarded("unit");
       ad->onAdFailedToLoad = [&failure](const std::string& m) { failure = m; };
       ad->LoadAd({});
       return ad;
     }},
    {AdFormat::RewardedInterstitial,
     [](NoAdNetwork& n, std::string& failure) -> std::shared_ptr<void> {
       // This format hands its callback over in the call itself and gives back no object, so there
       // is nothing for the caller to keep alive.
       n.LoadRewardedInterstitial("unit", {},
                                  [&failure](std::shared_ptr<RewardedInterstitialAd> ad, const std::string& m) {
                                    failure = ad ? "an ad came" : m;
                                  });
       return nullptr;
     }},
    {AdFormat::Native,
     [](NoAdNetwork& n, std::string& failure) -> std::shared_ptr<void> {
       auto loader = n.CreateNativeAdLoader("unit");
       loader->onAdFailedToLoad = [&failure](const std::string& m) { failure = m; };
       loader->LoadAd({});
       return loader;
     }},
};

}  // namespace

TEST_F(NoAdNetworkTest, AnEngineGivenNoNetworkHasOneThatFailsEveryLoad) {
  // The fixture's engine goes before its successor is built on the same folder; the options leave
  // the ad network unset.
  engine.reset();
  EngineOptions options;
  options.prefsPath = (dir / "prefs.json").string();
  options.snapshotsDir = (dir / "snapshots").string();
  engine = std::make_unique<Engine>(options);
  EXPECT_NE(dynamic_cast<NoAdNetwork*>(&engine->ads()), nullptr);
}

TEST_F(NoAdNetworkTest, EveryFormatsLoadFailsInTheNextFrameTracedAsARequestAndAFailure) {
  for (const FormatCase& c : kFormats) {
    SCOPED_TRACE(adFormatName(c.format));
    std::string failure;
    // Held across the step, since an ad released earlier would not hear its answer. Declared after
    // the string, it is destroyed first in each round.
    const std::shared_ptr<void> ad = c.load(net(), failure);
    EXPECT_TRUE(failure.empty()) << "answered inside the call";
    step();
    EXPECT_EQ(failure, NoAdNetwork::kNoNetwork);
  }
  const auto events = adEvents();
  std::size_t i = 0;
  for (const FormatCase& c : kFormats) {
    // Each format accounts for two events, so the five formats take indexes 0 to 9; the check
    // keeps a short trace from being indexed past its end.
    ASSERT_LT(i + 1, events.size());
    EXPECT_EQ(events[i]["op"], "request");
    EXPECT_EQ(events[i]["format"], adFormatName(c.format));
    EXPECT_EQ(events[i + 1]["op"], "failed");
    EXPECT_EQ(events[i + 1]["format"], adFormatName(c.format));
    EXPECT_EQ(events[i + 1]["message"], NoAdNetwork::kNoNetwork);
    i += 2;
  }
  // After the loop i is 10, so an extra event of any kind fails here.
  EXPECT_EQ(events.size(), i);
}

TEST_F(NoAdNetworkTest, AnAdGoneBeforeItsAnswerHearsNothingAndNothingEverShows) {
  std::string failure;
  {
    auto ad = net().CreateInterstitial("unit");
    ad->onAdFailedToLoad = [&failure](const std::string& m) { failure = m; };
    ad->LoadAd({});
  }
  // The frame in which the answer would have come, had the ad still existed.
  step();
  EXPECT_TRUE(failure.empty());

  auto rewarded = net().CreateRewarded("unit");
  bool opened = false;
  rewarded->onAdOpening = [&] { opened = true; };
  rewarded->onAdFailedToShow = [&failure](const std::string& m) { failure = m; };
  rewarded->Show();
  step();
  EXPECT_FALSE(rewarded->IsLoaded());
  EXPECT_FALSE(opened);
  // The string was still empty after the first half, so its text can only come from the failed
  // show.
  EXPECT_FALSE(failure.empty()) << "a rewarded ad shown unloaded says it failed to show";
}
