#pragma once
#include <memory>
#include <string>

namespace eng {
class AdNetwork;
class BannerView;
}  // namespace eng

// The top banner: loaded only on request, shown and hidden by the ads manager. One view at most:
// a second request reuses the view instead of stacking another one on the screen.
class Banner : public std::enable_shared_from_this<Banner> {
 public:
  Banner(eng::AdNetwork& network, std::string bannerID);

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  bool IsBannerLoaded() const { return isBannerLoaded; }

  std::string bannerID;
  std::shared_ptr<eng::BannerView> bannerView;
  bool isBannerLoaded = false;

 private:
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();

  eng::AdNetwork& network;
};
