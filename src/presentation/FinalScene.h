#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class DialogsScript;
class SettingsButton;
class Sfx;

// The final table "FinalScene": adopts the table carried from the plating scene (the object named
// "Table") at `refTable`'s place, stores 1 under the chosen dish's key (stored "Item") and 0 under
// "isFromGamePlay", offers the rating dialog 2 s after the start and bounces the menu buttons
// every 3 s from 3 s on. Its settings menu keeps only the music and sound switches. Times are
// seconds of scaled game time, positions canvas units.
class FinalScene : public eng::Behaviour {
  ENG_COMPONENT(FinalScene)
 public:
  eng::Ref<eng::GameObject> refTable;  // where the table goes: same parent, anchors, anchored position
  eng::Ref<eng::GameObject> menu;      // its first child holds the buttons that bounce
  eng::Ref<DialogsScript> dialogs;
  eng::Ref<SettingsButton> settingsButton;

  // Takes out of the settings menu every button but the two switches.
  void Awake() override;
  void Start() override;

  // Marks the dish finished, then places the carried table as the third child of refTable's parent.
  void SetupTable();
  // One bounce wave over the children of the menu's first child.
  void AnimateMenu();
  void ShowRateDialog();
  // Button sound, then "SelectionScene" directly.
  void HomeClicked();
  void RateClicked();
  void FBLikeClicked();
  // Hides the menu around the settings button's capture call, within one frame.
  void CameraClicked();

 private:
  Sfx* sfx = nullptr;
};
