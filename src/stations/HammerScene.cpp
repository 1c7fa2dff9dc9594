#include "stations/HammerScene.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/Engine.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "shell/Constants.h"
#include "shell/SettingsButton.h"
#include "shell/Sfx.h"

using eng::Vec3;

ENG_TYPE(HammerScene, eng::Behaviour) {
  b.field("meat", &HammerScene::meat);
  b.field("hammeredMeat", &HammerScene::hammeredMeat);
  b.field("hammer", &HammerScene::hammer);
  b.field("hammer2", &HammerScene::hammer2);
  b.field("progressBar", &HammerScene::progressBar);
  b.field("progressBarFiller", &HammerScene::progressBarFiller);
  b.field("progressBarFillerItem", &HammerScene::progressBarFillerItem);
  b.field("itemPickSound", &HammerScene::itemPickSound);
  b.field("itemDropSound", &HammerScene::itemDropSound);
  b.field("hammerSound", &HammerScene::hammerSound);
  b.field("help", &HammerScene::help);
  b.field("settingsButton", &HammerScene::settingsButton);
  b.op("SetSelectedItem", &HammerScene::SetSelectedItem);
  b.op("ItemReleased", &HammerScene::ItemReleased);
  b.op("ItemOnTriggerEnter", &HammerScene::ItemOnTriggerEnter);
  b.op("ItemOnTriggerExit", &HammerScene::ItemOnTriggerExit);
  b.op("HammerMeat", &HammerScene::HammerMeat);
  b.op("DoneHammering", &HammerScene::DoneHammering);
  b.op("ShowNextButton", &HammerScene::ShowNextButton);
}

namespace {
constexpr float kFirstHintDelay = 0.5f, kHintAgainDelay = 1;
const Vec3 kHintEndOffset{-0.5f, -0.75f, 0};  // world units from the steak
constexpr float kBarSeconds = 15, kFillerEndX = 0, kMarkerEndX = 209;
constexpr float kStrikeEvery = 1.5f;
constexpr int kStrikeXMin = 65, kStrikeXEnd = 220;  // end exclusive
constexpr float kRaiseY = 225, kRaiseAngle = -40, kRaiseSeconds = 0.55f;
constexpr float kStrikeAt = 0.65f, kStrikeXShift = -35, kStrikeY = 103, kStrikeSeconds = 0.3f;
constexpr float kAlphaPerStrike = 0.1f, kGrowthPerStrike = 0.01f;
constexpr float kDoneDelay = 0.1f, kNextButtonDelay = 1;
}  // namespace

void HammerScene::Start() {
  sfx = Sfx::FindInScene(*this);
  Help* hand = help.get();
  eng::GameObject* steak = meat.get();
  if (hand && steak)
    hand->ShowHelp(hand->transform().position(), steak->transform().position() + kHintEndOffset, kFirstHintDelay);
}

void HammerScene::SetSelectedItem(Item* item) {
  selectedItem = item;
  if (Help* hand = help.get()) hand->StopHelp();
  if (sfx) sfx->PlaySoundEffect(itemPickSound);
}

void HammerScene::ItemReleased(Item*) {
  if (showHelp)
    if (Help* hand = help.get()) hand->ShowHelp(kHintAgainDelay);
  if (sfx) sfx->PlaySoundEffect(itemDropSound);
}

void HammerScene::ItemOnTriggerEnter(eng::GameObject*) {
  Item* item = selectedItem.get();
  if (!item || item->name() != "Hammer") return;
  SetupForHammering();
  showHelp = false;
  if (Help* hand = help.get()) hand->StopHelp();
  if (Item* still = selectedItem.get()) still->EnableDrag(false);
}

void HammerScene::ItemOnTriggerExit(eng::GameObject*) {}

void HammerScene::SetupForHammering() {
  if (eng::GameObject* rest = hammer.get()) rest->SetActive(false);
  if (Item* item = selectedItem.get()) {
    item->EnableDrag(false);
    item->Reset();
  }
  if (eng::GameObject* striker = hammer2.get()) striker->SetActive(true);
  if (eng::GameObject* bar = progressBar.get()) bar->SetActive(true);
  eng::TweenManager& tweens = eng::Engine::current().tweens();
  if (eng::GameObject* filler = progressBarFiller.get())
    tweens.LocalMoveX(filler->transform(), kFillerEndX, kBarSeconds);
  if (eng::GameObject* marker = progressBarFillerItem.get())
    tweens.LocalMoveX(marker->transform(), kMarkerEndX, kBarSeconds).OnComplete([self = eng::Ref<HammerScene>(this)] {
      if (HammerScene* station = self.get()) station->doneWithHammering = true;
    });
  InvokeRepeating("HammerMeat", 0, kStrikeEvery);
}

void HammerScene::HammerMeat() {
  if (doneWithHammering) {
    CancelInvoke("HammerMeat");
    Invoke("DoneHammering", kDoneDelay);
    return;
  }
  const float a = static_cast<float>(eng::Engine::current().random().Range(kStrikeXMin, kStrikeXEnd));
  eng::GameObject* striker = hammer2.get();
  if (!striker) return;
  eng::Transform& t = striker->transform();
  eng::TweenManager& tweens = eng::Engine::current().tweens();
  tweens.LocalMove(t, {a, kRaiseY, 0}, kRaiseSeconds).SetEase(eng::Ease::OutSine);
  tweens.RotateZ(t, kRaiseAngle, kRaiseSeconds).SetEase(eng::Ease::OutSine);
  tweens.LocalMove(t, {a + kStrikeXShift, kStrikeY, 0}, kStrikeSeconds).SetDelay(kStrikeAt);
  tweens.RotateZ(t, 0, kStrikeSeconds).SetDelay(kStrikeAt).OnComplete([self = eng::Ref<HammerScene>(this)] {
    HammerScene* station = self.get();
    if (!station) return;
    if (station->sfx) station->sfx->PlaySoundEffect(station->hammerSound);
    if (eng::Image* overlay = station->hammeredMeat.get()) overlay->setAlpha(overlay->alpha() + kAlphaPerStrike);
    if (eng::GameObject* steak = station->meat.get()) {
      eng::Transform& st = steak->transform();
      st.setLocalScale(st.localScale() + Vec3{kGrowthPerStrike, kGrowthPerStrike, kGrowthPerStrike});
    }
  });
}

void HammerScene::DoneHammering() {
  if (eng::GameObject* bar = progressBar.get()) bar->SetActive(false);
  if (eng::GameObject* striker = hammer2.get()) striker->SetActive(false);
  if (eng::GameObject* rest = hammer.get()) rest->SetActive(true);
  Invoke("ShowNextButton", kNextButtonDelay);
}

void HammerScene::ShowNextButton() {
  Constants::showAdOnLoad = true;
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton("SteakMarinatingScene", true);
}
