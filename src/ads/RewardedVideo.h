#pragma once
#include <memory>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace eng {
class AdNetwork;
class RewardedAd;
struct Reward;
}  // namespace eng

// The rewarded video. Showing one starts loading the next at once; the shown one still delivers
// its reward, which goes to the last sender as the message "CallBackMethod" (true).
class RewardedVideo : public std::enable_shared_from_this<RewardedVideo> {
 public:
  RewardedVideo(eng::AdNetwork& network, std::string videoID);

  void RequestRewardedVideo();
  void ShowVideoAd(eng::GameObject* sender);
  void ShowRewardedVideo();
  bool IsVideoAdLoaded() const;

  std::string videoID;
  std::shared_ptr<eng::RewardedAd> rewardBasedVideo;
  bool isRewarded = false;
  eng::Ref<eng::GameObject> callSender;

 private:
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const eng::Reward& reward);

  eng::AdNetwork& network;
};
