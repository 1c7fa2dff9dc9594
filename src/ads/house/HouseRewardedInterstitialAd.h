/*
 * Declares an ad that gets its entry at construction, so it has no load step and only has to guard
 * against a second Show.
 */
#pragma once
#include <memory>

#include "ads/house/HouseAdCatalog.h"
#include "platform/ads/RewardedInterstitialAd.h"

class HouseAdNetwork;

// A loaded rewarded interstitial: the rewarded house ad's countdown, shown once.
class HouseRewardedInterstitialAd : public eng::RewardedInterstitialAd,
                                    public std::enable_shared_from_this<HouseRewardedInterstitialAd> {
 public:
  HouseRewardedInterstitialAd(HouseAdNetwork& network, HouseAdEntry entry)
      : network_(network), entry_(std::move(entry)) {}
  void Show(std::function<void(const eng::Reward& reward)> onEarned) override;

 private:
  HouseAdNetwork& network_;
  // Own copy, independent of the catalog entry it came from.
  HouseAdEntry entry_;
  bool shown_ = false;
};
