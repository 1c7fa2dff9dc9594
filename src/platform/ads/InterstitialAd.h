#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdRequest.h"

namespace eng {

// A full-screen ad shown between two steps of the game; it stays until its close is tapped.
// Its events reach the game on the main thread, in the frame after they happen.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows a loaded ad once; does nothing otherwise.
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void()> onAdClosed;
  std::function<void()> onAdLeavingApplication;
};

}  // namespace eng
