#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/house/HouseAdCatalog.h"
#include "ads/house/HouseAdSimulation.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetwork.h"

namespace eng {
class Engine;
class GameObject;
class MainThreadExecutor;
}  // namespace eng

class HouseAdView;

// The local ad network: ads for the maker's other games, drawn by the game from the templates
// Prefabs/HouseAds/*, with load time, fill and failures per format from assets/settings.json
// (HouseAdSimulation). Nothing leaves the device; every served entry is rated for every audience.
class HouseAdNetwork : public eng::AdNetwork {
 public:
  static constexpr float kInterstitialCloseSeconds = 3;  // until an interstitial's close works (its ring fills)
  static constexpr float kRewardedSeconds = 8;           // the watch to a rewarded ad's reward
  static constexpr int kBannerHeight = 80;               // canvas units

  HouseAdNetwork(eng::Engine& engine, eng::MainThreadExecutor& mainThread);
  // The game's network for an engine's options (EngineOptions::adNetwork).
  static std::unique_ptr<eng::AdNetwork> create(eng::Engine& engine);

  void SetRequestConfiguration(const eng::RequestConfiguration& configuration) override {
    configuration_ = configuration;
  }
  const eng::RequestConfiguration& requestConfiguration() const override { return configuration_; }
  void Initialize(std::function<void()> onComplete) override;
  void RunOnMainThread(std::function<void()> work) override;
  eng::AdSize AnchoredAdaptiveBannerSize(int width) const override;
  std::shared_ptr<eng::BannerView> CreateBanner(const std::string& unitId, eng::AdSize size,
                                                eng::AdPosition position) override;
  std::shared_ptr<eng::InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<eng::RewardedAd> CreateRewarded(const std::string& unitId) override;
  void LoadRewardedInterstitial(const std::string& unitId, const eng::AdRequest& request,
                                RewardedInterstitialLoaded done) override;
  std::shared_ptr<eng::NativeAdLoader> CreateNativeAdLoader(const std::string& unitId) override;
  void update(float realSeconds) override;

  // Load time, fill and failure of one format: from the settings at start, changed by tests and
  // an ad test panel.
  const HouseAdSimulation& simulation(eng::AdFormat format) const { return simulations_[index(format)]; }
  void setSimulation(eng::AdFormat format, HouseAdSimulation simulation) {
    simulations_[index(format)] = std::move(simulation);
  }
  const HouseAdCatalog& catalog() const { return catalog_; }

  // For the house formats. A load for owner: traces the request, and after the format's load time
  // its outcome; done gets an entry or the failure, in the next frame, if owner is still there.
  using LoadDone = std::function<void(const HouseAdEntry* entry, const std::string& error)>;
  void startLoad(eng::AdFormat format, const eng::AdRequest& request, std::weak_ptr<void> owner, LoadDone done);
  // The load of an ad that keeps one entry (members of `owner`): on success `entry` and `loaded`
  // are set, `stored` runs, then `onLoaded`; on failure `onFailed` with the reason. The handlers
  // are read when the load ends, so ones set after the call count.
  void loadEntry(eng::AdFormat format, const eng::AdRequest& request, std::weak_ptr<void> owner, HouseAdEntry& entry,
                 bool& loaded, const std::function<void()>& onLoaded,
                 const std::function<void(const std::string&)>& onFailed, std::function<void()> stored = {});
  // Runs event in the next frame on the main thread, if owner is still there; an empty one is dropped.
  void deliver(const std::weak_ptr<void>& owner, std::function<void()> event);
  // A template's objects on screen across scene loads, or null (logged).
  eng::GameObject* instantiate(const std::string& prefab);
  void destroy(eng::GameObject* object);
  // A full-screen ad on screen, kept alive while it shows. The three events are delivered a frame
  // later: a tap (after the link went to openLink), the end of the watch, and the close.
  struct FullScreenEvents {
    std::function<void()> tapped, watched, closed;
  };
  void showFullScreen(eng::AdFormat format, const std::string& prefab, const HouseAdEntry& entry,
                      std::shared_ptr<void> owner, float watchSeconds, FullScreenEvents events);
  eng::Engine& engine() { return engine_; }

 private:
  static std::size_t index(eng::AdFormat format) { return static_cast<std::size_t>(format); }
  struct PendingLoad {
    eng::AdFormat format;
    float left;  // real seconds
    std::weak_ptr<void> owner;
    LoadDone done;
  };
  void finish(PendingLoad& load);
  void keep(std::shared_ptr<void> showing) { showing_.push_back(std::move(showing)); }
  void release(const std::shared_ptr<void>& showing);

  eng::Engine& engine_;
  eng::MainThreadExecutor& mainThread_;
  eng::RequestConfiguration configuration_;
  HouseAdCatalog catalog_;
  std::array<HouseAdSimulation, 5> simulations_;
  std::vector<PendingLoad> loads_;
  std::vector<std::shared_ptr<void>> showing_;             // full-screen ads on screen
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // owner of loads that belong to no ad yet
};
