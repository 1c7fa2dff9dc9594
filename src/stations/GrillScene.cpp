#include "stations/GrillScene.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/Constants.h"
#include "shell/SettingsButton.h"
#include "shell/Sfx.h"

ENG_TYPE(GrillScene, eng::Behaviour) {
  b.field("plate", &GrillScene::plate);
  b.field("coals", &GrillScene::coals);
  b.field("coalSprites", &GrillScene::coalSprites);
  b.field("item", &GrillScene::item);
  b.field("smoke", &GrillScene::smoke);
  b.field("roastedImage", &GrillScene::roastedImage);
  b.field("nextScene", &GrillScene::nextScene);
  b.field("progressBar", &GrillScene::progressBar);
  b.field("progressBarFiller", &GrillScene::progressBarFiller);
  b.field("progressBarFillerItem", &GrillScene::progressBarFillerItem);
  b.field("itemPickSound", &GrillScene::itemPickSound);
  b.field("itemDropSound", &GrillScene::itemDropSound);
  b.field("grillSound", &GrillScene::grillSound);
  b.field("help", &GrillScene::help);
  b.field("settingsButton", &GrillScene::settingsButton);
  b.op("SetSelectedItem", &GrillScene::SetSelectedItem);
  b.op("ItemReleased", &GrillScene::ItemReleased);
  b.op("ItemOnTriggerEnter", &GrillScene::ItemOnTriggerEnter);
  b.op("ItemOnTriggerExit", &GrillScene::ItemOnTriggerExit);
  b.op("FlipItem", &GrillScene::FlipItem);
}

namespace {
constexpr float kPlateDelay = 0.5f;
constexpr float kPlateSeconds = 1;
constexpr float kPlateInX = 247;
constexpr float kPlateOutX = 800;
constexpr float kCoalFramesPerSecond = 2;
constexpr float kHintDelay = 0.5f;
constexpr float kHelpAgainDelay = 1;
constexpr float kSideSeconds = 12;
constexpr float kFillerFullX = 0;
constexpr float kMarkerFullX = 209;
constexpr float kSecondSideFillerX = -438;
constexpr float kSecondSideMarkerX = -222;
constexpr float kFlipSeconds = 0.3f;
const eng::Vec3 kHintStartOffset{-0.75f, -0.75f, 0};  // world units, from the plate
const eng::Vec3 kHintEndOffset{-0.5f, -0.75f, 0};     // world units, from the roasted side
const eng::Vec3 kBlinkOffset{-0.75f, -0.55f, 0};      // world units, from the meat on the grill

void setActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void GrillScene::Start() {
  sfx = Sfx::FindInScene(*this);
  ShowPlate();
  if (eng::Image* glow = coals.get())
    eng::Engine::current()
        .tweens()
        .PlayFrames(*glow, coalSprites, kCoalFramesPerSecond)
        .SetLoops(-1, eng::LoopType::PingPong);
}

void GrillScene::ShowPlate() {
  eng::GameObject* p = plate.get();
  if (!p) {
    eng::Log::error("GrillScene has no plate");
    return;
  }
  eng::Engine::current()
      .tweens()
      .LocalMoveX(p->transform(), kPlateInX, kPlateSeconds)
      .SetDelay(kPlateDelay)
      .SetEase(eng::Ease::OutBack)
      .OnComplete([self = eng::Ref<GrillScene>(this)] {
        if (GrillScene* s = self.get()) s->SetupScreen();
      });
}

void GrillScene::SetupScreen() {
  showHelp = true;
  Help* hand = help.get();
  eng::GameObject* p = plate.get();
  eng::Image* roasted = roastedImage.get();
  if (hand && p && roasted)
    hand->ShowHelp(p->transform().position() + kHintStartOffset, roasted->transform().position() + kHintEndOffset,
                   kHintDelay);
}

void GrillScene::SetSelectedItem(Item* picked) {
  selectedItem = picked;
  stopHelp();
  if (sfx) sfx->PlaySoundEffect(itemPickSound);
}

void GrillScene::ItemReleased(Item*) {
  if (showHelp)
    if (Help* hand = help.get()) hand->ShowHelp(kHelpAgainDelay);
  if (sfx) sfx->PlaySoundEffect(itemDropSound);
}

void GrillScene::ItemOnTriggerEnter(eng::GameObject* interactWith) {
  if (!interactWith || interactWith->name() != "Grill") return;
  PutItemOnGrill();
  showHelp = false;
  stopHelp();
  if (Item* selected = selectedItem.get()) selected->EnableDrag(false);
}

void GrillScene::ItemOnTriggerExit(eng::GameObject*) {}

void GrillScene::PutItemOnGrill() {
  showHelp = false;
  stopHelp();
  if (Help* hand = help.get()) hand->gameObject().SetActive(false);
  if (Item* selected = selectedItem.get()) selected->gameObject().SetActive(false);
  if (eng::GameObject* p = plate.get())
    eng::Engine::current()
        .tweens()
        .LocalMoveX(p->transform(), kPlateOutX, kPlateSeconds)
        .SetDelay(kPlateDelay)
        .SetEase(eng::Ease::InBack)
        .OnComplete([self = eng::Ref<GrillScene>(this)] {
          if (GrillScene* s = self.get()) s->StartGrilling();
        });
  setActive(item, true);
}

void GrillScene::StartGrilling() {
  if (sfx) sfx->PlaySoundEffect(grillSound);
  setActive(progressBar, true);
  setActive(smoke, true);
  eng::GameObject* filler = progressBarFiller.get();
  eng::GameObject* marker = progressBarFillerItem.get();
  if (!filler || !marker) {
    eng::Log::error("GrillScene has no progress bar filler or marker");
    return;
  }
  eng::TweenManager& tweens = eng::Engine::current().tweens();
  tweens.LocalMoveX(filler->transform(), kFillerFullX, kSideSeconds);
  tweens.LocalMoveX(marker->transform(), kMarkerFullX, kSideSeconds).OnComplete([self = eng::Ref<GrillScene>(this)] {
    if (GrillScene* s = self.get()) s->ShowFlipHelp();
  });
}

void GrillScene::ShowFlipHelp() {
  setActive(progressBar, false);
  Help* hand = help.get();
  eng::GameObject* meat = item.get();
  if (hand && meat) {
    hand->gameObject().SetActive(true);
    hand->transform().setPosition(meat->transform().position() + kBlinkOffset);
    hand->ShowBlinkHelp(kHintDelay);
  }
  setFlipButton(true);
}

void GrillScene::FlipItem() {
  stopHelp();
  setFlipButton(false);
  eng::GameObject* meat = item.get();
  if (!meat) {
    eng::Log::error("GrillScene has no meat on the grill to flip");
    return;
  }
  eng::Engine::current()
      .tweens()
      .ScaleY(meat->transform(), 0, kFlipSeconds)
      .OnComplete([self = eng::Ref<GrillScene>(this)] {
        GrillScene* s = self.get();
        if (!s) return;
        if (eng::Image* roasted = s->roastedImage.get()) roasted->gameObject().SetActive(true);
        eng::TweenManager& tweens = eng::Engine::current().tweens();
        if (eng::GameObject* flipped = s->item.get()) tweens.ScaleY(flipped->transform(), 1, kFlipSeconds);
        setActive(s->progressBar, true);
        eng::GameObject* filler = s->progressBarFiller.get();
        eng::GameObject* marker = s->progressBarFillerItem.get();
        if (!filler || !marker) {
          eng::Log::error("GrillScene has no progress bar filler or marker");
          return;
        }
        tweens.LocalMoveX(filler->transform(), kFillerFullX, kSideSeconds).From(kSecondSideFillerX);
        tweens.LocalMoveX(marker->transform(), kMarkerFullX, kSideSeconds).From(kSecondSideMarkerX).OnComplete([self] {
          if (GrillScene* station = self.get()) station->ShowNextButton();
        });
      });
}

void GrillScene::ShowNextButton() {
  setActive(progressBar, false);
  Constants::showAdOnLoad = true;
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton(nextScene, true);
  else eng::Log::error("GrillScene has no settings button to show the next button");
}

void GrillScene::setFlipButton(bool on) {
  eng::GameObject* meat = item.get();
  eng::Button* button = meat ? meat->GetComponent<eng::Button>() : nullptr;
  if (button) button->interactable = on;
  else eng::Log::error("GrillScene's meat on the grill has no button");
}

void GrillScene::stopHelp() {
  if (Help* hand = help.get()) hand->StopHelp();
}
