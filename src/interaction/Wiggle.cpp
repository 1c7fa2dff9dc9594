/*
 * Swings an object out to a random point near its start position and back, again and again. Start
 * records the resting place and moves the scene's speed into targetSpeed; Update then places the
 * object by how much of the current wobble has passed. StartWiggle and StopWiggle set off
 * repeating ramps that change speed, the divisor in Update, so the motion quickens or slows while
 * it runs.
 */
#include "interaction/Wiggle.h"

#include <algorithm>

#include "platform/object/TypeRegistration.h"
#include "platform/services/Random.h"

using eng::Vec3;

ENG_TYPE(Wiggle, eng::Behaviour) {
  b.field("curve", &Wiggle::curve);
  b.field("distance", &Wiggle::distance);
  b.field("speed", &Wiggle::speed);
  b.field("canWiggle", &Wiggle::canWiggle);
  b.op("StartWiggle", &Wiggle::StartWiggle);
  b.op("StopWiggle", &Wiggle::StopWiggle);
  // InvokeRepeating and CancelInvoke name the two ramps by string, so these spellings must match
  // the ones used there.
  b.op("AttainTargetSpeed", &Wiggle::AttainTargetSpeed);
  b.op("ReleaseSpeed", &Wiggle::ReleaseSpeed);
}

namespace {
constexpr float kSlowSpeed = 4;        // seconds of a wobble at the ends of the ramps
constexpr float kRampStep = 0.1f;      // seconds added or taken per ramp step
constexpr float kRampPeriod = 0.035f;  // seconds between ramp steps
}  // namespace

void Wiggle::Start() {
  startPos = transform().localPosition();
  randomToPos();
  targetSpeed = speed;
  speed = kSlowSpeed;
  if (canWiggle) InvokeRepeating("AttainTargetSpeed", kRampPeriod, kRampPeriod);
}

void Wiggle::Update(float dt) {
  now_ += dt;
  if (!canWiggle) return;
  const float t = (now_ - timeStart) / speed;
  const float a = evaluateCurve(t);
  if (t > 1) {
    randomToPos();
    return;
  }
  // Time picks the half and the curve value gives the place in it. With the default curve, t =
  // 0.25 gives f = 0.5, halfway out, and t = 0.75 gives f = 0.5, halfway back.
  if (t < 0.5f) {
    const float f = std::clamp(a * 2, 0.f, 1.f);
    transform().setLocalPosition(startPos + (toPos - startPos) * f);
  } else {
    const float f = std::clamp((a - 0.5f) * 2, 0.f, 1.f);
    transform().setLocalPosition(toPos + (startPos - toPos) * f);
  }
}

void Wiggle::randomToPos() {
  const float r1 = random().Range(-1.f, 1.f), r2 = random().Range(-1.f, 1.f), r3 = random().Range(-1.f, 1.f);
  toPos = startPos + Vec3{r1 * distance.x, r2 * distance.y, r3 * distance.z};
  timeStart = now_;
}

// From 4 down to a target of 1 takes about 30 steps, roughly one second. The last call sets speed
// to the exact target, which removes the overshoot of the 0.1 steps.
void Wiggle::AttainTargetSpeed() {
  if (speed > targetSpeed) {
    speed -= kRampStep;
  } else {
    CancelInvoke("AttainTargetSpeed");
    speed = targetSpeed;
  }
}

void Wiggle::ReleaseSpeed() {
  if (speed < kSlowSpeed) {
    speed += kRampStep;
  } else {
    CancelInvoke("ReleaseSpeed");
    speed = kSlowSpeed;
    // Cleared only when the ramp ends, so Update goes on moving the object while it slows down.
    canWiggle = false;
  }
}

void Wiggle::StartWiggle() {
  InvokeRepeating("AttainTargetSpeed", kRampPeriod, kRampPeriod);
  canWiggle = true;
}

void Wiggle::StopWiggle() { InvokeRepeating("ReleaseSpeed", kRampPeriod, kRampPeriod); }

float Wiggle::evaluateCurve(float x) const {
  // A last time without a value is ignored by the integer division.
  const size_t keys = curve.size() / 2;
  if (keys == 0) return 0;
  if (x <= curve[0]) return curve[1];
  for (size_t i = 1; i < keys; ++i) {
    const float t0 = curve[2 * i - 2], v0 = curve[2 * i - 1], t1 = curve[2 * i], v1 = curve[2 * i + 1];
    if (x <= t1) return t1 > t0 ? eng::lerp(v0, v1, (x - t0) / (t1 - t0)) : v1;
  }
  return curve[2 * keys - 1];
}
