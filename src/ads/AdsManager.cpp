/*
 * Forwards ad and analytics calls and adds rules of its own: a minimum gap between interstitials,
 * the banner and native ad handling after a scene load, and the order in which rewarded sources
 * are tried. Awake finds the two ad scripts on the same object; while admob is unset, the calls
 * forwarded to it do nothing. The rewarded calls that take a callback share one slot for it, so
 * the newest callback answers whichever reward arrives next through CallBackMethod.
 */
#include "ads/AdsManager.h"

#include "ads/AdMobScript.h"
#include "ads/FallbackAdsScript.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Config.h"
#include "platform/services/Language.h"
#include "platform/services/SettingNumber.h"
#include "platform/time/Time.h"
#include "services/SceneNames.h"
#include "services/ShowToast.h"

ENG_TYPE(AdsManager, eng::Behaviour) {
  b.op("LogEvent", &AdsManager::LogEvent);
  b.op("RequestBanner", &AdsManager::RequestBanner);
  b.op("ShowBanner", &AdsManager::ShowBanner);
  b.op("HideBanner", &AdsManager::HideBanner);
  b.op("DestroyBanner", &AdsManager::DestroyBanner);
  b.op("RequestAdmobInterstitial", &AdsManager::RequestAdmobInterstitial);
  b.op("ShowAdmobInterstitial", &AdsManager::ShowAdmobInterstitial);
  b.op("RequestNativeAd", &AdsManager::RequestNativeAd);
  b.op("ShowNativeAd", &AdsManager::ShowNativeAd);
  b.op("DismissNativeAd", &AdsManager::DismissNativeAd);
  b.op("RequestVideoAd", &AdsManager::RequestVideoAd);
  b.op("ShowVideoAd", &AdsManager::ShowVideoAd);
  b.op("ShowAd", &AdsManager::ShowAd);
  // RewardedInter and RewardedVideo send this message by its text name, so renaming it here means
  // renaming it there.
  b.op("CallBackMethod", &AdsManager::CallBackMethod);
}

namespace {
constexpr const char* kNoVideoToast = eng::englishText("Currently no videos are available! Please try later");
constexpr const char* kLevel = "Level";  // a scene that keeps the banner away
constexpr const char* kMinSecondsKey = "interstitialMinSeconds";
// 86400, one day in seconds: the upper limit handed to settingNumber.
constexpr float kMostMinSeconds = 24 * 60 * 60;
}  // namespace

eng::GameObject* AdsManager::FindOrCreate(const eng::Component& caller) {
  return caller.scenes().InstantiateKept("AdsManager", "Prefabs/AdsManager");
}

void AdsManager::Awake() {
  eng::Analytics& service = analytics();
  // The check answers on a worker thread; the continuation calls only the analytics service.
  service.CheckAndFixDependenciesAsync([&service](eng::DependencyStatus) {
    // Both calls run once the check has answered, whatever its status: the parameter is ignored.
    service.SetAnalyticsCollectionEnabled(false);
    service.SetUserProperty("allow_personalized_ads", "NO");
  });
  // Without the key the default of 0 stays, and the gap never holds an interstitial back.
  if (config().has(kMinSecondsKey))
    interstitialMinSeconds = eng::settingNumber(kMinSecondsKey, config().get(kMinSecondsKey), 0, kMostMinSeconds, 0);
  admob = gameObject().GetComponent<AdMobScript>();
  fallbackAd = gameObject().GetComponent<FallbackAdsScript>();
  // The listener captures a raw this, so OnDestroy has to remove it; the id kept here is what the
  // removal needs.
  sceneListener = scenes().addSceneLoadedListener([this](const std::string& scene) { sceneLoaded(scene); });
}

void AdsManager::OnDestroy() { scenes().removeSceneLoadedListener(sceneListener); }

void AdsManager::sceneLoaded(const std::string& scene) {
  // Leaves before the dismiss as well, so a native ad can stay up on the loading scene.
  if (scene == SceneNames::kLoading.str()) return;
  if (scene != kLevel) ShowBanner();
  // Runs for "Level" too: only the banner is held back there.
  DismissNativeAd();
}

void AdsManager::LogEvent(const std::string& eventName) { analytics().LogEvent(eventName); }

void AdsManager::RequestBanner() {
  if (AdMobScript* a = admob.get()) a->RequestBanner();
}

void AdsManager::ShowBanner() {
  if (AdMobScript* a = admob.get()) a->ShowBanner();
}

void AdsManager::HideBanner() {
  if (AdMobScript* a = admob.get()) a->HideBanner();
}

void AdsManager::DestroyBanner() {
  if (AdMobScript* a = admob.get()) a->DestroyBanner();
}

void AdsManager::RequestAdmobInterstitial() {
  if (AdMobScript* a = admob.get()) a->RequestInterstitial();
}

void AdsManager::ShowAdmobInterstitial() {
  AdMobScript* a = admob.get();
  // Comes before the time is stored, so an ask with nothing loaded does not start a new interval.
  if (!a || !a->IsInterLoaded()) return;
  // Real seconds, so time stopped under a dialog still counts as play between two ads.
  const double now = time().unscaledTime();
  // With a setting of 60 and the last show at 100, an ask at 130 is dropped (30 < 60) and one at
  // 160 goes through (60 < 60 is false). The first show passes, as no time is stored yet.
  if (lastInterstitialAt && now - *lastInterstitialAt < interstitialMinSeconds) return;
  lastInterstitialAt = now;
  a->ShowInterstitial();
}

void AdsManager::ShowChartboost() { ShowAdmobInterstitial(); }

void AdsManager::ShowChartboost(bool) { ShowAdmobInterstitial(); }

void AdsManager::ShowAdmobRewardedInterstitial(std::function<void()> onSuccessEvent) {
  // Stored whether or not an ad is ready, so the previous callback is replaced either way.
  onVideoSuccessEvent = std::move(onSuccessEvent);
  if (AdMobScript* a = admob.get()) a->ShowRewardedInter(&gameObject());
}

void AdsManager::RequestNativeAd() {
  if (AdMobScript* a = admob.get()) a->RequestNativeAd();
}

bool AdsManager::IsNativeAdLoaded() const {
  const AdMobScript* a = admob.get();
  return a && a->IsNativeAdLoaded();
}

void AdsManager::ShowNativeAd() {
  if (AdMobScript* a = admob.get()) a->ShowNativeAd();
}

void AdsManager::DismissNativeAd() {
  if (AdMobScript* a = admob.get()) a->DismissNativeAd();
}

void AdsManager::RequestVideoAd() {
  if (AdMobScript* a = admob.get()) a->RequestRewardedVideo();
}

void AdsManager::ShowVideoAd() {
  if (AdMobScript* a = admob.get()) a->ShowVideoAd(&gameObject());
}

void AdsManager::ShowRewardedVideoAd(std::function<void()> onSuccessEvent, bool showToast) {
  // Set before any show: the reward comes back later through CallBackMethod, which carries no sign
  // of the call it belongs to.
  onVideoSuccessEvent = std::move(onSuccessEvent);
  AdMobScript* a = admob.get();
  if (a && a->IsVideoAdLoaded()) {
    a->ShowVideoAd(&gameObject());
    return;
  }
  if (IsFallbackAdAvailable()) {
    // IsFallbackAdAvailable has already ruled out a null slot.
    fallbackAd.get()->ShowAd(&gameObject(), true);
    return;
  }
  // With showToast false the call ends silently here, and no new video is requested either.
  if (!showToast) return;
  if (ShowToast* toast = gameObject().GetComponent<ShowToast>()) toast->showToastOnUiThread(kNoVideoToast);
  if (a) a->RequestRewardedVideo();
}

void AdsManager::ShowAd() {
  // Replaces the stored callback with one that only logs, so a reward still due from an earlier
  // call no longer reaches that call's callback.
  ShowRewardedVideoAd([] { eng::Log::info("ascsdcsd"); }, false);
}

void AdsManager::ShowFallbackAd(eng::GameObject*, bool isRewarded) {
  if (FallbackAdsScript* slot = fallbackAd.get()) slot->ShowAd(&gameObject(), isRewarded);
}

void AdsManager::ShowFallbackAd(std::function<void()> onSuccessEvent, bool isRewarded) {
  onVideoSuccessEvent = std::move(onSuccessEvent);
  ShowFallbackAd(&gameObject(), isRewarded);
}

bool AdsManager::IsFallbackAdAvailable() const {
  const FallbackAdsScript* slot = fallbackAd.get();
  return slot && slot->IsAdAvailable();
}

void AdsManager::CallBackMethod(bool) {
  // The callback is not cleared, so a later reward that brought none of its own, as after
  // ShowVideoAd, runs it again.
  if (onVideoSuccessEvent) onVideoSuccessEvent();
}
