#pragma once
#include "platform/ads/AdNetwork.h"

namespace eng {

class MainThreadExecutor;
class Trace;

// The network an engine has when its game gives none: every load fails ("No ad network."), traced
// as a request and a failure like any other network's, and answered through the ad's own failure
// callback in the next frame. Nothing is ever shown.
class NoAdNetwork : public AdNetwork {
 public:
  static constexpr const char* kNoNetwork = "No ad network.";

  NoAdNetwork(Trace& trace, MainThreadExecutor& mainThread);

  void SetRequestConfiguration(const RequestConfiguration& configuration) override { configuration_ = configuration; }
  const RequestConfiguration& requestConfiguration() const override { return configuration_; }
  void Initialize(std::function<void()> onComplete) override;
  void RunOnMainThread(std::function<void()> work) override;
  // No strip is kept for a banner that never comes.
  AdSize AnchoredAdaptiveBannerSize(int width) const override { return {width, 0}; }
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
  void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                RewardedInterstitialLoaded done) override;
  std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& unitId) override;

  // Traces the request and its failure, then runs failed(message) in the next frame while owner lives.
  void fail(const char* format, const AdRequest& request, std::weak_ptr<void> owner,
            std::function<void(const std::string&)> failed);
  // Runs event in the next frame on the main thread while owner lives.
  void deliver(std::weak_ptr<void> owner, std::function<void()> event);

 private:
  Trace& trace_;
  MainThreadExecutor& mainThread_;
  RequestConfiguration configuration_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // owner of answers that belong to no ad
};

}  // namespace eng
