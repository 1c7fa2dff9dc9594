#pragma once
#include <string>

#include "platform/object/Behaviour.h"

// A rewarded-video button of the second video provider. Like the empty slot it belongs to
// (`FallbackAdsScript`), it shows nothing when pressed.
class FallbackRewardedButton : public eng::Behaviour {
  ENG_COMPONENT(FallbackRewardedButton)
 public:
  std::string zoneId;  // placement; empty is none, the provider's default
  int rewardQty = 250;

  void ShowAd() {}
};
