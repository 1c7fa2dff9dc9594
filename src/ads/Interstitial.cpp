/*
 * Holds one full-screen ad and replaces it with a fresh one on each request. RequestInterstitial
 * retires the old ad, attaches the handlers to a new one and starts its load; the close event
 * calls it again, which keeps the cycle going. The other events are only logged. A shared_ptr must
 * own the object before the first request, since the handlers use shared_from_this.
 */
#include "ads/Interstitial.h"

#include "ads/CommonAdRequest.h"
#include "ads/WeakHandler.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/core/Log.h"

Interstitial::Interstitial(eng::AdNetwork& network, std::string interID)
    : interID(std::move(interID)), network(network) {}

void Interstitial::RequestInterstitial() {
  // An ad that is loaded but not yet shown is given up here too, so a request made too early costs
  // a ready ad.
  if (interstitial) {
    interstitial->Destroy();
    // The old ad may be the one whose close event is running: it goes in the next frame.
    network.RunOnMainThread([retired = std::move(interstitial)] {});
  }
  // The move above left the pointer null; from here until the new load ends there is no old ad to
  // fall back on.
  interstitial = network.CreateInterstitial(interID);
  interstitial->onAdLoaded = WeakHandler(shared_from_this(), &Interstitial::HandleInterstitialLoaded);
  interstitial->onAdFailedToLoad = WeakHandler(shared_from_this(), &Interstitial::HandleInterstitialFailedToLoad);
  interstitial->onAdOpening = WeakHandler(shared_from_this(), &Interstitial::HandleInterstitialOpened);
  interstitial->onAdClosed = WeakHandler(shared_from_this(), &Interstitial::HandleInterstitialClosed);
  interstitial->onAdLeavingApplication =
      WeakHandler(shared_from_this(), &Interstitial::HandleInterstitialLeftApplication);
  interstitial->LoadAd(CommonAdRequest());
}

void Interstitial::ShowInterstitial() {
  if (!interstitial) return;
  // AdsManager asks IsInterLoaded before it comes here, so the log line is for callers that skip
  // that check.
  if (interstitial->IsLoaded()) interstitial->Show();
  else eng::Log::info("Interstitial is not ready yet.");
}

bool Interstitial::IsInterLoaded() const { return interstitial && interstitial->IsLoaded(); }

void Interstitial::HandleInterstitialLoaded() { eng::Log::debug("HandleInterstitialLoaded event received."); }

void Interstitial::HandleInterstitialFailedToLoad(const std::string& message) {
  eng::Log::debug("HandleInterstitialFailedToLoad event received with message: " + message);
}

void Interstitial::HandleInterstitialOpened() { eng::Log::debug("HandleInterstitialOpened event received"); }

void Interstitial::HandleInterstitialClosed() {
  eng::Log::debug("HandleInterstitialClosed event received");
  // The closed ad is still held at this point, so this request goes through the retiring branch.
  RequestInterstitial();
}

void Interstitial::HandleInterstitialLeftApplication() {
  eng::Log::debug("HandleInterstitialLeftApplication event received");
}
