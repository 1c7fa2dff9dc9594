#pragma once
#include <memory>

#include "ads/house/HouseAdCatalog.h"
#include "platform/ads/InterstitialAd.h"

class HouseAdNetwork;

// A full-screen house ad for one of the maker's games: a tap on it opens the game's store page
// (through the network's openLink); its close works once its ring has filled, after 3 s.
class HouseInterstitialAd : public eng::InterstitialAd, public std::enable_shared_from_this<HouseInterstitialAd> {
 public:
  explicit HouseInterstitialAd(HouseAdNetwork& network) : network_(network) {}
  void LoadAd(const eng::AdRequest& request) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;
  void Destroy() override;

 private:
  HouseAdNetwork& network_;
  bool loaded_ = false;
  HouseAdEntry entry_;
};
