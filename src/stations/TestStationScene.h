#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class Help;
class Item;
class SettingsButton;
class Sfx;

// The station of the small test scene, on "SceneManager": the hand shows the way from the
// sausage to the plate; the station answers the item messages in the common pattern (pick:
// record, stop the hand, pick sound; drop: drop sound, hand again after 1 s while showHelp) and,
// when the sausage touches the object named "Plate", locks it, sets it onto the plate and shows
// the next button. Positions are canvas units, times seconds of scaled game time.
class TestStationScene : public eng::Behaviour {
  ENG_COMPONENT(TestStationScene)
 public:
  eng::Ref<Help> help;
  eng::Ref<SettingsButton> settingsButton;
  eng::Ref<Item> sausage;                    // where the hint starts
  eng::Ref<eng::GameObject> plate;           // where the hint ends
  eng::Vec3 helpStartOffset, helpEndOffset;  // world units, added to the two ends of the hint
  eng::Vec2 landingOffset;                   // where the sausage rests, in the plate's local units
  eng::ClipPtr pickSound, dropSound, placeSound;
  std::string nextScene = "SelectionScene";
  bool showHelp = true;

  void Start() override;

  void SetSelectedItem(Item* item);
  void ItemReleased(Item* item);
  void ItemOnTriggerEnter(eng::GameObject* interactWith);
  void ItemOnTriggerExit(eng::GameObject* interactWith);

 private:
  void placeOnPlate(Item& item, eng::GameObject& target);
  void stopHelp();

  eng::Ref<Item> selectedItem;
  Sfx* sfx = nullptr;
};
