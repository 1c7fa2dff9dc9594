#pragma once
#include <string>
#include <vector>

#include "interaction/Station.h"
#include "platform/core/Math.h"
#include "platform/object/Value.h"
#include "stations/SeasoningTurns.h"

namespace eng {
class AudioSource;
class Graphic;
class Image;
class ParticleSystem;
}  // namespace eng
class SettingsButton;

// The marinating station of "SteakMarinatingScene", "ChickenBreastMarinatingScene" and
// "ChickenLegMarinatingScene", on "SceneManager": the seasonings of `ingredients` are dragged onto
// the meat one after another ("Salt" and "Pepper" are shaken, "BBQ Sauce" is poured, each leaving
// its layer on the meat); after the last one the bar is shown and the child rubs the meat
// (KeepRubbingHeard and IsMarinatingChicken on each drag event, StopMarinatingChicken when the
// finger rests or lifts, so the rubbing is heard only while it moves) until the marinated look is
// opaque; the next button then leads to `nextScene`.
// Contacts are ignored while a seasoning's chain runs. Positions are canvas units (in the plate's
// space for the seasonings, anchored for the bar), angles degrees, times seconds of scaled game time.
class MarinatingScene : public Station {
  ENG_COMPONENT(MarinatingScene)
 public:
  eng::Ref<SettingsButton> settingsButton;  // shows the next step's button once the station is done
  eng::Ref<eng::GameObject> plate;          // the seasonings act in its space; the hints end on it
  std::string nextScene;
  eng::Ref<eng::GameObject> saltInPlate;               // salt layer; its picture fades in
  eng::Ref<eng::GameObject> pepperInPlate;             // pepper layer; its picture fades in
  eng::Ref<eng::GameObject> sauceInPlate;              // sauce layer; grows to scale 1
  eng::Ref<eng::Image> marinatedChicken;               // its alpha is the marinating progress, 0..1
  eng::Vec2 sauceBottlePos;                            // where the bottle pours, in the plate's space
  std::vector<eng::Ref<eng::GameObject>> ingredients;  // in the order of use
  eng::Ref<eng::GameObject> progressBar;
  eng::Ref<eng::GameObject> progressBarFiller;      // anchored x below 0 until full
  eng::Ref<eng::GameObject> progressBarFillerItem;  // the marker riding with the fill
  eng::ClipPtr saltSound;                           // shaking, salt and pepper alike
  eng::ClipPtr sauceSound;
  eng::ClipPtr marinatingSound;  // looped while rubbing

  float ingYPosOffset = 0;   // added to the shakers' landing height
  bool canMarinate = false;  // from the last seasoning until the marinade is opaque
  float offset = 0.15f;      // alpha gained per second of rubbing
  float progressOffset = 0;  // bar units per second, set at start from offset and the bar's 418

  SeasoningTurns turns{ingredients};  // through ingredients, one at a time

  MarinatingScene() : Station(false) {}
  // Sets progressOffset and shows the first hint from the first seasoning to the plate.
  void Start() override;
  // A release also silences the rubbing.
  void ItemReleased(Item* item) override;
  // The seasoning held on the meat runs its chain.
  void ItemOnTriggerEnter(eng::GameObject* interactWith) override;

  // The rubbing gesture, bound by the scene: press, lift, and one frame of rubbing per call.
  void StartMarinatingChicken();
  void StopMarinatingChicken();
  void IsMarinatingChicken();
  // While marinating, a moving finger is heard: starts the rubbing (StartMarinatingChicken) when
  // it is silent, so it also starts for a finger that was already rubbing when marinating began.
  void KeepRubbingHeard();

  // Run by a delayed call 1 s after completion.
  void ShowNextButton();

  bool TapHasWork() const override { return canMarinate; }
  // The looping rubbing sound once created; null before.
  eng::AudioSource* rubbingSound() const { return marinatingAudio.get(); }

 protected:
  bool waitsForItsTurn(const Item& item) const override;
  Item* itemInTurn() const override;

 private:
  // Salt and pepper: land on the plate, tilt, shake with two sprinkles while `layer` fades in.
  void shake(eng::GameObject* layer);
  // The sauce: tilt, pour while its layer grows, then the bottle home at once and again 1.1 s later.
  void PourSauce();
  void EnableNextItem();
  void ShowIngredientHelp();
  void ShowMarinatingHelp();
  // The move hint from fromPos + fromOffset to `to` + toOffset (x and y; z of `to`), world space.
  void ShowHelp(eng::Vec3 fromPos, eng::Vec3 to, eng::Vec3 fromOffset, eng::Vec3 toOffset, float delay);
  void DoneMarinating();

  eng::Ref<eng::AudioSource> marinatingAudio;
};
