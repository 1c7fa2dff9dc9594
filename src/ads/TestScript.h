#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

class AdsManager;
class AdmobNativeAd;

namespace eng {
class Text;
}

// The ad test panel ("AdTestScene"): buttons that load and show every format through the ads
// manager, and one a format that steps its house-network load through none, slow, no fill and
// failure. Each frame the panel says which formats are loaded and what each format's load does. Started on its own (the
// runner's
// --scene), it makes the persistent ads manager the way the main menu does.
class TestScript : public eng::Behaviour {
  ENG_COMPONENT(TestScript)
 public:
  eng::Ref<AdsManager> adsManager;   // when the layout names none: the persistent one
  eng::Ref<AdmobNativeAd> nativeAd;  // the panel the native ad shows on
  // One of each in format order: banner, interstitial, rewarded, rewarded interstitial, native.
  std::vector<eng::Ref<eng::Text>> readyLabels;
  std::vector<eng::Ref<eng::Text>> faultLabels;
  eng::Ref<eng::Text> rewardsLabel;

  void Start() override;
  void Update(float dt) override;

  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void LoadInterstitial();
  void ShowInterstitial();
  void ShowVideAd();  // the fallback slot's rewarded video
  void LoadRewarded();
  void ShowRewarded();
  void LoadRewardedInterstitial();
  void ShowRewardedInterstitial();
  void LoadNative();
  // Shows the native ad on this scene's panel, its last show and dismiss forgotten, as a fresh
  // loading screen would.
  void ShowNative();
  void DismissNative();
  // Steps the named format ("Banner", ..., as in the settings keys) to its next load fault.
  void NextFault(const std::string& format);
  // The main menu, with the ads as the panel left them: the banner over the game, say.
  void OpenGame();

  int rewards = 0;  // success callbacks that reached the panel

 private:
  std::function<void()> rewardCounter();
  std::array<bool, 5> readiness() const;
};
