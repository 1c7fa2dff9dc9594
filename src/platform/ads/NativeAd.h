#pragma once
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace eng {

class GameObject;

// A loaded ad as separate assets that the game lays out itself. The game registers the objects
// that show each asset, so that a tap on them counts as a tap on the ad.
class NativeAd {
 public:
  virtual ~NativeAd() = default;
  virtual std::vector<TexturePtr> images() const = 0;  // main images, the first the largest
  virtual TexturePtr icon() const = 0;
  virtual TexturePtr adChoicesIcon() const = 0;  // the "about this ad" mark
  virtual std::string headline() const = 0;
  virtual std::string body() const = 0;
  virtual std::string advertiser() const = 0;
  virtual std::string callToAction() const = 0;

  virtual void RegisterImageViews(const std::vector<GameObject*>& views) = 0;
  virtual void RegisterIconView(GameObject& view) = 0;
  virtual void RegisterAdChoicesView(GameObject& view) = 0;
  virtual void RegisterHeadlineView(GameObject& view) = 0;
  virtual void RegisterBodyView(GameObject& view) = 0;
  virtual void RegisterAdvertiserView(GameObject& view) = 0;
  virtual void RegisterCallToActionView(GameObject& view) = 0;
  // Lets go of the ad; its registered views no longer answer taps.
  virtual void Destroy() = 0;
};

}  // namespace eng
