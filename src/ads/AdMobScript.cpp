/*
 * Puts one object in front of all the ad formats: its methods pass each request, show and query on
 * to the controller for that format. Awake builds the four shared controllers and looks up the
 * native loader, then Start configures and initializes the network, whose ready callback leads to
 * preload. Banner, interstitial and rewarded calls use their controller directly and so need Awake
 * to have run, while native calls check for the loader first.
 */
#include "ads/AdMobScript.h"

#include "ads/Banner.h"
#include "ads/Interstitial.h"
#include "ads/NativeAdScript.h"
#include "ads/RewardedInter.h"
#include "ads/RewardedVideo.h"
#include "platform/ads/AdNetwork.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Config.h"
#include "services/ParentalGate.h"

// The strings are separate from the C++ names, so renaming a member leaves its registered name as
// it was. The bool queries and the two shows that take a sender are not registered.
ENG_TYPE(AdMobScript, eng::Behaviour) {
  b.field("appID", &AdMobScript::appID);
  b.field("bannerID", &AdMobScript::bannerID);
  b.field("interID", &AdMobScript::interID);
  b.field("nativeAdID", &AdMobScript::nativeAdID);
  b.field("videoID", &AdMobScript::videoID);
  b.field("rewardedInterID", &AdMobScript::rewardedInterID);
  b.op("RequestBanner", &AdMobScript::RequestBanner);
  b.op("ShowBanner", &AdMobScript::ShowBanner);
  b.op("HideBanner", &AdMobScript::HideBanner);
  b.op("DestroyBanner", &AdMobScript::DestroyBanner);
  b.op("RequestInterstitial", &AdMobScript::RequestInterstitial);
  b.op("ShowInterstitial", &AdMobScript::ShowInterstitial);
  b.op("RequestNativeAd", &AdMobScript::RequestNativeAd);
  b.op("ShowNativeAd", &AdMobScript::ShowNativeAd);
  b.op("DismissNativeAd", &AdMobScript::DismissNativeAd);
  b.op("RequestRewardedVideo", &AdMobScript::RequestRewardedVideo);
  b.op("ShowRewardedVideo", &AdMobScript::ShowRewardedVideo);
  b.op("RequestRewardedInter", &AdMobScript::RequestRewardedInter);
}

// The controllers come first, so the ads manager can forward to them from the first scene load on.
void AdMobScript::Awake() {
  // The unit IDs are handed over here, so the fields must be filled in before Awake.
  banner = std::make_shared<Banner>(ads(), bannerID);
  interstitial = std::make_shared<Interstitial>(ads(), interID);
  rewardedVideo = std::make_shared<RewardedVideo>(ads(), videoID);
  rewardedInter = std::make_shared<RewardedInter>(ads(), rewardedInterID);
  nativeAd = gameObject().GetComponent<NativeAdScript>();
  if (NativeAdScript* native = nativeAd.get()) native->Init(nativeAdID);
}

void AdMobScript::Start() {
  eng::AdNetwork& network = ads();
  // Set before Initialize, so that the pre-loads its callback starts are made under this
  // configuration.
  network.SetRequestConfiguration({true, true, {config().get("adTestDeviceId")}});
  // A tap on an ad leaves the game: a grown-up opens it, like every other link out.
  network.openLink = [self = eng::Ref<AdMobScript>(this)](const std::string& url) {
    // The network keeps this callback, so it holds a Ref instead of a bare pointer; once the
    // component is gone, a tap does nothing.
    if (AdMobScript* s = self.get()) ParentalGate::OpenLink(*s, url);
  };
  network.Initialize([self = eng::Ref<AdMobScript>(this)] {
    if (AdMobScript* s = self.get())
      s->ads().RunOnMainThread([self] {
        // Looked up again because the component may be destroyed between the ready callback and
        // the queued call.
        if (AdMobScript* later = self.get()) later->preload();
      });
  });
}

// Reached only through Start's callback, when Awake has already made the controllers.
void AdMobScript::preload() {
  interstitial->RequestInterstitial();
  rewardedVideo->RequestRewardedVideo();
  rewardedInter->RequestRewardedInter();
  RequestNativeAd();
}

void AdMobScript::RequestBanner() { banner->RequestBanner(); }
void AdMobScript::ShowBanner() { banner->ShowBanner(); }
void AdMobScript::HideBanner() { banner->HideBanner(); }
void AdMobScript::DestroyBanner() { banner->DestroyBanner(); }
bool AdMobScript::IsBannerLoaded() const { return banner->IsBannerLoaded(); }
void AdMobScript::RequestInterstitial() { interstitial->RequestInterstitial(); }
void AdMobScript::ShowInterstitial() { interstitial->ShowInterstitial(); }
bool AdMobScript::IsInterLoaded() const { return interstitial->IsInterLoaded(); }
void AdMobScript::RequestNativeAd() {
  if (NativeAdScript* native = nativeAd.get()) native->LoadAd();
}

void AdMobScript::ShowNativeAd() {
  if (NativeAdScript* native = nativeAd.get()) native->ShowAd();
}

void AdMobScript::DismissNativeAd() {
  if (NativeAdScript* native = nativeAd.get()) native->DismissAd();
}

// False also when the object has no native loader, so callers cannot tell that from an ad not
// loaded yet.
bool AdMobScript::IsNativeAdLoaded() const {
  const NativeAdScript* native = nativeAd.get();
  return native && native->IsAdLoaded();
}

void AdMobScript::RequestRewardedVideo() { rewardedVideo->RequestRewardedVideo(); }
void AdMobScript::ShowRewardedVideo() { rewardedVideo->ShowRewardedVideo(); }
void AdMobScript::ShowVideoAd(eng::GameObject* sender) { rewardedVideo->ShowVideoAd(sender); }
bool AdMobScript::IsVideoAdLoaded() const { return rewardedVideo->IsVideoAdLoaded(); }
void AdMobScript::RequestRewardedInter() { rewardedInter->RequestRewardedInter(); }
void AdMobScript::ShowRewardedInter(eng::GameObject* sender) { rewardedInter->ShowRewardedInter(sender); }
// Answers for the rewarded interstitial alone, in spite of its general name.
bool AdMobScript::IsAdLoaded() const { return rewardedInter->IsAdLoaded(); }
