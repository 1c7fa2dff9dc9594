#include "ads/AdsManager.h"
#include "ads/AdsTest.h"
#include "ads/FallbackAdsScript.h"
#include "ads/FallbackRewardedButton.h"
#include "platform/object/GameObject.h"

namespace {

// The slot for a second video provider holds none: it is on the manager's object, never has a
// video, and neither it nor its button shows anything or runs a callback.
TEST_F(AdsTest, TheFallbackSlotAndItsButtonNeverShowAVideo) {
  AdsManager* manager = makeManager();
  run(1);
  ASSERT_NE(manager->fallbackAd.get(), nullptr);
  EXPECT_FALSE(manager->IsFallbackAdAvailable());
  const std::size_t adEvents = events("ad").size();
  int ran = 0;
  manager->ShowFallbackAd([&] { ++ran; }, true);
  manager->ShowFallbackAd(&manager->gameObject(), false);
  auto* button = world().CreateObject("WatchButton")->AddComponent<FallbackRewardedButton>();
  EXPECT_EQ(button->rewardQty, 250);
  EXPECT_TRUE(button->zoneId.empty());
  button->ShowAd();
  run(10);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(events("ad").size(), adEvents);
  EXPECT_TRUE(events("toast").empty());
}

}  // namespace
