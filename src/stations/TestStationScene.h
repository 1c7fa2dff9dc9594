#pragma once
#include <string>

#include "interaction/Station.h"
#include "platform/core/Math.h"
#include "platform/object/Value.h"

class SettingsButton;

// The station of the small test scene, on "SceneManager": the hand shows the way from the
// sausage to the plate (its pick and drop sounds are the scene fields "pickSound" and
// "dropSound") and, when the sausage touches the object named "Plate", the station locks it,
// sets it onto the plate and shows the next button. Positions are canvas units, times seconds of
// scaled game time.
class TestStationScene : public Station {
  ENG_COMPONENT(TestStationScene)
 public:
  eng::Ref<SettingsButton> settingsButton;   // shows the next step's button once the station is done
  eng::Ref<Item> sausage;                    // where the hint starts
  eng::Ref<eng::GameObject> plate;           // where the hint ends
  eng::Vec3 helpStartOffset, helpEndOffset;  // world units, added to the two ends of the hint
  eng::Vec2 landingOffset;                   // where the sausage rests, in the plate's local units
  eng::ClipPtr placeSound;
  std::string nextScene = "SelectionScene";

  TestStationScene() : Station(true) {}
  void Start() override;
  void ItemOnTriggerEnter(eng::GameObject* interactWith) override;

 private:
  void placeOnPlate(Item& item, eng::GameObject& target);
  void landOnPlate(Item& item);
};
