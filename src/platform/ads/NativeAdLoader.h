#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/NativeAd.h"

namespace eng {

// Loads native ads for one ad unit. Its events reach the game on the main thread, in the frame
// after they happen.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;
  virtual void LoadAd(const AdRequest& request) = 0;

  std::function<void(std::shared_ptr<NativeAd> ad)> onNativeAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
};

}  // namespace eng
