#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class Help;
class Item;
class SettingsButton;
class Sfx;

// Base of a cooking station, on the scene object "SceneManager": answers the station messages of
// its items (StationMessages.h). A pick-up records the item, stops the hand and plays
// `itemPickSound`; a release plays `itemDropSound` and, while showHelp, replays the hand's hint
// 1 s later; what a contact does is the station's own. Times are seconds of scaled game time.
class Station : public eng::Behaviour {
  ENG_COMPONENT(Station)
 public:
  eng::Ref<Help> help;
  eng::Ref<SettingsButton> settingsButton;
  eng::ClipPtr itemPickSound, itemDropSound;
  bool showHelp;  // a release replays the hint

  // Finds "Sfx"; a station's own Start calls this first.
  void Start() override;

  virtual void SetSelectedItem(Item* item);
  virtual void ItemReleased(Item* item);
  virtual void ItemOnTriggerEnter(eng::GameObject* interactWith) = 0;
  virtual void ItemOnTriggerExit(eng::GameObject* interactWith) {}

 protected:
  explicit Station(bool showHelpAtStart) : showHelp(showHelpAtStart) {}
  void stopHelp();
  void playSound(const eng::ClipPtr& clip);

  eng::Ref<Item> selectedItem;  // the latest item picked up
  Sfx* sfx = nullptr;
};
