/*
 * Maps an ad format to its two spellings, one for the trace and one for settings keys, through a
 * single switch that both lookups share.
 */
#include "platform/ads/AdFormat.h"

namespace eng {

namespace {
struct FormatNames {
  const char* trace;
  const char* settings;
};

FormatNames namesOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return {"banner", "Banner"};
    case AdFormat::Interstitial:
      return {"interstitial", "Interstitial"};
    case AdFormat::Rewarded:
      return {"rewarded", "Rewarded"};
    case AdFormat::RewardedInterstitial:
      return {"rewarded_interstitial", "RewardedInterstitial"};
    case AdFormat::Native:
      return {"native", "Native"};
  }
  // Reached only by a value outside the enum; callers then get empty strings, not null.
  return {"", ""};
}
}  // namespace

const char* adFormatName(AdFormat format) { return namesOf(format).trace; }

const char* adFormatSettingsName(AdFormat format) { return namesOf(format).settings; }

}  // namespace eng
