#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/object/Behaviour.h"

class AdMobScript;
class FallbackAdsScript;

// The game's one way to ads and analytics, on the persistent "AdsManager" object. It starts
// analytics with collection off and no ad-personalisation signals; after each scene load it shows
// the banner except on "LoadingScene" and "Level"; it forwards the ad calls to `AdMobScript` on the
// same object, withdrawing the native ad after every load but the loading screen's; and it runs the
// rewarded chain, whose success comes back as "CallBackMethod".
// Nothing here waits for an ad: the scene flow goes on while one is up.
class AdsManager : public eng::Behaviour {
  ENG_COMPONENT(AdsManager)
 public:
  // The object "AdsManager"; made from "Prefabs/AdsManager", kept across loads, when there is none.
  // Null only when the template cannot be made (logged).
  static eng::GameObject* FindOrCreate(const eng::Component& caller);

  eng::Ref<AdMobScript> admob;
  eng::Ref<FallbackAdsScript> fallbackAd;
  // The last success callback handed to a rewarded call; kept after use.
  std::function<void()> onVideoSuccessEvent;
  // The setting "interstitialMinSeconds": no interstitial shows sooner than this many real
  // seconds after the last one showed (0, as shipped: every one asked for).
  float interstitialMinSeconds = 0;

  void Awake() override;
  void OnDestroy() override;

  void LogEvent(const std::string& eventName);
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestAdmobInterstitial();
  void ShowAdmobInterstitial();  // only when one is loaded and interstitialMinSeconds have passed
  void ShowChartboost();
  void ShowChartboost(bool showAlternateOnFail);  // the argument changes nothing
  void ShowAdmobRewardedInterstitial(std::function<void()> onSuccessEvent);
  void RequestNativeAd();
  bool IsNativeAdLoaded() const;
  void ShowNativeAd();
  // Hides the native panel, destroys the ad and requests the next one.
  void DismissNativeAd();
  void RequestVideoAd();
  void ShowVideoAd();  // keeps the stored callback
  // The video if one is loaded, else the fallback slot's if it has one; otherwise, with showToast,
  // the toast "Currently no videos are available! Please try later" and a new request.
  void ShowRewardedVideoAd(std::function<void()> onSuccessEvent, bool showToast = true);
  void ShowAd();
  // The fallback video slot. The caller plays no part; the slot reports to this object.
  void ShowFallbackAd(eng::GameObject* caller, bool isRewarded);
  // For the watch-video dialog: keeps the callback, like every other rewarded call.
  void ShowFallbackAd(std::function<void()> onSuccessEvent, bool isRewarded);
  bool IsFallbackAdAvailable() const;
  // Runs the stored success callback, whatever isSuccess says.
  void CallBackMethod(bool isSuccess);

 private:
  void sceneLoaded(const std::string& scene);

  int sceneListener = -1;
  std::optional<double> lastInterstitialAt;  // unscaled seconds
};
