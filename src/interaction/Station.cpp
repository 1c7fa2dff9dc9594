#include "interaction/Station.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "interaction/StationMessages.h"
#include "platform/object/TypeRegistration.h"
#include "shell/SettingsButton.h"
#include "shell/Sfx.h"

ENG_TYPE(Station, eng::Behaviour) {
  b.field("help", &Station::help);
  b.field("settingsButton", &Station::settingsButton);
  b.field("itemPickSound", &Station::itemPickSound);
  b.field("itemDropSound", &Station::itemDropSound);
  b.op(StationMessage::kSetSelectedItem, &Station::SetSelectedItem);
  b.op(StationMessage::kItemReleased, &Station::ItemReleased);
  b.op(StationMessage::kItemOnTriggerEnter, &Station::ItemOnTriggerEnter);
  b.op(StationMessage::kItemOnTriggerExit, &Station::ItemOnTriggerExit);
}

namespace {
constexpr float kHintAgainDelay = 1;
}  // namespace

void Station::Start() { sfx = Sfx::FindInScene(*this); }

void Station::SetSelectedItem(Item* item) {
  selectedItem = item;
  stopHelp();
  playSound(itemPickSound);
}

void Station::ItemReleased(Item*) {
  if (showHelp)
    if (Help* hand = help.get()) hand->ShowHelp(kHintAgainDelay);
  playSound(itemDropSound);
}

void Station::stopHelp() {
  if (Help* hand = help.get()) hand->StopHelp();
}

void Station::playSound(const eng::ClipPtr& clip) {
  if (sfx) sfx->PlaySoundEffect(clip);
}
