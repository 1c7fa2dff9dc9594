#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/RequestConfiguration.h"

namespace eng {

class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
class NativeAdLoader;

// The ad network as the game sees it: global configuration, start-up, one factory per format.
// The game hands the engine its network (EngineOptions::adNetwork; without one, NoAdNetwork fails
// every load); a phone build can put the platform's mobile-ads library behind the same calls.
// Every event reaches the game on the main thread, in the frame after it happens; the `ad` trace
// event records every call and event.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual const RequestConfiguration& requestConfiguration() const = 0;
  // Starts the network; onComplete runs on the main thread once it is ready to load.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Runs work on the main thread at the start of the next frame, whichever thread posts it.
  virtual void RunOnMainThread(std::function<void()> work) = 0;

  // The banner size for this orientation at a width in canvas units (AdSize::kFullWidth: the
  // game frame's, as it is while the banner's strip is kept above it).
  virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
  // Loads a rewarded interstitial; done gets the ad, or null and the reason it failed.
  using RewardedInterstitialLoaded =
      std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error)>;
  virtual void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                        RewardedInterstitialLoaded done) = 0;
  virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& unitId) = 0;

  // Engine side, once a frame with its real seconds: load timers, ads on screen.
  virtual void update(float realSeconds) {}

  // Every link an ad opens goes here, so the game can put its grown-ups' gate in front;
  // the engine makes it App::OpenURL.
  std::function<void(const std::string& url)> openLink;
};

}  // namespace eng
