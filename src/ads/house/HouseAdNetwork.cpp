/*
 * Stands in for an ad network inside the game: it answers load requests from a local catalog after
 * a simulated wait and puts the drawn ads on screen. A load enters loads_ through startLoad, is
 * counted down by update and settled by finish, which picks the set failure, no fill or the next
 * catalog entry. Results and ad events go through deliver, which posts them to the main thread and
 * drops them once their owner has gone. Full-screen ads are also held in showing_ until their
 * close event has gone out, so one outlives a requester that lets go of it.
 */
#include "ads/house/HouseAdNetwork.h"

#include <algorithm>

#include "ads/house/HouseAdView.h"
#include "ads/house/HouseBannerView.h"
#include "ads/house/HouseInterstitialAd.h"
#include "ads/house/HouseNativeAdLoader.h"
#include "ads/house/HouseRewardedAd.h"
#include "ads/house/HouseRewardedInterstitialAd.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/MainThreadExecutor.h"
#include "platform/services/Random.h"

using namespace eng;

std::unique_ptr<AdNetwork> HouseAdNetwork::create(Engine& engine) {
  return std::make_unique<HouseAdNetwork>(engine, engine.mainThread());
}

HouseAdNetwork::HouseAdNetwork(Engine& engine, MainThreadExecutor& mainThread)
    : engine_(engine), mainThread_(mainThread), catalog_(engine.config()) {
  for (AdFormat f : kAdFormats) simulations_[index(f)] = HouseAdSimulation::fromConfig(engine.config(), f);
  openLink = [&app = engine.app()](const std::string& url) { app.OpenURL(url); };
}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
  // Owned by alive_, so the callback is dropped if the network is destroyed before it runs.
  if (onComplete) deliver(alive_, std::move(onComplete));
}

void HouseAdNetwork::RunOnMainThread(std::function<void()> work) { mainThread_.Post(std::move(work)); }

AdSize HouseAdNetwork::AnchoredAdaptiveBannerSize(int width) const {
  if (width != AdSize::kFullWidth) return {width, kBannerHeight};
  // The canvas is 720 units high and as wide as the game's frame makes it once the banner's strip
  // is kept above it.
  const App& app = engine_.app();
  const Rect frame = gameFrame(app.screenWidth(), app.screenHeight(), kBannerHeight);
  // A frame twice as wide as it is high gives a width of 1440. A frame without height falls back
  // to 1280, which also avoids dividing by zero.
  return {frame.h > 0 ? static_cast<int>(720 * frame.w / frame.h) : 1280, kBannerHeight};
}

std::shared_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string&, AdSize size, AdPosition position) {
  return std::make_shared<HouseBannerView>(*this, size, position);
}

std::shared_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string&) {
  return std::make_shared<HouseInterstitialAd>(*this);
}

std::shared_ptr<RewardedAd> HouseAdNetwork::CreateRewarded(const std::string&) {
  return std::make_shared<HouseRewardedAd>(*this);
}

void HouseAdNetwork::LoadRewardedInterstitial(const std::string&, const AdRequest& request,
                                              RewardedInterstitialLoaded done) {
  // There is no ad object to own this load yet, so it belongs to alive_ and lasts as long as the
  // network. The ad is created only when an entry arrives; a failure passes null with the reason.
  startLoad(AdFormat::RewardedInterstitial, request, alive_,
            [this, done = std::move(done)](const HouseAdEntry* entry, const std::string& error) {
              if (done) done(entry ? std::make_shared<HouseRewardedInterstitialAd>(*this, *entry) : nullptr, error);
            });
}

std::shared_ptr<NativeAdLoader> HouseAdNetwork::CreateNativeAdLoader(const std::string&) {
  return std::make_shared<HouseNativeAdLoader>(*this);
}

// Entry, flag and handlers are captured by reference, so they must be members of the object that
// owner tracks. A local passed here would dangle by the time the load ends.
void HouseAdNetwork::loadEntry(AdFormat format, const AdRequest& request, std::weak_ptr<void> owner,
                               HouseAdEntry& entry, bool& loaded, const std::function<void()>& onLoaded,
                               const std::function<void(const std::string&)>& onFailed, std::function<void()> stored) {
  // Only delivered while the owner lives, so its members are still there.
  startLoad(format, request, std::move(owner),
            [&entry, &loaded, &onLoaded, &onFailed, stored = std::move(stored)](const HouseAdEntry* found,
                                                                                const std::string& error) {
              if (!found) {
                if (onFailed) onFailed(error);
                return;
              }
              entry = *found;
              loaded = true;
              // Runs ahead of onLoaded, so the ad has dealt with the new entry before its user
              // hears of it.
              if (stored) stored();
              if (onLoaded) onLoaded();
            });
}

void HouseAdNetwork::startLoad(AdFormat format, const AdRequest& request, std::weak_ptr<void> owner, LoadDone done) {
  traceAdRequest(engine_.trace(), adFormatName(format), request.extras,
                 request.childDirected || configuration_.childDirected, request.childDirected);
  // The wait is fixed here, at the request. Failure and fill are read only in finish, so changing
  // the simulation meanwhile still affects this load's outcome but not its time.
  loads_.push_back({format, simulation(format).loadSeconds, std::move(owner), std::move(done)});
}

void HouseAdNetwork::update(float realSeconds) {
  // Due loads are moved out first and finished after the walk, so finish never runs while loads_
  // is being iterated.
  std::vector<PendingLoad> due;
  for (auto it = loads_.begin(); it != loads_.end();) {
    it->left -= realSeconds;
    // A load of 0.5 seconds with updates of 0.2 has 0.3, then 0.1, then less than nothing left,
    // and so ends on the third. One of 0 seconds ends on the next update.
    if (it->left > 0) {
      ++it;
      continue;
    }
    due.push_back(std::move(*it));
    it = loads_.erase(it);
  }
  for (PendingLoad& load : due) finish(load);
}

void HouseAdNetwork::finish(PendingLoad& load) {
  // A load whose owner has gone ends silently, with no outcome traced and no catalog turn used.
  if (load.owner.expired()) return;
  const HouseAdSimulation& s = simulation(load.format);
  const char* format = adFormatName(load.format);
  std::string error = s.failure;
  const HouseAdEntry* entry = nullptr;
  // A fill of 1 never draws a random number, and a fill of 0 fails every load because no draw is
  // below it.
  if (error.empty() && s.fill < 1 && engine_.random().value() >= s.fill) error = "No fill.";
  // The catalog is asked last, so a failed or unfilled load does not use up a game's turn.
  if (error.empty() && !(entry = catalog_.next())) error = "No house ad to show.";
  if (error.empty()) traceAd(engine_.trace(), "loaded", format);
  else traceAdFailed(engine_.trace(), format, error);
  if (!load.done) return;
  // The entry pointer stays good until the event runs, since the catalog does not change its list
  // after construction.
  deliver(load.owner, [done = std::move(load.done), entry, error] { done(entry, error); });
}

void HouseAdNetwork::deliver(const std::weak_ptr<void>& owner, std::function<void()> event) {
  // A format leaves the events it has no use for empty (a rewarded ad's tap, say).
  if (!event) return;
  // The owner is checked when the event runs, not when it is posted, because it may go away in
  // between.
  mainThread_.Post([owner, event = std::move(event)] {
    if (!owner.expired()) event();
  });
}

GameObject* HouseAdNetwork::instantiate(const std::string& prefab) {
  GameObject* view = engine_.scenes().Instantiate(prefab);
  if (view) engine_.world().DontDestroyOnLoad(view);
  return view;
}

void HouseAdNetwork::destroy(GameObject* object) {
  if (object) engine_.world().Destroy(object);
}

void HouseAdNetwork::showFullScreen(AdFormat format, const std::string& prefab, const HouseAdEntry& entry,
                                    std::shared_ptr<void> owner, float watchSeconds, FullScreenEvents events) {
  GameObject* object = instantiate(prefab);
  HouseAdView* view = object ? object->GetComponent<HouseAdView>() : nullptr;
  if (!view) {
    Log::error("the template " + prefab + " has no HouseAdView");
    destroy(object);
    return;
  }
  traceAd(engine_.trace(), "show", adFormatName(format));
  // From here the network shares ownership, so the caller may drop its pointer while the ad is on
  // screen.
  keep(owner);
  // The view's handlers hold the ad only weakly, which leaves showing_ as the one thing here that
  // keeps it alive.
  const std::weak_ptr<void> weak = owner;
  // An ad with a watch time can be closed at once, without its reward if the watch is not over.
  // One without makes the player wait kInterstitialCloseSeconds.
  view->closeDelay = watchSeconds > 0 ? 0 : kInterstitialCloseSeconds;
  view->watchSeconds = watchSeconds;
  view->onTap = [this, weak, url = entry.url, tapped = events.tapped] {
    if (openLink) openLink(url);
    deliver(weak, tapped);
  };
  view->onWatched = [this, weak, format, watched = events.watched] {
    traceAd(engine_.trace(), "reward", adFormatName(format));
    deliver(weak, watched);
  };
  view->onClose = [this, weak, format, object, closed = events.closed] {
    traceAd(engine_.trace(), "close", adFormatName(format));
    destroy(object);
    // Must come before release: both post to the main thread, and the ad has to be there when its
    // close event runs.
    deliver(weak, closed);
    if (auto showing = weak.lock()) release(showing);
  };
  // Comes after the fields are set, because Present reads closeDelay for the ring and watchSeconds
  // for the countdown.
  view->Present(entry);
}

void HouseAdNetwork::release(const std::shared_ptr<void>& showing) {
  // The close event is already posted: keep the ad until it has been delivered.
  mainThread_.Post([this, showing] {
    auto it = std::find(showing_.begin(), showing_.end(), showing);
    if (it != showing_.end()) showing_.erase(it);
  });
}
