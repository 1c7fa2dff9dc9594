#pragma once
#include <memory>
#include <vector>

#include "ads/house/HouseAdCatalog.h"
#include "platform/ads/NativeAd.h"
#include "platform/object/Object.h"

namespace eng {

class HouseAdNetwork;
class HouseAdTapArea;

// A native house ad: the game's icon as image and icon, its name as headline, the maker as
// advertiser. A tap on any registered view opens the game's store page through openLink.
class HouseNativeAd : public NativeAd {
 public:
  static constexpr const char* kBody = "A free game for little cooks and their grown-ups.";
  static constexpr const char* kAdvertiser = "Sizzle Kids Games";
  static constexpr const char* kCallToAction = "Install";
  static constexpr const char* kAdChoicesArt = "Shell/HouseAds/AdChoices";

  HouseNativeAd(HouseAdNetwork& network, HouseAdEntry entry);
  std::vector<TexturePtr> images() const override { return {image_}; }
  TexturePtr icon() const override { return image_; }
  TexturePtr adChoicesIcon() const override { return adChoices_; }
  std::string headline() const override { return entry_.title; }
  std::string body() const override { return kBody; }
  std::string advertiser() const override { return kAdvertiser; }
  std::string callToAction() const override { return kCallToAction; }

  void RegisterImageViews(const std::vector<GameObject*>& views) override;
  void RegisterIconView(GameObject& view) override { registerView(view); }
  void RegisterAdChoicesView(GameObject& view) override { registerView(view); }
  void RegisterHeadlineView(GameObject& view) override { registerView(view); }
  void RegisterBodyView(GameObject& view) override { registerView(view); }
  void RegisterAdvertiserView(GameObject& view) override { registerView(view); }
  void RegisterCallToActionView(GameObject& view) override { registerView(view); }
  void Destroy() override;

  const HouseAdEntry& entry() const { return entry_; }

 private:
  void registerView(GameObject& view);

  HouseAdNetwork& network_;
  HouseAdEntry entry_;
  TexturePtr image_, adChoices_;
  std::vector<Ref<HouseAdTapArea>> taps_;
  bool destroyed_ = false;
};

}  // namespace eng
