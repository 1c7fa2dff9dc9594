/*
 * Loads a rewarded house ad and shows it once per load, with the network doing the timing and
 * delivery.
 */
#include "ads/house/HouseRewardedAd.h"

#include "ads/house/HouseAdNetwork.h"

using namespace eng;

void HouseRewardedAd::LoadAd(const AdRequest& request) {
  network_.loadEntry(AdFormat::Rewarded, request, weak_from_this(), entry_, loaded_, onAdLoaded, onAdFailedToLoad);
}

void HouseRewardedAd::Show() {
  if (!loaded_) {
    // A refused Show reports through the network's deliver, as the opening notice does, not by a
    // direct call.
    network_.deliver(weak_from_this(), [this] {
      if (onAdFailedToShow) onAdFailedToShow("The ad is not loaded.");
    });
    return;
  }
  // Cleared before showing, so a second Show without a new load takes the failure path.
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
