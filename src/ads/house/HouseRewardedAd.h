#pragma once
#include <memory>

#include "ads/house/HouseAdCatalog.h"
#include "platform/ads/RewardedAd.h"

class HouseAdNetwork;

// A short animated house ad with a countdown: the reward comes when the countdown ends, never
// when it is closed before.
class HouseRewardedAd : public eng::RewardedAd, public std::enable_shared_from_this<HouseRewardedAd> {
 public:
  explicit HouseRewardedAd(HouseAdNetwork& network) : network_(network) {}
  void LoadAd(const eng::AdRequest& request) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  HouseAdNetwork& network_;
  bool loaded_ = false;
  HouseAdEntry entry_;
};
