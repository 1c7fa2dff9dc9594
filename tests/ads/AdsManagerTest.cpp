#include <string>

#include "ads/AdMobScript.h"
#include "ads/AdsManager.h"
#include "ads/AdsTest.h"
#include "ads/Banner.h"
#include "platform/ads/HouseAdView.h"
#include "shell/ParentalGate.h"

namespace {

TEST_F(AdsTest, StartSetsAChildAudienceThenLoadsFourFormatsOnTheMainThreadAndNoBanner) {
  makeManager();
  run(0.2f);
  const eng::RequestConfiguration& configuration = net().requestConfiguration();
  EXPECT_TRUE(configuration.childDirected);
  EXPECT_TRUE(configuration.underAgeOfConsent);
  EXPECT_EQ(configuration.testDeviceIds, (std::vector<std::string>{"5A1E0C3B9D7F42E68B0A1C2D3E4F5061"}));
  run(2);
  std::vector<std::string> requested;
  for (const auto& e : events("ad")) {
    if (e["op"] != "request") continue;
    requested.push_back(e["format"]);
    EXPECT_EQ(e["extras"], nlohmann::json({{"npa", "1"}}));
    EXPECT_TRUE(e["childDirected"].get<bool>());
    // The configuration alone would make it so: each request carries the tag itself too.
    EXPECT_TRUE(e["requestChildDirected"].get<bool>());
  }
  EXPECT_EQ(requested, (std::vector<std::string>{"interstitial", "rewarded", "rewarded_interstitial", "native"}));
  for (const char* format : {"interstitial", "rewarded", "rewarded_interstitial", "native"})
    EXPECT_EQ(adCount("loaded", format), 1);
}

TEST_F(AdsTest, AfterEachLoadTheBannerShowsExceptOnTheLoadingScreenAndLevel) {
  const struct {
    const char* scene;
    bool bannerShown;
  } cases[] = {{"LoadingScene", false}, {"Level", false}, {"SelectionScene", true}, {"HammerScene", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    restart();
    AdsManager* manager = makeManager();
    run(0.2f);
    manager->RequestBanner();
    run(1);
    manager->HideBanner();
    const int shows = adCount("show", "banner");
    ASSERT_TRUE(engine->scenes().LoadSceneNow(c.scene));
    step(2);
    EXPECT_EQ(adCount("show", "banner") - shows, c.bannerShown ? 1 : 0);
  }
}

TEST_F(AdsTest, ASecondBannerRequestKeepsOneViewAndDestroyLetsANewOneLoad) {
  AdsManager* manager = makeManager();
  run(0.2f);
  Banner& banner = *manager->admob->banner;
  EXPECT_FALSE(banner.IsBannerLoaded());
  manager->DestroyBanner();  // no view yet: nothing happens
  manager->RequestBanner();
  manager->RequestBanner();  // while the first is loading
  run(1);
  EXPECT_TRUE(banner.IsBannerLoaded());
  manager->RequestBanner();  // loaded: nothing to do
  run(1);
  EXPECT_EQ(world().FindAllWithName("HouseBanner").size(), 1u);
  EXPECT_EQ(adCount("loaded", "banner"), 2);
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Info, "HandleAdLoaded event received."));
  manager->DestroyBanner();
  EXPECT_FALSE(banner.IsBannerLoaded());
  manager->RequestBanner();
  run(1);
  EXPECT_TRUE(banner.IsBannerLoaded());
  EXPECT_EQ(adCount("request", "banner"), 3);
}

TEST_F(AdsTest, ClosingTheInterstitialStartsTheNextLoad) {
  AdsManager* manager = makeManager();
  run(1);
  manager->ShowChartboost(false);  // the same as ShowAdmobInterstitial
  run(eng::HouseAdNetwork::kInterstitialCloseSeconds + 0.5f);
  eng::GameObject* shown = world().Find("HouseInterstitial");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(adCount("request", "interstitial"), 1);
  shown->GetComponent<eng::HouseAdView>()->Close();
  step(3);
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Info, "HandleInterstitialClosed event received"));
  EXPECT_EQ(adCount("request", "interstitial"), 2);
  run(1);
  EXPECT_TRUE(manager->admob->IsInterLoaded());
}

TEST_F(AdsTest, ATapOnAnAdWaitsAtTheGrownUpsGate) {
  AdsManager* manager = makeManager();
  run(1);
  manager->ShowAdmobInterstitial();
  step(2);
  eng::GameObject* shown = world().Find("HouseInterstitial");
  ASSERT_NE(shown, nullptr);
  shown->GetComponent<eng::HouseAdView>()->Tapped();
  step(2);
  ParentalGate* gate = world().FindObjectOfType<ParentalGate>();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->pendingLink().rfind("https://play.google.com/store/apps/details?id=com.sizzle.", 0), 0u);
  ASSERT_EQ(events("gate").size(), 1u);
  EXPECT_EQ(events("gate")[0]["op"], "shown");
}

}  // namespace
