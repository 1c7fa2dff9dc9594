/*
 * Presents an already loaded entry one time and forwards the network's reward and close events to
 * the caller.
 */
#include "ads/house/HouseRewardedInterstitialAd.h"

#include "ads/house/HouseAdNetwork.h"

using namespace eng;

void HouseRewardedInterstitialAd::Show(std::function<void(const Reward& reward)> onEarned) {
  if (shown_) {
    // The onEarned passed to a refused Show is dropped uncalled.
    network_.deliver(weak_from_this(), [this] {
      if (onAdFailedToPresent) onAdFailedToPresent("The ad was shown already.");
    });
    return;
  }
  // Nothing resets this, so another presentation needs a new object.
  shown_ = true;
  // shared_from_this throws unless a shared_ptr owns the ad.
  network_.showFullScreen(AdFormat::RewardedInterstitial, "Prefabs/HouseAds/Rewarded", entry_, shared_from_this(),
                          HouseAdNetwork::kRewardedSeconds,
                          {{},
                           [onEarned = std::move(onEarned)] {
                             if (onEarned) onEarned({"house", 1});
                           },
                           [this] {
                             if (onAdDidDismiss) onAdDidDismiss();
                           }});
  network_.deliver(weak_from_this(), [this] {
    if (onAdDidPresent) onAdDidPresent();
  });
}
