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

const char* adFormatSettingsName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::RewardedInterstitial:
      return "RewardedInterstitial";
    case AdFormat::Native:
      return "Native";
  }
  return "";
}

}  // namespace eng
