/*
 * Runs the opening from start to main menu with no input: bounce sounds, a freeze, the blinks,
 * then the scene change. Start sets the timeline going at once, partly as calls by name and partly
 * as coroutines. Each blink starts the next, and the last one asks for the main menu. Reduced
 * motion replaces only the bounce, so the later times stay the same.
 */
#include "shell/SplashScene.h"

#include "platform/fx/Animator.h"
#include "platform/object/TypeRegistration.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Motion.h"
#include "platform/services/Prefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"

ENG_TYPE(SplashScene, eng::Behaviour) {
  b.field("logo", &SplashScene::logo);
  b.field("logoShadow", &SplashScene::logoShadow);
  b.field("eyes", &SplashScene::eyes);
  b.field("bounceSound", &SplashScene::bounceSound);
  b.field("blinkSound", &SplashScene::blinkSound);
  b.field("calmFadeSeconds", &SplashScene::calmFadeSeconds);
  // Invoke finds these two by name, so the strings here and in the Invoke calls must match.
  b.op("StopAnimation", &SplashScene::StopAnimation);
  b.op("ReplaceScene", &SplashScene::ReplaceScene);
}

namespace {
// 0.01 s before the first blink, so the logo is already still when the eyes appear.
constexpr float kStopAnimationAt = 3.09f;
constexpr float kFirstBlinkDelay = 3.1f;
constexpr float kEyesShownFor = 0.1f;
constexpr float kBetweenBlinks = 0.15f;
constexpr int kBlinks = 3;
}  // namespace

void SplashScene::Awake() {
  app().setVSyncCount(0);
  app().setTargetFrameRate(60);
}

void SplashScene::Start() {
  sfx = Sfx::FindInScene(*this);
  prefs().SetInt("isFromGamePlay", 0);
  Invoke("StopAnimation", kStopAnimationAt);
  if (eng::ReducedMotion(prefs())) {
    fadeIn(logo.get());
    fadeIn(logoShadow.get());
  } else {
    StartCoroutine(Bounce());
  }
  StartCoroutine(Blink(kFirstBlinkDelay));
}

eng::Routine SplashScene::Bounce() {
  // Each wait counts from the sound before it: 0.14, then 0.14 + 0.93 = 1.07, then 1.07 + 1.06 =
  // 2.13.
  co_await eng::WaitForSeconds{0.14f};
  play(bounceSound);
  co_await eng::WaitForSeconds{0.93f};
  play(bounceSound);
  co_await eng::WaitForSeconds{1.06f};
  play(bounceSound);
}

eng::Routine SplashScene::Blink(float firstDelay) {
  co_await eng::WaitForSeconds{firstDelay};
  if (eng::GameObject* e = eyes.get()) e->SetActive(true);
  play(blinkSound);
  co_await eng::WaitForSeconds{kEyesShownFor};
  if (eng::GameObject* e = eyes.get()) e->SetActive(false);
  ++blinkCount;
  if (blinkCount >= kBlinks) Invoke("ReplaceScene", kBetweenBlinks);
  else StartCoroutine(Blink(kBetweenBlinks));
}

// The bounce's last pose, faded in from clear.
void SplashScene::fadeIn(eng::Animator* animator) {
  if (!animator) return;
  animator->Finish();
  eng::Image* image = animator->gameObject().GetComponent<eng::Image>();
  if (!image) return;
  // Read after Finish and before the clear, so the fade ends at the pose's own opacity and not at
  // a fixed 1.
  const float shown = image->alpha();
  image->setAlpha(0);
  tweens().Alpha(*image, shown, calmFadeSeconds);
}

void SplashScene::StopAnimation() {
  if (eng::Animator* a = logo.get()) a->setEnabled(false);
  if (eng::Animator* a = logoShadow.get()) a->setEnabled(false);
}

void SplashScene::ReplaceScene() { scenes().LoadScene(SceneNames::kMainMenu); }

void SplashScene::play(const eng::ClipPtr& clip) {
  if (Sfx* s = sfx.get()) s->PlaySoundEffect(clip);
}
