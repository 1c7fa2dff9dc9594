#pragma once
#include <memory>

#include "platform/object/Behaviour.h"

namespace eng {
class NativeAd;
class RawImage;
class Text;
}  // namespace eng

// On the loading screen's native ad panel: takes an ad from `NativeAdScript`, and in its next frame
// fills the pictures and texts, registers each of them with the ad (so a tap on them is a tap on
// the ad) and shows `nativeAdPanel`. An ad without a main picture is never shown. On a tablet the
// panel is drawn at three quarters of its size.
class AdmobNativeAd : public eng::Behaviour {
  ENG_COMPONENT(AdmobNativeAd)
 public:
  static constexpr float kTabletScale = 0.75f;

  std::shared_ptr<eng::NativeAd> adNative;
  bool canShow = false;  // an ad was handed over; the next frame fills and shows the panel
  eng::Ref<eng::GameObject> nativeAdPanel;
  eng::Ref<eng::RawImage> adChoices;
  eng::Ref<eng::RawImage> adImage;
  eng::Ref<eng::RawImage> adIcon;
  eng::Ref<eng::Text> adHeadline;
  eng::Ref<eng::Text> adBodyText;
  eng::Ref<eng::Text> adAdvertiser;
  eng::Ref<eng::Text> adCallToAction;

  void SetupAd(std::shared_ptr<eng::NativeAd> ad);
  void Update(float dt) override;

 private:
  void fillAndShow(eng::NativeAd& ad);
};
