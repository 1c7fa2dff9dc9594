#pragma once
#include <cstdint>
#include <vector>

#include "interaction/Station.h"
#include "platform/core/Math.h"
#include "platform/object/Value.h"
#include "stations/SeasoningTurns.h"

namespace eng {
class AudioSource;
class Image;
class ParticleSystem;
}  // namespace eng
class SettingsButton;

// The mince mixing station of "MinceMixingScene", on "SceneManager": the ingredients of
// `ingredients` are dragged into the bowl one after another ("Salt" and "Pepper" are shaken,
// "BBQ Sauce" is poured, "Onion" and "Garlic" drop in, "Egg" cracks), each making its picture of
// `inBowlIgredients` show; the last one, "Spoon", stirs while it is in the object named "Bowl"
// (IsMixing on each drag event of the spoon; the stirring is heard only while the spoon moves in the
// bowl, StirringRests when it comes to rest): every 1.5 s of stirring shows the next of the five
// mixing frames while the bar fills, and after the last one the next button leads to
// "PattyMakingScene". Contacts are ignored while an ingredient acts. Positions are canvas units
// (in the plate's space for the ingredients, anchored for the bar), angles degrees, times seconds
// of scaled game time.
class MinceMixingScene : public Station {
  ENG_COMPONENT(MinceMixingScene)
 public:
  eng::Ref<SettingsButton> settingsButton;             // shows the next step's button once the station is done
  eng::Ref<eng::GameObject> plate;                     // the bowl's area: ingredients act in its space, hints end on it
  eng::Ref<eng::GameObject> mince;                     // the plain mince, hidden when the spoon's turn comes
  eng::Ref<eng::Image> minceWithSpices;                // the mixture; its sprite steps through the mixing frames
  eng::Ref<eng::Image> spoonImage;                     // the spoon's picture
  eng::SpritePtr spoonInBowl;                          // the spoon's look inside the bowl
  std::vector<eng::Ref<eng::GameObject>> ingredients;  // in the order of use; the spoon last
  std::vector<eng::Ref<eng::GameObject>> inBowlIgredients;  // entry i is what ingredient i shows
  eng::Vec2 sauceBottlePos;                                 // where the bottle pours, in the plate's space
  std::vector<eng::SpritePtr> eggAnim;                      // the egg cracking in the bowl, 0.25 s a frame
  eng::Ref<eng::GameObject> progressBar;
  eng::Ref<eng::GameObject> progressBarFiller;      // anchored x below 0 until full
  eng::Ref<eng::GameObject> progressBarFillerItem;  // the marker riding with the fill
  eng::ClipPtr saltSound;                           // shaking, salt and pepper alike
  eng::ClipPtr sauceSound;
  eng::ClipPtr onionGarlicSound;
  eng::ClipPtr eggSound;
  eng::ClipPtr marinatingSound;  // looped while the spoon stirs

  float ingYPosOffset = 0;     // added to the shakers' landing height
  bool isSpoonInBowl = false;  // the spoon touches "Bowl"
  float frameCount = 0;        // seconds of stirring since the last mixing frame
  int mixtureFrameNum = 1;     // the mixing frame shown; 1 is the scene's own picture

  SeasoningTurns turns{ingredients};  // through ingredients, one at a time

  MinceMixingScene() : Station(false) {}
  // Shows the first hint from the first ingredient to the bowl.
  void Start() override;
  // A release also silences the stirring.
  void ItemReleased(Item* item) override;
  // The ingredient held over the bowl runs its chain; the spoon in "Bowl" starts stirring.
  void ItemOnTriggerEnter(eng::GameObject* interactWith) override;
  // The spoon leaving "Bowl" pauses the stirring and silences it.
  void ItemOnTriggerExit(eng::GameObject* interactWith) override;

  // One frame of stirring, bound to the spoon's drag events; counts once a frame however many
  // fingers drag it.
  void IsMixing();
  // The spoon came to rest: the stirring falls silent until it moves in the bowl again.
  void StirringRests();
  // Run by a delayed call 0.75 s after the last mixing frame.
  void DoneMixing();

  // The looping stirring sound once created; null before.
  eng::AudioSource* stirringSound() const { return marinatingAudio.get(); }

 protected:
  bool waitsForItsTurn(const Item& item) const override;
  Item* itemInTurn() const override;

 private:
  // Salt and pepper: land in the bowl, tilt, shake with two sprinkles while `inBowl` fades in.
  void PutShaker(eng::GameObject* inBowl);
  // The sauce: tilt, pour while `inBowl` grows, then the bottle home at once and again 0.6 s later.
  void PourSauce(eng::GameObject* inBowl);
  void PutOnionAndGarlic(eng::GameObject* inBowl);
  void PutEgg(eng::GameObject* inBowl);
  void StartStirring();
  // The stirring loop playing (created on first use), while the sound switch is on.
  void keepStirringHeard();
  void EnableNextItem();
  void ShowIngredientHelp();
  // The move hint from fromPos + fromOffset to `to` + toOffset (x and y; z of `to`), world space.
  void ShowHelp(eng::Vec3 fromPos, eng::Vec3 to, eng::Vec3 fromOffset, eng::Vec3 toOffset, float delay);
  void ChangeMixtureTexture();

  eng::Ref<eng::AudioSource> marinatingAudio;
  std::int64_t mixedInFrame = -1;  // the frame IsMixing last counted
};
