/*
 * Fetches a native house ad's two textures and turns the views that show it into tap areas.
 * Registration of any view ends in registerView, which records its tap area in taps_; Destroy
 * walks that list to disarm them.
 */
#include "ads/house/HouseNativeAd.h"

#include "ads/house/HouseAdNetwork.h"
#include "ads/house/HouseAdTapArea.h"
#include "platform/Engine.h"
#include "platform/core/TraceEvents.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/services/Resources.h"

using namespace eng;

namespace {
TexturePtr textureOf(Resources& resources, const std::string& path) {
  SpritePtr sprite = resources.sprite(path);
  return sprite ? sprite->texture() : nullptr;
}
}  // namespace

HouseNativeAd::HouseNativeAd(HouseAdNetwork& network, HouseAdEntry entry)
    : network_(network),
      entry_(std::move(entry)),
      image_(textureOf(network.engine().resources(), entry_.art)),
      adChoices_(textureOf(network.engine().resources(), kAdChoicesArt)) {}

void HouseNativeAd::RegisterImageViews(const std::vector<GameObject*>& views) {
  for (GameObject* view : views)
    if (view) registerView(*view);
}

void HouseNativeAd::registerView(GameObject& view) {
  if (destroyed_) return;
  auto* tap = view.GetComponent<HouseAdTapArea>();
  if (!tap) tap = view.AddComponent<HouseAdTapArea>();
  // The handler holds a copy of the url and a reference to the network, not the ad, so it reads
  // nothing of this object when it runs; the network must outlive it.
  tap->onTap = [&network = network_, url = entry_.url] {
    if (network.openLink) network.openLink(url);
  };
  taps_.emplace_back(tap);
}

void HouseNativeAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // A Ref can come back null here, so each one is checked before its handler is cleared.
  for (const Ref<HouseAdTapArea>& tap : taps_)
    if (HouseAdTapArea* t = tap.get()) t->onTap = nullptr;
  taps_.clear();
  traceAd(network_.engine().trace(), "dismiss", adFormatName(AdFormat::Native));
}
