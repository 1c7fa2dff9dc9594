/*
 * Loads one house entry at a time and shows it full screen through the network, which reports taps
 * and the close back to this ad's handlers.
 */
#include "ads/house/HouseInterstitialAd.h"

#include "ads/house/HouseAdNetwork.h"
#include "platform/Engine.h"
#include "platform/core/TraceEvents.h"

using namespace eng;

void HouseInterstitialAd::LoadAd(const AdRequest& request) {
  network_.loadEntry(AdFormat::Interstitial, request, weak_from_this(), entry_, loaded_, onAdLoaded, onAdFailedToLoad);
}

void HouseInterstitialAd::Show() {
  if (!loaded_) return;
  // Each load pays for one showing; another Show does nothing until a new load lands.
  loaded_ = false;
  // The watch time of 0 means no countdown or reward, and a close that works only after the
  // interstitial delay.
  network_.showFullScreen(AdFormat::Interstitial, "Prefabs/HouseAds/Interstitial", entry_, shared_from_this(), 0,
                          {[this] {
                             if (onAdLeavingApplication) onAdLeavingApplication();
                           },
                           {},
                           [this] {
                             if (onAdClosed) onAdClosed();
                           }});
  network_.deliver(weak_from_this(), [this] {
    if (onAdOpening) onAdOpening();
  });
}

void HouseInterstitialAd::Destroy() {
  loaded_ = false;
  traceAd(network_.engine().trace(), "dismiss", adFormatName(AdFormat::Interstitial));
}
