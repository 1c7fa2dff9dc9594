#pragma once
#include <functional>
#include <string>

#include "platform/ads/Reward.h"

namespace eng {

// A rewarded ad that comes between two steps without being asked for; it exists only once loaded
// (AdNetwork::LoadRewardedInterstitial). Its events reach the game on the main thread, in the
// frame after they happen.
class RewardedInterstitialAd {
 public:
  virtual ~RewardedInterstitialAd() = default;
  // Shows the ad once; onEarned runs when it was watched to its end.
  virtual void Show(std::function<void(const Reward& reward)> onEarned) = 0;

  std::function<void(const std::string& message)> onAdFailedToPresent;
  std::function<void()> onAdDidPresent;
  std::function<void()> onAdDidDismiss;
  std::function<void(long long valueMicros, const std::string& currency)> onPaidEvent;
};

}  // namespace eng
