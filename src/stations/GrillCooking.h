#pragma once
#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"
#include "platform/tween/Playable.h"

namespace eng {
class AudioSource;
class Image;
}  // namespace eng

// What the child sees and hears while the meat cooks, on "SceneManager" beside GrillScene, which
// calls it at each side: during the first side `cookingImage` (the browned look) fades in over the
// raw picture; at the flip `flipSound` hisses; during the second side `roastedImage` deepens from
// its own colours to `doneTint`. The sizzle, `sizzleSound` looping, starts at `loudVolume` when a
// side starts and grows quieter, down to `quietVolume`, as it cooks, and fades out when the meat is
// done. It sets no time of the station: each side's length is handed in. Times are seconds of
// scaled game time, volumes 0..1.
class GrillCooking : public eng::Behaviour {
  ENG_COMPONENT(GrillCooking)
 public:
  eng::Ref<eng::Image> cookingImage;
  eng::Ref<eng::Image> roastedImage;
  eng::Color doneTint{0.84f, 0.76f, 0.7f, 1};
  eng::ClipPtr sizzleSound, flipSound;
  float loudVolume = 0.7f, quietVolume = 0.2f;
  static constexpr float kFadeOutSeconds = 1;

  void FirstSide(float seconds);
  void Flipped();
  void SecondSide(float seconds);
  void Done();

  // The looping sizzle once a side has started; null before.
  eng::AudioSource* sizzle() const { return sizzle_.get(); }

 private:
  // The sizzle loud again, then down to quietVolume over `seconds`.
  void sizzleDown(float seconds);
  void rampVolume(float to, float seconds);

  eng::Ref<eng::AudioSource> sizzle_;
  eng::TweenHandle volumeRamp_;
};
