/*
 * Answers a press on a locked item by asking the station whether the item waits for its turn, and
 * wags the item if so. The wag is a single tween that swings the z angle about the angle stored at
 * its start. That stored angle also marks the wag as running, and stop puts it back.
 */
#include "interaction/NotYet.h"

#include <cmath>
#include <numbers>

#include "interaction/Item.h"
#include "interaction/Station.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Motion.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

ENG_TYPE(NotYet, eng::Behaviour) {}

namespace {
constexpr float kWags = 2.5f;  // turns each way within the wag
}  // namespace

void NotYet::Start() {
  item_ = gameObject().GetComponent<Item>();
  station_ = Station::FindInScene(*this);
}

void NotYet::OnPointerDown(eng::PointerEvent&) {
  Item* item = item_.get();
  Station* station = station_.get();
  // An item that can be dragged is left alone here. For a locked one the station is asked first,
  // so its sound repeats on a press during a wag, while the wag itself doesn't restart.
  if (!item || !station || item->canDrag) return;
  // Calm motion leaves the station's answer (its sound) without the wag.
  if (station->AnswerOutOfTurn(*item) && !isWagging() && !eng::ReducedMotion(prefs())) wag();
}

void NotYet::wag() {
  restAngle_ = transform().localEulerAngles().z;
  wagTween_ = tweens()
                  .Value(
                      0, 1, kSeconds,
                      [this](float t) {
                        // Its turn came during the wag: the child may grab it now, upright.
                        if (Item* item = item_.get(); item && item->canDrag) return stop();
                        // The swing fades as it goes: 8.1 degrees at t = 0.1, -6.3 at t = 0.3, and
                        // nothing at t = 1.
                        const float swing = kDegrees * (1 - t) * std::sin(2 * std::numbers::pi_v<float> * kWags * t);
                        eng::Vec3 angles = transform().localEulerAngles();
                        angles.z = *restAngle_ + swing;
                        transform().setLocalEulerAngles(angles);
                      },
                      this)
                  .OnComplete([this] { stop(); })
                  .handle();
}

void NotYet::stop() {
  if (!restAngle_) return;
  eng::Vec3 angles = transform().localEulerAngles();
  angles.z = *restAngle_;
  transform().setLocalEulerAngles(angles);
  // Emptied before the kill, so a further call to stop returns at the check above.
  restAngle_.reset();
  tweens().Kill(wagTween_);
}
