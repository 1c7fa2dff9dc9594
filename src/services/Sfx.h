#pragma once
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class AudioSource;
class Image;
class Prefs;
}  // namespace eng

// The scene's sound player, on the scene object "Sfx": every short sound of a scene plays through
// it, and every play obeys the sound switch (stored "Sfx": 0 = on, nonzero = off), read at the
// moment of the call. Times are seconds of scaled game time, volumes 0..1.
class Sfx : public eng::Behaviour {
  ENG_COMPONENT(Sfx)
 public:
  eng::ClipPtr buttonSound;

  // True when a stored switch ("Mfx" music, "Sfx" sound) is off: exactly 1. Any other value, a
  // stray 2 included, reads as the default, on, so what plays always matches what the switch shows.
  static bool IsSwitchedOff(const eng::Prefs& prefs, const char* key);
  // True unless the stored "Sfx" is switched off, in the settings of `asker`'s engine.
  static bool IsSoundOn(const eng::Component& asker);
  // The `Sfx` of the object "Sfx" in `asker`'s world; null, with one error in the log, when there
  // is none.
  static Sfx* FindInScene(const eng::Component& asker);
  // Takes the object's first sound source as the main source.
  void Start() override;

  // If sound on: `buttonSound` as a one-shot on the main source.
  void PlayButtonSound();
  // As PlayButtonSound(); the event name is not used.
  void PlayButtonSound(const std::string& logEvent);
  // Sets the main source's volume to 1 (also when sound is off), then, if sound on, plays `clip`
  // as a one-shot on it.
  void PlaySoundEffect(const eng::ClipPtr& clip);
  // If sound on now: plays `clip` as a one-shot on the main source after `delay` seconds (pass a
  // float, e.g. 0.5f); the volume is not touched.
  void PlaySoundEffect(const eng::ClipPtr& clip, float delay);
  // Adds a new sound source to this object and returns it; with sound on it plays `clip`, looping
  // (as its assigned clip) when `loop`, once otherwise. With sound off it stays silent.
  eng::AudioSource* PlaySoundEffect(const eng::ClipPtr& clip, bool loop);
  // If sound on: `clip` as a one-shot on the main source; the event name is not used.
  void PlaySoundEffect(const std::string& logEvent, const eng::ClipPtr& clip);
  // Adds a new sound source; if sound on, plays `clip` on it (looping when `loop`) and ramps its
  // volume linearly from `startVal` to `endVal` over `duration` seconds, where it stays.
  void PlaySoundEffectFade(const eng::ClipPtr& clip, float startVal, float endVal, float duration, bool loop);
  void PauseSoundEffect();
  void ResumeSoundEffect();
  void StopSoundEffect();
  // Stops every sound source on this object: the main one and all added ones.
  void StopAllSoundEffect();
  // Ramps the main source's volume from 1 to 0 over 0.15 s, then sets it back to 1.
  void FadeOutSoundEffect();

  // The music switch of a menu: plays the button sound (through `sfx`, if any), flips "Mfx" in
  // `prefs` between 0 and 1, shows `offSprite` on `image` when music is now off (`onSprite`
  // otherwise), and stops `music` when off or plays it from the start when on (`music` may be null:
  // the stop or play is then skipped).
  static void MusicSwitch(eng::Prefs& prefs, Sfx* sfx, eng::Image* image, const eng::SpritePtr& onSprite,
                          const eng::SpritePtr& offSprite, eng::AudioSource* music);
  // The sound switch of a menu: flips "Sfx" in `prefs` between 0 and 1, shows `offSprite` on
  // `image` when sound is now off (`onSprite` otherwise), then plays the button sound (heard only
  // when sound has just been switched on).
  static void SoundSwitch(eng::Prefs& prefs, Sfx* sfx, eng::Image* image, const eng::SpritePtr& onSprite,
                          const eng::SpritePtr& offSprite);
  // A menu's start: the off sprite on `musicImage` when "Mfx" in `prefs` is exactly 1, and on
  // `soundImage` when "Sfx" there is exactly 1; either image may be null.
  static void ShowStoredSwitches(const eng::Prefs& prefs, eng::Image* musicImage, const eng::SpritePtr& musicOffSprite,
                                 eng::Image* soundImage, const eng::SpritePtr& soundOffSprite);

  // The main sound source: the object's first one (null if it has none).
  eng::AudioSource* mainSource();

 private:
  eng::Ref<eng::AudioSource> audioSource;
};
