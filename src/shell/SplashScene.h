#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class Animator;
}
class Sfx;

// The first scene's behaviour, on "SceneManager": the logo bounces (sounds at 0.14, 1.07 and
// 2.13 s), freezes at 3.09 s, blinks three times (eyes shown 3.10-3.20, 3.35-3.45, 3.60-3.70 s)
// and "MainMenuScene" is loaded at 3.85 s. Under calm motion the logo stands at rest and fades in
// over `calmFadeSeconds` instead, without the bounce sounds; the blinks and times stay. Seconds of
// scaled game time since the scene started.
class SplashScene : public eng::Behaviour {
  ENG_COMPONENT(SplashScene)
 public:
  eng::Ref<eng::Animator> logo;
  eng::Ref<eng::Animator> logoShadow;
  eng::Ref<eng::GameObject> eyes;  // shown for 0.1 s at each blink
  eng::ClipPtr bounceSound;
  eng::ClipPtr blinkSound;
  float calmFadeSeconds = 0.6f;

  // Vertical sync off, 60 frames per second.
  void Awake() override;
  void Start() override;
  // Freezes the logo and shadow animators in their current pose.
  void StopAnimation();
  void ReplaceScene();

 private:
  eng::Routine Bounce();
  eng::Routine Blink(float firstDelay);
  void fadeIn(eng::Animator* animator);
  void play(const eng::ClipPtr& clip);

  eng::Ref<Sfx> sfx;
  int blinkCount = 0;
};
