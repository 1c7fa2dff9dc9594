/*
 * Answers an idle tap with a sound, a puff and a short hop. OnPointerDown first asks whether the
 * tap has other work, then starts a tween; restY_ is both the height to return to and the sign
 * that a hop is running. The tween's end and Land both finish in land, which clears it.
 */
#include "interaction/HappyBounce.h"

#include <cmath>
#include <numbers>

#include "interaction/Station.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Motion.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "services/Sfx.h"

ENG_TYPE(HappyBounce, eng::Behaviour) {
  b.field("sound", &HappyBounce::sound);
  b.field("puff", &HappyBounce::puff);
  b.field("height", &HappyBounce::height);
}

void HappyBounce::Start() { station_ = Station::FindInScene(*this); }

void HappyBounce::OnPointerDown(eng::PointerEvent&) {
  // A tap during a hop is refused, or restY_ would record a height in mid-air.
  if (tapHasWork() || isHopping()) return;
  if (Sfx* player = Sfx::FindInScene(*this)) player->PlaySoundEffect(sound);
  if (eng::ParticleSystem* steam = puff.get()) steam->Play();
  // Calm motion answers with the sound alone.
  if (eng::ReducedMotion(prefs())) return;
  restY_ = transform().localPosition().y;
  tweens()
      .Value(
          0, 1, kSeconds,
          [this](float t) {
            eng::Vec3 at = transform().localPosition();
            // Half a sine wave: with height 16 the offset is 0 at t = 0, about 11.3 at 0.25 and 16
            // at 0.5.
            at.y = *restY_ + height * std::sin(std::numbers::pi_v<float> * t);
            transform().setLocalPosition(at);
          },
          this)
      .OnComplete([this] { land(); });
}

bool HappyBounce::tapHasWork() const {
  if (const eng::Button* button = gameObject().GetComponent<eng::Button>(); button && button->interactable) return true;
  const Station* station = station_.get();
  return station && station->TapHasWork();
}

void HappyBounce::Land() {
  // The tween goes first, so that it cannot move the picture again after landing.
  tweens().Kill(this);
  land();
}

void HappyBounce::land() {
  if (!restY_) return;
  eng::Vec3 at = transform().localPosition();
  // Set outright, because the sine of a float pi is not exactly 0.
  at.y = *restY_;
  transform().setLocalPosition(at);
  restY_.reset();
}
