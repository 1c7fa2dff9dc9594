#pragma once
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/scene/SceneName.h"

class AdsManager;
class DialogsScript;
class Sfx;

// The dish selection menu's behaviour, on "SceneManager". The children of `menu` are the dish
// buttons, named "Steak", "Burger", "Sandwich", "Drumstick", each with its done badge as first
// child (shown when the stored integer under the dish's name is 1). One dish button, never the
// same twice in a row, pops every 2 s, from the scene's start on.
class SelectionScene : public eng::Behaviour {
  ENG_COMPONENT(SelectionScene)
 public:
  // One row of the dish table: the button number, the dish stored under "Item", its first scene.
  struct Dish {
    int num;
    const char* name;
    const eng::SceneName* firstScene;
  };
  // The dish of button number `num` (1..4); null for any other number.
  static const Dish* DishOf(int num);

  eng::Ref<eng::GameObject> menu;
  eng::Ref<eng::GameObject> settingsButton;  // nothing reads it
  eng::Ref<DialogsScript> dialogs;

  void Start() override;
  // Pops a random dish button other than the last one (scale 0.9 -> 1 over 0.5 s, ease-out-bounce,
  // after 1 s) and calls itself again after 2 s.
  void AnimateMenu();
  // Stores the dish of button `num` and goes through "LoadingScene" to its first scene, with an
  // interstitial; a number outside the dish table logs one error and does nothing.
  void MenuButtonClicked(int num);

  // Index of the dish button that popped last; -1 before the first pop.
  int lastPopped() const { return prevNum; }

 private:
  eng::Ref<Sfx> sfx;
  eng::Ref<AdsManager> adsManager;  // the persistent ads manager, when present
  int prevNum = -1;
};
