#pragma once
#include <string>

#include "platform/object/Behaviour.h"

// On the persistent "AdsManager" object: the place for a second video provider, asked when the ad
// network has no rewarded video. No provider fills it, so it never has a video and a show does
// nothing; a provider would report a success with "CallBackMethod" (a bool) to the sender.
class FallbackAdsScript : public eng::Behaviour {
  ENG_COMPONENT(FallbackAdsScript)
 public:
  // The provider's settings; nothing reads them while the slot is empty.
  std::string iosGameId;
  std::string androidGameId;
  std::string zoneId;  // placement
  bool enableTestMode = false;
  eng::Ref<eng::GameObject> callSender;

  bool IsAdAvailable() const { return false; }
  void ShowAd(eng::GameObject* sender, bool showRewardedVideo);
};
