#pragma once
#include <memory>
#include <string>

#include "platform/object/Behaviour.h"

class Banner;
class Interstitial;
class RewardedVideo;
class RewardedInter;
class NativeAdScript;

// On the persistent "AdsManager" object: sets the network up for a child audience (child-directed,
// under the age of consent, the test device from the setting "adTestDeviceId"), creates one
// controller per format, gives the native ad loader on the same object its ad unit and, once the
// network is ready, pre-loads the interstitial, the rewarded video, the rewarded interstitial and a
// native ad on the main thread. The banner loads only on request.
class AdMobScript : public eng::Behaviour {
  ENG_COMPONENT(AdMobScript)
 public:
  std::string appID;  // nothing reads it
  std::string bannerID;
  std::string interID;
  std::string nativeAdID;
  std::string videoID;
  std::string rewardedInterID;

  std::shared_ptr<Banner> banner;
  std::shared_ptr<Interstitial> interstitial;
  std::shared_ptr<RewardedVideo> rewardedVideo;
  std::shared_ptr<RewardedInter> rewardedInter;
  eng::Ref<NativeAdScript> nativeAd;

  void Awake() override;
  void Start() override;

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  bool IsBannerLoaded() const;
  void RequestInterstitial();
  void ShowInterstitial();
  bool IsInterLoaded() const;
  void RequestNativeAd();
  void ShowNativeAd();
  void DismissNativeAd();
  bool IsNativeAdLoaded() const;
  void RequestRewardedVideo();
  void ShowRewardedVideo();
  void ShowVideoAd(eng::GameObject* sender);
  bool IsVideoAdLoaded() const;
  void RequestRewardedInter();
  void ShowRewardedInter(eng::GameObject* sender);
  bool IsAdLoaded() const;

 private:
  void preload();
};
