#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/Reward.h"

namespace eng {

// A full-screen video ad that grants a reward when watched to its end, never when closed early.
// Its events reach the game on the main thread, in the frame after they happen.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows a loaded ad once; does nothing otherwise.
  virtual void Show() = 0;

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void(const std::string& message)> onAdFailedToShow;
  std::function<void()> onAdClosed;
  std::function<void(const Reward& reward)> onUserEarnedReward;
};

}  // namespace eng
