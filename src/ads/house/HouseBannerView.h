#pragma once
#include <memory>

#include "ads/house/HouseAdCatalog.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/BannerView.h"
#include "platform/object/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class HouseAdNetwork;
class HouseAdView;

// A strip across the screen (Prefabs/HouseAds/Banner) naming one of the maker's games; a tap on
// its call to action opens that game's store page through the network's openLink. Shown once
// loaded unless hidden; each later load shows its own game. While a top banner shows, the game's
// frame gives it its strip (App::topStrip), so nothing of the game is under it.
class HouseBannerView : public eng::BannerView, public std::enable_shared_from_this<HouseBannerView> {
 public:
  HouseBannerView(HouseAdNetwork& network, eng::AdSize size, eng::AdPosition position)
      : network_(network), size_(size), position_(position) {}
  void LoadAd(const eng::AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

  eng::GameObject* strip() const { return view_.get(); }  // null until loaded and shown

 private:
  void present();
  void show(HouseAdView& view);  // the latest entry, and the link a tap opens with it
  void keepStrip(bool on);

  HouseAdNetwork& network_;
  eng::AdSize size_;
  eng::AdPosition position_;
  bool hidden_ = false;
  bool loaded_ = false;
  HouseAdEntry entry_;  // the latest load's
  std::string shownUrl_;
  eng::Ref<eng::GameObject> view_;
};
