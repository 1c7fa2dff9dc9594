/*
 * Registers the button's two settings and its press operation, which runs an empty ShowAd.
 */
#include "ads/FallbackRewardedButton.h"

#include "platform/object/TypeRegistration.h"

ENG_TYPE(FallbackRewardedButton, eng::Behaviour) {
  b.field("zoneId", &FallbackRewardedButton::zoneId);
  b.field("rewardQty", &FallbackRewardedButton::rewardQty);
  b.op("ShowAd", &FallbackRewardedButton::ShowAd);
}
