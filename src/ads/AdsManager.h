#pragma once
#include <functional>
#include <string>

#include "platform/object/Behaviour.h"

class AdMobScript;

// The game's one way to ads and analytics, on the persistent "AdsManager" object. It starts
// analytics with collection off and no ad-personalisation signals; after each scene load it shows
// the banner except on "LoadingScene" and "Level"; it forwards the ad calls to `AdMobScript` on the
// same object; and it runs the rewarded chain, whose success comes back as "CallBackMethod".
// Nothing here waits for an ad: the scene flow goes on while one is up.
class AdsManager : public eng::Behaviour {
  ENG_COMPONENT(AdsManager)
 public:
  eng::Ref<AdMobScript> admob;
  // The last success callback handed to a rewarded call; kept after use.
  std::function<void()> onVideoSuccessEvent;

  void Awake() override;
  void OnDestroy() override;

  void LogEvent(const std::string& eventName);
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestAdmobInterstitial();
  void ShowAdmobInterstitial();  // only when one is loaded
  void ShowChartboost();
  void ShowChartboost(bool showAlternateOnFail);  // the argument changes nothing
  void ShowAdmobRewardedInterstitial(std::function<void()> onSuccessEvent);
  void RequestVideoAd();
  void ShowVideoAd();  // keeps the stored callback
  // The video if one is loaded; otherwise, with showToast, the toast "Currently no videos are
  // available! Please try later" and a new request.
  void ShowRewardedVideoAd(std::function<void()> onSuccessEvent, bool showToast = true);
  void ShowAd();
  // The fallback video slot, for the watch-video dialog. This object carries no slot yet, so none
  // is ready and nothing shows; the callback is kept like every other rewarded one.
  bool IsFallbackAdAvailable() const { return false; }
  void ShowFallbackAd(std::function<void()> onSuccessEvent, bool isRewarded);
  // Runs the stored success callback, whatever isSuccess says.
  void CallBackMethod(bool isSuccess);

 private:
  void sceneLoaded(const std::string& scene);

  int sceneListener = -1;
};
