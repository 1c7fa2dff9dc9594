/*
 * Keeps one banner on screen across many loads. A load that lands replaces the content of an
 * existing view and then, unless hidden, calls present, which builds the view the first time and
 * reactivates it later. Hide keeps the view and the loaded entry for the next Show, while Destroy
 * drops both. The top strip and the show and dismiss traces follow these changes.
 */
#include "ads/house/HouseBannerView.h"

#include "ads/house/HouseAdNetwork.h"
#include "ads/house/HouseAdView.h"
#include "platform/Engine.h"
#include "platform/core/TraceEvents.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/services/App.h"

using namespace eng;

namespace {
const char* kFormat = "banner";
}

void HouseBannerView::LoadAd(const AdRequest& request) {
  network_.loadEntry(AdFormat::Banner, request, weak_from_this(), entry_, loaded_, onAdLoaded, onAdFailedToLoad,
                     [this] {
                       // Each load that lands shows its own game, so what is shown is what a tap opens.
                       if (GameObject* v = view_.get())
                         if (auto* view = v->GetComponent<HouseAdView>()) show(*view);
                       // A load that lands while hidden is only stored; Show then presents it.
                       if (!hidden_) present();
                     });
}

void HouseBannerView::Show() {
  hidden_ = false;
  if (loaded_) present();
}

void HouseBannerView::Hide() {
  hidden_ = true;
  // Only a banner that is really on screen gives its strip back and traces a dismissal, so a
  // repeated Hide does nothing more.
  if (GameObject* v = view_.get(); v && v->activeSelf()) {
    v->SetActive(false);
    keepStrip(false);
    traceAd(network_.engine().trace(), "dismiss", kFormat);
  }
}

void HouseBannerView::Destroy() {
  loaded_ = false;
  if (GameObject* v = view_.get()) {
    network_.destroy(v);
    view_ = nullptr;
    keepStrip(false);
    traceAd(network_.engine().trace(), "dismiss", kFormat);
  }
}

void HouseBannerView::keepStrip(bool on) {
  // Only a banner along the top has a strip of its own above the game.
  if (position_ == AdPosition::Top) network_.engine().app().setTopStrip(on ? static_cast<float>(size_.height) : 0);
}

void HouseBannerView::show(HouseAdView& view) {
  // Kept apart from entry_, so a tap opens the game last drawn on the view.
  shownUrl_ = entry_.url;
  view.Present(entry_);
}

void HouseBannerView::present() {
  GameObject* v = view_.get();
  if (!v && (v = network_.instantiate("Prefabs/HouseAds/Banner"))) {
    view_ = v;
    if (Transform* strip = v->transform().Find("Strip")) {
      // Full width stretches the strip between the anchors 0 and 1 with no extra width. Otherwise
      // both anchors sit at 0.5, and a width of 320 gives a centred strip 320 units wide.
      const bool full = size_.width == AdSize::kFullWidth;
      const float y = position_ == AdPosition::Top ? 1.f : 0.f;
      strip->setAnchors({full ? 0.f : 0.5f, y}, {full ? 1.f : 0.5f, y});
      strip->setPivot({0.5f, y});
      strip->setAnchoredPosition({0, 0});
      strip->setSizeDelta({full ? 0.f : static_cast<float>(size_.width), static_cast<float>(size_.height)});
    }
    if (auto* view = v->GetComponent<HouseAdView>()) {
      view->onTap = [this, weak = weak_from_this()] {
        if (network_.openLink) network_.openLink(shownUrl_);
        network_.deliver(weak, [this] {
          if (onAdOpening) onAdOpening();
        });
      };
      show(*view);
    }
  } else if (v) {
    // Already visible: a later load has redrawn the content, and the strip and the show trace must
    // not be repeated.
    if (v->activeSelf()) return;
    v->SetActive(true);
  }
  if (!v) return;
  keepStrip(true);
  traceAd(network_.engine().trace(), "show", kFormat);
}
