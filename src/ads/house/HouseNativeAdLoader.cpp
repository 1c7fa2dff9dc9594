/*
 * Asks the network for a native entry and hands the outcome to one of two callbacks, the error
 * text or a new ad.
 */
#include "ads/house/HouseNativeAdLoader.h"

#include "ads/house/HouseAdNetwork.h"
#include "ads/house/HouseNativeAd.h"

using namespace eng;

void HouseNativeAdLoader::LoadAd(const AdRequest& request) {
  network_.startLoad(AdFormat::Native, request, weak_from_this(),
                     [this](const HouseAdEntry* entry, const std::string& error) {
                       if (!entry) {
                         if (onAdFailedToLoad) onAdFailedToLoad(error);
                       } else if (onNativeAdLoaded) {
                         // The ad gets its own copy of the entry.
                         onNativeAdLoaded(std::make_shared<HouseNativeAd>(network_, *entry));
                       }
                     });
}
