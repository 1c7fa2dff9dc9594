#pragma once
#include <memory>
#include <string>

#include "platform/object/Behaviour.h"

namespace eng {
class NativeAd;
class NativeAdLoader;
}  // namespace eng

class AdmobNativeAd;

// On the persistent "AdsManager" object: loads one native ad at a time for its ad unit, hands a
// loaded one to the panel of the current scene and withdraws it. Nothing here draws: the panel
// (`AdmobNativeAd`) fills itself in its own frame step.
class NativeAdScript : public eng::Behaviour {
  ENG_COMPONENT(NativeAdScript)
 public:
  std::shared_ptr<eng::NativeAd> adNative;  // none before the first load and after a dismiss
  bool isAdLoaded = false;                  // loaded and not yet handed to a panel
  std::string idNative;
  eng::Ref<AdmobNativeAd> nativeAdPanel;  // the panel found by the last show

  void Init(const std::string& id);
  void LoadAd();
  // Hands a loaded ad to the first panel in the scene; without one, hides that panel for this
  // visit and requests one.
  void ShowAd();
  // Hides the panel, destroys the ad and requests the next one.
  void DismissAd();
  bool IsAdLoaded() const { return isAdLoaded; }

 private:
  void HandleOnUnifiedNativeAdLoaded(std::shared_ptr<eng::NativeAd> ad);

  // The loader of the newest request. A new request replaces it, so a load still under way from
  // an earlier one never lands on top of a newer ad.
  std::shared_ptr<eng::NativeAdLoader> adLoader;
};
