/*
 * Drives the ad manager in a running engine with the house ad network, and judges it mostly by
 * counting `ad` events in the trace and by looking for the ads' objects in the world. The manager
 * is made first and game time is run before results are read, since loads take time to finish.
 * Tests that loop over cases or screens restart the engine each round, which also clears the
 * trace, so their counts begin at zero.
 */
#include <string>

#include "ads/AdMobScript.h"
#include "ads/AdsManager.h"
#include "ads/AdsTest.h"
#include "ads/Banner.h"
#include "platform/ads/HouseAdView.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/ParentalGate.h"
#include "support/ScreenBox.h"

namespace {

TEST_F(AdsTest, StartSetsAChildAudienceThenLoadsFourFormatsOnTheMainThreadAndNoBanner) {
  makeManager();
  run(0.2f);
  const eng::RequestConfiguration& configuration = net().requestConfiguration();
  EXPECT_TRUE(configuration.childDirected);
  EXPECT_TRUE(configuration.underAgeOfConsent);
  EXPECT_EQ(configuration.testDeviceIds, (std::vector<std::string>{"5A04DB15D9D23171707F5C684637AA9A"}));
  run(2);
  // Collected in trace order and compared as a whole below, so a repeated format, another order or
  // a banner request among them fails the test.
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
  // "Level" is the empty scene that the fixture adds to the built ones.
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
    // The request above may already have shown the banner, so only shows after this count are
    // judged. The banner is hidden first, which leaves it to the scene load to bring it back.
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
  // Both calls made before the first load finished ended in a load, yet they share one view; the
  // call on the loaded banner added nothing.
  EXPECT_EQ(adCount("loaded", "banner"), 2);
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Debug, "HandleAdLoaded event received."));
  manager->DestroyBanner();
  EXPECT_FALSE(banner.IsBannerLoaded());
  manager->RequestBanner();
  run(1);
  EXPECT_TRUE(banner.IsBannerLoaded());
  // Two requests from the first pair of calls and one after DestroyBanner.
  EXPECT_EQ(adCount("request", "banner"), 3);
}

TEST_F(AdsTest, ClosingTheInterstitialStartsTheNextLoad) {
  AdsManager* manager = makeManager();
  run(1);
  manager->ShowChartboost(false);  // the same as ShowAdmobInterstitial
  run(eng::HouseAdNetwork::kInterstitialCloseSeconds + 0.5f);
  eng::GameObject* shown = world().Find("HouseInterstitial");
  ASSERT_NE(shown, nullptr);
  // Still only the request made at start: showing the ad asks for no other, so the second one
  // counted below comes from the close.
  EXPECT_EQ(adCount("request", "interstitial"), 1);
  shown->GetComponent<eng::HouseAdView>()->Close();
  step(3);
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Debug, "HandleInterstitialClosed event received"));
  EXPECT_EQ(adCount("request", "interstitial"), 2);
  // The new request still has to load before the interstitial counts as ready again.
  run(1);
  EXPECT_TRUE(manager->admob->IsInterLoaded());
}

// With the banner up, every button of the game sits below its strip, on every checked screen.
TEST_F(AdsTest, NoButtonOfTheGameIsUnderTheBanner) {
  for (const ScreenSize screen : kCheckedScreens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    eng::EngineOptions options;
    options.width = screen.width;
    options.height = screen.height;
    restart({}, options);
    AdsManager* manager = makeManager();
    run(0.2f);
    manager->RequestBanner();
    run(1);
    for (const char* scene : {"MainMenuScene", "SelectionScene", "HammerScene", "DressingScene"}) {
      SCOPED_TRACE(scene);
      ASSERT_TRUE(engine->scenes().LoadSceneNow(scene));
      step(2);
      const eng::View view = eng::View::current(world());
      // With no strip the position check below would prove nothing, so its height is checked
      // first.
      ASSERT_GT(view.strip.h, 0) << "the banner shows";
      // Canvases are fitted to this view before any box is measured, so the boxes belong to this
      // screen size with the banner up.
      for (eng::Transform* root : world().roots())
        if (auto* canvas = root->gameObject().GetComponent<eng::Canvas>()) canvas->fit(view);
      for (eng::Button* button : world().FindObjectsOfType<eng::Button>()) {
        // The banner's own buttons lie in the strip by design.
        if (button->gameObject().transform().root()->gameObject().name() == "HouseBanner") continue;
        const eng::Rect box = screenBox(button->gameObject().transform());
        if (box.w >= view.frame.w && box.h >= view.frame.h) continue;  // a backdrop that closes a menu
        // Here y grows downwards, and half a unit is allowed for rounding: under a strip at y 0
        // with height 60, a button may start at 59.5 but not at 59.
        EXPECT_GE(box.y, view.strip.y + view.strip.h - 0.5f) << button->gameObject().name();
      }
    }
  }
}

// A studio can space interstitials out; as shipped every one asked for shows.
TEST_F(AdsTest, InterstitialMinSecondsSpacesInterstitialsOut) {
  // With "60" the ask at 10 s comes too soon after the first show and is dropped, while the one at
  // 70 s is late enough. With "5" both gaps, 10 s and 60 s, are long enough. Text that is not a
  // number spaces nothing out, as "0" does.
  const struct {
    const char* minSeconds;
    int shows;  // of three asks, at 0 s, 10 s and 70 s
  } cases[] = {{"0", 3}, {"60", 2}, {"5", 3}, {"not a number", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minSeconds);
    restart({{"interstitialMinSeconds", c.minSeconds}});
    AdsManager* manager = makeManager();
    run(1);
    // Each wait is the time from one ask to the next: what the first run uses is taken off the
    // second, which keeps the asks at 0 s, 10 s and 70 s.
    for (const float wait : {10.f, 60.f, 1.f}) {
      manager->ShowAdmobInterstitial();
      run(eng::HouseAdNetwork::kInterstitialCloseSeconds + 0.5f);
      // An ask that was turned away leaves no interstitial to close.
      if (eng::GameObject* shown = world().Find("HouseInterstitial")) shown->GetComponent<eng::HouseAdView>()->Close();
      run(wait - eng::HouseAdNetwork::kInterstitialCloseSeconds - 0.5f);
    }
    EXPECT_EQ(adCount("show", "interstitial"), c.shows);
  }
}

// The tap puts up the gate, and the gate holds the ad's link as pending.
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
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // that leaves the end of the app's id open.
  EXPECT_EQ(gate->pendingLink().rfind("https://play.google.com/store/apps/details?id=com.sizzle.", 0), 0u);
  ASSERT_EQ(events("gate").size(), 1u);
  EXPECT_EQ(events("gate")[0]["op"], "shown");
}

}  // namespace
