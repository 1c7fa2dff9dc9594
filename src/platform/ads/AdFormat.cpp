#include "platform/ads/AdFormat.h"

namespace eng {

const char* adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::RewardedInterstitial:
      return "rewarded_interstitial";
    case AdFormat::Native:
      return "native";
  }
  return "";
}

}  // namespace eng
