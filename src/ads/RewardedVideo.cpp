/*
 * Keeps a rewarded video loading or ready and passes its reward to the last sender. Each request
 * puts a newly created ad in rewardBasedVideo, so IsVideoAdLoaded speaks of the newest ad and not
 * of one on the screen. The handlers belong to this object rather than to one ad, which lets a
 * video that has been replaced still report its reward. They are built from shared_from_this, so a
 * shared_ptr must own the object.
 */
#include "ads/RewardedVideo.h"

#include "ads/CommonAdRequest.h"
#include "ads/WeakHandler.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Log.h"

RewardedVideo::RewardedVideo(eng::AdNetwork& network, std::string videoID)
    : videoID(std::move(videoID)), network(network) {}

void RewardedVideo::RequestRewardedVideo() {
  // Replaces the held ad even if it is loaded; IsVideoAdLoaded then depends on the new one alone.
  rewardBasedVideo = network.CreateRewarded(videoID);
  rewardBasedVideo->onAdLoaded = WeakHandler(shared_from_this(), &RewardedVideo::HandleRewardedAdLoaded);
  rewardBasedVideo->onAdFailedToLoad = WeakHandler(shared_from_this(), &RewardedVideo::HandleRewardedAdFailedToLoad);
  rewardBasedVideo->onAdOpening = WeakHandler(shared_from_this(), &RewardedVideo::HandleRewardedAdOpening);
  rewardBasedVideo->onAdFailedToShow = WeakHandler(shared_from_this(), &RewardedVideo::HandleRewardedAdFailedToShow);
  rewardBasedVideo->onUserEarnedReward = WeakHandler(shared_from_this(), &RewardedVideo::HandleUserEarnedReward);
  rewardBasedVideo->onAdClosed = WeakHandler(shared_from_this(), &RewardedVideo::HandleRewardedAdClosed);
  rewardBasedVideo->LoadAd(CommonAdRequest());
  isRewarded = false;
}

void RewardedVideo::ShowVideoAd(eng::GameObject* sender) {
  // Kept even if no video is loaded. With AdsManager as the sender, the message ends in its
  // CallBackMethod, which runs the stored callback.
  callSender = sender;
  if (!IsVideoAdLoaded()) return;
  // The show has to come first: the request swaps the pointer, and the other way round Show would
  // be called on the ad just created.
  rewardBasedVideo->Show();
  RequestRewardedVideo();
}

// Takes no sender, so a reward goes to the one left by the last ShowVideoAd, or to nobody if there
// was none.
void RewardedVideo::ShowRewardedVideo() {
  if (!IsVideoAdLoaded()) {
    eng::Log::info("Reward based video ad is not ready yet.");
    return;
  }
  isRewarded = false;
  rewardBasedVideo->Show();
  RequestRewardedVideo();
}

bool RewardedVideo::IsVideoAdLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void RewardedVideo::HandleRewardedAdLoaded() { eng::Log::debug("HandleRewardedAdLoaded event received"); }

// Only logs: after a failed load nothing is tried again until someone calls for a new request.
void RewardedVideo::HandleRewardedAdFailedToLoad(const std::string& message) {
  eng::Log::debug("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void RewardedVideo::HandleRewardedAdOpening() { eng::Log::debug("HandleRewardedAdOpening event received"); }

void RewardedVideo::HandleRewardedAdFailedToShow(const std::string& message) {
  eng::Log::debug("HandleRewardedAdFailedToShow event received with message: " + message);
}

void RewardedVideo::HandleRewardedAdClosed() { eng::Log::debug("HandleRewardedAdClosed event received"); }

void RewardedVideo::HandleUserEarnedReward(const eng::Reward&) {
  if (isRewarded) return;
  isRewarded = true;
  RequestRewardedVideo();
  // The sender is looked up at the moment of the reward, and with none the reward is dropped
  // without a message.
  if (eng::GameObject* sender = callSender.get()) sender->SendMessage("CallBackMethod", true);
}
