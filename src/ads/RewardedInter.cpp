/*
 * Loads a rewarded interstitial, shows it on demand and reports the reward to the object that
 * asked. The ad object arrives with the load's callback, so a non-null rewardedInter is itself the
 * sign that a load succeeded. Failures to present, dismissals and paid events are only logged. A
 * shared_ptr must own the object, because the callbacks are built from shared_from_this.
 */
#include "ads/RewardedInter.h"

#include "ads/CommonAdRequest.h"
#include "ads/WeakHandler.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/core/Log.h"

RewardedInter::RewardedInter(eng::AdNetwork& network, std::string rewardedInterID)
    : rewardedInterID(std::move(rewardedInterID)), network(network) {}

void RewardedInter::RequestRewardedInter() {
  // Dropped before the load starts, so IsAdLoaded answers false while the new ad is on its way.
  rewardedInter.reset();
  network.LoadRewardedInterstitial(rewardedInterID, CommonAdRequest(),
                                   WeakHandler(shared_from_this(), &RewardedInter::adLoadCallback));
}

void RewardedInter::adLoadCallback(std::shared_ptr<eng::RewardedInterstitialAd> ad, const std::string& error) {
  // A failed load leaves the pointer as it is, normally null since the request, and starts no
  // retry.
  if (!error.empty() || !ad) return;
  rewardedInter = std::move(ad);
  // The ad exists only from this callback on, so its handlers are attached here rather than in the
  // request.
  rewardedInter->onAdFailedToPresent = WeakHandler(shared_from_this(), &RewardedInter::HandleAdFailedToPresent);
  rewardedInter->onAdDidPresent = WeakHandler(shared_from_this(), &RewardedInter::HandleAdDidPresent);
  rewardedInter->onAdDidDismiss = WeakHandler(shared_from_this(), &RewardedInter::HandleAdDidDismiss);
  rewardedInter->onPaidEvent = WeakHandler(shared_from_this(), &RewardedInter::HandlePaidEvent);
}

void RewardedInter::ShowRewardedInter(eng::GameObject* sender) {
  // Stored before the readiness check, so even a show that finds no ad changes who gets the next
  // reward.
  callSender = sender;
  if (!rewardedInter) {
    eng::Log::info("Rewarded inter ad is not ready yet.");
    return;
  }
  rewardedInter->Show(WeakHandler(shared_from_this(), &RewardedInter::userEarnedRewardCallback));
}

void RewardedInter::userEarnedRewardCallback(const eng::Reward&) {
  // Goes before the message, so when the sender's callback runs the used ad is already released
  // and the next load asked for.
  RequestRewardedInter();
  if (eng::GameObject* sender = callSender.get()) sender->SendMessage("CallBackMethod", true);
}

void RewardedInter::HandleAdFailedToPresent(const std::string&) {
  eng::Log::debug("Rewarded interstitial ad has failed to present.");
}

void RewardedInter::HandleAdDidPresent() { eng::Log::debug("Rewarded interstitial ad has presented."); }

void RewardedInter::HandleAdDidDismiss() { eng::Log::debug("Rewarded interstitial ad has dismissed presentation."); }

void RewardedInter::HandlePaidEvent(long long, const std::string&) {
  eng::Log::debug("Rewarded interstitial ad has received a paid event.");
}
