/*
 * Plays a scene's sounds through one main source, or through sources added for sounds that need
 * their own loop or volume. The play methods read the stored switch first and reach the main
 * source through mainSource, which finds it on demand. Delays and volume ramps run as tweens that
 * hold references and test them at each step. The static menu helpers flip the stored switches
 * that later plays read, and set the matching sprites.
 */
#include "services/Sfx.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/services/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

using eng::AudioSource;
using eng::ClipPtr;

ENG_TYPE(Sfx, eng::Behaviour) {
  b.field("buttonSound", &Sfx::buttonSound);
  // The cast picks the overload without parameters, since the name alone is ambiguous.
  b.op("PlayButtonSound", static_cast<void (Sfx::*)()>(&Sfx::PlayButtonSound));
  b.op("PauseSoundEffect", &Sfx::PauseSoundEffect);
  b.op("ResumeSoundEffect", &Sfx::ResumeSoundEffect);
  b.op("StopSoundEffect", &Sfx::StopSoundEffect);
  b.op("StopAllSoundEffect", &Sfx::StopAllSoundEffect);
  b.op("FadeOutSoundEffect", &Sfx::FadeOutSoundEffect);
}

namespace {
constexpr float kFadeOutSeconds = 0.15f;
}

// The one test of a stored switch here; the players and the menu helpers share it, so sound and
// sprite agree.
bool Sfx::IsSwitchedOff(const eng::Prefs& prefs, const char* key) { return prefs.GetInt(key) == 1; }

bool Sfx::IsSoundOn(const eng::Component& asker) { return !IsSwitchedOff(asker.prefs(), "Sfx"); }

Sfx* Sfx::FindInScene(const eng::Component& asker) {
  eng::GameObject* go = asker.world().Find("Sfx");
  Sfx* sfx = go ? go->GetComponent<Sfx>() : nullptr;
  // Also reached when the object exists but lacks the component. The error is logged on each
  // failed call, so callers should keep the result.
  if (!sfx) eng::Log::error("the scene has no object \"Sfx\" with an Sfx sound player");
  return sfx;
}

void Sfx::Start() { audioSource = gameObject().GetComponent<AudioSource>(); }

AudioSource* Sfx::mainSource() {
  // Another behaviour's Start may play before this one's Start has run in the same frame.
  if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
  return audioSource.get();
}

void Sfx::PlayButtonSound() {
  if (!IsSoundOn(*this)) return;
  if (AudioSource* s = mainSource()) s->PlayOneShot(buttonSound);
}

void Sfx::PlayButtonSound(const std::string&) { PlayButtonSound(); }

void Sfx::PlaySoundEffect(const ClipPtr& clip) {
  AudioSource* s = mainSource();
  if (!s) return;
  s->volume = 1;
  if (IsSoundOn(*this)) s->PlayOneShot(clip);
}

// The float and bool overloads compete: an int or a double as second argument converts equally
// well to both and does not compile.
void Sfx::PlaySoundEffect(const ClipPtr& clip, float delay) {
  if (!IsSoundOn(*this)) return;
  // The switch is decided now: turning sound off during the delay does not stop this sound.
  eng::Ref<Sfx> self(this);
  tweens().DelayedCall(
      delay,
      [self, clip] {
        // The player is looked up again when the delay ends, and nothing plays if the reference or
        // the main source is null by then.
        if (Sfx* sfx = self.get())
          if (AudioSource* s = sfx->mainSource()) s->PlayOneShot(clip);
      },
      this);
}

AudioSource* Sfx::PlaySoundEffect(const ClipPtr& clip, bool loop) {
  // The source is added before the switch is read, so the caller gets one to hold even with sound
  // off. StopAllSoundEffect reaches it later; the pause, resume and stop methods for the main
  // source do not.
  auto* added = gameObject().AddComponent<AudioSource>();
  if (!IsSoundOn(*this)) return added;
  if (loop) {
    added->loop = true;
    added->clip = clip;
    added->Play();
  } else {
    added->PlayOneShot(clip);
  }
  return added;
}

void Sfx::PlaySoundEffect(const std::string&, const ClipPtr& clip) {
  if (!IsSoundOn(*this)) return;
  if (AudioSource* s = mainSource()) s->PlayOneShot(clip);
}

void Sfx::PlaySoundEffectFade(const ClipPtr& clip, float startVal, float endVal, float duration, bool loop) {
  auto* newAudioSource = gameObject().AddComponent<AudioSource>();
  if (!IsSoundOn(*this)) return;
  // Set before playing, so that the sound does not begin at the source's default volume. A ramp
  // from 0.2 to 1 over 2 seconds passes 0.6 after one second.
  newAudioSource->volume = startVal;
  if (loop) {
    newAudioSource->loop = true;
    newAudioSource->clip = clip;
    newAudioSource->Play();
  } else {
    newAudioSource->PlayOneShot(clip);
  }
  eng::Ref<AudioSource> fading(newAudioSource);
  tweens().Value(
      startVal, endVal, duration,
      [fading](float v) {
        // The reference is tested at every step because the source may go away before the ramp
        // ends.
        if (AudioSource* s = fading.get()) s->volume = v;
      },
      newAudioSource);
}

// Acts on the main source alone and does not look at the switch, as do the resume and stop methods
// below.
void Sfx::PauseSoundEffect() {
  if (AudioSource* s = mainSource()) s->Pause();
}

void Sfx::ResumeSoundEffect() {
  if (AudioSource* s = mainSource()) s->UnPause();
}

void Sfx::StopSoundEffect() {
  if (AudioSource* s = mainSource()) s->Stop();
}

void Sfx::StopAllSoundEffect() {
  for (AudioSource* s : gameObject().GetComponents<AudioSource>()) s->Stop();
}

void Sfx::FadeOutSoundEffect() {
  AudioSource* s = mainSource();
  if (!s) return;
  eng::Ref<AudioSource> main(s);
  tweens()
      .Value(
          1.f, 0.f, kFadeOutSeconds,
          [main](float v) {
            if (AudioSource* a = main.get()) a->volume = v;
          },
          s)
      .OnComplete([main] {
        // The volume goes back to 1 because the button sound and the delayed sounds play on this
        // source without setting it, and would otherwise be silent.
        if (AudioSource* a = main.get()) a->volume = 1;
      });
}

void Sfx::MusicSwitch(eng::Prefs& prefs, Sfx* sfx, eng::Image* image, const eng::SpritePtr& onSprite,
                      const eng::SpritePtr& offSprite, AudioSource* music) {
  if (sfx) sfx->PlayButtonSound();
  // `off` is the new state, not the old one. A stored 0 reads as on, so `off` is true and 1 is
  // stored; a stored 1 gives false and stores 0; a stray 2 reads as on and becomes 1.
  const bool off = !IsSwitchedOff(prefs, "Mfx");
  prefs.SetInt("Mfx", off ? 1 : 0);
  if (image) image->setSprite(off ? offSprite : onSprite);
  if (!music) return;
  if (off) music->Stop();
  else music->Play();
}

void Sfx::SoundSwitch(eng::Prefs& prefs, Sfx* sfx, eng::Image* image, const eng::SpritePtr& onSprite,
                      const eng::SpritePtr& offSprite) {
  const bool off = !IsSwitchedOff(prefs, "Sfx");
  prefs.SetInt("Sfx", off ? 1 : 0);
  if (image) image->setSprite(off ? offSprite : onSprite);
  // Played after the new value is stored, because PlayButtonSound reads the switch again. Moved
  // above the flip, it would sound when switching off and stay silent when switching on.
  if (sfx) sfx->PlayButtonSound();
}

void Sfx::ShowStoredSwitches(const eng::Prefs& prefs, eng::Image* musicImage, const eng::SpritePtr& musicOffSprite,
                             eng::Image* soundImage, const eng::SpritePtr& soundOffSprite) {
  // Only the off sprites are set here, so the images must already carry their on sprites.
  if (musicImage && IsSwitchedOff(prefs, "Mfx")) musicImage->setSprite(musicOffSprite);
  if (soundImage && IsSwitchedOff(prefs, "Sfx")) soundImage->setSprite(soundOffSprite);
}
