/*
 * Gives the stations their shared answers to item messages: sounds, the hint hand and the latest
 * item picked up. The registration ties each message name to a method, and derived stations supply
 * the contact handling and the turn order through virtual methods. Start must run before any sound
 * can play, since it looks up the player.
 */
#include "interaction/Station.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "interaction/StationMessages.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "services/Sfx.h"
#include "shell/SettingsButton.h"

ENG_TYPE(Station, eng::Behaviour) {
  b.field("help", &Station::help);
  b.field("settingsButton", &Station::settingsButton);
  b.field("itemPickSound", &Station::itemPickSound);
  b.field("itemDropSound", &Station::itemDropSound);
  b.field("notYetSound", &Station::notYetSound);
  // These are pointers to virtual methods, so a message reaches the derived station's override.
  b.op(StationMessage::kSetSelectedItem, &Station::SetSelectedItem);
  b.op(StationMessage::kItemReleased, &Station::ItemReleased);
  b.op(StationMessage::kItemOnTriggerEnter, &Station::ItemOnTriggerEnter);
  b.op(StationMessage::kItemOnTriggerExit, &Station::ItemOnTriggerExit);
}

namespace {
constexpr float kHintAgainDelay = 1;
}  // namespace

Station* Station::FindInScene(const eng::Component& asker) {
  eng::GameObject* manager = asker.world().Find("SceneManager");
  return manager ? manager->GetComponent<Station>() : nullptr;
}

void Station::Start() { sfx = Sfx::FindInScene(*this); }

void Station::SetSelectedItem(Item* item) {
  // Not cleared on release, so it still names the last item after that is let go.
  selectedItem = item;
  stopHelp();
  playSound(itemPickSound);
}

void Station::ItemReleased(Item*) {
  if (showHelp)
    if (Help* hand = help.get()) hand->ShowHelp(kHintAgainDelay);
  playSound(itemDropSound);
}

bool Station::AnswerOutOfTurn(const Item& item) {
  // False leaves sound and hand untouched, and the caller then skips its wag.
  if (!waitsForItsTurn(item)) return false;
  playSound(notYetSound);
  // Null in the base class; the sound then plays without the hand.
  Item* inTurn = itemInTurn();
  Help* hand = help.get();
  // The hand starts over at once from the item in turn, unless that one is in the child's hand.
  if (hand && inTurn && inTurn->canDrag && !inTurn->isHoldingItem) {
    hand->StopHelp();
    hand->ShowHelp(0.f);
  }
  return true;
}

void Station::stopHelp() {
  if (Help* hand = help.get()) hand->StopHelp();
}

void Station::playSound(const eng::ClipPtr& clip) {
  if (sfx) sfx->PlaySoundEffect(clip);
}
