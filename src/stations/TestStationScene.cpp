#include "stations/TestStationScene.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "shell/SettingsButton.h"
#include "shell/Sfx.h"

ENG_TYPE(TestStationScene, eng::Behaviour) {
  b.field("help", &TestStationScene::help);
  b.field("settingsButton", &TestStationScene::settingsButton);
  b.field("sausage", &TestStationScene::sausage);
  b.field("plate", &TestStationScene::plate);
  b.field("helpStartOffset", &TestStationScene::helpStartOffset);
  b.field("helpEndOffset", &TestStationScene::helpEndOffset);
  b.field("landingOffset", &TestStationScene::landingOffset);
  b.field("pickSound", &TestStationScene::pickSound);
  b.field("dropSound", &TestStationScene::dropSound);
  b.field("placeSound", &TestStationScene::placeSound);
  b.field("nextScene", &TestStationScene::nextScene);
  b.field("showHelp", &TestStationScene::showHelp);
  b.op("SetSelectedItem", &TestStationScene::SetSelectedItem);
  b.op("ItemReleased", &TestStationScene::ItemReleased);
  b.op("ItemOnTriggerEnter", &TestStationScene::ItemOnTriggerEnter);
  b.op("ItemOnTriggerExit", &TestStationScene::ItemOnTriggerExit);
}

namespace {
constexpr float kHelpAgainDelay = 1;  // seconds after a drop in the wrong place
constexpr float kLandingSeconds = 0.35f;
}  // namespace

void TestStationScene::Start() {
  sfx = Sfx::FindInScene(*this);
  Help* hand = help.get();
  if (showHelp && hand && sausage && plate)
    hand->ShowHelp(sausage->transform(), plate->transform(), helpStartOffset, helpEndOffset);
}

void TestStationScene::SetSelectedItem(Item* item) {
  selectedItem = item;
  stopHelp();
  if (sfx) sfx->PlaySoundEffect(pickSound);
}

void TestStationScene::ItemReleased(Item*) {
  if (sfx) sfx->PlaySoundEffect(dropSound);
  if (showHelp)
    if (Help* hand = help.get()) hand->ShowHelp(kHelpAgainDelay);
}

void TestStationScene::ItemOnTriggerEnter(eng::GameObject* interactWith) {
  if (!interactWith || interactWith->name() != "Plate") return;
  Item* item = selectedItem.get();
  if (!item) return;
  placeOnPlate(*item, *interactWith);
  showHelp = false;
  stopHelp();
  item->EnableDrag(false);
  selectedItem = nullptr;  // placed for good: a later contact of the same hold counts no more
}

void TestStationScene::ItemOnTriggerExit(eng::GameObject*) {}

void TestStationScene::placeOnPlate(Item& item, eng::GameObject& target) {
  // Back under its own parent and in its own draw place, then onto the plate.
  item.ResetParent();
  eng::Transform& t = item.transform();
  const eng::Vec2 landing = target.transform().TransformPoint(landingOffset);
  eng::TweenManager& tweens = eng::Engine::current().tweens();
  tweens.Kill(t);
  tweens.Move(t, {landing.x, landing.y, t.position().z}, kLandingSeconds)
      .SetEase(eng::Ease::OutBack)
      .OnComplete([self = eng::Ref<TestStationScene>(this), placed = eng::Ref<Item>(&item)] {
        TestStationScene* station = self.get();
        if (!station) return;
        if (Item* landed = placed.get()) landed->ResetSprite();
        if (station->sfx) station->sfx->PlaySoundEffect(station->placeSound);
        if (SettingsButton* settings = station->settingsButton.get())
          settings->ShowNextButton(station->nextScene, true);
        else eng::Log::error("TestStationScene has no settings button to show the next button");
      });
}

void TestStationScene::stopHelp() {
  if (Help* hand = help.get()) hand->StopHelp();
}
