/*
 * Takes native ads from the house network through a running test engine: a loader requests an ad,
 * the ad carries a catalog entry's texts and pictures, and taps on its registered views open that
 * entry's link. The fixture's callbacks record loaded ads and opened links, and the tests compare
 * those records with the catalog.
 */
#include <memory>
#include <string>
#include <vector>

#include "ads/house/HouseAdNetwork.h"
#include "ads/house/HouseAdTapArea.h"
#include "platform/ads/AdRequestBuilder.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/NativeAdLoader.h"
#include "platform/input/PointerEvent.h"
#include "support/EngineTest.h"

using namespace eng;

class HouseNativeAdTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    net().openLink = [this](const std::string& url) { opened.push_back(url); };
    loader = net().CreateNativeAdLoader("unit");
    loader->onNativeAdLoaded = [this](std::shared_ptr<NativeAd> ad) { loaded.push_back(ad); };
  }
  // Casting to a reference throws std::bad_cast if the engine runs another ad network, so a wrong
  // setup fails here.
  HouseAdNetwork& net() { return dynamic_cast<HouseAdNetwork&>(engine->ads()); }
  // Steps the engine until the list of ads grows, for at most 600 steps, and returns the new ad or
  // null. Comparing with the earlier count keeps an ad from a previous load from passing as this
  // one; a failed load uses up all the steps.
  std::shared_ptr<NativeAd> load() {
    const std::size_t before = loaded.size();
    loader->LoadAd(AdRequestBuilder().AddExtra("npa", "1").TagForChildDirectedTreatment(true).Build());
    for (int i = 0; i < 600 && loaded.size() == before; ++i) step();
    return loaded.size() > before ? loaded.back() : nullptr;
  }
  // Calls the click handler directly, without pointer input, so the view must already have its tap
  // area: register it first.
  void tap(GameObject& view) {
    PointerEvent ev;
    view.GetComponent<HouseAdTapArea>()->OnPointerClick(ev);
  }
  std::shared_ptr<NativeAdLoader> loader;
  std::vector<std::shared_ptr<NativeAd>> loaded;
  std::vector<std::string> opened;
};

TEST_F(HouseNativeAdTest, ANativeAdsAssetsComeFromTheHouseEntriesInTurn) {
  const auto& entries = net().catalog().entries();
  // The loop below indexes the first two entries, so a shorter catalog has to stop the test here.
  ASSERT_GE(entries.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto ad = load();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->headline(), entries[i].title);
    ASSERT_EQ(ad->images().size(), 1u);
    EXPECT_NE(ad->images()[0], nullptr);
    EXPECT_NE(ad->icon(), nullptr);
    EXPECT_NE(ad->adChoicesIcon(), nullptr);
    for (const std::string& text : {ad->body(), ad->advertiser(), ad->callToAction()}) EXPECT_FALSE(text.empty());
  }
}

TEST_F(HouseNativeAdTest, EveryRegisteredViewOpensTheGamesLinkUntilTheAdIsDestroyed) {
  auto ad = load();
  ASSERT_NE(ad, nullptr);
  std::vector<GameObject*> views;
  for (const char* name : {"Image", "Icon", "AdChoices", "Headline", "Body", "Advertiser", "CallToAction"})
    views.push_back(world().CreateObject(name, nullptr, true));
  ad->RegisterImageViews({views[0]});
  ad->RegisterIconView(*views[1]);
  ad->RegisterAdChoicesView(*views[2]);
  ad->RegisterHeadlineView(*views[3]);
  ad->RegisterBodyView(*views[4]);
  ad->RegisterAdvertiserView(*views[5]);
  ad->RegisterCallToActionView(*views[6]);
  for (GameObject* view : views) tap(*view);
  // This is the test's first load, so it shows entry 0, and seven views tapped once each give
  // seven copies of its link.
  EXPECT_EQ(opened, std::vector<std::string>(views.size(), net().catalog().entries()[0].url));

  ad->Destroy();
  opened.clear();
  // No step runs after Destroy, so the links must be dead at once, not from the next frame.
  for (GameObject* view : views) tap(*view);
  EXPECT_TRUE(opened.empty());
}

TEST_F(HouseNativeAdTest, ALoadWithoutFillReportsItsFailureAndNoAd) {
  // A fill of 0 makes the load fail, and with the failure text left empty the loader reports "No
  // fill."
  net().setSimulation(AdFormat::Native, {0.2f, 0, ""});
  std::string failure;
  loader->onAdFailedToLoad = [&](const std::string& m) { failure = m; };
  EXPECT_EQ(load(), nullptr);
  EXPECT_EQ(failure, "No fill.");
}
