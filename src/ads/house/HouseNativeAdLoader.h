#pragma once
#include <memory>

#include "platform/ads/NativeAdLoader.h"

class HouseAdNetwork;

// Loads native house ads, one of the maker's games each, in turn.
class HouseNativeAdLoader : public eng::NativeAdLoader, public std::enable_shared_from_this<HouseNativeAdLoader> {
 public:
  explicit HouseNativeAdLoader(HouseAdNetwork& network) : network_(network) {}
  void LoadAd(const eng::AdRequest& request) override;

 private:
  HouseAdNetwork& network_;
};
