/*
 * Carries one rewarded ad from load to show: LoadAd has the network pick an entry and keeps a copy
 * of it, and Show spends that entry on a single full-screen run, passing the reward and the close
 * on to the game's callbacks.
 */
#include "platform/ads/HouseRewardedAd.h"

#include "platform/ads/HouseAdNetwork.h"

namespace eng {

void HouseRewardedAd::LoadAd(const AdRequest& request) {
  network_.startLoad(AdFormat::Rewarded, request, weak_from_this(),
                     [this](const HouseAdEntry* entry, const std::string& error) {
                       if (!entry) {
                         if (onAdFailedToLoad) onAdFailedToLoad(error);
                         return;
                       }
                       entry_ = *entry;
                       loaded_ = true;
                       if (onAdLoaded) onAdLoaded();
                     });
}

void HouseRewardedAd::Show() {
  if (!loaded_) {
    network_.deliver(weak_from_this(), [this] {
      if (onAdFailedToShow) onAdFailedToShow("The ad is not loaded.");
    });
    return;
  }
  // Cleared before the ad goes up, so one load pays for one show: a second Show without a new load
  // takes the failure branch above.
  loaded_ = false;
  network_.showFullScreen(AdFormat::Rewarded, "Prefabs/HouseAds/Rewarded", entry_, shared_from_this(),
                          HouseAdNetwork::kRewardedSeconds,
                          {{},
                           [this] {
                             if (onUserEarnedReward) onUserEarnedReward({"house", 1});
                           },
                           [this] {
                             if (onAdClosed) onAdClosed();
                           }});
  network_.deliver(weak_from_this(), [this] {
    if (onAdOpening) onAdOpening();
  });
}

}  // namespace eng
