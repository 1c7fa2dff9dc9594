/*
 * Cycles one native ad through load, show and dismiss. LoadAd makes a fresh loader, whose event
 * stores the ad and raises isAdLoaded; ShowAd uses up that flag when it passes the ad to the
 * panel, and DismissAd destroys the ad and starts the next load.
 */
#include "ads/NativeAdScript.h"

#include "ads/AdmobNativeAd.h"
#include "ads/CommonAdRequest.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/NativeAdLoader.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"

ENG_TYPE(NativeAdScript, eng::Behaviour) {
  b.field("idNative", &NativeAdScript::idNative);
  b.op("LoadAd", &NativeAdScript::LoadAd);
  b.op("ShowAd", &NativeAdScript::ShowAd);
  b.op("DismissAd", &NativeAdScript::DismissAd);
}

void NativeAdScript::Init(const std::string& id) { idNative = id; }

void NativeAdScript::LoadAd() {
  // Replacing the pointer would not silence the earlier loader if something else still holds it,
  // so its handler is cleared first.
  if (adLoader) adLoader->onNativeAdLoaded = nullptr;
  adLoader = ads().CreateNativeAdLoader(idNative);
  // The network raises the event on the main thread, so the handler may touch these fields.
  adLoader->onNativeAdLoaded = [self = eng::Ref<NativeAdScript>(this)](std::shared_ptr<eng::NativeAd> ad) {
    if (NativeAdScript* s = self.get()) s->HandleOnUnifiedNativeAdLoaded(std::move(ad));
  };
  adLoader->LoadAd(CommonAdRequest());
}

void NativeAdScript::HandleOnUnifiedNativeAdLoaded(std::shared_ptr<eng::NativeAd> ad) {
  isAdLoaded = true;
  adNative = std::move(ad);
}

void NativeAdScript::ShowAd() {
  AdmobNativeAd* panel = world().FindObjectOfType<AdmobNativeAd>();
  nativeAdPanel = panel;
  if (!panel) return;
  if (isAdLoaded) {
    // Only the flag goes down: adNative stays set so that DismissAd can still destroy the ad on
    // show.
    isAdLoaded = false;
    panel->SetupAd(adNative);
    return;
  }
  panel->gameObject().SetActive(false);
  LoadAd();
}

void NativeAdScript::DismissAd() {
  isAdLoaded = false;
  if (AdmobNativeAd* panel = nativeAdPanel.get()) panel->gameObject().SetActive(false);
  if (adNative) {
    adNative->Destroy();
    adNative.reset();
  }
  LoadAd();
}
