#pragma once
#include "interaction/Station.h"
#include "platform/object/Value.h"

namespace eng {
class Image;
class ParticleSystem;
}  // namespace eng
class SettingsButton;

// The hammering station of "HammerScene", on "SceneManager": the hand shows the way from where it
// stands to the steak; when the item named "Hammer" touches its target the hammer is locked and
// put away, an animated hammer strikes the steak every 1.5 s at a random spot while the progress
// bar slides full over 15 s, each strike making the hammered overlay 0.1 more opaque (the raw
// steak fading out over the second half of it) and the steak 0.01 bigger; when the bar is full the hammer comes back
// and, 1.1 s after that, the next button (with an interstitial on the way) leads to "SteakMarinatingScene". Positions
// are the parent's local units (canvas units), angles degrees, times seconds of scaled game time.
class HammerScene : public Station {
  ENG_COMPONENT(HammerScene)
 public:
  eng::Ref<SettingsButton> settingsButton;  // shows the next step's button once the station is done
  eng::Ref<eng::GameObject> meat;           // the steak; the hint points at it
  eng::Ref<eng::Image> hammeredMeat;        // overlay on the steak
  eng::Ref<eng::GameObject> hammer;         // the hammer at rest, the item "Hammer"
  eng::Ref<eng::GameObject> hammer2;        // the animated hammer that strikes
  eng::Ref<eng::GameObject> progressBar;
  eng::Ref<eng::GameObject> progressBarFiller;      // slid to local x 0
  eng::Ref<eng::GameObject> progressBarFillerItem;  // the marker, slid to local x 209
  eng::ClipPtr hammerSound;
  // Thrown where each blow lands, beside the striking hammer (in the same parent); optional.
  eng::Ref<eng::ParticleSystem> strikeSparkles;

  HammerScene() : Station(true) {}
  // Half a second in, the hand travels from where it stands to the steak.
  void Start() override;
  // The item "Hammer" on the steak starts the hammering.
  void ItemOnTriggerEnter(eng::GameObject* interactWith) override;

  // Run by name: one strike (repeating every 1.5 s), the end of hammering, the next button.
  void HammerMeat();
  void DoneHammering();
  void ShowNextButton();

 private:
  void SetupForHammering();
  // The blow of a strike: its sound, the overlay more opaque, the steak bigger.
  void LandBlow();

  bool doneWithHammering = false;
};
