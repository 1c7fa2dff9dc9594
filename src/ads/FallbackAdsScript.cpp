/*
 * Registers the settings of the empty video slot and defines ShowAd, which ignores both arguments
 * and sends nothing back to the sender.
 */
#include "ads/FallbackAdsScript.h"

#include "platform/object/TypeRegistration.h"

ENG_TYPE(FallbackAdsScript, eng::Behaviour) {
  b.field("iosGameId", &FallbackAdsScript::iosGameId);
  b.field("androidGameId", &FallbackAdsScript::androidGameId);
  b.field("zoneId", &FallbackAdsScript::zoneId);
  b.field("enableTestMode", &FallbackAdsScript::enableTestMode);
  b.field("callSender", &FallbackAdsScript::callSender);
}

void FallbackAdsScript::ShowAd(eng::GameObject*, bool) {}
