/*
 * Answers an ad call when there is nothing to serve. The ad objects hand their loads to fail,
 * which writes the trace events at once and passes the answer to deliver, which queues it on the
 * main-thread executor behind a check that its owner still lives. The ads hold a plain reference
 * to the network, so it must outlive every LoadAd, and every Show of a rewarded ad.
 */
#include "platform/ads/NoAdNetwork.h"

#include "platform/ads/AdFormat.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/NativeAdLoader.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/core/TraceEvents.h"
#include "platform/services/MainThreadExecutor.h"

namespace eng {

namespace {

// Each ad fails its loads through the network; the callback is read when the answer comes, so one
// set after the call counts.
class NoBanner : public BannerView, public std::enable_shared_from_this<NoBanner> {
 public:
  explicit NoBanner(NoAdNetwork& network) : network_(network) {}
  void LoadAd(const AdRequest& request) override {
    // The callback captures a bare this, so the weak pointer beside it is what keeps a late answer
    // from touching a destroyed ad.
    network_.fail(adFormatName(AdFormat::Banner), request, weak_from_this(), [this](const std::string& message) {
      if (onAdFailedToLoad) onAdFailedToLoad(message);
    });
  }
  void Show() override {}
  void Hide() override {}
  void Destroy() override {}

 private:
  NoAdNetwork& network_;
};

class NoInterstitial : public InterstitialAd, public std::enable_shared_from_this<NoInterstitial> {
 public:
  explicit NoInterstitial(NoAdNetwork& network) : network_(network) {}
  void LoadAd(const AdRequest& request) override {
    network_.fail(adFormatName(AdFormat::Interstitial), request, weak_from_this(), [this](const std::string& message) {
      if (onAdFailedToLoad) onAdFailedToLoad(message);
    });
  }
  bool IsLoaded() const override { return false; }
  void Show() override {}
  void Destroy() override {}

 private:
  NoAdNetwork& network_;
};

class NoRewarded : public RewardedAd, public std::enable_shared_from_this<NoRewarded> {
 public:
  explicit NoRewarded(NoAdNetwork& network) : network_(network) {}
  void LoadAd(const AdRequest& request) override {
    network_.fail(adFormatName(AdFormat::Rewarded), request, weak_from_this(), [this](const std::string& message) {
      if (onAdFailedToLoad) onAdFailedToLoad(message);
    });
  }
  bool IsLoaded() const override { return false; }
  // As any network's rewarded ad shown before it loaded.
  void Show() override {
    // Goes straight to deliver, not through fail, so this adds no request or failure to the trace.
    network_.deliver(weak_from_this(), [this] {
      if (onAdFailedToShow) onAdFailedToShow("The ad is not loaded.");
    });
  }

 private:
  NoAdNetwork& network_;
};

class NoNativeLoader : public NativeAdLoader, public std::enable_shared_from_this<NoNativeLoader> {
 public:
  explicit NoNativeLoader(NoAdNetwork& network) : network_(network) {}
  void LoadAd(const AdRequest& request) override {
    network_.fail(adFormatName(AdFormat::Native), request, weak_from_this(), [this](const std::string& message) {
      if (onAdFailedToLoad) onAdFailedToLoad(message);
    });
  }

 private:
  NoAdNetwork& network_;
};

}  // namespace

NoAdNetwork::NoAdNetwork(Trace& trace, MainThreadExecutor& mainThread) : trace_(trace), mainThread_(mainThread) {}

void NoAdNetwork::Initialize(std::function<void()> onComplete) {
  // An empty callback is dropped here, since calling it later would throw. With alive_ as owner,
  // the answer lapses if the network goes first.
  if (onComplete) deliver(alive_, std::move(onComplete));
}

// Unlike deliver, this checks no owner, so the work is not tied to the network's life.
void NoAdNetwork::RunOnMainThread(std::function<void()> work) { mainThread_.Post(std::move(work)); }

std::shared_ptr<BannerView> NoAdNetwork::CreateBanner(const std::string&, AdSize, AdPosition) {
  // The ad must be owned by a shared_ptr: otherwise weak_from_this would be empty, deliver would
  // count the owner as gone and no answer would arrive.
  return std::make_shared<NoBanner>(*this);
}

std::shared_ptr<InterstitialAd> NoAdNetwork::CreateInterstitial(const std::string&) {
  return std::make_shared<NoInterstitial>(*this);
}

std::shared_ptr<RewardedAd> NoAdNetwork::CreateRewarded(const std::string&) {
  return std::make_shared<NoRewarded>(*this);
}

void NoAdNetwork::LoadRewardedInterstitial(const std::string&, const AdRequest& request,
                                           RewardedInterstitialLoaded done) {
  fail(adFormatName(AdFormat::RewardedInterstitial), request, alive_,
       [done = std::move(done)](const std::string& message) {
         if (done) done(nullptr, message);
       });
}

std::shared_ptr<NativeAdLoader> NoAdNetwork::CreateNativeAdLoader(const std::string&) {
  return std::make_shared<NoNativeLoader>(*this);
}

void NoAdNetwork::fail(const char* format, const AdRequest& request, std::weak_ptr<void> owner,
                       std::function<void(const std::string&)> failed) {
  // The first flag is the combined setting, the second the request's own: a request with it off
  // under a configuration with it on gives true, then false.
  traceAdRequest(trace_, format, request.extras, request.childDirected || configuration_.childDirected,
                 request.childDirected);
  // Written now, not with the answer, so the failure is in the trace even if the owner dies before
  // hearing of it.
  traceAdFailed(trace_, format, kNoNetwork);
  deliver(std::move(owner), [failed = std::move(failed)] { failed(kNoNetwork); });
}

void NoAdNetwork::deliver(std::weak_ptr<void> owner, std::function<void()> event) {
  // The owner is tested when the work runs, not when it is posted, and a queued event does not
  // keep its ad alive.
  mainThread_.Post([owner = std::move(owner), event = std::move(event)] {
    if (!owner.expired()) event();
  });
}

}  // namespace eng
