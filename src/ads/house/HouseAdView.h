#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

struct HouseAdEntry;

// The drawn house ad on the templates Prefabs/HouseAds/*: the game's icon and name, a close corner
// shown from the start whose ring fills over closeDelay before the close works, and, for a
// rewarded ad, a countdown of watchSeconds to its reward. Counts real (unscaled) seconds, so an ad
// over a paused game still runs.
class HouseAdView : public eng::Behaviour {
  ENG_COMPONENT(HouseAdView)
 public:
  eng::Ref<eng::Image> art;
  eng::Ref<eng::Text> title;
  eng::Ref<eng::GameObject> closeButton;             // none on the banner
  std::vector<eng::Ref<eng::GameObject>> closeRing;  // the ring's pieces, clockwise from the top
  eng::Ref<eng::Text> countdown;                     // none but on the rewarded ad

  float closeDelay = 0;    // seconds before the close works
  float watchSeconds = 0;  // seconds to the reward; 0: no reward
  std::function<void()> onTap, onClose, onWatched;

  void Present(const HouseAdEntry& entry);
  void Update(float dt) override;
  void Tapped();  // a tap on the ad's call to action
  void Close();   // the close corner: closes once its ring is full, does nothing before

  bool canClose() const { return shown_ >= closeDelay; }

 private:
  void fillTheRing();

  float shown_ = 0;
  bool watched_ = false;
  bool closed_ = false;
};
