/*
 * Runs a one-step station: a contact with "Plate" locks whatever item is held and starts its move,
 * and the end of that move plays the sound and brings up the next button. The `sausage` field only
 * anchors the hint; the item placed is `selectedItem`. The hint and the hold end at the contact,
 * while the next button waits for the landing.
 */
#include "stations/TestStationScene.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "shell/SettingsButton.h"

ENG_TYPE(TestStationScene, Station) {
  b.field("settingsButton", &TestStationScene::settingsButton).required();
  b.field("sausage", &TestStationScene::sausage).required();
  b.field("plate", &TestStationScene::plate).required();
  b.field("helpStartOffset", &TestStationScene::helpStartOffset);
  b.field("helpEndOffset", &TestStationScene::helpEndOffset);
  b.field("landingOffset", &TestStationScene::landingOffset);
  b.field("pickSound", &TestStationScene::itemPickSound);
  b.field("dropSound", &TestStationScene::itemDropSound);
  b.field("placeSound", &TestStationScene::placeSound);
  b.field("nextScene", &TestStationScene::nextScene).namesScene();
  b.field("showHelp", &TestStationScene::showHelp);
}

namespace {
constexpr float kLandingSeconds = 0.35f;
}  // namespace

void TestStationScene::Start() {
  Station::Start();
  if (showHelp) help->ShowHelp(sausage->transform(), plate->transform(), helpStartOffset, helpEndOffset);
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

void TestStationScene::placeOnPlate(Item& item, eng::GameObject& target) {
  // Back under its own parent and in its own draw place, then onto the plate.
  item.ResetParent();
  eng::Transform& t = item.transform();
  // Goes through the plate's transform, so the resting place follows the plate's position and
  // scale; the item keeps its own z in the move below.
  const eng::Vec2 landing = target.transform().TransformPoint(landingOffset);
  eng::TweenManager& tw = tweens();
  // A move still running on this transform would pull against the landing, so it ends first.
  tw.Kill(t);
  tw.CreateSequence(this)
      .Append(tw.Move(t, {landing.x, landing.y, t.position().z}, kLandingSeconds).SetEase(eng::Ease::OutBack))
      .AppendCallback([this, placed = eng::Ref<Item>(&item)] {
        // The item may be gone by the time the move ends; then there is no sound and no next
        // button.
        if (Item* landed = placed.get()) landOnPlate(*landed);
      });
}

void TestStationScene::landOnPlate(Item& item) {
  item.ResetSprite();
  playSound(placeSound);
  settingsButton->ShowNextButton(nextScene, true);
}
