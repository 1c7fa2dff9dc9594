#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdRequest.h"

namespace eng {

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

// A strip ad that stays on screen over the scenes until hidden or destroyed. Its events reach
// the game on the main thread, in the frame after they happen.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdOpening;  // the child tapped it
  std::function<void()> onAdClosed;   // what the tap opened is gone again
  std::function<void()> onAdLeavingApplication;
};

}  // namespace eng
