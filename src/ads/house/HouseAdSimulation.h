#pragma once
#include <string>

#include "platform/ads/AdFormat.h"

namespace eng {
class Config;
}  // namespace eng

// How the house network pretends to load one format, from assets/settings.json:
// ad<Format>LoadSeconds (seconds), ad<Format>Fill ("on", "off" or a rate 0..1) and
// ad<Format>Failure (non-empty: every load fails with this text), Format being Banner,
// Interstitial, Rewarded, RewardedInterstitial or Native. Missing keys read as the defaults.
struct HouseAdSimulation {
  float loadSeconds = 0.5f;  // real seconds from the request to its outcome
  float fill = 1;            // chance that a load finds an ad
  std::string failure;       // non-empty: the load fails with this message

  static HouseAdSimulation fromConfig(const eng::Config& config, eng::AdFormat format);
};
