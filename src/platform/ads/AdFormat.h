#pragma once

namespace eng {

// The kinds of ad the network serves.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, Native };

// The format's name in the trace and in settings keys' descriptions: banner, interstitial, ...
const char* adFormatName(AdFormat format);
// The format's name in a network's settings keys (ad<Name>Fill, ...): Banner, Interstitial,
// Rewarded, RewardedInterstitial, Native.
const char* adFormatSettingsName(AdFormat format);
// Every format, in declaration order.
inline constexpr AdFormat kAdFormats[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                                          AdFormat::RewardedInterstitial, AdFormat::Native};

}  // namespace eng
