#pragma once

namespace eng {

// The kinds of ad the network serves.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, Native };

// The format's name in the trace and in settings keys' descriptions: banner, interstitial, ...
const char* adFormatName(AdFormat format);

}  // namespace eng
