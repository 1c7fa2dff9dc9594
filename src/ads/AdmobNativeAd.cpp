/*
 * Copies a native ad's pictures and texts into UI elements, registers those elements with the ad
 * and then turns the panel on. SetupAd only stores the ad and raises canShow; the next Update
 * lowers the flag and runs fillAndShow. An element whose reference is unset is skipped, both when
 * filling and when registering.
 */
#include "ads/AdmobNativeAd.h"

#include <vector>

#include "platform/ads/NativeAd.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "services/DeviceCheck.h"

ENG_TYPE(AdmobNativeAd, eng::Behaviour) {
  b.field("nativeAdPanel", &AdmobNativeAd::nativeAdPanel);
  b.field("adChoices", &AdmobNativeAd::adChoices);
  b.field("adImage", &AdmobNativeAd::adImage);
  b.field("adIcon", &AdmobNativeAd::adIcon);
  b.field("adHeadline", &AdmobNativeAd::adHeadline);
  b.field("adBodyText", &AdmobNativeAd::adBodyText);
  b.field("adAdvertiser", &AdmobNativeAd::adAdvertiser);
  b.field("adCallToAction", &AdmobNativeAd::adCallToAction);
}

void AdmobNativeAd::SetupAd(std::shared_ptr<eng::NativeAd> ad) {
  // The scale is set, not multiplied, so a second ad on the same panel leaves it at 0.75 rather
  // than 0.5625.
  if (DeviceCheck::isTable(app())) transform().setLocalScale({kTabletScale, kTabletScale, kTabletScale});
  adNative = std::move(ad);
  canShow = true;
}

void AdmobNativeAd::Update(float) {
  if (!canShow) return;
  // Lowered before the fill, so an ad that cannot be shown is tried once and not again in the
  // following frames.
  canShow = false;
  if (adNative) fillAndShow(*adNative);
}

void AdmobNativeAd::fillAndShow(eng::NativeAd& ad) {
  const std::vector<eng::TexturePtr> images = ad.images();
  // Checked before anything is written: an ad turned away here leaves the elements and the panel's
  // active state as they were.
  if (images.empty() || !images.front()) return;
  if (eng::RawImage* image = adImage.get()) image->texture = images.front();
  if (eng::RawImage* choices = adChoices.get()) choices->texture = ad.adChoicesIcon();
  if (eng::RawImage* icon = adIcon.get()) icon->texture = ad.icon();
  if (eng::Text* text = adHeadline.get()) text->text = ad.headline();
  if (eng::Text* text = adBodyText.get()) text->text = ad.body();
  if (eng::Text* text = adAdvertiser.get()) text->text = ad.advertiser();
  if (eng::Text* text = adCallToAction.get()) text->text = ad.callToAction();
  // The registration order is the network's: images, ad choices, icon, then the four texts.
  if (eng::RawImage* image = adImage.get()) ad.RegisterImageViews({&image->gameObject()});
  if (eng::RawImage* choices = adChoices.get()) ad.RegisterAdChoicesView(choices->gameObject());
  if (eng::RawImage* icon = adIcon.get()) ad.RegisterIconView(icon->gameObject());
  if (eng::Text* text = adHeadline.get()) ad.RegisterHeadlineView(text->gameObject());
  if (eng::Text* text = adBodyText.get()) ad.RegisterBodyView(text->gameObject());
  if (eng::Text* text = adAdvertiser.get()) ad.RegisterAdvertiserView(text->gameObject());
  if (eng::Text* text = adCallToAction.get()) ad.RegisterCallToActionView(text->gameObject());
  // Comes last, so the panel appears with its contents already in place and registered.
  if (eng::GameObject* panel = nativeAdPanel.get()) panel->SetActive(true);
}
