#pragma once
#include "interaction/Station.h"
#include "platform/object/Value.h"

class SettingsButton;

// The patty making station of "PattyMakingScene", on "SceneManager": the hand shows the way from
// the spoon to the mince until the meatball is on the board; the child scoops a ball of
// mince with `spoon` in the object named "Bowl" (the mince sinks by 20), carries it to the object
// named "Chopping Board", where the spoon goes home locked and the meatball shows, then taps the
// meatball (`MeatballSqueezed`, bound to its button) until it is flat enough to be the patty; the
// next button then leads to "PattyGrillScene" with an interstitial on the way. A ball let go
// anywhere but on the board falls back into the bowl. Positions and scales are the parent's local
// units (canvas units), hint offsets world units, times seconds of scaled game time.
class PattyMakingScene : public Station {
  ENG_COMPONENT(PattyMakingScene)
 public:
  eng::Ref<SettingsButton> settingsButton;  // shows the next step's button once the station is done
  eng::Ref<Item> spoon;                     // the scene's draggable item
  eng::Ref<eng::GameObject> mince;          // the mince in the bowl
  eng::Ref<eng::GameObject> meatBall;       // on the board, hidden until the spoon gets there
  eng::Ref<eng::GameObject> meatBallSpoon;  // the ball on the spoon, shown while it carries one
  eng::Ref<eng::GameObject> patty;          // the finished patty; the blink hint stands on it
  eng::ClipPtr meatballSound;               // scooping and placing
  eng::ClipPtr pattyTapSound;               // each squeeze, a little higher than the one before

  PattyMakingScene() : Station(false) {}
  // Half a second in, the hand travels from the spoon to the mince.
  void Start() override;
  // A ball carried off the board falls back into the bowl.
  void ItemReleased(Item* item) override;
  // "Bowl" scoops a ball, "Chopping Board" puts the meatball there.
  void ItemOnTriggerEnter(eng::GameObject* interactWith) override;
  // Leaving "Bowl" shows the held item's own picture again.
  void ItemOnTriggerExit(eng::GameObject* interactWith) override;

  // One tap on the meatball: wider by 0.02, flatter by 0.03; at a y scale of 0.6 or less the
  // patty shows and the next button follows 0.5 s later.
  void MeatballSqueezed();
  // Run by a delayed call.
  void ShowNextButton();

 private:
  // pattyTapSound at the pitch of the next squeeze.
  eng::ClipPtr squeezeSound();

  int squeezes = 0;  // taps so far, for the rising pitch of the squeeze sound
};
