#pragma once
#include <memory>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace eng {
class AdNetwork;
class RewardedInterstitialAd;
struct Reward;
}  // namespace eng

// The rewarded interstitial: held from a load that worked until the next request. A reward loads
// the next one and goes to the last sender as the message "CallBackMethod" (true).
class RewardedInter : public std::enable_shared_from_this<RewardedInter> {
 public:
  RewardedInter(eng::AdNetwork& network, std::string rewardedInterID);

  void RequestRewardedInter();
  void ShowRewardedInter(eng::GameObject* sender);
  bool IsAdLoaded() const { return rewardedInter != nullptr; }

  std::string rewardedInterID;
  std::shared_ptr<eng::RewardedInterstitialAd> rewardedInter;
  eng::Ref<eng::GameObject> callSender;

 private:
  void adLoadCallback(std::shared_ptr<eng::RewardedInterstitialAd> ad, const std::string& error);
  void userEarnedRewardCallback(const eng::Reward& reward);
  void HandleAdFailedToPresent(const std::string& message);
  void HandleAdDidPresent();
  void HandleAdDidDismiss();
  void HandlePaidEvent(long long valueMicros, const std::string& currency);

  eng::AdNetwork& network;
};
