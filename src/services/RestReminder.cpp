/*
 * Counts play time frame by frame and turns a full count into a picture that freezes the game.
 * Awake reads the stored minutes and listens for scene loads; a load with the count full starts a
 * short delay, and Update shows the picture when it runs out. While the picture is up, Update only
 * times and animates it and watches the back key, until Dismiss hides it and restores the time
 * scale. All timing uses unscaled time, because the picture itself sets the scale to 0.
 */
#include "services/RestReminder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Motion.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

ENG_TYPE(RestReminder, eng::Behaviour) {
  b.field("picture", &RestReminder::picture);
  b.field("notAt", &RestReminder::notAt);
  b.field("showAfter", &RestReminder::showAfter);
  b.field("tapAfter", &RestReminder::tapAfter);
  b.field("sleepy", &RestReminder::sleepy);
  b.field("driftHeight", &RestReminder::driftHeight);
  b.field("driftSeconds", &RestReminder::driftSeconds);
  b.op("Dismiss", &RestReminder::Dismiss);
}

namespace {
constexpr char kName[] = "RestReminder";
constexpr char kMinutesKey[] = "RestMinutes";
constexpr int kMostMinutes = 24 * 60;  // a stored day or more reads as a day
constexpr double kSecondsPerMinute = 60;

// Limits the stored value to 0 to 1440: -5 reads as 0, which is off, and 5000 as 1440.
int storedMinutes(const eng::Prefs& prefs) { return std::clamp(prefs.GetInt(kMinutesKey), 0, kMostMinutes); }
}  // namespace

RestReminder* RestReminder::Find(const eng::Component& asker) {
  eng::GameObject* found = asker.world().Find(kName);
  return found ? found->GetComponent<RestReminder>() : nullptr;
}

RestReminder* RestReminder::FindOrCreate(const eng::Component& asker, const std::string& templatePath) {
  eng::GameObject* kept = asker.scenes().InstantiateKept(kName, templatePath);
  return kept ? kept->GetComponent<RestReminder>() : nullptr;
}

void RestReminder::Awake() {
  minutes_ = storedMinutes(prefs());
  // An empty entry still gets a height of 0, so that `restY_` and `sleepy` keep matching indices.
  for (const auto& z : sleepy) restY_.push_back(z ? z->transform().localPosition().y : 0.f);
  if (eng::GameObject* p = picture.get()) p->SetActive(false);
  sceneListener_ = scenes().addSceneLoadedListener([this](const std::string& scene) { sceneLoaded(scene); });
}

// The listener captures this object, so it must be removed before the object is gone.
void RestReminder::OnDestroy() { scenes().removeSceneLoadedListener(sceneListener_); }

bool RestReminder::showing() const { return picture && picture->activeSelf(); }

// With 20 minutes stored, this turns true at 1200 seconds played.
bool RestReminder::due() const { return minutes_ > 0 && played_ >= minutes_ * kSecondsPerMinute; }

void RestReminder::Update(float) {
  const double dt = time().unscaledDeltaTime();
  if (showing()) {
    shownFor_ += dt;
    drift();
    if (input().takeBack()) {
      // Dismiss refuses until `tapAfter` has been reached, so the time is set before the call.
      shownFor_ = tapAfter;  // the back key is meant: no wait for it
      Dismiss();
    }
    // Leaving here keeps `played_` at 0 while the picture shows.
    return;
  }
  // A grown-up's new choice counts from the moment it is made.
  if (const int minutes = storedMinutes(prefs()); minutes != minutes_) {
    minutes_ = minutes;
    played_ = 0;
  }
  if (minutes_ > 0) played_ += dt;
  if (showIn_ < 0) return;
  showIn_ -= dt;
  if (showIn_ > 0) return;
  showIn_ = -1;
  // Asked again because a change of the stored minutes during the delay restarts the count, and
  // the picture is then no longer wanted.
  if (due()) show();
}

void RestReminder::sceneLoaded(const std::string& scene) {
  // A scene left before the picture came hands it on to the next one that stays.
  const bool passing = std::find(notAt.begin(), notAt.end(), scene) != notAt.end();
  // Every load sets this anew, so a delay still running from the previous scene is replaced or
  // cancelled.
  showIn_ = due() && !passing ? showAfter : -1;
}

void RestReminder::show() {
  eng::GameObject* p = picture.get();
  if (!p) return;
  p->SetActive(true);
  shownFor_ = 0;
  played_ = 0;
  // The scale must be saved before it is set to 0, or hide would restore a stopped game.
  savedScale_ = time().timeScale();
  time().setTimeScale(0);
  drift();
}

void RestReminder::Dismiss() {
  if (!showing() || shownFor_ < tapAfter) return;
  hide();
}

void RestReminder::hide() {
  if (eng::GameObject* p = picture.get()) p->SetActive(false);
  time().setTimeScale(savedScale_);
}

// Places each z from the time shown, not from its last position, so no error builds up. With three
// z's, 3 seconds a drift and a height of 60, at 1.5 seconds the phases are 0.5, 0.83 and 0.17: 30,
// 50 and 10 units up, with alphas of 1, 0.5 and 0.5. When calm, all rest at half height, fully
// opaque.
void RestReminder::drift() {
  const bool calm = eng::ReducedMotion(prefs());
  for (size_t i = 0; i < sleepy.size() && i < restY_.size(); ++i) {
    eng::GameObject* z = sleepy[i].get();
    if (!z) continue;
    // Each z a third of a drift behind the one before, rising and fading in and out; still when calm.
    const double phase = calm ? 0.5 : std::fmod(shownFor_ / driftSeconds + static_cast<double>(i) / sleepy.size(), 1.0);
    eng::Vec3 at = z->transform().localPosition();
    at.y = restY_[i] + static_cast<float>(phase) * driftHeight;
    z->transform().setLocalPosition(at);
    if (auto* image = z->GetComponent<eng::Image>())
      image->color.a = calm ? 1.f : static_cast<float>(std::sin(std::numbers::pi * phase));
  }
}
