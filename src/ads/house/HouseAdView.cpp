/*
 * Runs a drawn ad from one clock, shown_, which Update advances by unscaled time. The clock swells
 * the icon, fills the close ring, counts the watch down and decides when closing works. The
 * handlers, closeDelay and watchSeconds are set by whoever shows the ad, before Present. Present
 * may be called again with another entry; the clock then runs on.
 */
#include "ads/house/HouseAdView.h"

#include <cmath>

#include "ads/house/HouseAdCatalog.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Resources.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace eng;

ENG_TYPE(HouseAdView, Behaviour) {
  b.field("art", &HouseAdView::art);
  b.field("title", &HouseAdView::title);
  b.field("closeButton", &HouseAdView::closeButton);
  b.field("closeRing", &HouseAdView::closeRing);
  b.field("countdown", &HouseAdView::countdown);
  b.op("Tapped", &HouseAdView::Tapped);
  b.op("Close", &HouseAdView::Close);
}

namespace {
constexpr float kBobSeconds = 1.2f;  // one gentle swell of the icon
constexpr float kBobScale = 0.05f;
}  // namespace

void HouseAdView::Present(const HouseAdEntry& entry) {
  if (Image* a = art.get()) {
    // An entry whose picture is missing shows its name alone, not a blank square.
    SpritePtr sprite = resources().sprite(entry.art);
    a->gameObject().SetActive(sprite != nullptr);
    a->setSprite(std::move(sprite));
  }
  if (Text* t = title.get()) t->text = entry.title;
  if (GameObject* c = closeButton.get()) c->SetActive(true);
  fillTheRing();
  if (Text* c = countdown.get()) {
    c->gameObject().SetActive(watchSeconds > 0);
    c->text = std::to_string(static_cast<int>(std::ceil(watchSeconds)));
  }
}

void HouseAdView::Update(float) {
  shown_ += time().unscaledDeltaTime();
  if (Image* a = art.get()) {
    // The scale swings between 0.95 and 1.05, one full swing every 1.2 seconds.
    const float s = 1 + kBobScale * std::sin(2 * kPi * shown_ / kBobSeconds);
    a->transform().setLocalScale({s, s, 1});
  }
  fillTheRing();
  if (watchSeconds <= 0 || watched_) return;
  const float left = watchSeconds - shown_;
  // Rounded up, so 7.2 seconds left reads 8 and 0 appears only when the watch is over.
  if (Text* c = countdown.get()) c->text = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.f))));
  if (left > 0) return;
  // Set once and for good, so onWatched is called a single time however long the ad stays up.
  watched_ = true;
  if (Text* c = countdown.get()) c->gameObject().SetActive(false);
  if (onWatched) onWatched();
}

void HouseAdView::Tapped() {
  if (onTap) onTap();
}

void HouseAdView::fillTheRing() {
  const std::size_t n = closeRing.size();
  // Piece i lights once its share of the delay has passed: with four pieces and 3 seconds, at
  // 0.75, 1.5, 2.25 and 3. The canClose test keeps a full ring and a working close in step, and
  // covers a delay of 0.
  for (std::size_t i = 0; i < n; ++i)
    if (GameObject* piece = closeRing[i].get())
      piece->SetActive(canClose() || shown_ >= closeDelay * static_cast<float>(i + 1) / static_cast<float>(n));
}

void HouseAdView::Close() {
  if (closed_ || !canClose()) return;  // a second tap in the closing frame, or one before the ring is full
  closed_ = true;
  if (onClose) onClose();
}
