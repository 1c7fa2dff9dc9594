/*
 * Keeps one banner view at the top of the screen and passes requests, shows and hides to it.
 * RequestBanner creates the view when there is none and loads it; the load event sets
 * isBannerLoaded, which makes further requests return at once until DestroyBanner clears it. The
 * object must be owned by a shared_ptr, because the handlers are built from shared_from_this.
 */
#include "ads/Banner.h"

#include "ads/CommonAdRequest.h"
#include "ads/WeakHandler.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

Banner::Banner(eng::AdNetwork& network, std::string bannerID) : bannerID(std::move(bannerID)), network(network) {}

void Banner::RequestBanner() {
  // A failed load leaves the flag false, so the next request loads again through the same view.
  if (isBannerLoaded) return;
  if (!bannerView) {
    bannerView = network.CreateBanner(bannerID, network.AnchoredAdaptiveBannerSize(eng::AdSize::kFullWidth),
                                      eng::AdPosition::Top);
    // Attached once per view and before LoadAd, so the first load already has its handlers.
    bannerView->onAdLoaded = WeakHandler(shared_from_this(), &Banner::HandleAdLoaded);
    bannerView->onAdFailedToLoad = WeakHandler(shared_from_this(), &Banner::HandleAdFailedToLoad);
    bannerView->onAdOpening = WeakHandler(shared_from_this(), &Banner::HandleAdOpened);
    bannerView->onAdClosed = WeakHandler(shared_from_this(), &Banner::HandleAdClosed);
    bannerView->onAdLeavingApplication = WeakHandler(shared_from_this(), &Banner::HandleAdLeftApplication);
  }
  bannerView->LoadAd(CommonAdRequest());
}

void Banner::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void Banner::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void Banner::DestroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
  // Without this the next RequestBanner would return early and leave no view at all.
  isBannerLoaded = false;
}

void Banner::HandleAdLoaded() {
  isBannerLoaded = true;
  eng::Log::debug("HandleAdLoaded event received.");
}

void Banner::HandleAdFailedToLoad(const std::string& message) {
  eng::Log::debug("HandleFailedToReceiveAd event received with message: " + message);
}

void Banner::HandleAdOpened() { eng::Log::debug("HandleAdOpened event received"); }

void Banner::HandleAdClosed() { eng::Log::debug("HandleAdClosed event received"); }

void Banner::HandleAdLeftApplication() { eng::Log::debug("HandleAdLeftApplication event received"); }
