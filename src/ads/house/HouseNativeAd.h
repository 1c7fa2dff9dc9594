/*
 * Serves one catalog entry through the native ad interface. The getters answer from the entry,
 * fixed texts and textures fetched at construction, so they still answer after Destroy. Views of
 * every kind meet in registerView, so a tap does the same whichever part it hits.
 */
#pragma once
#include <memory>
#include <vector>

#include "ads/house/HouseAdCatalog.h"
#include "platform/ads/NativeAd.h"
#include "platform/object/Object.h"

class HouseAdNetwork;
class HouseAdTapArea;

// A native house ad: the game's icon as image and icon, its name as headline, the maker as
// advertiser. A tap on any registered view opens the game's store page through openLink.
class HouseNativeAd : public eng::NativeAd {
 public:
  static constexpr const char* kBody = "A free game for little cooks and their grown-ups.";
  static constexpr const char* kAdvertiser = "Sizzle Kids Games";
  static constexpr const char* kCallToAction = "Install";
  static constexpr const char* kAdChoicesArt = "Shell/HouseAds/AdChoices";

  HouseNativeAd(HouseAdNetwork& network, HouseAdEntry entry);
  // When the art has no sprite, image_ is null and the list still has one element, a null texture.
  std::vector<eng::TexturePtr> images() const override { return {image_}; }
  eng::TexturePtr icon() const override { return image_; }
  eng::TexturePtr adChoicesIcon() const override { return adChoices_; }
  std::string headline() const override { return entry_.title; }
  std::string body() const override { return kBody; }
  std::string advertiser() const override { return kAdvertiser; }
  std::string callToAction() const override { return kCallToAction; }

  void RegisterImageViews(const std::vector<eng::GameObject*>& views) override;
  void RegisterIconView(eng::GameObject& view) override { registerView(view); }
  void RegisterAdChoicesView(eng::GameObject& view) override { registerView(view); }
  void RegisterHeadlineView(eng::GameObject& view) override { registerView(view); }
  void RegisterBodyView(eng::GameObject& view) override { registerView(view); }
  void RegisterAdvertiserView(eng::GameObject& view) override { registerView(view); }
  void RegisterCallToActionView(eng::GameObject& view) override { registerView(view); }
  void Destroy() override;

  const HouseAdEntry& entry() const { return entry_; }

 private:
  void registerView(eng::GameObject& view);

  // Declaration order matters: image_ is initialized from entry_.art, so entry_ has to stay above
  // it.
  HouseAdNetwork& network_;
  HouseAdEntry entry_;
  eng::TexturePtr image_, adChoices_;
  // One element per registration: a view registered twice is listed twice with the same component.
  std::vector<eng::Ref<HouseAdTapArea>> taps_;
  // Once set it stays set: later registrations are ignored and a second Destroy does nothing.
  bool destroyed_ = false;
};
