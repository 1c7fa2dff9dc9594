/*
 * Turns the cooking of each side into pictures and sound over a length the caller gives. FirstSide
 * and SecondSide each start one picture tween and hand the sound to sizzleDown, which keeps a
 * single looping source for both sides. Done fades that source out and stops it. Volume ramps go
 * through rampVolume, so a new one replaces the last.
 */
#include "stations/GrillCooking.h"

#include "platform/audio/AudioSource.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/Sfx.h"

ENG_TYPE(GrillCooking, eng::Behaviour) {
  b.field("cookingImage", &GrillCooking::cookingImage);
  b.field("roastedImage", &GrillCooking::roastedImage);
  b.field("doneTint", &GrillCooking::doneTint);
  b.field("sizzleSound", &GrillCooking::sizzleSound);
  b.field("flipSound", &GrillCooking::flipSound);
  b.field("loudVolume", &GrillCooking::loudVolume);
  b.field("quietVolume", &GrillCooking::quietVolume);
}

void GrillCooking::FirstSide(float seconds) {
  if (eng::Image* browning = cookingImage.get()) {
    browning->setAlpha(0);
    tweens().Alpha(*browning, 1, seconds);
  }
  sizzleDown(seconds);
}

void GrillCooking::Flipped() {
  if (Sfx* player = Sfx::FindInScene(*this)) player->PlaySoundEffect(flipSound);
}

void GrillCooking::SecondSide(float seconds) {
  if (eng::Image* roasted = roastedImage.get()) {
    const eng::Color from = roasted->color;
    // Only the colour moves; the picture keeps its own alpha and doneTint's is not used. A red of
    // 1 going to 0.84 is 0.92 at t = 0.5.
    const eng::Color to{doneTint.r, doneTint.g, doneTint.b, from.a};
    eng::Ref<eng::Image> target = roasted;
    tweens().Value(
        0, 1, seconds,
        [target, from, to](float t) {
          if (eng::Image* image = target.get())
            image->color = {eng::lerp(from.r, to.r, t), eng::lerp(from.g, to.g, t), eng::lerp(from.b, to.b, t), from.a};
        },
        this);
  }
  sizzleDown(seconds);
}

void GrillCooking::Done() {
  eng::AudioSource* source = sizzle_.get();
  if (!source) return;
  rampVolume(0, kFadeOutSeconds);
  eng::Ref<eng::AudioSource> fading = source;
  // Timed to the end of the ramp, so the loop is cut when it has gone silent.
  tweens().DelayedCall(
      kFadeOutSeconds,
      [fading] {
        if (eng::AudioSource* s = fading.get()) s->Stop();
      },
      this);
}

void GrillCooking::sizzleDown(float seconds) {
  if (!sizzle_.get()) {
    Sfx* player = Sfx::FindInScene(*this);
    if (!player || !sizzleSound) return;
    // Its own source, so that its volume can follow the cooking without touching the other sounds.
    sizzle_ = player->PlaySoundEffect(sizzleSound, true);
  }
  // Set before the ramp, which starts from the source's current volume; otherwise the second side
  // would begin at the quiet level the first one ended on.
  if (eng::AudioSource* source = sizzle_.get()) source->volume = loudVolume;
  rampVolume(quietVolume, seconds);
}

void GrillCooking::rampVolume(float to, float seconds) {
  eng::AudioSource* source = sizzle_.get();
  if (!source) return;
  // Two live ramps would both write the volume, so the old one has to go first.
  tweens().Kill(volumeRamp_);
  eng::Ref<eng::AudioSource> target = source;
  volumeRamp_ = tweens()
                    .Value(
                        source->volume, to, seconds,
                        [target](float v) {
                          if (eng::AudioSource* s = target.get()) s->volume = v;
                        },
                        this)
                    .handle();
}
